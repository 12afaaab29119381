// Paths object, the settings file image, whole-file helpers and the checksum
// trailer of configuration files.
#include "plik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <algorithm>
#include <cstring>

#include "interfejs.h"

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

// Reads a regular file in pieces, passing each to `kawalek` until it returns
// false or the file ends; false when the file cannot be opened or read.
template <class F>
bool czytajKawalkami(const std::string& sciezka, F&& kawalek)
{
    // Opened without waiting: a pipe or a device under the name must not hang
    // the program before it is found not to be a file.
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    // Only a regular file is a file to read (a folder or a device is not).
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const int flagi = ::fcntl(fd, F_GETFL);
    if (flagi >= 0)
        ::fcntl(fd, F_SETFL, flagi & ~O_NONBLOCK);
    char bufor[8192];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0 || !kawalek(bufor, size_t(n)))
            break;
    }
    ::close(fd);
    return ok;
}

}  // namespace

bool czytajPlik(const std::string& sciezka, std::string& zawartosc, size_t maks)
{
    zawartosc.clear();
    return czytajKawalkami(sciezka, [&](const char* b, size_t n) {
        zawartosc.append(b, std::min(n, maks - zawartosc.size()));
        return zawartosc.size() < maks;
    });
}

bool zapiszPlikBezpiecznie(const std::string& sciezka, const std::string& zawartosc,
                           std::string* powod)
{
    auto blad = [&](const char* co) {
        if (powod)
            *powod = std::string(co) + ": " + std::strerror(errno);
        return false;
    };
    const std::string tymczasowy = sciezka + ".tmp" + std::to_string(getpid());
    // A fresh file of our own: a leftover of an earlier run is removed, and a
    // link planted under the temporary name is never followed.
    ::unlink(tymczasowy.c_str());
    int fd = ::open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return blad("cannot create");
    size_t zapisano = 0;
    while (zapisano < zawartosc.size()) {
        ssize_t n = ::write(fd, zawartosc.data() + zapisano, zawartosc.size() - zapisano);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            int e = errno;
            ::close(fd);
            ::unlink(tymczasowy.c_str());
            errno = e ? e : EIO;
            return blad("cannot write");
        }
        zapisano += size_t(n);
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat stary;
    if (::stat(sciezka.c_str(), &stary) == 0 && S_ISREG(stary.st_mode))
        ::fchmod(fd, stary.st_mode & 07777);
    if (::fsync(fd) != 0) {
        int e = errno;
        ::close(fd);
        ::unlink(tymczasowy.c_str());
        errno = e;
        return blad("cannot flush");
    }
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tymczasowy.c_str());
        errno = e;
        return blad("cannot close");
    }
    if (::rename(tymczasowy.c_str(), sciezka.c_str()) != 0) {
        int e = errno;
        ::unlink(tymczasowy.c_str());
        errno = e;
        return blad("cannot replace");
    }
    // The rename itself is made durable with the folder.
    const size_t ukosnik = sciezka.find_last_of('/');
    const std::string katalog = ukosnik == std::string::npos ? "." : ukosnik == 0 ? "/" : sciezka.substr(0, ukosnik);
    const int dfd = ::open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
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
