// WUD 9000 control device: output and input settings with their rules, the
// 146-byte record, the identifier and the XML of its outputs, inputs and BOH
// module.
#include "wud.h"

#include <cstring>

#include "centrala.h"
#include "identyfikator.h"
#include "kryteria.h"
#include "listyprzypisan.h"
#include "nosiciel.h"
#include "rekord.h"
#include "rodzajeprzypisan.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

namespace {

// Record offsets.
constexpr int B_NUMER = 0, B_BOH = 4, B_TYP_PU = 5, B_TYP_PK = 6, B_TYP_LS = 7, B_WARIANT_PU = 11,
              B_WARIANT_PK = 12, B_WARIANT_LS = 13, B_WARIANT_LK = 17, B_STREFA_LK = 19,
              B_KOM_ALM_LK = 25, B_KOM_USZK_LK = 89;
// The fault message of LK2 starts at byte 121: only its first 25 characters
// fit in the record.
constexpr int ZNAKI_USZK_LK2 = Wud::DLUGOSC_BLOKU - (B_KOM_USZK_LK + 32);

// A default message: the language text cut to 32 bytes, zeros after it (the
// Polish text is 31 characters, so the 32nd byte of the field is 0).
std::string domyslnyKomunikat(int id, int nr)
{
    std::string t = formatJezyka(id, nr);
    t.resize(32, '\0');
    return t;
}

}  // namespace

Wud::Wud(int n) : numer(uint32_t(n))
{
    nrFunkcjiZapisu = 142;
    nrFunkcjiOdczytu = 187;
    // The messages and the name are stored as finished text in the language in force now, not as
    // text ids. Text 470 is the default fault message and 471 the default alarm message, each
    // numbered 1 or 2.
    for (int i = 0; i < 2; ++i) {
        komUszkLk[i].ustal(domyslnyKomunikat(470, i + 1));
        komAlmLk[i].ustal(domyslnyKomunikat(471, i + 1));
    }
    nazwa = tekstJezyka(469) + std::to_string(n);
}

int Wud::podajNrLinii() const { return polozenieNosiciela(KOD_TYPU, KOD_TYPU, int(numer)).linia; }

int Wud::podajNrElementu() const
{
    return polozenieNosiciela(KOD_TYPU, KOD_TYPU, int(numer)).element;
}

uint32_t Wud::podajIdentyfikator() const
{
    // A single lookup supplies both line and element, so the two parts of the identifier come from
    // the same result.
    const Polozenie p = polozenieNosiciela(KOD_TYPU, KOD_TYPU, int(numer));
    return zbudujIdentyfikator(0, p.linia, p.element, KOD_TYPU, int(numer));
}

int Wud::czyDoWydruku() const
{
    // The placement test is handed over as a function, so the lookup runs only when the helper
    // calls it.
    return czyDrukowacWgTrybu(doWydruku.load(), [this] { return podajNrLinii() != 0; });
}

// ---------------------------------------------------------------------------
// Outputs PK and LS1..LS4.

int Wud::ustalWariantWyjscia(uint8_t typ, uint8_t& wariant, int v)
{
    if (typ == 0)
        return 0;  // an inactive output has no variant: nothing to store
    // The type decides which variants are valid, so it has to be set before the variant. Type 1
    // accepts 1 and 2, type 3 accepts 1 to 8, and 0 is refused for both. A refusal leaves the old
    // variant in place.
    if (!wyjscieAlarmowe::czyWariant(typ, v))
        return 1;
    wariant = uint8_t(v);
    return 0;
}

int Wud::opisKryterium(uint8_t typ, uint8_t wlasny, std::string* tekst, int v)
{
    // The result can depend on the buffer. With type 0, a stored variant of 2 and v = 0, the call
    // returns 2 without a buffer but 0 with one, because type 0 has no criteria.
    const int uzyty = v != 0 ? v : wlasny;
    // Without a text buffer this is the variant getter, whatever the type.
    return tekst ? wyjscieAlarmowe::opisKryterium(typ, tekst, uzyty) : uzyty;
}

int Wud::opisTypu(uint8_t wlasny, std::string* tekst, int t)
{
    // As 0 stands for the output's own type, the name of type 0 is obtained only when the output
    // itself has type 0.
    const int uzyty = t != 0 ? t : wlasny;
    opisTypuWyjscia(tekst, uzyty);
    return uzyty;
}

int Wud::ustalTypPk(int t)
{
    // Only types 0, 1 and 3 pass. The stored variant is not adjusted to the new type, so call
    // ustalWariantPk afterwards.
    if (!wyjscieAlarmowe::czyTyp(t))
        return 1;
    typPk = uint8_t(t);
    return 0;
}

int Wud::ustalWariantPk(int v) { return ustalWariantWyjscia(typPk, wariantPk, v); }

// The stored type and variant together decide whether zapiszXML adds a zone list: variant 2 of
// type 1 and variants 5 to 8 of type 3 take zones.
int Wud::podajRodzajZrodlaPk() const { return wyjscieAlarmowe::rodzajZrodla(typPk, wariantPk); }

int Wud::podajOpisTypuPk(std::string* tekst, int t) const { return opisTypu(typPk, tekst, t); }

int Wud::podajOpisKryteriumPk(std::string* tekst, int v) const
{
    return opisKryterium(typPk, wariantPk, tekst, v);
}

int Wud::ustalTypLs(int i, int t)
{
    if (!wyjscieAlarmowe::czyTyp(t))
        return 1;
    // i is the output number from 1, and ls() turns it into the array index. As with PK, the
    // variant is left as it was and has to be set after the type.
    typLs[ls(i)] = uint8_t(t);
    return 0;
}

int Wud::ustalWariantLs(int i, int v) { return ustalWariantWyjscia(typLs[ls(i)], wariantLs[ls(i)], v); }

int Wud::podajRodzajZrodlaLs(int i) const
{
    return wyjscieAlarmowe::rodzajZrodla(typLs[ls(i)], wariantLs[ls(i)]);
}

int Wud::podajOpisTypuLs(int i, std::string* tekst, int t) const
{
    return opisTypu(typLs[ls(i)], tekst, t);
}

int Wud::podajOpisKryteriumLs(int i, std::string* tekst, int v) const
{
    return opisKryterium(typLs[ls(i)], wariantLs[ls(i)], tekst, v);
}

// ---------------------------------------------------------------------------
// Inputs LK1, LK2.

int Wud::podajOpisWariantuLk(int i, std::string* tekst, int v) const
{
    // A stored variant of 5, which can come from a record, is returned as 5 without a buffer and
    // as 0 with one.
    const int uzyty = v != 0 ? v : wariantLk[lk(i)];
    if (tekst == nullptr)
        return uzyty;
    // With a text buffer a variant outside 0..3 reads as 0 ("no check").
    const TabelaKryteriow& kryteria = kryteriaWejscia();
    kryteria.opis(tekst, uzyty);
    return kryteria.znajdz(uzyty) ? uzyty : 0;
}

// ---------------------------------------------------------------------------
// Record, read request and XML.

int Wud::kodujZapytanie(uint8_t* b, uint8_t funkcja)
{
    // The request is always four bytes, and the buffer must have room for them. Only the low byte
    // of the device number is sent, the same part that dekodujBlok compares with the reply.
    b[0] = funkcja;
    b[1] = uint8_t(numer);
    b[2] = 0;
    b[3] = 0;
    return 4;
}

int Wud::dekodujBlok(const uint8_t* r, int dlugosc)
{
    // All checks come before the first assignment, so a null, short or foreign record leaves the
    // object unchanged.
    if (r == nullptr || dlugosc < DLUGOSC_BLOKU || r[B_NUMER] != uint8_t(numer))
        return 1;
    // Every value is taken as the panel holds it, without the setters' rules.
    modulBoh = r[B_BOH];
    typPu = r[B_TYP_PU];
    typPk = r[B_TYP_PK];
    wariantPu = r[B_WARIANT_PU];
    wariantPk = r[B_WARIANT_PK];
    for (int i = 0; i < 4; ++i) {
        typLs[i] = r[B_TYP_LS + i];
        wariantLs[i] = r[B_WARIANT_LS + i];
    }
    for (int i = 0; i < 2; ++i) {
        wariantLk[i] = r[B_WARIANT_LK + i];
        // The two zone numbers are 16-bit values at bytes 19 and 21. The alarm messages take 32
        // bytes each from byte 25, so the second ends just before the fault messages at byte 89.
        strefaLk[i] = uint32_t(rekord::czytaj16(r + B_STREFA_LK + 2 * i));
        komAlmLk[i].czytaj(r + B_KOM_ALM_LK + 32 * i);
    }
    komUszkLk[0].czytaj(r + B_KOM_USZK_LK);
    // LK2's fault message: the characters the record holds, blanks after them.
    char lk2[32];
    rekord::czytajTekst(r + B_KOM_USZK_LK + 32, lk2, ZNAKI_USZK_LK2);
    // The length is passed again because only the first 25 characters of lk2 come from the record;
    // the rest of the buffer is never filled.
    komUszkLk[1].ustal(lk2, ZNAKI_USZK_LK2);
    return 0;
}

void Wud::kodujBlok(uint8_t* b)
{
    // Clearing first gives defined values to the bytes without a field here, 1 to 3 and 23 to 24.
    // The buffer must hold DLUGOSC_BLOKU bytes.
    std::memset(b, 0, DLUGOSC_BLOKU);
    b[B_NUMER] = uint8_t(numer);
    b[B_BOH] = modulBoh;
    b[B_TYP_PU] = typPu;
    b[B_TYP_PK] = typPk;
    b[B_WARIANT_PU] = wariantPu;
    b[B_WARIANT_PK] = wariantPk;
    for (int i = 0; i < 4; ++i) {
        b[B_TYP_LS + i] = typLs[i];
        b[B_WARIANT_LS + i] = wariantLs[i];
    }
    for (int i = 0; i < 2; ++i) {
        b[B_WARIANT_LK + i] = wariantLk[i];
        // A zone number has two bytes in the record, so it must fit in 16 bits to come back
        // unchanged.
        rekord::zapisz16(b + B_STREFA_LK + 2 * i, int(strefaLk[i]));
        komAlmLk[i].zapisz(b + B_KOM_ALM_LK + 32 * i);
    }
    komUszkLk[0].zapisz(b + B_KOM_USZK_LK);
    // A full 32-byte message from byte 121 would run 7 bytes past the 146-byte record, so the
    // shortened length is needed here. Characters 26 to 32 are not sent and are lost once the
    // record is read back.
    rekord::zapiszTekst(b + B_KOM_USZK_LK + 32, komUszkLk[1].dane(), ZNAKI_USZK_LK2);
}

void Wud::xmlWyjscia(std::string& t, uint32_t id, int sprzet, int nr, int typ, int wariant,
                     int podindeks, bool zeStrefami) const
{
    xmlOtworz(t, "output");
    xmlId(t, id);
    xmlLiczba(t, "hardware_type", sprzet);
    xmlLiczba(t, "nr", nr);
    xmlLiczba(t, "type", typ);
    xmlLiczba(t, "variant", wariant);
    // podindeks selects this output's rows in the assignment table and is used only here. With
    // zones requested, the list element is written even if there are no rows.
    if (zeStrefami)
        xmlListaStref(t, podajListe({WLASCICIEL_WUD, int(numer), podindeks, 0}));
    xmlZamknij(t, "output");
}

void Wud::zapiszXML(std::string& t, int przebieg)
{
    const Polozenie p = polozenieNosiciela(KOD_TYPU, KOD_TYPU, int(numer));
    // The identifier is built from line and element, so a device without a position writes
    // nothing.
    if (p.linia <= 0 || p.element <= 0)
        return;
    const uint32_t id = zbudujIdentyfikator(0, p.linia, p.element, KOD_TYPU, int(numer));
    // przebieg is a bit mask: 0x10 selects the outputs and the BOH module, 0x8 the inputs. A call
    // with 0x18 writes both, outputs first and the module last.
    const bool wyjscia = (przebieg & 0x10) != 0;
    const bool wejscia = (przebieg & 0x8) != 0;
    if (wyjscia && typPu > 0)
        xmlWyjscia(t, id, 1, 1, typPu, wariantPu, 0, false);
    // PU and PK share the identifier and hardware type 1, and the number 1 or 2 tells them apart.
    // Only PK can carry a zone list.
    if (wyjscia && typPk > 0)
        xmlWyjscia(t, id, 1, 2, typPk, wariantPk, PODINDEKS_WUD_PK, podajRodzajZrodlaPk() == ZRODLO_STREFY);
    if (wejscia) {
        for (int i = 1; i <= 2; ++i) {
            const int v = wariantLk[i - 1];
            // Variant 0 means that the input is not checked, so it gets no element.
            if (v == 0)
                continue;
            xmlOtworz(t, "input");
            xmlId(t, zGora(id, i));
            xmlLiczba(t, "nr", i);
            xmlLiczba(t, "variant", v);
            // The variant decides which settings follow: 1 and 3 use the two messages, 2 uses the
            // zone. Any other value taken from a record leaves just the identifier, number and
            // variant.
            if (v == 1 || v == 3) {
                xmlKomunikat(t, "fault_message", komUszkLk[i - 1]);
                xmlKomunikat(t, "tech_alarm_message", komAlmLk[i - 1]);
            } else if (v == 2) {
                xmlLiczba(t, "zone", strefaLk[i - 1]);
            }
            xmlZamknij(t, "input");
        }
    }
    if (wyjscia && modulBoh != 0) {
        xmlOtworz(t, "module");
        xmlId(t, id);
        // An LS output is written when its variant is not 0, whereas PU and PK are tested by type.
        // The module element itself appears even if all four are skipped.
        for (int i = 1; i <= 4; ++i)
            if (wariantLs[i - 1] != 0)
                xmlWyjscia(t, zGora(id, i), 2, i, typLs[i - 1], wariantLs[i - 1], podindeksWudLs(i),
                           podajRodzajZrodlaLs(i) == ZRODLO_STREFY);
        xmlZamknij(t, "module");
    }
}
