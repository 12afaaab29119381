// Files of another model than the one in force: the switch question and
// what is checked before it.
#include <gtest/gtest.h>

#include <string>

#include "centrala.h"
#include "language.h"
#include "plikkonfiguracji.h"
#include "pomoc_plikkonfiguracji.h"
#include "srodowisko.h"
#include "strefa.h"

using namespace pomoc_pliku;

namespace {

TEST(PlikKonfiguracjiModel, QuestionAndItsTwoAnswers)
{
    for (bool tak : {false, true}) {
        KatalogTymczasowy k;
        std::string nazwa = k.plik("v7900.ctr");
        std::string zapisany;
        {
            Srodowisko s(4);
            wypelnij();
            ASSERT_TRUE(zapiszKonfiguracje(nazwa));
            zapisany = stanKonfiguracji();
        }
        Srodowisko s(3);
        s.fake.odpowiedz = tak;
        const WynikOtwarcia w = otworzKonfiguracje(nazwa);
        ASSERT_GE(s.fake.pytania.size(), 1u);
        EXPECT_EQ(s.fake.pytania[0], language->format(478, "VARDO 7900") + "\n" + language->getString(479));
        if (tak) {
            EXPECT_EQ(w, WynikOtwarcia::Otwarty);
            EXPECT_EQ(centrala->podajTyp(), 4);
            EXPECT_TRUE(stanKonfiguracji() == zapisany);
        } else {
            EXPECT_EQ(w, WynikOtwarcia::BladPliku);
            EXPECT_EQ(centrala->podajTyp(), 3);
        }
    }
}

// The three ZevTelva_7x models write the same 9 bytes "zevTELVA_": a file of
// one opened under another passes the model check but must not be read into
// the wrong places.
TEST(PlikKonfiguracjiModel, ZevTelvaVariantsRefuseEachOthersFiles)
{
    for (int zapisany : {8, 9, 10}) {
        KatalogTymczasowy k;
        const std::string nazwa = k.plik("zev.ctr");
        {
            Srodowisko s(zapisany);
            wypelnij();
            ASSERT_TRUE(zapiszKonfiguracje(nazwa));
        }
        for (int otwierany : {8, 9, 10}) {
            if (otwierany == zapisany)
                continue;
            Srodowisko s(otwierany);
            const std::string przed = stanKonfiguracji();
            EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::BladPliku) << zapisany << " " << otwierany;
            EXPECT_TRUE(stanKonfiguracji() == przed) << zapisany << " " << otwierany;
            EXPECT_TRUE(s.fake.pytania.empty());
        }
    }
}

// A file of another model is checked against that model's structure before
// the user is asked: a file that would fail after a switch is refused with
// no question and the configuration in force untouched.
TEST(PlikKonfiguracjiModel, BrokenFileOfAnotherModelIsRefusedBeforeTheQuestion)
{
    KatalogTymczasowy k;
    const std::string nazwa = k.plik("v7900.ctr");
    std::string obraz;
    {
        Srodowisko s(4);
        wypelnij();
        obraz = stanKonfiguracji();
    }
    obraz.resize(obraz.size() - 2);
    const std::string uszkodzone[] = {
        zSuma(obraz.substr(0, obraz.size() - 20)),  // records missing
        zSuma(obraz + "xyz"),                       // bytes after the last
        zSuma(zmienStos(obraz, 4, 2)),              // chunk of another owner
    };
    for (const std::string& u : uszkodzone) {
        Srodowisko s(3);
        s.fake.odpowiedz = true;
        tablicaStref[3]->ustalWariant(11);
        const std::string przed = stanKonfiguracji();
        zapiszSurowy(nazwa, u);
        EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::BladPliku);
        EXPECT_TRUE(s.fake.pytania.empty());
        EXPECT_EQ(centrala->podajTyp(), 3);
        EXPECT_TRUE(stanKonfiguracji() == przed);
        EXPECT_EQ(liczbaStref, 1024);
        EXPECT_EQ(indeksStosu + 1, liczbaObiektow);
    }
}

// A tag no program wrote is refused before the model question: no model
// switch empties the configuration for a file that is refused anyway.
TEST(PlikKonfiguracjiModel, BadTagIsRefusedBeforeTheQuestion)
{
    KatalogTymczasowy k;
    const std::string nazwa = k.plik("v7900.ctr");
    std::string obraz;
    {
        Srodowisko s(4);
        obraz = stanKonfiguracji();
    }
    obraz.resize(obraz.size() - 2);
    zapiszSurowy(nazwa, zSuma(obraz.substr(0, 9) + "v6.0" + obraz.substr(13)));
    Srodowisko s(3);
    s.fake.odpowiedz = true;
    EXPECT_EQ(otworzKonfiguracje(nazwa), WynikOtwarcia::BladPliku);
    EXPECT_TRUE(s.fake.pytania.empty());
    EXPECT_EQ(centrala->podajTyp(), 3);
}

}  // namespace
