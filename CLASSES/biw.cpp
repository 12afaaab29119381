// Extinguishing-control packs: the pack declarations and, per pack, its
// relays, control lines and time parameters.
#include "biw.h"

#include <cstring>

#include "centrala.h"
#include "identyfikator.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

namespace {

// Text numbers for the language table. Constructors and ustalFunkcje look them up when they run.
constexpr int TEKST_BIW = 330;
constexpr int TEKST_PK = 317;
constexpr int TEKST_LK = 319;
constexpr int TEKST_PARAMETRY = 322;
constexpr int TEKST_WYPLYW = 216;
constexpr int TEKST_CISNIENIE = 217;
constexpr int TEKST_LINIA_UNIWERSALNA = 218;

// Separate bits of the przebieg mask, tested with &. A pass value of 12 lets both BiwPar and BiwLk
// write while BiwPk stays silent.
constexpr int PRZEBIEG_MODULY = 4;
constexpr int PRZEBIEG_WEJSCIA = 8;
constexpr int PRZEBIEG_WYJSCIA = 16;

// Biw uses the first pair and the three per-pack classes share the second, so among those three
// only the block code in byte 0 (1, 2 or 3) tells the records apart.
constexpr uint8_t ZAPIS_BIW = 122, ODCZYT_BIW = 170;
constexpr uint8_t ZAPIS_PAKIETU = 135, ODCZYT_PAKIETU = 179;

// Equal in value to Biw::KOD_BLOKU (163), but it goes into identifiers and not into a record.
constexpr int KOD_KLASY = 0xA3;
// Both counts are also the strides of the object tables. Centrala::ustalLiczby reserves 16 and 11
// places per pack as plain numbers, so a change here needs the same change there.
constexpr int PRZEKAZNIKI_W_PAKIECIE = BiwPk::PRZEKAZNIKOW;
constexpr int LINIE_W_PAKIECIE = 11;

// Function codes with a standard message of their own.
constexpr int FUNKCJA_WYPLYW = 6;
constexpr int FUNKCJA_CISNIENIE = 7;
constexpr int FUNKCJA_UNIWERSALNA = 11;

// Maximum minutes of times 1..7; a maximum is reached only with 0 seconds.
constexpr int MAKSIMA[BiwPar::LICZBA_CZASOW] = {30, 30, 30, 2, 30, 1, 30};
// Times at construction: minutes, seconds.
constexpr uint8_t CZASY_POCZATKOWE[BiwPar::LICZBA_CZASOW][2] = {
    {0, 5}, {0, 5}, {0, 5}, {0, 10}, {0, 0}, {1, 0}, {1, 0}};
// Record offsets of times 1..7 (minutes; the seconds follow).
constexpr int POZYCJE_CZASOW[BiwPar::LICZBA_CZASOW] = {2, 4, 6, 8, 10, 12, 16};

// No blank is put between the text and the number; the relay and line constructors add their own
// blank after it.
std::string nazwaPakietu(int nrPakietu) { return tekstJezyka(TEKST_BIW) + std::to_string(nrPakietu); }

// Relay or line number in bits 28-31 (low 4 bits), the BIW class code, the pack.
uint32_t identyfikatorBiw(int gora, int nrPakietu)
{
    return zbudujIdentyfikator(gora, 0, 0, KOD_KLASY, nrPakietu);
}

// The objects of pack p (1..liczbaBiw) that the configuration holds; null
// when there are none.
BiwPk* przekaznik(int p, int nr)
{
    // liczbaBiw depends on the panel model and may be 0, in which case the lookup gives null
    // before the table is touched.
    if (p < 1 || p > liczbaBiw || nr < 1 || nr > PRZEKAZNIKI_W_PAKIECIE)
        return nullptr;
    // Packs lie one after another, 16 relays each: relay 3 of pack 2 is at index 1 * 16 + 3 - 1 =
    // 18.
    return tablicaBiwPk[(p - 1) * PRZEKAZNIKI_W_PAKIECIE + nr - 1];
}

BiwLk* linia(int p, int nr)
{
    if (p < 1 || p > liczbaBiw || nr < 1 || nr > LINIE_W_PAKIECIE)
        return nullptr;
    return tablicaBiwLk[(p - 1) * LINIE_W_PAKIECIE + nr - 1];
}

// A request [code, pack-1, number-1].
int zapytanie(uint8_t* b, uint8_t kod, uint32_t nrPakietu, uint32_t numer)
{
    // The relay and line encoders call this for their record header too and ignore the length,
    // which keeps requests and record headers identical.
    b[0] = kod;
    b[1] = uint8_t(nrPakietu - 1);
    b[2] = uint8_t(numer - 1);
    return 3;
}

// Header check of the relay and line records: block code, pack-1, number-1.
bool naglowekZgodny(const uint8_t* r, uint8_t kod, uint32_t nrPakietu, uint32_t numer)
{
    // The casts repeat those of zapytanie, so both sides are cut to 8 bits in the same way before
    // they are compared.
    return r[0] == kod && r[1] == uint8_t(nrPakietu - 1) && r[2] == uint8_t(numer - 1);
}

}  // namespace

ObiektBiw::ObiektBiw(uint8_t zapis, uint8_t odczyt)
{
    // These are inherited members, which a constructor can assign only in its body.
    nrFunkcjiZapisu = zapis;
    nrFunkcjiOdczytu = odczyt;
}

bool czyPakietBiwZadeklarowany(int nrPakietu)
{
    // Before a Biw object exists no pack counts as declared, so the relay, line and parameter
    // classes write no XML.
    return biw != nullptr && biw->podajZadeklarowany(nrPakietu) != 0;
}

// ---------------------------------------------------------------------------
// Biw

Biw::Biw() : ObiektBiwKlasy(ZAPIS_BIW, ODCZYT_BIW) { nazwa = tekstJezyka(TEKST_BIW); }

void Biw::ustalZadeklarowany(int nr, int v)
{
    // The value is kept as given: 5 reads back as 5, while coding and decoding a record reduce it
    // to 0 or 1. Test the flag against 0, not against 1.
    if (nr >= 1 && nr <= 4)
        zadeklarowany[nr - 1] = uint32_t(v);
}

int Biw::podajZadeklarowany(int nr) const
{
    return (nr >= 1 && nr <= 4) ? int(zadeklarowany[nr - 1]) : 0;
}

int Biw::dekodujBlok(const uint8_t* r, int dlugosc)
{
    // The checks come before the first assignment, so a refused record (1) leaves the object as it
    // was. A record longer than DLUGOSC is accepted.
    if (r == nullptr || dlugosc < DLUGOSC || r[0] != KOD_BLOKU)
        return 1;
    for (int i = 0; i < 4; ++i)
        zadeklarowany[i] = r[1 + i] != 0 ? 1 : 0;
    return 0;
}

void Biw::kodujBlok(uint8_t* b)
{
    // The buffer must hold 43 bytes. Only bytes 0 to 4 carry data; the rest stay zero.
    std::memset(b, 0, DLUGOSC);
    b[0] = uint8_t(kodBloku);
    for (int i = 0; i < 4; ++i)
        b[1 + i] = zadeklarowany[i] != 0 ? 1 : 0;
}

void Biw::zapiszXML(std::string& tekst, int przebieg)
{
    // The packs reach the XML through the panel's own module.
    (void)tekst;
    (void)przebieg;
}

int Biw::kodujZapytanie(uint8_t* bufor, uint8_t funkcja)
{
    (void)funkcja;
    // The code alone is enough, as the one record covers all four packs. The result is the
    // request's length.
    bufor[0] = KOD_BLOKU;
    return 1;
}

// ---------------------------------------------------------------------------
// BiwPk

BiwPk::BiwPk(int p, int nr)
    : ObiektBiwKlasy(ZAPIS_PAKIETU, ODCZYT_PAKIETU), nrPakietu(uint32_t(p)), nrPrzekaznika(uint32_t(nr))
{
    // Relays 1, 4, 5 and 6 start with the function of their own number, the others inactive. Relay
    // 1 needs a non-zero start because its list of permitted codes has no 0.
    funkcja = (nr == 1 || nr == 4 || nr == 5 || nr == 6) ? uint32_t(nr) : 0;
    nazwa = nazwaPakietu(p) + " " + tekstJezyka(TEKST_PK) + std::to_string(nr);
}

// The list only informs: neither ustalFunkcje nor dekodujBlok checks a code against it, so a
// caller that wants the limits kept must test them.
std::vector<int> BiwPk::dozwoloneFunkcje(int nr)
{
    switch (nr) {
    case 1:
        return {1, 2};
    case 2:
        return {0, 1, 2, 16};
    case 3:
        return {0, 3, 16};
    case PRZEKAZNIKOW: {
        std::vector<int> k;
        for (int i = 0; i <= 16; ++i)
            k.push_back(i);
        return k;
    }
    // Numbers outside 1..16 land here as well and get the same 13 codes, 0 and 4 to 15.
    default: {
        std::vector<int> k = {0};
        for (int i = 4; i <= 15; ++i)
            k.push_back(i);
        return k;
    }
    }
}

uint32_t BiwPk::podajIdentyfikator() const { return identyfikatorBiw(int(nrPrzekaznika), int(nrPakietu)); }

int BiwPk::dekodujBlok(const uint8_t* r, int dlugosc)
{
    if (r == nullptr || dlugosc < DLUGOSC || !naglowekZgodny(r, KOD_BLOKU, nrPakietu, nrPrzekaznika))
        return 1;
    // Byte 3 holds two values: 0x84 gives function 4 with ciaglosc 1.
    funkcja = r[3] & 0x7Fu;
    ciaglosc = uint8_t(r[3] >> 7);
    return 0;
}

void BiwPk::kodujBlok(uint8_t* b)
{
    zapytanie(b, uint8_t(kodBloku), nrPakietu, nrPrzekaznika);
    // A non-zero ciaglosc of whatever size becomes bit 7: function 5 with ciaglosc 2 is sent as
    // 0x85 and decodes with ciaglosc 1.
    b[3] = uint8_t((funkcja & 0x7Fu) | (ciaglosc != 0 ? 0x80u : 0u));
}

void BiwPk::zapiszXML(std::string& t, int przebieg)
{
    // BiwPar lists a relay in its module under matching conditions. Change both together, or the
    // module would refer to outputs that are not written.
    if (!(przebieg & PRZEBIEG_WYJSCIA) || funkcja == 0 || !czyPakietBiwZadeklarowany(int(nrPakietu)))
        return;
    xmlOtworz(t, "output");
    xmlId(t, podajIdentyfikator());
    xmlLiczba(t, "hardware_type", 1);
    xmlLiczba(t, "function", funkcja);
    xmlLiczba(t, "control_of_operation", ciaglosc);
    xmlZamknij(t, "output");
}

int BiwPk::kodujZapytanie(uint8_t* bufor, uint8_t f)
{
    (void)f;
    // These are the same three bytes that dekodujBlok checks at the start of a record.
    return zapytanie(bufor, KOD_BLOKU, nrPakietu, nrPrzekaznika);
}

// ---------------------------------------------------------------------------
// BiwLk

BiwLk::BiwLk(int p, int nr)
    : ObiektBiwKlasy(ZAPIS_PAKIETU, ODCZYT_PAKIETU), nrPakietu(uint32_t(p)), nrLinii(uint32_t(nr))
{
    // Set directly and not through ustalFunkcje, so no text is looked up; codes 1, 3 and 5 have no
    // standard message.
    funkcja = (nr == 1 || nr == 3 || nr == 5) ? uint32_t(nr) : 0;
    nazwa = nazwaPakietu(p) + " " + tekstJezyka(TEKST_LK) + std::to_string(nr);
}

// Call this before ustalKomAlm: it overwrites the message for each code, so a text set earlier is
// lost.
void BiwLk::ustalFunkcje(int kod)
{
    funkcja = uint32_t(kod);
    switch (kod) {
    case FUNKCJA_WYPLYW:
        komunikat.ustal(tekstJezyka(TEKST_WYPLYW));
        break;
    case FUNKCJA_CISNIENIE:
        komunikat.ustal(tekstJezyka(TEKST_CISNIENIE));
        break;
    case FUNKCJA_UNIWERSALNA:
        komunikat.ustal(formatJezyka(TEKST_LINIA_UNIWERSALNA, int(nrLinii)));
        break;
    default:
        // Without this a line changed from function 6 to 3 would keep the old message.
        komunikat.ustal(std::string());
        break;
    }
}

void BiwLk::ustalKomAlm(const char* tekst) { komunikat.ustalC(tekst); }
void BiwLk::ustalKomAlm(const std::string& tekst) { komunikat.ustal(tekst); }

uint32_t BiwLk::podajIdentyfikator() const { return identyfikatorBiw(int(nrLinii), int(nrPakietu)); }

std::string BiwLk::podajKomunikat(int k) { return komunikat.czesc(k); }

int BiwLk::dekodujBlok(const uint8_t* r, int dlugosc)
{
    if (r == nullptr || dlugosc < DLUGOSC || !naglowekZgodny(r, KOD_BLOKU, nrPakietu, nrLinii))
        return 1;
    // Only the low four bits count: 0x1B gives function 11. The code is stored directly because
    // ustalFunkcje would put a standard text in the message.
    funkcja = r[3] & 0x0Fu;
    // The message fills bytes 4 to 67, so the length check against 68 covers it exactly.
    komunikat.czytaj(r + 4);
    return 0;
}

void BiwLk::kodujBlok(uint8_t* b)
{
    zapytanie(b, uint8_t(kodBloku), nrPakietu, nrLinii);
    b[3] = uint8_t(funkcja);
    komunikat.zapisz(b + 4);
}

void BiwLk::zapiszXML(std::string& t, int przebieg)
{
    if (!(przebieg & PRZEBIEG_WEJSCIA) || funkcja == 0 || !czyPakietBiwZadeklarowany(int(nrPakietu)))
        return;
    xmlOtworz(t, "input");
    xmlId(t, podajIdentyfikator());
    xmlLiczba(t, "function", funkcja);
    // The standard texts of functions 6 and 7 travel in the record but not in the XML.
    if (funkcja == FUNKCJA_UNIWERSALNA)
        xmlKomunikat(t, "tech_alarm_message", komunikat);
    xmlZamknij(t, "input");
}

int BiwLk::kodujZapytanie(uint8_t* bufor, uint8_t f)
{
    (void)f;
    return zapytanie(bufor, KOD_BLOKU, nrPakietu, nrLinii);
}

// ---------------------------------------------------------------------------
// BiwPar

BiwPar::BiwPar(int p) : ObiektBiwKlasy(ZAPIS_PAKIETU, ODCZYT_PAKIETU), nrPakietu(uint32_t(p))
{
    // The two arrays have no initialisers, so this loop gives them their first values. Time 6
    // starts at 1:00, which is its maximum, so it takes no seconds until its minutes are lowered.
    for (int i = 0; i < LICZBA_CZASOW; ++i) {
        minuty[i] = CZASY_POCZATKOWE[i][0];
        sekundy[i] = CZASY_POCZATKOWE[i][1];
    }
    nazwa = nazwaPakietu(p) + tekstJezyka(TEKST_PARAMETRY);
}

int BiwPar::ustalMinutyCzasu(int nr, int m)
{
    if (nr < 1 || nr > LICZBA_CZASOW || m < 0)
        return 1;
    const int maks = MAKSIMA[nr - 1];
    // With time 4, whose maximum is 2, a value of 1 is stored, 2 to 11 give 2:00, and 12 is
    // refused with the old time kept.
    if (m >= maks + 10)
        return 1;
    if (m >= maks) {
        minuty[nr - 1] = uint8_t(maks);
        sekundy[nr - 1] = 0;
    } else {
        // The seconds stay as they were, so 0:10 becomes 1:10.
        minuty[nr - 1] = uint8_t(m);
    }
    return 0;
}

int BiwPar::ustalSekundyCzasu(int nr, int s)
{
    if (nr < 1 || nr > LICZBA_CZASOW || s < 0 || s > 59)
        return 1;
    // Set the minutes first when leaving a maximum: to turn 2:00 of time 4 into 1:30, store 1
    // minute and then 30 seconds. The reverse order is refused here.
    if (s > 0 && minuty[nr - 1] == MAKSIMA[nr - 1])
        return 2;
    sekundy[nr - 1] = uint8_t(s);
    return 0;
}

int BiwPar::podajMinutyCzasu(int nr) const
{
    return (nr >= 1 && nr <= LICZBA_CZASOW) ? minuty[nr - 1] : 0;
}

int BiwPar::podajSekundyCzasu(int nr) const
{
    return (nr >= 1 && nr <= LICZBA_CZASOW) ? sekundy[nr - 1] : 0;
}

// Zero in the place of the relay or line number marks the pack itself; zapiszXML derives the
// identifiers of its parts from this value.
uint32_t BiwPar::podajIdentyfikator() const { return identyfikatorBiw(0, int(nrPakietu)); }

int BiwPar::dekodujBlok(const uint8_t* r, int dlugosc)
{
    // The header has two bytes here, since a pack has one parameter record; byte 2 already holds
    // the minutes of time 1.
    if (r == nullptr || dlugosc < DLUGOSC || r[0] != KOD_BLOKU || r[1] != uint8_t(nrPakietu - 1))
        return 1;
    // Times 1 to 6 fill bytes 2 to 13 and time 7 bytes 16 and 17, around the two settings in 14
    // and 15. The values are taken as sent, without the limits of the setters.
    for (int i = 0; i < LICZBA_CZASOW; ++i) {
        minuty[i] = r[POZYCJE_CZASOW[i]];
        sekundy[i] = r[POZYCJE_CZASOW[i] + 1];
    }
    algorytm = r[14];
    sygnalizacja = r[15];
    return 0;
}

void BiwPar::kodujBlok(uint8_t* b)
{
    std::memset(b, 0, DLUGOSC);
    b[0] = uint8_t(kodBloku);
    b[1] = uint8_t(nrPakietu - 1);
    for (int i = 0; i < LICZBA_CZASOW; ++i) {
        b[POZYCJE_CZASOW[i]] = minuty[i];
        b[POZYCJE_CZASOW[i] + 1] = sekundy[i];
    }
    b[14] = uint8_t(algorytm);
    b[15] = uint8_t(sygnalizacja);
}

void BiwPar::zapiszXML(std::string& t, int przebieg)
{
    if (!(przebieg & PRZEBIEG_MODULY) || !czyPakietBiwZadeklarowany(int(nrPakietu)))
        return;
    const uint32_t id = podajIdentyfikator();
    // The XML carries whole seconds: 1:30 is written as 90.
    auto czas = [&](const char* nazwaPola, int nr) {
        xmlLiczba(t, nazwaPola, podajMinutyCzasu(nr) * 60 + podajSekundyCzasu(nr));
    };
    xmlOtworz(t, "module");
    xmlId(t, id);
    czas("activation_time_ev1", 1);
    czas("activation_time_ev2", 2);
    czas("activation_time_ev3", 3);
    // The number selects the time, not the position in this list: time 7 comes before time 4.
    czas("activation_time_cev", 7);
    czas("delay_time_sealing", 4);
    czas("disablement_time_activ_reset", 5);
    czas("delay_time_extinguishing", 6);
    xmlLiczba(t, "discharge_signalling", sygnalizacja);
    xmlLiczba(t, "function_extinguishing_disablement", algorytm);
    const int p = int(nrPakietu);
    xmlOtworz(t, "inputs");
    for (int nr = 1; nr <= LINIE_W_PAKIECIE; ++nr) {
        const BiwLk* l = linia(p, nr);
        // Inactive or absent lines are left out, so the list may be empty, but its element is
        // still written.
        if (l && l->podajFunkcje() > 0) {
            xmlOtworz(t, "input");
            xmlId(t, zGora(id, nr));
            xmlZamknij(t, "input");
        }
    }
    xmlZamknij(t, "inputs");
    xmlOtworz(t, "outputs");
    for (int nr = 1; nr <= PRZEKAZNIKI_W_PAKIECIE; ++nr) {
        const BiwPk* pk = przekaznik(p, nr);
        if (pk && pk->podajFunkcje() > 0) {
            xmlOtworz(t, "output");
            xmlId(t, zGora(id, nr));
            xmlZamknij(t, "output");
        }
    }
    xmlZamknij(t, "outputs");
    xmlZamknij(t, "module");
}

int BiwPar::kodujZapytanie(uint8_t* bufor, uint8_t f)
{
    (void)f;
    bufor[0] = KOD_BLOKU;
    bufor[1] = uint8_t(nrPakietu - 1);
    // Fills the request up to the three bytes of the relay and line requests; there is no number
    // to send.
    bufor[2] = 0;
    return 3;
}
