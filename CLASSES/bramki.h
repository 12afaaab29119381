// Firmware gates and the limits that follow from the panel model and its
// firmware version.
#pragma once

#include <initializer_list>

// A feature is missing on a panel type whose firmware version is below the
// threshold listed for it; types not listed always have it.

struct ProgWersji {
    int typ;
    int wersja;
};

// True when the root's panel type is listed and its version is below the
// threshold of that type. False without a root.
bool ponizejProgu(std::initializer_list<ProgWersji> progi);

enum class Brama {
    KryteriaKzN,   // type 4 < 37, 5 < 27, 3 < 24, 6 < 20: no k-of-n criteria
    StareWarianty, // type 4 < 27, 5 < 17, 3 < 14: the oldest variant ranges
    FunkcjeStosu,  // type 4 < 31, 5 < 21, 6 < 14, 3 < 18: old Stos function codes
    LimitStosu10k, // type 4 < 23, 5 < 14: at most 10,000 Stos rows
};
bool czyStareOprogramowanie(Brama b);

// True on the extended panel models (their record layouts); false on the
// default model and without a root.
bool czyModelRozszerzony();

// Firmware version from which the QEL inputs may be fire-alarm inputs.
constexpr int WERSJA_ALARMU_POZAROWEGO_QEL = 40;
bool czyAlarmPozarowyQel();

// Rows of the assignment table the panel accepts (10,000, 64,000 or 120,000).
int limitWierszyStosu();
