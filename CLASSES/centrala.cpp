// Panel root and the nine panel models: one description per model, read by
// the root, its capacity table and everything else that differs by model.
#include "centrala.h"

#include <cstdio>
#include <cstdlib>

#include "biw.h"
#include "language.h"

// All are 0 until ustalLiczby runs, so before that the pack lookups of the extinguishing classes
// find nothing.
int liczbaCentral, liczbaElementowLinii, liczbaLinii, liczbaBiw, liczbaByn, liczbaElementow,
    liczbaStref, liczbaPk, liczbaLs, liczbaLk, liczbaQel, liczbaQam, liczbaQov, liczbaHup,
    liczbaHib, liczbaJav, liczbaJav90, liczbaWud;

// Start positions of the families in one common numbering of objects, worked out from the counts
// by ustalLiczby.
int bazaElementow, bazaStref, bazaQel, bazaPk, bazaLs, bazaLk, bazaByn, bazaQam, bazaHup,
    bazaHib, bazaQov, bazaBiw, bazaBiwPk, bazaBiwLk, bazaBiwPar, bazaJav, bazaJav90, bazaWud,
    indeksStosu, liczbaObiektow, koniecObiektow;

// The same start values are set again by ustalLiczby; keep the two places equal.
int maksKryteriumQel = 19;
int maksWariantWyjscia[7] = {0, 2, 2, 8, 22, 5, 0};

Centrala* centrala = nullptr;

// Does not return. The flush comes first because abort need not write out buffered output.
void vardoAssertFailed(const char* wyrazenie, const char* plik, int linia)
{
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", wyrazenie, plik, linia);
    std::fflush(stderr);
    std::abort();
}

namespace {

// Colours as 0xRRGGBB.
constexpr uint32_t TEAL = 0x008080, NIEBIESKI = 0x0000FF, GRANAT = 0x000080, CZERWONY = 0xFF0000,
                   ZIELONY = 0x008000;
// clang-format off
// The counts by family: panels in a network, elements per line, lines, BIW
// packs, zones, PK, LS, LK, QEL, QAM, QOV, HUP, HIB, JAV, JAV90, WUD.
constexpr LiczbyModelu LICZBY_7000 = {31, 127, 8, 4,  512, 16, 8, 8, 250, 64,  64,  250, 250, 100, 100, 100};
constexpr LiczbyModelu LICZBY_7900 = {31, 127, 8, 4, 1024, 16, 8, 8, 250, 100, 100, 250, 250, 100, 100, 100};
constexpr LiczbyModelu LICZBY_7500 = {31, 127, 4, 4, 1024,  8, 4, 4, 250, 100, 100, 250, 250, 100, 100, 100};
constexpr LiczbyModelu LICZBY_7200 = {31,  64, 4, 4,  256,  8, 2, 2,  50,  50,  50,  50,  50,  50,  50,  50};
// With no extinguishing packs, bazaBiwPk, bazaBiwLk, bazaBiwPar and bazaJav all take the same
// value in this family.
constexpr LiczbyModelu LICZBY_7100 = { 4,  64, 2, 0,  128,  3, 1, 2,  40,  40,  40,  40,  40,  40,  40,  40};

// The start-up model first, then the catalogue: the models the choice offers,
// in its order, the default first; then the others. The type code is the
// number the program and the settings file keep for the model; the family,
// the model whose counts a model shares; the answer code, what the panel of
// the model puts in its answers (-1: no panel reports the model).
//  type own name      CENTRALA  name  main window    colour     choice family answer default extended
constexpr OpisModelu MODELE[] = {
    {0,  "VARDO7000",   0,   0,    "",            0,         0,     0,  -1,    false, false, LICZBY_7000, {}},
    {4,  "VARDO7900",   366, 1038, "VARDO 7900",  NIEBIESKI, 38002, 4,  0b001, true,  true,  LICZBY_7900,
     {.urzadzenia7043 = false}},
    {5,  "VARDO7300",   369, 1041, "VARDO 7200",  GRANAT,    38003, 5,  0b101, false, true,  LICZBY_7200,
     {.drugiPakietLiniowy = false, .pracaWSieci = false, .dlugaListaTypow = true}},
    {3,  "VARDO7500",   367, 1039, "VARDO 7500",  TEAL,      38004, 3,  0b011, false, true,  LICZBY_7500,
     {.edycjaBiw = true, .drugiPakietLiniowy = false, .strefKoincydencji = 4, .pakietyBiw = true,
      .urzadzenia7043 = false}},
    {6,  "VARDO7100",   370, 1042, "VARDO 7100",  CZERWONY,  38005, 6,  0b110, false, true,  LICZBY_7100,
     {.deklaracjaLinii = true, .drugiPakietLiniowy = false, .dlugaListaTypow = true, .byn1Zamontowany = true}},
    {7,  "zevTELVA",    437, 1050, "zev®TELVA",   ZIELONY,   0,     5,  -1,    false, true,  LICZBY_7200,
     {.zmianaModelu = false, .drugiPakietLiniowy = false, .dlugaListaTypow = true}},
    {8,  "zevTELVA_79", 464, 1051, "zev®TELVA",   NIEBIESKI, 0,     4,  -1,    false, true,  LICZBY_7900,
     {.zmianaModelu = false}},
    {9,  "zevTELVA_76", 465, 1052, "zev®TELVA",   TEAL,      0,     3,  -1,    false, true,  LICZBY_7500,
     {.zmianaModelu = false, .drugiPakietLiniowy = false, .pakietyBiw = true}},
    {10, "zevTELVA_71", 466, 1053, "zev®TELVA",   CZERWONY,  0,     6,  -1,    false, true,  LICZBY_7100,
     {.zmianaModelu = false, .drugiPakietLiniowy = false, .dlugaListaTypow = true}},
};
// clang-format on
constexpr std::span<const OpisModelu> KATALOG = std::span(MODELE).subspan(1);

// Returns the first match or null. It is constexpr so that the static_assert below can run it over
// the table.
constexpr const OpisModelu* znajdz(std::span<const OpisModelu> modele, bool (*pasuje)(const OpisModelu&, int), int x)
{
    for (const OpisModelu& m : modele)
        if (pasuje(m, x))
            return &m;
    return nullptr;
}
constexpr bool typu(const OpisModelu& m, int t) { return m.typ == t; }
// The unused int gives it the signature that znajdz expects.
constexpr bool domyslny(const OpisModelu& m, int) { return m.domyslny; }
// The test for 0 or more keeps a kod of -1 from matching the models that no panel reports.
constexpr bool oKodzie(const OpisModelu& m, int k) { return m.kodOdpowiedzi >= 0 && m.kodOdpowiedzi == k; }

// Counts only up to the first entry without idWyboru, so the models on offer must stand together
// at the front of the catalogue. At present these are types 4, 5, 3 and 6.
constexpr size_t liczbaDoWyboru()
{
    size_t n = 0;
    while (n < KATALOG.size() && KATALOG[n].idWyboru != 0)
        ++n;
    return n;
}
constexpr size_t DO_WYBORU = liczbaDoWyboru();

// What the readers of the table take for granted.
constexpr bool spojny()
{
    // The loop below covers the catalogue alone, so the start-up model is tested separately in the
    // final return.
    int domyslne = 0;
    for (size_t i = 0; i < KATALOG.size(); ++i) {
        const OpisModelu& m = KATALOG[i];
        // The family's head must be its own family: type 7 points to type 5, which points to
        // itself, and both use LICZBY_7200.
        const OpisModelu* r = znajdz(MODELE, typu, m.rodzina);
        // A model shares its counts with its family; a panel reports only a
        // model the choice offers; the default is the choice's first.
        if (r == nullptr || r->rodzina != r->typ || !(r->liczby == m.liczby))
            return false;
        // Position matters: reported models are exactly the leading ones on offer, and the default
        // is the very first.
        if ((m.kodOdpowiedzi >= 0) != (i < DO_WYBORU) || m.domyslny != (i == 0) || !m.rozszerzona)
            return false;
        domyslne += m.domyslny ? 1 : 0;
    }
    return domyslne == 1 && MODELE[0].typ == 0 && !MODELE[0].rozszerzona;
}
// A table edit that breaks these rules stops the build, and the lookups below rely on that.
static_assert(spojny());

}  // namespace

std::span<const OpisModelu> katalogModeli()
{
    return KATALOG;
}

std::span<const OpisModelu> modeleDoWyboru()
{
    return katalogModeli().first(DO_WYBORU);
}

const OpisModelu* opisModelu(int typ)
{
    // Type 0 gives null, because the start-up model is not in the catalogue.
    return znajdz(KATALOG, typu, typ);
}

const OpisModelu& opisModeluStartowego()
{
    return MODELE[0];
}

const OpisModelu& opisModeluDomyslnego()
{
    // The dereference holds because spojny has proved that there is exactly one default.
    return *znajdz(KATALOG, domyslny, 0);
}

const OpisModelu* opisModeluZKodu(int kod)
{
    // Code 0b101 gives type 5; a code that no entry carries gives null.
    return znajdz(KATALOG, oKodzie, kod);
}

bool czyModelZglaszany(int typ)
{
    const OpisModelu* m = opisModelu(typ);
    return m && m->kodOdpowiedzi >= 0;
}

Centrala::~Centrala()
{
    if (skonfigurowana)
        usunKonfiguracje();
}

namespace {

// Four 16-bit fields: detected type, type of the firmware's report, firmware,
// and the identified flag. Types and versions fit (a version is at most
// 207 x 10 + 207), and a stray type is kept as its low 16 bits.
uint64_t pakuj(const Centrala::StanPanelu& s)
{
    // Each value goes through uint16_t before it is widened. A type of -1 would otherwise spread
    // its sign bits over the fields above it.
    return uint64_t(uint16_t(s.typWykryty)) | uint64_t(uint16_t(s.typWersji)) << 16 |
           uint64_t(uint16_t(s.wersja)) << 32 | uint64_t(s.zidentyfikowana ? 1 : 0) << 48;
}

Centrala::StanPanelu rozpakuj(uint64_t w)
{
    Centrala::StanPanelu s;
    // The int16_t casts bring the sign back, so 0xFFFF reads as -1; the version is read without a
    // sign.
    s.typWykryty = int16_t(w & 0xFFFF);
    s.typWersji = int16_t((w >> 16) & 0xFFFF);
    s.wersja = int((w >> 32) & 0xFFFF);
    s.zidentyfikowana = ((w >> 48) & 1) != 0;
    return s;
}

// Changes the panel state in one atomic step.
template <typename Zmiana>
void zmienStan(std::atomic<uint64_t>& stan, Zmiana zmiana)
{
    // When the exchange fails, stary receives the current word and the change is worked out again
    // from it. So zmiana may run several times and must do nothing but alter s.
    uint64_t stary = stan.load();
    for (;;) {
        Centrala::StanPanelu s = rozpakuj(stary);
        zmiana(s);
        if (stan.compare_exchange_weak(stary, pakuj(s)))
            return;
    }
}

}  // namespace

Centrala::Centrala() : stanPanelu(pakuj(StanPanelu{0, 0, WERSJA_BEZ_CENTRALI, false})) {}

Centrala::StanPanelu Centrala::podajStanPanelu() const
{
    // A single load gives one consistent state; a reader cannot see the type of one report with
    // the version of another.
    return rozpakuj(stanPanelu.load());
}

void Centrala::ustalTypWykryty(int t)
{
    zmienStan(stanPanelu, [t](StanPanelu& s) {
        // The same narrowing as in pakuj, so the comparison with typWersji is between like values.
        s.typWykryty = int16_t(uint16_t(t));
        // A version counts only for the type that reported it. After a report from type 4,
        // detecting type 5 clears the flag, and detecting type 4 again does not set it; that takes
        // a new report through ustalWersje.
        if (s.typWykryty != s.typWersji)
            s.zidentyfikowana = false;
    });
}

int Centrala::ustalWersje(const uint8_t* o, int dlugosc, int typOdpowiedzi)
{
    // The highest index read below is 10, hence at least 11 bytes. A refused answer gives 0 and
    // leaves the state unchanged.
    if (o == nullptr || dlugosc < 11)
        return 0;
    if (o[0] != 'K' || o[1] != 'R' || o[2] != 'X' || o[7] != 'V' || o[9] != '.')
        return 0;
    // The digits on both sides of the point form one number, so V3.7 gives 37, the form in which
    // the firmware thresholds are written.
    const int w = int(uint8_t(o[8] - '0')) * 10 + int(uint8_t(o[10] - '0'));
    // All four fields change together, so the version is not seen without its type.
    zmienStan(stanPanelu, [w, typOdpowiedzi](StanPanelu& s) {
        s.typWykryty = int16_t(uint16_t(typOdpowiedzi));
        s.typWersji = s.typWykryty;
        s.wersja = w;
        s.zidentyfikowana = true;
    });
    return w;
}

int Centrala::podajWersje() const
{
    const StanPanelu s = podajStanPanelu();
    // With type 4 configured and type 5 detected, the panel's version says nothing about this
    // model. A detected type of 0 means that nothing was detected and goes on to the next test.
    if (s.typWykryty != 0 && s.typWykryty != typ)
        return WERSJA_BEZ_CENTRALI;
    return s.zidentyfikowana ? s.wersja : WERSJA_BEZ_CENTRALI;
}

int Centrala::podajWersjePanelu() const
{
    const StanPanelu s = podajStanPanelu();
    // Stricter than podajWersje: the result is 0 unless an identified panel matches the configured
    // type, so a caller can tell a reported version from the assumed one.
    return s.zidentyfikowana && s.typWykryty == typ ? s.wersja : 0;
}

void Centrala::przejmijPanel(const Centrala& poprzednia)
{
    // Loaded once, so the word that is tested is also the word that is stored. If the previous
    // root had detected nothing, this root keeps its own state.
    const uint64_t s = poprzednia.stanPanelu.load();
    if (rozpakuj(s).typWykryty == 0)
        return;
    stanPanelu.store(s);
}

int Centrala::podajWersjePliku(const char* tekst)
{
    // The order of the tests matters: an empty text fails at the first character, so nothing is
    // read past its end. Only one digit counts, so "v12" gives 1.
    if (tekst && tekst[0] == 'v' && tekst[1] >= '1' && tekst[1] <= '5')
        return tekst[1] - '0';
    return 0;
}

void Centrala::ustalTypDomyslny(int t)
{
    // Types that no panel reports, such as 0 or 7, are ignored and the earlier default stays.
    if (czyModelZglaszany(t))
        typDomyslny = t;
}

int Centrala::kodujZapytanie(uint8_t* bufor, uint8_t)
{
    // There is no record to ask for, so the length is 0.
    bufor[0] = 0;
    return 0;
}

std::string Centrala::podajNazweTypuCentrali(int t)
{
    // The check also protects the dereference, as opisModelu gives null for unknown types.
    return czyModelZglaszany(t) ? opisModelu(t)->nazwa : " - ";
}

int Centrala::podajTypCentrali(const std::string& n)
{
    // This compares nazwaWlasna, whereas podajNazweTypuCentrali returns nazwa, so do not count on
    // one undoing the other. An unknown name gives 0, the start-up type.
    for (const OpisModelu& m : katalogModeli())
        if (m.kodOdpowiedzi >= 0 && n == m.nazwaWlasna)
            return m.typ;
    return 0;
}

std::string Centrala::kodujXML(const std::string& zrodlo)
{
    std::string w;
    w.reserve(zrodlo.size() + 16);
    for (char c : zrodlo) {
        // Bytes above 127 are negative where char is signed; without the cast the test for values
        // below 32 would turn UTF-8 letters into blanks.
        const auto u = static_cast<unsigned char>(c);
        // Apply this once per text: a second pass would turn "&amp;" into "&amp;amp;".
        if (c == '&') w += "&amp;";
        else if (c == '<') w += "&lt;";
        else if (c == '>') w += "&gt;";
        else if (u < 32 && c != '\t' && c != '\n' && c != '\r') w += ' ';
        else w += c;
    }
    return w;
}

// Sets only the root's own members. The global counts stay as they are until ustalLimity is
// called, so creating a root does not yet change them.
void Centrala::ustalOpis(const OpisModelu& opis)
{
    typ = opis.typ;
    nazwa = opis.nazwaWlasna;
    rozszerzona = opis.rozszerzona ? 1 : 0;
    zasady = opis.zasady;
}

void Centrala::ustalLiczby(const LiczbyModelu& l)
{
    liczbaCentral = l.centrale;
    liczbaElementowLinii = l.naLinii;
    liczbaLinii = l.linie;
    liczbaBiw = l.biwy;
    liczbaByn = 1;
    // For type 4 this is 8 * 127 = 1016.
    liczbaElementow = l.linie * l.naLinii;
    liczbaStref = l.strefy;
    liczbaPk = l.pk;
    liczbaLs = l.ls;
    liczbaLk = l.lk;
    liczbaQel = l.qel;
    liczbaQam = l.qam;
    liczbaQov = l.qov;
    liczbaHup = l.hup;
    liczbaHib = l.hib;
    liczbaJav = l.jav;
    liczbaJav90 = l.jav90;
    liczbaWud = l.wud;

    // Each base is the previous base plus the size of the previous family, so the order of these
    // lines is the order of the objects. For type 4, bazaStref is 1016, bazaQel 1016 + 1024 = 2040
    // and bazaPk 2290.
    bazaElementow = 0;
    bazaStref = bazaElementow + liczbaElementow;
    bazaQel = bazaStref + liczbaStref;
    bazaPk = bazaQel + liczbaQel;
    bazaLs = bazaPk + liczbaPk;
    bazaLk = bazaLs + liczbaLs;
    bazaByn = bazaLk + liczbaLk;
    bazaQam = bazaByn + liczbaByn;
    // A QAM takes eight places, as does a QOV below, so 100 of them fill 800.
    bazaHup = bazaQam + 8 * liczbaQam;
    bazaHib = bazaHup + liczbaHup;
    bazaQov = bazaHib + liczbaHib;
    bazaBiw = bazaQov + 8 * liczbaQov;
    // One Biw object serves all packs, while relays, lines and parameters are counted per pack.
    bazaBiwPk = bazaBiw + 1;
    bazaBiwLk = bazaBiwPk + 16 * liczbaBiw;
    bazaBiwPar = bazaBiwLk + 11 * liczbaBiw;
    bazaJav = bazaBiwPar + liczbaBiw;
    bazaJav90 = bazaJav + liczbaJav;
    bazaWud = bazaJav90 + liczbaJav90;
    // The assignment table takes the last single place, so a new family must be inserted before
    // it.
    indeksStosu = bazaWud + liczbaWud;
    liczbaObiektow = indeksStosu + 1;
    koniecObiektow = liczbaObiektow;

    maksKryteriumQel = 19;
    static const int warianty[7] = {0, 2, 2, 8, 22, 5, 0};
    for (int i = 0; i < 7; ++i)
        maksWariantWyjscia[i] = warianty[i];
}

Vardo7000::Vardo7000()
{
    ustalOpis(opisModeluStartowego());
}

void Vardo7000::ustalLimity()
{
    ustalLiczby(opisModeluStartowego().liczby);
}

// The dereference needs a type from the catalogue; the constructors below pass 3 to 10, which are
// all listed.
CentralaRozszerzona::CentralaRozszerzona(int t) : opis(*opisModelu(t))
{
    ustalOpis(opis);
}

std::string CentralaRozszerzona::podajNazweWyswietlana() const
{
    // Without a language object the program's own text is used.
    return language ? language->getString(opis.idNazwyCentrali) : tekstWlasny(opis.idNazwyCentrali);
}

void CentralaRozszerzona::ustalLimity()
{
    ustalLiczby(opis.liczby);
    // Extinguishing packs are printed by none of these models and transferred
    // only by the models that carry them.
    const uint8_t biwWTransmisji = zasady.pakietyBiw ? 1 : 0;
    // These flags belong to the classes and not to single objects, so they also apply to packs
    // that already exist. Vardo7000::ustalLimity does not touch them.
    Biw::ustalDoWydruku(0);
    BiwPk::ustalDoWydruku(0);
    BiwLk::ustalDoWydruku(0);
    BiwPar::ustalDoWydruku(0);
    Biw::ustalDoTransmisji(biwWTransmisji);
    BiwPk::ustalDoTransmisji(biwWTransmisji);
    BiwLk::ustalDoTransmisji(biwWTransmisji);
    BiwPar::ustalDoTransmisji(biwWTransmisji);
}

// clang-format off
Vardo7500::Vardo7500() : CentralaRozszerzona(3) {}
Vardo7900::Vardo7900() : CentralaRozszerzona(4) {}
Vardo7300::Vardo7300() : CentralaRozszerzona(5) {}
Vardo7100::Vardo7100() : CentralaRozszerzona(6) {}
ZevTelva::ZevTelva() : CentralaRozszerzona(7) {}
ZevTelva_79::ZevTelva_79() : CentralaRozszerzona(8) {}
ZevTelva_76::ZevTelva_76() : CentralaRozszerzona(9) {}
ZevTelva_71::ZevTelva_71() : CentralaRozszerzona(10) {}
// clang-format on

Centrala* utworzCentrale(int t)
{
    // Each case must name the class whose constructor passes the same number. Types without a
    // class, such as 1 and 2, give null, and the caller takes over the new object.
    switch (t) {
    case 0: return new Vardo7000;
    case 3: return new Vardo7500;
    case 4: return new Vardo7900;
    case 5: return new Vardo7300;
    case 6: return new Vardo7100;
    case 7: return new ZevTelva;
    case 8: return new ZevTelva_79;
    case 9: return new ZevTelva_76;
    case 10: return new ZevTelva_71;
    default: return nullptr;
    }
}
