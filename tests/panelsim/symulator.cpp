// The simulated panel: a thread on the controlling side of a pseudo-terminal.
#include "symulator.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

constexpr uint8_t STX = 0x02;
constexpr uint8_t FUNKCJA_IDENTYFIKACJI = 222;
constexpr uint8_t FUNKCJA_PAMIECI = 0x55;
// Identification and event memory requests are answered under codes of their own, 222 by 0x9E and
// 0x55 by 0x36; obsluz answers every other request under the code it came with.
constexpr uint8_t ODPOWIEDZ_IDENTYFIKACJI = 0x9E;
constexpr uint8_t ODPOWIEDZ_PAMIECI = 0x36;

// Goes into byte 8 of each answer. A type outside 3 to 6 gives 0x00, the same value that the
// NieznanyTyp misbehaviour puts there.
uint8_t bityTypu(int typ)
{
    switch (typ) {
    case 4: return 0x20;
    case 5: return 0xA0;
    case 3: return 0x60;
    case 6: return 0xC0;
    default: return 0x00;
    }
}

// Unlike bityTypu, an unlisted type falls back to the text of type 4.
const char* modelTypu(int typ)
{
    switch (typ) {
    case 3: return "7500";
    case 5: return "7200";
    case 6: return "7100";
    default: return "7900";
    }
}

uint16_t suma(const uint8_t* p, size_t n)
{
    unsigned s = 0;
    for (size_t i = 0; i < n; ++i)
        s += p[i];
    return uint16_t(s);
}

// The master side is non-blocking, so a full buffer shows as EAGAIN and is waited out in steps of
// up to 100 ms. An interrupted write is repeated; any other failure drops the rest of the bytes
// without a report.
void piszWszystko(int fd, const uint8_t* b, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, b, n);
        if (w > 0) {
            b += w;
            n -= size_t(w);
        } else if (w < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else if (!(w < 0 && errno == EINTR)) {
            return;
        }
    }
}

// Sleeps until shortly before `t`, then waits out the rest awake: a sleeping
// thread may wake a good part of a byte's time late.
void czekajDokladnie(std::chrono::steady_clock::time_point t)
{
    std::this_thread::sleep_until(t - std::chrono::microseconds(300));
    while (std::chrono::steady_clock::now() < t) {
    }
}

}  // namespace

// The thread starts last because petla uses master and stopFd from its first pass.
SymulatorCentrali::SymulatorCentrali(int typ, int w) : typCentrali(typ), wersja(w)
{
    termios t{};
    // Raw mode keeps the terminal from echoing answers back or translating CR, which would alter
    // binary frames.
    cfmakeraw(&t);
    char bufor[64] = {};
    if (openpty(&master, &terminal, bufor, &t, nullptr) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);
    fcntl(terminal, F_SETFD, FD_CLOEXEC);
    // The name is kept without its directory: "/dev/pts/3" becomes "pts/3".
    nazwa = bufor;
    if (nazwa.rfind("/dev/", 0) == 0)
        nazwa.erase(0, 5);
    stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    watek = std::thread(&SymulatorCentrali::petla, this);
}

// The event wakes the poll in petla, which looks at it only between reads, so an answer under way
// is finished first. The descriptors are closed after the join, when the thread can no longer use
// them.
SymulatorCentrali::~SymulatorCentrali()
{
    const uint64_t jeden = 1;
    [[maybe_unused]] ssize_t w = ::write(stopFd, &jeden, sizeof jeden);
    watek.join();
    ::close(stopFd);
    if (master >= 0)
        ::close(master);
    ::close(terminal);
}

// A rate of 0 or less turns line timing off; the delay is added in either case. Both are read anew
// for each request, so they may change while the thread runs.
void SymulatorCentrali::ustalTempo(int b, int zwlokaMs)
{
    baud.store(b);
    zwloka.store(zwlokaMs);
}

// A negative `ile` misbehaves without limit and 0 not at all. `po` matching requests are answered
// well first, and an empty filter matches every request.
void SymulatorCentrali::ustalUsterke(Usterka u, int ile, int pauzaMs, int po, std::vector<uint8_t> filtr)
{
    std::lock_guard<std::mutex> l(m);
    usterka = u;
    ileUsterek = ile;
    pauza = pauzaMs;
    dobrychPrzed = po;
    filtrUsterki = std::move(filtr);
}

void SymulatorCentrali::ustalZmianeBajtu(int bajt, uint8_t wartosc)
{
    ustalZmianeRekordu({{bajt, wartosc}});
}

// Has an effect only on read answers under the ZmianaBajtu misbehaviour. A negative length keeps
// the record's own; otherwise the record is cut or padded with zeros before the bytes are set. The
// stored record stays as it was.
void SymulatorCentrali::ustalZmianeRekordu(ZmianyBajtow bajty, int dlugosc)
{
    std::lock_guard<std::mutex> l(m);
    zmianyBajtow = std::move(bajty);
    dlugoscZmiany = dlugosc;
}

void SymulatorCentrali::ustalPamiec(int typPamieci, int liczba)
{
    std::lock_guard<std::mutex> l(m);
    liczbaZdarzen[typPamieci == 2 ? 2 : 0] = liczba;
}

// The text follows from the number alone, so a test can work out what it should have read: alarm
// 100 gives "ALARM 100" and "STREFA 4", as 100 % 97 + 1 is 4.
std::string SymulatorCentrali::tekstZdarzenia(int typPamieci, int numer)
{
    // Two lines, CR between them, as the panel keeps its records.
    return (typPamieci == 2 ? "ALARM " : "ZDARZENIE ") + std::to_string(numer) + "\rSTREFA " +
           std::to_string(numer % 97 + 1);
}

SymulatorCentrali::Statystyka SymulatorCentrali::podajStatystyke() const
{
    std::lock_guard<std::mutex> l(m);
    return statystyka;
}

void SymulatorCentrali::zerujStatystyke()
{
    std::lock_guard<std::mutex> l(m);
    statystyka = {};
}

SymulatorCentrali::Rekordy SymulatorCentrali::podajRekordy() const
{
    std::lock_guard<std::mutex> l(m);
    return rekordy;
}

void SymulatorCentrali::ustalRekordy(const Rekordy& r)
{
    std::lock_guard<std::mutex> l(m);
    rekordy = r;
}

void SymulatorCentrali::zerujRekordy()
{
    std::lock_guard<std::mutex> l(m);
    rekordy.clear();
}

SymulatorCentrali::Usterka SymulatorCentrali::wezUsterke(const std::vector<uint8_t>& z, int& pauzaMs)
{
    std::lock_guard<std::mutex> l(m);
    pauzaMs = pauza;
    if (usterka == Usterka::Brak || ileUsterek == 0)
        return Usterka::Brak;
    // The filter is compared with the function code and the data that follows.
    for (size_t i = 0; i < filtrUsterki.size(); ++i)
        if (10 + i >= z.size() - 2 || z[10 + i] != filtrUsterki[i])
            return Usterka::Brak;
    // Requests the filter turned away never get here, so only matching ones use up the good
    // answers.
    if (dobrychPrzed > 0) {
        --dobrychPrzed;
        return Usterka::Brak;
    }
    if (ileUsterek > 0)
        --ileUsterek;
    // Counted before the misbehaviour is carried out, so a request left unanswered shows too;
    // Stanowisko::czekajNaZaleglePytania waits for this.
    ++statystyka.usterki;
    return usterka;
}

void SymulatorCentrali::petla()
{
    // Timers of this thread wake as close to their time as the system allows.
    prctl(PR_SET_TIMERSLACK, 1UL);
    std::vector<uint8_t> wej;
    Chwila poczatekRamki{};
    for (;;) {
        // Built afresh on each pass, so after an interrupted poll both revents are 0 and the loop
        // simply comes round again.
        pollfd p[2] = {{master, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (::poll(p, 2, -1) < 0 && errno != EINTR)
            return;
        if (p[1].revents)
            return;
        if (!(p[0].revents & POLLIN)) {
            if (p[0].revents & (POLLHUP | POLLERR))
                ::poll(nullptr, 0, 5);  // the terminal side is being reopened
            continue;
        }
        uint8_t bufor[512];
        const ssize_t r = ::read(master, bufor, sizeof bufor);
        if (r <= 0)
            continue;
        // The arrival of a frame's first bytes is the start from which obsluz reckons the line
        // time.
        if (wej.empty())
            poczatekRamki = std::chrono::steady_clock::now();
        wej.insert(wej.end(), bufor, bufor + r);
        // Whole request frames: STX, LEN, LEN more bytes, a good sum.
        for (;;) {
            size_t start = 0;
            while (start < wej.size() && wej[start] != STX)
                ++start;
            wej.erase(wej.begin(), wej.begin() + long(start));
            if (wej.size() < 2)
                break;
            const size_t len = wej[1];
            // LEN counts itself but not STX, so a frame takes LEN + 1 bytes and one without data
            // has LEN 12. A smaller value cannot be a frame, and obsluz relies on this for its
            // function byte and a data length of at least 0.
            if (len < 12) {
                wej.erase(wej.begin());
                continue;
            }
            // The rest of the frame is still to come; the bytes stay in wej for the next read.
            if (wej.size() < len + 1)
                break;
            std::vector<uint8_t> zapytanie(wej.begin(), wej.begin() + long(len) + 1);
            const uint16_t s = suma(zapytanie.data() + 1, len - 2);
            // The sum runs from LEN to the last data byte and is sent low byte first. With LEN 15
            // it covers bytes 1 to 13 and stands in bytes 14 and 15.
            if (zapytanie[len - 1] == (s & 0xFF) && zapytanie[len] == (s >> 8)) {
                obsluz(zapytanie, poczatekRamki);
                if (odlaczony) {
                    // Closing the master side hangs the terminal side up, as
                    // the removal of a USB adapter does to its tty.
                    ::close(master);
                    // Keeps the destructor from closing the same descriptor again.
                    master = -1;
                    return;
                }
                wej.erase(wej.begin(), wej.begin() + long(len) + 1);
            } else {
                // Only the STX is dropped, since a real frame may begin inside the bytes that
                // failed the sum.
                wej.erase(wej.begin());
            }
            // A frame already waiting in the buffer is timed from the end of the previous
            // exchange.
            poczatekRamki = std::chrono::steady_clock::now();
        }
    }
}

// The record number comes high byte first after the caller's byte, and a request too short to hold
// it counts as number 0. With `zakres` the answer names the next number and a count of 0, while
// the text stays that of the record asked for.
std::vector<uint8_t> SymulatorCentrali::odpowiedzPamieci(const uint8_t* z, int n, bool zakres) const
{
    const int nr = n >= 3 ? z[1] * 256 + z[2] : 0;
    const int typ = n >= 4 && z[3] == 2 ? 2 : 0;
    int liczba;
    {
        std::lock_guard<std::mutex> l(m);
        liczba = liczbaZdarzen[typ];
    }
    if (zakres)
        liczba = 0;
    const int zwrocony = zakres ? nr + 1 : nr;
    std::vector<uint8_t> d = {0, uint8_t(zwrocony >> 8), uint8_t(zwrocony), uint8_t(liczba >> 8),
                              uint8_t(liczba)};
    const std::string t = tekstZdarzenia(typ, nr);
    d.insert(d.end(), t.begin(), t.end());
    d.push_back(0);
    return d;
}

// Runs on the thread of petla and sends the answer before returning, so requests are served
// strictly one after another.
void SymulatorCentrali::obsluz(const std::vector<uint8_t>& z, Chwila poczatek)
{
    const uint8_t funkcja = z[10];
    const uint8_t* dane = z.data() + 11;
    const int n = int(z[1]) - 12;
    int pauzaMs = 0;
    const Usterka u = wezUsterke(z, pauzaMs);
    {
        std::lock_guard<std::mutex> l(m);
        ++statystyka.wymiany;
        statystyka.bajtyOdebrane += long(z.size());
    }
    // The request reaches the panel when its last byte has crossed the line.
    const int b = baud.load();
    Chwila od = poczatek;
    // The pseudo-terminal delivers at once, so the line time is added here at 11 bit times a byte:
    // 16 bytes at 19200 baud take about 9.2 ms.
    if (b > 0)
        od += std::chrono::nanoseconds(static_cast<long long>(z.size()) * 11000000000LL / b);
    od += std::chrono::milliseconds(zwloka.load());
    if (u == Usterka::Spoznienie)
        od += std::chrono::milliseconds(pauzaMs);
    if (u == Usterka::Cisza)
        return;
    if (u == Usterka::Odlaczenie) {
        // Only marks the removal; petla closes the master side once this call returns.
        odlaczony = true;
        return;
    }

    std::vector<uint8_t> odp;
    uint8_t funkcjaOdpowiedzi = funkcja;
    // Both key functions put the read code first, so a record written under 116 is found again by
    // a read under 164.
    Klucz klucz;
    if (funkcja == FUNKCJA_IDENTYFIKACJI) {
        const int w = wersja.load();
        // Type 4 with version 40 gives "KRX7900V4.0".
        const std::string t = std::string("KRX") + modelTypu(typCentrali.load()) + "V" +
                              char('0' + w / 10) + "." + char('0' + w % 10);
        odp.assign(t.begin(), t.end());
        funkcjaOdpowiedzi = ODPOWIEDZ_IDENTYFIKACJI;
    } else if (funkcja == FUNKCJA_PAMIECI) {
        odp = odpowiedzPamieci(dane, n, u == Usterka::Zakres);
        funkcjaOdpowiedzi = ODPOWIEDZ_PAMIECI;
    } else if (kluczZapisu(funkcja, dane, n, klucz)) {
        // A refused write leaves the stored record untouched and answers 3 instead of 1.
        const bool odmowa = u == Usterka::BrakDostepu;
        if (!odmowa) {
            std::lock_guard<std::mutex> l(m);
            rekordy[klucz].assign(dane, dane + n);
        }
        odp = {uint8_t(odmowa ? 3 : 1)};
    } else if (kluczOdczytu(funkcja, dane, n, klucz)) {
        {
            std::lock_guard<std::mutex> l(m);
            auto it = rekordy.find(klucz);
            // An object never written reads as an empty record that still carries its own
            // identity.
            odp = it != rekordy.end() ? it->second : rekordDomyslny(klucz);
        }
        // A record of another object, which the program must refuse.
        if (u == Usterka::Zakres && !odp.empty())
            odp[0] ^= 0xFF;
        if (u == Usterka::ZmianaBajtu) {
            std::lock_guard<std::mutex> l(m);
            if (dlugoscZmiany >= 0)
                odp.resize(size_t(dlugoscZmiany), 0);
            for (const auto& [bajt, wartosc] : zmianyBajtow)
                if (bajt >= 0 && size_t(bajt) < odp.size())
                    odp[size_t(bajt)] = wartosc;
        }
    } else {
        odp = {1};
    }
    wyslij(ramka(funkcjaOdpowiedzi, odp, u), od, u, pauzaMs);
}

// The length byte holds the data size plus 12, so at most 243 data bytes fit. The order of the
// steps decides what each misbehaviour spoils.
std::vector<uint8_t> SymulatorCentrali::ramka(uint8_t funkcja, const std::vector<uint8_t>& dane,
                                              Usterka u) const
{
    const uint8_t naglowek[] = {STX, uint8_t(dane.size() + 12), 0x00, 0x00, 0x30, 0x10, 0x30, 0x10,
                                bityTypu(typCentrali.load()), 0xA0, funkcja};
    const size_t szum = u == Usterka::Szum ? 3 : 0;
    std::vector<uint8_t> r(szum + sizeof naglowek + dane.size() + 2);
    uint8_t* p = r.data() + szum;
    std::memcpy(p, naglowek, sizeof naglowek);
    if (!dane.empty())
        std::memcpy(p + sizeof naglowek, dane.data(), dane.size());
    // Changed before the sum is taken, so the frame passes the sum check and only the type is
    // strange.
    if (u == Usterka::NieznanyTyp)
        p[8] = 0x00;
    const size_t n = sizeof naglowek + dane.size();
    uint16_t s = suma(p + 1, n - 1);
    // Flips bits in both bytes of the sum, so it can never match by chance.
    if (u == Usterka::ZlaSuma)
        s ^= 0x5A5A;
    p[n] = uint8_t(s & 0xFF);
    p[n + 1] = uint8_t(s >> 8);
    if (u == Usterka::ZlyStart)
        p[0] = 0x03;
    if (szum) {
        r[0] = 0xFF;
        r[1] = 0x13;
        r[2] = 0x7E;
    }
    return r;
}

void SymulatorCentrali::wyslij(const std::vector<uint8_t>& bajty, Chwila od, Usterka u, int pauzaMs)
{
    const int b = baud.load();
    // For Podzial the pause comes after the first half, rounded down; otherwise polowa is the
    // whole length and no pause is made.
    const size_t polowa = u == Usterka::Podzial ? bajty.size() / 2 : bajty.size();
    if (b <= 0) {
        std::this_thread::sleep_until(od);
        piszWszystko(master, bajty.data(), polowa);
        if (polowa < bajty.size()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(pauzaMs));
            piszWszystko(master, bajty.data() + polowa, bajty.size() - polowa);
        }
    } else if (wCalosci.load() && polowa == bajty.size()) {
        // One write for the whole answer, held back until its last byte would have arrived. A
        // split answer cannot go this way and is paced byte by byte below.
        const auto linia = std::chrono::nanoseconds(static_cast<long long>(bajty.size()) * 11000000000LL / b);
        czekajDokladnie(od + linia);
        piszWszystko(master, bajty.data(), bajty.size());
    } else {
        // Each byte goes when its last bit has crossed the line. The times
        // follow the line's own clock from the start of the answer, so a late
        // wake-up of this thread delays one byte, not all that follow; the
        // last byte, which ends the exchange, is waited for precisely.
        const auto bajt = std::chrono::nanoseconds(11000000000LL / b);
        Chwila t = od;
        for (size_t i = 0; i < bajty.size(); ++i) {
            if (i == polowa)
                t += std::chrono::milliseconds(pauzaMs);
            t += bajt;
            if (i + 1 < bajty.size())
                std::this_thread::sleep_until(t);
            else
                czekajDokladnie(t);
            piszWszystko(master, &bajty[i], 1);
        }
    }
    // Taken only after the sending, so the lock is not held through the waits and the count rises
    // once the last byte has been handed over.
    std::lock_guard<std::mutex> l(m);
    statystyka.bajtyWyslane += long(bajty.size());
    ++statystyka.odpowiedzi;
}
