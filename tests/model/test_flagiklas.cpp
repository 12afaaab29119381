// The class-wide print and transfer flags of the objects a line element
// carries (JAV 7000, JAV 9000, QAM, QEL, QOV): print mode 0 prints none of
// them, 1 only those whose carrier stands on a line, 2 every one; the
// transfer flag is answered as set.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "centrala.h"
#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "srodowisko.h"
#include "test_q_pomoc.h"

namespace {

struct KlasaNaNosicielu {
    const char* nazwa;
    int kodNosiciela;             // type code of the carrying line element
    int numer;                    // the number the carrier names
    ElementSystemu* (*obiekt)();  // an object of that number
    ElementSystemu* (*inny)();    // an object of a number no carrier names
    void (*ustalDoWydruku)(int);
    void (*ustalDoTransmisji)(uint8_t);
};

const KlasaNaNosicielu KLASY[] = {
    {"Jav", 96, 3, [] { return static_cast<ElementSystemu*>(tablicaJav[2]); },
     [] { return static_cast<ElementSystemu*>(tablicaJav[0]); }, &Jav::ustalDoWydruku,
     &Jav::ustalDoTransmisji},
    {"Jav90", 97, 7, [] { return static_cast<ElementSystemu*>(tablicaJav90[6]); },
     [] { return static_cast<ElementSystemu*>(tablicaJav90[0]); }, &Jav90::ustalDoWydruku,
     &Jav90::ustalDoTransmisji},
    // QAM 2 output 5 and QAM 3 output 1; QOV 2 input 8 and QOV 3 input 1.
    {"Qam", Qam::KOD_TYPU, 2, [] { return static_cast<ElementSystemu*>(tablicaQam[8 + 4]); },
     [] { return static_cast<ElementSystemu*>(tablicaQam[16]); }, &Qam::ustalDoWydruku,
     &Qam::ustalDoTransmisji},
    {"Qel", 64, 2, [] { return static_cast<ElementSystemu*>(tablicaQel[1]); },
     [] { return static_cast<ElementSystemu*>(tablicaQel[2]); }, &Qel::ustalDoWydruku,
     &Qel::ustalDoTransmisji},
    {"Qov", 66, 2, [] { return static_cast<ElementSystemu*>(tablicaQov[8 + 7]); },
     [] { return static_cast<ElementSystemu*>(tablicaQov[16]); }, &Qov::ustalDoWydruku,
     &Qov::ustalDoTransmisji},
};

void PrintTo(const KlasaNaNosicielu& k, std::ostream* os) { *os << k.nazwa; }

class FlagiKlasy : public ::testing::TestWithParam<KlasaNaNosicielu> {
protected:
    Srodowisko s{4};
};

// What czyDoWydruku answers in each print mode, without a carrier on a line
// and with one.
struct Tryb {
    int tryb;
    int bezNosiciela;
    int naLinii;
};
constexpr Tryb TRYBY[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 1}};

void sprawdzWydruk(const KlasaNaNosicielu& k, ElementSystemu* o, bool naLinii, const char* kiedy)
{
    for (const Tryb& t : TRYBY) {
        k.ustalDoWydruku(t.tryb);
        EXPECT_EQ(o->czyDoWydruku(), naLinii ? t.naLinii : t.bezNosiciela)
            << "mode " << t.tryb << ", " << kiedy;
    }
}

TEST_P(FlagiKlasy, PrintModeFollowsTheCarrier)
{
    const KlasaNaNosicielu& k = GetParam();
    sprawdzWydruk(k, k.obiekt(), false, "no carrier yet");
    qtest::postawNosiciela(1, 1, k.kodNosiciela, k.numer);
    sprawdzWydruk(k, k.obiekt(), true, "carried at line 1");
    sprawdzWydruk(k, k.inny(), false, "another number, not carried");
    ASSERT_EQ(tablicaElementow[0]->ustalTyp(0), 0);
    sprawdzWydruk(k, k.obiekt(), false, "carrier taken away");
}

TEST_P(FlagiKlasy, TransferFlag)
{
    const KlasaNaNosicielu& k = GetParam();
    for (uint8_t flaga : {0, 1}) {
        k.ustalDoTransmisji(flaga);
        EXPECT_EQ(k.obiekt()->czyDoTransmisji(), flaga);
    }
}

INSTANTIATE_TEST_SUITE_P(Nosiciele, FlagiKlasy, ::testing::ValuesIn(KLASY),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
