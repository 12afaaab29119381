// The panel's event memory (or alarm memory) as one read brings it: how many
// records the panel holds, the range asked for, and the records received.
// The worker thread fills it during a transfer; the GUI reads the records
// only while no transfer runs (the counts may be polled at any time).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "obiektylacza.h"
#include "zdarzenie.h"

class PamiecZdarzen {
public:
    static constexpr int MAKS_ZDARZEN = 10000;
    static constexpr uint8_t NR_FUNKCJI = 0x55;

    PamiecZdarzen();
    ~PamiecZdarzen();
    PamiecZdarzen(const PamiecZdarzen&) = delete;
    PamiecZdarzen& operator=(const PamiecZdarzen&) = delete;

    // The 5-byte payload of status and record requests: b, the number of the
    // next record (high, low), the memory kind, 0.
    int kodujZapytanie(uint8_t* bufor, uint8_t b) const;
    static uint8_t podajNrFunkcji() { return NR_FUNKCJI; }
    // The count from a status answer's data bytes 3-4; taken and returned when
    // 1..10000, else 0 and nothing changes.
    int ustalLiczbeZdarzen(const uint8_t* dane, int dlugosc);
    void ustalZnanaLiczba(uint8_t z) { znanaLiczba.store(z); }
    uint8_t czyZnanaLiczba() const { return znanaLiczba.load(); }
    void ustalTypPamieci(uint8_t t) { typPamieci.store(t); }
    uint8_t podajTypPamieci() const { return typPamieci.load(); }
    // 0 taken, 1 refused (value kept).
    int ustalPierwsze(int v);
    int ustalOstatnie(int v);
    // The range to read as the user numbers the records, 1 .. the count the
    // panel holds, the first not past the last: events are numbered back from
    // the newest record (the user's n is record count + 1 - n), alarms from
    // the oldest (n is record n - 1). 0 taken (first and last set); 1 the
    // first number refused, 2 the last refused (nothing changes either way).
    int ustalZakres(int pierwszy, int ostatni);
    int podajPierwsze() const { return pierwsze.load(); }
    int podajOstatnie() const { return ostatnie.load(); }
    // Keeps the first n records (0 starts a new read) and releases the rest;
    // waits for the worker to be between events first.
    int ustalLiczbeOdczytanych(int n);
    int podajLiczbeOdczytanych() const { return liczbaOdczytanych.load(); }
    int podajLiczbeZdarzen() const { return liczbaZdarzen.load(); }
    // 0 the record is the one expected and is kept; 1 refused.
    int dodajZdarzenie(const uint8_t* dane, int dlugosc);
    // Record i of the current read, null outside 0 .. count - 1.
    const Zdarzenie* podajZdarzenie(int i) const;
    // The user's number of event record `numer` (the newest is 1), counted
    // from the panel's count taken with the read's first record: the panel's
    // count may change afterwards without renumbering what was read. Before
    // a read has a record, the panel's current count.
    int podajNumerUzytkownika(int numer) const;
    int podajNumerUzytkownika(const Zdarzenie& z) const { return podajNumerUzytkownika(z.podajNumer()); }

private:
    std::vector<std::unique_ptr<Zdarzenie>> zdarzenia;  // MAKS_ZDARZEN slots, never resized
    std::atomic<int> liczbaZdarzen{0};
    std::atomic<int> liczbaOdczytanych{0};
    std::atomic<int> liczbaOdczytu{0};  // the panel's count taken with the read's first record
    std::atomic<int> pierwsze{1};
    std::atomic<int> ostatnie{1};
    std::atomic<uint8_t> znanaLiczba{1};
    std::atomic<uint8_t> typPamieci{0};
};
