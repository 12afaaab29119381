// The serial port object on a pseudo-terminal: names, open failures, the read
// completion rules and the blocked-port flag.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "interfejs.h"
#include "kodowanie.h"
#include "pomoc_jezyk.h"
#include "pomoc_lacza.h"

namespace {

// Runs `f` with every file descriptor of the process taken (the limit
// lowered to at most 512 and filled with copies of stdin), then frees them and
// restores the limit; returns what `f` returned.
template <class F>
int bezWolnychDeskryptorow(F f)
{
    rlimit stare{};
    if (getrlimit(RLIMIT_NOFILE, &stare) != 0)
        return -100;
    rlimit nowe = stare;
    nowe.rlim_cur = std::min<rlim_t>(stare.rlim_cur, 512);
    if (setrlimit(RLIMIT_NOFILE, &nowe) != 0)
        return -100;
    std::vector<int> zajete;
    for (int d; (d = ::dup(0)) >= 0;)
        zajete.push_back(d);
    const int wynik = f();
    for (int d : zajete)
        ::close(d);
    setrlimit(RLIMIT_NOFILE, &stare);
    return wynik;
}

// A pseudo-terminal whose terminal side the port opens; the test writes the
// panel's bytes on the other side.
struct Para {
    Para()
    {
        termios t{};
        cfmakeraw(&t);
        char n[64] = {};
        if (openpty(&master, &terminal, n, &t, nullptr) == 0)
            nazwa = n + 5;  // after "/dev/"
    }
    ~Para()
    {
        ::close(master);
        ::close(terminal);
    }
    void pisz(const std::vector<uint8_t>& b) const
    {
        ASSERT_EQ(::write(master, b.data(), b.size()), ssize_t(b.size()));
    }
    std::vector<uint8_t> czytaj() const
    {
        uint8_t b[512];
        const ssize_t n = ::read(master, b, sizeof b);
        return n > 0 ? std::vector<uint8_t>(b, b + n) : std::vector<uint8_t>();
    }
    int master = -1, terminal = -1;
    std::string nazwa;
};

class PortNaTerminalu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(para.nazwa.empty());
        ustalInterfejsUI(&cisza);
        port.ustalNazwePortu(para.nazwa.c_str());
        ASSERT_EQ(port.otworz(), 0);
        ASSERT_EQ(port.ustalKonfiguracje(), 1);
        ASSERT_EQ(port.ustalTimeouty(), 1);
    }
    void TearDown() override { ustalInterfejsUI(nullptr); }

    // Sends a request, has the panel side answer with `odpowiedz` and waits
    // (up to a generous limit) for the read to end.
    int wymiana(const std::vector<uint8_t>& odpowiedz = {}, int limitMs = 20000)
    {
        const uint8_t zapytanie[13] = {0x02, 0x0C, 0, 0, 0x30, 0x10, 0x30, 0x10, 0, 0xA0, 0xDE, 0x0A, 0x02};
        port.ustalBlokDoWyslania(zapytanie, 13);
        port.wyslij();
        port.odbierz(255);
        if (!odpowiedz.empty())
            para.pisz(odpowiedz);
        for (;;) {
            const int r = port.czekajNaZdarzenie(limitMs);
            if (r == 1) {
                port.zerujZdarzenie(1);
                continue;
            }
            if (r == 0)
                port.zerujZdarzenie(0);
            return r;
        }
    }

    InterfejsUI cisza;
    Para para;
    PortRS port{"ttyS0"};
};

}  // namespace

TEST(PortRS, DeviceNameIsTheWholePortName)
{
    struct Przypadek {
        std::string wpisana, urzadzenie, port;
    };
    const std::string najdluzsza = "serial/by-id/" + std::string(PortRS::MAKS_NAZWA_PORTU - 13, 'x');
    const Przypadek przypadki[] = {{"ttyUSB0", "/dev/ttyUSB0", "ttyUSB0"},
                                   {"ttyUSB10", "/dev/ttyUSB10", "ttyUSB10"},
                                   {"pts/3", "/dev/pts/3", "pts/3"},
                                   {"/dev/pts/2", "/dev/pts/2", "pts/2"},
                                   {"/tmp/vpanel", "/tmp/vpanel", "/tmp/vpanel"},
                                   {najdluzsza, "/dev/" + najdluzsza, najdluzsza},
                                   {"/dev/" + najdluzsza, "/dev/" + najdluzsza, najdluzsza},
                                   {"", "/dev/", ""}};
    for (const Przypadek& p : przypadki) {
        PortRS port(p.wpisana.c_str());
        EXPECT_EQ(port.podajNazweUrzadzenia(), p.urzadzenie);
        EXPECT_EQ(port.podajNazwePortu(), p.port);
        char bufor[PortRS::DLUGOSC_URZADZENIA];
        port.podajNazweUrzadzenia(bufor);
        EXPECT_STREQ(bufor, p.urzadzenie.c_str());
    }
    // One byte more is refused, never cut: the port keeps its name.
    PortRS dluga("pts/3");
    EXPECT_FALSE(dluga.ustalNazwePortu((najdluzsza + "x").c_str()));
    EXPECT_FALSE(dluga.ustalNazwePortu(("/tmp/" + najdluzsza).c_str()));
    EXPECT_STREQ(dluga.podajNazwePortu(), "pts/3");
    EXPECT_TRUE(dluga.ustalNazwePortu("/dev/ttyACM0"));
    EXPECT_STREQ(dluga.podajNazwePortu(), "ttyACM0");
    EXPECT_EQ(PortRS::podajDlugoscNazwyPortu(), 4);
    PortRS port("ttyS0");
    port.ustalPredkosc(19200);
    EXPECT_EQ(port.podajPredkosc(), "19200");
}

TEST(PortRS, ClosedPortSendsAndReadsNothing)
{
    PortRS port("ttyS0");
    EXPECT_EQ(port.czyOtwarty(), 0);
    const uint8_t b[2] = {1, 2};
    EXPECT_EQ(port.ustalBlokDoWyslania(b, 2), 1);
    EXPECT_EQ(port.odbierz(255), 1);
    EXPECT_EQ(port.sprawdzOdbior(0), 2);
    EXPECT_EQ(port.sprawdzOdbior(PortRS::CZEKANIE_NIEUDANE), 1);
    EXPECT_EQ(port.zamknij(), 0);
    // No read is pending, so nothing ends by itself.
    EXPECT_EQ(port.czekajNaZdarzenie(0), PortRS::CZEKANIE_PRZEKROCZONE);
}

TEST(PortRS, OpenFailuresSayWhy)
{
    InterfejsUI cisza;
    ustalInterfejsUI(&cisza);
    PortRS brak("nie-ma");
    EXPECT_EQ(brak.otworz(), 1);
    EXPECT_EQ(brak.podajPowod(), PortRS::Powod::BrakUrzadzenia);
    EXPECT_NE(brak.podajOpisBledu().find("nie-ma"), std::string::npos);

    Para para;
    PortRS pierwszy(para.nazwa.c_str()), drugi(para.nazwa.c_str());
    ASSERT_EQ(pierwszy.otworz(), 0);
    EXPECT_EQ(drugi.otworz(), 1);
    EXPECT_EQ(drugi.podajPowod(), PortRS::Powod::Zajety);
    EXPECT_EQ(drugi.czyOtwarty(), 0);
    EXPECT_EQ(pierwszy.zamknij(), 0);
    EXPECT_EQ(drugi.otworz(), 0);

    // A device the user may not open (root may open anything).
    if (geteuid() != 0) {
        const std::string plik = "/dev/shm/vd" + std::to_string(getpid() % 10);
        const int f = ::open(plik.c_str(), O_CREAT | O_WRONLY, 0);
        if (f >= 0) {
            ::close(f);
            PortRS zakazany(plik.substr(5).c_str());
            EXPECT_EQ(zakazany.otworz(), 1);
            EXPECT_EQ(zakazany.podajPowod(), PortRS::Powod::BrakUprawnien);
            ::unlink(plik.c_str());
        }
    }
    // The message names the group that gives access to serial ports.
    EXPECT_NE(tekstWlasnyUtf8(61003), nullptr);
    EXPECT_NE(std::string(tekstWlasnyUtf8(61003)).find("dialout"), std::string::npos);
    ustalInterfejsUI(nullptr);
}

// A port that cannot be opened says why in the language: the three reasons
// of its own (no such device, busy, no permission), else the system's reason
// as every message of the program gives it, never the system's own words.
TEST(PortRS, OpenFailuresGiveTheReasonInTheLanguage)
{
    InterfejsUI cisza;
    ustalInterfejsUI(&cisza);
    pomoc::KatalogTymczasowy k;
    ASSERT_EQ(::symlink("petla", (k / "petla").c_str()), 0);
    pomoc::zapisz(k / "plik", "abc");
    // A socket under the name: the system answers ENXIO.
    const int gniazdo = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(gniazdo, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    const std::string sciezkaGniazda = k / "gniazdo";
    ASSERT_LT(sciezkaGniazda.size(), sizeof adres.sun_path);
    std::strcpy(adres.sun_path, sciezkaGniazda.c_str());
    ASSERT_EQ(::bind(gniazdo, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);

    const std::string brak = "Nie można otworzyć portu szeregowego %s: nie ma takiego urządzenia.";
    const std::string inny = "Nie można otworzyć portu szeregowego %s: ";
    const struct {
        const char* opis;
        std::string nazwa;
        PortRS::Powod powod;
        std::string tekst;
        int blad;
    } przypadki[] = {
        {"missing device", k / "ttyUSB7", PortRS::Powod::BrakUrzadzenia, brak, ENOENT},
        {"through a regular file", k / "plik/ttyUSB0", PortRS::Powod::BrakUrzadzenia, brak, ENOTDIR},
        {"a socket", sciezkaGniazda, PortRS::Powod::BrakUrzadzenia, brak, ENXIO},
        {"a folder", k.sciezka(), PortRS::Powod::Inny, inny + "to jest folder", EISDIR},
        {"a loop of links", k / "petla", PortRS::Powod::Inny, inny + "zbyt wiele poziomów dowiązań symbolicznych",
         ELOOP},
    };
    auto sprawdz = [](const PortRS& p, const std::string& tekst, int blad, const char* opis) {
        const std::string komunikat = doUtf8(p.podajOpisBledu(), 1250);
        const std::string nazwa = p.podajNazwePortu();
        std::string oczekiwany = tekst;
        oczekiwany.replace(oczekiwany.find("%s"), 2, nazwa);
        EXPECT_EQ(komunikat, oczekiwany) << opis;
        EXPECT_EQ(komunikat.find(std::strerror(blad)), std::string::npos) << opis;
    };
    for (const auto& c : przypadki) {
        PortRS port(c.nazwa.c_str());
        EXPECT_EQ(port.otworz(), 1) << c.opis;
        EXPECT_EQ(port.podajPowod(), c.powod) << c.opis;
        sprawdz(port, c.tekst, c.blad, c.opis);
    }
    ::close(gniazdo);

    // Every descriptor taken once the port object has its own: EMFILE.
    Para para;
    PortRS port(para.nazwa.c_str());
    const int wynik = bezWolnychDeskryptorow([&] { return port.otworz(); });
    EXPECT_EQ(wynik, 1);
    EXPECT_EQ(port.podajPowod(), PortRS::Powod::Inny);
    sprawdz(port, inny + "program ma otwartych zbyt wiele plików", EMFILE, "descriptors");
    ustalInterfejsUI(nullptr);
}

TEST_F(PortNaTerminalu, WholeFrameEndsTheReadAtOnce)
{
    // Quiet-time and total time-outs far above the limit of the wait: only
    // the whole frame can end the read.
    port.ustalReadIntervalTimeout(60000);
    port.ustalTimeoutCalkowity(0, 60000);
    port.ustalTimeouty();
    EXPECT_EQ(wymiana(ramkaOdpowiedzi(0x9E, {'K', 'R', 'X'})), 0);
    EXPECT_EQ(port.sprawdzOdbior(0), 0);
    EXPECT_EQ(port.podajLiczbeOdebranych(), 16);
    // The request went out whole.
    EXPECT_EQ(para.czytaj().size(), 13u);
}

TEST_F(PortNaTerminalu, InputBeforeTheRequestIsDropped)
{
    port.ustalReadIntervalTimeout(60000);
    port.ustalTimeoutCalkowity(0, 60000);
    port.ustalTimeouty();
    // A late answer lies in the line before the request goes out.
    para.pisz(ramkaOdpowiedzi(0x9E, {'O', 'L', 'D'}));
    usleep(20000);
    const uint8_t zapytanie[13] = {0x02, 0x0C, 0, 0, 0x30, 0x10, 0x30, 0x10, 0, 0xA0, 0xDE, 0x0A, 0x02};
    port.ustalBlokDoWyslania(zapytanie, 13);
    port.wyslij();
    port.odbierz(255);
    EXPECT_EQ(port.czekajNaZdarzenie(200), 1);
    port.zerujZdarzenie(1);
    EXPECT_EQ(port.czekajNaZdarzenie(200), PortRS::CZEKANIE_PRZEKROCZONE);
    para.pisz(ramkaOdpowiedzi(0x9E, {'N', 'E', 'W'}));
    EXPECT_EQ(port.czekajNaZdarzenie(20000), 0);
    EXPECT_EQ(port.podajBuforOdbioru()[11], 'N');
}

TEST_F(PortNaTerminalu, PartialFrameEndsAfterQuietTime)
{
    port.ustalReadIntervalTimeout(30);
    port.ustalTimeoutCalkowity(0, 60000);
    port.ustalTimeouty();
    auto r = ramkaOdpowiedzi(0x9E, {'K', 'R', 'X'});
    r.resize(7);
    EXPECT_EQ(wymiana(r), 0);
    EXPECT_EQ(port.podajLiczbeOdebranych(), 7);
    EXPECT_EQ(port.sprawdzOdbior(0), 0);
    // Noise without a start byte ends the same way.
    EXPECT_EQ(wymiana({0x55, 0x66}), 0);
    EXPECT_EQ(port.podajLiczbeOdebranych(), 2);
}

TEST_F(PortNaTerminalu, SilenceEndsAfterTotalTime)
{
    port.ustalTimeoutCalkowity(0, 40);
    port.ustalTimeouty();
    EXPECT_EQ(wymiana(), 0);
    EXPECT_EQ(port.podajLiczbeOdebranych(), 0);
    EXPECT_EQ(port.sprawdzOdbior(0), 2);
}

TEST_F(PortNaTerminalu, RequestWaitsForThePendingRead)
{
    port.ustalTimeoutCalkowity(0, 60000);
    port.ustalTimeouty();
    const uint8_t zapytanie[13] = {0x02, 0x0C, 0, 0, 0x30, 0x10, 0x30, 0x10, 0, 0xA0, 0xDE, 0x0A, 0x02};
    port.ustalBlokDoWyslania(zapytanie, 13);
    port.wyslij();
    port.odbierz(255);
    port.ustalZdarzenie(3);
    EXPECT_EQ(port.czekajNaZdarzenie(100), 1);
    port.zerujZdarzenie(1);
    EXPECT_EQ(port.czekajNaZdarzenie(100), PortRS::CZEKANIE_PRZEKROCZONE);
    para.pisz(ramkaOdpowiedzi(0x9E, {1}));
    EXPECT_EQ(port.czekajNaZdarzenie(20000), 0);
    port.zerujZdarzenie(0);
    EXPECT_EQ(port.czekajNaZdarzenie(100), 3);
    // Abandoning the exchange also drops a request not yet taken.
    port.odbierz(255);
    port.przerwijWymiane();
    EXPECT_EQ(port.czekajNaZdarzenie(0), PortRS::CZEKANIE_PRZEKROCZONE);
}

TEST_F(PortNaTerminalu, HangUpEndsTheReadWithAFault)
{
    port.ustalTimeoutCalkowity(0, 60000);
    port.ustalTimeouty();
    ::close(para.master);
    ::close(para.terminal);
    para.master = para.terminal = -1;
    EXPECT_EQ(wymiana(), 0);
    EXPECT_EQ(port.czyBladOdczytu(), 1);
}

TEST_F(PortNaTerminalu, BlockedAfterElevenFramesThatNeverLeave)
{
    port.ustalTimeoutCalkowity(0, 1);
    port.ustalTimeouty();
    // Output of the terminal stopped: writes are taken by nobody.
    ASSERT_EQ(tcflow(para.terminal, TCOOFF), 0);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(port.czyZablokowany(), 0) << i;
        EXPECT_EQ(wymiana(), 0);
    }
    EXPECT_EQ(port.czyZablokowany(), 1);
    // Frames that do leave restart the count; a new open clears the flag.
    tcflow(para.terminal, TCOON);
    ASSERT_EQ(port.otworz(), 0);
    EXPECT_EQ(port.czyZablokowany(), 0);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(wymiana(), 0);
    EXPECT_EQ(port.czyZablokowany(), 0);
}

TEST(PortRS, OnlyTerminalsAreOpened)
{
    InterfejsUI cisza;
    ustalInterfejsUI(&cisza);
    // A regular file named as a port keeps its contents; /dev/null is no port.
    const std::string plik = "/dev/shm/vt" + std::to_string(getpid() % 10);
    {
        const int f = ::open(plik.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
        ASSERT_GE(f, 0);
        ASSERT_EQ(::write(f, "abc", 3), 3);
        ::close(f);
    }
    for (const std::string& nazwa : {plik.substr(5), std::string("null")}) {
        PortRS p(nazwa.c_str());
        EXPECT_EQ(p.otworz(), 1) << nazwa;
        EXPECT_EQ(p.podajPowod(), PortRS::Powod::NieTerminal) << nazwa;
        EXPECT_EQ(p.czyOtwarty(), 0) << nazwa;
        EXPECT_NE(p.podajOpisBledu().find(nazwa), std::string::npos) << nazwa;
        EXPECT_EQ(p.ustalBlokDoWyslania(reinterpret_cast<const uint8_t*>("xyz"), 3), 1);
    }
    struct stat st {};
    ASSERT_EQ(::stat(plik.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 3);
    ::unlink(plik.c_str());
    ustalInterfejsUI(nullptr);
}

TEST(PortRS, WithoutAWakeUpDescriptorNothingOpensUntilOneCanBeMade)
{
    InterfejsUI cisza;
    ustalInterfejsUI(&cisza);
    Para para;
    // Every descriptor taken: the port object cannot create its eventfd, and
    // an open meanwhile cannot either.
    std::unique_ptr<PortRS> port;
    const int wynik = bezWolnychDeskryptorow([&] {
        port = std::make_unique<PortRS>(para.nazwa.c_str());
        return port->otworz();
    });

    ASSERT_EQ(wynik, 1);
    EXPECT_EQ(port->podajPowod(), PortRS::Powod::BrakBudzika);
    EXPECT_EQ(port->czyOtwarty(), 0);
    EXPECT_NE(port->podajOpisBledu().find(para.nazwa), std::string::npos);
    EXPECT_NE(doUtf8(port->podajOpisBledu(), 1250).find("(program ma otwartych zbyt wiele plików)"), std::string::npos)
        << port->podajOpisBledu();
    // A worker waiting on it still sees a request and the quit event.
    auto czekanie = std::async(std::launch::async, [&] { return port->czekajNaZdarzenie(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    port->zakonczWatek();
    ASSERT_EQ(czekanie.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(czekanie.get(), 4);
    port->zerujZdarzenie(4);

    // Descriptors free again: the next open makes the wake-up descriptor and
    // opens the port, with no restart of the program.
    EXPECT_EQ(port->otworz(), 0);
    EXPECT_EQ(port->podajPowod(), PortRS::Powod::Brak);
    EXPECT_EQ(port->czyOtwarty(), 1);
    auto drugie = std::async(std::launch::async, [&] { return port->czekajNaZdarzenie(); });
    port->zakonczWatek();
    ASSERT_EQ(drugie.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(drugie.get(), 4);
    EXPECT_EQ(port->zamknij(), 0);
    ustalInterfejsUI(nullptr);
}
