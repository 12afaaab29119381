// The panel a write goes to: the firmware counts only for the panel that
// reported it, and every write first has the panel on the cable identify
// itself; only a panel of the configuration's model whose firmware takes all
// of it receives a record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "centrala.h"
#include "pomoc_lacza.h"
#include "qov.h"
#include "stanowisko.h"
#include "zgodnosczapisu.h"

namespace {

constexpr uint8_t FUNKCJA_IDENTYFIKACJI = 222;

// A QOV at variant 3: no type-4 panel below 2.7 and no type-3 panel below
// 1.4 takes it.
void qovWariant3() { ASSERT_EQ(tablicaQov[1]->ustalWariant(3), 0); }

// The function code of the request the engine builds next; 0 for none.
int nastepneZadanie()
{
    uint8_t ramka[Transmisja::MAKS_RAMKI] = {};
    return transmisja->wyslijDane(ramka) > 0 ? ramka[10] : 0;
}

}  // namespace

TEST(ZapisDoCentrali, ThePanelOnTheCableIdentifiesItselfBeforeAnyRecord)
{
    struct Panel {
        int typ, wersja;
    };
    enum class Po {
        StarszaWersja,
        NowszaWersja,
        InnyModel
    };
    // clang-format off
    const struct {
        Panel przed;
        Panel starsza, nowsza, inny;
    } przejscia[] = {
        {{3, 42}, {3, 13}, {3, 45}, {4, 16}},
        {{4, 41}, {4, 16}, {4, 44}, {5, 16}},
    };
    // clang-format on
    for (const auto& pr : przejscia)
        for (Po po : {Po::StarszaWersja, Po::NowszaWersja, Po::InnyModel})
            for (bool najpierwIdentyfikacja : {true, false})
                for (bool zapisPoIdentyfikacji : {false, true}) {
                    const Panel nowy = po == Po::StarszaWersja  ? pr.starsza
                                       : po == Po::NowszaWersja ? pr.nowsza
                                                                : pr.inny;
                    SCOPED_TRACE("panel " + std::to_string(pr.przed.typ) + "/" + std::to_string(pr.przed.wersja) +
                                 " -> " + std::to_string(nowy.typ) + "/" + std::to_string(nowy.wersja) +
                                 (najpierwIdentyfikacja ? ", identification first" : ", event count first") +
                                 (zapisPoIdentyfikacji ? ", write after it" : ", write before it"));
                    SilnikBezWatku s(pr.przed.typ);
                    qovWariant3();
                    transmisja->ustalTypTransmisji(Transmisja::TEST);
                    SilnikBezWatku::odbierz(identyfikacja(pr.przed.typ, pr.przed.wersja));
                    SilnikBezWatku::odbierz(liczbaZdarzen(pr.przed.typ));
                    ASSERT_EQ(centrala->podajWersje(), pr.przed.wersja);
                    ASSERT_EQ(ocenZapisDoCentrali().rodzaj, OdmowaZapisu::BRAK);

                    // The cable moves. Asked before the new panel's
                    // identification, the write meets either its event count
                    // or no answer of it at all.
                    const bool innyModel = nowy.typ != pr.przed.typ;
                    if (!najpierwIdentyfikacja)
                        SilnikBezWatku::odbierz(liczbaZdarzen(nowy.typ));
                    if (zapisPoIdentyfikacji)
                        SilnikBezWatku::odbierz(identyfikacja(nowy.typ, nowy.wersja));
                    const bool zidentyfikowany = zapisPoIdentyfikacji;
                    const bool sprzedZmiany = najpierwIdentyfikacja && !zapisPoIdentyfikacji;
                    // A panel of another model reads 4.0 and reports no
                    // firmware, identified or not; one of the same model can
                    // be told only by its identification.
                    const int widziana = sprzedZmiany      ? pr.przed.wersja
                                         : innyModel       ? Centrala::WERSJA_BEZ_CENTRALI
                                         : zidentyfikowany ? nowy.wersja
                                                           : pr.przed.wersja;
                    EXPECT_EQ(centrala->podajWersje(), widziana);
                    EXPECT_EQ(centrala->podajWersjePanelu(), innyModel && !sprzedZmiany ? 0 : widziana);

                    // The menu's and the send dialog's gate, at the moment
                    // the write is asked for.
                    const int typWidziany = sprzedZmiany ? pr.przed.typ : nowy.typ;
                    const OdmowaZapisu bramka = ocenZapisDoCentrali();
                    const OdmowaZapisu::Rodzaj oczekiwanaBramka =
                        typWidziany != pr.przed.typ          ? OdmowaZapisu::INNY_MODEL
                        : widziana < 27 && pr.przed.typ == 4 ? OdmowaZapisu::NIEZGODNOSCI
                        : widziana < 14 && pr.przed.typ == 3 ? OdmowaZapisu::NIEZGODNOSCI
                                                             : OdmowaZapisu::BRAK;
                    EXPECT_EQ(bramka.rodzaj, oczekiwanaBramka);

                    // The write itself, even where the gate let it through
                    // on what it knew: the identification first, then the
                    // verdict on what that answer reported.
                    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
                    transmisja->ustalBlokDanych(0, liczbaObiektow);
                    EXPECT_EQ(nastepneZadanie(), FUNKCJA_IDENTYFIKACJI);
                    SilnikBezWatku::odbierz(identyfikacja(nowy.typ, nowy.wersja));
                    const OdmowaZapisu odmowa = transmisja->podajOdmoweZapisu();
                    const OdmowaZapisu::Rodzaj oczekiwana = innyModel                 ? OdmowaZapisu::INNY_MODEL
                                                            : po == Po::StarszaWersja ? OdmowaZapisu::NIEZGODNOSCI
                                                                                      : OdmowaZapisu::BRAK;
                    EXPECT_EQ(odmowa.rodzaj, oczekiwana);
                    EXPECT_EQ(centrala->podajWersje(), innyModel ? Centrala::WERSJA_BEZ_CENTRALI : nowy.wersja);
                    if (oczekiwana == OdmowaZapisu::BRAK) {
                        EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), Transmisja::BRAK_BLEDU);
                        EXPECT_TRUE(SilnikBezWatku::zadanie());
                        EXPECT_EQ(nastepneZadanie(), obiekty[0]->podajNrFunkcjiZapisu());
                        continue;
                    }
                    // Refused: the window hears of it, nothing is sent, and
                    // the message names both models or what the firmware
                    // does not take.
                    EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), Transmisja::ODMOWA_ZAPISU);
                    EXPECT_FALSE(SilnikBezWatku::zadanie());
                    EXPECT_EQ(nastepneZadanie(), 0);
                    const std::string tekst = tekstOdmowyZapisu(odmowa).calosc();
                    if (innyModel) {
                        EXPECT_EQ(odmowa.typPanelu, nowy.typ);
                        EXPECT_NE(tekst.find(opisModelu(nowy.typ)->nazwa), std::string::npos) << tekst;
                        EXPECT_NE(tekst.find(opisModelu(pr.przed.typ)->nazwa), std::string::npos) << tekst;
                    } else {
                        ASSERT_FALSE(odmowa.lista.empty());
                        EXPECT_TRUE(std::any_of(odmowa.lista.begin(), odmowa.lista.end(),
                                                [](const Niezgodnosc& n) { return n.indeks == bazaQov + 1; }));
                        EXPECT_NE(tekst.find(odmowa.lista.front().opis), std::string::npos) << tekst;
                    }
                    // The next transfer starts without the refusal.
                    transmisja->ustalTypTransmisji(Transmisja::TEST);
                    EXPECT_EQ(transmisja->podajOdmoweZapisu().rodzaj, OdmowaZapisu::BRAK);
                    EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), Transmisja::BRAK_BLEDU);
                }
}

// The firmware belongs to the panel that reported it: answers naming another
// type mean another panel, whose firmware is not known until it identifies
// itself, even when the type then returns to the one that reported it.
TEST(ZapisDoCentrali, TheFirmwareCountsOnlyForThePanelThatReportedIt)
{
    struct Odpowiedz {
        int typ;
        int wersja;  // 0: an event count
        int widziana, panelu;
    };
    struct Przypadek {
        const char* nazwa;
        std::vector<Odpowiedz> odpowiedzi;
    };
    constexpr int BEZ = Centrala::WERSJA_BEZ_CENTRALI;
    // clang-format off
    const Przypadek przypadki[] = {
        {"a panel of another model, then one of this model",
         {{3, 42, BEZ, 0}, {3, 0, BEZ, 0}, {4, 0, BEZ, 0}, {4, 16, 16, 16}, {4, 0, 16, 16}}},
        {"this model, another model, this model again",
         {{4, 41, 41, 41}, {3, 0, BEZ, 0}, {4, 0, BEZ, 0}, {4, 44, 44, 44}}},
        {"this model, another model identified, this model again",
         {{4, 41, 41, 41}, {5, 16, BEZ, 0}, {4, 0, BEZ, 0}, {4, 13, 13, 13}}},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        SilnikBezWatku s(4);
        transmisja->ustalTypTransmisji(Transmisja::TEST);
        for (const Odpowiedz& o : p.odpowiedzi) {
            SilnikBezWatku::odbierz(o.wersja ? identyfikacja(o.typ, o.wersja) : liczbaZdarzen(o.typ));
            SCOPED_TRACE("after the answer of type " + std::to_string(o.typ) + " " + std::to_string(o.wersja));
            EXPECT_EQ(centrala->podajWersje(), o.widziana);
            EXPECT_EQ(centrala->podajWersjePanelu(), o.panelu);
            EXPECT_EQ(centrala->podajTypWykryty(), o.typ);
        }
    }
}

// The cable moved just before the write, on a real line: the panel receives
// nothing it cannot take and nothing of another model's configuration; a
// panel that takes it all receives the configuration.
TEST(ZapisDoCentrali, ThePanelChangedJustBeforeTheWriteReceivesNothingItCannotTake)
{
    struct Przypadek {
        const char* nazwa;
        int model, typPrzed, wersjaPrzed, typPo, wersjaPo;
        bool wysyla;
    };
    const Przypadek przypadki[] = {
        {"type 3 at 4.2, then type 4 at 1.6", 3, 3, 42, 4, 16, false},
        {"type 4 at 4.1, then type 4 at 1.6", 4, 4, 41, 4, 16, false},
        {"type 4 at 4.1, then type 4 at 4.4", 4, 4, 41, 4, 44, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Stanowisko s(p.model, p.typPrzed, p.wersjaPrzed);
        qovWariant3();
        ASSERT_TRUE(s.polacz());
        ASSERT_EQ(centrala->podajWersje(), p.wersjaPrzed);
        s.sym.ustalTyp(p.typPo);
        s.sym.ustalWersje(p.wersjaPo);
        s.sym.zerujRekordy();
        std::vector<int> bledy;
        EXPECT_EQ(s.zapisz(&bledy), p.wysyla);
        if (p.wysyla) {
            EXPECT_FALSE(s.sym.podajRekordy().empty());
            continue;
        }
        EXPECT_EQ(bledy, std::vector<int>{Transmisja::ODMOWA_ZAPISU});
        EXPECT_TRUE(s.sym.podajRekordy().empty());
        EXPECT_EQ(transmisja->podajOdmoweZapisu().rodzaj,
                  p.typPo != p.model ? OdmowaZapisu::INNY_MODEL : OdmowaZapisu::NIEZGODNOSCI);
    }
}

namespace {

// A request as the worker sends it: counted, then built; its function code.
int wyslijZadanie()
{
    transmisja->zwiekszLiczbeZapytan();
    return nastepneZadanie();
}

// A panel's acknowledgement of a record, and an answer with type bits of no
// known panel.
std::vector<uint8_t> potwierdzenie(int funkcja, int typ) { return ramkaOdpowiedzi(uint8_t(funkcja), {1}, bajtTypu(typ)); }
std::vector<uint8_t> nieznanyTyp(int funkcja) { return ramkaOdpowiedzi(uint8_t(funkcja), {1}, 0xE0); }

}  // namespace

// The panel changes while the write runs. A record goes only right after a
// good answer of the panel that identified itself in this write: an answer
// naming another model ends the write at once; after anything else (no
// answer, an error and its retry, a skipped record, a pause) the panel
// identifies itself again and is judged by the one rule before its next
// record. A panel that takes the configuration gets it from where the write
// stood.
TEST(ZapisDoCentrali, ThePanelChangingDuringTheWriteIsJudgedBeforeItsNextRecord)
{
    enum class Kiedy {
        PoIdentyfikacji,  // the answer to the first record comes from the new panel
        PoRekordach,      // the same after three records
        BrakOdpowiedzi,   // the cable is out for one request, then the retry
        PoBledzie,        // an error dialog, "Ponów próbę"
        PoPominieciu,     // an error dialog, "Pomiń element"
        PoPauzie,         // the transfer stopped by the user and resumed
    };
    struct Panel {
        int typ, wersja;
        OdmowaZapisu::Rodzaj werdykt;
    };
    // clang-format off
    const Panel zmiany[] = {
        {3, 42, OdmowaZapisu::INNY_MODEL},
        {4, 16, OdmowaZapisu::NIEZGODNOSCI},
        {4, 44, OdmowaZapisu::BRAK},
    };
    // clang-format on
    for (Kiedy kiedy : {Kiedy::PoIdentyfikacji, Kiedy::PoRekordach, Kiedy::BrakOdpowiedzi, Kiedy::PoBledzie,
                        Kiedy::PoPominieciu, Kiedy::PoPauzie})
        for (const Panel& nowy : zmiany) {
            SCOPED_TRACE("point " + std::to_string(int(kiedy)) + ", panel 4/4.1 -> " + std::to_string(nowy.typ) +
                         "/" + std::to_string(nowy.wersja));
            SilnikBezWatku s(4);
            qovWariant3();
            transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
            transmisja->ustalBlokDanych(0, liczbaObiektow);
            ASSERT_EQ(wyslijZadanie(), FUNKCJA_IDENTYFIKACJI);
            SilnikBezWatku::odbierz(identyfikacja(4, 41));
            ASSERT_TRUE(SilnikBezWatku::zadanie());
            int funkcja = wyslijZadanie();
            ASSERT_EQ(funkcja, obiekty[0]->podajNrFunkcjiZapisu());
            for (int i = 0; i < (kiedy == Kiedy::PoIdentyfikacji ? 0 : 3); ++i) {
                SilnikBezWatku::odbierz(potwierdzenie(funkcja, 4));
                ASSERT_TRUE(SilnikBezWatku::zadanie());
                funkcja = wyslijZadanie();
                ASSERT_NE(funkcja, FUNKCJA_IDENTYFIKACJI);
            }
            const int element = transmisja->podajElement();
            const int wykonane = transmisja->podajWykonaneBloki();

            // The record `funkcja` is on the line as the panel changes.
            bool pominiety = false;
            switch (kiedy) {
            case Kiedy::PoIdentyfikacji:
            case Kiedy::PoRekordach:
                if (nowy.typ == 4)
                    // A panel of the same model is told only by its
                    // identification; the cable's move costs an answer.
                    transmisja->zwiekszLicznikBrakuOdpowiedzi();
                else
                    SilnikBezWatku::odbierz(potwierdzenie(funkcja, nowy.typ));
                break;
            case Kiedy::BrakOdpowiedzi: transmisja->zwiekszLicznikBrakuOdpowiedzi(); break;
            case Kiedy::PoBledzie:
            case Kiedy::PoPominieciu:
                for (int i = 0; i < 3; ++i)
                    SilnikBezWatku::odbierz(nieznanyTyp(funkcja));
                ASSERT_EQ(transmisja->sprawdzLicznikiBledow(), Transmisja::BLAD_TYPU_CENTRALI);
                transmisja->ustalStop(1);
                transmisja->zerujLicznikiBledow();
                if (kiedy == Kiedy::PoPominieciu) {
                    transmisja->pominBlok();
                    pominiety = true;
                } else {
                    transmisja->dopalLicznikPonowienia();
                }
                transmisja->ustalStop(0);
                break;
            case Kiedy::PoPauzie:
                SilnikBezWatku::odbierz(potwierdzenie(funkcja, 4));
                transmisja->ustalStop(1);
                transmisja->ustalStop(0);
                break;
            }
            const bool odrazu = nowy.typ != 4 && (kiedy == Kiedy::PoIdentyfikacji || kiedy == Kiedy::PoRekordach);
            if (odrazu) {
                // Ended by that answer: nothing more goes.
                EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), Transmisja::ODMOWA_ZAPISU);
                EXPECT_EQ(transmisja->podajOdmoweZapisu().rodzaj, OdmowaZapisu::INNY_MODEL);
                EXPECT_EQ(transmisja->podajOdmoweZapisu().typPanelu, nowy.typ);
                EXPECT_EQ(wyslijZadanie(), 0);
                continue;
            }
            (void)SilnikBezWatku::zadanie();
            EXPECT_EQ(wyslijZadanie(), FUNKCJA_IDENTYFIKACJI);
            SilnikBezWatku::odbierz(identyfikacja(nowy.typ, nowy.wersja));
            EXPECT_EQ(transmisja->podajOdmoweZapisu().rodzaj, nowy.werdykt);
            if (nowy.werdykt != OdmowaZapisu::BRAK) {
                EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), Transmisja::ODMOWA_ZAPISU);
                EXPECT_FALSE(SilnikBezWatku::zadanie());
                EXPECT_EQ(wyslijZadanie(), 0);
                continue;
            }
            // Taken: the write goes on where it stood, its progress kept.
            EXPECT_TRUE(SilnikBezWatku::zadanie());
            const bool potwierdzony = kiedy == Kiedy::PoPauzie;
            EXPECT_EQ(transmisja->podajWykonaneBloki(), wykonane + (potwierdzony || pominiety ? 1 : 0));
            EXPECT_GE(transmisja->podajElement(), element);
            EXPECT_NE(wyslijZadanie(), FUNKCJA_IDENTYFIKACJI);
            EXPECT_EQ(transmisja->sprawdzLicznikiBledow(), Transmisja::BRAK_BLEDU);
        }
}

// On a real line: after 200 records the answers carry type bits of no known
// panel; while the error dialog is up the panel is changed; "Ponów próbę" or
// "Pomiń element" identifies it first. Another model, or firmware that does
// not take it all, receives no record more; a newer firmware gets the rest.
TEST(ZapisDoCentrali, AfterAnErrorTheWriteGoesOnOnlyToAPanelThatTakesIt)
{
    struct Przypadek {
        const char* nazwa;
        int typPo, wersjaPo;
        bool pomin;
        int wynik;  // the error kind that ends the write; 0 completed
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"retry, another model",        3, 42, false, Transmisja::ODMOWA_ZAPISU},
        {"retry, older firmware",       4, 16, false, Transmisja::ODMOWA_ZAPISU},
        {"retry, another model at 1.0", 5, 10, false, Transmisja::ODMOWA_ZAPISU},
        {"retry, newer firmware",       4, 44, false, 0},
        {"skip, another model",         3, 42, true,  Transmisja::ODMOWA_ZAPISU},
        {"skip, older firmware",        4, 16, true,  Transmisja::ODMOWA_ZAPISU},
        {"skip, newer firmware",        4, 44, true,  0},
    };
    // clang-format on
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Stanowisko s(4, 4, 41);
        qovWariant3();
        ASSERT_TRUE(s.polacz());
        s.sym.zerujRekordy();
        s.sym.ustalUsterke(SymulatorCentrali::Usterka::NieznanyTyp, -1, 0, 200);
        s.rozpocznijZapis();
        ASSERT_EQ(s.przeprowadz(), Transmisja::BLAD_TYPU_CENTRALI);
        s.sym.ustalUsterke(SymulatorCentrali::Usterka::Brak);
        s.sym.ustalTyp(p.typPo);
        s.sym.ustalWersje(p.wersjaPo);
        const size_t przed = s.sym.podajRekordy().size();
        EXPECT_GT(przed, 100u);
        p.pomin ? s.pomin() : s.wznow();
        EXPECT_EQ(s.przeprowadz(), p.wynik);
        if (p.wynik == 0) {
            EXPECT_GT(s.sym.podajRekordy().size(), przed);
            continue;
        }
        EXPECT_EQ(s.sym.podajRekordy().size(), przed);
        EXPECT_EQ(transmisja->podajOdmoweZapisu().rodzaj,
                  p.typPo != 4 ? OdmowaZapisu::INNY_MODEL : OdmowaZapisu::NIEZGODNOSCI);
    }
}

// The menu's and the send dialog's gate judges the panel only while polling
// runs undisturbed since its last good answer. Knowledge gone stale (polling
// stopped, as after a model switch, or not answered since it restarted)
// refuses nothing: the write's identification judges the panel then on the
// cable, before any record.
TEST(ZapisDoCentrali, TheGateJudgesOnlyWhatThePanelHasJustConfirmed)
{
    struct Przypadek {
        const char* nazwa;
        int typPrzed, wersjaPrzed, typPo, wersjaPo;
        OdmowaZapisu::Rodzaj bramka;  // while polling runs, before the change
        int wynik;                    // the write after the change, polling stopped
    };
    // clang-format off
    const Przypadek przypadki[] = {
        {"another model, then this model",          3, 42, 4, 44, OdmowaZapisu::INNY_MODEL,   0},
        {"older firmware, then newer",              4, 10, 4, 40, OdmowaZapisu::NIEZGODNOSCI, 0},
        {"this model, then another",                4, 44, 3, 42, OdmowaZapisu::BRAK,         Transmisja::ODMOWA_ZAPISU},
        {"newer firmware, then older",              4, 44, 4, 16, OdmowaZapisu::BRAK,         Transmisja::ODMOWA_ZAPISU},
    };
    // clang-format on
    for (const Przypadek& p : przypadki)
        for (bool wznowione : {false, true}) {
            SCOPED_TRACE(std::string(p.nazwa) + (wznowione ? ", polling restarted" : ", polling stopped"));
            Stanowisko s(4, p.typPrzed, p.wersjaPrzed);
            qovWariant3();
            ASSERT_TRUE(s.polacz());
            EXPECT_TRUE(transmisja->czyStanPaneluBiezacy());
            EXPECT_EQ(ocenBramkeZapisu().rodzaj, p.bramka);
            EXPECT_EQ(ocenBramkeZapisu().rodzaj, ocenZapisDoCentrali().rodzaj);

            // Polling stops; the cable moves. What was seen before no longer
            // counts, also once polling is back and nothing has answered.
            transmisja->timerPonowieniaOff();
            s.sym.ustalTyp(p.typPo);
            s.sym.ustalWersje(p.wersjaPo);
            if (wznowione)
                transmisja->timerPonowieniaOn();
            EXPECT_FALSE(transmisja->czyStanPaneluBiezacy());
            EXPECT_EQ(ocenBramkeZapisu().rodzaj, OdmowaZapisu::BRAK);

            s.sym.zerujRekordy();
            std::vector<int> bledy;
            EXPECT_EQ(s.zapisz(&bledy), p.wynik == 0);
            if (p.wynik == 0) {
                EXPECT_FALSE(s.sym.podajRekordy().empty());
                continue;
            }
            EXPECT_EQ(bledy, std::vector<int>{p.wynik});
            EXPECT_TRUE(s.sym.podajRekordy().empty());
        }
}
