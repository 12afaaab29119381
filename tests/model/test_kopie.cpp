// Exact copies of the configuration objects (the editors' working copies):
// every field, seen through the record, the XML element, the printout and
// the name, equals the original's; the copy owns its own zone matrix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "element.h"
#include "matryca.h"
#include "qam.h"
#include "qel.h"
#include "strefa.h"
#include "srodowisko.h"
#include "typelementu.h"
#include "wyjscie.h"

namespace {

// What an object shows of itself.
template <class T>
std::string obraz(T& o)
{
    std::vector<uint8_t> r(size_t(o.podajDlugoscBloku()) + 8, 0xEE);
    o.kodujBlok(r.data());
    std::string w(r.begin(), r.end());
    for (int przebieg = 0; przebieg < 8; ++przebieg)
        o.zapiszXML(w, przebieg);
    o.podajWydruk(w);
    return w + "|" + o.podajNazwe() + "|" + o.podajOpis();
}

template <class T>
void sprawdzKopie(T& wzor, const std::unique_ptr<T>& kopia)
{
    ASSERT_TRUE(kopia);
    EXPECT_NE(kopia.get(), &wzor);
    EXPECT_EQ(obraz(*kopia), obraz(wzor));
}

}  // namespace

TEST(Kopie, QelCarriesEveryFieldAndItsOwnZoneMatrix)
{
    Srodowisko s(0);  // the default model: objects keep zone matrices
    Qel& q = *tablicaQel[4];
    ASSERT_EQ(q.ustalWariant(18), 0);
    q.ustalLiczbeStrefK(3);
    q.ustalKomAlmWej2("ALARM WEJSCIA 2");
    q.ustalStrefeWejscia1(77);
    q.ustalOpcjePozarowa(0);
    ASSERT_TRUE(q.podajStrefy());
    q.podajStrefy()->ustalStrefe(9, 0, 1);
    const auto k = q.klonuj();
    sprawdzKopie(q, k);
    EXPECT_EQ(k->podajLiczbeStrefK(), 3);
    EXPECT_EQ(k->podajStrefeWejscia1(), 77);
    ASSERT_NE(k->podajStrefy(), q.podajStrefy());
    k->podajStrefy()->ustalStrefe(9, 0, 0);
    EXPECT_NE(obraz(*k), obraz(q));
}

TEST(Kopie, QamPkLsAndElements)
{
    for (int typ : {0, 4}) {
        Srodowisko s(typ);
        Qam& a = *tablicaQam[10];
        ASSERT_EQ(a.ustalWariant(8), 0);
        a.ustalLiczbeStrefK(2);
        sprawdzKopie(a, a.klonuj());

        Pk& p = *tablicaPk[3];
        ASSERT_EQ(p.ustalTyp(3), 0);
        ASSERT_EQ(p.ustalWariant(0x80 | 5), 0);
        ASSERT_EQ(p.ustalMinutyOpoznienia(4), 0);
        ASSERT_EQ(p.ustalNrCentrali(2), 0);
        sprawdzKopie(p, p.klonuj());
        Ls& l = *tablicaLs[1];
        ASSERT_EQ(l.ustalTyp(2), 0);
        ASSERT_EQ(l.ustalSekundyOpoznienia(30), 0);
        sprawdzKopie(l, l.klonuj());

        Element& e = *tablicaElementow[130];
        ASSERT_EQ(e.ustalTyp(64), 0);
        ASSERT_EQ(e.podajTypElementu()->ustalPrzypisanie(7), 0);
        e.podajTypElementu()->ustalGrupe(1);
        const auto k = e.klonuj();
        sprawdzKopie(e, k);
        EXPECT_NE(k->podajTypElementu(), e.podajTypElementu());
        EXPECT_EQ(k->podajTypElementu()->podajKod(), 64);
        EXPECT_EQ(k->podajTypElementu()->podajTryb(), e.podajTypElementu()->podajTryb());
        EXPECT_EQ(k->podajNrLinii(), e.podajNrLinii());
        EXPECT_EQ(k->podajNrElementu(), e.podajNrElementu());
    }
}

// A value the setters refuse (the mode byte an undeclared element kept from
// its record) survives the copy, which a copy through the setters loses.
TEST(Kopie, ElementKeepsWhatItsSettersRefuse)
{
    Srodowisko s(4);
    Element& e = *tablicaElementow[0];
    auto* brak = dynamic_cast<TypBRAK*>(e.podajTypElementu());
    ASSERT_TRUE(brak);
    brak->zachowajTrybZRekordu(0x5A);
    const auto k = e.klonuj();
    EXPECT_EQ(k->podajTypElementu()->podajTryb(), 0x5A);
    EXPECT_EQ(obraz(*k), obraz(e));
    Element przezSettery(1, 1);
    ASSERT_EQ(przezSettery.kopiuj(e), 0);
    EXPECT_NE(przezSettery.podajTypElementu()->podajTryb(), 0x5A);
}

TEST(Kopie, ZoneCopyConstructorIsExact)
{
    Srodowisko s(4);
    Strefa& z = *tablicaStref[20];
    ASSERT_EQ(z.ustalWariant(11), 0);
    z.ustalKomunikat(std::string("KOTLOWNIA"));
    Strefa k(z);
    EXPECT_EQ(obraz(k), obraz(z));
}
