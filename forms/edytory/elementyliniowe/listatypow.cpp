#include "forms/edytory/elementyliniowe/listatypow.h"

#include <iterator>

#include "forms/ramka/napisy.h"
#include "typelementu.h"

namespace {

// The type codes the list offers; each name is its code's in the type
// catalogue.
struct PozycjaListy {
    int kod;
    bool tylkoDluga;  // only on the panel types with the long list
};

// Display order.
// clang-format off
constexpr PozycjaListy LISTA[] = {
    {0, false},  {1, false},  {33, true},  {2, false},  {34, true},  {3, false},  {35, true},
    {19, false}, {37, true},  {6, false},  {38, true},  {22, false}, {7, false},  {4, false},
    {12, false}, {44, true},  {5, false},  {16, false}, {48, false}, {54, false}, {64, false},
    {65, false}, {66, false}, {80, false}, {81, false}, {82, false}, {83, false}, {84, false},
    {85, true},  {86, true},  {87, true},  {88, true},  {96, false}, {97, false}, {8, false},
    {24, false}, {9, false},  {20, false}, {17, false}, {18, false}, {39, true},  {103, false},
};
// clang-format on

// Order in which a shown name is compared with the device names; the first
// equal one gives the code. Two codes are known here that neither list shows.
// clang-format off
constexpr int ROZPOZNAWANE[] = {
    1,  33, 2,  34, 6,  38, 22, 3,  35, 19, 37, 4,  12, 44, 7,  5,  16, 48, 54, 64, 65, 66,
    80, 81, 82, 83, 84, 85, 86, 87, 88, 96, 97, 8,  24, 9,  18, 17, 39, 23, 20, 11, 103,
};
// clang-format on

QString nazwaTypu(int kod)
{
    return tekst(idNazwyTypu(kod));
}

}  // namespace

QStringList listaTypowElementu(bool dluga)
{
    QStringList nazwy;
    nazwy.reserve(qsizetype(std::size(LISTA)));
    for (const PozycjaListy& p : LISTA)
        if (dluga || !p.tylkoDluga)
            nazwy << nazwaTypu(p.kod);
    return nazwy;
}

int kodTypuZNazwy(const QString& nazwa)
{
    for (const int kod : ROZPOZNAWANE)
        if (nazwaTypu(kod) == nazwa)
            return kod;
    return 0;
}
