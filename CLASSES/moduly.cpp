// Output modules of a JAV 9000 unit: variants with the firmware gate, k of the
// k-of-n criteria, default and edited messages.
#include "moduly.h"

#include "centrala.h"

namespace {

// Every module relay has the criteria of a control unit's relay.
const TabelaKryteriow& kryteria() { return kryteriaPrzekaznika(); }

}  // namespace

int WyjscieModulu::ustalWariant(int v)
{
    if (v < 0 || v > najwyzszyWariantPrzekaznika())
        return 1;
    wariant = uint32_t(v);
    return 0;
}

int WyjscieModulu::ustalLiczbeStrefK(int k)
{
    liczbaStrefK = kryteria().czyKzN(int(wariant)) ? uint32_t(k) : 1u;
    return 0;
}

int WyjscieModulu::podajRodzajZrodla()
{
    kryteriumKzN = kryteria().czyKzN(int(wariant)) ? 1 : 0;
    return kryteria().rodzajZrodla(int(wariant));
}

int WyjscieModulu::podajOpisKryterium(std::string* tekst, int v) const
{
    const int uzyty = v != 0 ? v : int(wariant);
    kryteria().opis(tekst, uzyty);
    return uzyty;
}

std::string komunikatDoWydruku(const Komunikat<32>& k)
{
    std::string w = k.podaj();
    for (char& c : w)
        if (c == '\0')
            c = ' ';
    return w;
}

std::string komunikatDoXml(const Komunikat<32>& k) { return std::string(k.dane()); }

void xmlKomunikaty(std::string& t, const WyjscieModulu& w)
{
    xmlTekst(t, "tech_alarm_message", komunikatDoXml(w.komunikatAlm()));
    xmlTekst(t, "fault_message", komunikatDoXml(w.komunikatUszk()));
}

ModulBek::ModulBek(int n, int nrJ)
    : numer(uint32_t(n)), nrJav90(uint32_t(nrJ)), strefa(uint32_t(nrJ))
{
    wyjscie.ustalKomUszk(formatJezyka(425, n));
    wyjscie.ustalKomAlm(formatJezyka(426, n));
}

int ModulBek::ustalStrefe(int z)
{
    if (z < 0 || z > liczbaStref)
        return 1;
    strefa = uint32_t(z);
    return 0;
}

ModulPk::ModulPk(int n, int nrJ, int idUszk, int idAlm, bool zNumerem)
    : numer(uint32_t(n)), nrJav90(uint32_t(nrJ))
{
    for (int r = 1; r <= 2; ++r) {
        WyjscieModulu& w = pk[r - 1];
        w.ustalKomUszk(zNumerem ? formatJezyka(idUszk, n, r) : formatJezyka(idUszk, r));
        w.ustalKomAlm(zNumerem ? formatJezyka(idAlm, n, r) : formatJezyka(idAlm, r));
    }
}

ModulBuv::ModulBuv(int n, int nrJ) : ModulPk(n, nrJ, 427, 428, false) {}

ModulBoj::ModulBoj(int n, int nrJ) : ModulPk(n, nrJ, 429, 430, true) {}
