// Output modules of a JAV 9000 unit: variants with the firmware gate, k of the
// k-of-n criteria, default and edited messages.
#include "moduly.h"

#include "centrala.h"
#include "tekstjezyka.h"

// Every module relay has the criteria of a control unit's relay.
int WyjscieModulu::ustalWariant(int v)
{
    // The upper limit is fetched on every call instead of being stored, so a later change of it
    // applies to existing outputs too.
    return kryterium.ustalWariant(v, najwyzszyWariantPrzekaznika());
}

int WyjscieModulu::przyjmijWariant(int v)
{
    return kryterium.przyjmijWariant(v, najwyzszyWariantPrzekaznika());
}

void xmlKomunikaty(std::string& t, const WyjscieModulu& w)
{
    xmlKomunikat(t, "tech_alarm_message", w.komunikatAlm());
    xmlKomunikat(t, "fault_message", w.komunikatUszk());
}

// The zone starts out equal to the unit number nrJ and is stored directly, without the range check
// that ustalStrefe makes.
ModulBek::ModulBek(int n, int nrJ)
    : numer(uint32_t(n)), nrJav90(uint32_t(nrJ)), strefa(uint32_t(nrJ))
{
    wyjscie.ustalKomUszk(formatJezyka(425, n));
    wyjscie.ustalKomAlm(formatJezyka(426, n));
}

std::string ModulBek::podajNazwe() const
{
    return "BEK " + std::to_string(numer);
}

int ModulBek::ustalStrefe(int z)
{
    if (!czyNumerStrefy(z, true))
        return 1;
    strefa = uint32_t(z);
    return 0;
}

// Only the pointer nazwaRodzaju is kept, so the text must outlive the module, as the literals
// passed below do. For BOJ 3, relay 2 formats text 429 with 3 and 2; for BUV, text 427 gets just
// the relay number.
ModulPk::ModulPk(const char* nazwaRodzaju, int n, int nrJ, int idUszk, int idAlm, bool zN)
    : rodzaj(nazwaRodzaju), zNumerem(zN), numer(uint32_t(n)), nrJav90(uint32_t(nrJ))
{
    for (int r = 1; r <= LICZBA_PK; ++r) {
        WyjscieModulu& w = pk[r - 1];
        w.ustalKomUszk(zNumerem ? formatJezyka(idUszk, n, r) : formatJezyka(idUszk, r));
        w.ustalKomAlm(zNumerem ? formatJezyka(idAlm, n, r) : formatJezyka(idAlm, r));
    }
}

std::string ModulPk::podajNazwe() const
{
    // The inner parentheses build a std::string first, because two C strings cannot be joined with
    // +.
    return zNumerem ? rodzaj + (" " + std::to_string(numer)) : std::string(rodzaj);
}

ModulBuv::ModulBuv(int n, int nrJ) : ModulPk("BUV", n, nrJ, 427, 428, false) {}

ModulBoj::ModulBoj(int n, int nrJ) : ModulPk("BOJ", n, nrJ, 429, 430, true) {}
