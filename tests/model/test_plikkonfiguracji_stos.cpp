// The assignment table in a configuration file: a chunk the table refuses
// for its content is one refused record, which the user may pass over; the
// reading goes on with the chunk after it wherever it stands in its group.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "obchod.h"
#include "pomoc_plikkonfiguracji.h"
#include "srodowisko.h"

using namespace pomoc_pliku;

namespace {

// Owner key of a group (kind, number, sub-index, second sub-index) and its
// packed entries in chunk order.
using Grupa = std::tuple<int, int, int, int>;
using Wpisy = std::map<Grupa, std::string>;

struct Blok {
    size_t poczatek;  // offset of the length byte in the image
    std::string rekord;
};

// The assignment-table records of an image without its sum, which begin at
// `od`, in file order.
std::vector<Blok> blokiStosu(const std::string& obraz, size_t od)
{
    std::vector<Blok> b;
    for (size_t p = od; p < obraz.size();) {
        const size_t n = uint8_t(obraz[p]);
        b.push_back({p, obraz.substr(p + 1, n)});
        p += 1 + n;
    }
    return b;
}

Grupa grupa(const std::string& r)
{
    return {uint8_t(r[0]), uint8_t(r[3]), uint8_t(r[4]), uint8_t(r[1])};
}

int polozenie(const std::string& r)
{
    return uint8_t(r[11]) << 8 | uint8_t(r[12]);
}

// The entries of every group, without those of the chunk of `pominieta` at
// `pol`.
Wpisy wpisy(const std::vector<Blok>& bloki, Grupa pominieta, int pol)
{
    Wpisy w;
    for (const Blok& b : bloki) {
        std::string& e = w[grupa(b.rekord)];
        if (grupa(b.rekord) != pominieta || polozenie(b.rekord) != pol)
            e += b.rekord.substr(14, 2 * size_t(uint8_t(b.rekord[13])));
    }
    return w;
}

Wpisy wpisyStosu(const Wpisy& wzor)
{
    Wpisy w;
    for (const auto& [g, e] : wzor) {
        const auto [rodzaj, nr, podindeks, podindeks2] = g;
        std::string s(2 * size_t(stos->podajLiczbePrzypisan(rodzaj, nr, podindeks, podindeks2)), '\0');
        stos->podajPrzypisaniaBlok(rodzaj, nr, podindeks, podindeks2, reinterpret_cast<uint8_t*>(s.data()));
        w[g] = s;
    }
    return w;
}

// The chunks of QEL `nr` replaced by those of a group of `wiersze` zone rows,
// as a panel that holds more than the program writes would have them saved.
std::string zGrupaQel(const std::string& obraz, size_t od, int nr, int wiersze)
{
    std::string przed, po, nowe;
    bool byla = false;
    for (const Blok& b : blokiStosu(obraz, od)) {
        if (grupa(b.rekord) == Grupa{WLASCICIEL_QEL, nr, 0, 0}) {
            byla = true;
            continue;
        }
        (byla ? po : przed) += char(b.rekord.size()) + b.rekord;
    }
    for (int pol = 0; pol < wiersze; pol += 64) {
        const int n = std::min(64, wiersze - pol);
        std::string r{char(WLASCICIEL_QEL), 0, 0, char(nr), 0, 0, 0, 0, 0, char(wiersze >> 8), char(wiersze & 0xFF),
                      char(pol >> 8), char(pol & 0xFF), char(n)};
        for (int i = 0; i < n; ++i) {
            r += char(((pol + i) % 4) << 3);
            r += char((pol + i) % 200 + 1);
        }
        nowe += char(r.size()) + r;
    }
    EXPECT_TRUE(byla) << "no chunk of QEL " << nr;
    return obraz.substr(0, od) + przed + nowe + po;
}

}  // namespace

TEST(PlikKonfiguracjiStos, ChunkRefusedForItsContentIsSkippedAlone)
{
    Srodowisko s(4);
    KatalogTymczasowy k;
    wypelnij();
    // QEL 41 in three chunks (150 rows: 64 + 64 + 22), QEL 42 in two (65: 64
    // + 1); QAM 1 output 3 keeps 5 rows in one chunk.
    for (const auto& [nr, wiersze] : {std::pair{41, 150}, std::pair{42, 65}, std::pair{43, 0}}) {
        ASSERT_EQ(tablicaQel[nr - 1]->ustalWariant(2), 0);
        for (int z = 1; z <= wiersze; ++z)
            ASSERT_EQ(stos->dodajPrzypisanie(WLASCICIEL_QEL, nr, 0, ZRODLO_STREFY, z, z % 4, 0), 0);
    }
    std::string obraz = stanKonfiguracji();
    obraz.resize(obraz.size() - 2);
    zerujKursoryZapisu();
    const size_t od = 13 + zakodujRekordy(indeksStosu).size();
    // QEL 43 as a panel may hold it: one row past the 31,744 of a group.
    const std::string zDuzaGrupa = zGrupaQel(obraz, od, 43, 31745);

    const Grupa QEL41{WLASCICIEL_QEL, 41, 0, 0}, QEL42{WLASCICIEL_QEL, 42, 0, 0}, QEL43{WLASCICIEL_QEL, 43, 0, 0},
        QAM1{WLASCICIEL_QAM, 1, 3, 0};
    const struct {
        const char* nazwa;
        Grupa grupa;
        int polozenie;
        bool duzaGrupa;  // the image with QEL 43 of 31,745 rows; its last chunk refused as it is
    } przypadki[] = {
        {"first chunk of three", QEL41, 0, false},
        {"middle chunk", QEL41, 64, false},
        {"last chunk", QEL41, 128, false},
        {"last chunk of two", QEL42, 64, false},
        {"the one chunk of a group", QAM1, 0, false},
        {"the row past the group's 31,744", QEL43, 31744, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::string plik = p.duzaGrupa ? zDuzaGrupa : obraz;
        const std::vector<Blok> bloki = blokiStosu(plik, od);
        if (!p.duzaGrupa) {
            // The first entry of the chunk names zone 7 x 256 + 255 of panel 0.
            bool jest = false;
            for (const Blok& b : bloki)
                if (grupa(b.rekord) == p.grupa && polozenie(b.rekord) == p.polozenie) {
                    plik[b.poczatek + 1 + 14] = 0x07;
                    plik[b.poczatek + 1 + 15] = char(0xFF);
                    jest = true;
                }
            ASSERT_TRUE(jest);
        }
        const std::string nazwa = k.plik("stos.ctr");
        zapiszSurowy(nazwa, zSuma(plik));
        struct Pomijajacy : FakeUI {
            std::vector<int> indeksy;
            int bladDanych(int i) override
            {
                indeksy.push_back(i);
                return 2;  // "Pomiń"
            }
        } ui;
        ustalInterfejsUI(&ui);
        const WynikOtwarcia w = otworzKonfiguracje(nazwa);
        ustalInterfejsUI(&s.fake);
        EXPECT_EQ(w, WynikOtwarcia::Otwarty);
        EXPECT_EQ(ui.indeksy, std::vector<int>{indeksStosu});
        const Wpisy oczekiwane = wpisy(bloki, p.grupa, p.polozenie);
        const Wpisy odczytane = wpisyStosu(oczekiwane);
        EXPECT_EQ(odczytane.at(p.grupa).size(), oczekiwane.at(p.grupa).size());
        EXPECT_TRUE(odczytane == oczekiwane);
        size_t wierszy = 0;
        for (const auto& [g, e] : oczekiwane)
            wierszy += e.size() / 2;
        EXPECT_EQ(size_t(stos->podajLiczbeWierszy()), wierszy);
    }
}
