// Saving a whole file: what a save may replace (only a regular file, never
// one protected against writing), the permissions, owner and group a replaced
// file keeps, names the system accepts at their longest, a loop of links, and
// a full disk, both through the temporary file and in place; the reasons the
// messages give. The full disk needs a small tmpfs
// of its own (VARDO_TEST_TMPFS, mounted by scripts/test where it can); the
// other cases run there too when it is given, else in the temporary folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "eksportxml.h"
#include "kodowanie.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "powodbledu.h"
#include "raport.h"
#include "zapisbezpieczny.h"
#include "pomoc_jezyk.h"
#include "srodowisko.h"

namespace fs = std::filesystem;

namespace {

// The small tmpfs given to the tests, or empty with the reason in `powod`.
std::string malyTmpfs(std::string& powod)
{
    const char* k = std::getenv("VARDO_TEST_TMPFS");
    struct statfs s {};
    if (!k || !*k) {
        powod = "VARDO_TEST_TMPFS is not set (scripts/test mounts a small tmpfs there when it runs as root)";
        return {};
    }
    if (::statfs(k, &s) != 0 || s.f_type != TMPFS_MAGIC) {
        powod = std::string(k) + " is not a tmpfs";
        return {};
    }
    return k;
}

// A fresh folder in the temporary folder, or on the small tmpfs for the test
// that fills it (no other test shares it, so tests running beside that one
// never meet a full disk); removed with everything in it.
class Katalog {
public:
    explicit Katalog(bool naMalymTmpfs = false)
    {
        std::string powod;
        const std::string tmpfs = naMalymTmpfs ? malyTmpfs(powod) : std::string();
        std::string wzor = (tmpfs.empty() ? fs::temp_directory_path().string() : tmpfs) + "/vardo-XXXXXX";
        if (!mkdtemp(wzor.data()))
            throw std::runtime_error("mkdtemp failed");
        sciezka = wzor;
    }
    ~Katalog()
    {
        std::error_code e;
        fs::remove_all(sciezka, e);
    }
    std::string operator/(const std::string& nazwa) const { return sciezka + "/" + nazwa; }
    // The names in the folder.
    std::vector<std::string> nazwy() const
    {
        std::vector<std::string> w;
        for (const auto& e : fs::directory_iterator(sciezka))
            w.push_back(e.path().filename().string());
        std::sort(w.begin(), w.end());
        return w;
    }
    std::string sciezka;
};

const uid_t NIKT = 65534;

// Runs `zapis` in a child as the user "nobody"; its result and reason come
// back through a pipe.
bool jakoNikt(const std::function<bool(std::string&)>& zapis, std::string& powod)
{
    const uid_t nikt = NIKT;
    int rura[2];
    EXPECT_EQ(pipe(rura), 0);
    const pid_t dziecko = fork();
    if (dziecko == 0) {
        ::close(rura[0]);
        std::string p;
        const bool ok = setgroups(0, nullptr) == 0 && setgid(nikt) == 0 && setuid(nikt) == 0 && zapis(p);
        (void)!::write(rura[1], p.data(), p.size());
        _exit(ok ? 0 : 1);
    }
    ::close(rura[1]);
    powod.clear();
    char b[512];
    for (ssize_t n; (n = ::read(rura[0], b, sizeof b)) > 0;)
        powod.append(b, size_t(n));
    ::close(rura[0]);
    int status = 0;
    EXPECT_EQ(waitpid(dziecko, &status, 0), dziecko);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `zapis` as a user who may write the file `plik` but not its folder:
// root may write any folder, so root runs it in a child as "nobody", owner of
// the file; anyone else loses the write permission of the folder meanwhile.
bool jakoUzytkownikBezFolderu(const std::string& plik, const std::function<bool(std::string&)>& zapis,
                              std::string& powod)
{
    const std::string folder = fs::path(plik).parent_path().string();
    if (geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        const bool ok = zapis(powod);
        fs::permissions(folder, fs::perms::owner_all);
        return ok;
    }
    EXPECT_EQ(chown(plik.c_str(), NIKT, NIKT), 0);
    fs::permissions(fs::path(folder).parent_path(), fs::perms::all);
    return jakoNikt(zapis, powod);
}

// Permission bits and identity of a file.
struct Stan {
    mode_t tryb = 0;
    uid_t wlasciciel = 0;
    gid_t grupa = 0;
    ino_t wezel = 0;
    bool operator==(const Stan&) const = default;
};
Stan stan(const std::string& sciezka)
{
    struct stat st {};
    EXPECT_EQ(::stat(sciezka.c_str(), &st), 0) << sciezka;
    return {mode_t(st.st_mode & 07777), st.st_uid, st.st_gid, st.st_ino};
}

// Writes `tresc` to a file of mode `tryb` (umask aside).
void plikOTrybie(const std::string& sciezka, const std::string& tresc, mode_t tryb)
{
    pomoc::zapisz(sciezka, tresc);
    ASSERT_EQ(::chmod(sciezka.c_str(), tryb), 0);
}

// `zapis` run with the file-size limit lowered to `limit` and SIGXFSZ
// ignored, as the program runs; both put back after.
std::function<bool(std::string&)> zLimitem(rlim_t limit, std::function<bool(std::string&)> zapis)
{
    return [=](std::string& p) {
        struct rlimit stare {};
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &stare), 0);
        struct rlimit nowe = stare;
        nowe.rlim_cur = limit;
        const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
        const bool ok = ::setrlimit(RLIMIT_FSIZE, &nowe) == 0 && zapis(p);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &stare), 0);
        std::signal(SIGXFSZ, sygnal);
        return ok;
    };
}

// Fills the file system of `sciezka` up to its last byte with the file `sciezka`.
void zapelnij(const std::string& sciezka)
{
    const int fd = ::open(sciezka.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string kawalek(65536, 'x');
    for (size_t n = kawalek.size(); n > 0; n /= 2)
        while (::write(fd, kawalek.data(), n) == ssize_t(n)) {
        }
    EXPECT_EQ(::write(fd, "x", 1), -1);
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
}

}  // namespace

// A file the user may write in a folder the user may not write is written in
// place; nothing can be made beside it.
TEST(Zapis, WritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    Katalog k;
    fs::create_directory(k / "ro");
    pomoc::zapisz(k / "ro/plik", "stara i dluzsza tresc");
    std::string powod;
    EXPECT_TRUE(jakoUzytkownikBezFolderu(
        k / "ro/plik", [&](std::string& p) {
            return zapiszPlikBezpiecznie(k / "ro/plik", "nowa", &p) &&
                   !zapiszPlikBezpiecznie(k / "ro/inny", "x", &p) && p.find("nie można utworzyć: ") == 0;
        },
        powod))
        << powod;
    EXPECT_EQ(pomoc::wczytaj(k / "ro/plik"), "nowa");
    EXPECT_FALSE(fs::exists(k / "ro/inny"));
}

// Only a regular file is replaced: a pipe, a device node, or a link to one
// stays as it was, and the save says why.
TEST(Zapis, OnlyARegularFileIsReplaced)
{
    Katalog k;
    ASSERT_EQ(mkfifo((k / "fifo").c_str(), 0644), 0);
    fs::create_symlink(k / "fifo", k / "link_fifo");
    std::vector<std::string> cele = {"fifo", "link_fifo"};
    // A device node of the test's own (root may make one) and a link to it.
    // Only a user who cannot replace the system's nodes links to /dev/zero:
    // a fault would otherwise replace the machine's own device.
    if (mknod((k / "urzadzenie").c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0) {
        fs::create_symlink(k / "urzadzenie", k / "link_urzadzenie");
        cele.insert(cele.end(), {"urzadzenie", "link_urzadzenie"});
    } else if (geteuid() != 0) {
        fs::create_symlink("/dev/zero", k / "link_zero");
        cele.push_back("link_zero");
    }
    const auto przed = k.nazwy();
    for (const std::string& c : cele) {
        SCOPED_TRACE(c);
        struct stat st {};
        ASSERT_EQ(::stat((k / c).c_str(), &st), 0);
        std::string powod;
        EXPECT_FALSE(zapiszPlikBezpiecznie(k / c, "nowe", &powod));
        EXPECT_EQ(powod, "to nie jest zwykły plik");
        struct stat po {};
        ASSERT_EQ(::stat((k / c).c_str(), &po), 0);
        EXPECT_EQ(po.st_mode & S_IFMT, st.st_mode & S_IFMT);
        EXPECT_EQ(po.st_ino, st.st_ino);
        EXPECT_EQ(k.nazwy(), przed);
    }

    // The configuration save shows text 100, the name and the reason.
    Srodowisko s(4);
    EXPECT_FALSE(zapiszKonfiguracje(k / "link_fifo"));
    ASSERT_EQ(s.fake.bledy.size(), 1u);
    EXPECT_EQ(doUtf8(s.fake.bledy[0], 1250), "Nie znaleziono pliku  " + (k / "link_fifo") + " (to nie jest zwykły plik)");
    EXPECT_EQ(centrala->czyZmiany(), 0);
    EXPECT_EQ(k.nazwy(), przed);
}

// A loop of symbolic links is reported with its reason and both links stay.
TEST(Zapis, LoopOfLinksIsReported)
{
    Katalog k;
    fs::create_symlink("b", k / "a");
    fs::create_symlink("a", k / "b");
    fs::create_symlink("sam", k / "sam");
    for (const char* nazwa : {"a", "sam"}) {
        std::string powod;
        EXPECT_FALSE(zapiszPlikBezpiecznie(k / nazwa, "nowe", &powod)) << nazwa;
        EXPECT_EQ(powod, "nie można otworzyć: zbyt wiele poziomów dowiązań symbolicznych") << nazwa;
    }
    EXPECT_EQ(k.nazwy(), (std::vector<std::string>{"a", "b", "sam"}));
    EXPECT_TRUE(fs::is_symlink(k / "a") && fs::is_symlink(k / "b") && fs::is_symlink(k / "sam"));
}

// Every name the system accepts can be saved: a file name of 250 characters,
// and a path of 4,094 (the temporary file has a short name of its own).
TEST(Zapis, LongestNamesCanBeSaved)
{
    Katalog k;
    const std::string dlugaNazwa = std::string(246, 'n') + ".ctr";
    std::string folder = k.sciezka;
    // Folders of at most 200 characters until the file's own name fits.
    for (size_t reszta = 4094 - folder.size() - 1; reszta > 250; reszta = 4094 - folder.size() - 1) {
        folder += "/" + std::string(std::clamp<size_t>(reszta - 251, 1, 200), 'f');
        ASSERT_TRUE(fs::create_directory(folder));
    }
    const std::string dlugaSciezka = folder + "/" + std::string(4094 - folder.size() - 1, 'p');
    ASSERT_EQ(dlugaSciezka.size(), 4094u);
    for (const std::string& cel : {k / dlugaNazwa, dlugaSciezka}) {
        std::string powod;
        EXPECT_TRUE(zapiszPlikBezpiecznie(cel, "stare", &powod)) << powod;
        EXPECT_TRUE(zapiszPlikBezpiecznie(cel, "nowe", &powod)) << powod;
        std::string z;
        EXPECT_TRUE(czytajPlik(cel, z));
        EXPECT_EQ(z, "nowe");
        EXPECT_EQ(fs::path(cel).parent_path().string().size() + 1 + fs::path(cel).filename().string().size(),
                  cel.size());
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(cel).parent_path()), fs::directory_iterator()),
                  cel == dlugaSciezka ? 1 : 2);  // no temporary file left beside it
    }
}

// On a full disk the save fails before anything changes, through the
// temporary file and in place alike, and says the old file is unchanged;
// once there is room, the same saves succeed.
TEST(Zapis, FullDiskLeavesTheOldFileWhole)
{
    std::string brak;
    if (malyTmpfs(brak).empty()) {
        std::printf("skipped: %s\n", brak.c_str());
        GTEST_SKIP() << brak;
    }
    Katalog k(true);
    fs::create_directory(k / "ro");
    fs::create_directory(k / "rw");
    const std::string stary(6000, 's'), nowy(40000, 'n');
    pomoc::zapisz(k / "ro/plik.ctr", stary);
    pomoc::zapisz(k / "rw/plik.ctr", stary);
    zapelnij(k / "wypelniacz");

    const std::string pelnyDysk =
        std::string("nie można zarezerwować miejsca: brak miejsca na dysku; stary plik pozostał bez zmian");
    std::string powod;
    EXPECT_FALSE(zapiszPlikBezpiecznie(k / "rw/plik.ctr", nowy, &powod));
    EXPECT_EQ(powod, pelnyDysk);
    EXPECT_TRUE(pomoc::wczytaj(k / "rw/plik.ctr") == stary);
    EXPECT_EQ(std::distance(fs::directory_iterator(k / "rw"), fs::directory_iterator()), 1);

    auto wMiejscu = [&](std::string& p) { return zapiszPlikBezpiecznie(k / "ro/plik.ctr", nowy, &p); };
    EXPECT_FALSE(jakoUzytkownikBezFolderu(k / "ro/plik.ctr", wMiejscu, powod));
    EXPECT_EQ(powod, pelnyDysk);
    EXPECT_TRUE(pomoc::wczytaj(k / "ro/plik.ctr") == stary);

    fs::remove(k / "wypelniacz");
    EXPECT_TRUE(zapiszPlikBezpiecznie(k / "rw/plik.ctr", nowy, &powod)) << powod;
    EXPECT_TRUE(pomoc::wczytaj(k / "rw/plik.ctr") == nowy);
    EXPECT_TRUE(jakoUzytkownikBezFolderu(k / "ro/plik.ctr", wMiejscu, powod)) << powod;
    EXPECT_TRUE(pomoc::wczytaj(k / "ro/plik.ctr") == nowy);
}

// Every system reason the program shows reads in the program's language: a
// text of its own for each error a user meets, and any other error by its
// number; never the system's own words.
TEST(Zapis, SystemReasonsAreTextsOfTheLanguage)
{
    const std::pair<int, std::string> polskie[] = {
        {ENOENT, "nie ma takiego pliku lub folderu"},
        {EACCES, "brak uprawnień"},
        {EPERM, "brak uprawnień"},
        {EISDIR, "to jest folder"},
        {ELOOP, "zbyt wiele poziomów dowiązań symbolicznych"},
        {EROFS, "system plików tylko do odczytu"},
        {ENOSPC, "brak miejsca na dysku"},
        {EDQUOT, "przekroczony limit miejsca na dysku (quota)"},
        {ENAMETOOLONG, "zbyt długa nazwa pliku lub ścieżki"},
        {EIO, "błąd wejścia/wyjścia"},
        {ENOTDIR, "część ścieżki nie jest folderem"},
        {ENXIO, "nie ma takiego urządzenia lub adresu"},
        {ENODEV, "nie ma takiego urządzenia"},
        {EBUSY, "urządzenie lub zasób jest zajęty"},
        {EMFILE, "program ma otwartych zbyt wiele plików"},
        {ENFILE, "w systemie jest otwartych zbyt wiele plików"},
        {EFBIG, "plik jest zbyt duży"},
        {EINVAL, "nieprawidłowy argument"},
        {ETXTBSY, "plik jest używany przez uruchomiony program"},
        {EEXIST, "plik już istnieje"},
        {EXDEV, "błąd systemu nr " + std::to_string(EXDEV)},
        {ENOMEM, "błąd systemu nr " + std::to_string(ENOMEM)},
        {0, "błąd systemu nr 0"},
        {4242, "błąd systemu nr 4242"},
        {-1, "błąd systemu nr -1"},
    };
    for (const auto& [e, tekst] : polskie) {
        EXPECT_EQ(powodBledu(e), tekst) << e;
        if (e > 0) {
            EXPECT_NE(powodBledu(e), std::strerror(e)) << e;
        }
    }
}

// The failures of real saves and opens give those reasons in their messages.
TEST(Zapis, MessagesOfFailedSavesAndOpensGiveTheReasonInPolish)
{
    Srodowisko s(4);
    Katalog k;
    fs::create_symlink("petla", k / "petla");
    fs::create_directory(k / "folder");
    pomoc::zapisz(k / "zwykly", "x");
    const std::string dlugaNazwa = k / (std::string(256, 'n') + ".ctr");
    struct {
        const char* opis;
        std::function<bool()> nieUdany;
        std::string komunikat;
    } przypadki[] = {
        {"save, name too long", [&] { return !zapiszKonfiguracje(dlugaNazwa); },
         "Nie znaleziono pliku  " + dlugaNazwa + " (nie można otworzyć: zbyt długa nazwa pliku lub ścieżki)"},
        {"save into a missing folder", [&] { return !zapiszKonfiguracje(k / "brak/x.ctr"); },
         "Nie znaleziono pliku  " + (k / "brak/x.ctr") + " (nie można utworzyć: nie ma takiego pliku lub folderu)"},
        {"open, loop of links",
         [&] { return otworzKonfiguracje(k / "petla") == WynikOtwarcia::BrakPliku; },
         "Nie znaleziono pliku  " + (k / "petla") + " (zbyt wiele poziomów dowiązań symbolicznych)"},
        {"xml onto a loop of links", [&] { return !eksportujXML(k / "petla"); },
         "Nie można zapisać pliku " + (k / "petla") + " (nie można otworzyć: zbyt wiele poziomów dowiązań symbolicznych)"},
        {"report onto a folder", [&] { return !zapiszRaport(k / "folder", "x"); },
         "Nie można zapisać pliku " + (k / "folder") + " (to jest folder)"},
        {"save through a regular file used as a folder", [&] { return !zapiszKonfiguracje(k / "zwykly/x.ctr"); },
         "Nie znaleziono pliku  " + (k / "zwykly/x.ctr") + " (nie można otworzyć: część ścieżki nie jest folderem)"},
        {"open through a regular file used as a folder",
         [&] { return otworzKonfiguracje(k / "zwykly/x.ctr") == WynikOtwarcia::BrakPliku; },
         "Nie znaleziono pliku  " + (k / "zwykly/x.ctr") + " (część ścieżki nie jest folderem)"},
    };
    for (const auto& p : przypadki) {
        s.fake.bledy.clear();
        EXPECT_TRUE(p.nieUdany()) << p.opis;
        ASSERT_EQ(s.fake.bledy.size(), 1u) << p.opis;
        EXPECT_EQ(doUtf8(s.fake.bledy[0], 1250), p.komunikat) << p.opis;
    }
}

// A file whose permissions let nobody write it is never replaced, by any
// writer and for any user, root included: its contents, permissions and inode
// stay, and the message says why.
TEST(Zapis, WriteProtectedFileIsNeverReplaced)
{
    Srodowisko s(4);
    Katalog k;
    struct {
        const char* opis;
        std::function<bool(const std::string&)> zapisz;
        std::string poczatek;  // of the message, before the file's name
    } pisarze[] = {
        {"raw", [](const std::string& p) { return zapiszPlikBezpiecznie(p, "nowe"); }, ""},
        {"configuration", [](const std::string& p) { return zapiszKonfiguracje(p); }, "Nie znaleziono pliku  "},
        {"xml", [](const std::string& p) { return eksportujXML(p); }, "Nie można zapisać pliku "},
        {"report", [](const std::string& p) { return zapiszRaport(p, "nowy raport"); }, "Nie można zapisać pliku "},
    };
    const std::string powod = "nie można zastąpić: plik jest tylko do odczytu; stary plik pozostał bez zmian";
    for (const mode_t tryb : {0444, 0400, 0440, 0555, 0000})
        for (const auto& w : pisarze) {
            SCOPED_TRACE(std::string(w.opis) + " " + std::to_string(tryb));
            const std::string cel = k / "chroniony.ctr";
            plikOTrybie(cel, "stare", tryb);
            const Stan przed = stan(cel);
            s.fake.bledy.clear();
            centrala->ustalZmiany(1);
            EXPECT_FALSE(w.zapisz(cel));
            if (!w.poczatek.empty()) {
                ASSERT_EQ(s.fake.bledy.size(), 1u);
                EXPECT_EQ(doUtf8(s.fake.bledy[0], 1250), w.poczatek + cel + " (" + powod + ")");
            } else {
                std::string p;
                EXPECT_FALSE(zapiszPlikBezpiecznie(cel, "nowe", &p));
                EXPECT_EQ(p, powod);
            }
            EXPECT_EQ(centrala->czyZmiany(), 1);
            EXPECT_EQ(stan(cel), przed);
            ASSERT_EQ(::chmod(cel.c_str(), 0600), 0);
            EXPECT_EQ(pomoc::wczytaj(cel), "stare");
            EXPECT_EQ(k.nazwy(), std::vector<std::string>{"chroniony.ctr"});
            fs::remove(cel);
        }
}

// A file the user may not write is refused with the system's reason, though
// the folder would let a new file take its place: for root a file of root's
// that "nobody" saves, for anyone else a file of the user's own whose owner
// bits forbid writing (the group's would allow it).
TEST(Zapis, FileTheUserMayNotWriteIsRefused)
{
    Katalog k;
    fs::permissions(k.sciezka, fs::perms::all);
    const std::string cel = k / "cudzy";
    plikOTrybie(cel, "stare", 0464);
    const Stan przed = stan(cel);
    std::string powod;
    auto zapis = [&](std::string& p) { return zapiszPlikBezpiecznie(cel, "nowe", &p); };
    EXPECT_FALSE(geteuid() == 0 ? jakoNikt(zapis, powod) : zapis(powod));
    EXPECT_EQ(powod, "nie można zastąpić: brak uprawnień; stary plik pozostał bez zmian");
    EXPECT_EQ(stan(cel), przed);
    EXPECT_EQ(pomoc::wczytaj(cel), "stare");
    EXPECT_EQ(k.nazwy(), std::vector<std::string>{"cudzy"});
}

// A replaced file keeps its permission bits; a file its owner could not read
// becomes readable by the owner. Root may also save a file whose owner bits
// forbid writing while its group's allow it: its bits stay as well.
TEST(Zapis, ReplacedFileKeepsItsPermissions)
{
    Katalog k;
    std::vector<std::pair<mode_t, mode_t>> przypadki = {
        {0600, 0600},
        {0640, 0640},
        {0644, 0644},
        {0660, 0660},
        {0664, 0664},
        {0606, 0606},
        {0620, 0620},
        {0700, 0700},
        {0200, 0600},
        {0220, 0620},
    };
    if (geteuid() == 0)
        przypadki.insert(przypadki.end(), {{0464, 0464}, {0064, 0464}, {0022, 0422}});
    for (const auto& [przed, po] : przypadki) {
        SCOPED_TRACE(przed);
        const std::string cel = k / "plik.ctr";
        plikOTrybie(cel, "stara treść", przed);
        std::string powod;
        EXPECT_TRUE(zapiszPlikBezpiecznie(cel, "nowa", &powod)) << powod;
        EXPECT_EQ(stan(cel).tryb, po);
        EXPECT_EQ(pomoc::wczytaj(cel), "nowa");
        EXPECT_EQ(k.nazwy(), std::vector<std::string>{"plik.ctr"});
        fs::remove(cel);
    }
}

// A replaced file keeps its owner and group: root saving the file of another
// user gives the new file to that user; a user who may write a file of
// another's but cannot give a file away rewrites it in place.
TEST(Zapis, ReplacedFileKeepsItsOwnerAndGroup)
{
    if (geteuid() != 0) {
        std::printf("skipped: only root can make files of another user\n");
        GTEST_SKIP() << "only root can make files of another user";
    }
    Katalog k;
    fs::permissions(k.sciezka, fs::perms::all);
    const std::string nikogo = k / "nikogo.ctr", roota = k / "roota.ctr";
    plikOTrybie(nikogo, "stare", 0640);
    ASSERT_EQ(::chown(nikogo.c_str(), NIKT, NIKT), 0);
    std::string powod;
    EXPECT_TRUE(zapiszPlikBezpiecznie(nikogo, "nowe", &powod)) << powod;
    const Stan poRoocie = stan(nikogo);
    EXPECT_EQ(poRoocie.wlasciciel, NIKT);
    EXPECT_EQ(poRoocie.grupa, NIKT);
    EXPECT_EQ(poRoocie.tryb, 0640u);
    EXPECT_EQ(pomoc::wczytaj(nikogo), "nowe");

    plikOTrybie(roota, "stara i dłuższa treść", 0666);
    const Stan przed = stan(roota);
    EXPECT_TRUE(jakoNikt([&](std::string& p) { return zapiszPlikBezpiecznie(roota, "nowa", &p); }, powod))
        << powod;
    EXPECT_EQ(stan(roota), przed);
    EXPECT_EQ(pomoc::wczytaj(roota), "nowa");
    EXPECT_EQ(k.nazwy(), (std::vector<std::string>{"nikogo.ctr", "roota.ctr"}));
}

// A save under a file-size limit, in place (the folder takes no new file) and
// through a temporary file, over an old file its user can or cannot read,
// with the new size below, at or above the limit and the old size. What
// cannot be written whole is refused before anything changes; a file that
// could not be put back (one its user cannot read) is not rewritten in place.
// A refused save leaves the old file's content and mode as they were, says so
// and leaves nothing beside it; a save that fits is whole.
TEST(Zapis, FileSizeLimitLeavesTheOldFileWhole)
{
    constexpr size_t L = 4096;
    const std::string zaDuzy = "nie można zarezerwować miejsca: plik jest zbyt duży; stary plik pozostał bez zmian";
    const std::string nieCzytelny = "nie można otworzyć: brak uprawnień; stary plik pozostał bez zmian";
    struct Przypadek {
        bool wMiejscu;
        mode_t tryb;
        size_t stary, nowy;
        const std::string* powod;  // null: saved
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {true,  0666, 3 * L, 2 * L, &zaDuzy},      // limit < new < old
        {true,  0666, 3 * L, 3 * L, &zaDuzy},      // limit < new = old
        {true,  0666, 2 * L, 3 * L, &zaDuzy},      // limit < old < new
        {true,  0666, L / 2, L + 1, &zaDuzy},      // old < limit < new
        {true,  0666, 3 * L, L,     nullptr},      // new = limit < old
        {true,  0666, L / 2, L - 1, nullptr},      // old < new < limit
        {true,  0222, 3 * L, 2 * L, &zaDuzy},
        {true,  0222, 2 * L, 3 * L, &zaDuzy},
        {true,  0222, 3 * L, L,     &nieCzytelny},
        {true,  0222, L / 2, L / 4, &nieCzytelny},
        {false, 0666, 3 * L, 2 * L, &zaDuzy},
        {false, 0666, L / 2, L + 1, &zaDuzy},
        {false, 0222, 3 * L, 2 * L, &zaDuzy},
        {false, 0666, 3 * L, L,     nullptr},
        {false, 0222, L / 2, L,     nullptr},
    };
    // clang-format on
    Katalog k;
    int nr = 0;
    for (const auto& [wMiejscu, tryb, rozmiarStarego, rozmiarNowego, oczekiwany] : przypadki) {
        SCOPED_TRACE(testing::Message() << "row " << nr << (wMiejscu ? ", in place, mode " : ", mode ") << std::oct << tryb << std::dec << ", old "
                                        << rozmiarStarego << ", new " << rozmiarNowego);
        const std::string folder = k / std::to_string(nr++);
        fs::create_directory(folder);
        const std::string cel = folder + "/plik.ctr", stary(rozmiarStarego, 's'), nowy(rozmiarNowego, 'n');
        plikOTrybie(cel, stary, tryb);
        const auto zapis = zLimitem(L, [&](std::string& p) { return zapiszPlikBezpiecznie(cel, nowy, &p); });
        std::string powod;
        const bool ok = wMiejscu ? jakoUzytkownikBezFolderu(cel, zapis, powod) : zapis(powod);
        EXPECT_EQ(ok, oczekiwany == nullptr) << powod;
        EXPECT_EQ(powod, oczekiwany ? *oczekiwany : std::string());
        EXPECT_EQ(stan(cel).tryb, ok ? tryb | S_IRUSR : tryb);
        ASSERT_EQ(::chmod(cel.c_str(), 0600), 0);
        EXPECT_TRUE(pomoc::wczytaj(cel) == (ok ? nowy : stary));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}
