// What the configuration holds that the firmware of the panel does not take:
// the values the record decoders refuse under that firmware and the rows of
// the assignment table above its limit. The write to the panel is refused
// while the list is not empty; a save to a file stays possible.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Niezgodnosc {
    int indeks;        // object of the object table; indeksStosu for the row limit
    std::string opis;  // the object and its value, in the language's code page
    bool operator==(const Niezgodnosc&) const = default;
};

// Everything the configuration holds that the firmware the gates read
// (Centrala::podajWersje) does not take, in object-table order: each variant
// an object's record decoder would refuse, judged by the same highest-variant
// function the object's setter uses, then the assignment rows above the
// firmware's row limit. Nothing is changed.
std::vector<Niezgodnosc> niezgodnosciOprogramowania();

// The refusal text of the row limit (text 390 naming the limit that applies).
std::string tekstLimituStosu(int limit);

// The message listing `lista`: header text `idNaglowka` (formatted with the
// firmware version as "d.d") and a line per entry; the header is left out
// when the row limit is all there is, so that refusal reads as it always has.
std::string tekstNiezgodnosci(const std::vector<Niezgodnosc>& lista, int idNaglowka);

// Once for each firmware a panel of the configuration's model reports (its
// first identification to this configuration, or a changed firmware): the
// list under that firmware, which may be empty. Nothing (nullopt) while no
// panel of the model has identified itself or its firmware was checked
// already. GUI thread.
std::optional<std::vector<Niezgodnosc>> niezgodnosciNowejWersji();

// Text ids of the messages.
constexpr int TEKST_NIEZGODNOSCI_PANELU = 62070;  // after an identification
constexpr int TEKST_ZAPIS_WSTRZYMANY = 62072;     // the write to the panel refused
