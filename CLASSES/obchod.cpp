/*
 * Steps through the objects' records by means of cursors kept in the objects themselves, and
 * builds the file's record image from that walk. A cursor reset has to come before a walk, or it
 * starts wherever the previous one stopped.
 */
#include "obchod.h"

#include "centrala.h"
#include "jav90.h"
#include "stos.h"

void zerujKursoryZapisu()
{
    for (int n = 0; n < liczbaJav90; ++n)
        tablicaJav90[n]->zerujNrPodblokuZapisu();
    stos->zerujPolozenie();
}

void zerujKursoryOdczytu()
{
    // The assignment table is not rewound here; czytajRekordy clears it itself before walking.
    for (int n = 0; n < liczbaJav90; ++n)
        tablicaJav90[n]->zerujNrPodblokuOdczytu();
}

bool nastepnyRekord(int i)
{
    // The sub-block number advances only once zwiekszPolozenie returns 0, so the order of the two
    // calls matters.
    if (i == indeksStosu)
        return stos->zwiekszPolozenie() != 0 || stos->zwiekszNrPodbloku() != 0;
    if (i >= bazaJav90 && i < indeksStosu)
        return obiekty[i]->zwiekszNrPodbloku() != 0;
    return false;
}

bool obejdzRekordy(const std::function<bool(int)>& rekord)
{
    for (int i = 0; i < liczbaObiektow; ++i) {
        if (obiekty[i]->czyDoTransmisji() == 0)
            continue;
        do {
            if (!rekord(i))
                return false;
        } while (nastepnyRekord(i));
    }
    return true;
}

std::string zakodujRekordy(int koniec)
{
    std::string obraz;
    uint8_t bufor[MAKS_DLUGOSC_BLOKU];
    obejdzRekordy([&](int i) {
        if (koniec >= 0 && i >= koniec)
            return false;
        // The length of a chunk of the assignment table is known once it is encoded.
        obiekty[i]->kodujBlok(bufor);
        const int dlugosc = obiekty[i]->podajDlugoscBloku();
        // The length takes one byte: a 74-byte record adds 75 bytes to the image.
        obraz += char(dlugosc);
        obraz.append(reinterpret_cast<const char*>(bufor), size_t(dlugosc));
        return true;
    });
    return obraz;
}
