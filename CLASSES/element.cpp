// Line element: record, factory-number codec, identifier, printout, and the
// type factory with its panel-type rule.
#include "element.h"

#include <cstring>

#include "centrala.h"
#include "identyfikator.h"
#include "language.h"
#include "tekstjezyka.h"
#include "typelementu.h"

namespace {

// Function codes of the element's write frames and read requests.
constexpr uint8_t FUNKCJA_ZAPISU = 's';
constexpr uint8_t FUNKCJA_ODCZYTU = 163;

// Value of a factory-number character: '0'-'9' 0-9, 'A'-'Z' 10-35, else 0.
int wartoscZnaku(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 0;
}

// A digit 0-35 as '0'-'9', 'A'-'Z'.
char znakCyfry(int d)
{
    if (d >= 0 && d <= 9)
        return char('0' + d);
    // 55 is 'A' - 10, so 10 gives 'A' and 35 gives 'Z'. Values outside 0-35 end as '#'.
    if (d >= 10 && d <= 35)
        return char(55 + d);
    return '#';
}

// The values of the 12 characters of `tekst` (n of them given; the rest 0).
void dekoduj(const char* tekst, size_t n, int dane[6])
{
    // Zero-filled, so missing characters count as 0; characters past the twelfth are ignored.
    int d[Element::DLUGOSC_NUMERU] = {};
    for (size_t i = 0; i < n && i < size_t(Element::DLUGOSC_NUMERU); ++i)
        d[i] = wartoscZnaku(tekst[i]);
    // Two characters make one value: "3F" gives 3 * 16 + 15 = 63. Only the low four bits of the
    // second digit count, while the first may reach 35, so a result can exceed 255; ustalDane
    // refuses such a value.
    auto para = [&](int i) { return d[i] * 16 + (d[i + 1] & 15); };
    dane[0] = para(0);
    // A text starting with "20" is thus read as code 33, and formatting it again gives "21".
    if (dane[0] == 32)
        dane[0] = 33;
    dane[1] = para(2);
    // The third pair counts in fives: the first character times 5, plus 1-4 for 'A'-'D' and 0 for
    // anything else. "7B" gives 7 * 5 + 2 = 37, which formatujNumerSeryjny turns back into "7B".
    dane[2] = d[4] * 5 + (d[5] >= 10 && d[5] <= 13 ? d[5] - 9 : 0);
    dane[3] = para(6);
    dane[4] = para(8);
    dane[5] = para(10);
}

// The 7043-series devices (codes 33, 34, 35, 38) work only on the models
// that take them.
bool czyTypNiedostepny(int kod)
{
    // Without a panel object no code is refused here.
    return centrala && !centrala->czyUrzadzenia7043() && (kod == 33 || kod == 34 || kod == 35 || kod == 38);
}

}  // namespace

// Starting with a TypBRAK object keeps typ non-null from the beginning, which the other methods
// rely on when they use it unchecked.
Element::Element(int nrLinii, int nrElementu)
    : typ(new TypBRAK(nrLinii)), nrLinii(nrLinii), nrElementu(nrElementu)
{
    nrFunkcjiZapisu = FUNKCJA_ZAPISU;
    nrFunkcjiOdczytu = FUNKCJA_ODCZYTU;
    nazwa = tekstJezyka(324) + std::to_string(nrLinii) + tekstJezyka(325) +
            std::to_string(nrElementu);
}

Element::~Element()
{
    delete typ;
}

int Element::podajKodTypu() const
{
    return typ->podajKod();
}

int Element::zamienTyp(int kod)
{
    if (czyTypNiedostepny(kod) || kod < 0 || kod > TypElementu::KOD_MAKS)
        return 1;
    // The new object is made from the old one, so the old one may be deleted only afterwards. A
    // null result leaves the element as it was. Even an unchanged code replaces the object, which
    // invalidates pointers obtained earlier.
    TypElementu* nowy = utworzTypElementu(kod, typ, nrLinii);
    if (!nowy)
        return 1;
    delete typ;
    typ = nowy;
    return 0;
}

// Leaves the data bytes alone, unlike ustalTyp, so data byte 0 need not match the new type code.
int Element::utworzTyp(int kod)
{
    return zamienTyp(kod);
}

int Element::ustalTyp(int kod)
{
    if (zamienTyp(kod))
        return 1;
    dane[0] = kod;
    for (int i = 1; i < 6; ++i)
        dane[i] = 0;
    return 0;
}

int Element::ustalDane(const int noweDane[6])
{
    // Each value is one byte of the record; the third pair holds at most 179
    // (35 x 5 + 4), so anything else could not be shown or saved as it is.
    for (int i = 0; i < 6; ++i)
        if (noweDane[i] < 0 || noweDane[i] > 255)
            return 1;
    if (noweDane[2] > 179)
        return 1;
    // The last step that can fail. The bytes are copied only after it succeeds, so a refusal
    // leaves both type and data unchanged.
    if (zamienTyp(noweDane[0]))
        return 1;
    std::memcpy(dane, noweDane, sizeof dane);
    return 0;
}

int Element::kopiuj(const Element& wzor)
{
    // The type follows data byte 0 of `wzor`. This must come first, because it creates the type
    // object that receives the mode, group and assignment below. Line and element number stay this
    // element's own.
    if (ustalDane(wzor.dane))
        return 1;
    const TypElementu* t = wzor.podajTypElementu();
    typ->ustalTryb(t->podajTryb());
    typ->ustalGrupe(t->podajGrupe());
    typ->ustalPrzypisanie(t->podajPrzypisanie());
    return 0;
}

void Element::dekodujNumerSeryjny(const char* tekst, int dane[6])
{
    // A null text decodes to six zeros. The length search stops at 12 characters, so a full-length
    // text needs no terminator.
    dekoduj(tekst, tekst ? strnlen(tekst, DLUGOSC_NUMERU) : 0, dane);
}

void Element::dekodujNumerSeryjny(const std::string& tekst, int dane[6])
{
    dekoduj(tekst.data(), tekst.size(), dane);
}

std::string Element::formatujNumerSeryjny(const int d[6])
{
    std::string t;
    auto para = [&t](int v) {
        t += znakCyfry(v >> 4);
        t += znakCyfry(v & 15);
    };
    para(d[0]);
    para(d[1]);
    if (d[2] > 179 || d[2] < 0) {
        t += "##";
    } else {
        t += znakCyfry(d[2] / 5);
        // Remainder 0 is written as 'Y', which decodes to 0 again; remainders 1-4 become 'A'-'D'.
        t += d[2] % 5 == 0 ? 'Y' : char('A' + d[2] % 5 - 1);
    }
    para(d[3]);
    para(d[4]);
    para(d[5]);
    return t;
}

const int* Element::podajNumerSeryjny(char* tekst) const
{
    if (tekst) {
        const std::string t = formatujNumerSeryjny(dane);
        std::memcpy(tekst, t.c_str(), t.size() + 1);
    }
    return dane;
}

// ---------------------------------------------------------------------------
// Common slots

uint32_t Element::podajIdentyfikator() const
{
    const int kod = typ->podajKod();
    // Only system types put the low byte of their assignment into the identifier; the others use
    // 255.
    const int indeks = czyTypSystemowy(kod) ? typ->podajPrzypisanie() & 255 : 255;
    return zbudujIdentyfikator(0, nrLinii, nrElementu, kod, indeks);
}

int Element::podajStrefe() const
{
    return typ->czyOstrzegacz() ? typ->podajPrzypisanie() : 0;
}

// Returns 0 or the number of the step that refused the record. Results 1-3 leave the element
// unchanged; 4-6 come after ustalDane has already replaced the type and data.
int Element::dekodujBlok(const uint8_t* r, int dlugosc)
{
    if (!r || dlugosc < DLUGOSC_BLOKU)
        return 1;
    // The record must carry this element's own address, so a record for another element is refused
    // instead of being applied here.
    if (r[0] < 1 || r[0] > liczbaLinii || r[0] != nrLinii)
        return 1;
    if (r[1] < 1 || r[1] > liczbaElementowLinii || r[1] != nrElementu)
        return 2;
    const int noweDane[6] = {r[2], r[3], r[4], r[5], r[6], r[7]};
    if (ustalDane(noweDane))
        return 3;
    // Has to follow ustalDane, which creates the type object tested here. An undeclared element
    // takes the mode byte without a result check, so 4 comes only from the other types.
    if (auto* brak = dynamic_cast<TypBRAK*>(typ))
        brak->zachowajTrybZRekordu(r[8]);
    else if (typ->ustalTryb(r[8]))
        return 4;
    if (typ->ustalGrupe(r[9] >> 7))
        return 5;
    // The high part is passed already shifted. Bytes 0x81 and 0x05 mean group 1 and parts 256 and
    // 5, as kodujBlok writes them for assignment 261.
    if (typ->ustalPrzypisanieZCzesci((r[9] & 127) << 8, r[10]))
        return 6;
    return 0;
}

void Element::kodujBlok(uint8_t* b)
{
    const int przypisanie = typ->podajPrzypisanie();
    b[0] = uint8_t(nrLinii);
    b[1] = uint8_t(nrElementu);
    for (int i = 0; i < 6; ++i)
        b[2 + i] = uint8_t(dane[i]);
    b[8] = uint8_t(typ->podajTryb());
    // Bit 7 belongs to the group, which leaves 15 bits for the assignment; higher bits are
    // dropped.
    b[9] = uint8_t((typ->podajGrupe() ? 0x80 : 0) | ((przypisanie >> 8) & 127));
    b[10] = uint8_t(przypisanie & 255);
}

// Fills five bytes and returns that count. The request looks the same for every function code.
int Element::kodujZapytanie(uint8_t* b, uint8_t funkcja)
{
    (void)funkcja;
    b[0] = 0;
    b[1] = uint8_t(nrLinii);
    b[2] = uint8_t(nrElementu);
    b[3] = 0;
    b[4] = 0;
    return 5;
}

void Element::podajWydruk(std::string& tekst)
{
    typ->podajWydruk(tekst, nrLinii, nrElementu, podajNumerSeryjny());
}

void Element::podajNaglowekWydruku(std::string& tekst)
{
    tekst += tekstJezyka(310);
}

int Element::czyDoWydruku() const
{
    // The print flag alone isn't enough: an undeclared element is left out even when marked.
    return doWydruku.load() != 0 && typ->podajKod() != 0 ? 1 : 0;
}
