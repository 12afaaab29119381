/*
 * Decides whether a panel's firmware lacks a feature and how many Stos rows it accepts. A Brama
 * value selects a threshold table, the panel type picks the entry, and the version is compared
 * with it. Functions without type and version arguments read both from the global centrala;
 * without a root the yes/no answers are false and the row limit is the full capacity.
 */
#include "bramki.h"

#include <span>

#include "centrala.h"
#include "stos.h"

namespace {

// The first firmware version of a panel type that has the feature.
struct ProgWersji {
    int typ;
    int wersja;
};

constexpr ProgWersji PROGI_KRYTERIA_KZN[] = {{4, 37}, {5, 27}, {3, 24}, {6, 20}};
constexpr ProgWersji PROGI_STARE_WARIANTY[] = {{4, 27}, {5, 17}, {3, 14}};
constexpr ProgWersji PROGI_FUNKCJE_STOSU[] = {{4, 31}, {5, 21}, {6, 14}, {3, 18}};
constexpr ProgWersji PROGI_LIMIT_STOSU_10K[] = {{4, 23}, {5, 14}};
constexpr ProgWersji PROGI_PAMIEC_ALARMOW[] = {{4, 20}, {5, 11}};
constexpr ProgWersji PROGI_KLASA_HIB[] = {{4, 36}, {5, 26}, {3, 23}, {6, 19}};
constexpr ProgWersji PROGI_KLASA_WUD[] = {{4, 38}, {5, 28}, {3, 25}, {6, 21}};
constexpr ProgWersji PROGI_KLASA_JAV90[] = {{4, 30}, {5, 20}, {3, 17}, {6, 13}};

std::span<const ProgWersji> progi(Brama b)
{
    switch (b) {
    case Brama::KryteriaKzN: return PROGI_KRYTERIA_KZN;
    case Brama::StareWarianty: return PROGI_STARE_WARIANTY;
    case Brama::FunkcjeStosu: return PROGI_FUNKCJE_STOSU;
    case Brama::LimitStosu10k: return PROGI_LIMIT_STOSU_10K;
    case Brama::PamiecAlarmow: return PROGI_PAMIEC_ALARMOW;
    case Brama::KlasaHib: return PROGI_KLASA_HIB;
    case Brama::KlasaWud: return PROGI_KLASA_WUD;
    case Brama::KlasaJav90: return PROGI_KLASA_JAV90;
    }
    // An empty list means that no type is held back.
    return {};
}

// True when the root's firmware version is at least `prog`; false without a root.
bool wersjaOd(int prog)
{
    return centrala && centrala->podajWersje() >= prog;
}

}  // namespace

bool czyStareOprogramowanie(Brama b, int typ, int wersja)
{
    // The threshold itself already has the feature: for FunkcjeStosu on type 4, version 30 is old
    // and 31 is not.
    for (const ProgWersji& p : progi(b))
        if (p.typ == typ)
            return wersja < p.wersja;
    return false;
}

bool czyStareOprogramowanie(Brama b)
{
    return centrala && czyStareOprogramowanie(b, centrala->podajTyp(), centrala->podajWersje());
}

bool czyModelRozszerzony()
{
    return centrala && centrala->czyRozszerzona();
}

bool czyAlarmPozarowyQel()
{
    return wersjaOd(WERSJA_ALARMU_POZAROWEGO_QEL);
}

bool czyCentraleWud()
{
    return wersjaOd(WERSJA_CENTRAL_WUD);
}

int limitWierszy(int typ, int wersja)
{
    // The tighter limit must be tested first: type 4 at version 22 is below both 23 and 31 and has
    // to give 10000, not 64000.
    if (czyStareOprogramowanie(Brama::LimitStosu10k, typ, wersja))
        return 10000;
    if (czyStareOprogramowanie(Brama::FunkcjeStosu, typ, wersja))
        return 64000;
    return 0;
}

int limitWierszyStosu()
{
    const int limit = centrala ? limitWierszy(centrala->podajTyp(), centrala->podajWersje()) : 0;
    // Here 0 stands for no limit of the panel's own, so the table's capacity applies.
    return limit ? limit : Stos::POJEMNOSC;
}
