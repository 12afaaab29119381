// Serial port on a Linux tty: termios settings, non-blocking I/O carried by the
// worker's wait (poll on the tty and an eventfd), the five events as flags.
#include "portrs.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "centrala.h"
#include "interfejs.h"
#include "kodowanie.h"
#include "language.h"
#include "powodbledu.h"

using Zegar = std::chrono::steady_clock;

namespace {

constexpr char PREFIKS[] = "/dev/";
constexpr int DLUGOSC_PREFIKSU = 5;

speed_t naPredkosc(unsigned long baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

// Formats a text of the link's messages in the UI language, with the reason
// for the system's error `blad` where the text gives one.
std::string komunikat(int id, const char* port, int blad = 0)
{
    const std::string format = language ? language->getFormat(id) : tekstWlasny(id);
    // The reason comes as UTF-8; the message is in the language's code page.
    const std::string powod = blad ? zUtf8(powodBledu(blad)) : std::string();
    // The format's conversions are those of the program's own text (getFormat).
    return sformatuj(format.c_str(), port, powod.c_str());
}

}  // namespace

PortRS::PortRS(const char* nazwaPortu)
{
    ustalNazwePortu(nazwaPortu);
    utworzBudzik();
}

bool PortRS::utworzBudzik()
{
    if (budzik.load() >= 0)
        return true;
    const int b = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (b < 0) {
        bladBudzika = errno;
        return false;
    }
    budzik.store(b);
    return true;
}

PortRS::~PortRS()
{
    // The worker has ended by now (shutdown order), so the port is closed here.
    if (fd.load() >= 0)
        zamknijTeraz();
    if (budzik.load() >= 0)
        ::close(budzik.load());
}

std::string PortRS::nazwaPortu(const std::string& wpisana)
{
    return wpisana.compare(0, DLUGOSC_PREFIKSU, PREFIKS) == 0 ? wpisana.substr(DLUGOSC_PREFIKSU) : wpisana;
}

bool PortRS::ustalNazwePortu(const char* nazwa)
{
    const std::string n = nazwaPortu(nazwa ? nazwa : "");
    if (n.size() > size_t(MAKS_NAZWA_PORTU))
        return false;
    std::memset(nazwaUrzadzenia, 0, sizeof nazwaUrzadzenia);
    // A full path outside /dev is the device name itself.
    poczatekNazwy = n.empty() || n[0] != '/' ? DLUGOSC_PREFIKSU : 0;
    if (poczatekNazwy)
        std::memcpy(nazwaUrzadzenia, PREFIKS, DLUGOSC_PREFIKSU);
    std::memcpy(nazwaUrzadzenia + poczatekNazwy, n.data(), n.size());
    return true;
}

const char* PortRS::podajNazwePortu() const { return nazwaUrzadzenia + poczatekNazwy; }

void PortRS::podajNazweUrzadzenia(char* cel) const
{
    std::memcpy(cel, nazwaUrzadzenia, sizeof nazwaUrzadzenia);
}

std::string PortRS::podajNazweUrzadzenia() const { return nazwaUrzadzenia; }

void PortRS::ustalPredkosc(unsigned long baud) { predkosc.store(baud); }

std::string PortRS::podajPredkosc() const { return std::to_string(predkosc.load()); }

int PortRS::otworz()
{
    if (fd.load() >= 0)
        zamknij();
    // Without its wake-up descriptor the worker could not be told of a
    // request or of shutdown in time: no port is opened. A descriptor that
    // could not be made before (all descriptors were taken) is tried again.
    if (!utworzBudzik()) {
        bladSystemu.store(bladBudzika);
        powod.store(Powod::BrakBudzika);
        brakPortu.store(1);
        return 1;
    }
    const int f = ::open(nazwaUrzadzenia, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int e = f < 0 ? errno : 0;
    // Only a terminal is a serial port: a regular file or /dev/null would
    // take the frames over its contents and answer end-of-file for ever.
    if (f >= 0 && !isatty(f)) {
        ::close(f);
        bladSystemu.store(ENOTTY);
        powod.store(Powod::NieTerminal);
        brakPortu.store(1);
        return 1;
    }
    // Nobody else may use the port meanwhile (the lock also holds against root,
    // which the tty's exclusive mode does not).
    if (f >= 0 && flock(f, LOCK_EX | LOCK_NB) != 0) {
        e = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(f);
    }
    if (e != 0) {
        bladSystemu.store(e);
        switch (e) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
        case ENOTDIR: powod.store(Powod::BrakUrzadzenia); break;
        case EBUSY: powod.store(Powod::Zajety); break;
        case EACCES:
        case EPERM:
        case EROFS: powod.store(Powod::BrakUprawnien); break;
        default: powod.store(Powod::Inny); break;
        }
        brakPortu.store(1);
        return 1;
    }
    ioctl(f, TIOCEXCL);
    utrata.store(0);
    powod.store(Powod::Brak);
    bladSystemu.store(0);
    licznikWyslan.store(0);
    fd.store(f);
    brakPortu.store(0);
    zablokowany.store(0);
    return 0;
}

std::string PortRS::podajOpisBledu() const
{
    const char* port = podajNazwePortu();
    switch (powod.load()) {
    case Powod::Brak: return {};
    case Powod::BrakUrzadzenia:
        return komunikat(61001, port);
    case Powod::Zajety:
        return komunikat(61002, port);
    case Powod::BrakUprawnien:
        return komunikat(61003, port);
    case Powod::NieTerminal:
        return komunikat(61006, port);
    case Powod::BrakBudzika:
        return komunikat(61007, port, bladSystemu.load());
    case Powod::Inny:
        break;
    }
    return komunikat(61004, port, bladSystemu.load());
}

std::string PortRS::podajOpisUtraty() const
{
    const int e = utrata.load();
    return e ? komunikat(61008, podajNazwePortu(), e) : std::string();
}

void PortRS::oznaczUtrate(int e)
{
    if (e == EIO || e == ENXIO || e == ENODEV)
        utrata.store(e);
}

int PortRS::zamknij()
{
    if (fd.load() < 0)
        return 0;
    const int wynik = zlec(ZAMKNIJ);
    if (wynik != 0)
        ui().blad(komunikat(61005, podajNazwePortu(), bladSystemu.load()));
    return wynik;
}

int PortRS::zamknijTeraz()
{
    anulujWymiane();
    const int f = fd.exchange(-1);
    if (f < 0)
        return 0;
    // Tried once: on Linux the descriptor is released even when close reports
    // an error, so repeating it could close a descriptor opened meanwhile.
    if (::close(f) != 0) {
        bladSystemu.store(errno);
        return 1;
    }
    return 0;
}

int PortRS::ustalKonfiguracje()
{
    const int f = fd.load();
    termios t{};
    const speed_t v = naPredkosc(predkosc.load());
    int e = 0;
    if (f < 0)
        e = EBADF;
    else if (v == B0)
        e = EINVAL;
    else if (tcgetattr(f, &t) != 0)
        e = errno;
    if (e == 0) {
        cfmakeraw(&t);
        t.c_cflag &= ~(CSIZE | CSTOPB | PARODD | CRTSCTS | HUPCL);
        t.c_cflag |= CS8 | PARENB | CREAD | CLOCAL;  // 8 data bits, even parity, 1 stop bit
        t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
        t.c_cc[VMIN] = 1;  // with O_NONBLOCK: EAGAIN when nothing is there
        t.c_cc[VTIME] = 0;
        cfsetispeed(&t, v);
        cfsetospeed(&t, v);
        if (tcsetattr(f, TCSANOW, &t) != 0)
            e = errno;
    }
    if (e != 0) {
        ui().blad("SetCommConfig Error = " + std::to_string(e));
        return 0;
    }
    // DTR and RTS off; a device without modem lines (a pseudo-terminal) has
    // nothing to switch.
    int linie = TIOCM_DTR | TIOCM_RTS;
    ioctl(f, TIOCMBIC, &linie);
    return 1;
}

int PortRS::ustalTimeouty()
{
    if (fd.load() < 0) {
        ui().blad("SetCommTimeOuts.Error = " + std::to_string(EBADF));
        return 0;
    }
    interwalAktywny.store(interwal.load());
    mnoznikAktywny.store(mnoznik.load());
    stalaAktywna.store(stala.load());
    return 1;
}

void PortRS::ustalReadIntervalTimeout(unsigned long ms) { interwal.store(ms); }

void PortRS::ustalTimeoutCalkowity(unsigned long m, unsigned long s)
{
    mnoznik.store(m);
    stala.store(s);
}

int PortRS::ustalBlokDoWyslania(const uint8_t* blok, int n)
{
    std::memset(buforNadawania, 0, sizeof buforNadawania);
    if (fd.load() < 0)
        return 1;
    n = std::clamp(n, 0, int(sizeof buforNadawania));
    std::memcpy(buforNadawania, blok, size_t(n));
    dlugoscNadawania = n;
    return 0;
}

void PortRS::wyslij()
{
    const int f = fd.load();
    if (f < 0)
        return;
    // A frame whose write never completed is dropped, not sent late.
    if (zapisTrwa) {
        tcflush(f, TCOFLUSH);
        zapisTrwa = false;
    }
    // Whatever came in since the last answer (a late answer, noise) must not be
    // taken for the answer to this request.
    tcflush(f, TCIFLUSH);
    // Frames handed over without a write completing in between: more than 10
    // and the port counts as blocked.
    if (licznikWyslan.fetch_add(1) + 1 > 10) {
        licznikWyslan.store(0);
        zablokowany.store(1);
    }
    wyslane = 0;
    zapisTrwa = true;
    piszDalej();
}

void PortRS::piszDalej()
{
    const int f = fd.load();
    while (zapisTrwa && wyslane < dlugoscNadawania) {
        const ssize_t w = ::write(f, buforNadawania + wyslane, size_t(dlugoscNadawania - wyslane));
        if (w > 0) {
            wyslane += int(w);
            continue;
        }
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0 && errno != EAGAIN) {
            oznaczUtrate(errno);
            zapisTrwa = false;  // line fault: the write never completes
        }
        return;
    }
    if (zapisTrwa) {
        zapisTrwa = false;
        ustalZdarzenie(1);
    }
}

int PortRS::odbierz(int n)
{
    zerujBuforOdbioru();
    if (fd.load() < 0)
        return 1;
    doOdczytu = std::clamp(n, 1, int(sizeof buforOdbioru) - 1);
    odczytTrwa = true;
    bladOdczytu = false;
    odczytInterwal = interwalAktywny.load();
    odczytCalkowity = mnoznikAktywny.load() * unsigned(doOdczytu) + stalaAktywna.load();
    poczatekOdczytu = ostatniBajt = Zegar::now();
    return 0;
}

int PortRS::pominRamke()
{
    if (odebrane < 2 || buforOdbioru[0] != 0x02 || odebrane < buforOdbioru[1] + 1)
        return 1;
    const int dlugosc = buforOdbioru[1] + 1;
    const int reszta = odebrane - dlugosc;
    std::memmove(buforOdbioru, buforOdbioru + dlugosc, size_t(reszta));
    std::memset(buforOdbioru + reszta, 0, sizeof buforOdbioru - size_t(reszta));
    odebrane = reszta;
    // The read goes on with its own time-outs, counted from the request.
    zdarzenia[0].store(false);
    odczytTrwa = true;
    bladOdczytu = false;
    if (reszta > 0 && czyOdczytGotowy(Zegar::now()))
        zakonczOdczyt(false);
    return 0;
}

void PortRS::zerujBuforOdbioru()
{
    std::memset(buforOdbioru, 0, sizeof buforOdbioru);
    odebrane = 0;
}

void PortRS::czytajLinie(bool rozlaczony)
{
    const int f = fd.load();
    while (odczytTrwa && odebrane < doOdczytu) {
        const ssize_t r = ::read(f, buforOdbioru + odebrane, size_t(doOdczytu - odebrane));
        if (r > 0) {
            odebrane += int(r);
            ostatniBajt = Zegar::now();
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        // Nothing more to read now; with the line hung up nothing ever will.
        // A tty read with no data answers EAGAIN here, so end-of-file (0)
        // means a hang-up as well: the device has gone.
        if (r == 0 || errno == EAGAIN) {
            if (rozlaczony || r == 0) {
                oznaczUtrate(EIO);
                zakonczOdczyt(true);
            }
            return;
        }
        oznaczUtrate(errno);
        zakonczOdczyt(true);  // an I/O error
        return;
    }
}

bool PortRS::czyOdczytGotowy(Zegar::time_point teraz) const
{
    if (odebrane >= doOdczytu)
        return true;
    // A whole answer frame: STX, LEN, then LEN more bytes.
    if (odebrane >= 2 && buforOdbioru[0] == 0x02 && odebrane >= buforOdbioru[1] + 1)
        return true;
    if (odebrane > 0 && teraz - ostatniBajt >= std::chrono::milliseconds(odczytInterwal))
        return true;
    return teraz - poczatekOdczytu >= std::chrono::milliseconds(odczytCalkowity);
}

void PortRS::zakonczOdczyt(bool blad)
{
    odczytTrwa = false;
    bladOdczytu = blad;
    ustalZdarzenie(0);
}

void PortRS::ustalZdarzenie(int k)
{
    if (k < 0 || k > 4)
        return;
    zdarzenia[k].store(true);
    obudz();
}

void PortRS::obudz()
{
    if (const int b = budzik.load(); b >= 0) {
        const uint64_t jeden = 1;
        [[maybe_unused]] ssize_t w = ::write(b, &jeden, sizeof jeden);
    }
}

void PortRS::zerujZdarzenie(int k)
{
    if (k < 0 || k > 4)
        return;
    zdarzenia[k].store(false);
    if (k == 1)
        licznikWyslan.store(0);
}

int PortRS::sprawdzOdbior(int wynik) const
{
    if (wynik < 0 || wynik > 4)
        return 1;
    return buforOdbioru[0] != 0 ? 0 : 2;
}

int PortRS::czekajNaZdarzenie(int limitMs)
{
    const Zegar::time_point koniecCzekania =
        limitMs >= 0 ? Zegar::now() + std::chrono::milliseconds(limitMs) : Zegar::time_point::max();
    for (;;) {
        obsluzZadania();
        // Quit first: nothing is sent after it.
        if (zdarzenia[4].load()) return 4;
        if (zdarzenia[0].load()) return 0;
        if (zdarzenia[1].load()) return 1;
        if (zdarzenia[2].load()) return 2;
        if (zdarzenia[3].load() && !odczytTrwa) return 3;

        const Zegar::time_point teraz = Zegar::now();
        if (teraz >= koniecCzekania)
            return CZEKANIE_PRZEKROCZONE;
        Zegar::time_point termin = koniecCzekania;
        // Without a wake-up descriptor the flags are looked at every few
        // milliseconds, so that a request or the quit event is never missed.
        const int b = budzik.load();
        if (b < 0)
            termin = std::min(termin, teraz + std::chrono::milliseconds(5));
        if (odczytTrwa) {
            termin = std::min(termin, poczatekOdczytu + std::chrono::milliseconds(odczytCalkowity));
            if (odebrane > 0)
                termin = std::min(termin, ostatniBajt + std::chrono::milliseconds(odczytInterwal));
        }
        timespec czas{};
        timespec* czasPtr = nullptr;
        if (termin != Zegar::time_point::max()) {
            const auto ns = std::max<long long>(
                0, std::chrono::duration_cast<std::chrono::nanoseconds>(termin - teraz).count());
            czas.tv_sec = time_t(ns / 1000000000);
            czas.tv_nsec = long(ns % 1000000000);
            czasPtr = &czas;
        }
        const int f = fd.load();
        pollfd p[2] = {{b, POLLIN, 0}, {f, 0, 0}};
        nfds_t n = 1;
        if (f >= 0 && (odczytTrwa || zapisTrwa)) {
            p[1].events = short((odczytTrwa ? POLLIN : 0) | (zapisTrwa ? POLLOUT : 0));
            n = 2;
        }
        const int r = ppoll(p, n, czasPtr, nullptr);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return CZEKANIE_NIEUDANE;
        }
        if (p[0].revents & POLLIN) {
            uint64_t v;
            [[maybe_unused]] ssize_t w = ::read(b, &v, sizeof v);
        }
        if (n == 2 && p[1].revents) {
            if (zapisTrwa && (p[1].revents & (POLLOUT | POLLERR | POLLHUP)))
                piszDalej();
            if (odczytTrwa && (p[1].revents & (POLLIN | POLLERR | POLLHUP)))
                czytajLinie((p[1].revents & (POLLERR | POLLHUP)) != 0);
            if (p[1].revents & POLLNVAL)
                return CZEKANIE_NIEUDANE;
        }
        if (odczytTrwa && czyOdczytGotowy(Zegar::now()))
            zakonczOdczyt(false);
    }
}

void PortRS::anulujWymiane()
{
    const int f = fd.load();
    if (f >= 0 && zapisTrwa)
        tcflush(f, TCOFLUSH);
    odczytTrwa = false;
    zapisTrwa = false;
    zdarzenia[0].store(false);
    zdarzenia[1].store(false);
    zdarzenia[3].store(false);
    zerujBuforOdbioru();
}

void PortRS::przerwijWymiane() { zlec(PRZERWIJ); }

std::unique_lock<std::mutex> PortRS::wstrzymajObsluge()
{
    {
        std::lock_guard<std::mutex> l(mZadania);
        if (!watekAktywny.load() || idWatku == std::this_thread::get_id())
            return {};
    }
    return std::unique_lock<std::mutex>(mObslugi);
}

void PortRS::rejestrujWatek()
{
    std::lock_guard<std::mutex> l(mZadania);
    idWatku = std::this_thread::get_id();
    watekAktywny.store(true);
}

void PortRS::wyrejestrujWatek()
{
    std::lock_guard<std::mutex> l(mZadania);
    watekAktywny.store(false);
    idWatku = std::thread::id();
    // Whatever was asked of the worker is done here, now that it has gone.
    if (zadania) {
        const int z = zadania;
        zadania = 0;
        wykonajZadanie(z);
        wykonane = zlecone;
    }
    cvZadania.notify_all();
}

void PortRS::wykonajZadanie(int z)
{
    if (z & ZAMKNIJ)
        wynikZamkniecia = zamknijTeraz();
    else if (z & PRZERWIJ)
        anulujWymiane();
}

int PortRS::zlec(int zadanie)
{
    std::unique_lock<std::mutex> l(mZadania);
    if (!watekAktywny.load() || idWatku == std::this_thread::get_id()) {
        wynikZamkniecia = 0;
        wykonajZadanie(zadanie);
        return zadanie & ZAMKNIJ ? wynikZamkniecia : 0;
    }
    zadania |= zadanie;
    const unsigned long numer = ++zlecone;
    obudz();
    cvZadania.wait(l, [&] { return wykonane >= numer || !watekAktywny.load(); });
    return zadanie & ZAMKNIJ ? wynikZamkniecia : 0;
}

void PortRS::obsluzZadania()
{
    if (!watekAktywny.load())
        return;
    std::lock_guard<std::mutex> l(mZadania);
    if (!zadania)
        return;
    wynikZamkniecia = 0;
    wykonajZadanie(zadania);
    zadania = 0;
    wykonane = zlecone;
    cvZadania.notify_all();
}
