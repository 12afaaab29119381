// Output modules of a JAV 9000 unit: variants with the firmware gate, k of the
// k-of-n criteria, default and edited messages.
#include "moduly.h"

#include "centrala.h"

namespace {

// Activation variants of every module relay; any other value reads as 0.
constexpr Kryterium KRYTERIA[] = {
    {0, 151}, {1, 152}, {2, 153, ZRODLO_STREFY}, {3, 154, ZRODLO_STREFY}, {4, 155},
    {5, 156, ZRODLO_STREFY}, {6, 157, ZRODLO_STREFY}, {7, 435, ZRODLO_STREFY, true},
    {8, 436, ZRODLO_STREFY, true},
};
constexpr TabelaKryteriow TABELA(KRYTERIA, 151);

}  // namespace

int WyjscieModulu::ustalWariant(int v)
{
    const int maks = czyStareOprogramowanie(Brama::KryteriaKzN) ? 6 : 8;
    if (v < 0 || v > maks)
        return 1;
    wariant = uint32_t(v);
    return 0;
}

int WyjscieModulu::ustalLiczbeStrefK(int k)
{
    liczbaStrefK = TABELA.czyKzN(int(wariant)) ? uint32_t(k) : 1u;
    return 0;
}

int WyjscieModulu::podajRodzajZrodla()
{
    kryteriumKzN = TABELA.czyKzN(int(wariant)) ? 1 : 0;
    return TABELA.rodzajZrodla(int(wariant));
}

int WyjscieModulu::podajOpisKryterium(std::string* tekst, int v) const
{
    const int uzyty = v != 0 ? v : int(wariant);
    TABELA.opis(tekst, uzyty);
    return uzyty;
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
