// Control inputs LK: setters, the 138-byte record, XML element and printout.
#include "lk.h"

#include "centrala.h"
#include "identyfikator.h"
#include "language.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

namespace {

constexpr int ID_WARIANTU_0 = 164;

}  // namespace

Lk::Lk(int numer_) : numer(numer_)
{
    nrFunkcjiZapisu = 'v';
    nrFunkcjiOdczytu = 166;
    nazwa = tekstJezyka(319) + std::to_string(numer);
    komUszk.ustal(formatJezyka(162, numer));
    komAlm.ustal(formatJezyka(163, numer));
}

int Lk::ustalWariant(int v)
{
    if (v < 0 || v > 3)
        return 1;
    wariant = v;
    return 0;
}

int Lk::ustalGrupeWyjscia(int g)
{
    // The outcome for a bad group depends on the variant already stored, so the variant has to be
    // set before the group.
    if (g != GRUPA_PK && g != GRUPA_LS)
        return wariant != 0 ? 1 : 0;
    grupaWyjscia = g;
    return 0;
}

bool Lk::czyWyjscieDozwolone(int g, int n)
{
    return (g == GRUPA_PK && n >= 2 && n <= 16) || (g == GRUPA_LS && n >= 1 && n <= 8);
}

int Lk::liczbaWyjscCentrali(int g)
{
    return g == GRUPA_PK ? liczbaPk : g == GRUPA_LS ? liczbaLs
                                                    : 0;
}

bool Lk::czyWyjscieCentrali(int g, int n)
{
    return czyWyjscieDozwolone(g, n) && n <= liczbaWyjscCentrali(g);
}

int Lk::ustalNrWyjscia(int n)
{
    // The range comes from the stored group, so the group goes first: 12 is taken under PK but not
    // under LS. Setting the group does not recheck a number stored earlier.
    if (!czyWyjscieDozwolone(grupaWyjscia, n))
        return wariant != 0 ? 1 : 0;
    nrWyjscia = n;
    return 0;
}

int Lk::ustalKomUszk(const std::string& tekst)
{
    komUszk.ustal(tekst);
    return 0;
}

int Lk::ustalKomAlm(const std::string& tekst)
{
    komAlm.ustal(tekst);
    return 0;
}

int Lk::podajOpisWariantu(std::string* tekst, int v) const
{
    // 255 stands for the line's own variant because 0 is itself a variant with a text. Variant 2
    // gives text 166; outside 0..3 the id passed is -1, yet the value is still returned unchanged.
    const int uzyty = v == 255 ? wariant : v;
    ustalTekstJezyka(tekst, uzyty >= 0 && uzyty <= 3 ? ID_WARIANTU_0 + uzyty : -1);
    return uzyty;
}

int Lk::sprawdzNumer(int b) const
{
    return b >= 1 && b <= liczbaLk && b == numer ? 0 : 1;
}

uint32_t Lk::podajIdentyfikator() const
{
    return zbudujIdentyfikator(numer, 0, 0, 0xFF, RODZAJ_LK);
}

int Lk::kodujZapytanie(uint8_t* bufor, uint8_t)
{
    // In a query the kind stands at byte 1 and the number at byte 2, one place later than in the
    // record; the result is the query's length.
    bufor[0] = 0;
    bufor[1] = RODZAJ_LK;
    bufor[2] = uint8_t(numer);
    return 3;
}

// Record: 0 kind 3, 1 number, 3 variant, 6 watched group, 7 watched output,
// 10-73 fault message, 74-137 technical-alarm message.
int Lk::dekodujBlok(const uint8_t* r, int dlugosc)
{
    if (!r || dlugosc < DLUGOSC_BLOKU || r[0] != RODZAJ_LK)
        return 1;
    if (sprawdzNumer(r[1]))
        return 2;
    // Variant, group and output are set in this order because each setter relies on what the one
    // before stored. Fields are stored as they pass: a result of 6 leaves the new variant and
    // group in the object, with the old output and messages.
    if (ustalWariant(r[3]))
        return 4;
    if (ustalGrupeWyjscia(r[6]))
        return 5;
    if (ustalNrWyjscia(r[7]))
        return 6;
    komUszk.czytaj(r + 10);
    komAlm.czytaj(r + 74);
    return 0;
}

void Lk::kodujBlok(uint8_t* b)
{
    // Clearing the whole record first makes the bytes not assigned below (2, 4, 5, 8 and 9) go out
    // as zero. The two 64-byte messages at 10 and 74 fill it exactly to 138.
    std::memset(b, 0, DLUGOSC_BLOKU);
    b[0] = RODZAJ_LK;
    b[1] = uint8_t(numer);
    b[3] = uint8_t(wariant);
    b[6] = uint8_t(grupaWyjscia);
    b[7] = uint8_t(nrWyjscia);
    komUszk.zapisz(b + 10);
    komAlm.zapisz(b + 74);
}

void Lk::zapiszXML(std::string& t, int przebieg)
{
    // An inactive line is left out of the XML, and an active one is written only in a pass whose
    // mask has bit 8 set.
    if (wariant <= 0 || !(przebieg & 8))
        return;
    xmlOtworz(t, "input");
    xmlId(t, podajIdentyfikator());
    xmlLiczba(t, "variant", wariant);
    if (wariant == 1) {
        xmlLiczba(t, "monitored_group", grupaWyjscia);
        xmlLiczba(t, "monitored_output", nrWyjscia);
    }
    // Variant 1 carries both messages, variant 2 only the fault message and variant 3 only the
    // technical-alarm one.
    if (wariant == 1 || wariant == 2)
        xmlKomunikat(t, "fault_message", komUszk);
    if (wariant == 1 || wariant == 3)
        xmlKomunikat(t, "tech_alarm_message", komAlm);
    xmlZamknij(t, "input");
}

void Lk::podajWydruk(std::string& t)
{
    std::string grupa = "---", wyjscie = "---";
    // Only variant 1 watches an output; for the others the stored group and number mean nothing
    // and dashes are printed. The number is padded to three characters, as wide as the dashes, to
    // keep the columns aligned.
    if (wariant == 1) {
        grupa = tekstJezyka(grupaWyjscia == GRUPA_LS ? 332 : 331);
        wyjscie = sformatuj("%-3d", nrWyjscia);
    }
    // The arguments must match the conversions of text 308 in order: two integers, then six
    // strings. The temporary strings live until the call ends, so their c_str pointers stay valid.
    t += formatJezyka(308, numer, wariant, grupa.c_str(), wyjscie.c_str(),
                      komUszk.doWydruku(1).c_str(), komUszk.doWydruku(2).c_str(),
                      komAlm.doWydruku(1).c_str(), komAlm.doWydruku(2).c_str());
}

void Lk::podajNaglowekWydruku(std::string& t)
{
    t += tekstJezyka(309);
}
