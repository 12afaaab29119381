#include "bramki.h"

#include "centrala.h"

bool ponizejProgu(std::initializer_list<ProgWersji> progi)
{
    if (!centrala)
        return false;
    const int typ = centrala->podajTyp();
    const int wersja = centrala->podajWersje();
    for (const ProgWersji& p : progi)
        if (p.typ == typ)
            return wersja < p.wersja;
    return false;
}

bool czyStareOprogramowanie(Brama b)
{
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
    return centrala && centrala->podajWersje() >= WERSJA_ALARMU_POZAROWEGO_QEL;
}

int limitWierszyStosu()
{
    if (czyStareOprogramowanie(Brama::LimitStosu10k))
        return 10000;
    if (czyStareOprogramowanie(Brama::FunkcjeStosu))
        return 64000;
    return 120000;
}
