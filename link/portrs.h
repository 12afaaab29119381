// The serial port that links the program to a panel: a tty under /dev set to
// 8 data bits, even parity, 1 stop bit, 9600 or 19200 baud, no flow control,
// DTR and RTS off. All I/O is started by the worker thread and finishes on one
// of five events the worker waits on:
//   0 read complete, 1 write complete, 2 reserved, 3 send request, 4 quit.
// A read completes when a whole answer frame is in (STX, LEN, then LEN more
// bytes), else when the line has been quiet for the interval time-out after
// the last byte, else when the total time-out has passed since it started.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "obiektylacza.h"

class PortRS {
public:
    // Results of czekajNaZdarzenie besides the event indexes 0 to 4.
    static constexpr int CZEKANIE_NIEUDANE = -1;      // the wait itself failed
    static constexpr int CZEKANIE_PRZEKROCZONE = -2;  // the caller's limit passed

    // Why the last open failed.
    enum class Powod {
        Brak = 0,
        BrakUrzadzenia,
        Zajety,
        BrakUprawnien,
        Inny,
        NieTerminal,  // not a terminal (a regular file, /dev/null, ...)
        BrakBudzika
    };  // the worker's wake-up descriptor could not be created

    explicit PortRS(const char* nazwaPortu);
    ~PortRS();
    PortRS(const PortRS&) = delete;
    PortRS& operator=(const PortRS&) = delete;

    // The longest port name, in bytes.
    static constexpr int MAKS_NAZWA_PORTU = 255;
    // A port name is a device name under /dev ("ttyUSB0", "pts/3") or a full
    // path ("/dev/pts/3", "/tmp/vpanel"); a path under /dev is taken as the
    // name relative to it.
    static std::string nazwaPortu(const std::string& wpisana);
    // Device name = "/dev/" + the port name, or the full path. A name longer
    // than MAKS_NAZWA_PORTU bytes is refused: false, the name unchanged.
    bool ustalNazwePortu(const char* nazwa);
    const char* podajNazwePortu() const;         // relative to /dev, or the full path
    void podajNazweUrzadzenia(char* cel) const;  // whole name with NUL, DLUGOSC_URZADZENIA bytes
    static constexpr int DLUGOSC_URZADZENIA = 5 + MAKS_NAZWA_PORTU + 1;
    std::string podajNazweUrzadzenia() const;
    static int podajDlugoscNazwyPortu() { return 4; }  // settings file port field
    void ustalPredkosc(unsigned long baud);
    std::string podajPredkosc() const;

    // 0 opened, 1 failed (podajPowod / podajOpisBledu say why).
    int otworz();
    // Closes the port. The worker thread does it when it runs, so that no read
    // or write is left on a closed descriptor; tried once. 0 closed (or nothing
    // was open), 1 the system reported an error (shown to the user).
    int zamknij();
    int czyOtwarty() const { return fd.load() >= 0 ? 1 : 0; }
    Powod podajPowod() const { return powod.load(); }
    // The message for the last open failure, in the UI language's bytes.
    std::string podajOpisBledu() const;

    // Applies the line settings; 1 done, 0 failed (a message is shown).
    int ustalKonfiguracje();
    // Applies the stored time-outs; 1 done, 0 failed (a message is shown).
    int ustalTimeouty();
    void ustalReadIntervalTimeout(unsigned long ms);
    // Total read time-out = mnoznik x bytes asked + stala (10 and 2000 by default).
    void ustalTimeoutCalkowity(unsigned long mnoznik, unsigned long stala);

    // Worker thread: frame out, answer in.
    int ustalBlokDoWyslania(const uint8_t* blok, int n);
    void wyslij();
    int odbierz(int n);
    const uint8_t* podajBuforOdbioru() const { return buforOdbioru; }
    int podajLiczbeOdebranych() const { return odebrane; }
    // 1 when the last read ended on a line fault (hang-up, I/O error).
    int czyBladOdczytu() const { return bladOdczytu ? 1 : 0; }
    // 1 when the port has gone since it was opened (the line hung up, or the
    // device answers every read or write with an I/O error: an adapter
    // pulled out); cleared by the next open. podajOpisUtraty: the message
    // with the port's name and the system's reason, in the UI language's bytes.
    int czyUtracony() const { return utrata.load() != 0 ? 1 : 0; }
    std::string podajOpisUtraty() const;
    void zerujBuforOdbioru();
    // Worker thread: drops the whole frame at the start of the receive buffer
    // (an answer that belongs to no request sent) and goes on reading for the
    // answer of the current request, keeping what followed that frame.
    // 0 done, 1 the buffer holds no whole frame (nothing changes).
    int pominRamke();

    void ustalZdarzenie(int k);
    void zerujZdarzenie(int k);
    void zakonczWatek() { ustalZdarzenie(4); }
    // Waits for an event (no limit unless limitMs >= 0) and carries the port's
    // I/O meanwhile. Event 3 is not taken while a read is pending, so a
    // request always waits for the answer to the previous one.
    int czekajNaZdarzenie(int limitMs = -1);
    // 1 the wait failed, 0 an answer is in the buffer, 2 nothing arrived.
    int sprawdzOdbior(int wynik) const;
    int czyZablokowany() const { return zablokowany.load(); }

    // Abandons the exchange in flight (pending read and write, a taken but
    // unsent request) and returns once the worker is idle.
    void przerwijWymiane();

    // The worker thread announces itself so that requests from other threads
    // are carried out by it.
    void rejestrujWatek();
    void wyrejestrujWatek();
    // The worker holds this lock while it handles an event. Another thread
    // that takes it (wstrzymajObsluge) knows the worker is between events, so
    // it may change what the worker writes (the event records). On the worker
    // thread itself, or with no worker, the returned lock holds nothing.
    std::mutex& mutexObslugi() { return mObslugi; }
    std::unique_lock<std::mutex> wstrzymajObsluge();

private:
    enum Zadanie {
        PRZERWIJ = 1,
        ZAMKNIJ = 2
    };
    void obudz();
    void wykonajZadanie(int zadanie);
    int zlec(int zadanie);
    void obsluzZadania();
    void anulujWymiane();
    int zamknijTeraz();
    void czytajLinie(bool rozlaczony);
    void piszDalej();
    bool czyOdczytGotowy(std::chrono::steady_clock::time_point teraz) const;
    void zakonczOdczyt(bool blad);
    bool utworzBudzik();
    // Worker thread: a read or write failed with `e`; the errors that only a
    // vanished device gives mark the port as gone.
    void oznaczUtrate(int e);

    uint8_t buforOdbioru[256] = {};
    uint8_t buforNadawania[256] = {};
    int dlugoscNadawania = 0;
    char nazwaUrzadzenia[DLUGOSC_URZADZENIA] = {};
    int poczatekNazwy = 5;  // where the port name starts in it
    std::atomic<uint8_t> brakPortu{1};
    std::atomic<uint8_t> zablokowany{0};
    std::atomic<int> licznikWyslan{0};  // frames handed over whose write has not completed
    std::atomic<int> fd{-1};
    std::atomic<unsigned long> predkosc{9600};
    std::atomic<Powod> powod{Powod::Brak};
    std::atomic<int> bladSystemu{0};
    std::atomic<int> utrata{0};  // errno of the port's loss, 0 while it is there

    // Time-outs: stored, and in force since the last ustalTimeouty.
    std::atomic<unsigned long> interwal{35}, mnoznik{10}, stala{2000};
    std::atomic<unsigned long> interwalAktywny{35}, mnoznikAktywny{10}, stalaAktywna{2000};

    std::atomic<bool> zdarzenia[5] = {};
    // eventfd that wakes the wait; made when the object is built and, when
    // that failed, tried again at each open.
    std::atomic<int> budzik{-1};
    int bladBudzika = 0;  // errno of its last failed creation
    std::mutex mObslugi;

    // I/O in flight (worker thread only).
    bool odczytTrwa = false;
    bool zapisTrwa = false;
    bool bladOdczytu = false;
    int doOdczytu = 0;
    int odebrane = 0;
    int wyslane = 0;
    std::chrono::steady_clock::time_point poczatekOdczytu, ostatniBajt;
    unsigned long odczytInterwal = 35, odczytCalkowity = 4550;

    // Requests of other threads to the worker.
    std::mutex mZadania;
    std::condition_variable cvZadania;
    int zadania = 0;
    unsigned long wykonane = 0, zlecone = 0;
    int wynikZamkniecia = 0;
    std::atomic<bool> watekAktywny{false};
    std::thread::id idWatku;
};
