// The walk of the assignment table from owner group to owner group, its
// progress description, and the source kind each owner's criterion uses.
#include "centrala.h"
#include "jav.h"
#include "jav90.h"
#include "qam.h"
#include "qel.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "sygnalizator.h"
#include "tekstjezyka.h"
#include "wud.h"
#include "wyjscie.h"

namespace {

// Text ids of the progress description.
constexpr int ID_QEL = 326, ID_QAM = 327, ID_HUP = 329, ID_HIB = 502, ID_LS = 318, ID_PK = 317,
              ID_JAV = 377, ID_JAV90 = 424, ID_WUD = 469;

// Maps a 1-based configuration number to its 0-based slot, so number 1 reads tablica[0]. Number 0,
// a negative number or one above `liczba` gives null without touching the array, which lets
// callers fall through to ZRODLO_BRAK.
template <class T>
T* obiekt(T* const* tablica, int liczba, int n)
{
    return n >= 1 && n <= liczba ? tablica[n - 1] : nullptr;
}

// Owner kinds in the order of the walk.
constexpr int KOLEJNOSC[] = {WLASCICIEL_QEL, WLASCICIEL_QAM, WLASCICIEL_HUP, WLASCICIEL_HIB,
                             WLASCICIEL_LS, WLASCICIEL_PK, WLASCICIEL_JAV, WLASCICIEL_BEK,
                             WLASCICIEL_PRZEKAZNIK_JAV90, WLASCICIEL_WUD};

// Class-wide transfer flag of the class that owns a kind's rows (slot 13 of
// the class's first object).
bool flagaRodzaju(int rodzaj)
{
    int baza = -1, liczba = 0;
    switch (rodzaj) {
    case WLASCICIEL_QEL:
        baza = bazaQel;
        liczba = liczbaQel;
        break;
    case WLASCICIEL_QAM:
        baza = bazaQam;
        liczba = liczbaQam;
        break;
    case WLASCICIEL_HUP:
        baza = bazaHup;
        liczba = liczbaHup;
        break;
    case WLASCICIEL_HIB:
        baza = bazaHib;
        liczba = liczbaHib;
        break;
    case WLASCICIEL_LS:
        baza = bazaLs;
        liczba = liczbaLs;
        break;
    case WLASCICIEL_PK:
        baza = bazaPk;
        liczba = liczbaPk;
        break;
    case WLASCICIEL_JAV:
        baza = bazaJav;
        liczba = liczbaJav;
        break;
    // Both kinds live in the same Jav90 objects and share one flag, so they are selected or passed
    // over together.
    case WLASCICIEL_BEK:
    case WLASCICIEL_PRZEKAZNIK_JAV90:
        baza = bazaJav90;
        liczba = liczbaJav90;
        break;
    case WLASCICIEL_WUD:
        baza = bazaWud;
        liczba = liczbaWud;
        break;
    // Of the HIB family only WLASCICIEL_HIB itself has a case above; another number of that family
    // passed in here would count as not selected.
    default: return false;
    }
    // A class without objects counts as not selected. Since zerujPolozenieZapisu needs all flags
    // set for the plain walk, a configuration lacking one class gets the selective walk even when
    // the classes it does have are all chosen.
    if (liczba <= 0 || baza < 0 || baza >= ROZMIAR_TABLICY_OBIEKTOW || !obiekty[baza])
        return false;
    return obiekty[baza]->czyDoTransmisji() != 0;
}

}  // namespace

// Finds the owner object by number, then narrows by sub-index where one object holds several
// criteria (WUD, BEK modules, relays). For QEL, HUP, JAV, PK, LS and the HIB family the
// sub-indices are not looked at.
int Stos::rodzajZrodlaWlasciciela(int rodzaj, int nr, int podindeks, int podindeks2)
{
    switch (rodzaj) {
    case WLASCICIEL_QEL:
        if (Qel* q = obiekt(tablicaQel, liczbaQel, nr))
            return q->podajRodzajZrodla();
        return ZRODLO_BRAK;
    // liczbaQam is compared with the element number while the table holds one entry per output, so
    // obiekt() does not fit here. Output 1 of element 2 lies directly after the last output of
    // element 1.
    case WLASCICIEL_QAM:
        // One object per output: element nr, output podindeks.
        if (nr >= 1 && nr <= liczbaQam && podindeks >= 1 && podindeks <= PODINDEKS_QAM_OSTATNI)
            return tablicaQam[(nr - 1) * PODINDEKS_QAM_OSTATNI + podindeks - 1]->podajRodzajZrodla();
        return ZRODLO_BRAK;
    case WLASCICIEL_HUP:
        if (Hup* h = obiekt(tablicaHup, liczbaHup, nr))
            return h->podajRodzajZrodla();
        return ZRODLO_BRAK;
    case WLASCICIEL_JAV:
        if (Jav* j = obiekt(tablicaJav, liczbaJav, nr))
            return j->podajRodzajZrodla();
        return ZRODLO_BRAK;
    case WLASCICIEL_WUD:
        if (Wud* w = obiekt(tablicaWud, liczbaWud, nr)) {
            if (podindeks == PODINDEKS_WUD_PK)
                return w->podajRodzajZrodlaPk();
            // A zero from lsWud means the sub-index denotes no LS output, and the owner then has
            // no source kind.
            if (const int ls = lsWud(podindeks))
                return w->podajRodzajZrodlaLs(ls);
        }
        return ZRODLO_BRAK;
    case WLASCICIEL_BEK:
        if (Jav90* j = obiekt(tablicaJav90, liczbaJav90, nr))
            if (ModulBek* m = j->podajModulBek(podindeks2))
                return m->podajRodzajZrodla();
        return ZRODLO_BRAK;
    // podindeks2 picks the module (the BOJ range first, then the one BUV module) and podindeks
    // picks the relay on it. The range check on podindeks has to come first, because the final
    // choice sends every value other than 1 to the second relay.
    case WLASCICIEL_PRZEKAZNIK_JAV90: {
        Jav90* j = obiekt(tablicaJav90, liczbaJav90, nr);
        if (!j || podindeks < 1 || podindeks > PODINDEKS_PRZEKAZNIK_OSTATNI)
            return ZRODLO_BRAK;
        ModulPk* m = nullptr;
        if (podindeks2 >= 1 && podindeks2 <= PODINDEKS2_BOJ_OSTATNI)
            m = j->podajModulBoj(podindeks2);
        else if (podindeks2 == PODINDEKS2_BUV)
            m = j->podajModulBuv(1);
        if (!m)
            return ZRODLO_BRAK;
        return podindeks == 1 ? m->podajRodzajZrodlaPk1() : m->podajRodzajZrodlaPk2();
    }
    case WLASCICIEL_PK:
        if (Pk* p = obiekt(tablicaPk, liczbaPk, nr))
            return p->podajRodzajZrodla();
        return ZRODLO_BRAK;
    case WLASCICIEL_LS:
        if (Ls* l = obiekt(tablicaLs, liczbaLs, nr))
            return l->podajRodzajZrodla();
        return ZRODLO_BRAK;
    default:
        // Every type of the HIB/HOF family has its own kind 81..88.
        if (czyWlascicielHib(rodzaj))
            if (Hib* h = obiekt(tablicaHib, liczbaHib, nr))
                return h->podajRodzajZrodla();
        return ZRODLO_BRAK;
    }
}

// ---------------------------------------------------------------------------
// Cursor and walk

void Stos::zerujPolozenie()
{
    // Also leaves the selective mode, so a walk started after a partial write covers the full
    // order again.
    rodzajGrupy = WLASCICIEL_QEL;
    nrGrupy = 1;
    podindeksGrupy = 0;
    podindeks2Grupy = 0;
    polozenie = 0;
    razemGrupy = 0;
    czyDalej = 0;
    blokZnany = false;
    powtorkaDo = -1;
    wybiorczo = false;
    cokolwiekWybrane = true;
}

namespace {

// The starting owner number is not carried, because each kind starts at owner 1 and the users of
// this struct set or inherit that themselves.
struct PoczatekGrupy {
    int rodzaj, podindeks, podindeks2;
};

// The first group of each kind.
PoczatekGrupy poczatek(int rodzaj)
{
    // These starting sub-indices must agree with the ones krokGrupy sets when it enters a kind;
    // otherwise a selective write would begin a kind at a different group than the full walk does.
    switch (rodzaj) {
    case WLASCICIEL_QAM: return {rodzaj, 1, 0};
    case WLASCICIEL_BEK: return {rodzaj, 0, 1};
    case WLASCICIEL_PRZEKAZNIK_JAV90: return {rodzaj, 1, 1};
    case WLASCICIEL_WUD: return {rodzaj, 1, 0};
    default: return {rodzaj, 0, 0};
    }
}

// Index of a kind in the walk order, -1 when it is none of them.
int pozycja(int rodzaj)
{
    // The whole HIB family shares one place in the order. Without this, a cursor holding another
    // number of the family would give -1, and zwiekszNrPodbloku would take a step within the
    // family for a change of kind and restart it at owner 1.
    if (czyWlascicielHib(rodzaj))
        rodzaj = WLASCICIEL_HIB;
    for (int i = 0; i < int(std::size(KOLEJNOSC)); ++i)
        if (KOLEJNOSC[i] == rodzaj)
            return i;
    return -1;
}

}  // namespace

void Stos::zerujPolozenieZapisu()
{
    // Has to run first: it sets the owner number to 1, which the code below relies on, and clears
    // wybiorczo, so the early return leaves a plain walk.
    zerujPolozenie();
    // With every owner class chosen the write is the full one: the plain walk,
    // frame for frame.
    bool wszystkie = true;
    for (int rodzaj : KOLEJNOSC)
        wszystkie = wszystkie && flagaRodzaju(rodzaj);
    if (wszystkie)
        return;
    // If the loop finds no chosen kind, cokolwiekWybrane stays false, czyDoTransmisji returns 0
    // and the cursor remains at QEL 1.
    wybiorczo = true;
    cokolwiekWybrane = false;
    for (int rodzaj : KOLEJNOSC)
        if (flagaRodzaju(rodzaj)) {
            const PoczatekGrupy p = poczatek(rodzaj);
            rodzajGrupy = uint8_t(p.rodzaj);
            podindeksGrupy = uint8_t(p.podindeks);
            podindeks2Grupy = uint8_t(p.podindeks2);
            cokolwiekWybrane = true;
            return;
        }
}

// krokGrupy calls this before it advances the cursor, so the text names the group being left. The
// string is built outside the lock, which is then held just for the move. With suffix "; BEK " and
// value 3, owner 2 ends in "2; BEK 3".
void Stos::ustalOpis(int idTekstu, const char* przyrostek, int wartosc)
{
    std::string opis = nazwa + ": " + tekstJezyka(idTekstu) + std::to_string(nrGrupy);
    if (przyrostek)
        opis += przyrostek + std::to_string(wartosc);
    std::lock_guard<std::mutex> l(blokadaOpisu);
    opisGrupy = std::move(opis);
}

// Moves the cursor one group on and returns false at the end of the walk. In the full walk
// (`wybrane` false) a simple kind or QAM whose flag is off still contributes its first group,
// since the flag is tested only when leaving it.
bool Stos::krokGrupy(bool wybrane)
{
    // In a write of chosen classes the walk only ever stands on chosen kinds,
    // so the flags within a kind count as set.
    auto flaga = [wybrane](int rodzaj) { return wybrane || flagaRodzaju(rodzaj); };

    // Kinds with one group per owner number.
    auto prosty = [&](int liczba, int rodzaj, int idTekstu, int nastepny) {
        // With liczba = 3 the owner goes 1, 2, 3 and then to owner 1 of the next kind. QAM is
        // entered at sub-index 1 because its outputs are numbered from 1. These kinds never end
        // the walk, hence the constant true.
        podindeks2Grupy = 0;
        if (nrGrupy < liczba && flaga(rodzaj)) {
            ustalOpis(idTekstu, nullptr, 0);
            ++nrGrupy;
        } else {
            rodzajGrupy = uint8_t(nastepny);
            nrGrupy = 1;
            podindeksGrupy = nastepny == WLASCICIEL_QAM ? 1 : 0;
        }
        return true;
    };

    switch (rodzajGrupy) {
    case WLASCICIEL_QEL:
        return prosty(liczbaQel, WLASCICIEL_QEL, ID_QEL, WLASCICIEL_QAM);
    case WLASCICIEL_QAM:
        podindeks2Grupy = 0;
        // Outputs advance fastest, elements after them. The description is renewed only on a step
        // between outputs, not on the step to the next element.
        if (podindeksGrupy < PODINDEKS_QAM_OSTATNI && flaga(WLASCICIEL_QAM)) {
            ustalOpis(ID_QAM, nullptr, 0);
            ++podindeksGrupy;
        } else {
            podindeksGrupy = 1;
            if (nrGrupy < liczbaQam && flaga(WLASCICIEL_QAM)) {
                ++nrGrupy;
            } else {
                rodzajGrupy = WLASCICIEL_HUP;
                nrGrupy = 1;
                podindeksGrupy = 0;
            }
        }
        return true;
    case WLASCICIEL_HUP:
        return prosty(liczbaHup, WLASCICIEL_HUP, ID_HUP, WLASCICIEL_HIB);
    case WLASCICIEL_LS:
        return prosty(liczbaLs, WLASCICIEL_LS, ID_LS, WLASCICIEL_PK);
    case WLASCICIEL_PK:
        return prosty(liczbaPk, WLASCICIEL_PK, ID_PK, WLASCICIEL_JAV);
    case WLASCICIEL_JAV:
        // After the last JAV the walk continues with BEK module 1 of unit 1. In the full walk an
        // unset BEK flag ends it here, before the relay and WUD groups.
        if (nrGrupy < liczbaJav && flaga(WLASCICIEL_JAV)) {
            ustalOpis(ID_JAV, nullptr, 0);
            ++nrGrupy;
        } else if (flaga(WLASCICIEL_BEK)) {
            rodzajGrupy = WLASCICIEL_BEK;
            nrGrupy = 1;
            podindeks2Grupy = 1;
            podindeksGrupy = 0;
        } else {
            return false;
        }
        return true;
    case WLASCICIEL_BEK:
        if (!flaga(WLASCICIEL_BEK))
            return false;
        ustalOpis(ID_JAV90, "; BEK ", podindeks2Grupy);
        // Modules run inside units: unit 1 with modules 1 to the last, then unit 2 from module 1.
        // After the last unit the same units are walked again for their relays.
        if (podindeks2Grupy < PODINDEKS2_BEK_OSTATNI) {
            ++podindeks2Grupy;
        } else {
            podindeks2Grupy = 1;
            if (nrGrupy < liczbaJav90) {
                ++nrGrupy;
            } else {
                rodzajGrupy = WLASCICIEL_PRZEKAZNIK_JAV90;
                nrGrupy = 1;
                podindeks2Grupy = 1;
                podindeksGrupy = 1;
            }
        }
        return true;
    case WLASCICIEL_PRZEKAZNIK_JAV90:
        if (!flaga(WLASCICIEL_PRZEKAZNIK_JAV90))
            return false;
        ustalOpis(ID_JAV90, "; BOJD ", podindeks2Grupy);
        // Three nested counters: relay fastest, then module up to the BUV number, then unit. Each
        // one that wraps returns to 1 before the next is raised.
        if (podindeksGrupy < PODINDEKS_PRZEKAZNIK_OSTATNI) {
            ++podindeksGrupy;
            return true;
        }
        podindeksGrupy = 1;
        if (podindeks2Grupy < PODINDEKS2_BUV) {
            ++podindeks2Grupy;
        } else if (nrGrupy < liczbaJav90) {
            ++nrGrupy;
            podindeks2Grupy = 1;
        } else if (flaga(WLASCICIEL_WUD)) {
            rodzajGrupy = WLASCICIEL_WUD;
            nrGrupy = 1;
            podindeks2Grupy = 0;
            podindeksGrupy = 1;
        } else {
            return false;
        }
        return true;
    case WLASCICIEL_WUD:
        podindeks2Grupy = 0;
        if (!flaga(WLASCICIEL_WUD))
            return false;
        ustalOpis(ID_WUD, "; Nr ", podindeksGrupy);
        // Sub-indices 1 up to the last LS output's, as the panel walks them.
        if (podindeksGrupy < podindeksWudLs(LICZBA_LS_WUD)) {
            ++podindeksGrupy;
            return true;
        }
        // When the last WUD is done the cursor is left at its sub-index 1, so a new walk needs a
        // reset first.
        podindeksGrupy = 1;
        if (nrGrupy < liczbaWud) {
            ++nrGrupy;
            return true;
        }
        return false;
    default:
        // The family's numbers are a range, which the case labels do not cover; the cursor is
        // brought back to WLASCICIEL_HIB so the step counts owners under one kind.
        if (czyWlascicielHib(rodzajGrupy))
            rodzajGrupy = WLASCICIEL_HIB;
        if (rodzajGrupy == WLASCICIEL_HIB)
            return prosty(liczbaHib, WLASCICIEL_HIB, ID_HIB, WLASCICIEL_LS);
        return false;
    }
}

int Stos::zwiekszNrPodbloku()
{
    // A new group: nothing of it seen yet.
    blokZnany = false;
    razemGrupy = 0;
    powtorkaDo = -1;
    if (!wybiorczo)
        return krokGrupy(false) ? 1 : 0;
    // A write of chosen classes: the full walk, passing over the kinds whose
    // class is not chosen (a deselected owner's criteria in the panel stay).
    const int przed = pozycja(rodzajGrupy);
    // With `true` the step ends only past the last WUD group; kinds that are not chosen are sorted
    // out below.
    if (!krokGrupy(true))
        return 0;
    int p = pozycja(rodzajGrupy);
    // Still within the same kind, which was chosen when it was entered, so the cursor already
    // stands correctly.
    if (p == przed)
        return 1;
    // The search starts at the kind just entered, since it may itself be chosen. With only QEL and
    // HUP chosen, leaving the last QEL enters QAM at position 1; its flag is unset, so position 2
    // is taken and the cursor goes to HUP 1.
    for (; p >= 0 && p < int(std::size(KOLEJNOSC)); ++p)
        if (flagaRodzaju(KOLEJNOSC[p])) {
            const PoczatekGrupy g = poczatek(KOLEJNOSC[p]);
            rodzajGrupy = uint8_t(g.rodzaj);
            nrGrupy = 1;
            podindeksGrupy = uint8_t(g.podindeks);
            podindeks2Grupy = uint8_t(g.podindeks2);
            return 1;
        }
    // No chosen kind remains. The cursor is left on a kind that was not chosen, so it must be
    // reset before further use.
    return 0;
}
