// Saving a whole file: what a save may replace (only a regular file), names
// the system accepts at their longest, a loop of links, and a full disk, both
// through the temporary file and in place. The full disk needs a small tmpfs
// of its own (VARDO_TEST_TMPFS, mounted by scripts/test where it can); the
// other cases run there too when it is given, else in the temporary folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

#include "kodowanie.h"
#include "plik.h"
#include "plikkonfiguracji.h"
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

// Runs `zapis` as a user who may write the file `plik` but not its folder:
// root may write any folder, so root runs it in a child as "nobody", owner of
// the file; anyone else loses the write permission of the folder meanwhile.
// The save's result and reason come back from the child through a pipe.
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
    const uid_t nikt = 65534;
    EXPECT_EQ(chown(plik.c_str(), nikt, nikt), 0);
    fs::permissions(fs::path(folder).parent_path(), fs::perms::all);
    int rura[2];
    EXPECT_EQ(pipe(rura), 0);
    const pid_t dziecko = fork();
    if (dziecko == 0) {
        ::close(rura[0]);
        std::string p;
        const bool ok = setgid(nikt) == 0 && setuid(nikt) == 0 && zapis(p);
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
    EXPECT_TRUE(jakoUzytkownikBezFolderu(k / "ro/plik", [&](std::string& p) {
        return zapiszPlikBezpiecznie(k / "ro/plik", "nowa", &p) &&
               !zapiszPlikBezpiecznie(k / "ro/inny", "x", &p) && p.find("nie można utworzyć: ") == 0;
    }, powod)) << powod;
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

// A loop of symbolic links is reported with the system's reason and both
// links stay.
TEST(Zapis, LoopOfLinksIsReported)
{
    Katalog k;
    fs::create_symlink("b", k / "a");
    fs::create_symlink("a", k / "b");
    fs::create_symlink("sam", k / "sam");
    for (const char* nazwa : {"a", "sam"}) {
        std::string powod;
        EXPECT_FALSE(zapiszPlikBezpiecznie(k / nazwa, "nowe", &powod)) << nazwa;
        EXPECT_EQ(powod, std::string("nie można otworzyć: ") + std::strerror(ELOOP)) << nazwa;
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
        "nie można zarezerwować miejsca: " + std::string(std::strerror(ENOSPC)) + "; stary plik pozostał bez zmian";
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
