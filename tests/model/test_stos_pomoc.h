// Helpers of the assignment-table tests: owners whose criteria take zones or
// inputs, the owner class flags, and the record walks of a
// write and of a read against a panel that stores records by request.
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "jav.h"
#include "jav90.h"
#include "qam.h"
#include "qel.h"
#include "stos.h"
#include "sygnalizator.h"
#include "srodowisko.h"
#include "wud.h"
#include "wyjscie.h"

namespace stos_pomoc {

using Rekord = std::vector<uint8_t>;

// Sets the class-wide transfer flag of every owner class (the test
// environment puts the flags back when it goes).
inline void ustawFlagiWlascicieli(uint8_t v)
{
    Qel::ustalDoTransmisji(v);
    Qam::ustalDoTransmisji(v);
    Hup::ustalDoTransmisji(v);
    Hib::ustalDoTransmisji(v);
    Ls::ustalDoTransmisji(v);
    Pk::ustalDoTransmisji(v);
    Jav::ustalDoTransmisji(v);
    Jav90::ustalDoTransmisji(v);
    Wud::ustalDoTransmisji(v);
}

// Gives every kind of owner a criterion on zones; QEL 2 takes QEL inputs.
inline void ustawKryteria()
{
    tablicaQel[0]->ustalWariant(2);
    tablicaQel[1]->ustalWariant(10);
    tablicaQam[8 * liczbaQam - 1]->ustalWariant(2);  // last output of the last QAM
    tablicaHup[0]->ustalTyp(1);
    tablicaHup[0]->ustalWariant(2);
    tablicaHib[0]->ustalTyp(1);
    tablicaHib[0]->ustalWariant(2);
    tablicaLs[0]->ustalTyp(1);
    tablicaLs[0]->ustalWariant(2);
    tablicaPk[1]->ustalTyp(1);
    tablicaPk[1]->ustalWariant(2);
    tablicaJav[0]->ustalWariant(2);
    tablicaJav90[0]->podajModulBek(8)->ustalWariant(2);
    tablicaJav90[0]->podajModulBoj(4)->ustalWariantPk2(2);
    tablicaJav90[0]->podajModulBuv(1)->ustalWariantPk1(2);
    tablicaWud[0]->ustalTypPk(1);
    tablicaWud[0]->ustalWariantPk(2);
    tablicaWud[0]->ustalTypLs(4, 1);
    tablicaWud[0]->ustalWariantLs(4, 2);
}

// Every record of one pass as the write and the file save walk it.
inline std::vector<Rekord> zapiszWszystko(Stos& s)
{
    std::vector<Rekord> w;
    do {
        do {
            Rekord r(MAKS_DLUGOSC_BLOKU, 0);
            s.kodujBlok(r.data());
            r.resize(size_t(s.podajDlugoscBloku()));
            w.push_back(r);
        } while (s.zwiekszPolozenie());
    } while (s.zwiekszNrPodbloku());
    return w;
}

// The read requests of one pass, each answered by `odpowiedz`; every answer
// must be taken.
template <class F>
std::vector<Rekord> czytajWszystko(Stos& s, F odpowiedz)
{
    std::vector<Rekord> zapytania;
    s.zeruj();
    do {
        do {
            Rekord q(Stos::DLUGOSC_ZAPYTANIA, 0);
            s.kodujZapytanie(q.data(), 0);
            zapytania.push_back(q);
            const Rekord r = odpowiedz(q);
            if (s.dekodujBlok(r.data(), int(r.size())) != 0)
                return zapytania;
        } while (s.zwiekszPolozenie());
    } while (s.zwiekszNrPodbloku());
    return zapytania;
}

// A panel holding the written records, found by the request that reads them;
// a group it has no record of answers empty.
class Panel {
public:
    explicit Panel(const std::vector<Rekord>& rekordy)
    {
        for (const Rekord& r : rekordy)
            pamiec[Rekord{r[0], r[1], 0, r[3], r[4], r[11], r[12]}] = r;
    }
    Rekord operator()(const Rekord& q) const
    {
        auto it = pamiec.find(q);
        if (it != pamiec.end())
            return it->second;
        return Rekord{q[0], q[1], 0, q[3], q[4], 0, 0, 0, 0, 0, 0, q[5], q[6], 0};
    }

private:
    std::map<Rekord, Rekord> pamiec;
};

// The rows in use, as tuples of the seven columns.
using Wiersz = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>;
inline std::vector<Wiersz> wiersze(const Stos& s)
{
    std::vector<Wiersz> w;
    const uint32_t* k[7];
    for (int i = 0; i < 7; ++i)
        k[i] = s.podajKolumne(i);
    for (int r = 0; r < s.podajLiczbeWierszy(); ++r)
        w.emplace_back(k[0][r], k[1][r], k[2][r], k[3][r], k[4][r], k[5][r], k[6][r]);
    return w;
}

// Sets the firmware version the panel reported.
inline void ustawWersje(int wersja)
{
    char o[32];
    std::snprintf(o, sizeof o, "KRX0000V%d.%d", wersja / 10, wersja % 10);
    centrala->ustalWersje(reinterpret_cast<const uint8_t*>(o), 11);
}

}  // namespace stos_pomoc
