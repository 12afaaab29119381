// Paths object, the settings file image, whole-file helpers and the checksum
// trailer of configuration files.
#include "plik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <atomic>
#include <climits>
#include <cstdio>
#include <algorithm>
#include <cstring>

#include "interfejs.h"
#include "tekstjezyka.h"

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

std::string powodBledu(int e)
{
    // The reasons a user meets with files, in texts of the program's own that
    // a language library may translate; EPERM reads the same as EACCES.
    static const struct {
        int blad, id;
    } POWODY[] = {
        {ENOENT, 62101},
        {EACCES, 62102},
        {EPERM, 62102},
        {EISDIR, 62103},
        {ELOOP, 62104},
        {EROFS, 62105},
        {ENOSPC, 62106},
        {EDQUOT, 62107},
        {ENAMETOOLONG, 62108},
        {EIO, 62109},
    };
    for (const auto& p : POWODY)
        if (p.blad == e)
            return tekstJezykaUtf8(p.id);
    return std::strerror(e);
}

namespace {

// Reasons of the program's own, in the UI language (UTF-8, like the system's).
enum PowodWlasny {
    NIE_ZWYKLY_PLIK = 62011,
    NIE_OTWORZYC = 62014,
    NIE_UTWORZYC = 62015,
    NIE_ZAREZERWOWAC = 62016,
    NIE_ZAPISAC = 62017,
    NIE_ZASTAPIC = 62018,
    STARY_NIETKNIETY = 62019,
    STARY_NIEPRZYWROCONY = 62020,
    TYLKO_DO_ODCZYTU = 62110,
};

std::string powodWlasny(PowodWlasny id) { return tekstJezykaUtf8(id); }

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
            *powod = S_ISDIR(st.st_mode) ? powodBledu(EISDIR) : powodWlasny(NIE_ZWYKLY_PLIK);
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

// Where a save through `sciezka` lands: a symbolic link is followed to the
// file it names (also one that does not exist yet), so the link stays a link.
// 0, or the system's error: ELOOP for a loop of links (or a chain longer than
// the system follows), another one when a name on the way cannot be looked at.
int celZapisu(const std::string& sciezka, std::string& cel)
{
    cel = sciezka;
    for (int krok = 0; krok < 40; ++krok) {
        struct stat st {};
        if (::lstat(cel.c_str(), &st) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode))
            return 0;
        std::string wskazany(size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(cel.c_str(), wskazany.data(), wskazany.size());
        if (n < 0)
            return errno;
        if (n == 0 || size_t(n) >= wskazany.size())
            return EINVAL;  // changed while it was read
        wskazany.resize(size_t(n));
        if (wskazany[0] == '/') {
            cel = wskazany;
        } else {
            const size_t k = cel.find_last_of('/');
            cel = (k == std::string::npos ? std::string() : cel.substr(0, k + 1)) + wskazany;
        }
    }
    return ELOOP;
}

// Writes all of `zawartosc` at offset `od`.
bool zapiszWszystko(int fd, const std::string& zawartosc, off_t od = 0)
{
    size_t zapisano = 0;
    while (zapisano < zawartosc.size()) {
        const ssize_t n = ::pwrite(fd, zawartosc.data() + zapisano, zawartosc.size() - zapisano,
                                   od + off_t(zapisano));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        zapisano += size_t(n);
    }
    return true;
}

// Space for `rozmiar` bytes from the start of the file, reserved before the
// first byte is written so that a full disk is found before anything changes.
// posix_fallocate returns its error instead of setting errno.
bool zarezerwuj(int fd, size_t rozmiar)
{
    if (rozmiar == 0)
        return true;
    int e;
    do
        e = ::posix_fallocate(fd, 0, off_t(rozmiar));
    while (e == EINTR);
    // A file system that cannot reserve space is written without a reservation.
    if (e == 0 || e == EOPNOTSUPP || e == EINVAL)
        return true;
    errno = e;
    return false;
}

// A writable file in a folder where no temporary file can be made is
// rewritten in place. Its old contents are kept in memory and the new size is
// reserved first; when writing fails after that, the old contents are written
// back, so a failed save leaves the old file whole.
bool zapiszWMiejscu(const std::string& cel, const std::string& zawartosc, std::string* powod)
{
    auto blad = [&](PowodWlasny co, int e, const std::string& dopisek) {
        if (powod)
            *powod = powodWlasny(co) + ": " + powodBledu(e) + dopisek;
        return false;
    };
    int fd = ::open(cel.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0 && errno == EACCES)
        fd = ::open(cel.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return blad(NIE_ZAPISAC, errno, "");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return blad(NIE_ZAPISAC, EISDIR, "");
    }
    // The old contents, for putting back; a file its owner cannot read is
    // rewritten without that net (the reservation still guards a full disk).
    std::string stary;
    bool mamyStary = (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR &&
                     czytajKawalkami(fd, nullptr, [&](const char* b, size_t n) {
                         stary.append(b, n);
                         return true;
                     });
    mamyStary = mamyStary && off_t(stary.size()) == st.st_size;
    if (!zarezerwuj(fd, zawartosc.size())) {
        const int e = errno;
        // A partial reservation may have grown the file; its old length is put back.
        const bool cofniety = ::ftruncate(fd, st.st_size) == 0;
        ::close(fd);
        return blad(NIE_ZAREZERWOWAC, e, cofniety ? powodWlasny(STARY_NIETKNIETY) : "");
    }
    if ((st.st_mode & S_IRUSR) == 0)
        ::fchmod(fd, (st.st_mode & 07777) | S_IRUSR);  // readable by its owner again
    if (zapiszWszystko(fd, zawartosc) && ::ftruncate(fd, off_t(zawartosc.size())) == 0 &&
        ::fsync(fd) == 0) {
        if (::close(fd) != 0)
            return blad(NIE_ZAPISAC, errno, "");
        return true;
    }
    const int e = errno;
    const bool cofniety = mamyStary && zapiszWszystko(fd, stary) &&
                          ::ftruncate(fd, st.st_size) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return blad(NIE_ZAPISAC, e, powodWlasny(cofniety ? STARY_NIETKNIETY : STARY_NIEPRZYWROCONY));
}

// A temporary file with a short unique name in the folder `dfd`: the way of
// mkstemp, but relative to the folder, so that it can be made beside a file
// whose own path is as long as the system allows.
int utworzTymczasowy(int dfd, std::string& nazwa)
{
    static const char znaki[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<unsigned> licznik{0};
    for (int proba = 0; proba < 100; ++proba) {
        uint64_t x = (uint64_t(getpid()) << 32) ^ uint64_t(std::time(nullptr)) ^
                     (uint64_t(licznik++) * 0x9E3779B97F4A7C15ull) ^ uint64_t(uintptr_t(&nazwa));
        nazwa = ".vardo";
        for (int i = 0; i < 8; ++i, x /= 62)
            nazwa += znaki[x % 62];
        const int fd = ::openat(dfd, nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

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

bool zapiszPlikBezpiecznie(const std::string& sciezka, const std::string& zawartosc,
                           std::string* powod)
{
    struct stat stary {};
    bool jestStary = false;
    auto bladZPowodem = [&](PowodWlasny co, const std::string& dlaczego) {
        if (powod)
            *powod = powodWlasny(co) + ": " + dlaczego + (jestStary ? powodWlasny(STARY_NIETKNIETY) : "");
        return false;
    };
    auto blad = [&](PowodWlasny co, int e) { return bladZPowodem(co, powodBledu(e)); };
    std::string cel;
    if (const int e = celZapisu(sciezka, cel))
        return blad(NIE_OTWORZYC, e);
    // Only a regular file is replaced: a pipe, a device or a folder under the
    // name is left as it is.
    jestStary = ::lstat(cel.c_str(), &stary) == 0;
    if (jestStary && !S_ISREG(stary.st_mode)) {
        jestStary = false;
        if (powod)
            *powod = S_ISDIR(stary.st_mode) ? powodBledu(EISDIR) : powodWlasny(NIE_ZWYKLY_PLIK);
        return false;
    }
    // A file protected against writing stays as it is: the rename below asks
    // only the folder's permission, so the file's own is checked here. A mode
    // that lets nobody write the file protects it from root as well, who may
    // write any file, as a desktop user expects of a read-only file.
    if (jestStary && (stary.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return bladZPowodem(NIE_ZASTAPIC, powodWlasny(TYLKO_DO_ODCZYTU));
    if (jestStary && ::faccessat(AT_FDCWD, cel.c_str(), W_OK, AT_EACCESS) != 0)
        return blad(NIE_ZASTAPIC, errno);
    const size_t ukosnik = cel.find_last_of('/');
    const std::string katalog = ukosnik == std::string::npos ? "." : ukosnik == 0 ? "/"
                                                                                  : cel.substr(0, ukosnik);
    const std::string nazwa = ukosnik == std::string::npos ? cel : cel.substr(ukosnik + 1);
    if (nazwa.empty())
        return blad(NIE_UTWORZYC, EISDIR);
    // The folder is opened once and every name below is relative to it.
    int dfd = ::open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0 && errno == EACCES)
        dfd = ::open(katalog.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0)
        return blad(NIE_UTWORZYC, errno);
    std::string tymczasowy;
    const int fd = utworzTymczasowy(dfd, tymczasowy);
    if (fd < 0) {
        const int e = errno;
        ::close(dfd);
        if ((e == EACCES || e == EPERM) && jestStary && ::access(cel.c_str(), W_OK) == 0)
            return zapiszWMiejscu(cel, zawartosc, powod);
        return blad(NIE_UTWORZYC, e);
    }
    // The new file takes the owner and group of the one it replaces. Where the
    // user cannot give them (another user's file the user may write), the file
    // is rewritten in place instead, so that it stays its owner's.
    struct stat nowy {};
    if (jestStary && ::fstat(fd, &nowy) == 0 && (nowy.st_uid != stary.st_uid || nowy.st_gid != stary.st_gid) &&
        ::fchown(fd, stary.st_uid, stary.st_gid) != 0) {
        ::close(fd);
        ::unlinkat(dfd, tymczasowy.c_str(), 0);
        ::close(dfd);
        return zapiszWMiejscu(cel, zawartosc, powod);
    }
    // It keeps the permissions of the one it replaces, set before anything is
    // written (and after its owner, whose change clears the set-id bits), and
    // its owner can always read it again.
    if (jestStary)
        ::fchmod(fd, (stary.st_mode & 07777) | S_IRUSR);
    auto porzuc = [&](PowodWlasny co) {
        const int e = errno;
        ::close(fd);
        ::unlinkat(dfd, tymczasowy.c_str(), 0);
        ::close(dfd);
        return blad(co, e);
    };
    if (!zarezerwuj(fd, zawartosc.size()))
        return porzuc(NIE_ZAREZERWOWAC);
    if (!zapiszWszystko(fd, zawartosc))
        return porzuc(NIE_ZAPISAC);
    if (::fsync(fd) != 0)
        return porzuc(NIE_ZAPISAC);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlinkat(dfd, tymczasowy.c_str(), 0);
        ::close(dfd);
        return blad(NIE_ZAPISAC, e);
    }
    if (::renameat(dfd, tymczasowy.c_str(), dfd, nazwa.c_str()) != 0) {
        const int e = errno;
        ::unlinkat(dfd, tymczasowy.c_str(), 0);
        ::close(dfd);
        return blad(NIE_ZASTAPIC, e);
    }
    // The rename itself is made durable with the folder.
    ::fsync(dfd);
    ::close(dfd);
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
