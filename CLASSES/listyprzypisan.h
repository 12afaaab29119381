// Lists of the assignment table as the object classes use them: the rows of
// one owner, their zone runs, printout cells and XML lists.
#pragma once

#include <string>
#include <vector>

#include "rodzajeprzypisan.h"

class Stos;

struct KluczWlasciciela {
    int rodzaj;
    int numer;
    int podindeks = 0;
    int podindeks2 = 0;
};

// One row of a list: nrZrodla and dodatek.
struct Przypisanie {
    int zrodlo;   // zone, or QEL / QOV number
    int dodatek;  // panel number of a zone, or the set of inputs (bit 0 = input 1)
};

// The rows of an owner in table order (of `s`, the configuration's table when null).
std::vector<Przypisanie> podajListe(const KluczWlasciciela& k, const Stos* s = nullptr);

// Consecutive zones of one panel, joined in row order.
struct PrzebiegStref {
    int pierwsza;
    int ostatnia;
    int centrala;
};
std::vector<PrzebiegStref> przebiegiStref(const std::vector<Przypisanie>& lista);

// Printout cells of a list: one per zone run (source kind 128), one per row
// (64, 66); none for source kind 0.
std::vector<std::string> komorkiPrzypisan(const std::vector<Przypisanie>& lista, int rodzajZrodla);
std::vector<std::string> komorkiPrzypisan(const KluczWlasciciela& k, int rodzajZrodla);

// "<zones>" with one "<zone>" per row, "</zones>" (written also when empty).
void xmlListaStref(std::string& t, const std::vector<Przypisanie>& lista);
// "<inputs>" with one "<input>" per set bit of every row, "</inputs>".
void xmlListaWejsc(std::string& t, const std::vector<Przypisanie>& lista);
// The list by source kind: zones for 128, inputs for 64 and 66, nothing for 0.
void xmlListaPrzypisan(std::string& t, const KluczWlasciciela& k, int rodzajZrodla);

// When the criterion keeps no list (source kind 0), the owner's rows are
// removed from the configuration's table. Returns 1 when rows were removed.
int usunListeBezKryterium(const KluczWlasciciela& k, int rodzajZrodla);
