// Transmission engine: what kind of transfer is under way, which object of the
// flat object table is the current block, the request builders and answer
// handlers (worker thread), the error counters, the retry timer (GUI thread)
// and the end flag.
//
// Threads: the GUI thread sets up a transfer (type, range, stop flag, class
// flags) before it signals the first request; the worker thread builds
// requests, judges answers and decodes them into the objects. Everything both
// threads touch is atomic; the progress the GUI shows is a copied snapshot.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "obiektylacza.h"
#include "zegar.h"
#include "zgodnosczapisu.h"

class ElementSystemu;

class Transmisja {
public:
    enum Typ {
        ZAPIS = 1,
        ODCZYT = 2,
        TEST = 3,
        PAMIEC = 4
    };
    // Error kinds (sprawdzLicznikiBledow).
    enum Blad {
        BRAK_BLEDU = 0,
        BRAK_ODPOWIEDZI = 1,
        BRAK_DOSTEPU = 2,
        BLAD_DANYCH = 3,
        BLAD_TRANSMISJI = 4,
        BLAD_TYPU_CENTRALI = 5,
        BLAD_ZAKRESU = 6,
        BRAK_PORTU = 7,
        // The write found the panel identifying itself unfit for the
        // configuration (podajOdmoweZapisu says why): nothing was sent.
        ODMOWA_ZAPISU = 8
    };
    static constexpr uint8_t KOMENDA = 0xA0;
    static constexpr int MAKS_DANYCH = 243;  // data bytes of one frame
    static constexpr int MAKS_RAMKI = MAKS_DANYCH + 13;

    // Null timer / sound: a timer that only keeps its state, and silence.
    Transmisja(int pierwszyBlok, int ostatniBlok, std::unique_ptr<ZegarPonowienia> zegar = nullptr,
               std::unique_ptr<DzwiekKonca> dzwiek = nullptr);
    ~Transmisja();
    Transmisja(const Transmisja&) = delete;
    Transmisja& operator=(const Transmisja&) = delete;
    // Stops and releases the retry timer (at shutdown, before deletion).
    void Destruktor();

    // Retry timer (GUI thread).
    void timerPonowieniaOn();
    // Stops polling and returns once the worker is idle: the exchange in flight
    // is abandoned, so the objects and the panel root may then be replaced.
    void timerPonowieniaOff();
    void ustalTimerPonowienia(int ms);
    // Barrier for replacing the root or rebuilding the configuration (GUI
    // thread): from zablokuj until the matching odblokuj polling stays off,
    // whatever asks for it meanwhile (a timer of an open window, a modal
    // question's own event loop): the retry timer does not start, its ticks
    // do nothing, and the worker sends no request and judges no answer.
    // zablokuj returns once the worker is idle. Calls nest; a
    // timerPonowieniaOn asked for during the barrier takes effect when the
    // last odblokuj lifts it. BlokadaLacza (interfejs.h) is the scoped form.
    void zablokuj();
    void odblokuj();
    bool czyZablokowana() const { return blokady.load() > 0; }
    void zgloszenieTimerPonowienia();  // one tick
    bool czyTimerWlaczony() const;

    // Transfer set-up (GUI thread).
    void ustalTypTransmisji(int typ);
    void ustalBlokDanych(int pierwszy, int ostatni);
    void ustalBlokPamieci(int pierwszy, int ostatni);
    int podajTypTransmisji() const { return typ.load(); }
    int podajElement() const { return biezacyBlok.load(); }
    int podajOstatniBlok() const { return ostatniBlok.load(); }
    int sprawdzNrBloku() const { return biezacyBlok.load() < ostatniBlok.load() ? 1 : 0; }
    int podajPostep() const;  // done x 100 / total; may pass 100
    int podajLiczbeBlokow() const { return liczbaBlokow.load(); }
    int podajWykonaneBloki() const { return wykonaneBloki.load(); }
    void zwiekszNrBloku();
    // Passes over the current block, as "skip" in the error dialogs does: the
    // next block is asked for at once, or the transfer ends after the last.
    void pominBlok();
    int podajKrokTestu() const { return krokTestu.load(); }
    // A write first has the panel on the cable identify itself: until that
    // answer has come and passed ocenZapisDoCentrali no record is sent. True
    // while the write waits for it.
    bool czyIdentyfikacjaZapisu() const { return identyfikacjaZapisu.load(); }
    // Why the write's identification refused the write (rodzaj BRAK: it did
    // not); kept until the next transfer is set up.
    OdmowaZapisu podajOdmoweZapisu() const;
    // True while what the panel reported is current: polling runs, undisturbed
    // since its last good answer, so the gates judge the panel answering now.
    // Otherwise only the write's own identification can tell. With no port
    // open (no write can start) what was reported stands.
    bool czyStanPaneluBiezacy() const;

    // What the transfer window shows, copied in one piece.
    struct Postep {
        int procent = 0;
        std::string opis;  // bytes in the UI language's code page
    };
    Postep podajStanPostepu() const;

    // Flags.
    uint8_t czyKoniec();  // plays the end sound while the end flag is set
    uint8_t czyStop() const { return stop.load(); }
    uint8_t czyZapis() const { return zapis.load(); }
    uint8_t czyBlad() const { return blad.load(); }
    uint8_t czyTrybOffLine() const { return offLine.load(); }
    void ustalKoniec(uint8_t f) { koniec.store(f); }
    // A stop or a resume breaks the write's run of answers: the next record
    // waits for the panel to identify itself again.
    void ustalStop(uint8_t f)
    {
        rekordPotwierdzony.store(false);
        stop.store(f);
    }
    void ustalZapis(uint8_t f) { zapis.store(f); }
    void ustalBlad(uint8_t f) { blad.store(f); }

    // Error counters: each adds 1 to the current and the total count.
    void zwiekszLicznikBledowDanych();
    void zwiekszLicznikBledowDanych(int typBledu);
    void zwiekszLicznikBrakuOdpowiedzi() { bBrakOdpowiedzi.zwieksz(); }
    void zwiekszLicznikBledowTransmisji() { bTransmisja.zwieksz(); }
    void zwiekszLicznikBledowDostepu() { bDostep.zwieksz(); }
    void zwiekszLicznikBledowZakresu() { bZakres.zwieksz(); }
    void zwiekszLicznikBledowTypuCentrali() { bTypCentrali.zwieksz(); }
    void zwiekszLicznikBrakuPortu() { bBrakPortu.zwieksz(); }
    void zerujLicznikiBledow();
    void zerujLicznikBleduKomunikacji() { bBrakOdpowiedzi.biezacy.store(0); }
    void zerujLicznikBrakuPortu() { bBrakPortu.biezacy.store(0); }
    // k = 0 current count, 1 total.
    int podajLicznikBledowDanych(int k) const { return bDane.podaj(k); }
    int podajLicznikBrakuOdpowiedzi(int k) const { return bBrakOdpowiedzi.podaj(k); }
    int podajLicznikBledowTransmisji(int k) const { return bTransmisja.podaj(k); }
    int podajLicznikBledowDostepu(int k) const { return bDostep.podaj(k); }
    int podajLicznikBledowZakresu(int k) const { return bZakres.podaj(k); }
    int podajLicznikBledowTypuCentrali(int k) const { return bTypCentrali.podaj(k); }
    int podajLicznikBrakuPortu(int k) const { return bBrakPortu.podaj(k); }
    int podajTypBleduDanych() const { return typBleduDanych.load(); }
    void ustalBladTransmisji(unsigned long kod) { bladSystemu.store(kod); }
    unsigned long podajBladTransmisji() const { return bladSystemu.load(); }
    int sprawdzLicznikiBledow() const;
    int sprawdzLicznikiBledowMin() const;

    // Retry counter.
    void zwiekszLicznikPonowienia() { licznikPonowienia.fetch_add(1); }
    void zerujLicznikPonowienia() { licznikPonowienia.store(0); }
    void dopalLicznikPonowienia() { licznikPonowienia.store(10); }
    int podajLicznikPonowienia() const { return licznikPonowienia.load(); }
    int sprawdzLicznikPonowienia() const;

    // Requests taken by the worker and not yet answered.
    void zwiekszLiczbeZapytan() { zapytania.fetch_add(1); }
    int podajLiczbeZapytan() const { return zapytania.load(); }

    // Worker thread: the next request frame into `blok` (at least MAKS_RAMKI
    // bytes), its length, 0 when there is nothing to send.
    int wyslijDane(uint8_t* blok);
    int wyslijDaneZapis(uint8_t* blok);
    int wyslijDaneOdczyt(uint8_t* blok);
    int wyslijDaneTest(uint8_t* blok);
    int wyslijDanePamiec(uint8_t* blok);
    // Worker thread: an answer of `dlugosc` bytes received.
    void odbierzDane(const uint8_t* blok, int dlugosc);
    void odbierzDaneZapis(const uint8_t* blok, int dlugosc);
    void odbierzDaneOdczyt(const uint8_t* blok, int dlugosc);
    void odbierzDaneTest(const uint8_t* blok, int dlugosc);
    void odbierzDanePamiec(const uint8_t* blok, int dlugosc);
    // The answer to the identification a write starts with.
    void odbierzIdentyfikacjeZapisu(const uint8_t* blok, int dlugosc);
    // Worker thread: true when a whole, well-formed frame is a link-test
    // answer (identification or event count) that the request last sent does
    // not expect: the late answer of a poll abandoned before this request.
    bool czyObcaOdpowiedz(const uint8_t* blok, int dlugosc) const;
    // 0 when a read answer's function code and the identity its record
    // carries (the object's key; for the assignment table the owner kind,
    // number, sub-indexes and chunk position) are those of the read request
    // `zapytanie` (function code and data); else 1.
    static int sprawdzTozsamosc(uint8_t funkcjaZapytania, const uint8_t* zapytanie, int n,
                                const uint8_t* ramka, int dlugosc);

    // Frames (no state). A frame: STX, LEN (index of the last byte), the
    // header 00 00 30 10 30 10, the panel type byte, command, function, data,
    // and the 16-bit sum of bytes 1 .. LEN-2, low byte first.
    static int ustalBlokRS(uint8_t komenda, uint8_t funkcja, int n, const uint8_t* dane,
                           uint8_t* ramka);
    static uint32_t podajCRC(const uint8_t* p, int n);
    static int sprawdzSTX(const uint8_t* ramka);
    // 0 when 12 <= LEN <= 255 and LEN + 1 bytes were received, else 1.
    static int sprawdzDlugosc(const uint8_t* ramka, int dlugosc);
    // 1 when the sum differs (or the frame is not whole), else 0.
    static int sprawdzCRC(const uint8_t* ramka, int dlugosc);
    // 0 and the type stored in the panel root when bits 7-5 of byte 8 name a
    // known panel; else 1.
    static int sprawdzTypCentrali(const uint8_t* ramka);
    static int podajTypCentrali(uint8_t bajt);  // 3 to 6, or 0
    static int podajNrFunkcji(const uint8_t* ramka) { return ramka[10]; }
    static int sprawdzACK(const uint8_t* ramka);
    // Copies the data bytes of a whole frame (LEN - 12 of them, at most
    // `rozmiar`) into `dane`, zeroing the rest of it; returns their number.
    static int ustalDane(const uint8_t* ramka, int dlugosc, uint8_t* dane, int rozmiar);

private:
    struct Licznik {
        std::atomic<int> biezacy{0}, calkowity{0};
        void zwieksz()
        {
            biezacy.fetch_add(1);
            calkowity.fetch_add(1);
        }
        int podaj(int k) const { return k ? calkowity.load() : biezacy.load(); }
        void zeruj()
        {
            biezacy.store(0);
            calkowity.store(0);
        }
    };

    // Common checks of every answer; false when the answer is refused (and counted).
    bool sprawdzNaglowek(const uint8_t* blok, int dlugosc, bool zTypemBledu);
    // Transfer types 1 and 2: the object at the current block, or null.
    ElementSystemu* biezacyObiekt() const;
    void odswiezPostep();
    // The current counts back to 0 (the data errors to `bledyDanych`), then
    // the next request, or the end.
    void poDobrejOdpowiedzi(int bledyDanych = 0);
    // Read and event-memory answers: checks, then the data handed to `przyjmij`
    // (0 taken, non-zero refused, -1 nothing to take them), then the next block.
    template <typename Przyjmij>
    void odbierzRekord(const uint8_t* blok, int dlugosc, Przyjmij przyjmij);

    // The request last sent (worker thread): its answer is judged against it.
    uint8_t funkcjaZapytania = 0;
    uint8_t daneZapytania[MAKS_DANYCH] = {};
    int dlugoscZapytania = 0;

    std::atomic<int> blokady{0};
    std::atomic<bool> wlaczPoBlokadzie{false};

    std::unique_ptr<ZegarPonowienia> zegar;
    std::unique_ptr<DzwiekKonca> dzwiek;

    std::atomic<int> zapytania{0};
    std::atomic<int> typ{TEST};
    std::atomic<int> krokTestu{3};
    std::atomic<int> licznikPonowienia{0};
    std::atomic<int> biezacyBlok{0};
    std::atomic<int> ostatniBlok{0};
    std::atomic<int> wykonaneBloki{0};
    std::atomic<int> liczbaBlokow{0};
    std::atomic<unsigned long> bladSystemu{0};
    Licznik bDane, bBrakOdpowiedzi, bTransmisja, bDostep, bZakres, bTypCentrali, bBrakPortu;
    std::atomic<int> typBleduDanych{0};
    std::atomic<bool> identyfikacjaZapisu{false};
    std::atomic<bool> odmowa{false};
    // The model that identified itself in this write (0 before it has), and
    // whether the last exchange of the write ended in a good answer of that
    // panel: a record is sent only then, else the panel identifies itself
    // again first (after no answer, an error, a retry, a skip, a pause).
    std::atomic<int> typZapisu{0};
    std::atomic<bool> rekordPotwierdzony{false};
    // A good poll answer since polling last started or was disturbed.
    std::atomic<bool> odpowiedzTestu{false};
    // Ends the write with the refusal `o`; nothing more is sent.
    void odmowZapisu(OdmowaZapisu o);
    mutable std::mutex mOdmowa;
    OdmowaZapisu odmowaZapisu;
    std::atomic<uint8_t> offLine{1};
    std::atomic<uint8_t> koniec{0};
    std::atomic<uint8_t> stop{0};
    std::atomic<uint8_t> zapis{0};
    std::atomic<uint8_t> blad{1};

    mutable std::mutex mPostep;
    std::string opisPostepu;
};
