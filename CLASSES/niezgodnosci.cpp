#include "niezgodnosci.h"

#include "bramki.h"
#include "centrala.h"
#include "jav.h"
#include "jav90.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "stos.h"
#include "tekstjezyka.h"

namespace {

constexpr int TEKST_WARIANT = 62073;      // "%s: wariant %d"
constexpr int TEKST_WEJSCIE = 62074;      // QOV input
constexpr int TEKST_WYJSCIE = 62075;      // QAM output
constexpr int TEKST_BEK = 62076;          // BEK module of a JAV 9000 unit
constexpr int TEKST_BUV = 62077;          // BUV relay
constexpr int TEKST_BOJ = 62078;          // BOJ module relay
constexpr int TEKST_ZAKONCZENIE = 62071;  // what follows from the list

class Lista {
public:
    // A variant above the highest the firmware takes.
    void wariant(int indeks, const std::string& obiekt, int v, int najwyzszy)
    {
        if (v > najwyzszy)
            w.push_back({indeks, formatJezyka(TEKST_WARIANT, obiekt.c_str(), v)});
    }
    void dodaj(int indeks, std::string opis) { w.push_back({indeks, std::move(opis)}); }
    std::vector<Niezgodnosc> w;
};

void modulyJav90(Lista& l, int indeks, const Jav90& j)
{
    const std::string n = j.podajNazwe();
    const int najwyzszy = najwyzszyWariantPrzekaznika();
    for (int m = 1; m <= 8; ++m)
        l.wariant(indeks, formatJezyka(TEKST_BEK, n.c_str(), m), j.podajModulBek(m)->podajWyjscie().podajWariant(),
                  najwyzszy);
    for (int pk = 1; pk <= 2; ++pk)
        l.wariant(indeks, formatJezyka(TEKST_BUV, n.c_str(), pk), j.podajModulBuv(1)->podajPk(pk).podajWariant(),
                  najwyzszy);
    for (int m = 1; m <= 4; ++m)
        for (int pk = 1; pk <= 2; ++pk)
            l.wariant(indeks, formatJezyka(TEKST_BOJ, n.c_str(), m, pk),
                      j.podajModulBoj(m)->podajPk(pk).podajWariant(), najwyzszy);
}

std::string wersjaTekstem(int w)
{
    return std::to_string(w / 10) + "." + std::to_string(w % 10);
}

}  // namespace

std::vector<Niezgodnosc> niezgodnosciOprogramowania()
{
    Lista l;
    if (!centrala || !stos)
        return l.w;
    // In object-table order: QEL, QAM, QOV, JAV 7000, JAV 9000.
    for (int i = 0; i < liczbaQel; ++i)
        l.wariant(bazaQel + i, tablicaQel[i]->podajNazwe(), tablicaQel[i]->podajWariant(), Qel::podajMaksWariant());
    for (int i = 0; i < liczbaQam * 8; ++i) {
        const Qam& q = *tablicaQam[i];
        l.wariant(bazaQam + i, formatJezyka(TEKST_WYJSCIE, q.podajNazwe().c_str(), q.podajNrWyjscia()),
                  q.podajWariant(), Qam::podajMaksWariant());
    }
    for (int i = 0; i < liczbaQov * 8; ++i) {
        const Qov& q = *tablicaQov[i];
        l.wariant(bazaQov + i, formatJezyka(TEKST_WEJSCIE, q.podajNazwe().c_str(), q.podajNrWejscia()),
                  q.podajWariant(), Qov::podajMaksWariant());
    }
    for (int i = 0; i < liczbaJav; ++i)
        l.wariant(bazaJav + i, tablicaJav[i]->podajNazwe(), tablicaJav[i]->podajWariant(),
                  najwyzszyWariantPrzekaznika());
    for (int i = 0; i < liczbaJav90; ++i)
        modulyJav90(l, bazaJav90 + i, *tablicaJav90[i]);
    const int limit = limitWierszy(centrala->podajTyp(), centrala->podajWersje());
    if (limit > 0 && stos->podajLiczbeWierszy() > limit)
        l.dodaj(indeksStosu, tekstLimituStosu(limit));
    return l.w;
}

std::string tekstLimituStosu(int limit)
{
    // The text was written for the smaller limit; it names the one that applies.
    std::string t = tekstJezyka(390);
    const size_t p = t.find("10000");
    if (p != std::string::npos && limit != 10000)
        t.replace(p, 5, std::to_string(limit));
    return t;
}

std::string tekstNiezgodnosci(const std::vector<Niezgodnosc>& lista, int idNaglowka)
{
    bool obiekty = false;
    for (const Niezgodnosc& n : lista)
        obiekty = obiekty || n.indeks != indeksStosu;
    std::string t;
    if (obiekty)
        t = formatJezyka(idNaglowka, wersjaTekstem(centrala ? centrala->podajWersje() : 0).c_str());
    for (const Niezgodnosc& n : lista)
        t += (t.empty() ? "" : "\n") + n.opis;
    if (obiekty && idNaglowka == TEKST_NIEZGODNOSCI_PANELU)
        t += "\n" + tekstJezyka(TEKST_ZAKONCZENIE);
    return t;
}

std::optional<std::vector<Niezgodnosc>> niezgodnosciNowejWersji()
{
    if (!centrala)
        return std::nullopt;
    const int w = centrala->podajWersjePanelu();
    if (w == 0 || w == centrala->podajWersjeSprawdzona())
        return std::nullopt;
    centrala->ustalWersjeSprawdzona(w);
    return niezgodnosciOprogramowania();
}
