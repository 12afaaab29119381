// The engine's rules without a line: error kinds, retry timing, progress, the
// step over blocks and the answer handlers.
#include <gtest/gtest.h>

#include <functional>

#include "pomoc_lacza.h"
#include "qam.h"
#include "strefa.h"
#include "wyjscie.h"
#include "lk.h"

namespace {

struct Prog {
    const char* nazwa;
    std::function<void()> zwieksz;
    int prog;  // the kind appears at prog + 1 counts
    int rodzaj;
};

std::vector<Prog> progi()
{
    return {
        {"panel type", [] { transmisja->zwiekszLicznikBledowTypuCentrali(); }, 2, Transmisja::BLAD_TYPU_CENTRALI},
        {"data", [] { transmisja->zwiekszLicznikBledowDanych(); }, 5, Transmisja::BLAD_DANYCH},
        {"no answer", [] { transmisja->zwiekszLicznikBrakuOdpowiedzi(); }, 3, Transmisja::BRAK_ODPOWIEDZI},
        {"range", [] { transmisja->zwiekszLicznikBledowZakresu(); }, 3, Transmisja::BLAD_ZAKRESU},
        {"transmission", [] { transmisja->zwiekszLicznikBledowTransmisji(); }, 3, Transmisja::BLAD_TRANSMISJI},
        {"access", [] { transmisja->zwiekszLicznikBledowDostepu(); }, 3, Transmisja::BRAK_DOSTEPU},
        {"missing port", [] { transmisja->zwiekszLicznikBrakuPortu(); }, 0, Transmisja::BRAK_PORTU},
    };
}

// Restores a class's transfer flag when the test ends.
template <class T>
struct Flaga {
    explicit Flaga(uint8_t f) : stara(T::doTransmisji.load()) { T::ustalDoTransmisji(f); }
    ~Flaga() { T::ustalDoTransmisji(stara); }
    uint8_t stara;
};

}  // namespace

TEST(Transmisja, ErrorKindAppearsAboveItsThreshold)
{
    SilnikBezWatku s;
    for (const Prog& p : progi()) {
        transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
        for (int i = 0; i < p.prog; ++i)
            p.zwieksz();
        EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), 0) << p.nazwa;
        p.zwieksz();
        EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), p.rodzaj) << p.nazwa;
        // The connect dialog's test takes any count.
        transmisja->zerujLicznikiBledow();
        p.zwieksz();
        EXPECT_EQ(transmisja->sprawdzLicznikiBledowMin(), p.rodzaj) << p.nazwa;
        EXPECT_EQ(transmisja->podajLicznikBrakuOdpowiedzi(0) + transmisja->podajLicznikBledowDanych(0) +
                      transmisja->podajLicznikBledowZakresu(0) + transmisja->podajLicznikBledowTransmisji(0) +
                      transmisja->podajLicznikBledowDostepu(0) + transmisja->podajLicznikBledowTypuCentrali(0) +
                      transmisja->podajLicznikBrakuPortu(0),
                  1)
            << p.nazwa;
    }
}

TEST(Transmisja, FirstKindInOrderWinsAndTotalsSurviveReset)
{
    SilnikBezWatku s;
    for (int i = 0; i < 6; ++i)
        transmisja->zwiekszLicznikBledowDanych();
    for (int i = 0; i < 3; ++i)
        transmisja->zwiekszLicznikBledowTypuCentrali();
    EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), Transmisja::BLAD_TYPU_CENTRALI);
    transmisja->ustalBlad(1);
    transmisja->zerujLicznikiBledow();
    EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), 0);
    EXPECT_EQ(transmisja->czyBlad(), 0);
    EXPECT_EQ(transmisja->podajLicznikBledowDanych(1), 6);
    transmisja->ustalTypTransmisji(Transmisja::ODCZYT);
    EXPECT_EQ(transmisja->podajLicznikBledowDanych(1), 0);
}

TEST(Transmisja, RetryTimerSendsWhenDue)
{
    SilnikBezWatku s;
    // Counts ticks until the tick that signals a request.
    auto tikiDoZadania = [] {
        for (int t = 1; t <= 20; ++t) {
            transmisja->zgloszenieTimerPonowienia();
            if (SilnikBezWatku::zadanie())
                return t;
        }
        return 0;
    };
    transmisja->ustalTypTransmisji(Transmisja::TEST);
    EXPECT_EQ(tikiDoZadania(), 3);
    EXPECT_EQ(tikiDoZadania(), 3);

    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
    EXPECT_EQ(tikiDoZadania(), 7);
    transmisja->zwiekszLicznikBrakuOdpowiedzi();
    transmisja->ustalBlad(0);
    EXPECT_EQ(tikiDoZadania(), 2);
    EXPECT_EQ(transmisja->czyBlad(), 0);  // a count below its threshold is no error yet

    // Range errors do not shorten the wait.
    transmisja->ustalTypTransmisji(Transmisja::ODCZYT);
    transmisja->zwiekszLicznikBledowZakresu();
    EXPECT_EQ(tikiDoZadania(), 7);

    // A kind above its threshold raises the error flag on the tick.
    for (int i = 0; i < 4; ++i)
        transmisja->zwiekszLicznikBrakuOdpowiedzi();
    transmisja->ustalBlad(0);
    transmisja->zgloszenieTimerPonowienia();
    EXPECT_EQ(transmisja->czyBlad(), 1);

    // After start-up the first tick sends at once; while stopped nothing is sent.
    transmisja->dopalLicznikPonowienia();
    transmisja->ustalStop(1);
    EXPECT_EQ(tikiDoZadania(), 0);
    transmisja->ustalStop(0);
    transmisja->dopalLicznikPonowienia();
    EXPECT_EQ(tikiDoZadania(), 1);
}

TEST(Transmisja, ProgressMayPassHundred)
{
    SilnikBezWatku s;
    transmisja->ustalTypTransmisji(Transmisja::PAMIEC);
    transmisja->ustalBlokPamieci(10, 10);
    EXPECT_EQ(transmisja->podajPostep(), 0);
    EXPECT_EQ(transmisja->sprawdzNrBloku(), 0);
    transmisja->ustalBlokPamieci(0, 2);
    for (int i = 0; i < 3; ++i)
        transmisja->zwiekszNrBloku();
    EXPECT_EQ(transmisja->podajPostep(), 150);
}

TEST(Transmisja, WeightedBlockCountFollowsClassFlags)
{
    SilnikBezWatku s(4);
    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
    transmisja->ustalBlokDanych(0, liczbaObiektow);
    const int biw = obiekty[bazaBiw]->czyDoTransmisji() ? liczbaBiw : 0;
    const int wszystkie = liczbaByn + liczbaStref + liczbaElementow + 2 * liczbaPk + 2 * liczbaLs + liczbaLk +
                          2 * liczbaQel + 16 * liczbaQam + 2 * liczbaHup + 2 * liczbaHib + 8 * liczbaQov +
                          biw + 2 * liczbaJav + 32 * liczbaJav90 + 5 * liczbaWud;
    EXPECT_EQ(transmisja->podajLiczbeBlokow(), wszystkie);
    {
        Flaga<Qam> bezQam(0);
        transmisja->ustalBlokDanych(0, liczbaObiektow);
        EXPECT_EQ(transmisja->podajLiczbeBlokow(), wszystkie - 16 * liczbaQam);
    }
    // The description of the current block is ready for the transfer window.
    transmisja->ustalBlokDanych(bazaStref, liczbaObiektow);
    EXPECT_EQ(transmisja->podajStanPostepu().opis, obiekty[bazaStref]->podajOpis());
    EXPECT_EQ(transmisja->podajStanPostepu().procent, 0);
}

TEST(Transmisja, StepSkipsUnselectedClassesUntilTheEnd)
{
    SilnikBezWatku s(4);
    Flaga<Ls> bezLs(0);
    Flaga<Lk> bezLk(0);
    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
    SilnikBezWatku::identyfikacjaZapisu();
    transmisja->ustalBlokDanych(bazaPk + liczbaPk - 1, liczbaObiektow);
    transmisja->zwiekszNrBloku();
    EXPECT_EQ(transmisja->podajElement(), bazaByn);
    EXPECT_EQ(transmisja->podajWykonaneBloki(), 1);  // skipped objects are not counted

    // With nothing selected after the current block the step ends on the last
    // block, and the accepted answer raises the end flag without a request.
    Flaga<Pk> bezPk(0);
    transmisja->ustalBlokDanych(bazaPk, bazaByn);
    transmisja->zwiekszLiczbeZapytan();
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x76, {1}));
    EXPECT_EQ(transmisja->podajElement(), bazaByn);
    EXPECT_EQ(transmisja->czyKoniec(), 1);
    EXPECT_FALSE(SilnikBezWatku::zadanie());
}

TEST(Transmisja, WriteAnswers)
{
    SilnikBezWatku s(4);
    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
    SilnikBezWatku::identyfikacjaZapisu();
    transmisja->ustalBlokDanych(bazaPk, liczbaObiektow);
    struct Przypadek {
        uint8_t kod;
        int dostep, dane;
    };
    for (const Przypadek& p : {Przypadek{3, 1, 0}, Przypadek{0, 0, 1}, Przypadek{2, 0, 1}}) {
        transmisja->zerujLicznikiBledow();
        SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x76, {p.kod}));
        EXPECT_EQ(transmisja->podajLicznikBledowDostepu(0), p.dostep) << int(p.kod);
        EXPECT_EQ(transmisja->podajLicznikBledowDanych(0), p.dane) << int(p.kod);
        EXPECT_EQ(transmisja->podajElement(), bazaPk);
        EXPECT_FALSE(SilnikBezWatku::zadanie());
    }
    // Two requests taken (a resend) for one accepted answer: the block goes again.
    transmisja->zwiekszLiczbeZapytan();
    transmisja->zwiekszLiczbeZapytan();
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x76, {1}));
    EXPECT_EQ(transmisja->podajElement(), bazaPk);
    EXPECT_EQ(transmisja->podajLiczbeZapytan(), 0);
    EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), 0);
    EXPECT_TRUE(SilnikBezWatku::zadanie());
    transmisja->zwiekszLiczbeZapytan();
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x76, {1}));
    EXPECT_EQ(transmisja->podajElement(), bazaPk + 1);
    EXPECT_TRUE(SilnikBezWatku::zadanie());

    // Start byte, completeness, sum and panel type are judged first.
    auto zla = ramkaOdpowiedzi(0x76, {1});
    zla[0] = 0x03;
    SilnikBezWatku::odbierz(zla);
    auto ucieta = ramkaOdpowiedzi(0x76, {1});
    ucieta.pop_back();
    SilnikBezWatku::odbierz(ucieta);
    EXPECT_EQ(transmisja->podajLicznikBledowDanych(0), 2);
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x76, {1}, 0x00));
    EXPECT_EQ(transmisja->podajLicznikBledowTypuCentrali(0), 1);
    EXPECT_EQ(transmisja->podajElement(), bazaPk + 1);
}

TEST(Transmisja, LinkTestAnswers)
{
    SilnikBezWatku s(4);
    transmisja->ustalTypTransmisji(Transmisja::TEST);
    const std::vector<uint8_t> identyfikacja = {'K', 'R', 'X', '7', '2', '0', '0', 'V', '3', '.', '7'};
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x9E, identyfikacja, 0xA0));
    EXPECT_EQ(wersjaZgloszona(), 37);
    EXPECT_EQ(centrala->podajTypWykryty(), 5);
    // A type-5 panel's firmware does not gate this type-4 configuration.
    EXPECT_EQ(centrala->podajWersje(), Centrala::WERSJA_BEZ_CENTRALI);
    EXPECT_EQ(transmisja->podajKrokTestu(), 2);

    // An event count of 0 is refused and the step stays.
    pamiecZdarzen->ustalZnanaLiczba(0);
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x36, {0, 0, 0, 0, 0}));
    EXPECT_EQ(transmisja->podajLicznikBledowZakresu(0), 1);
    EXPECT_EQ(transmisja->podajKrokTestu(), 2);
    EXPECT_EQ(pamiecZdarzen->czyZnanaLiczba(), 0);
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x36, {0, 0, 0, 0x27, 0x10}));
    EXPECT_EQ(pamiecZdarzen->podajLiczbeZdarzen(), 10000);
    EXPECT_EQ(pamiecZdarzen->czyZnanaLiczba(), 1);
    EXPECT_EQ(transmisja->podajKrokTestu(), 3);
    EXPECT_EQ(transmisja->podajLicznikBledowZakresu(0), 0);

    // A short status answer, a foreign identification and an unknown function
    // are range errors; the link test never signals a request itself.
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x36, {0, 0, 0}));
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x9E, {'A', 'B', 'C'}));
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x12, {1}));
    EXPECT_EQ(transmisja->podajLicznikBledowZakresu(0), 3);
    EXPECT_FALSE(SilnikBezWatku::zadanie());

    // The kind of a data error is kept: 1 start byte, 2 sum.
    auto zla = ramkaOdpowiedzi(0x9E, identyfikacja);
    zla[0] = 0;
    SilnikBezWatku::odbierz(zla);
    EXPECT_EQ(transmisja->podajTypBleduDanych(), 1);
    zla = ramkaOdpowiedzi(0x9E, identyfikacja);
    zla.back() ^= 1;
    SilnikBezWatku::odbierz(zla);
    EXPECT_EQ(transmisja->podajTypBleduDanych(), 2);
}

TEST(Transmisja, ReadAnswerRefusedByTheObjectIsARangeErrorAnotherObjectsADataError)
{
    SilnikBezWatku s(4);
    transmisja->ustalTypTransmisji(Transmisja::ODCZYT);
    transmisja->ustalBlokDanych(bazaStref, liczbaObiektow);
    uint8_t ramka[Transmisja::MAKS_RAMKI];
    ASSERT_GT(transmisja->wyslijDane(ramka), 0);  // the request of zone 1
    uint8_t rekord[MAKS_DLUGOSC_BLOKU] = {};
    obiekty[bazaStref]->kodujBlok(rekord);
    const int n = obiekty[bazaStref]->podajDlugoscBloku();
    const std::vector<uint8_t> dobre(rekord, rekord + n);
    std::vector<uint8_t> dane = dobre;
    dane[2] = 0;  // variant 0: refused
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0xA4, dane));
    EXPECT_EQ(transmisja->podajLicznikBledowZakresu(0), 1);
    EXPECT_EQ(transmisja->podajElement(), bazaStref);
    EXPECT_FALSE(SilnikBezWatku::zadanie());
    // A record shorter than the object's is refused too, never read past.
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0xA4, {0, 1}));
    EXPECT_EQ(transmisja->podajLicznikBledowZakresu(0), 2);
    // Another zone's record, or the answer of another function, is not the
    // answer to this request: a data error.
    dane = dobre;
    dane[0] = 0xFF;
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0xA4, dane));
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0xA5, dobre));
    EXPECT_EQ(transmisja->podajLicznikBledowDanych(0), 2);
    EXPECT_EQ(transmisja->podajLicznikBledowZakresu(0), 2);
    EXPECT_EQ(transmisja->podajElement(), bazaStref);
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0xA4, dobre));
    EXPECT_EQ(transmisja->podajElement(), bazaStref + 1);
    EXPECT_EQ(transmisja->podajLicznikBledowZakresu(0), 0);
    EXPECT_TRUE(SilnikBezWatku::zadanie());
}

TEST(Transmisja, EventRangeWithoutBlocksEndsOnFirstAnswer)
{
    SilnikBezWatku s;
    transmisja->ustalTypTransmisji(Transmisja::PAMIEC);
    transmisja->ustalBlokPamieci(10, 10);
    EXPECT_EQ(transmisja->wyslijDanePamiec(nullptr), 0);  // nothing to ask for
    SilnikBezWatku::odbierz(ramkaOdpowiedzi(0x36, {0, 0, 10, 0, 20, 'A', 0}));
    EXPECT_EQ(transmisja->czyKoniec(), 1);
    EXPECT_EQ(pamiecZdarzen->podajLiczbeOdczytanych(), 0);
}
