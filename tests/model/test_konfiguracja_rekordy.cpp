// The whole configuration of every panel model goes out record by record, as
// a transfer or a file walks it, comes back into a fresh configuration and
// goes out again byte for byte.
#include <gtest/gtest.h>

#include <vector>

#include "biw.h"
#include "byn.h"
#include "centrala.h"
#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "lk.h"
#include "matryca.h"
#include "obchod.h"
#include "pomoc_jav.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "srodowisko.h"
#include "typelementu.h"
#include "wud.h"
#include "wyjscie.h"

namespace {

struct Rekord {
    int indeks;  // object in obiekty
    std::vector<uint8_t> bajty;
};

// Every class takes part while the check runs; the flags are put back after.
template <class... K>
class Flagi {
public:
    Flagi()
    {
        size_t i = 0;
        ((stare[i++] = K::doTransmisji.load(), K::ustalDoTransmisji(1)), ...);
    }
    ~Flagi()
    {
        size_t i = 0;
        (K::ustalDoTransmisji(stare[i++]), ...);
    }

private:
    uint8_t stare[sizeof...(K)];
};
using WszystkieKlasy = Flagi<Element, Strefa, Qel, Pk, Ls, Lk, Byn, Qam, Hup, Hib, Qov, Biw, BiwPk,
                             BiwLk, BiwPar, Jav, Jav90, Wud>;

// Walks every record of every object as a save or a send does: the JAV 9000
// units through their fourteen sub-records, the assignment table through its
// chunks and groups.
std::vector<Rekord> zakodujWszystko()
{
    zerujKursoryZapisu();
    std::vector<Rekord> w;
    for (int i = 0; i < liczbaObiektow; ++i) {
        if (obiekty[i]->czyDoTransmisji() == 0)
            continue;
        do {
            // The length is asked after encoding: the assignment table's
            // record length is that of the chunk just encoded.
            std::vector<uint8_t> b(MAKS_DLUGOSC_BLOKU + 16, 0xEE);
            obiekty[i]->kodujBlok(b.data());
            const int dlugosc = obiekty[i]->podajDlugoscBloku();
            EXPECT_GT(dlugosc, 0) << i;
            EXPECT_LE(dlugosc, MAKS_DLUGOSC_BLOKU) << i;
            // The encoder writes its own length and no more.
            for (size_t k = size_t(dlugosc); k < b.size(); ++k)
                if (b[k] != 0xEE) {
                    ADD_FAILURE() << "object " << i << " wrote past its record of " << dlugosc << " bytes at " << k;
                    break;
                }
            b.resize(size_t(dlugosc));
            w.push_back({i, std::move(b)});
        } while (nastepnyRekord(i) && w.size() < 200000);
    }
    return w;
}

// Decodes the records into the current configuration, walking it as a read does.
void zdekodujWszystko(const std::vector<Rekord>& rekordy)
{
    zerujKursoryOdczytu();
    stos->zeruj();
    size_t r = 0;
    for (int i = 0; i < liczbaObiektow; ++i) {
        if (obiekty[i]->czyDoTransmisji() == 0)
            continue;
        do {
            ASSERT_LT(r, rekordy.size()) << "records ran out at object " << i;
            ASSERT_EQ(rekordy[r].indeks, i) << "record " << r << " belongs to another object";
            const std::vector<uint8_t>& b = rekordy[r].bajty;
            EXPECT_EQ(obiekty[i]->dekodujBlok(b.data(), int(b.size())), 0)
                << obiekty[i]->podajOpis() << " (object " << i << ") refused its own record";
            // The sounders report success in every case; their refused field tells.
            if (const auto* syg = dynamic_cast<const Sygnalizator*>(obiekty[i])) {
                EXPECT_EQ(syg->podajOdrzuconePole(), 0) << syg->podajNazwe();
            }
            ++r;
        } while (nastepnyRekord(i));
    }
    EXPECT_EQ(r, rekordy.size());
}

// Rows of owners whose criterion takes zones (the table keeps no others).
void strefy(int rodzaj, int nr, int podindeks, int podindeks2, std::initializer_list<int> lista,
            int centrala = 0)
{
    for (int z : lista)
        ASSERT_EQ(stos->dodajPrzypisanie(rodzaj, nr, podindeks, ZRODLO_STREFY, z, centrala,
                                         podindeks2),
                  0);
}

// Moves a part of every kind away from its defaults through the setters the
// editors use.
void wypelnij()
{
    pomoc::ustawWersje(45);  // every criterion of the model, k-of-n included
    ASSERT_EQ(tablicaElementow[0]->ustalTyp(97), 0);
    tablicaElementow[0]->podajTypElementu()->ustalPrzypisanie(1);
    ASSERT_EQ(tablicaElementow[1]->ustalTyp(103), 0);
    tablicaElementow[1]->podajTypElementu()->ustalPrzypisanie(1);
    ASSERT_EQ(tablicaElementow[2]->ustalTyp(64), 0);
    tablicaElementow[2]->podajTypElementu()->ustalPrzypisanie(2);

    tablicaStref[2]->ustalWariant(5);
    tablicaStref[2]->ustalKomunikat("STREFA TRZY");

    tablicaPk[1]->ustalTyp(1);
    tablicaPk[1]->ustalWariant(2);
    for (int z = 1; z <= 70; ++z)
        strefy(129, 2, 0, 0, {z}, z % 3);  // more than one chunk
    tablicaLs[0]->ustalTyp(1);
    tablicaLs[0]->ustalWariant(1);
    tablicaLk[0]->ustalWariant(1);
    tablicaLk[0]->ustalKomUszk("LK JEDEN");

    tablicaQel[1]->ustalWariant(2);
    tablicaQel[1]->ustalKomAlmWej2("QEL DWA");
    strefy(64, 2, 0, 0, {3, 4});
    tablicaQam[9]->ustalWariant(3);  // QAM 2, output 2
    strefy(WLASCICIEL_QAM, 2, 2, 0, {5});
    tablicaQov[3]->ustalWariant(1);
    tablicaQov[3]->ustalKomAlm("QOV");

    tablicaHup[0]->ustalTyp(3);
    tablicaHup[0]->ustalWariant(5);
    strefy(80, 1, 0, 0, {6, 7});
    // The default model also carries the sounders' 64-zone windows.
    if (MatrycaStref78_64* m = tablicaHib[1]->podajStrefy()) {
        m->ustalStrefe(20, 0, 1);
        m->ustalStrefe(83, 0, 1);
    }
    tablicaHib[1]->ustalTyp(1);
    tablicaHib[1]->ustalWariant(2);
    strefy(81, 2, 0, 0, {8});
    ASSERT_EQ(tablicaJav[0]->ustalWariant(7), 0);
    tablicaJav[0]->ustalLiczbeStrefK(4);
    tablicaJav[0]->ustalGrupe(1);
    tablicaJav[0]->ustalKomAlmP3("JAV P3 \xA3\xF3"
                                 "d\x9F");  // Łódź in CP1250
    strefy(96, 1, 0, 0, {9, 11});

    byn->ustalZadeklarowany1(1);
    byn->ustalTrybLinii1(2, 1);
    if (liczbaBiw > 0) {
        biw->ustalZadeklarowany(1, 1);
        tablicaBiwPk[0]->ustalFunkcje(3);
        tablicaBiwPk[0]->ustalKontroleCiaglosci(1);
        tablicaBiwLk[1]->ustalFunkcje(6);
        tablicaBiwPar[0]->ustalMinutyCzasu(1, 7);
        tablicaBiwPar[0]->ustalSekundyCzasu(1, 30);
    }

    Jav90& j = *tablicaJav90[0];
    j.ustalMaskeBek(0x81);
    j.ustalMaskeBoj(0x02);
    j.ustalMaskeBuv(1);
    j.ustalStrefe(2);
    j.podajModulBek(1)->ustalWariant(2);
    j.podajModulBek(1)->ustalStrefe(3);
    ASSERT_EQ(j.podajModulBek(8)->ustalWariant(7), 0);
    j.podajModulBek(8)->ustalLiczbeStrefK(2);
    j.podajModulBek(8)->ustalKomUszk("BEK OSIEM");
    strefy(113, 1, 0, 1, {2, 3});
    strefy(113, 1, 0, 8, {4, 5, 6});
    j.podajModulBoj(2)->ustalWariantPk2(3);
    strefy(114, 1, 2, 2, {10});
    ASSERT_EQ(j.podajModulBuv(1)->ustalWariantPk1(8), 0);
    j.podajModulBuv(1)->ustalLiczbeStrefKPk1(3);
    strefy(114, 1, 1, 5, {12, 13});

    Wud& w = *tablicaWud[0];
    w.ustalModulBoh(1);
    w.ustalTypPu(1);
    w.ustalTypPk(1);
    w.ustalWariantPk(2);
    strefy(103, 1, 2, 0, {14});
    w.ustalTypLs(2, 3);
    w.ustalWariantLs(2, 6);
    strefy(103, 1, 4, 0, {15, 16});
    w.ustalWariantLk(2, 1);
    // Only 25 characters of LK2's fault message travel; the rest comes back blank.
    w.ustalKomUszkLk(2, "WUD LK2 0123456789ABCDEFGHIJKLMN");
}

std::string szesnastkowo(const std::vector<uint8_t>& b)
{
    std::string w;
    for (uint8_t x : b)
        w += sformatuj("%02X ", x);
    return w;
}

class KonfiguracjaRekordy : public ::testing::TestWithParam<int> {};

TEST_P(KonfiguracjaRekordy, EveryObjectComesBackByteForByte)
{
    Srodowisko s(GetParam());
    WszystkieKlasy flagi;
    wypelnij();
    const std::vector<Rekord> obraz = zakodujWszystko();
    ASSERT_FALSE(obraz.empty());

    centrala->usunKonfiguracje();
    centrala->utworzKonfiguracje();
    // The fresh configuration differs, so the check below means something.
    const std::vector<Rekord> pusty = zakodujWszystko();
    bool rozne = pusty.size() != obraz.size();
    for (size_t i = 0; !rozne && i < obraz.size(); ++i)
        rozne = pusty[i].bajty != obraz[i].bajty;
    EXPECT_TRUE(rozne);

    zdekodujWszystko(obraz);
    const std::vector<Rekord> ponownie = zakodujWszystko();
    ASSERT_EQ(ponownie.size(), obraz.size());
    int bledy = 0;
    for (size_t i = 0; i < obraz.size(); ++i) {
        if (ponownie[i].indeks == obraz[i].indeks && ponownie[i].bajty == obraz[i].bajty)
            continue;
        if (++bledy <= 5)
            ADD_FAILURE() << "record " << i << " of " << obiekty[obraz[i].indeks]->podajOpis()
                          << " (object " << obraz[i].indeks << ") changed:\n  "
                          << szesnastkowo(obraz[i].bajty) << "\n  " << szesnastkowo(ponownie[i].bajty);
    }
    EXPECT_EQ(bledy, 0) << "records that changed";
}

// Type 0 is the default layout, every other model the extended one.
INSTANTIATE_TEST_SUITE_P(Modele, KonfiguracjaRekordy, ::testing::Values(0, 3, 4, 5, 6, 7, 8, 9, 10));

}  // namespace
