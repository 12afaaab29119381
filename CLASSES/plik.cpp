// Paths object, the settings file image, reading whole files and the checksum
// trailer of configuration files.
#include "plik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "interfejs.h"
#include "powodbledu.h"
#include "zapisbezpieczny.h"

Plik* plik = nullptr;

Plik::Plik() : nazwaPlikuUstawien("vardocfg.ini") {}

int Plik::podajDlugoscOstatniegoKatalogu(uint8_t* dlugosc) const
{
    const int n = ostatniKatalog.size() > 255 ? 255 : int(ostatniKatalog.size());
    if (dlugosc)
        *dlugosc = uint8_t(n);
    return n;
}

std::string Plik::podajBiezacyKatalog()
{
    char bufor[PATH_MAX];
    biezacyKatalog = getcwd(bufor, sizeof bufor) ? bufor : ".";
    return biezacyKatalog;
}

std::string Plik::sciezka(const std::string& nazwaPliku) const
{
    if (katalogProgramu.empty())
        return nazwaPliku;
    if (katalogProgramu.back() == '/')
        return katalogProgramu + nazwaPliku;
    return katalogProgramu + "/" + nazwaPliku;
}

Ustawienia czytajUstawienia(const std::string& obraz)
{
    Ustawienia u;
    size_t p = 4;  // the port field is not used when read
    auto bajt = [&](int& wartosc) {
        if (p >= obraz.size())
            return false;
        wartosc = static_cast<uint8_t>(obraz[p++]);
        return true;
    };
    // Each text takes at most the bytes the file still holds.
    auto tekst = [&](int dlugosc) {
        size_t n = std::min(size_t(dlugosc), obraz.size() - std::min(p, obraz.size()));
        std::string t = obraz.substr(std::min(p, obraz.size()), n);
        p += n;
        // A NUL ends the text, as it always has.
        return t.substr(0, t.find('\0'));
    };
    int l1 = 0, flaga = 0, l2 = 0, typ = 0;
    if (!bajt(l1)) return u;
    u.ostatniKatalog = tekst(l1);
    if (!bajt(flaga)) return u;
    if (!bajt(l2)) return u;
    u.jezyk = tekst(l2);
    if (bajt(typ)) {
        u.typ = typ;
        u.maTyp = true;
    }
    return u;
}

std::string budujUstawienia(const std::string& poleUrzadzenia, const std::string& ostatniKatalog,
                            const std::string& jezyk, int typ)
{
    std::string w = poleUrzadzenia.substr(0, 4);
    w.resize(4, '\0');
    const size_t l1 = std::min<size_t>(ostatniKatalog.size(), 255);
    w += char(l1);
    w.append(ostatniKatalog, 0, l1);
    w += char(1);
    const size_t l2 = std::min<size_t>(jezyk.size(), 255);
    w += char(l2);
    w.append(jezyk, 0, l2);
    w += char(typ & 0xFF);
    return w;
}

namespace {

// Opens a regular file for reading; -1 when it cannot be opened or is not a
// regular file, the reason in `powod`. Opened without waiting: a pipe or a
// device under the name must not hang the program before it is found not to
// be a file.
int otworzDoCzytania(const std::string& sciezka, struct stat& st, std::string* powod)
{
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (powod)
            *powod = powodBledu(errno);
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (powod)
            *powod = S_ISDIR(st.st_mode) ? powodBledu(EISDIR) : powodNieZwyklyPlik();
        ::close(fd);
        return -1;
    }
    const int flagi = ::fcntl(fd, F_GETFL);
    if (flagi >= 0)
        ::fcntl(fd, F_SETFL, flagi & ~O_NONBLOCK);
    return fd;
}

// Reads an open file in pieces, passing each to `kawalek` until it returns
// false or the file ends; false when a read fails.
template <class F>
bool czytajKawalkami(int fd, std::string* powod, F&& kawalek)
{
    char bufor[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (powod)
                *powod = powodBledu(errno);
            return false;
        }
        if (n == 0 || !kawalek(bufor, size_t(n)))
            return true;
    }
}

template <class F>
bool czytajKawalkami(const std::string& sciezka, F&& kawalek, std::string* powod = nullptr)
{
    struct stat st {};
    const int fd = otworzDoCzytania(sciezka, st, powod);
    if (fd < 0)
        return false;
    const bool ok = czytajKawalkami(fd, powod, kawalek);
    ::close(fd);
    return ok;
}

}  // namespace

bool czytajOtwarty(int fd, std::string& zawartosc)
{
    return czytajKawalkami(fd, nullptr, [&](const char* b, size_t n) {
        zawartosc.append(b, n);
        return true;
    });
}

bool czytajPlik(const std::string& sciezka, std::string& zawartosc, size_t maks, std::string* powod)
{
    zawartosc.clear();
    return czytajKawalkami(
        sciezka,
        [&](const char* b, size_t n) {
            zawartosc.append(b, std::min(n, maks - zawartosc.size()));
            return zawartosc.size() < maks;
        },
        powod);
}

int czytajCalyPlik(const std::string& sciezka, std::string& zawartosc, size_t maks,
                   std::string* powod)
{
    zawartosc.clear();
    struct stat st {};
    const int fd = otworzDoCzytania(sciezka, st, powod);
    if (fd < 0)
        return 2;
    if (uint64_t(st.st_size) > maks) {
        ::close(fd);
        return 1;
    }
    zawartosc.reserve(size_t(st.st_size));
    bool zaDuzy = false;
    const bool ok = czytajKawalkami(fd, powod, [&](const char* b, size_t n) {
        // The file may grow while it is read.
        zaDuzy = zawartosc.size() + n > maks;
        if (!zaDuzy)
            zawartosc.append(b, n);
        return !zaDuzy;
    });
    ::close(fd);
    if (!ok) {
        zawartosc.clear();
        return 2;
    }
    if (zaDuzy) {
        zawartosc.clear();
        return 1;
    }
    return 0;
}

uint16_t sumaKontrolna(const std::string& dane)
{
    uint32_t s = 0;
    for (char c : dane)
        s += static_cast<uint8_t>(c);
    return uint16_t(s & 0xFFFF);
}

bool appendFileChecksum(const std::string& nazwa)
{
    std::string zawartosc;
    bool ok = czytajPlik(nazwa, zawartosc);
    if (ok) {
        const uint16_t s = sumaKontrolna(zawartosc);
        zawartosc += char(s >> 8);
        zawartosc += char(s & 0xFF);
        ok = zapiszPlikBezpiecznie(nazwa, zawartosc);
    }
    if (!ok)
        ui().blad("Blad 2 wpisu sumy kontrolnej");
    return ok;
}

int verifyFileChecksum(const std::string& nazwa)
{
    // Summed as it is read: a file of any size needs no memory of its own. The
    // last two bytes read are held back; they are the trailer once the file ends.
    uint32_t suma = 0;
    uint64_t rozmiar = 0;
    uint8_t ostatnie[2] = {0, 0};
    const bool ok = czytajKawalkami(nazwa, [&](const char* b, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            if (rozmiar >= 2)
                suma += ostatnie[0];
            ostatnie[0] = ostatnie[1];
            ostatnie[1] = static_cast<uint8_t>(b[i]);
            ++rozmiar;
        }
        return true;
    });
    if (!ok)
        return 2;
    if (rozmiar < 2)
        return 1;
    const uint16_t zapisana = uint16_t((ostatnie[0] << 8) | ostatnie[1]);
    return uint16_t(suma & 0xFFFF) == zapisana ? 0 : 1;
}

int compareLeading(const std::string& a, const std::string& b, int n)
{
    if (a.empty())
        return 1;
    if (b.empty())
        return 0;
    const int krotsza = int(std::min(a.size(), b.size()));
    if (n > krotsza)
        n = krotsza;
    if (n < 0)
        n = 0;
    return a.compare(0, size_t(n), b, 0, size_t(n)) != 0 ? 1 : 0;
}
