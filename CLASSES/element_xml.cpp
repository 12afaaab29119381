// XML element of a line element (the line-element section): its type, place,
// factory number, mode, zone and group or logical number, and for a system
// element the inputs and outputs that its object uses and the modules of a
// JAV 9000 unit.
#include "centrala.h"
#include "element.h"
#include "identyfikator.h"
#include "jav.h"
#include "jav90.h"
#include "language.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "sygnalizator.h"
#include "typelementu.h"
#include "wydrukxml.h"

namespace {

// Must equal the bit that dokumentXML passes for the line_elements section.
constexpr int SEKCJA_ELEMENTOW = 2;

// The configuration object of kind array `tablica` at index i, null outside
// the used range or without a configuration.
template <class T>
T* obiekt(T* const* tablica, int i, int liczba)
{
    // Callers pass number - 1, so a number of 0 becomes index -1 and yields null instead of
    // reading before the array.
    return i >= 0 && i < liczba ? tablica[i] : nullptr;
}

// Inputs and outputs of a system element: how many, and which are active
// (bit k-1 = number k). `listy` false when no lists are written at all.
struct WejsciaWyjscia {
    int wejscia = 0;
    int wyjscia = 0;
    unsigned aktywneWejscia = 0;
    unsigned aktywneWyjscia = 0;
    bool listy = true;
};

// The type code fixes how many inputs and outputs there are; the configuration object with logical
// number n decides which are active. A missing object leaves the masks 0.
WejsciaWyjscia wejsciaWyjscia(int kod, int n)
{
    WejsciaWyjscia w;
    switch (kod) {
    case 64: {
        w.wejscia = 2;
        w.wyjscia = 1;
        const Qel* q = obiekt(tablicaQel, n - 1, liczbaQel);
        if (q && q->podajWariant() != 0) {
            // 3 sets bits 0 and 1, that is, inputs 1 and 2.
            w.aktywneWejscia = 3;
            w.aktywneWyjscia = 1;
        }
        break;
    }
    case 65:
        w.wyjscia = 8;
        for (int k = 1; k <= 8; ++k) {
            // Each device owns eight consecutive entries: for n = 2, k = 3 the index is 1 * 8 + 3
            // - 1 = 10.
            const Qam* q = obiekt(tablicaQam, (n - 1) * 8 + k - 1, liczbaQam * 8);
            if (q && q->podajWariant() != 0)
                w.aktywneWyjscia |= 1u << (k - 1);
        }
        break;
    case 66:
        w.wejscia = 8;
        for (int k = 1; k <= 8; ++k) {
            // Same layout of eight entries per device as for code 65, but for inputs.
            const Qov* q = obiekt(tablicaQov, (n - 1) * 8 + k - 1, liczbaQov * 8);
            if (q && q->podajWariant() != 0)
                w.aktywneWejscia |= 1u << (k - 1);
        }
        break;
    case 80: {
        w.wyjscia = 1;
        const Hup* h = obiekt(tablicaHup, n - 1, liczbaHup);
        if (h && h->podajTyp() != 0)
            w.aktywneWyjscia = 1;
        break;
    }
    case 96: {
        w.wyjscia = 3;
        const Jav* j = obiekt(tablicaJav, n - 1, liczbaJav);
        // 7 marks outputs 1-3 together. Without a configuration no list is written at all, whereas
        // the other types still write an empty one.
        if (j && j->podajWariant() != 0)
            w.aktywneWyjscia = 7;
        else
            w.listy = false;
        break;
    }
    default:
        // Codes 81-88 share one table and have one output. Any other code keeps both counts at 0,
        // so zapiszXML writes no lists for it.
        if (kod >= 81 && kod <= 88) {
            w.wyjscia = 1;
            const Hib* h = obiekt(tablicaHib, n - 1, liczbaHib);
            if (h && h->podajTyp() != 0)
                w.aktywneWyjscia = 1;
        }
        break;
    }
    return w;
}

// The enclosing tag is written even when nothing is active. Inactive numbers are skipped without
// renumbering, so "nr" stays the real number.
void lista(std::string& t, const char* nazwaListy, const char* nazwa, int liczba,
           unsigned aktywne, uint32_t id)
{
    xmlOtworz(t, nazwaListy);
    for (int k = 1; k <= liczba; ++k) {
        if (!((aktywne >> (k - 1)) & 1u))
            continue;
        xmlOtworz(t, nazwa);
        xmlLiczba(t, "nr", k);
        xmlId(t, zGora(id, k));
        xmlZamknij(t, nazwa);
    }
    xmlZamknij(t, nazwaListy);
}

void modul(std::string& t, int typ, int nr, uint32_t id)
{
    xmlOtworz(t, "module");
    xmlLiczba(t, "type", typ);
    // Number 0 means that the module has no "nr" tag.
    if (nr)
        xmlLiczba(t, "nr", nr);
    xmlId(t, id);
    xmlZamknij(t, "module");
}

// The declared modules of JAV 9000 unit n.
void modulyJav90(std::string& t, int n)
{
    const Jav90* j = obiekt(tablicaJav90, n - 1, liczbaJav90);
    // The unit number sits above the low 16 bits, which tell the modules apart: unit 3 gives
    // 0x00037001 for its first module and 0x00037102 for number 2 of type 113.
    const uint32_t baza = uint32_t(n) << 16;
    xmlOtworz(t, "modules");
    // Written even when the unit has no configuration object; the modules below need one.
    modul(t, 112, 0, baza | 0x7001);
    if (j) {
        for (int i = 1; i <= 8; ++i)
            if ((j->podajMaskeBek() >> (i - 1)) & 1)
                modul(t, 113, i, baza | 0x7100 | uint32_t(i));
        for (int i = 1; i <= 4; ++i)
            if ((j->podajMaskeBoj() >> (i - 1)) & 1)
                modul(t, 114, i, baza | 0x7200 | uint32_t(i));
        // Shares type 114 with the four modules above and continues their numbering as 5.
        if (j->podajMaskeBuv() & 1)
            modul(t, 114, 5, baza | 0x7205);
    }
    xmlZamknij(t, "modules");
}

}  // namespace

void Element::zapiszXML(std::string& t, int przebieg)
{
    const int kod = typ->podajKod();
    // dokumentXML asks every object in every pass, so the element must stay silent outside its own
    // section. Undeclared addresses write nothing.
    if (kod < 1 || !(przebieg & SEKCJA_ELEMENTOW))
        return;
    const uint32_t id = podajIdentyfikator();
    const int n = typ->podajPrzypisanie();
    xmlOtworz(t, "line_element");
    xmlId(t, id);
    xmlLiczba(t, "type", kod);
    xmlLiczba(t, "line", nrLinii);
    xmlLiczba(t, "element_nr", nrElementu);
    xmlOtworz(t, "serial_nr");
    // Two hex digits and a space per byte, including a space after the last one: 33 and 10 give
    // "21 0A ".
    for (int d : dane)
        t += sformatuj("%02X ", unsigned(d));
    xmlZamknij(t, "serial_nr");
    xmlLiczba(t, "mode", typ->podajTryb());
    // The same assignment value is a logical number for system types and a zone for the rest; a
    // group is written only for the latter.
    if (czyTypSystemowy(kod)) {
        xmlLiczba(t, "logical_nr", n);
    } else {
        xmlLiczba(t, "zone", n);
        xmlLiczba(t, "group", typ->podajGrupe());
    }
    // For code 96 the zone comes from the configuration object, and is 0 when that object is
    // missing.
    if (kod == 96 && n != 0) {
        const Jav* j = obiekt(tablicaJav, n - 1, liczbaJav);
        xmlLiczba(t, "zone", j ? j->podajStrefe() : 0);
    }
    // Assignment 0 points to no configuration object, so neither lists nor modules are written.
    if (n != 0) {
        const WejsciaWyjscia w = wejsciaWyjscia(kod, n);
        if (w.listy && w.wejscia > 0)
            lista(t, "inputs", "input", w.wejscia, w.aktywneWejscia, id);
        if (w.listy && w.wyjscia > 0)
            lista(t, "outputs", "output", w.wyjscia, w.aktywneWyjscia, id);
    }
    // Code 97 has no input or output lists; its modules are written instead.
    if (kod == 97 && n != 0)
        modulyJav90(t, n);
    xmlZamknij(t, "line_element");
}
