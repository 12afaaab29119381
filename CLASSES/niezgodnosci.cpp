/*
 * Gathers the configured values that the firmware in force does not accept, as pairs of object
 * index and text, and turns such a list into the parts of a message. One shared pass over the
 * object tables collects the variants above their limit. The check for a write to the panel then
 * adds the row limit of the assignment table, and the check for a file save adds the values a
 * record would leave out. The firmware version already dealt with is kept in `centrala`, which
 * both the refused write and the check after an identification update.
 */
#include "niezgodnosci.h"

#include <algorithm>

#include "bramki.h"
#include "centrala.h"
#include "jav.h"
#include "jav90.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "tekstjezyka.h"

namespace {

constexpr int TEKST_NAGLOWEK_NOWEJ_WERSJI = 62070;  // after an identification
constexpr int TEKST_ZAPIS_WSTRZYMANY = 62072;       // the write to the panel refused
constexpr int TEKST_NAGLOWEK_ZAPISU_PLIKU = 62091;  // a save to a file
constexpr int TEKST_ZAPISAC_MIMO_TO = 62092;        // ... and its question
constexpr int TEKST_ZAKONCZENIE = 62093;            // what follows from the list
constexpr int TEKST_ALARM_POZAROWY = 62094;         // QEL fire-alarm option
constexpr int TEKST_STREFY_ALARMU = 62095;          // ... with its input zones
constexpr int TEKST_KOMUNIKAT_USZKODZENIA = 62096;  // QOV fault message

// Entries keep the order in which they are appended, so the order of the passes below decides the
// order of the list.
class Lista {
public:
    // A variant above the highest the firmware takes.
    void wariant(int indeks, const std::string& obiekt, int v, int najwyzszy)
    {
        // The highest variant itself is accepted: with a limit of 5, variant 5 passes and 6 is
        // listed.
        if (v > najwyzszy)
            w.push_back({indeks, ElementSystemu::opisWariantu(obiekt, v)});
    }
    void dodaj(int indeks, std::string opis) { w.push_back({indeks, std::move(opis)}); }
    std::vector<Niezgodnosc> w;
};

void modulyJav90(Lista& l, int indeks, const Jav90& j)
{
    const int najwyzszy = najwyzszyWariantPrzekaznika();
    // Modules are numbered from 1 and the first null pointer ends the loop, so a module after a
    // gap in the numbering would not be checked.
    for (int m = 1; const ModulBek* b = j.podajModulBek(m); ++m)
        l.wariant(indeks, j.opisWyjscia('q', m, 1), b->podajWyjscie().podajWariant(), najwyzszy);
    // Takes the common ModulPk part, so one body serves both module kinds; `m` goes only into the
    // description.
    const auto przekazniki = [&](const ModulPk& p, int m) {
        for (int pk = 1; pk <= ModulPk::LICZBA_PK; ++pk)
            l.wariant(indeks, j.opisWyjscia('r', m, pk), p.podajPk(pk).podajWariant(), najwyzszy);
    };
    // Here `m` only selects the module; the description gets the fixed sub-index PODINDEKS2_BUV
    // instead.
    for (int m = 1; const ModulBuv* b = j.podajModulBuv(m); ++m)
        przekazniki(*b, PODINDEKS2_BUV);
    for (int m = 1; const ModulBoj* b = j.podajModulBoj(m); ++m)
        przekazniki(*b, m);
}

// The variants the decoders refuse under the firmware the gates read, in
// object-table order; the JAV 9000 units only when `jav90`.
Lista wariantyOdrzucane(bool jav90)
{
    Lista l;
    for (int i = 0; i < liczbaQel; ++i)
        l.wariant(bazaQel + i, tablicaQel[i]->podajNazwe(), tablicaQel[i]->podajWariant(), Qel::podajMaksWariant());
    // The table holds eight entries per counted unit, each with its own object index: two units
    // give bazaQam + 0 to bazaQam + 15.
    for (int i = 0; i < liczbaQam * 8; ++i) {
        const Qam& q = *tablicaQam[i];
        l.wariant(bazaQam + i, q.podajOpisWyjscia(), q.podajWariant(), Qam::podajMaksWariant());
    }
    for (int i = 0; i < liczbaQov * 8; ++i)
        l.wariant(bazaQov + i, tablicaQov[i]->podajOpisWejscia(), tablicaQov[i]->podajWariant(), Qov::podajMaksWariant());
    for (int i = 0; i < liczbaJav; ++i)
        l.wariant(bazaJav + i, tablicaJav[i]->podajNazwe(), tablicaJav[i]->podajWariant(),
                  najwyzszyWariantPrzekaznika());
    if (jav90)
        for (int i = 0; i < liczbaJav90; ++i)
            modulyJav90(l, bazaJav90 + i, *tablicaJav90[i]);
    return l;
}

std::string wersjaTekstem(int w)
{
    // The version is held as tens and units: 32 becomes "3.2", and 0 becomes "0.0".
    return std::to_string(w / 10) + "." + std::to_string(w % 10);
}

}  // namespace

std::vector<Niezgodnosc> niezgodnosciOprogramowania()
{
    if (!centrala || !stos)
        return {};
    // Below the JAV 9000 gate the write sends no JAV 9000 record.
    Lista l = wariantyOdrzucane(!czyStareOprogramowanie(Brama::KlasaJav90));
    const int limit = limitWierszyStosu();
    // A table filled exactly to the limit passes. The entry carries indeksStosu, by which
    // tekstNiezgodnosci tells it from entries about objects.
    if (stos->podajLiczbeWierszy() > limit)
        l.dodaj(indeksStosu, tekstLimituStosu(limit));
    return l.w;
}

void niezgodnosciPokazane()
{
    // Version 0 means that no panel has identified itself, so the version recorded earlier is left
    // alone.
    if (centrala && centrala->podajWersjePanelu() != 0)
        centrala->ustalWersjeSprawdzona(centrala->podajWersjePanelu());
}

std::vector<Niezgodnosc> stratyZapisuDoPliku()
{
    if (!centrala || !stos)
        return {};
    Lista l = wariantyOdrzucane(true);
    for (int i = 0; i < liczbaQel; ++i) {
        const Qel& q = *tablicaQel[i];
        if (!q.czyRekordGubiAlarmPozarowy())
            continue;
        // Only when both zones are 0 is the text without zones used; zones 0 and 5 give the text
        // that names both numbers.
        const int z1 = q.podajStrefeWejscia1(), z2 = q.podajStrefeWejscia2();
        l.dodaj(bazaQel + i, z1 == 0 && z2 == 0
                                 ? formatJezyka(TEKST_ALARM_POZAROWY, q.podajNazwe().c_str())
                                 : formatJezyka(TEKST_STREFY_ALARMU, q.podajNazwe().c_str(), z1, z2));
    }
    for (int i = 0; i < liczbaQov * 8; ++i)
        if (tablicaQov[i]->czyRekordGubiKomUszk())
            l.dodaj(bazaQov + i, formatJezyka(TEKST_KOMUNIKAT_USZKODZENIA, tablicaQov[i]->podajOpisWejscia().c_str()));
    // The two loops above append behind the complete variant list, so the order by index has to be
    // restored. The stable sort keeps an object's variant entry ahead of its other loss.
    std::stable_sort(l.w.begin(), l.w.end(),
                     [](const Niezgodnosc& a, const Niezgodnosc& b) { return a.indeks < b.indeks; });
    return l.w;
}

std::string tekstLimituStosu(int limit)
{
    // The text was written for the smaller limit; it names the one that applies.
    std::string t = tekstJezyka(390);
    // Only the first "10000" is replaced, and a translation without that number stays as it is.
    // The new number may differ in length: 5000 replaces five characters with four.
    const size_t p = t.find("10000");
    if (p != std::string::npos && limit != 10000)
        t.replace(p, 5, std::to_string(limit));
    return t;
}

TekstListy tekstNiezgodnosci(const std::vector<Niezgodnosc>& lista, RodzajListy rodzaj)
{
    bool obiekty = false;
    // Stays false for an empty list as well as for one holding only the row limit.
    for (const Niezgodnosc& n : lista)
        obiekty = obiekty || n.indeks != indeksStosu;
    TekstListy t;
    const std::string wersja = wersjaTekstem(centrala ? centrala->podajWersje() : 0);
    switch (rodzaj) {
    case RodzajListy::NowaWersja:
        if (obiekty) {
            t.naglowek = formatJezyka(TEKST_NAGLOWEK_NOWEJ_WERSJI, wersja.c_str());
            t.zakonczenie = tekstJezyka(TEKST_ZAKONCZENIE);
        }
        break;
    case RodzajListy::ZapisWstrzymany:
        if (obiekty)
            t.naglowek = formatJezyka(TEKST_ZAPIS_WSTRZYMANY, wersja.c_str());
        break;
    case RodzajListy::ZapisDoPliku:
        // The heading needs no test of `obiekty` here, since stratyZapisuDoPliku never lists the
        // row limit.
        t.naglowek = formatJezyka(TEKST_NAGLOWEK_ZAPISU_PLIKU, wersja.c_str());
        t.zakonczenie = tekstJezyka(TEKST_ZAPISAC_MIMO_TO);
        break;
    }
    for (const Niezgodnosc& n : lista)
        t.wpisy.push_back(n.opis);
    return t;
}

std::string TekstListy::calosc() const
{
    std::string t = naglowek;
    // The line break depends on the text so far, so a missing heading leaves no blank first line.
    for (const std::string& w : wpisy)
        t += (t.empty() ? "" : "\n") + w;
    if (!zakonczenie.empty())
        t += (t.empty() ? "" : "\n") + zakonczenie;
    return t;
}

std::optional<std::vector<Niezgodnosc>> niezgodnosciNowejWersji()
{
    if (!centrala)
        return std::nullopt;
    const int w = centrala->podajWersjePanelu();
    if (w == 0 || w == centrala->podajWersjeSprawdzona())
        return std::nullopt;
    // Recorded before the list is built, so a firmware that yields an empty list also counts as
    // checked and the next call returns nullopt.
    centrala->ustalWersjeSprawdzona(w);
    return niezgodnosciOprogramowania();
}
