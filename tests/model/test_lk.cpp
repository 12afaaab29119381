// Control inputs LK: defaults, setters, messages, record, XML and printout.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kodowanie.h"
#include "lk.h"
#include "srodowisko.h"

namespace {

using Rekord = std::vector<uint8_t>;

// Both default texts are 64 characters: a 32-character heading, then the line text padded with
// blanks to 32, so the substr calls below cut exactly between the two parts.
const std::string USZK3 = "STAND. KOMUNIKAT USZK. NIEMASK. LINII KONTROLNEJ NR  3          ";
const std::string ALM3 = "STAND. KOMUNIKAT ALARMU TECHN.  LINII KONTROLNEJ NR  3          ";

// Encodes into a buffer prefilled with 0xEE, so an untouched byte right after the record shows
// that the encoder stopped at its length. The buffer has to be longer than the record for that
// check to have a byte to read.
Rekord koduj(Lk& lk)
{
    Rekord r(MAKS_DLUGOSC_BLOKU, 0xEE);
    lk.kodujBlok(r.data());
    EXPECT_EQ(r[Lk::DLUGOSC_BLOKU], 0xEE) << "written past the record";
    r.resize(Lk::DLUGOSC_BLOKU);
    return r;
}

TEST(Lk, NewLineDefaults)
{
    Srodowisko s(4, false);
    Lk lk(3);
    EXPECT_EQ(lk.podajNazwe(), "LK nr 3");
    EXPECT_EQ(lk.podajWariant(), 0);
    EXPECT_EQ(lk.podajGrupeWyjscia(), 1);
    EXPECT_EQ(lk.podajNrWyjscia(), 2);
    EXPECT_EQ(lk.podajKomUszk(0), USZK3);
    EXPECT_EQ(lk.podajKomAlm(0), ALM3);
    EXPECT_EQ(lk.podajNrFunkcjiZapisu(), 'v');
    EXPECT_EQ(lk.podajNrFunkcjiOdczytu(), 166);
    EXPECT_EQ(lk.podajDlugoscBloku(), 138);
    EXPECT_EQ(lk.podajIdentyfikator(), 0x3000FF03u);
    EXPECT_EQ(Lk(16).podajIdentyfikator(), 0x0000FF03u);
    EXPECT_EQ(lk.podajKomunikat(1), "");  // not offered through slot 15

    // Numbers of three digits still give 64-character messages.
    EXPECT_EQ(Lk(123).podajKomUszk(0).size(), 64u);

    uint8_t b[4] = {};
    EXPECT_EQ(lk.kodujZapytanie(b, 0), 3);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 3);
    EXPECT_EQ(b[2], 3);
}

// One line goes through the steps in order, so a row's expected group and number include what
// earlier rows left behind. Moving or removing a row changes the results expected after it.
TEST(Lk, GroupAndOutputAreJudgedOnlyOnAnActiveLine)
{
    Srodowisko s(4, false);
    struct Krok {
        char pole;  // 'v' variant, 'g' group, 'n' output number
        int wartosc, wynik, grupa, nr;
    } const kroki[] = {
        {'g', 7, 0, 1, 2},  // inactive line: ignored, nothing stored
        {'n', 1, 0, 1, 2},
        {'v', 4, 1, 1, 2},
        {'v', 1, 0, 1, 2},
        {'g', 7, 1, 1, 2},  // active line: refused
        {'n', 1, 1, 1, 2},  // PK 1, the fault relay, cannot be watched
        {'n', 16, 0, 1, 16},
        {'n', 17, 1, 1, 16},
        {'g', 2, 0, 2, 16},  // the number is judged against the stored group
        {'n', 1, 0, 2, 1},
        {'n', 9, 1, 2, 1},
        {'n', 8, 0, 2, 8},
        {'v', 0, 0, 2, 8},
        {'g', 1, 0, 1, 8},
        {'v', -1, 1, 1, 8},
    };
    // While the variant is 0, a setter returns 0 even for a value it drops, yet a valid value is
    // still stored: group 7 at the start leaves group 1, but group 1 near the end replaces group
    // 2. The return code alone therefore doesn't tell whether an inactive line took the value.
    Lk lk(1);
    for (const auto& k : kroki) {
        // Changing the group doesn't re-check the stored number. Output 16 taken in group 1 stays
        // 16 after the switch to group 2, whose limit is 8, until another number is accepted.
        const int w = k.pole == 'v'   ? lk.ustalWariant(k.wartosc)
                      : k.pole == 'g' ? lk.ustalGrupeWyjscia(k.wartosc)
                                      : lk.ustalNrWyjscia(k.wartosc);
        EXPECT_EQ(w, k.wynik) << k.pole << "=" << k.wartosc;
        EXPECT_EQ(lk.podajGrupeWyjscia(), k.grupa) << k.pole << "=" << k.wartosc;
        EXPECT_EQ(lk.podajNrWyjscia(), k.nr) << k.pole << "=" << k.wartosc;
    }
    EXPECT_EQ(lk.czyKontrolaZadzialania(), 0);
    lk.ustalWariant(1);
    EXPECT_EQ(lk.czyKontrolaZadzialania(), 1);
}

// The allowed ranges are 2 to 16 in group 1 and 1 to 8 in group 2. Both models used here have
// fewer outputs than that (model 6 has 3 and 1), so a rule tied to the model would fail.
TEST(Lk, WatchableOutputsAreFixedWhateverTheModel)
{
    // clang-format off
    struct Przypadek {
        int grupa, nr;
        bool dozwolone;
    } const przypadki[] = {
        {1, 1, false}, {1, 2, true}, {1, 16, true}, {1, 17, false},
        {2, 0, false}, {2, 1, true}, {2, 8, true},  {2, 9, false},
        {0, 2, false}, {3, 2, false},
    };
    // clang-format on
    for (int typ : {3, 6}) {
        Srodowisko s(typ, false);
        for (const auto& p : przypadki)
            EXPECT_EQ(Lk::czyWyjscieDozwolone(p.grupa, p.nr), p.dozwolone)
                << "model " << typ << " group " << p.grupa << " output " << p.nr;
    }
}

TEST(Lk, ThePanelsOwnOutputsFollowTheModel)
{
    // clang-format off
    struct Model {
        int typ, pk, ls;
    } const modele[] = {{3, 8, 4}, {4, 16, 8}, {5, 8, 2}, {6, 3, 1}};
    // clang-format on
    for (const auto& m : modele) {
        Srodowisko s(m.typ, false);
        EXPECT_EQ(Lk::liczbaWyjscCentrali(Lk::GRUPA_PK), m.pk) << "model " << m.typ;
        EXPECT_EQ(Lk::liczbaWyjscCentrali(Lk::GRUPA_LS), m.ls) << "model " << m.typ;
        EXPECT_EQ(Lk::liczbaWyjscCentrali(0), 0) << "model " << m.typ;
        for (int grupa = 0; grupa <= 3; ++grupa)
            for (int nr = 0; nr <= 17; ++nr) {
                const int liczba = grupa == Lk::GRUPA_PK ? m.pk : grupa == Lk::GRUPA_LS ? m.ls
                                                                                        : 0;
                // PK numbering starts at 2 because PK 1 is the fault relay. On model 6, with 3 PK
                // and 1 LS, this leaves PK 2, PK 3 and LS 1.
                const int od = grupa == Lk::GRUPA_PK ? 2 : 1;
                EXPECT_EQ(Lk::czyWyjscieCentrali(grupa, nr), nr >= od && nr <= liczba)
                    << "model " << m.typ << " group " << grupa << " output " << nr;
            }
        // A line still takes and carries every watchable number, beyond the
        // panel's outputs too.
        Lk lk(1);
        // The variant has to be active first: an inactive line returns 0 for refused values as
        // well, and the zeros below would prove nothing.
        ASSERT_EQ(lk.ustalWariant(1), 0);
        EXPECT_EQ(lk.ustalNrWyjscia(16), 0);
        EXPECT_EQ(lk.ustalGrupeWyjscia(Lk::GRUPA_LS), 0);
        EXPECT_EQ(lk.ustalNrWyjscia(8), 0);
    }
}

// Part 0 is the whole 64-character message, part 1 its first 32 characters and part 2 the last 32.
// Shorter texts are padded with blanks and longer ones cut, so 70 characters come back as 64.
TEST(Lk, MessagesAndTheirParts)
{
    Srodowisko s(4, false);
    Lk lk(3);
    // Part 2 of the fault message without asking for any other part first.
    EXPECT_EQ(lk.podajKomUszk(2), USZK3.substr(32, 32));
    EXPECT_EQ(lk.podajKomAlm(1), ALM3.substr(0, 32));
    // Parts are values: both parts of both messages at once.
    const std::string a = lk.podajKomUszk(1), b = lk.podajKomAlm(2);
    EXPECT_EQ(a + b, USZK3.substr(0, 32) + ALM3.substr(32));

    EXPECT_EQ(lk.ustalKomUszk("KROTKI"), 0);
    EXPECT_EQ(lk.podajKomUszk(0), "KROTKI" + std::string(58, ' '));
    EXPECT_EQ(lk.ustalKomAlm(std::string(70, 'Z')), 0);
    EXPECT_EQ(lk.podajKomAlm(0), std::string(64, 'Z'));

    std::string t = "stary";
    // The description replaces the old content of the string. Variant n takes text 164 + n, so 3
    // gives 167; a number past 3 is still returned but empties the string.
    EXPECT_EQ(lk.podajOpisWariantu(&t), 0);
    EXPECT_EQ(t, tekstWlasny(164));
    EXPECT_EQ(lk.podajOpisWariantu(&t, 3), 3);
    EXPECT_EQ(t, tekstWlasny(167));
    EXPECT_EQ(lk.podajOpisWariantu(&t, 4), 4);
    EXPECT_EQ(t, "");
}

TEST(Lk, RecordRoundTripAndRefusals)
{
    Srodowisko s(4, false);
    Lk lk(2);
    lk.ustalWariant(1);
    lk.ustalGrupeWyjscia(2);
    lk.ustalNrWyjscia(5);
    // The literal is split because a hex escape runs on through following hex digits, and the
    // letter d would be swallowed by the escape before it.
    lk.ustalKomUszk(std::string("\xA3\xF3"
                                "d\x9F",
                                4));
    const Rekord r = koduj(lk);
    // Byte 0 is the record type, 1 the line number, 3 the variant, 6 the group and 7 the output.
    // The fault message starts at byte 10 and the alarm message at 74, which makes 10 + 64 + 64 =
    // 138 bytes. The text is converted on the way out: the CP1250 letters A3 F3 64 9F become 157
    // 162 100 171, their CP852 codes.
    const uint8_t poczatek[] = {3, 2, 0, 1, 0, 0, 2, 5, 0, 0, 157, 162, 100, 171, ' '};
    EXPECT_EQ(std::memcmp(r.data(), poczatek, sizeof poczatek), 0);
    EXPECT_EQ(r[74], 'S');

    Lk nowy(2);
    EXPECT_EQ(nowy.dekodujBlok(r.data(), int(r.size())), 0);
    EXPECT_EQ(koduj(nowy), r);
    EXPECT_EQ(nowy.podajKomUszk(0), lk.podajKomUszk(0));

    struct Przypadek {
        int bajt, wartosc, wynik, wariant;
    } const przypadki[] = {
        {0, 1, 1, 0},  // a PK record
        {1, 3, 2, 0},  // another line
        {1, 9, 2, 0},
        {3, 4, 4, 0},
        {6, 3, 5, 1},  // group refused after the variant was taken
        {7, 17, 6, 1},
        {2, 0xFF, 0, 1},  // bytes 2, 4, 5, 8 and 9 are not looked at
        {9, 0xFF, 0, 1},
    };
    // A fresh line gets the good record with one byte changed. The decoder applies fields as it
    // goes, so a refused group or output leaves the new variant in place, while the messages keep
    // their defaults after any of these refusals.
    for (const auto& p : przypadki) {
        Lk cel(2);
        Rekord zly = r;
        zly[size_t(p.bajt)] = uint8_t(p.wartosc);
        EXPECT_EQ(cel.dekodujBlok(zly.data(), int(zly.size())), p.wynik) << "byte " << p.bajt;
        EXPECT_EQ(cel.podajWariant(), p.wariant) << "byte " << p.bajt;
        if (p.wynik != 0) {
            EXPECT_EQ(cel.podajKomUszk(0), Lk(2).podajKomUszk(0)) << "byte " << p.bajt;
        }
    }

    // An inactive line takes any group and output bytes without storing them.
    Rekord nieaktywny = r;
    nieaktywny[3] = 0;
    nieaktywny[6] = 9;
    nieaktywny[7] = 99;
    Lk cel(2);
    EXPECT_EQ(cel.dekodujBlok(nieaktywny.data(), 138), 0);
    EXPECT_EQ(cel.podajGrupeWyjscia(), 1);
    EXPECT_EQ(cel.podajNrWyjscia(), 2);

    // A short record changes nothing.
    Lk krotki(2);
    // One byte too few gives the same result, 1, as a wrong record type. The null pointer with
    // length 0 shows that the length is judged before data is read.
    EXPECT_EQ(krotki.dekodujBlok(r.data(), 137), 1);
    EXPECT_EQ(krotki.podajWariant(), 0);
    EXPECT_EQ(krotki.dekodujBlok(nullptr, 0), 1);
}

// Passes 8 and 31, which share the bit of value 8, yield an element; pass 16 lacks it and yields
// nothing. Variant 0 writes nothing, 1 writes the monitored output and both messages, 2 only the
// fault message and 3 only the alarm message.
TEST(Lk, XmlElementInTheInputsPass)
{
    Srodowisko s(4, false);
    // Padding counts the stored characters, not the escaped ones: "A&B" is 3 characters, hence 61
    // blanks, although the ampersand takes five characters in the XML.
    const std::string uszk = "<fault_message>A&amp;B" + std::string(61, ' ') + "</fault_message>";
    const std::string alm = "<tech_alarm_message>" + std::string(64, 'T') + "</tech_alarm_message>";
    struct Przypadek {
        int wariant, przebieg;
        std::string xml;
    } const przypadki[] = {
        {0, 8, ""},
        {1, 16, ""},
        {1, 8, "<input><id>4000FF03</id><variant>1</variant><monitored_group>2</monitored_group>"
               "<monitored_output>5</monitored_output>" +
                   uszk + alm + "</input>"},
        {2, 31, "<input><id>4000FF03</id><variant>2</variant>" + uszk + "</input>"},
        {3, 8, "<input><id>4000FF03</id><variant>3</variant>" + alm + "</input>"},
    };
    for (const auto& p : przypadki) {
        Lk lk(4);
        lk.ustalKomUszk("A&B");
        lk.ustalKomAlm(std::string(64, 'T'));
        // Group and output are set under variant 1, then the variant under test is applied. They
        // stay stored, so their absence from the XML of variants 2 and 3 comes from the variant
        // and not from missing values.
        lk.ustalWariant(1);
        lk.ustalGrupeWyjscia(2);
        lk.ustalNrWyjscia(5);
        lk.ustalWariant(p.wariant);
        std::string t;
        lk.zapiszXML(t, p.przebieg);
        EXPECT_EQ(t, p.xml) << "variant " << p.wariant;
    }
}

TEST(Lk, PrintoutShowsBothPartsOfBothMessages)
{
    Srodowisko s(4, false);
    const std::string lewe = "|       |           |         |         | ";
    // Builds the expected block from the line's own message parts, so it checks the layout and not
    // the texts themselves; the separate search for the b characters below confirms that the
    // second half really is printed.
    auto blok = [&](const std::string& pierwszy, const Lk& lk) {
        return pierwszy + "Kom.uszkodzenia niemaskowalnego:  |\n" +
               lewe + lk.podajKomUszk(1) + " |\n" + lewe + lk.podajKomUszk(2) + " |\n" +
               "|       |           |         |         |Kom. alarmu technicznego:         |\n" +
               lewe + lk.podajKomAlm(1) + " |\n" + lewe + lk.podajKomAlm(2) + " |\n" +
               "|--------------------------------------------------------------------------|\n";
    };
    Lk lk(3);
    lk.ustalKomUszk(std::string(32, 'a') + std::string(32, 'b'));
    std::string t;
    lk.podajWydruk(t);
    EXPECT_EQ(t, blok("|   3   |    0      |   ---   |   ---   |", lk));

    lk.ustalWariant(1);
    lk.ustalGrupeWyjscia(2);
    lk.ustalNrWyjscia(7);
    t.clear();
    lk.podajWydruk(t);
    EXPECT_EQ(t, blok("|   3   |    1      |   LS    |   7     |", lk));
    EXPECT_NE(t.find(std::string(32, 'b')), std::string::npos);

    lk.ustalGrupeWyjscia(1);
    lk.ustalNrWyjscia(12);
    t.clear();
    lk.podajWydruk(t);
    EXPECT_EQ(t, blok("|   3   |    1      |   PK    |   12    |", lk));

    // A zero byte in a message is printed as a blank: the columns stay in place.
    lk.ustalKomAlm(std::string("AL\0RM", 5));
    t.clear();
    lk.podajWydruk(t);
    EXPECT_NE(t.find(lewe + "AL RM" + std::string(27, ' ') + " |\n" + lewe + std::string(32, ' ') + " |\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(t.find('\0'), std::string::npos);

    t.clear();
    lk.podajNaglowekWydruku(t);
    EXPECT_EQ(t, tekstWlasny(309));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // the heading after conversion from CP1250.
    EXPECT_EQ(doUtf8(t, 1250).rfind("|---------------------WYJŚCIA KONTROLNE LK", 0), 0u);
}

}  // namespace

namespace {

// Feeds pseudo-random records of 0 to 140 bytes, both shorter and longer than the real 138, to one
// line that keeps its state between attempts. The fixed seed repeats the same bytes on each run.
TEST(Lk, RecordsOfAnyLengthAndContent)
{
    Srodowisko s(4);
    uint32_t ziarno = 777;
    auto losowy = [&ziarno] {
        ziarno = ziarno * 1103515245u + 12345u;
        return uint8_t(ziarno >> 16);
    };
    for (int dlugosc = 0; dlugosc <= 140; ++dlugosc) {
        for (int proba = 0; proba < 10; ++proba) {
            std::vector<uint8_t> r(static_cast<size_t>(dlugosc));
            for (auto& b : r)
                b = losowy();
            // Even attempts get a valid type and line number, so the decoder passes its first two
            // checks and reaches the random fields; fully random headers would seldom get that
            // far. The length condition keeps both writes inside the vector.
            if (dlugosc > 1 && proba % 2 == 0) {
                r[0] = 3;
                r[1] = 1;
            }
            Lk& lk = *tablicaLk[0];
            const Rekord przed = koduj(lk);
            const int wynik = lk.dekodujBlok(r.data(), dlugosc);
            // A short record must leave the whole encoded line as it was. Longer ones may change
            // it, even when refused partway, so for them only the variant's range of 0 to 3 is
            // checked.
            if (dlugosc < Lk::DLUGOSC_BLOKU) {
                EXPECT_EQ(wynik, 1);
                EXPECT_EQ(koduj(lk), przed) << "length " << dlugosc;
            }
            EXPECT_GE(lk.podajWariant(), 0);
            EXPECT_LE(lk.podajWariant(), 3);
        }
    }
}

}  // namespace
