// A simulated panel on a pseudo-terminal pair. The program's port opens the
// terminal side ("pts/N"); the simulator answers on the other side: it reports
// its panel type and firmware version, the count of its event memory, keeps
// written configuration records by their identity and returns them on read
// (or an empty record of the kind), serves event and alarm records, paces its
// bytes at a line speed when asked, and misbehaves on command.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class SymulatorCentrali {
public:
    enum class Usterka {
        Brak,
        Cisza,        // no answer at all
        Szum,         // noise bytes before the frame
        ZlaSuma,      // wrong sum
        ZlyStart,     // wrong start byte
        NieznanyTyp,  // panel type bits of no known panel
        BrakDostepu,  // writes refused (answer code 3)
        Podzial,      // the answer split by a pause
        Zakres,       // records the program must refuse; an event count of 0
        Spoznienie,   // the answer held back by a pause
        ZmianaBajtu,  // the answered record changed (ustalZmianeBajtu, ustalZmianeRekordu)
        Odlaczenie,   // the adapter pulled out: the line hangs up for good, unanswered
    };
    using Klucz = std::vector<uint8_t>;  // read function code + identity bytes
    using Rekordy = std::map<Klucz, std::vector<uint8_t>>;

    struct Statystyka {
        long wymiany = 0;        // request frames answered or ignored on purpose
        long bajtyOdebrane = 0;  // request bytes
        long bajtyWyslane = 0;   // answer bytes
        long odpowiedzi = 0;     // answers written in full
        long usterki = 0;        // requests answered with the misbehaviour set
    };

    explicit SymulatorCentrali(int typCentrali = 4, int wersja = 40);
    ~SymulatorCentrali();
    SymulatorCentrali(const SymulatorCentrali&) = delete;
    SymulatorCentrali& operator=(const SymulatorCentrali&) = delete;

    // The port name for PortRS ("pts/N").
    std::string nazwaPortu() const { return nazwa; }
    // The terminal side, kept open by the simulator (for flow control in tests).
    int deskryptorTerminala() const { return terminal; }

    void ustalTyp(int typ) { typCentrali.store(typ); }  // 3 to 6; anything else: unknown bits
    void ustalWersje(int w) { wersja.store(w); }        // tens and units, 40 = 4.0
    // Bytes paced at `baud` (0: as fast as the terminal takes them), and the
    // pause between the end of a request and the start of its answer.
    void ustalTempo(int baud, int zwlokaMs);
    // With a line speed: each answer is written whole at the moment its last
    // byte would have crossed the line (request line time + turnaround +
    // answer line time), so a late wake-up of this thread delays the answer
    // instead of cutting it in two. Podzial still splits its answers.
    void ustalOdpowiedzWCalosci(bool w) { wCalosci.store(w); }
    // After `po` good answers, the next `ile` answers (-1: until changed)
    // misbehave; `pauzaMs` is the pause of Podzial and Spoznienie. With a
    // `filtr` (a function code and the leading data bytes of a request) only
    // the requests that begin so count and misbehave.
    void ustalUsterke(Usterka u, int ile = -1, int pauzaMs = 0, int po = 0,
                      std::vector<uint8_t> filtr = {});
    // The byte and the value ZmianaBajtu puts into the answered record.
    void ustalZmianeBajtu(int bajt, uint8_t wartosc);
    // The same for several bytes, after the record is cut to `dlugosc` bytes
    // or padded with zeros to it (-1: the length kept).
    using ZmianyBajtow = std::vector<std::pair<int, uint8_t>>;
    void ustalZmianeRekordu(ZmianyBajtow bajty, int dlugosc = -1);
    // Records in the event memory (0) or the alarm memory (2).
    void ustalPamiec(int typPamieci, int liczba);
    // The text of record `numer` of a memory, in the panel's character set.
    static std::string tekstZdarzenia(int typPamieci, int numer);

    Statystyka podajStatystyke() const;
    void zerujStatystyke();
    Rekordy podajRekordy() const;
    void ustalRekordy(const Rekordy& r);
    void zerujRekordy();

    // Identity of a written record and of a read request (false: not a
    // configuration record), and the empty record answered for an identity
    // nothing was written to.
    static bool kluczZapisu(uint8_t funkcja, const uint8_t* rekord, int n, Klucz& klucz);
    static bool kluczOdczytu(uint8_t funkcja, const uint8_t* zapytanie, int n, Klucz& klucz);
    static std::vector<uint8_t> rekordDomyslny(const Klucz& klucz);
    // The bytes of a written record that carry its identity.
    static std::vector<int> bajtyTozsamosci(uint8_t funkcja, const uint8_t* rekord, int n);

private:
    using Chwila = std::chrono::steady_clock::time_point;
    void petla();
    void obsluz(const std::vector<uint8_t>& zapytanie, Chwila poczatek);
    std::vector<uint8_t> ramka(uint8_t funkcja, const std::vector<uint8_t>& dane, Usterka u) const;
    void wyslij(const std::vector<uint8_t>& bajty, Chwila od, Usterka u, int pauzaMs);
    Usterka wezUsterke(const std::vector<uint8_t>& zapytanie, int& pauzaMs);
    std::vector<uint8_t> odpowiedzPamieci(const uint8_t* zapytanie, int n, bool zakres) const;

    int master = -1;
    int terminal = -1;
    int stopFd = -1;
    std::string nazwa;
    std::thread watek;

    std::atomic<int> typCentrali;
    std::atomic<int> wersja;
    std::atomic<int> baud{0};
    std::atomic<int> zwloka{0};
    std::atomic<bool> wCalosci{false};
    bool odlaczony = false;  // simulator thread only

    mutable std::mutex m;
    Usterka usterka = Usterka::Brak;
    int ileUsterek = 0;
    int pauza = 0;
    int dobrychPrzed = 0;
    std::vector<uint8_t> filtrUsterki;
    ZmianyBajtow zmianyBajtow;
    int dlugoscZmiany = -1;
    int liczbaZdarzen[3] = {100, 0, 30};  // events, -, alarms
    Statystyka statystyka;
    Rekordy rekordy;
};
