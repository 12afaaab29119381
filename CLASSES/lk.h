// Control input LK: a control line of the panel that checks that one of the
// panel's own outputs has operated, checks an external device's operability,
// or raises a technical alarm; it carries two 64-character messages (a
// non-maskable fault message and a technical-alarm message). Its record shares
// the function codes of the outputs and is told apart by its first byte (3).
#pragma once

#include <cstdint>
#include <string>

#include "elementsystemu.h"
#include "komunikat.h"

class Lk : public ElementSystemu, public FlagiKlasy<Lk, 1, 1> {
public:
    static constexpr int DLUGOSC_BLOKU = 138;
    static constexpr int RODZAJ_LK = 3;  // first record byte
    static constexpr int DLUGOSC_KOMUNIKATU = 64;
    static constexpr int GRUPA_PK = 1;  // output groups
    static constexpr int GRUPA_LS = 2;

    explicit Lk(int numer);

    // 0..3, else 1.
    int ustalWariant(int v);
    // 1 PK or 2 LS; another value is refused (1) on an active line and
    // ignored (0, nothing stored) while the variant is 0.
    int ustalGrupeWyjscia(int g);
    // PK 2..16 or LS 1..8 by the stored group; refused or ignored as the group.
    int ustalNrWyjscia(int n);
    // Whether a line can watch output n of group g: PK 2..16 or LS 1..8,
    // whatever the panel model (PK 1, the fault relay, cannot be watched).
    static bool czyWyjscieDozwolone(int g, int n);
    // The outputs of group g this panel model has: PK 1..liczbaPk,
    // LS 1..liczbaLs (0 for another group).
    static int liczbaWyjscCentrali(int g);
    // Whether output n of group g is one of this panel's own outputs that a
    // line can watch: PK 2..liczbaPk or LS 1..liczbaLs. A line may hold
    // another watchable number (a record of a larger model); the reader and
    // the printout take it as it is.
    static bool czyWyjscieCentrali(int g, int n);
    // Copy at most 64 characters of the text, padded with blanks; 0.
    int ustalKomUszk(const std::string& tekst);
    int ustalKomAlm(const std::string& tekst);

    int podajNumer() const { return numer; }
    int podajWariant() const { return wariant; }
    int podajGrupeWyjscia() const { return grupaWyjscia; }
    int podajNrWyjscia() const { return nrWyjscia; }
    // Part k (1: characters 1-32, 2: 33-64) of the message; any other k the
    // whole 64-character message.
    std::string podajKomUszk(int k = 0) const { return komUszk.czesc(k); }
    std::string podajKomAlm(int k = 0) const { return komAlm.czesc(k); }
    // 1 when the line checks the operation of a watched output.
    int czyKontrolaZadzialania() const { return wariant == 1 ? 1 : 0; }

    // Text of variant v (255: the own variant) into *tekst; returns the
    // variant used. A variant outside 0..3 has no text.
    int podajOpisWariantu(std::string* tekst, int v = 255) const;
    // 1 unless b is 1..liczbaLk and this line's number.
    int sprawdzNumer(int b) const;

    // Common slots.
    uint32_t podajIdentyfikator() const override;
    int podajStrefe() const override { return 0; }
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    int podajDlugoscBloku() const override { return DLUGOSC_BLOKU; }
    void podajWydruk(std::string& tekst) override;
    void podajNaglowekWydruku(std::string& tekst) override;
    int czyDoWydruku() const override { return doWydruku.load(); }
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }

private:
    int numer;
    int wariant = 0;
    int grupaWyjscia = 1;
    int nrWyjscia = 2;
    Komunikat<DLUGOSC_KOMUNIKATU> komUszk;
    Komunikat<DLUGOSC_KOMUNIKATU> komAlm;
};
