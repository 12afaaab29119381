// One event record: decoding, lines, printout and the conversion to UTF-8.
#include "zdarzenie.h"

#include <algorithm>
#include <cstring>

#include "centrala.h"
#include "kodowanie.h"
#include "language.h"
#include "pamieczdarzen.h"

namespace {

constexpr int NAGLOWEK = 5;  // bytes before the text in a record answer

// Every code fits one UTF-16 unit, so no entry needs a surrogate pair, which dopiszUtf8 could not
// encode.
struct Znak {
    uint8_t bajt;
    char16_t kod;
};

// Central European languages: the panel's letters (note 0xD5, 0xDB, 0xF5 and
// 0xFB: the letters with tilde or circumflex, as the panels show them).
// clang-format off
constexpr Znak TABLICA_SRODKOWA[] = {
    {0x8C, u'\u015A'}, {0x8F, u'\u0179'}, {0x9C, u'\u015B'}, {0x9F, u'\u017A'}, {0xA3, u'\u0141'},
    {0xA5, u'\u0104'}, {0xA7, u'\u00A7'}, {0xAE, u'\u00AE'}, {0xAF, u'\u017B'}, {0xB3, u'\u0142'},
    {0xB9, u'\u0105'}, {0xBF, u'\u017C'}, {0xC1, u'\u00C1'}, {0xC4, u'\u00C4'}, {0xC6, u'\u0106'},
    {0xC9, u'\u00C9'}, {0xCA, u'\u0118'}, {0xCD, u'\u00CD'}, {0xD1, u'\u0143'}, {0xD3, u'\u00D3'},
    {0xD5, u'\u00D5'}, {0xD6, u'\u00D6'}, {0xDA, u'\u00DA'}, {0xDB, u'\u00DB'}, {0xDC, u'\u00DC'},
    {0xDF, u'\u00DF'}, {0xE1, u'\u00E1'}, {0xE4, u'\u00E4'}, {0xE6, u'\u0107'}, {0xE9, u'\u00E9'},
    {0xEA, u'\u0119'}, {0xED, u'\u00ED'}, {0xF1, u'\u0144'}, {0xF3, u'\u00F3'}, {0xF5, u'\u00F5'},
    {0xF6, u'\u00F6'}, {0xFA, u'\u00FA'}, {0xFB, u'\u00FB'}, {0xFC, u'\u00FC'},
};

// Cyrillic languages, besides 0xC0-0xFF (U+0410-U+044F in order).
constexpr Znak TABLICA_CYRYLICY[] = {
    {0x80, u'\u0402'}, {0x81, u'\u0403'}, {0x82, u'\u201A'}, {0x83, u'\u0453'}, {0x8A, u'\u0409'},
    {0x8C, u'\u040A'}, {0x8D, u'\u040C'}, {0x8E, u'\u040B'}, {0x8F, u'\u040F'}, {0x90, u'\u0452'},
    {0x9A, u'\u0459'}, {0x9C, u'\u045A'}, {0x9D, u'\u045C'}, {0x9E, u'\u045B'}, {0x9F, u'\u045F'},
    {0xA0, u'\u00A0'}, {0xA1, u'\u040E'}, {0xA2, u'\u045E'}, {0xA3, u'\u0408'}, {0xA4, u'\u00A4'},
    {0xA5, u'\u0490'}, {0xA8, u'\u0401'}, {0xA9, u'\u00A9'}, {0xAA, u'\u0404'}, {0xAF, u'\u0407'},
    {0xB2, u'\u0406'}, {0xB3, u'\u0456'}, {0xB4, u'\u0491'}, {0xB8, u'\u0451'}, {0xBA, u'\u0454'},
    {0xBC, u'\u0458'}, {0xBD, u'\u0405'}, {0xBE, u'\u0455'}, {0xBF, u'\u0457'},
};
// clang-format on

template <size_t N>
char16_t szukaj(const Znak (&tablica)[N], uint8_t c)
{
    for (const Znak& z : tablica)
        if (z.bajt == c)
            return z.kod;
    // Zero marks a byte the table lacks; zamienNaUTF8 then leaves that byte to the code page.
    return 0;
}

// Writes one to three bytes by the size of k. U+0142 takes the middle branch: 0x142 >> 6 is 5,
// giving 0xC5, and the low six bits are 2, giving 0x82. U+201A takes the last one and gives E2 80
// 9A.
void dopiszUtf8(std::string& w, char16_t k)
{
    if (k < 0x80) {
        w += char(k);
    } else if (k < 0x800) {
        w += char(0xC0 | (k >> 6));
        w += char(0x80 | (k & 0x3F));
    } else {
        w += char(0xE0 | (k >> 12));
        w += char(0x80 | ((k >> 6) & 0x3F));
        w += char(0x80 | (k & 0x3F));
    }
}

const Language& jezyk()
{
    // Stands in while the global language is not set, so decoding works before the UI has chosen
    // one; built once, on first use.
    static const Language polski;
    return language ? *language : polski;
}

}  // namespace

int Zdarzenie::dekodujBlok(const uint8_t* rekord, int dlugosc)
{
    return dekodujBlok(rekord, dlugosc, pamiecZdarzen ? pamiecZdarzen->podajLiczbeZdarzen() : 0);
}

int Zdarzenie::dekodujBlok(const uint8_t* rekord, int dlugosc, int liczbaZdarzen)
{
    // A refused record leaves the object as it was, since nothing has been assigned yet.
    if (rekord == nullptr || dlugosc < NAGLOWEK)
        return 1;
    numer = rekord[1] * 256 + rekord[2];
    // The text up to and with its NUL, at most 256 bytes and never past the
    // bytes received.
    const int dostepne = std::min(dlugosc - NAGLOWEK, DLUGOSC_TEKSTU);
    // With 10 bytes received, 5 may be text; if they begin 'A', 'B', NUL, n stops at 2 and becomes
    // 3 with the NUL. Without a NUL, n stays 5.
    int n = 0;
    while (n < dostepne && rekord[NAGLOWEK + n] != 0)
        ++n;
    if (n < dostepne)
        ++n;  // the NUL
    // Clears what an earlier, longer record left, so that a shorter text received without its NUL
    // still ends in zeros.
    std::memset(tekst, 0, sizeof tekst);
    dekodujTekst(rekord + NAGLOWEK, tekst, n);
    // The name counts back from the total: with 300 records, number 299 is shown as 1 and number 0
    // as 300.
    nazwa = jezyk().getString(372) + std::to_string(liczbaZdarzen - numer);
    return 0;
}

int Zdarzenie::podajDlugoscTekstu() const
{
    // The search is bounded because a text of 256 bytes fills the field and leaves no room for a
    // NUL.
    const void* nul = std::memchr(tekst, 0, sizeof tekst);
    return nul ? int(static_cast<const char*>(nul) - tekst) + 1 : DLUGOSC_TEKSTU;
}

std::string Zdarzenie::podajTekst() const
{
    const void* nul = std::memchr(tekst, 0, sizeof tekst);
    const size_t n = nul ? size_t(static_cast<const char*>(nul) - tekst) : sizeof tekst;
    return std::string(tekst, n);
}

std::string Zdarzenie::podajLinie(int k) const
{
    // Splitting after the conversion is sound: CR is ASCII, passes through unchanged and cannot
    // occur inside a multi-byte UTF-8 sequence.
    const std::string utf8 = zamienNaUTF8(tekst, DLUGOSC_TEKSTU);
    size_t poczatek = 0;
    // Skips k - 1 CRs. For "A\rB", k = 2 starts at offset 2, and k = 3 finds no second CR and
    // gives an empty line.
    for (int i = 1; i < k; ++i) {
        const size_t cr = utf8.find('\r', poczatek);
        if (cr == std::string::npos)
            return {};
        // At most the string's size, when the CR is the last character; substr accepts that and
        // returns an empty line.
        poczatek = cr + 1;
    }
    if (k < 1)
        return {};
    const size_t cr = utf8.find('\r', poczatek);
    return utf8.substr(poczatek, cr == std::string::npos ? std::string::npos : cr - poczatek);
}

void Zdarzenie::podajWydruk(std::string& t)
{
    std::string s = podajTekst();
    // Converted in place, byte for byte, so the length stays the same; the result is still in the
    // code page, not UTF-8.
    zamienKonceLinii(s.data(), s.data(), int(s.size()));
    t += s;
    t += "----------------------------------------\n\n";
}

std::string Zdarzenie::zamienNaUTF8(const char* t, int n)
{
    std::string w;
    if (!t)
        return w;
    const Language& j = jezyk();
    const bool srodkowy = j.isPolish() || j.isLatinExtra();
    const bool cyrylica = !srodkowy && j.isCyrillic();
    const int strona = j.stronaKodowa();
    std::string inne;  // bytes the tables do not give: converted by the code page
    for (int i = 0; i < n && t[i] != 0; ++i) {
        const uint8_t c = uint8_t(t[i]);
        char16_t k = 0;
        if (c < 0x80)
            k = c;
        else if (srodkowy)
            k = szukaj(TABLICA_SRODKOWA, c);
        else if (cyrylica)
            k = c >= 0xC0 ? char16_t(0x0410 + (c - 0xC0)) : szukaj(TABLICA_CYRYLICY, c);
        // Only a byte from 0x80 up can get here, as a NUL has already ended the loop. In a
        // language of neither group that is every such byte.
        if (k == 0) {
            inne += char(c);
            continue;
        }
        // Held bytes go out before the character that follows them, or the order would change: in
        // 'A', 0x80, 'B' under Polish, 0x80 waits until 'B' arrives and is written ahead of it.
        if (!inne.empty()) {
            w += doUtf8(inne, strona);
            inne.clear();
        }
        dopiszUtf8(w, k);
    }
    // A run at the very end has no later character to push it out.
    if (!inne.empty())
        w += doUtf8(inne, strona);
    return w;
}
