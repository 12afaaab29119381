// What the configuration holds that the firmware of the panel does not take:
// the values the record decoders refuse under that firmware and the rows of
// the assignment table above its limit. The write to the panel is refused
// while the list is not empty. A save to a file names beforehand what a file
// written and read back under that firmware would not keep.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Niezgodnosc {
    int indeks;        // object of the object table; indeksStosu for the row limit
    std::string opis;  // the object and its value, in the language's code page
    bool operator==(const Niezgodnosc&) const = default;
};

// Everything the write to the panel would send that the firmware the gates
// read (Centrala::podajWersje) does not take, in object-table order: each
// variant an object's record decoder would refuse, judged by the same
// highest-variant function the object's setter uses, of the classes whose
// records that firmware gets; then the assignment rows above its row limit
// (limitWierszyStosu). Nothing is changed.
std::vector<Niezgodnosc> niezgodnosciOprogramowania();

// The list was shown on a refused write: it is not shown again as the news
// of the firmware of the panel answering (niezgodnosciNowejWersji). GUI
// thread.
void niezgodnosciPokazane();

// What a configuration file saved now and read back under the same firmware
// would not give back, in object-table order: the variants the decoders
// refuse (of every class: a file carries them all) and the values its
// records leave out there (a QEL's fire-alarm inputs below 4.0 or in the
// save without them, a QOV input's fault message in the short record).
// Empty without a panel. Nothing is changed.
std::vector<Niezgodnosc> stratyZapisuDoPliku();

// The refusal text of the row limit (text 390 naming the limit that applies).
std::string tekstLimituStosu(int limit);

// Which message lists the entries.
enum class RodzajListy {
    NowaWersja,       // after an identification, before anything is refused
    ZapisWstrzymany,  // the write to the panel refused
    ZapisDoPliku,     // the question before a save to a file
};

// A message that lists entries: its heading (with the firmware version as
// "d.d"), one text per entry and the sentence after them. The heading is
// left out when the row limit is all there is, so that refusal reads as it
// always has.
struct TekstListy {
    std::string naglowek;
    std::vector<std::string> wpisy;
    std::string zakonczenie;
    // Heading, entries and closing sentence on lines of their own.
    std::string calosc() const;
};
TekstListy tekstNiezgodnosci(const std::vector<Niezgodnosc>& lista, RodzajListy rodzaj);

// Once for each firmware a panel of the configuration's model reports (its
// first identification to this configuration, or a changed firmware): the
// list under that firmware, which may be empty. Nothing (nullopt) while no
// panel of the model has identified itself or its firmware was checked
// already. GUI thread.
std::optional<std::vector<Niezgodnosc>> niezgodnosciNowejWersji();
