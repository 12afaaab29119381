// Kinds of the assignment table: the source kind of a row (what its list
// names) and the owner kind (which class of output owns the row).
#pragma once

// Source kinds of an assignment row (and of every output's podajRodzajZrodla).
constexpr int ZRODLO_BRAK = 0;      // the criterion keeps no list
constexpr int ZRODLO_QEL = 64;      // inputs of QEL elements
constexpr int ZRODLO_QOV = 66;      // inputs of QOV elements
constexpr int ZRODLO_STREFY = 128;  // zones with their panel number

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

// Sub-index of a QAM row (WLASCICIEL_QAM): the output of its element, 1..8.
constexpr int PODINDEKS_QAM_OSTATNI = 8;

// Sub-indexes of the rows of a WUD device (WLASCICIEL_WUD): its PK output,
// then the LS outputs 1..4 of its BOH module.
constexpr int PODINDEKS_WUD_PK = 2;
constexpr int PODINDEKS_WUD_LS1 = 3;
constexpr int LICZBA_LS_WUD = 4;
constexpr int podindeksWudLs(int ls)
{
    return PODINDEKS_WUD_LS1 + ls - 1;
}
// The LS output (1..4) a WUD row's sub-index names; 0 for none.
constexpr int lsWud(int podindeks)
{
    return podindeks >= PODINDEKS_WUD_LS1 && podindeks < PODINDEKS_WUD_LS1 + LICZBA_LS_WUD
               ? podindeks - PODINDEKS_WUD_LS1 + 1
               : 0;
}

// Second sub-index of a JAV 9000 BEK row (WLASCICIEL_BEK): the module, BEK 1..8.
constexpr int PODINDEKS2_BEK_OSTATNI = 8;

// Sub-indexes of a JAV 9000 relay row (WLASCICIEL_PRZEKAZNIK_JAV90): the first
// is the relay of its module, 1 or 2; the second the relay module, BOJ 1..4 or
// the BUV module.
constexpr int PODINDEKS_PRZEKAZNIK_OSTATNI = 2;
constexpr int PODINDEKS2_BOJ_OSTATNI = 4;
constexpr int PODINDEKS2_BUV = 5;

// True for an owner kind of a HIB/HOF sounder output.
constexpr bool czyWlascicielHib(int rodzaj)
{
    return rodzaj >= WLASCICIEL_HIB && rodzaj <= WLASCICIEL_HIB_OSTATNI;
}
