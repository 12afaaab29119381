// Firmware gates and the limits that follow from the panel model and its
// firmware version: the one table every layer asks.
#pragma once

// A feature is missing on a panel type whose firmware version is below the
// threshold listed for it; types not listed always have it.
enum class Brama {
    KryteriaKzN,    // type 4 < 37, 5 < 27, 3 < 24, 6 < 20: no k-of-n criteria
    StareWarianty,  // type 4 < 27, 5 < 17, 3 < 14: the oldest variant ranges
    FunkcjeStosu,   // type 4 < 31, 5 < 21, 6 < 14, 3 < 18: old Stos function codes
    LimitStosu10k,  // type 4 < 23, 5 < 14: at most 10,000 Stos rows
    PamiecAlarmow,  // type 4 < 20, 5 < 11: no alarm memory to read
    KlasaHib,       // type 4 < 36, 5 < 26, 3 < 23, 6 < 19: no HIB/HOF records
    KlasaWud,       // type 4 < 38, 5 < 28, 3 < 25, 6 < 21: no WUD records
    KlasaJav90,     // type 4 < 30, 5 < 20, 3 < 17, 6 < 13: no JAV 9000 records
};
// True when firmware `wersja` of panel type `typ` lacks the feature.
bool czyStareOprogramowanie(Brama b, int typ, int wersja);
// The same for the root's type and version; false without a root.
bool czyStareOprogramowanie(Brama b);

// True on the extended panel models (their record layouts); false on the
// default model and without a root.
bool czyModelRozszerzony();

// Firmware version from which the QEL inputs may be fire-alarm inputs.
constexpr int WERSJA_ALARMU_POZAROWEGO_QEL = 40;
bool czyAlarmPozarowyQel();
// Firmware version from which the panel's WUD units are configured.
constexpr int WERSJA_CENTRAL_WUD = 40;
bool czyCentraleWud();

// The rows of the assignment table that firmware `wersja` of panel type `typ`
// takes where it takes fewer than the table holds (10,000 or 64,000); 0 where
// it takes them all.
int limitWierszy(int typ, int wersja);
// Rows of the assignment table the root's panel accepts (10,000, 64,000 or
// 120,000).
int limitWierszyStosu();
