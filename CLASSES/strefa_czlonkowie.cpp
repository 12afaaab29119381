// Members of a zone, counted on demand over the line elements and the devices
// they carry, and the zone's XML element.
#include <vector>

#include "centrala.h"
#include "language.h"
#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "qel.h"
#include "qov.h"
#include "strefa.h"
#include "typelementu.h"
#include "wud.h"

namespace {

// Type codes of the line elements that carry devices.
constexpr int KOD_QEL = Qel::KOD_TYPU;
constexpr int KOD_QOV = Qov::KOD_TYPU;
constexpr int KOD_JAV = Jav::RODZAJ;
constexpr int KOD_JAV90 = Jav90::KOD_TYPU;
constexpr int KOD_WUD = Wud::KOD_TYPU;
constexpr int WEJSC_QOV = 8;
constexpr int MODULOW_BEK = 8;
constexpr int WARIANT_WEJSCIA_W_STREFIE = 2;  // input monitoring that raises a zone alarm

// The device of kind array `tablica` (count `liczba`) with number n, or null.
template <class T>
T* urzadzenie(T* const* tablica, int liczba, int n)
{
    // Device numbers start at 1, so 0 (nothing assigned) and numbers above the count give null
    // instead of reading outside the array.
    return n >= 1 && n <= liczba ? tablica[n - 1] : nullptr;
}

// Each device has eight neighbouring slots in one flat table: device 3, input 2 is index 2 * 8 + 2
// - 1 = 17. liczbaQov is compared with n, so it counts devices, not slots. Only n is checked;
// callers must keep k within 1..8.
Qov* wejscieQov(int n, int k)
{
    return n >= 1 && n <= liczbaQov ? tablicaQov[(n - 1) * WEJSC_QOV + k - 1] : nullptr;
}

// Calls f(element, type) for every line element of the configuration.
template <class F>
void dlaElementow(F f)
{
    for (int i = 0; i < liczbaElementow; ++i) {
        const Element* e = tablicaElementow[i];
        if (e && e->podajTypElementu())
            f(*e, *e->podajTypElementu());
    }
}

bool wejscieWStrefie(const Qov* q, int z)
{
    return q && q->podajStrefe() == z && q->podajWariant() == WARIANT_WEJSCIA_W_STREFIE;
}

// Numbers 1..liczba of the devices of type `kod` that some line element carries.
std::vector<bool> niesione(int kod, int liczba)
{
    // The extra slot 0 lets device numbers index directly. A device carried by several elements is
    // marked once, which lets the callers count it once.
    std::vector<bool> w(size_t(liczba) + 1, false);
    dlaElementow([&](const Element&, const TypElementu& t) {
        const int n = t.podajPrzypisanie();
        if (t.podajKod() == kod && n >= 1 && n <= liczba)
            w[size_t(n)] = true;
    });
    return w;
}

}  // namespace

// Returns the number of members, not just yes or no. It counts per line element, so a device
// carried by two elements counts twice.
int Strefa::czyUzywana() const
{
    const int z = numer;
    int liczbaCzlonkow = 0;
    dlaElementow([&](const Element&, const TypElementu& t) {
        const int n = t.podajPrzypisanie();
        if (t.czyOstrzegacz()) {
            // For these types the assignment is itself the zone number; for the others it is a
            // device number whose zone must be looked up.
            liczbaCzlonkow += n == z;
            return;
        }
        if (n == 0)
            return;
        switch (t.podajKod()) {
        case KOD_JAV:
            if (const Jav* j = urzadzenie(tablicaJav, liczbaJav, n))
                liczbaCzlonkow += j->podajStrefe() == z;
            break;
        case KOD_JAV90:
            if (const Jav90* j = urzadzenie(tablicaJav90, liczbaJav90, n))
                liczbaCzlonkow += j->podajStrefe() == z;
            break;
        case KOD_QEL:
            if (const Qel* q = urzadzenie(tablicaQel, liczbaQel, n)) {
                // The two inputs are counted apart, so a device with both in this zone adds 2.
                liczbaCzlonkow += q->podajStrefeWejscia1() == z;
                liczbaCzlonkow += q->podajStrefeWejscia2() == z;
            }
            break;
        case KOD_QOV:
            for (int k = 1; k <= WEJSC_QOV; ++k)
                liczbaCzlonkow += wejscieWStrefie(wejscieQov(n, k), z);
            break;
        case KOD_WUD:
            // A control input counts only when its zone matches and the value returned for it is
            // the alarm variant; an input in the zone under another variant adds nothing.
            if (const Wud* w = urzadzenie(tablicaWud, liczbaWud, n))
                for (int i = 1; i <= 2; ++i)
                    liczbaCzlonkow += w->podajOpisWariantuLk(i, nullptr, 0) == WARIANT_WEJSCIA_W_STREFIE &&
                                      w->podajStrefeLk(i) == z;
            break;
        default:
            break;
        }
    });
    return liczbaCzlonkow;
}

int Strefa::podajLiczbeXML() const
{
    const int z = numer;
    // Starts from the count by line elements and adds a second count by device number, where a
    // carried device is looked at once however many elements carry it.
    int w = czyUzywana();
    const std::vector<bool> jav90 = niesione(KOD_JAV90, liczbaJav90);
    for (int n = 1; n <= liczbaJav90; ++n) {
        if (!jav90[size_t(n)])
            continue;
        const Jav90* j = tablicaJav90[n - 1];
        w += j->podajStrefe() == z;
        // Bit k - 1 of the mask stands for module k: mask 5 (binary 101) selects modules 1 and 3.
        for (int k = 1; k <= MODULOW_BEK; ++k)
            if ((j->podajMaskeBek() >> (k - 1)) & 1u)
                if (const ModulBek* m = j->podajModulBek(k))
                    w += m->podajStrefe() == z;
    }
    // Only the first control input of a device counts here.
    const std::vector<bool> wud = niesione(KOD_WUD, liczbaWud);
    for (int n = 1; n <= liczbaWud; ++n)
        if (wud[size_t(n)])
            w += tablicaWud[n - 1]->podajStrefeLk(1) == z;
    return w;
}

// Entries follow the order of the element table. Without pelna the QEL, JAV90 and WUD devices are
// left out and QOV entries carry input 0.
std::vector<CzlonekStrefy> Strefa::podajCzlonkow(bool pelna) const
{
    const int z = numer;
    std::vector<CzlonekStrefy> w;
    dlaElementow([&](const Element& e, const TypElementu& t) {
        std::string nazwa;
        t.podajNazweTypu(&nazwa);
        // nazwa is captured by reference, so the fitted name set in the KOD_JAV90 case is what its
        // entries get.
        auto dodaj = [&](int wejscie, const std::string& dopisek) {
            w.push_back({e.podajNrLinii(), e.podajNrElementu(), wejscie, nazwa + dopisek});
        };
        const int n = t.podajPrzypisanie();
        if (t.czyOstrzegacz()) {
            if (n == z)
                dodaj(0, {});
            return;
        }
        if (n == 0)
            return;
        switch (t.podajKod()) {
        case KOD_JAV:
            if (const Jav* j = urzadzenie(tablicaJav, liczbaJav, n); j && j->podajStrefe() == z)
                dodaj(0, {});
            break;
        case KOD_QOV:
            // With inputs 2 and 5 in the zone, pelna gives entries for 2 and 5; otherwise the
            // element appears twice with input 0.
            for (int k = 1; k <= WEJSC_QOV; ++k)
                if (wejscieWStrefie(wejscieQov(n, k), z))
                    dodaj(pelna ? k : 0, {});
            break;
        case KOD_QEL:
            if (const Qel* q = urzadzenie(tablicaQel, liczbaQel, n); q && pelna) {
                if (q->podajStrefeWejscia1() == z)
                    dodaj(1, {});
                if (q->podajStrefeWejscia2() == z)
                    dodaj(2, {});
            }
            break;
        case KOD_JAV90:
            if (const Jav90* j = urzadzenie(tablicaJav90, liczbaJav90, n); j && pelna) {
                nazwa = dopasuj(nazwa, 8);
                if (j->podajStrefe() == z)
                    dodaj(0, "  BIW");
                for (int b = 1; b <= MODULOW_BEK; ++b)
                    if ((j->podajMaskeBek() >> (b - 1)) & 1u)
                        if (const ModulBek* m = j->podajModulBek(b); m && m->podajStrefe() == z)
                            dodaj(0, "  BEK" + std::to_string(b));
            }
            break;
        case KOD_WUD:
            if (const Wud* u = urzadzenie(tablicaWud, liczbaWud, n); u && pelna)
                for (int i = 1; i <= 2; ++i)
                    if (u->podajOpisWariantuLk(i, nullptr, 0) == WARIANT_WEJSCIA_W_STREFIE &&
                        u->podajStrefeLk(i) == z)
                        dodaj(i, {});
            break;
        default:
            break;
        }
    });
    return w;
}

// Writes three lists with differing identifiers: elements by their own, JAV90 devices and their
// modules by device number, and QOV inputs by element identifier plus input number. The middle
// list goes by device, so a JAV90 carried by two elements is listed once.
void Strefa::wypiszCzlonkowXML(std::string& t) const
{
    const int z = numer;
    xmlOtworz(t, "elements");
    dlaElementow([&](const Element& e, const TypElementu& typ) {
        const int n = typ.podajPrzypisanie();
        bool wStrefie = typ.czyOstrzegacz() && n == z;
        if (!typ.czyOstrzegacz() && typ.podajKod() == KOD_JAV && n != 0)
            if (const Jav* j = urzadzenie(tablicaJav, liczbaJav, n))
                wStrefie = j->podajStrefe() == z;
        if (wStrefie)
            xmlId(t, e.podajIdentyfikator());
    });
    xmlZamknij(t, "elements");

    xmlOtworz(t, "modules");
    const std::vector<bool> jav90 = niesione(KOD_JAV90, liczbaJav90);
    for (int n = 1; n <= liczbaJav90; ++n) {
        if (!jav90[size_t(n)])
            continue;
        const Jav90* j = tablicaJav90[n - 1];
        // The device number fills the upper 16 bits: device 3 is 0x00037001, and its module 2
        // below is 0x00037102.
        if (j->podajStrefe() == z)
            xmlId(t, uint32_t(n) << 16 | 0x7001u);
        for (int k = 1; k <= MODULOW_BEK; ++k)
            if ((j->podajMaskeBek() >> (k - 1)) & 1u)
                if (const ModulBek* m = j->podajModulBek(k); m && m->podajStrefe() == z)
                    xmlId(t, uint32_t(n) << 16 | 0x7100u | uint32_t(k));
    }
    xmlZamknij(t, "modules");

    xmlOtworz(t, "inputs");
    dlaElementow([&](const Element& e, const TypElementu& typ) {
        const int n = typ.podajPrzypisanie();
        if (typ.czyOstrzegacz() || typ.podajKod() != KOD_QOV || n == 0)
            return;
        // The input number goes into the top four bits, input 3 adding 0x30000000, so the element
        // identifier must leave them clear.
        for (int k = 1; k <= WEJSC_QOV; ++k)
            if (wejscieWStrefie(wejscieQov(n, k), z))
                xmlId(t, e.podajIdentyfikator() | uint32_t(k) << 28);
    });
    xmlZamknij(t, "inputs");
}

void Strefa::zapiszXML(std::string& t, int przebieg)
{
    // Only passes with bit 0 set write zones: przebieg 1 or 3 does, 2 or 16 does not.
    if (!(przebieg & 1))
        return;
    // Counted before the first tag, so that a zone with a count of 0 leaves no trace in the
    // document.
    const int liczba = podajLiczbeXML();
    if (liczba == 0)
        return;
    xmlOtworz(t, "zone");
    xmlLiczba(t, "nr", numer);
    xmlLiczba(t, "variant", wariant);
    xmlLiczba(t, "no_of_elements", liczba);
    xmlOtworz(t, "assignments");
    wypiszCzlonkowXML(t);
    xmlZamknij(t, "assignments");
    xmlKomunikat(t, "message", komunikat);
    xmlZamknij(t, "zone");
}
