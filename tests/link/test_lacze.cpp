// The link end to end: the worker thread and the port over a pseudo-terminal,
// against the simulated panel.
#include <gtest/gtest.h>

#include <termios.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

#include "centrala.h"
#include "kodowanie.h"
#include "pamieczdarzen.h"
#include "pomoc_lacza.h"
#include "portrs.h"
#include "qov.h"
#include "stanowisko.h"
#include "transmisjaRS.h"
#include "uslugilacza.h"

using Usterka = SymulatorCentrali::Usterka;

TEST(Lacze, PollingSwitchesDetectedTypeAndVersion)
{
    Stanowisko s(0, 5, 37);
    ASSERT_TRUE(s.polacz());
    EXPECT_EQ(centrala->podajTypWykryty(), 5);
    EXPECT_EQ(wersjaZgloszona(), 37);
    // The start-up root is of another model: the panel's firmware gates none
    // of it.
    EXPECT_EQ(centrala->podajWersje(), Centrala::WERSJA_BEZ_CENTRALI);
    EXPECT_EQ(pamiecZdarzen->podajLiczbeZdarzen(), 100);

    s.sym.ustalTyp(3);
    s.sym.ustalWersje(18);
    s.sym.ustalPamiec(0, 250);
    EXPECT_TRUE(s.czekajAz([] {
        return centrala->podajTypWykryty() == 3 && wersjaZgloszona() == 18 &&
               pamiecZdarzen->podajLiczbeZdarzen() == 250;
    }));
    EXPECT_EQ(centrala->podajWersje(), Centrala::WERSJA_BEZ_CENTRALI);
    // The model switch stops polling with the worker idle, then polling goes on
    // and fills the new root.
    ASSERT_EQ(zmienCentrale(centrala->podajTypWykryty()), 0);
    EXPECT_EQ(centrala->podajTyp(), 3);
    // The new root starts with what the panel reported, before any answer
    // comes to it: nothing runs under a firmware the panel does not have.
    EXPECT_EQ(centrala->podajTypWykryty(), 3);
    EXPECT_EQ(centrala->podajWersje(), 18);
    transmisja->timerPonowieniaOn();
    EXPECT_TRUE(s.czekajAz([] { return centrala->podajTypWykryty() == 3 && centrala->podajWersje() == 18; }));
}

// A panel of another model is polled on: its identification answers reach
// the root, and none of them gates this configuration; a switch to the
// panel's model takes the firmware it reported last.
TEST(Lacze, APanelOfAnotherModelNeverGatesTheConfiguration)
{
    Stanowisko s(4, 3, 13);
    ASSERT_TRUE(s.polacz());
    EXPECT_EQ(centrala->podajTypWykryty(), 3);
    EXPECT_EQ(wersjaZgloszona(), 13);
    EXPECT_EQ(centrala->podajWersjePanelu(), 0);
    s.sym.ustalWersje(12);
    bool bezBram = true;
    EXPECT_TRUE(s.czekajAz([&] {
        bezBram = bezBram && centrala->podajWersje() == Centrala::WERSJA_BEZ_CENTRALI &&
                  Qov::podajMaksWariant() == 3 && !Qov::czyStaryRekord();
        return wersjaZgloszona() == 12;
    }));
    EXPECT_TRUE(bezBram);
    ASSERT_EQ(zmienCentrale(3), 0);
    EXPECT_EQ(centrala->podajWersje(), 12);
    EXPECT_EQ(centrala->podajWersjePanelu(), 12);
    EXPECT_TRUE(Qov::czyStaryRekord());
    transmisja->timerPonowieniaOn();
}

TEST(Lacze, RootReplacedWhileAnswersAreInFlight)
{
    // Slow answers: most model switches meet an exchange in flight, which is
    // abandoned before the old root goes.
    Stanowisko s(0, 4, 40);
    s.sym.ustalTempo(0, 8);
    s.tikMs = 1;
    ASSERT_TRUE(s.polacz());
    for (int i = 0; i < 20; ++i) {
        s.czekajAz([] { return false; }, 7);
        ASSERT_EQ(zmienCentrale(i % 2 ? 3 : 5), 0);
        transmisja->timerPonowieniaOn();
    }
    EXPECT_TRUE(s.czekajAz([] { return centrala->podajTypWykryty() == 4; }));
}

TEST(Lacze, EventAndAlarmMemory)
{
    struct Przypadek {
        int typPamieci, pierwsze, ostatnie;
    };
    for (const Przypadek& p : {Przypadek{0, 91, 100}, Przypadek{2, 0, 9}}) {
        Stanowisko s(6, 6);
        ASSERT_TRUE(s.polacz());
        ASSERT_TRUE(s.czekajNaLiczbeZdarzen(p.typPamieci));
        ASSERT_TRUE(s.rozpocznijOdczytPamieci(p.pierwsze, p.ostatnie));
        ASSERT_EQ(s.przeprowadz(), 0);
        const int n = p.ostatnie - p.pierwsze + 1;
        ASSERT_EQ(pamiecZdarzen->podajLiczbeOdczytanych(), n);
        EXPECT_EQ(transmisja->podajPostep(), 100);
        for (int i = 0; i < n; ++i) {
            const Zdarzenie* z = pamiecZdarzen->podajZdarzenie(i);
            const int numer = p.pierwsze + i;
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(z->podajNumer(), numer);
            const std::string tekst = SymulatorCentrali::tekstZdarzenia(p.typPamieci, numer);
            EXPECT_EQ(z->podajLinie(1), tekst.substr(0, tekst.find('\r')));
            EXPECT_EQ(z->podajLinie(2), tekst.substr(tekst.find('\r') + 1));
            const int liczba = p.typPamieci == 2 ? 30 : 100;
            EXPECT_EQ(z->podajNazwe(), "Zdarzenie nr " + std::to_string(liczba - numer));
        }
        // The transfer window shows the last record read.
        EXPECT_EQ(transmisja->podajStanPostepu().opis, pamiecZdarzen->podajZdarzenie(n - 1)->podajNazwe());
    }
}

TEST(Lacze, EachMisbehaviourGivesItsErrorKind)
{
    struct Przypadek {
        const char* nazwa;
        Usterka usterka;
        int pauzaMs;
        bool pamiec;  // on an event-memory read, else on a write
        int rodzaj;
        int (Transmisja::*licznik)(int) const;
        int prog;
    };
    const Przypadek przypadki[] = {
        {"silence", Usterka::Cisza, 0, false, Transmisja::BRAK_ODPOWIEDZI, &Transmisja::podajLicznikBrakuOdpowiedzi, 3},
        {"noise", Usterka::Szum, 0, false, Transmisja::BLAD_DANYCH, &Transmisja::podajLicznikBledowDanych, 5},
        {"sum", Usterka::ZlaSuma, 0, false, Transmisja::BLAD_DANYCH, &Transmisja::podajLicznikBledowDanych, 5},
        {"start byte", Usterka::ZlyStart, 0, false, Transmisja::BLAD_DANYCH, &Transmisja::podajLicznikBledowDanych, 5},
        {"split", Usterka::Podzial, 80, false, Transmisja::BLAD_DANYCH, &Transmisja::podajLicznikBledowDanych, 5},
        {"panel type", Usterka::NieznanyTyp, 0, false, Transmisja::BLAD_TYPU_CENTRALI,
         &Transmisja::podajLicznikBledowTypuCentrali, 2},
        {"access", Usterka::BrakDostepu, 0, false, Transmisja::BRAK_DOSTEPU, &Transmisja::podajLicznikBledowDostepu, 3},
        {"range", Usterka::Zakres, 0, true, Transmisja::BLAD_ZAKRESU, &Transmisja::podajLicznikBledowZakresu, 3},
    };
    for (const Przypadek& p : przypadki) {
        Stanowisko s(6, 6);
        ASSERT_TRUE(s.polacz()) << p.nazwa;
        ASSERT_TRUE(s.czekajNaLiczbeZdarzen(0));
        // Every misbehaviour but silence answers: a generous no-answer time
        // keeps a busy machine's late answer from counting as a missed one.
        if (p.usterka != Usterka::Cisza)
            s.ustalCzasy(20, 3000);
        s.sym.ustalUsterke(p.usterka, -1, p.pauzaMs);
        if (p.pamiec)
            ASSERT_TRUE(s.rozpocznijOdczytPamieci(1, 20));
        else
            s.rozpocznijZapis();
        EXPECT_EQ(s.przeprowadz(), p.rodzaj) << p.nazwa;
        // The kind shows on the first count above the threshold.
        EXPECT_EQ((transmisja->*p.licznik)(0), p.prog + 1) << p.nazwa;
        EXPECT_EQ(transmisja->podajElement(), p.pamiec ? 1 : 0) << p.nazwa;
    }
}

TEST(Lacze, AnswerSplitWithinTheQuietTimeIsWhole)
{
    Stanowisko s(6, 6);
    // A quiet time fifty times the pause: a machine busy enough to stretch
    // the 20 ms pause past it would stretch every answer as well.
    s.ustalCzasy(1000, 3000);
    ASSERT_TRUE(s.polacz());
    s.sym.ustalUsterke(Usterka::Podzial, 5, 20);
    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
    transmisja->ustalBlokDanych(bazaPk, bazaPk + 3);
    portRS->ustalZdarzenie(3);
    EXPECT_EQ(s.przeprowadz(), 0);
    EXPECT_EQ(transmisja->podajLicznikBledowDanych(1), 0);
}

TEST(Lacze, InterruptedWriteStoresExactlyWhatWasSent)
{
    Stanowisko s(6, 6);
    ASSERT_TRUE(s.polacz());
    ASSERT_TRUE(s.zapisz());
    const auto czyste = s.sym.podajRekordy();
    ASSERT_FALSE(czyste.empty());

    s.sym.zerujRekordy();
    // Faults strike at several places of the transfer; after each the
    // transfer is resumed as the error dialogs do.
    struct Uderzenie {
        Usterka usterka;
        int ile, pauza, po;
    };
    // clang-format off
    const Uderzenie uderzenia[] = {{Usterka::Szum, 7, 0, 40},      {Usterka::Cisza, 5, 0, 30},
                                   {Usterka::ZlaSuma, 3, 0, 50},   {Usterka::Podzial, 7, 60, 20},
                                   {Usterka::BrakDostepu, 4, 0, 60}, {Usterka::ZlyStart, 6, 0, 10}};
    // clang-format on
    std::atomic<bool> dalej{true};
    std::thread psuj([&] {
        for (const Uderzenie& u : uderzenia) {
            const long przed = s.sym.podajStatystyke().wymiany;
            s.sym.ustalUsterke(u.usterka, u.ile, u.pauza, u.po);
            while (dalej && s.sym.podajStatystyke().wymiany < przed + u.po + u.ile + 5)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::vector<int> bledy;
    const bool ok = s.zapisz(&bledy);
    dalej = false;
    psuj.join();
    ASSERT_TRUE(ok);
    EXPECT_GE(bledy.size(), 3u);
    EXPECT_EQ(s.sym.podajRekordy(), czyste);
}

TEST(Lacze, AnswersWhileStoppedAreDropped)
{
    Stanowisko s(6, 6);
    ASSERT_TRUE(s.polacz());
    s.sym.ustalTempo(0, 60);
    const long przed = s.sym.podajStatystyke().odpowiedzi;
    const long wymiany = s.sym.podajStatystyke().wymiany;
    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
    transmisja->ustalBlokDanych(bazaPk, bazaPk + 2);
    portRS->ustalZdarzenie(3);
    // Stopped while the answer is on its way (as when an error dialog opens).
    ASSERT_TRUE(s.czekajAz([&] { return s.sym.podajStatystyke().wymiany > wymiany; }, 5000, false));
    transmisja->ustalStop(1);
    ASSERT_TRUE(s.czekajAz([&] { return s.sym.podajStatystyke().odpowiedzi > przed; }, 5000, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(transmisja->podajElement(), bazaPk);
    EXPECT_EQ(transmisja->podajLicznikBrakuOdpowiedzi(1), 0);
    // Resumed, the same block goes again and the transfer ends.
    s.wznow();
    EXPECT_EQ(s.przeprowadz(), 0);
    EXPECT_EQ(transmisja->podajElement(), bazaPk + 2);
}

TEST(Lacze, LateAnswerIsNotTakenForTheNextRequest)
{
    Stanowisko s(6, 6);
    ASSERT_TRUE(s.polacz());
    ASSERT_TRUE(s.czekajNaLiczbeZdarzen(0));
    // The answer to the third record request comes after the read has given up.
    s.sym.ustalUsterke(Usterka::Spoznienie, 1, 250, 2);
    const long przed = s.sym.podajStatystyke().odpowiedzi;
    ASSERT_TRUE(s.rozpocznijOdczytPamieci(1, 5));
    ASSERT_TRUE(s.czekajAz([] { return transmisja->podajLicznikBrakuOdpowiedzi(0) == 1; }, 5000, false));
    ASSERT_TRUE(s.czekajAz([&] { return s.sym.podajStatystyke().odpowiedzi >= przed + 3; }, 5000, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Now the resend.
    ASSERT_EQ(s.przeprowadz(), 0);
    EXPECT_EQ(transmisja->podajLicznikBledowZakresu(1), 0);
    EXPECT_EQ(transmisja->podajLicznikBrakuOdpowiedzi(1), 1);
    ASSERT_EQ(pamiecZdarzen->podajLiczbeOdczytanych(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pamiecZdarzen->podajZdarzenie(i)->podajNumer(), i + 1);
}

TEST(Lacze, BlockedPortIsCountedAndClosed)
{
    Stanowisko s(6, 6);
    ASSERT_TRUE(s.polacz());
    // Requests taken while stopped send nothing and do not count.
    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
    transmisja->ustalBlokDanych(bazaPk, bazaPk + 2);
    transmisja->ustalStop(1);
    ASSERT_TRUE(s.czekajNaZaleglePytania());  // a poll already on the line
    const int zapytania = transmisja->podajLiczbeZapytan();
    const long wymiany = s.sym.podajStatystyke().wymiany;
    for (int i = 0; i < 15; ++i) {
        const int oczekiwane = zapytania + i + 1;
        portRS->ustalZdarzenie(3);
        ASSERT_TRUE(s.czekajAz([&] { return transmisja->podajLiczbeZapytan() == oczekiwane; }, 5000, false));
    }
    EXPECT_EQ(portRS->czyZablokowany(), 0);
    EXPECT_EQ(s.sym.podajStatystyke().wymiany, wymiany);

    // A line that takes no bytes: frames pile up until the port counts as
    // blocked, which the next tick turns into a missing port and a closed port.
    ASSERT_EQ(tcflow(s.sym.deskryptorTerminala(), TCOOFF), 0);
    std::vector<int> bledy;
    EXPECT_FALSE(s.zapisz(&bledy));
    ASSERT_FALSE(bledy.empty());
    EXPECT_EQ(bledy.back(), Transmisja::BRAK_PORTU);
    EXPECT_EQ(portRS->czyOtwarty(), 0);
    EXPECT_EQ(transmisja->czyTrybOffLine(), 1);
    EXPECT_EQ(transmisja->podajLicznikBrakuPortu(0), 1);
    tcflow(s.sym.deskryptorTerminala(), TCOON);
}

TEST(Lacze, PortThatVanishesIsAMissingPortWithItsNameAndReason)
{
    Stanowisko s(4, 4);
    ASSERT_TRUE(s.polacz());
    EXPECT_EQ(portRS->czyUtracony(), 0);
    EXPECT_EQ(portRS->podajOpisUtraty(), std::string());
    // The adapter is pulled out in the middle of a read: the line hangs up.
    s.sym.ustalUsterke(Usterka::Odlaczenie, 1, 0, 20);
    s.rozpocznijOdczyt();
    EXPECT_EQ(s.przeprowadz(), Transmisja::BRAK_PORTU);
    EXPECT_EQ(transmisja->podajLicznikBledowTransmisji(1), 0);  // never a retryable line fault
    EXPECT_EQ(portRS->czyUtracony(), 1);
    const std::string opis = portRS->podajOpisUtraty();
    EXPECT_NE(opis.find(s.sym.nazwaPortu()), std::string::npos) << opis;
    // The system's reason in the language, never in the system's own words.
    EXPECT_NE(doUtf8(opis, 1250).find("błąd wejścia/wyjścia"), std::string::npos) << opis;
    EXPECT_EQ(opis.find(std::strerror(EIO)), std::string::npos) << opis;
}

TEST(Lacze, ShutdownEndsTheWorkerBeforeThePortAndEngineGo)
{
    for (bool najpierwWatek : {true, false}) {
        SymulatorCentrali sym(4, 40);
        sym.ustalUsterke(Usterka::Cisza);
        InterfejsUI cisza;
        ustalInterfejsUI(&cisza);
        zainstalujLacze();
        lacze().uruchom();
        EXPECT_TRUE(czyWatekTransmisjiDziala());
        ASSERT_NE(portRS, nullptr);
        portRS->ustalNazwePortu(sym.nazwaPortu().c_str());
        ASSERT_EQ(portRS->otworz(), 0);
        portRS->ustalKonfiguracje();
        portRS->ustalTimeouty();
        // An exchange in flight when the program ends.
        portRS->ustalZdarzenie(3);
        while (sym.podajStatystyke().wymiany == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(lacze().poleUrzadzenia(), "/dev");
        if (najpierwWatek) {
            lacze().zakonczWatek();
            EXPECT_FALSE(czyWatekTransmisjiDziala());
            EXPECT_NE(portRS, nullptr);
        }
        lacze().zniszcz();
        EXPECT_FALSE(czyWatekTransmisjiDziala());
        EXPECT_EQ(portRS, nullptr);
        EXPECT_EQ(transmisja, nullptr);
        EXPECT_EQ(pamiecZdarzen, nullptr);
        odinstalujLacze();
        ustalInterfejsUI(nullptr);
    }
}

TEST(Lacze, BarrierKeepsPollingOffUntilTheLastGuardGoes)
{
    Stanowisko s(6, 6);
    ASSERT_TRUE(s.polacz());
    auto wymiany = [&] { return s.sym.podajStatystyke().wymiany; };
    {
        BlokadaLacza zewnetrzna;
        // A request already on the line when the barrier came is still the
        // panel's to take.
        ASSERT_TRUE(s.czekajNaZaleglePytania());
        const long przed = wymiany();
        {
            BlokadaLacza wewnetrzna;
            // What a window's timer or a modal question's event loop may do
            // meanwhile: none of it sends a request.
            transmisja->timerPonowieniaOn();
            EXPECT_FALSE(transmisja->czyTimerWlaczony());
            transmisja->dopalLicznikPonowienia();
            transmisja->zgloszenieTimerPonowienia();
            portRS->ustalZdarzenie(3);
        }
        // The inner guard gone, the outer one still holds.
        transmisja->timerPonowieniaOn();
        EXPECT_FALSE(transmisja->czyTimerWlaczony());
        portRS->ustalZdarzenie(3);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(wymiany(), przed);
        EXPECT_EQ(transmisja->czyTrybOffLine(), 1);
    }
    // The restart asked for during the barrier takes effect now.
    EXPECT_TRUE(transmisja->czyTimerWlaczony());
    const long po = wymiany();
    EXPECT_TRUE(s.czekajAz([&] { return wymiany() > po; }));
    // Without a restart asked for, polling stays off after the barrier.
    {
        BlokadaLacza b;
    }
    EXPECT_FALSE(transmisja->czyTimerWlaczony());
}

TEST(Lacze, EventSlotsAreResetOnlyBetweenWorkerEvents)
{
    Stanowisko s(6, 6);
    ASSERT_TRUE(s.polacz());
    ASSERT_TRUE(s.czekajNaLiczbeZdarzen(0));
    ASSERT_TRUE(s.rozpocznijOdczytPamieci(1, 5));
    ASSERT_EQ(s.przeprowadz(), 0);
    ASSERT_EQ(pamiecZdarzen->podajLiczbeOdczytanych(), 5);
    // While the worker handles an event (here: held as if it did), a reset waits.
    std::unique_lock<std::mutex> obsluga(portRS->mutexObslugi());
    auto reset = std::async(std::launch::async, [] { return pamiecZdarzen->ustalLiczbeOdczytanych(0); });
    EXPECT_EQ(reset.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    EXPECT_EQ(pamiecZdarzen->podajLiczbeOdczytanych(), 5);
    obsluga.unlock();
    ASSERT_EQ(reset.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(pamiecZdarzen->podajLiczbeOdczytanych(), 0);
}
