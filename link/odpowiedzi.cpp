// Request builders and answer handlers of the four transfer types (worker thread).
#include <cstring>

#include "centrala.h"
#include "pamieczdarzen.h"
#include "portrs.h"
#include "stos.h"
#include "transmisjaRS.h"

namespace {

constexpr uint8_t FUNKCJA_LICZBA_ZDARZEN = 0x36;
constexpr uint8_t FUNKCJA_IDENTYFIKACJA = 0x9E;

enum TypBleduDanych {
    ZLY_POCZATEK = 1,
    ZLA_SUMA = 2
};

}  // namespace

int Transmisja::wyslijDane(uint8_t* blok)
{
    int n = 0;
    switch (typ.load()) {
    case ZAPIS: n = wyslijDaneZapis(blok); break;
    case ODCZYT: n = wyslijDaneOdczyt(blok); break;
    case TEST: n = wyslijDaneTest(blok); break;
    case PAMIEC: n = wyslijDanePamiec(blok); break;
    default: break;
    }
    // Kept to judge the answer against: function code and data.
    if (n >= 13) {
        funkcjaZapytania = blok[10];
        dlugoscZapytania = n - 13;
        std::memcpy(daneZapytania, blok + 11, size_t(dlugoscZapytania));
    } else {
        funkcjaZapytania = 0;
        dlugoscZapytania = 0;
    }
    return n;
}

bool Transmisja::czyObcaOdpowiedz(const uint8_t* blok, int dlugosc) const
{
    if (dlugosc < 1 || sprawdzSTX(blok) || sprawdzCRC(blok, dlugosc))
        return false;
    const int funkcja = podajNrFunkcji(blok);
    if (funkcja != FUNKCJA_LICZBA_ZDARZEN && funkcja != FUNKCJA_IDENTYFIKACJA)
        return false;
    // The answer code each link-test request is answered with.
    const int oczekiwana = funkcjaZapytania == Centrala::podajNrFunkcjiOdczytu() ? FUNKCJA_IDENTYFIKACJA
                           : funkcjaZapytania == PamiecZdarzen::podajNrFunkcji() ? FUNKCJA_LICZBA_ZDARZEN
                                                                                 : -1;
    return funkcja != oczekiwana;
}

int Transmisja::wyslijDaneZapis(uint8_t* blok)
{
    // Nothing goes to a panel that refused the write; the panel that will
    // receive the records identifies itself first.
    if (odmowa.load())
        return 0;
    if (!rekordPotwierdzony.exchange(false))
        identyfikacjaZapisu.store(true);
    if (identyfikacjaZapisu.load()) {
        uint8_t zapytanie[MAKS_DLUGOSC_BLOKU] = {};
        const int n = Centrala::kodujZapytanie(zapytanie, 0);
        return ustalBlokRS(KOMENDA, Centrala::podajNrFunkcjiOdczytu(), n, zapytanie, blok);
    }
    ElementSystemu* obj = sprawdzNrBloku() ? biezacyObiekt() : nullptr;
    if (!obj)
        return 0;
    // The length is asked after encoding: the assignment table's record
    // length is that of the chunk just encoded.
    uint8_t rekord[MAKS_DLUGOSC_BLOKU] = {};
    obj->kodujBlok(rekord);
    const int n = obj->podajDlugoscBloku();
    if (n < 0 || n > MAKS_DANYCH)
        return 0;
    return ustalBlokRS(KOMENDA, obj->podajNrFunkcjiZapisu(), n, rekord, blok);
}

int Transmisja::wyslijDaneOdczyt(uint8_t* blok)
{
    ElementSystemu* obj = sprawdzNrBloku() ? biezacyObiekt() : nullptr;
    if (!obj)
        return 0;
    uint8_t zapytanie[MAKS_DLUGOSC_BLOKU] = {};
    const int n = obj->kodujZapytanie(zapytanie, 0);
    if (n < 0 || n > MAKS_DANYCH)
        return 0;
    return ustalBlokRS(KOMENDA, obj->podajNrFunkcjiOdczytu(), n, zapytanie, blok);
}

int Transmisja::wyslijDaneTest(uint8_t* blok)
{
    uint8_t zapytanie[MAKS_DLUGOSC_BLOKU] = {};
    if (krokTestu.load() == 2) {
        if (!pamiecZdarzen)
            return 0;
        const int n = pamiecZdarzen->kodujZapytanie(zapytanie, 0);
        return ustalBlokRS(KOMENDA, PamiecZdarzen::podajNrFunkcji(), n, zapytanie, blok);
    }
    const int n = Centrala::kodujZapytanie(zapytanie, 0);
    return ustalBlokRS(KOMENDA, Centrala::podajNrFunkcjiOdczytu(), n, zapytanie, blok);
}

int Transmisja::wyslijDanePamiec(uint8_t* blok)
{
    if (!pamiecZdarzen || !sprawdzNrBloku())
        return 0;
    uint8_t zapytanie[MAKS_DLUGOSC_BLOKU] = {};
    const int n = pamiecZdarzen->kodujZapytanie(zapytanie, 0);
    return ustalBlokRS(KOMENDA, PamiecZdarzen::podajNrFunkcji(), n, zapytanie, blok);
}

void Transmisja::odbierzDane(const uint8_t* blok, int dlugosc)
{
    switch (typ.load()) {
    case ZAPIS: odbierzDaneZapis(blok, dlugosc); break;
    case ODCZYT: odbierzDaneOdczyt(blok, dlugosc); break;
    case TEST: odbierzDaneTest(blok, dlugosc); break;
    case PAMIEC: odbierzDanePamiec(blok, dlugosc); break;
    default: break;
    }
}

bool Transmisja::sprawdzNaglowek(const uint8_t* blok, int dlugosc, bool zTypemBledu)
{
    // Start byte, then a whole frame with its sum, then a known panel type.
    if (dlugosc < 1 || sprawdzSTX(blok)) {
        zTypemBledu ? zwiekszLicznikBledowDanych(ZLY_POCZATEK) : zwiekszLicznikBledowDanych();
        return false;
    }
    if (sprawdzCRC(blok, dlugosc)) {
        zTypemBledu ? zwiekszLicznikBledowDanych(ZLA_SUMA) : zwiekszLicznikBledowDanych();
        return false;
    }
    if (sprawdzTypCentrali(blok)) {
        zwiekszLicznikBledowTypuCentrali();
        return false;
    }
    return true;
}

void Transmisja::poDobrejOdpowiedzi(int bledyDanych)
{
    zerujLicznikiBledow();
    bDane.biezacy.store(bledyDanych);
    if (sprawdzNrBloku()) {
        if (portRS)
            portRS->ustalZdarzenie(3);
    } else {
        koniec.store(1);
    }
}

void Transmisja::odbierzDaneZapis(const uint8_t* blok, int dlugosc)
{
    if (identyfikacjaZapisu.load()) {
        odbierzIdentyfikacjeZapisu(blok, dlugosc);
        return;
    }
    if (!sprawdzNaglowek(blok, dlugosc, false))
        return;
    // An answer naming another model than the panel that identified itself
    // comes from another panel: judged by the one rule, nothing more is sent.
    if (podajTypCentrali(blok[8]) != typZapisu.load()) {
        OdmowaZapisu o = ocenZapisDoCentrali();
        if (o.rodzaj != OdmowaZapisu::BRAK)
            odmowZapisu(std::move(o));
        else if (portRS)
            portRS->ustalZdarzenie(3);
        return;
    }
    const int ack = sprawdzACK(blok);
    if (ack == 3) {
        zwiekszLicznikBledowDostepu();
        return;
    }
    if (ack != 1) {
        zwiekszLicznikBledowDanych();
        return;
    }
    // Requests taken while no answer came in are counted: the first accepted
    // answer after them sends the same block once more.
    if (zapytania.fetch_sub(1) - 1 == 0)
        zwiekszNrBloku();
    else
        zapytania.store(0);
    rekordPotwierdzony.store(true);
    poDobrejOdpowiedzi();
}

void Transmisja::odbierzIdentyfikacjeZapisu(const uint8_t* blok, int dlugosc)
{
    if (odmowa.load() || !sprawdzNaglowek(blok, dlugosc, false))
        return;
    if (podajNrFunkcji(blok) != FUNKCJA_IDENTYFIKACJA) {
        zwiekszLicznikBledowDanych();
        return;
    }
    uint8_t dane[MAKS_DLUGOSC_BLOKU];
    const int n = ustalDane(blok, dlugosc, dane, sizeof dane);
    if (!centrala || centrala->ustalWersje(dane, n, podajTypCentrali(blok[8])) == 0) {
        zwiekszLicznikBledowZakresu();
        return;
    }
    zapytania.store(0);
    // Identified again after an error, the panel keeps that error counted:
    // a record it keeps refusing still reaches the error dialog.
    if (typZapisu.load() == 0)
        zerujLicznikiBledow();
    // Judged under what this panel has just reported: its model and the
    // firmware the gates now read.
    OdmowaZapisu o = ocenZapisDoCentrali();
    if (o.rodzaj != OdmowaZapisu::BRAK) {
        odmowZapisu(std::move(o));
        return;
    }
    // The classes this firmware does not have yet stay out, whatever the
    // firmware known when the write was asked for let in. The write starts
    // (or, identified again, goes on) at the first object still to be sent.
    zastosujBramkiOprogramowania();
    const bool pierwsza = typZapisu.exchange(podajTypCentrali(blok[8])) == 0;
    int pierwszy = biezacyBlok.load();
    const int ostatni = ostatniBlok.load();
    while (pierwszy < ostatni && pierwszy < ROZMIAR_TABLICY_OBIEKTOW && obiekty[pierwszy] &&
           !obiekty[pierwszy]->czyDoTransmisji())
        ++pierwszy;
    if (pierwsza)
        ustalBlokDanych(pierwszy, ostatni);
    else
        biezacyBlok.store(pierwszy);
    identyfikacjaZapisu.store(false);
    if (!sprawdzNrBloku()) {
        koniec.store(1);
        return;
    }
    rekordPotwierdzony.store(true);
    if (portRS)
        portRS->ustalZdarzenie(3);
}

template <typename Przyjmij>
void Transmisja::odbierzRekord(const uint8_t* blok, int dlugosc, Przyjmij przyjmij)
{
    if (!sprawdzNaglowek(blok, dlugosc, false))
        return;
    uint8_t dane[MAKS_DLUGOSC_BLOKU];
    const int n = ustalDane(blok, dlugosc, dane, sizeof dane);
    if (!sprawdzNrBloku()) {
        koniec.store(1);
        return;
    }
    // -1: nothing to take the data; 0 taken; 1 refused; 2 not the answer to
    // the request.
    const int wynik = przyjmij(dane, n);
    if (wynik < 0) {
        koniec.store(1);
        return;
    }
    if (wynik == 2) {
        zwiekszLicznikBledowDanych();
        return;
    }
    if (wynik != 0) {
        zwiekszLicznikBledowZakresu();
        return;
    }
    zwiekszNrBloku();
    // While an assignment-table group is read again after a chunk that
    // contradicted it, the data errors stand until the read is past that
    // chunk: a panel that keeps contradicting itself reaches the error kind
    // instead of reading the group's first chunks for ever.
    const bool powtorka = typ.load() == ODCZYT && stos && stos->czyPowtorkaGrupy();
    poDobrejOdpowiedzi(powtorka ? bDane.podaj(0) : 0);
}

void Transmisja::odbierzDaneOdczyt(const uint8_t* blok, int dlugosc)
{
    odbierzRekord(blok, dlugosc, [this, blok, dlugosc](const uint8_t* dane, int n) {
        ElementSystemu* obj = biezacyObiekt();
        if (!obj)
            return -1;
        // An answer that is not the record asked for (another object, another
        // chunk of the assignment table) is a data error: the request goes
        // again, and no object is touched.
        if (sprawdzTozsamosc(funkcjaZapytania, daneZapytania, dlugoscZapytania, blok, dlugosc) != 0)
            return 2;
        // So is an assignment-table chunk whose total, position and count
        // contradict each other: taken, it would end its group early (rows
        // lost) or ask for a chunk that does not exist (the group emptied).
        // A chunk whose total contradicts the group's first chunk may be
        // right where the first was wrong: the group is read again from its
        // first chunk, so that a panel answering well gets the read through.
        if (obj == stos) {
            const Stos::Blok b = stos->ocenBlok(dane, size_t(n));
            if (b == Stos::Blok::Sprzeczny)
                stos->zacznijGrupeOdNowa();
            if (b != Stos::Blok::Kursora)
                return 2;
        }
        return obj->dekodujBlok(dane, n) != 0 ? 1 : 0;
    });
}

void Transmisja::odbierzDanePamiec(const uint8_t* blok, int dlugosc)
{
    odbierzRekord(blok, dlugosc, [](const uint8_t* dane, int n) {
        return pamiecZdarzen ? (pamiecZdarzen->dodajZdarzenie(dane, n) != 0 ? 1 : 0) : -1;
    });
}

void Transmisja::odbierzDaneTest(const uint8_t* blok, int dlugosc)
{
    if (!sprawdzNaglowek(blok, dlugosc, true))
        return;
    uint8_t dane[MAKS_DLUGOSC_BLOKU];
    const int n = ustalDane(blok, dlugosc, dane, sizeof dane);
    switch (podajNrFunkcji(blok)) {
    case FUNKCJA_LICZBA_ZDARZEN:
        if (!pamiecZdarzen || pamiecZdarzen->ustalLiczbeZdarzen(dane, n) == 0) {
            zwiekszLicznikBledowZakresu();
            return;
        }
        pamiecZdarzen->ustalZnanaLiczba(1);
        krokTestu.store(3);
        zerujLicznikiBledow();
        odpowiedzTestu.store(true);
        return;
    case FUNKCJA_IDENTYFIKACJA:
        if (!centrala || centrala->ustalWersje(dane, n) == 0) {
            zwiekszLicznikBledowZakresu();
            return;
        }
        krokTestu.store(2);
        zerujLicznikiBledow();
        odpowiedzTestu.store(true);
        return;
    default:
        zwiekszLicznikBledowZakresu();
        return;
    }
}
