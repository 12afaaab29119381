/*
 * Two constant tables pair the text id of a device name with a type code, one for showing names
 * and one for reading them back. Building the list turns ids into texts through tekst(); resolving
 * a choice turns ids into texts again and compares them with the given name. Nothing is kept
 * between the two calls, so a language change in between can leave a name unmatched.
 */
#include "forms/edytory/elementyliniowe/listatypow.h"

#include <iterator>

#include "forms/ramka/napisy.h"

namespace {

struct PozycjaListy {
    int idNazwy;
    int kod;
    bool tylkoDluga;  // only on the panel types with the long list
};

// Display order.
// clang-format off
constexpr PozycjaListy LISTA[] = {
    {239, 0, false},  {219, 1, false},  {220, 33, true},  {221, 2, false},  {222, 34, true},
    {223, 3, false},  {224, 35, true},  {512, 19, false}, {513, 37, true},  {226, 6, false},
    {227, 38, true},  {228, 22, false}, {225, 7, false},  {229, 4, false},  {529, 12, false},
    {530, 44, true},  {230, 5, false},  {236, 16, false}, {231, 48, false}, {505, 54, false},
    {232, 64, false}, {233, 65, false}, {234, 66, false}, {235, 80, false}, {500, 81, false},
    {504, 82, false}, {520, 83, false}, {521, 84, false}, {532, 85, true},  {533, 86, true},
    {534, 87, true},  {535, 88, true},  {237, 96, false}, {238, 97, false}, {415, 8, false},
    {527, 24, false}, {414, 9, false},  {514, 20, false}, {516, 17, false}, {526, 18, false},
    {517, 39, true},  {531, 103, false},
};

// Order in which a shown name is compared with the device names; the first
// equal one gives the code. Two names are known here that neither list shows.
constexpr PozycjaListy ROZPOZNAWANE[] = {
    {219, 1, false},  {220, 33, false}, {221, 2, false},  {222, 34, false}, {226, 6, false},
    {227, 38, false}, {228, 22, false}, {223, 3, false},  {224, 35, false}, {512, 19, false},
    {513, 37, false}, {229, 4, false},  {529, 12, false}, {530, 44, false}, {225, 7, false},
    {230, 5, false},  {236, 16, false}, {231, 48, false}, {505, 54, false}, {232, 64, false},
    {233, 65, false}, {234, 66, false}, {235, 80, false}, {500, 81, false}, {504, 82, false},
    {520, 83, false}, {521, 84, false}, {532, 85, false}, {533, 86, false}, {534, 87, false},
    {535, 88, false}, {237, 96, false}, {238, 97, false}, {415, 8, false},  {527, 24, false},
    {414, 9, false},  {526, 18, false}, {516, 17, false}, {517, 39, false}, {515, 23, false},
    {514, 20, false}, {519, 11, false}, {531, 103, false},
};
// clang-format on

}  // namespace

// The short list skips rows, so an index in it is not a row of LISTA: item 2 is text 221 in the
// short list but text 220 in the long one. A choice has to be resolved by its text.
QStringList listaTypowElementu(bool dluga)
{
    QStringList nazwy;
    nazwy.reserve(qsizetype(std::size(LISTA)));
    for (const PozycjaListy& p : LISTA)
        if (dluga || !p.tylkoDluga)
            nazwy << tekst(p.idNazwy);
    return nazwy;
}

// Knows the long-list names whichever list was shown: text 220 gives 33 in both cases. The match
// is exact, case included.
int kodTypuZNazwy(const QString& nazwa)
{
    for (const PozycjaListy& p : ROZPOZNAWANE)
        if (tekst(p.idNazwy) == nazwa)
            return p.kod;
    // Text 239 has no row in ROZPOZNAWANE, so the undeclared choice gets its code 0 here too.
    return 0;
}
