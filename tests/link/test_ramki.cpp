// Request frames and the checks of answer frames.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "centrala.h"
#include "pomoc_lacza.h"
#include "transmisjaRS.h"

namespace {

// An answer frame as a panel sends it: the type byte and the data given.
std::vector<uint8_t> odpowiedz(uint8_t bajtTypu, uint8_t funkcja, std::vector<uint8_t> dane)
{
    return ramkaOdpowiedzi(funkcja, std::move(dane), bajtTypu);
}

}  // namespace

TEST(Ramki, IdentificationRequestIsThirteenBytes)
{
    uint8_t ramka[Transmisja::MAKS_RAMKI] = {};
    const int n = Transmisja::ustalBlokRS(0xA0, 0xDE, 0, nullptr, ramka);
    const uint8_t oczekiwana[] = {0x02, 0x0C, 0x00, 0x00, 0x30, 0x10, 0x30,
                                  0x10, 0x00, 0xA0, 0xDE, 0x0A, 0x02};
    ASSERT_EQ(n, 13);
    EXPECT_EQ(std::vector<uint8_t>(ramka, ramka + n), std::vector<uint8_t>(oczekiwana, oczekiwana + 13));
}

TEST(Ramki, RequestWithDataCarriesItsSumAndLength)
{
    uint8_t dane[Transmisja::MAKS_DANYCH];
    for (int i = 0; i < Transmisja::MAKS_DANYCH; ++i)
        dane[i] = uint8_t(0xFF - i);
    uint8_t ramka[Transmisja::MAKS_RAMKI + 8] = {};
    const int n = Transmisja::ustalBlokRS(0xA0, 0x74, Transmisja::MAKS_DANYCH, dane, ramka);
    ASSERT_EQ(n, 256);
    EXPECT_EQ(ramka[1], 255);
    EXPECT_EQ(ramka[10], 0x74);
    EXPECT_EQ(Transmisja::sprawdzCRC(ramka, n), 0);
    EXPECT_EQ(Transmisja::podajCRC(ramka + 1, 253), uint32_t(ramka[255] * 256 + ramka[254]));
    // More data than a frame holds is cut to the largest frame, never written past it.
    const int m = Transmisja::ustalBlokRS(0xA0, 0x74, 300, dane, ramka);
    EXPECT_EQ(m, 256);
    EXPECT_EQ(Transmisja::podajCRC(nullptr, 0), 0u);
}

TEST(Ramki, PanelTypeBits)
{
    struct Przypadek {
        uint8_t bajt;
        int typ;  // 0 = not a known panel
    };
    // clang-format off
    const Przypadek przypadki[] = {{0x20, 4}, {0xA0, 5}, {0x60, 3}, {0xC0, 6}, {0x3F, 4},
                                   {0x00, 0}, {0xE0, 0}, {0x40, 0}, {0x80, 0}};
    // clang-format on
    Vardo7000 korzen;
    Centrala* poprzedni = centrala;
    centrala = &korzen;
    for (const Przypadek& p : przypadki) {
        korzen.ustalTypWykryty(9);
        const auto r = odpowiedz(p.bajt, 0x9E, {1});
        EXPECT_EQ(Transmisja::sprawdzTypCentrali(r.data()), p.typ ? 0 : 1) << int(p.bajt);
        // A refused pattern leaves the stored type as it was.
        EXPECT_EQ(korzen.podajTypWykryty(), p.typ ? p.typ : 9) << int(p.bajt);
    }
    centrala = poprzedni;
}

TEST(Ramki, AnswerChecks)
{
    const auto dobra = odpowiedz(0x20, 0x75, {1, 2, 3});
    EXPECT_EQ(Transmisja::sprawdzSTX(dobra.data()), 0);
    EXPECT_EQ(Transmisja::sprawdzDlugosc(dobra.data(), int(dobra.size())), 0);
    EXPECT_EQ(Transmisja::sprawdzCRC(dobra.data(), int(dobra.size())), 0);

    auto zlyStart = dobra;
    zlyStart[0] = 0x03;  // the sum still matches: the start byte fails first
    EXPECT_EQ(Transmisja::sprawdzSTX(zlyStart.data()), 1);
    EXPECT_EQ(Transmisja::sprawdzCRC(zlyStart.data(), int(zlyStart.size())), 0);

    auto zlaSuma = dobra;
    zlaSuma[zlaSuma.size() - 2] ^= 1;
    EXPECT_EQ(Transmisja::sprawdzCRC(zlaSuma.data(), int(zlaSuma.size())), 1);

    // Fewer bytes than LEN + 1, and LEN outside 12..255, fail before the sum is read.
    EXPECT_EQ(Transmisja::sprawdzDlugosc(dobra.data(), int(dobra.size()) - 1), 1);
    EXPECT_EQ(Transmisja::sprawdzCRC(dobra.data(), int(dobra.size()) - 1), 1);
    auto krotka = dobra;
    krotka[1] = 11;
    EXPECT_EQ(Transmisja::sprawdzDlugosc(krotka.data(), int(krotka.size())), 1);
    EXPECT_EQ(Transmisja::sprawdzDlugosc(dobra.data(), 1), 1);
}

TEST(Ramki, AnswerCodes)
{
    // 0, 1 and 3 keep their meaning; every other code is 2.
    for (int kod = 0; kod < 256; ++kod) {
        const auto r = odpowiedz(0x20, 0x75, {uint8_t(kod)});
        const int o = kod == 0 || kod == 1 || kod == 3 ? kod : 2;
        EXPECT_EQ(Transmisja::sprawdzACK(r.data()), o) << kod;
    }
}

TEST(Ramki, DataCopyStopsAtWhatWasReceived)
{
    auto r = odpowiedz(0x20, 0x75, {9, 8, 7, 6});
    uint8_t dane[256];
    std::fill(std::begin(dane), std::end(dane), 0xEE);
    EXPECT_EQ(Transmisja::ustalDane(r.data(), int(r.size()), dane, sizeof dane), 4);
    EXPECT_EQ(dane[0], 9);
    EXPECT_EQ(dane[3], 6);
    EXPECT_EQ(dane[4], 0);  // the rest of the record buffer is cleared
    EXPECT_EQ(dane[255], 0);

    // A LEN that promises more than arrived gives no data at all.
    r[1] = 255;
    std::vector<uint8_t> ucieta(r.begin(), r.begin() + 20);
    EXPECT_EQ(Transmisja::ustalDane(ucieta.data(), int(ucieta.size()), dane, sizeof dane), 0);
    EXPECT_EQ(dane[0], 0);

    // A small destination takes only what it holds.
    const auto dluga = odpowiedz(0x20, 0x75, std::vector<uint8_t>(200, 0x41));
    uint8_t maly[16];
    EXPECT_EQ(Transmisja::ustalDane(dluga.data(), int(dluga.size()), maly, sizeof maly), 16);
}
