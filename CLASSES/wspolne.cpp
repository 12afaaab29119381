// Shared scaffolding of the configuration object classes: firmware gates,
// criterion tables, language texts, zone runs, XML and printout helpers.
#include "wspolne.h"

#include <cstdarg>

#include "centrala.h"
#include "language.h"

// ---------------------------------------------------------------------------
// Firmware gates.

bool ponizejProgu(std::initializer_list<ProgWersji> progi)
{
    if (!centrala)
        return false;
    // Type and version are read once, and the first row for the panel's type decides. With the row
    // {4, 37}, type 4 at version 36 gives true and at version 37 gives false, so the threshold is
    // the first version that counts as new.
    const int typ = centrala->podajTyp();
    const int wersja = centrala->podajWersje();
    for (const ProgWersji& p : progi)
        if (p.typ == typ)
            return wersja < p.wersja;
    // A type with no row is never below a threshold, the same answer as when there is no central
    // object.
    return false;
}

bool czyStareOprogramowanie(Brama b)
{
    // Each case lists only the types the gate concerns. Type 6, for example, has no row under
    // StareWarianty, so it counts as new there at any version.
    switch (b) {
    case Brama::KryteriaKzN:
        return ponizejProgu({{4, 37}, {5, 27}, {3, 24}, {6, 20}});
    case Brama::StareWarianty:
        return ponizejProgu({{4, 27}, {5, 17}, {3, 14}});
    case Brama::FunkcjeStosu:
        return ponizejProgu({{4, 31}, {5, 21}, {6, 14}, {3, 18}});
    case Brama::LimitStosu10k:
        return ponizejProgu({{4, 23}, {5, 14}});
    }
    return false;
}

bool czyModelRozszerzony()
{
    return centrala && centrala->czyRozszerzona();
}

bool czyAlarmPozarowyQel()
{
    // The version alone decides here, whatever the panel type, unlike the gates above.
    return centrala && centrala->podajWersje() >= WERSJA_ALARMU_POZAROWEGO_QEL;
}

int limitWierszyStosu()
{
    // The narrower gate has to be tested first, because a version below its threshold is below the
    // FunkcjeStosu one as well. For type 4, version 22 gives 10000, versions 23 to 30 give 64000
    // and version 31 gives 120000. Types 3 and 6 have no 10000 step, and without a central object
    // the result is 120000.
    if (czyStareOprogramowanie(Brama::LimitStosu10k))
        return 10000;
    if (czyStareOprogramowanie(Brama::FunkcjeStosu))
        return 64000;
    return 120000;
}

// ---------------------------------------------------------------------------
// Criterion tables.

const Kryterium* TabelaKryteriow::znajdz(int wariant) const
{
    // The search compares the variant field and does not use the variant as an index, because some
    // tables start at variant 1. A variant without a row gives a null pointer, which the methods
    // below turn into their own defaults.
    for (int i = 0; i < liczba; ++i)
        if (wiersze[i].wariant == wariant)
            return &wiersze[i];
    return nullptr;
}

int TabelaKryteriow::idTekstu(int wariant) const
{
    const Kryterium* k = znajdz(wariant);
    return k ? k->idTekstu : idPoza;
}

int TabelaKryteriow::rodzajZrodla(int wariant) const
{
    const Kryterium* k = znajdz(wariant);
    // An unknown variant counts as having no source list, the value for which
    // usunListeBezKryterium removes the owner's rows.
    return k ? k->rodzajZrodla : ZRODLO_BRAK;
}

bool TabelaKryteriow::czyKzN(int wariant) const
{
    const Kryterium* k = znajdz(wariant);
    return k && k->kzn;
}

int TabelaKryteriow::najwyzszyWariant() const
{
    // Starting from 0 makes an empty table answer 0.
    int m = 0;
    for (int i = 0; i < liczba; ++i)
        if (wiersze[i].wariant > m)
            m = wiersze[i].wariant;
    return m;
}

void TabelaKryteriow::opis(std::string* tekst, int wariant) const
{
    ustalTekstJezyka(tekst, idTekstu(wariant));
}

int TabelaKryteriow::opisWariantu(std::string* tekst, int v, int wlasny) const
{
    // Variant 0 asks for the owner's current variant. The value used is returned even when the
    // table has no row for it; only the text then falls back to idPoza.
    const int uzyty = v != 0 ? v : wlasny;
    opis(tekst, uzyty);
    return uzyty;
}

namespace {

// Each row holds the variant, its text id, the kind of source list and the KzN flag. Only variants
// 7 and 8 carry that flag, and najwyzszyWariantPrzekaznika leaves them out for old firmware.
constexpr Kryterium KRYTERIA_PRZEKAZNIKA[] = {
    {0, 151}, {1, 152},
    {2, 153, ZRODLO_STREFY}, {3, 154, ZRODLO_STREFY},
    {4, 155},
    {5, 156, ZRODLO_STREFY}, {6, 157, ZRODLO_STREFY},
    {7, 435, ZRODLO_STREFY, true}, {8, 436, ZRODLO_STREFY, true},
};
constexpr TabelaKryteriow TABELA_PRZEKAZNIKA(KRYTERIA_PRZEKAZNIKA, 151);

constexpr Kryterium KRYTERIA_WEJSCIA[] = {{0, 158}, {1, 159}, {2, 160}, {3, 402}};
constexpr TabelaKryteriow TABELA_WEJSCIA(KRYTERIA_WEJSCIA, 158);

}  // namespace

const TabelaKryteriow& kryteriaPrzekaznika() { return TABELA_PRZEKAZNIKA; }
const TabelaKryteriow& kryteriaWejscia() { return TABELA_WEJSCIA; }

int KryteriumKzN::ustalWariant(int v, int maks)
{
    // maks is inclusive, and a refused value leaves the variant unchanged. Only the variant is
    // stored here: liczbaStrefK and kryteriumKzN keep their values until the two methods below are
    // called.
    if (v < 0 || v > maks)
        return 1;
    wariant = v;
    return 0;
}

int KryteriumKzN::ustalLiczbeStrefK(int k)
{
    // The current variant decides whether k is kept, so set the variant first. With a variant that
    // is not KzN the count becomes 1, whatever k is.
    liczbaStrefK = czyWariantKzN() ? k : 1;
    return 0;
}

int KryteriumKzN::podajRodzajZrodla()
{
    // This getter also refreshes the stored kryteriumKzN flag from the current variant, which is
    // why it is not const.
    kryteriumKzN = czyWariantKzN() ? 1 : 0;
    return rodzajZrodlaWariantu();
}

int KryteriumKzN::podajOpisKryterium(std::string* tekst, int v) const
{
    return tabela->opisWariantu(tekst, v, wariant);
}

void KryteriumKzN::xmlWariant(std::string& t) const
{
    xmlLiczba(t, "variant", wariant);
    // The zone count has a meaning only for KzN variants, so the element is left out for the
    // others.
    if (czyWariantKzN())
        xmlLiczba(t, "zones_k", liczbaStrefK);
}

int najwyzszyWariantPrzekaznika()
{
    // Type 4 at version 36 stops at variant 6, and at version 37 it reaches 8. Without a central
    // object the gate is closed and the answer is 8.
    return czyStareOprogramowanie(Brama::KryteriaKzN) ? 6 : 8;
}

// ---------------------------------------------------------------------------
// Language texts.

namespace {

const Language& jezykBiezacy()
{
    // The fallback is built on first use. It serves texts needed before uruchomUslugi creates the
    // language object or after zakonczUslugi deletes it.
    static const Language polski;
    return language ? *language : polski;
}

}  // namespace

std::string tekstJezyka(int id)
{
    return jezykBiezacy().getString(id);
}

std::string formatJezyka(int id, ...)
{
    // The format is held in a local string so that its buffer outlives the vsformatuj call. The
    // arguments are not type-checked: they must match the conversions in the language text, and a
    // std::string has to be passed as c_str().
    const std::string f = jezykBiezacy().getFormat(id);
    va_list args;
    va_start(args, id);
    std::string w = vsformatuj(f.c_str(), args);
    va_end(args);
    return w;
}

void ustalTekstJezyka(std::string* tekst, int id)
{
    if (!tekst)
        return;
    // A negative id means that the value has no text, so the old content is cleared and not left
    // standing.
    if (id < 0)
        tekst->clear();
    else
        *tekst = tekstJezyka(id);
}

// ---------------------------------------------------------------------------
// Zone runs, printout cells and XML lists of a list of rows.

std::vector<PrzebiegStref> przebiegiStref(const std::vector<Przypisanie>& lista)
{
    std::vector<PrzebiegStref> w;
    // A row extends the last run only if it is the next zone of the same panel, so the result
    // depends on the order of the list. Zones 3, 4, 5 and 7 of panel 1 give the runs 3-5 and 7-7,
    // while a repeated zone starts a run of its own.
    for (const Przypisanie& p : lista) {
        if (!w.empty() && p.zrodlo == w.back().ostatnia + 1 && p.dodatek == w.back().centrala)
            w.back().ostatnia = p.zrodlo;
        else
            w.push_back({p.zrodlo, p.zrodlo, p.dodatek});
    }
    return w;
}

std::vector<std::string> komorkiPrzypisan(const std::vector<Przypisanie>& lista, int rodzajZrodla)
{
    std::vector<std::string> w;
    // Zones take one cell per run, and module inputs take one cell per row, with dodatek passed on
    // as a bit mask. Any other source kind gives no cells.
    if (rodzajZrodla == ZRODLO_STREFY) {
        for (const PrzebiegStref& p : przebiegiStref(lista))
            w.push_back(ElementSystemu::podajWydrukStref(p.pierwsza, p.ostatnia, p.centrala));
    } else if (rodzajZrodla == ZRODLO_QEL || rodzajZrodla == ZRODLO_QOV) {
        for (const Przypisanie& p : lista)
            w.push_back(ElementSystemu::podajWydrukPrzypisan(p.zrodlo, uint32_t(p.dodatek), rodzajZrodla));
    }
    return w;
}

void xmlListaStref(std::string& t, const std::vector<Przypisanie>& lista)
{
    xmlOtworz(t, "zones");
    // Each row gets its own element here; runs are merged only for the printout.
    for (const Przypisanie& p : lista) {
        xmlOtworz(t, "zone");
        xmlLiczba(t, "zone_nr", p.zrodlo);
        xmlLiczba(t, "control_panel_nr", p.dodatek);
        xmlZamknij(t, "zone");
    }
    xmlZamknij(t, "zones");
}

void xmlListaWejsc(std::string& t, const std::vector<Przypisanie>& lista)
{
    xmlOtworz(t, "inputs");
    // dodatek is a mask in which bit b stands for input b + 1. A row with mask 0x05 writes inputs
    // 1 and 3 under the same logical number, and a mask without any of the low eight bits writes
    // nothing.
    for (const Przypisanie& p : lista)
        for (int b = 0; b < 8; ++b)
            if ((unsigned(p.dodatek) >> b) & 1u) {
                xmlOtworz(t, "input");
                xmlLiczba(t, "logical_nr", p.zrodlo);
                xmlLiczba(t, "nr", b + 1);
                xmlZamknij(t, "input");
            }
    xmlZamknij(t, "inputs");
}

// ---------------------------------------------------------------------------
// XML elements.

void xmlOtworz(std::string& t, const char* nazwa)
{
    // The name is written without encoding, here and in xmlZamknij, so it must already be a valid
    // XML name.
    t += '<';
    t += nazwa;
    t += '>';
}

void xmlZamknij(std::string& t, const char* nazwa)
{
    t += "</";
    t += nazwa;
    t += '>';
}

void xmlLiczba(std::string& t, const char* nazwa, long long wartosc)
{
    // The long long parameter lets unsigned 32-bit values, such as zone numbers, through without
    // turning negative.
    xmlOtworz(t, nazwa);
    t += std::to_string(wartosc);
    xmlZamknij(t, nazwa);
}

void xmlId(std::string& t, uint32_t id)
{
    xmlOtworz(t, "id");
    // The id is padded to eight upper-case hexadecimal digits, so 0x1A2B is written as 00001A2B.
    t += sformatuj("%08X", unsigned(id));
    xmlZamknij(t, "id");
}

void xmlTekst(std::string& t, const char* nazwa, const std::string& tekst)
{
    xmlOtworz(t, nazwa);
    // Only the content goes through the XML encoding.
    t += Centrala::kodujXML(tekst);
    xmlZamknij(t, nazwa);
}

// ---------------------------------------------------------------------------
// Printout rows.

std::string komorka(const std::vector<std::string>& komorki, size_t i, const char* pusta)
{
    // An index past the end is allowed and gives the filler, so columns with fewer cells than the
    // row count need no check by the caller.
    return i < komorki.size() ? komorki[i] : std::string(pusta);
}

void dopiszKontynuacje(std::string& t, const std::vector<std::string>& komorki, size_t od,
                       const char* format)
{
    // The cells before od are left to the caller's main row. The format must take exactly one
    // string, and nothing is added when od is at or past the end.
    for (size_t i = od; i < komorki.size(); ++i)
        t += sformatuj(format, komorki[i].c_str());
}

// ---------------------------------------------------------------------------
// Zone bitmap.

namespace rekord {

int liczbaStrefMapy()
{
    // The map holds 512 bits, so a larger zone count is cut to what it can carry.
    return liczbaStref < 512 ? liczbaStref : 512;
}

void rozpakujMapeStref(const uint8_t* b, uint8_t* flagi1024)
{
    // The map fills only the first 512 flags; clearing all 1024 keeps the upper half at 0.
    std::memset(flagi1024, 0, 1024);
    // The lowest bit of a byte comes first: flag 10 is taken from bit 2 of byte 1. The loop reads
    // 64 bytes of b.
    for (int z = 0; z < 512; ++z)
        flagi1024[z] = uint8_t((b[z / 8] >> (z % 8)) & 1u);
}

}  // namespace rekord

// ---------------------------------------------------------------------------
// Activation criteria of the output types, by bits 0-6 of the variant.

namespace {

// The output tables have no row for variant 0, so wyjscieAlarmowe::czyWariant refuses it.
constexpr Kryterium KRYTERIA_TYP1[] = {{1, 177}, {2, 178, ZRODLO_STREFY}};
constexpr Kryterium KRYTERIA_TYP2[] = {{1, 179}, {2, 180, ZRODLO_STREFY}};
constexpr Kryterium KRYTERIA_TYP3[] = {
    {1, 181}, {2, 182}, {3, 183}, {4, 184},
    {5, 185, ZRODLO_STREFY}, {6, 186, ZRODLO_STREFY}, {7, 187, ZRODLO_STREFY}, {8, 188, ZRODLO_STREFY},
};
constexpr Kryterium KRYTERIA_TYP4[] = {
    {1, 189}, {2, 190}, {3, 191}, {4, 192}, {5, 193}, {6, 194},
    {7, 195, ZRODLO_STREFY}, {8, 196, ZRODLO_QEL}, {9, 197, ZRODLO_QEL}, {10, 198, ZRODLO_QEL},
    {11, 199, ZRODLO_STREFY}, {12, 200, ZRODLO_QEL}, {13, 201, ZRODLO_QEL}, {14, 202, ZRODLO_QEL},
    {15, 203}, {16, 204}, {17, 205}, {18, 206}, {19, 207}, {20, 208},
    {21, 209, ZRODLO_QOV}, {22, 210, ZRODLO_QOV},
};
constexpr Kryterium KRYTERIA_TYP5[] = {
    {1, 211}, {2, 212, ZRODLO_STREFY}, {3, 213}, {4, 214, ZRODLO_STREFY}, {5, 215},
};
// The order matters, because kryteriaTypuWyjscia finds type n at index n - 1.
constexpr TabelaKryteriow KRYTERIA_TYPOW[] = {
    {KRYTERIA_TYP1}, {KRYTERIA_TYP2}, {KRYTERIA_TYP3}, {KRYTERIA_TYP4}, {KRYTERIA_TYP5},
};

}  // namespace

const TabelaKryteriow* kryteriaTypuWyjscia(int typ)
{
    // Types 0, 6 and 7 have a name in opisTypuWyjscia but no criteria, so callers must expect a
    // null pointer.
    return typ >= 1 && typ <= 5 ? &KRYTERIA_TYPOW[typ - 1] : nullptr;
}

void opisTypuWyjscia(std::string* tekst, int typ)
{
    // The names of types 0 to 7 must have consecutive text ids. Any other type passes -1, which
    // empties the text.
    ustalTekstJezyka(tekst, typ >= 0 && typ <= 7 ? ID_TYPU_WYJSCIA_0 + typ : -1);
}

void opisKryteriumWyjscia(const TabelaKryteriow* kryteria, std::string* tekst, int wariant)
{
    if (kryteria)
        kryteria->opis(tekst, wariant);
    else
        ustalTekstJezyka(tekst, ID_KRYTERIUM_NIE_DOTYCZY);
}

// ---------------------------------------------------------------------------
// Alarm outputs of the line devices.

namespace wyjscieAlarmowe {

bool czyTyp(int typ) { return typ == 0 || typ == 1 || typ == 3; }

const TabelaKryteriow* kryteria(int typ)
{
    // Types 2, 4 and 5 have tables too but are not valid for these outputs, so they are treated
    // like type 0: no variant passes czyWariant and the source kind is ZRODLO_BRAK.
    return typ == 1 || typ == 3 ? kryteriaTypuWyjscia(typ) : nullptr;
}

bool czyWariant(int typ, int wariant)
{
    const TabelaKryteriow* t = kryteria(typ);
    return t && t->znajdz(wariant) != nullptr;
}

int rodzajZrodla(int typ, int wariant)
{
    const TabelaKryteriow* t = kryteria(typ);
    return t ? t->rodzajZrodla(wariant) : ZRODLO_BRAK;
}

int opisKryterium(int typ, std::string* tekst, int wariant)
{
    const TabelaKryteriow* t = kryteria(typ);
    opisKryteriumWyjscia(t, tekst, wariant);
    // A type without criteria reports 0 whatever variant was asked for. Otherwise the variant
    // comes back as given, even if it has no row.
    return t ? wariant : 0;
}

}  // namespace wyjscieAlarmowe
