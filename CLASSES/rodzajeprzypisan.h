// Kinds of the assignment table: the source kind of a row (what its list
// names) and the owner kind (which class of output owns the row).
#pragma once

// Source kinds of an assignment row (and of every output's podajRodzajZrodla).
constexpr int ZRODLO_BRAK = 0;     // the criterion keeps no list
constexpr int ZRODLO_QEL = 64;     // inputs of QEL elements
constexpr int ZRODLO_QOV = 66;     // inputs of QOV elements
constexpr int ZRODLO_STREFY = 128; // zones with their panel number

// Owner kinds of the rows.
constexpr int WLASCICIEL_QEL = 64;
constexpr int WLASCICIEL_QAM = 65;
constexpr int WLASCICIEL_HUP = 80;
constexpr int WLASCICIEL_HIB = 81;  // 81..88: one kind per HIB/HOF carrier type
constexpr int WLASCICIEL_HIB_OSTATNI = 88;
constexpr int WLASCICIEL_JAV = 96;
constexpr int WLASCICIEL_WUD = 103;
constexpr int WLASCICIEL_BEK = 113;
constexpr int WLASCICIEL_PRZEKAZNIK_JAV90 = 114;
constexpr int WLASCICIEL_PK = 129;
constexpr int WLASCICIEL_LS = 130;

// True for an owner kind of a HIB/HOF sounder output.
constexpr bool czyWlascicielHib(int rodzaj)
{
    return rodzaj >= WLASCICIEL_HIB && rodzaj <= WLASCICIEL_HIB_OSTATNI;
}
