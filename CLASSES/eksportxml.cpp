/*
 * Builds the whole configuration as one XML text in memory, then writes it to disk. The export
 * runs five passes over the object table; each object appends its own record to a scratch string,
 * which is converted from the UI language's code page to UTF-8 and added to the document. The
 * panel's own module is written here directly, ahead of the objects in the modules pass. The
 * checksum comes last because it covers the text built before it. The conversion depends on the
 * global language, so texts must be in that language's code page when the export runs.
 */
#include "eksportxml.h"

#include <zlib.h>

#include <array>

#include "biw.h"
#include "byn.h"
#include "centrala.h"
#include "interfejs.h"
#include "kodowanie.h"
#include "language.h"
#include "lk.h"
#include "obchod.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "wyjscie.h"
#include "zapisbezpieczny.h"

namespace {

// Central European table: the Windows-1250 characters, except that 0xD5,
// 0xDB, 0xF5 and 0xFB stand for Õ, Û, õ, û.
const char* znakSrodkowoeuropejski(uint8_t b)
{
    switch (b) {
    // clang-format off
    case 0x8C: return "Ś"; case 0x8F: return "Ź"; case 0x9C: return "ś"; case 0x9F: return "ź";
    case 0xA3: return "Ł"; case 0xA5: return "Ą"; case 0xA7: return "§"; case 0xAE: return "®";
    case 0xAF: return "Ż"; case 0xB3: return "ł"; case 0xB9: return "ą"; case 0xBF: return "ż";
    case 0xC1: return "Á"; case 0xC4: return "Ä"; case 0xC6: return "Ć"; case 0xC9: return "É";
    case 0xCA: return "Ę"; case 0xCD: return "Í"; case 0xD1: return "Ń"; case 0xD3: return "Ó";
    case 0xD5: return "Õ"; case 0xD6: return "Ö"; case 0xDA: return "Ú"; case 0xDB: return "Û";
    case 0xDC: return "Ü"; case 0xDF: return "ß"; case 0xE1: return "á"; case 0xE4: return "ä";
    case 0xE6: return "ć"; case 0xE9: return "é"; case 0xEA: return "ę"; case 0xED: return "í";
    case 0xF1: return "ń"; case 0xF3: return "ó"; case 0xF5: return "õ"; case 0xF6: return "ö";
    case 0xFA: return "ú"; case 0xFB: return "û"; case 0xFC: return "ü";
    // clang-format on
    default: return "#";
    }
}

// Bytes that the Cyrillic table replaces with '#' instead of their Windows-1251 characters. 0xA4
// is not among them, because the table's constructor gives it a character of its own.
bool cyrylicaNieznana(uint8_t b)
{
    return (b >= 0x84 && b <= 0x89) || b == 0x8B || (b >= 0x91 && b <= 0x99) || b == 0x9B ||
           b == 0xA6 || b == 0xA7 || (b >= 0xAB && b <= 0xAE) || b == 0xB0 || b == 0xB1 ||
           (b >= 0xB5 && b <= 0xB7) || b == 0xBB;
}

// UTF-8 of the bytes 0x80..0xFF, one table per way of converting.
using TablicaZnakow = std::array<std::string, 128>;

// Each byte is converted alone, which works because these code pages use one byte per character.
// Byte b lands at index b - 0x80, the same offset that dopiszUtf8 uses for its lookup.
TablicaZnakow tablicaStrony(int strona)
{
    TablicaZnakow t;
    for (int b = 0x80; b <= 0xFF; ++b)
        t[size_t(b - 0x80)] = doUtf8(std::string(1, char(b)), strona);
    return t;
}

// The three code-page tables are filled in the initialiser list. The constructor body then fills
// the central European table and overwrites the Cyrillic exceptions, so it has to run after
// tablicaStrony(1251).
struct TabliceZnakow {
    TablicaZnakow srodkowoeuropejska, cyrylica, cp1250, cp1252;
    TabliceZnakow() : cyrylica(tablicaStrony(1251)), cp1250(tablicaStrony(1250)), cp1252(tablicaStrony(1252))
    {
        for (int b = 0x80; b <= 0xFF; ++b) {
            const size_t k = size_t(b - 0x80);
            srodkowoeuropejska[k] = znakSrodkowoeuropejski(uint8_t(b));
            if (b == 0xA4)
                cyrylica[k] = "џ";
            else if (cyrylicaNieznana(uint8_t(b)))
                cyrylica[k] = "#";
        }
    }
};

// The table of the current UI language: the central European table for
// Polish, English and Hungarian, Windows-1251 with its exceptions for Russian
// and Ukrainian, and for any other language the characters of its own code
// page, so that the document stays valid UTF-8.
const TablicaZnakow& tablicaJezyka()
{
    // Built once, on the first call, and kept until the program ends, so the returned references
    // stay valid. With no language object yet, the central European table is used.
    static const TabliceZnakow tablice;
    if (!language || language->isPolish() || language->isLatinExtra())
        return tablice.srodkowoeuropejska;
    if (language->isCyrillic())
        return tablice.cyrylica;
    // Any code page other than 1250 is treated as 1252 here.
    return language->stronaKodowa() == 1250 ? tablice.cp1250 : tablice.cp1252;
}

void dopisz(std::string& xml, const char* znacznik, int liczba)
{
    xml += '<';
    xml += znacznik;
    xml += '>';
    xml += std::to_string(liczba);
    xml += "</";
    xml += znacznik;
    xml += '>';
}

// The number becomes a single hex digit before a seven-character suffix, which keeps the id at
// eight digits: output 3 with suffix 000FF02 gives 3000FF02. The mask turns 16 into 0.
void wyjsciePanelu(std::string& xml, int nr, const char* przyrostek)
{
    xml += "<output>";
    dopisz(xml, "nr", nr);
    xml += sformatuj("<id>%X%s</id>", nr & 15, przyrostek);
    xml += "</output>";
}

// The panel itself as a module: its lines, packs, inputs and outputs.
void modulCentrali(std::string& xml)
{
    xml += "<module><id>00FFFFFF</id>";
    dopisz(xml, "control_panel", centrala->podajTyp());
    xml += "<lines>";
    for (int pakiet = 1; pakiet <= 2; ++pakiet) {
        // An undeclared pack writes no lines, but numbering doesn't close up: pack 2 starts at (2
        // - 1) * 4 + 0 + 1 = 5 even when pack 1 is absent.
        if (!(pakiet == 1 ? byn->podajZadeklarowany1() : byn->podajZadeklarowany2()))
            continue;
        for (int k = 0; k < 4; ++k) {
            xml += "<line>";
            dopisz(xml, "nr", (pakiet - 1) * 4 + k + 1);
            dopisz(xml, "mode", pakiet == 1 ? byn->podajTrybLinii1(k) : byn->podajTrybLinii2(k));
            xml += "</line>";
        }
    }
    xml += "</lines><modules>";
    for (int k = 1; k <= 4; ++k) {
        // The range test must come before tablicaBiwPar is indexed, since k runs to 4 whatever
        // liczbaBiw is.
        if (!biw->podajZadeklarowany(k) || k > liczbaBiw)
            continue;
        xml += "<module>";
        dopisz(xml, "nr", k);
        xml += sformatuj("<id>%08X</id>", tablicaBiwPar[k - 1]->podajIdentyfikator());
        xml += "</module>";
    }
    xml += "</modules><inputs>";
    for (int k = 1; k <= liczbaLk; ++k) {
        if (tablicaLk[k - 1]->podajWariant() == 0)
            continue;
        xml += "<input>";
        dopisz(xml, "nr", k);
        xml += sformatuj("<id>%X000FF03</id>", k & 15);
        xml += "</input>";
    }
    xml += "</inputs><outputs>";
    for (int k = 1; k <= liczbaLs; ++k)
        if (tablicaLs[k - 1]->podajTyp() != 0)
            wyjsciePanelu(xml, k, "000FF02");
    // Number 1 is written even when its type is 0; the others need a nonzero type.
    for (int k = 1; k <= liczbaPk; ++k)
        if (k == 1 || tablicaPk[k - 1]->podajTyp() != 0)
            wyjsciePanelu(xml, k, "000FF01");
    xml += "</outputs></module>";
}

}  // namespace

std::string konwertujUtf8(const std::string& tekst)
{
    std::string w;
    dopiszUtf8(w, tekst);
    return w;
}

void dopiszUtf8(std::string& w, const std::string& tekst)
{
    // The table is chosen once per call, so the whole text is converted with the same language.
    const TablicaZnakow& tablica = tablicaJezyka();
    // Runs of ASCII are copied whole; only the bytes above them are looked up.
    const char* p = tekst.data();
    const char* const koniec = p + tekst.size();
    while (p < koniec) {
        const char* q = p;
        // The cast matters: where char is signed, bytes from 0x80 up would be negative and pass
        // for ASCII.
        while (q < koniec && static_cast<uint8_t>(*q) < 0x80)
            ++q;
        w.append(p, size_t(q - p));
        // Example: byte 0xA5 looks up index 0x25, which is "Ą" in the central European table. At
        // the end of the text there is no byte to look up, and p = q then ends the loop.
        if (q < koniec)
            w += tablica[size_t(static_cast<uint8_t>(*q++) - 0x80)];
        p = q;
    }
}

std::string dokumentXML(void (*postep)(int))
{
    ustawFlagiZapisu();
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><setup><system>";
    static const struct {
        // Handed to zapiszXML as the pass number. Each pass has its own bit, so an object can test
        // for its section with a mask.
        int bit;
        const char* otwarcie;
        const char* zamkniecie;
    } PRZEBIEGI[] = {
        {1, "<zones>", "</zones>"},
        {2, "<line_elements>", "</line_elements>"},
        {4, nullptr, "</modules>"},
        {8, "<inputs>", "</inputs>"},
        {16, "<outputs>", "</outputs>"},
    };
    std::string tekst;
    // The document is written in one buffer; growing it by doubling from a
    // generous start keeps the copies few.
    xml.reserve(size_t(1) << 24);
    int nrPrzebiegu = 0;
    for (const auto& p : PRZEBIEGI) {
        if (p.otwarcie) {
            // A null opening tag marks the modules pass, where the panel's own module must precede
            // those of the objects.
            xml += p.otwarcie;
        } else {
            xml += "<modules>";
            modulCentrali(xml);
        }
        zerujKursoryZapisu();
        const int podstawa = 20 * nrPrzebiegu;
        // Every object is asked in every pass; each writes only in its own.
        for (int i = 0; i < liczbaObiektow; ++i) {
            // Each pass covers 20 points. With 4 objects, i = 3 in the second pass gives 250000 *
            // 3 / 50000 + 20 = 35. The division can't meet a zero count, because the loop body
            // then never runs.
            if (postep)
                postep((1000000 / liczbaObiektow * i) / 50000 + podstawa);
            // One object may supply several records, so it is asked again until nastepnyRekord
            // returns false, and at least once in every pass.
            do {
                // zapiszXML appends, so without clearing, earlier records would be written again.
                // An object that has nothing for this pass leaves the string empty.
                tekst.clear();
                obiekty[i]->zapiszXML(tekst, p.bit);
                if (!tekst.empty())
                    dopiszUtf8(xml, tekst);
            } while (nastepnyRekord(i));
        }
        xml += p.zamkniecie;
        ++nrPrzebiegu;
    }
    xml += "</system>";
    // The argument is computed before anything is appended, so the checksum covers the text up to
    // and including "</system>" but not its own tag.
    xml += sformatuj("<crc>%08X</crc></setup>", crc32Tekstu(xml));
    if (postep)
        postep(100);
    return xml;
}

uint32_t crc32Tekstu(const std::string& dane)
{
    // Called with a null buffer, zlib's crc32 returns its starting value; an empty text therefore
    // gives 0.
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(dane.data()), uInt(dane.size()));
    return uint32_t(crc);
}

bool eksportujXML(const std::string& sciezka)
{
    // The retry timer is off while the document is built and written. Both outcomes reach
    // timerPonowieniaOn below; an early return added in between would have to call it too.
    lacze().timerPonowieniaOff();
    const std::string xml = dokumentXML([](int p) { ui().postep(p); });
    std::string powod;
    const bool ok = zapiszPlikBezpiecznie(sciezka, xml, &powod);
    if (!ok)
        bladZapisuPliku(sciezka, powod);
    lacze().timerPonowieniaOn();
    return ok;
}
