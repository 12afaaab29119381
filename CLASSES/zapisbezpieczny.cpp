// Saving a whole file safely (a temporary file renamed over the target), and
// the error box of a file that could not be written.
#include "zapisbezpieczny.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>

#include "interfejs.h"
#include "kodowanie.h"
#include "plik.h"
#include "powodbledu.h"
#include "tekstjezyka.h"

namespace {

// Reasons of the program's own, in the UI language (UTF-8, like the system's).
enum PowodWlasny {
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

// The reason of a save that changed nothing, and that the old file, where
// there is one, is as it was.
std::string dopisekStarego(const std::string& dlaczego, bool jestStary)
{
    return dlaczego + (jestStary ? powodWlasny(STARY_NIETKNIETY) : "");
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

// Writes all of `zawartosc` at offset `od`; `zapisano` (if given) counts the
// bytes written, also when writing stops part way.
bool zapiszWszystko(int fd, const std::string& zawartosc, off_t od = 0, size_t* zapisano = nullptr)
{
    size_t n0 = 0;
    size_t& z = zapisano ? *zapisano : n0;
    z = 0;
    while (z < zawartosc.size()) {
        const ssize_t n = ::pwrite(fd, zawartosc.data() + z, zawartosc.size() - z, od + off_t(z));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        z += size_t(n);
    }
    return true;
}

// Whether a file of `rozmiar` bytes is larger than the process may write
// (RLIMIT_FSIZE): no write can pass that limit, in a new file or an old one.
bool ponadLimitRozmiaru(size_t rozmiar)
{
    struct rlimit limit {};
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && rozmiar > limit.rlim_cur;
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
// rewritten in place. Its old contents are read first and kept in memory, and
// the new size is reserved; when writing fails after that, the bytes changed
// are written back, so a failed save leaves the old file whole. A file that
// cannot be read cannot be put back, so it is not rewritten at all.
bool zapiszWMiejscu(const std::string& cel, const std::string& zawartosc, std::string* powod)
{
    auto blad = [&](PowodWlasny co, int e, const std::string& dopisek) {
        if (powod)
            *powod = powodWlasny(co) + ": " + powodBledu(e) + dopisek;
        return false;
    };
    const int fd = ::open(cel.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return blad(NIE_OTWORZYC, errno, powodWlasny(STARY_NIETKNIETY));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return blad(NIE_ZAPISAC, EISDIR, "");
    }
    std::string stary;
    if (!czytajOtwarty(fd, stary) || off_t(stary.size()) != st.st_size) {
        const int e = off_t(stary.size()) == st.st_size ? errno : EIO;  // changed while it was read
        ::close(fd);
        return blad(NIE_OTWORZYC, e, powodWlasny(STARY_NIETKNIETY));
    }
    if (!zarezerwuj(fd, zawartosc.size())) {
        const int e = errno;
        // A partial reservation may have grown the file; its old length is put back.
        const bool cofniety = ::ftruncate(fd, st.st_size) == 0;
        ::close(fd);
        return blad(NIE_ZAREZERWOWAC, e, cofniety ? powodWlasny(STARY_NIETKNIETY) : "");
    }
    // What changed: the bytes written, and all of the old file once it was
    // cut to the new length.
    size_t zmienione = 0;
    bool ok = zapiszWszystko(fd, zawartosc, 0, &zmienione);
    if (ok) {
        ok = ::ftruncate(fd, off_t(zawartosc.size())) == 0;
        if (ok)
            zmienione = std::max(zmienione, stary.size());
    }
    const bool czytelny = (st.st_mode & S_IRUSR) != 0;
    if (ok && !czytelny)
        ok = ::fchmod(fd, (st.st_mode & 07777) | S_IRUSR) == 0;  // readable by its owner again
    if (ok && ::fsync(fd) == 0) {
        if (::close(fd) != 0)
            return blad(NIE_ZAPISAC, errno, "");
        return true;
    }
    const int e = errno;
    const bool cofniety = zapiszWszystko(fd, stary.substr(0, std::min(zmienione, stary.size()))) &&
                          ::ftruncate(fd, st.st_size) == 0 && (czytelny || ::fchmod(fd, st.st_mode & 07777) == 0) &&
                          ::fsync(fd) == 0;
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

bool zapiszPlikBezpiecznie(const std::string& sciezka, const std::string& zawartosc,
                           std::string* powod)
{
    struct stat stary {};
    bool jestStary = false;
    auto bladZPowodem = [&](PowodWlasny co, const std::string& dlaczego) {
        if (powod)
            *powod = powodWlasny(co) + ": " + dopisekStarego(dlaczego, jestStary);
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
            *powod = S_ISDIR(stary.st_mode) ? powodBledu(EISDIR) : powodNieZwyklyPlik();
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
    // A file larger than the process may write is refused before anything is
    // made or changed, on every path: in place, a write past the limit would
    // leave the old file cut at it.
    if (ponadLimitRozmiaru(zawartosc.size())) {
        ::close(dfd);
        return blad(NIE_ZAREZERWOWAC, EFBIG);
    }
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

std::string powodBezZmian(const std::string& sciezka, const std::string& dlaczego)
{
    std::string cel;
    struct stat st {};
    const bool jestStary = celZapisu(sciezka, cel) == 0 && ::lstat(cel.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    return dopisekStarego(dlaczego, jestStary);
}

std::string sciezkaWKomunikacie(const std::string& sciezka)
{
    return zUtf8(sciezka);
}

void bladZapisuPliku(const std::string& sciezka, const std::string& powod)
{
    // The reason is UTF-8; the message is in the language's code page.
    ui().blad(tekstJezyka(60001) + sciezkaWKomunikacie(sciezka) + " (" + zUtf8(powod) + ")");
}
