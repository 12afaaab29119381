// JAV 9000 control unit: its fourteen sub-records, the cursor that walks them,
// the XML of the unit and its modules, and the printout table.
#include "jav90.h"

#include <cstring>

#include "centrala.h"
#include "identyfikator.h"
#include "language.h"
#include "listyprzypisan.h"
#include "nosiciel.h"
#include "rekord.h"
#include "rodzajeprzypisan.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

namespace {

// Presents one control unit with eight BEK modules, four BOJ modules and a BUV as a series of
// sub-records: one 'p' for the unit, eight 'q' and five 'r'. The cursor, podblok with nrPodbloku,
// is the shared state: zwiekszNrPodbloku moves it, and the identifier, read request, encoder and
// XML all describe the sub-record it stands on. A caller therefore has to advance it between calls
// to cover the whole unit. Decoding goes by the letter in the record, but needs the cursor for
// relay modules. The printout ignores the cursor and walks the module masks instead.
constexpr int KOD_P = 'p';
constexpr int KOD_Q = 'q';
constexpr int KOD_R = 'r';
// The BUV module's index: its sub-block number and its relays' row key.
constexpr int INDEKS_BUV = PODINDEKS2_BUV;

// Record offsets; the second relay's fields follow the first relay's.
constexpr int B_NUMER = 0, B_MASKA_BEK = 4, B_MASKI = 5, B_LITERA = 6, B_INDEKS = 7,
              B_STREFA = 8, B_WARIANT = 10, B_KOM_ALM = 14, B_KOM_USZK = 78, B_K = 142;

// Texts naming a module of the unit and a relay of a module.
constexpr int TEKST_MODUL = 62097, TEKST_PK_MODULU = 62098;

// The criterion and messages of output `pk` (0 or 1) of a module record. A
// refused variant leaves a new output's criterion (variant 0, k 1); the
// messages are taken either way. Returns whether the variant was taken.
bool dekodujWyjscie(WyjscieModulu& w, const uint8_t* r, int pk)
{
    // The variant goes first because k is stored only for the k-of-n variants. For pk = 1 the
    // fields lie at 11 (variant), 144 (k), 46 (alarm) and 110 (fault).
    const bool przyjety = w.przyjmijWariant(r[B_WARIANT + pk]) == 0;
    w.ustalLiczbeStrefK(rekord::czytaj16(r + B_K + 2 * pk));
    w.komunikatAlm().czytaj(r + B_KOM_ALM + 32 * pk);
    w.komunikatUszk().czytaj(r + B_KOM_USZK + 32 * pk);
    return przyjety;
}

// Printout: the left columns of an output's second row and of a continuation
// line; the rest of a row is a message and an assignment cell.
constexpr const char* PUSTE_KOLUMNY = "|     |     |        |         |       |      |";
constexpr const char* KONTYNUACJA =
    "|     |     |        |         |       |      |                                  |%-32s|\n";
constexpr const char* TYTUL_MODULU =
    "       |  -   |                                  |                                |\n";

// Zone-list key of BEK n and of relay `pk` of relay module m (BOJ 1..4, BUV 5).
KluczWlasciciela kluczBek(int numer, int n) { return {WLASCICIEL_BEK, numer, 0, n}; }
KluczWlasciciela kluczPk(int numer, int m, int pk)
{
    // The relay number is the third part and the module the fourth, so PK1 of BOJ 2 in unit 7 has
    // the key {WLASCICIEL_PRZEKAZNIK_JAV90, 7, 1, 2}.
    return {WLASCICIEL_PRZEKAZNIK_JAV90, numer, pk, m};
}

// The <output> element of one module output.
void xmlWyjscie(std::string& t, uint32_t id, int typSprzetu, WyjscieModulu& w,
                const KluczWlasciciela& klucz)
{
    xmlOtworz(t, "output");
    xmlId(t, id);
    xmlLiczba(t, "hardware_type", typSprzetu);
    w.podajKryterium().xmlWariant(t);
    // Zones are listed only when the criterion draws on them; a list still held under the key for
    // another variant stays out of the XML.
    if (w.podajRodzajZrodla() == ZRODLO_STREFY)
        xmlListaStref(t, podajListe(klucz));
    xmlKomunikaty(t, w);
    xmlZamknij(t, "output");
}

// "<output><nr>n</nr><id>..</id></output>" of a module's output list.
void xmlOdnosnik(std::string& t, int nr, uint32_t id)
{
    xmlOtworz(t, "output");
    xmlLiczba(t, "nr", nr);
    xmlId(t, id);
    xmlZamknij(t, "output");
}

// The two rows of one output after their left columns (`lewe` for the first
// row), then the runs that did not fit its two assignment cells.
void wydrukWyjscia(std::string& t, const std::string& lewe, WyjscieModulu& w,
                   const KluczWlasciciela& klucz)
{
    const std::vector<std::string> komorki = komorkiPrzypisan(klucz, w.podajRodzajZrodla());
    // The fault message shares the first row with cell 0 and the alarm message the second with
    // cell 1, so continuation lines start at cell 2.
    t += lewe + sformatuj(" %s |%-32s|\n", w.komunikatUszk().doWydruku().c_str(),
                          komorka(komorki, 0, "").c_str());
    t += PUSTE_KOLUMNY + sformatuj(" %s |%-32s|\n", w.komunikatAlm().doWydruku().c_str(),
                                   komorka(komorki, 1, "").c_str());
    dopiszKontynuacje(t, komorki, 2, KONTYNUACJA);
}

// The block of a relay module: its title row, then PK1 and PK2.
void wydrukModuluPk(std::string& t, const std::string& modul, ModulPk& m, int numer, int indeks)
{
    // The module text must be exactly 9 characters wide, as in "  BOJ 1  ", or the column borders
    // shift.
    t += "|     |     |        |" + modul + "|" + TYTUL_MODULU;
    for (int pk = 1; pk <= 2; ++pk) {
        WyjscieModulu& w = m.podajPk(pk);
        wydrukWyjscia(t,
                      sformatuj("|     |     |        |     PK%d |   %-2d  |      |", pk,
                                w.podajOpisKryterium(nullptr, 0)),
                      w, kluczPk(numer, indeks, pk));
    }
}

}  // namespace

// The unit's zone starts out equal to its number. Modules are numbered from 1, and each is also
// given the unit number.
Jav90::Jav90(int n)
    : numer(uint32_t(n)), strefa(uint32_t(n)),
      modulyBek{{1, n}, {2, n}, {3, n}, {4, n}, {5, n}, {6, n}, {7, n}, {8, n}},
      modulBuv(1, n), modulyBoj{{1, n}, {2, n}, {3, n}, {4, n}}
{
    nrFunkcjiZapisu = 140;
    nrFunkcjiOdczytu = 184;
    nazwa = tekstJezyka(424) + std::to_string(n);
}

// Module numbers start at 1, and a number outside the range gives null, which callers handling a
// record index or the cursor have to test.
ModulBek* Jav90::podajModulBek(int n) { return n >= 1 && n <= 8 ? &modulyBek[n - 1] : nullptr; }
ModulBoj* Jav90::podajModulBoj(int n) { return n >= 1 && n <= 4 ? &modulyBoj[n - 1] : nullptr; }
ModulBuv* Jav90::podajModulBuv(int n) { return n == 1 ? &modulBuv : nullptr; }
// The const forms reuse the lookup above; casting const away is harmless here because the lookup
// changes nothing.
const ModulBek* Jav90::podajModulBek(int n) const { return const_cast<Jav90*>(this)->podajModulBek(n); }
const ModulBoj* Jav90::podajModulBoj(int n) const { return const_cast<Jav90*>(this)->podajModulBoj(n); }
const ModulBuv* Jav90::podajModulBuv(int n) const { return const_cast<Jav90*>(this)->podajModulBuv(n); }

ModulPk* Jav90::modulPk(int indeks)
{
    // Maps the index of an 'r' sub-record to its module: 1 to 4 are the BOJ modules, INDEKS_BUV is
    // the BUV, and other values give null.
    if (indeks == INDEKS_BUV)
        return &modulBuv;
    return podajModulBoj(indeks);
}

uint32_t Jav90::identyfikator(char litera, int indeks) const
{
    // The unit number goes into the element field and the letter into the code field: unit 3, 'q',
    // index 2 gives 0x00037102.
    return zbudujIdentyfikator(0, 0, int(numer), litera, indeks);
}

// The identifier belongs to the current sub-record and changes whenever the cursor moves.
uint32_t Jav90::podajIdentyfikator() const { return identyfikator(podblok, nrPodbloku); }

int Jav90::podajNrLinii() const { return polozenieNosiciela(KOD_TYPU, KOD_TYPU, int(numer)).linia; }

int Jav90::podajNrElementu() const
{
    return polozenieNosiciela(KOD_TYPU, KOD_TYPU, int(numer)).element;
}

int Jav90::czyDoWydruku() const
{
    return czyDrukowacWgTrybu(doWydruku.load(), [this] { return podajNrLinii() != 0; });
}

int Jav90::zwiekszNrPodbloku()
{
    // From p 1 the calls return 'q' eight times, 'r' five times and then 0. Only a cursor at p 0
    // returns 'p' first.
    switch (podblok) {
    case KOD_P:
        if (nrPodbloku == 0) {
            nrPodbloku = 1;
            return KOD_P;
        }
        podblok = KOD_Q;
        nrPodbloku = 1;
        return KOD_Q;
    case KOD_Q:
        if (nrPodbloku < 8) {
            ++nrPodbloku;
            return KOD_Q;
        }
        podblok = KOD_R;
        nrPodbloku = 1;
        return KOD_R;
    case KOD_R:
        if (nrPodbloku < INDEKS_BUV) {
            ++nrPodbloku;
            return KOD_R;
        }
        // The round is over and the cursor already stands on p 1 again, so the next call goes
        // straight on to q 1.
        podblok = KOD_P;
        nrPodbloku = 1;
        return 0;
    default:
        podblok = KOD_P;
        nrPodbloku = 1;
        return KOD_P;
    }
}

int Jav90::kodujZapytanie(uint8_t* b, uint8_t funkcja)
{
    // The request names the sub-record under the cursor, so the cursor must be moved before the
    // request is built. For unit 2 at BEK 3 and function 184 the bytes are 184, 2, 113, 3.
    b[0] = funkcja;
    b[1] = uint8_t(numer);
    b[2] = uint8_t(podblok);
    b[3] = nrPodbloku;
    return 4;
}

std::string Jav90::opisWyjscia(char litera, int indeks, int pk) const
{
    // A BEK has a single output, so pk is not part of its description. An index without a module
    // falls back to the unit's name.
    if (litera == KOD_Q) {
        const ModulBek* m = podajModulBek(indeks);
        return m ? formatJezyka(TEKST_MODUL, nazwa.c_str(), m->podajNazwe().c_str()) : nazwa;
    }
    // The cast gives both branches the base pointer type; pointers to two different derived
    // classes have no common type in a conditional expression.
    const ModulPk* m = indeks == INDEKS_BUV ? static_cast<const ModulPk*>(podajModulBuv(1)) : podajModulBoj(indeks);
    return m ? formatJezyka(TEKST_PK_MODULU, nazwa.c_str(), m->podajNazwe().c_str(), pk) : nazwa;
}

int Jav90::dekodujBlok(const uint8_t* r, int dlugosc)
{
    opisOdrzucenia.clear();
    if (r == nullptr || dlugosc < DLUGOSC_BLOKU || r[B_NUMER] != uint8_t(numer))
        return 1;
    // Each accepted header brings the masks of the whole unit, so they are updated even when the
    // module part is refused below.
    maskaBek = r[B_MASKA_BEK];
    // The low four bits mark BOJ 1 to 4 and the high four belong to the BUV: 0x13 declares BOJ 1,
    // BOJ 2 and the BUV.
    maskaBoj = uint8_t(rekord::wytnij(r[B_MASKI], 4, 0));
    maskaBuv = uint8_t(rekord::wytnij(r[B_MASKI], 4, 4));
    const int indeks = r[B_INDEKS];
    const int strefaRekordu = rekord::czytaj16(r + B_STREFA);
    // Each refused variant is named with its output; the record's result is
    // that of the module kind.
    int wynik = 0;
    // pk counts from 1 here, hence the - 1 in the offset. Two refused relays give two lines of
    // description but one result code.
    auto odrzuc = [&](int kod, char litera, int modul, int pk) {
        if (!opisOdrzucenia.empty())
            opisOdrzucenia += '\n';
        opisOdrzucenia += opisWariantu(opisWyjscia(litera, modul, pk), r[B_WARIANT + pk - 1]);
        wynik = kod;
    };
    switch (r[B_LITERA]) {
    case KOD_P:
        strefa = uint32_t(strefaRekordu);
        return 0;
    case KOD_Q: {
        ModulBek* m = podajModulBek(indeks);
        if (m == nullptr)
            return 2;
        // A refused zone ends decoding before the output is read, so the module's variant, k and
        // messages keep their old values.
        if (m->ustalStrefe(strefaRekordu)) {
            opisOdrzucenia = opisWyjscia(KOD_Q, indeks, 1);
            return 3;
        }
        if (!dekodujWyjscie(m->podajWyjscie(), r, 0))
            odrzuc(4, KOD_Q, indeks, 1);
        return wynik;
    }
    case KOD_R: {
        // The relay module follows this object's own cursor: a BOJ named by
        // the record's index, or the BUV at the fifth 'r' sub-record.
        ModulPk* m = nullptr;
        // Used only to name a refused output; for the BUV it is replaced by INDEKS_BUV, since the
        // index in the record is not consulted there.
        int modul = indeks;
        // The cursor decides only the kind of module and the record which BOJ: with the cursor at
        // 2 and index 3, BOJ 3 is filled.
        if (nrPodbloku >= 1 && nrPodbloku <= 4) {
            m = podajModulBoj(indeks);
            if (m == nullptr)
                return 2;
        } else if (nrPodbloku == INDEKS_BUV) {
            m = &modulBuv;
            modul = INDEKS_BUV;
        } else {
            return 0;
        }
        // Both relays are decoded even when the first one's variant is refused.
        for (int pk = 1; pk <= 2; ++pk)
            if (!dekodujWyjscie(m->podajPk(pk), r, pk - 1))
                odrzuc(5, KOD_R, modul, pk);
        return wynik;
    }
    default:
        return 0;
    }
}

void Jav90::kodujBlok(uint8_t* b)
{
    // Fields that a sub-record does not use go out as zero, such as the zone of a relay module or
    // the criterion and messages of 'p'.
    std::memset(b, 0, DLUGOSC_BLOKU);
    b[B_NUMER] = uint8_t(numer);
    b[B_MASKA_BEK] = maskaBek;
    b[B_MASKI] = uint8_t(rekord::pole(maskaBuv, 4, 4) | rekord::pole(maskaBoj, 4, 0));
    b[B_LITERA] = uint8_t(podblok);
    if (podblok == KOD_P) {
        // Written as 1 whatever the cursor holds, so p 0 and p 1 encode alike.
        b[B_INDEKS] = 1;
        rekord::zapisz16(b + B_STREFA, int(strefa));
        return;
    }
    b[B_INDEKS] = nrPodbloku;
    if (podblok == KOD_Q) {
        if (ModulBek* m = podajModulBek(nrPodbloku)) {
            WyjscieModulu& w = m->podajWyjscie();
            // A variant without a zone criterion keeps no zone list.
            usunListeBezKryterium(kluczBek(int(numer), nrPodbloku), w.podajRodzajZrodla());
            rekord::zapisz16(b + B_STREFA, m->podajStrefe());
            // Called with a null text and 0, podajOpisKryterium just returns the output's own
            // variant.
            b[B_WARIANT] = uint8_t(w.podajOpisKryterium(nullptr, 0));
            w.komunikatAlm().zapisz(b + B_KOM_ALM);
            w.komunikatUszk().zapisz(b + B_KOM_USZK);
            rekord::zapisz16(b + B_K, w.podajLiczbeStrefK());
        }
    } else if (podblok == KOD_R) {
        if (ModulPk* m = modulPk(nrPodbloku)) {
            for (int pk = 0; pk < 2; ++pk) {
                WyjscieModulu& w = m->podajPk(pk + 1);
                // Encoding also tidies the assignment table: a relay whose variant has no zone
                // criterion loses its zone list here.
                usunListeBezKryterium(kluczPk(int(numer), nrPodbloku, pk + 1), w.podajRodzajZrodla());
                b[B_WARIANT + pk] = uint8_t(w.podajOpisKryterium(nullptr, 0));
                w.komunikatAlm().zapisz(b + B_KOM_ALM + 32 * pk);
                w.komunikatUszk().zapisz(b + B_KOM_USZK + 32 * pk);
                rekord::zapisz16(b + B_K + 2 * pk, w.podajLiczbeStrefK());
            }
        }
    }
}

void Jav90::zapiszXML(std::string& t, int przebieg)
{
    // The passes are bits, so one call can write the module, its outputs or both, always for the
    // sub-record under the cursor alone.
    const bool moduly = (przebieg & 0x4) != 0;
    const bool wyjscia = (przebieg & 0x10) != 0;
    const uint32_t id = podajIdentyfikator();
    const int n = nrPodbloku;
    if (podblok == KOD_P) {
        // The unit's own module appears only when a line element carries the unit; the modules
        // below depend on the masks instead.
        if (moduly && podajNrElementu() > 0) {
            xmlOtworz(t, "module");
            xmlId(t, id);
            xmlLiczba(t, "zone", strefa);
            xmlZamknij(t, "module");
        }
    } else if (podblok == KOD_Q) {
        ModulBek* m = podajModulBek(n);
        // Bit n - 1 of the mask declares BEK n; an undeclared module writes nothing.
        if (m == nullptr || ((maskaBek >> (n - 1)) & 1) == 0)
            return;
        WyjscieModulu& w = m->podajWyjscie();
        const bool aktywne = w.podajOpisKryterium(nullptr, 0) != 0;
        if (moduly) {
            xmlOtworz(t, "module");
            xmlId(t, id);
            xmlLiczba(t, "zone", m->podajStrefe());
            xmlOtworz(t, "outputs");
            // The reference carries the same identifier that the output pass writes for the output
            // itself: 0x00037102 becomes 0x10037102 in both. Both also depend on the variant being
            // set, so no reference is left without its output.
            if (aktywne)
                xmlOdnosnik(t, 1, zGora(id, 1));
            xmlZamknij(t, "outputs");
            xmlZamknij(t, "module");
        }
        if (wyjscia && aktywne)
            xmlWyjscie(t, zGora(id, 1), 2, w, kluczBek(int(numer), n));
    } else if (podblok == KOD_R) {
        ModulPk* m = modulPk(n);
        const bool zadeklarowany = n == INDEKS_BUV ? maskaBuv != 0 : ((maskaBoj >> (n - 1)) & 1) != 0;
        if (m == nullptr || !zadeklarowany)
            return;
        if (moduly) {
            xmlOtworz(t, "module");
            xmlId(t, id);
            xmlOtworz(t, "outputs");
            // Each relay with a variant is referenced by its number, which also goes into bits
            // 28-31, keeping PK1 and PK2 of one module distinct.
            for (int pk = 1; pk <= 2; ++pk)
                if (m->podajPk(pk).podajOpisKryterium(nullptr, 0) != 0)
                    xmlOdnosnik(t, pk, zGora(id, pk));
            xmlZamknij(t, "outputs");
            xmlZamknij(t, "module");
        }
        if (wyjscia)
            for (int pk = 1; pk <= 2; ++pk)
                if (m->podajPk(pk).podajOpisKryterium(nullptr, 0) != 0)
                    xmlWyjscie(t, zGora(id, pk), 1, m->podajPk(pk), kluczPk(int(numer), n, pk));
    }
}

void Jav90::podajNaglowekWydruku(std::string& t) { t += tekstJezyka(472); }

void Jav90::podajWydruk(std::string& t)
{
    const Polozenie p = polozenieNosiciela(KOD_TYPU, KOD_TYPU, int(numer));
    // The unit's own row has no message or assignments, so fixed 32-character texts fill those two
    // columns.
    t += formatJezyka(473, int(numer), p.linia, p.element, int(strefa),
                      "               ---              ", "                                ");
    // Only declared modules are printed: the BEK modules first, then the BUV, then the BOJ
    // modules.
    for (int n = 1; n <= 8; ++n) {
        if (((maskaBek >> (n - 1)) & 1) == 0)
            continue;
        ModulBek& m = modulyBek[n - 1];
        WyjscieModulu& w = m.podajWyjscie();
        wydrukWyjscia(t,
                      sformatuj("|     |     |        |  BEK %d  |   %-2d  |  %-4d|", n,
                                w.podajOpisKryterium(nullptr, 0), m.podajStrefe()),
                      w, kluczBek(int(numer), n));
    }
    if (maskaBuv & 1)
        wydrukModuluPk(t, "   BUV   ", modulBuv, int(numer), INDEKS_BUV);
    for (int n = 1; n <= 4; ++n)
        if ((maskaBoj >> (n - 1)) & 1)
            wydrukModuluPk(t, sformatuj("  BOJ %d  ", n), modulyBoj[n - 1], int(numer), n);
    t += '|';
    // With its two borders the closing line is 115 characters wide, the same as a continuation
    // line.
    t.append(113, '-');
    t += "|\n";
}
