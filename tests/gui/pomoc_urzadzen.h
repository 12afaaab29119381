// Helpers of the line-device editor tests (QOV, QAM, HUP/HIB, JAV 7000): the
// panel's firmware version, devices declared on the lines, zone rows of an
// owner and closing an editor.
#pragma once

#include <QMessageBox>
#include <QtTest>
#include <cstdio>
#include <vector>

#include "centrala.h"
#include "edytor.h"
#include "element.h"
#include "pomoc_edytorow.h"
#include "stos.h"
#include "typelementu.h"

// Makes the root report firmware version w (0..99).
inline void ustawWersje(int w)
{
    char o[32];
    std::snprintf(o, sizeof o, "KRX0000V%d.%d", (w / 10) % 10, w % 10);
    QCOMPARE(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(o), 11), w);
}

// Puts a line element of type code `kod` carrying device `n` at element index i.
inline void deklaruj(int i, int kod, int n)
{
    QCOMPARE(tablicaElementow[i]->ustalTyp(kod), 0);
    QCOMPARE(tablicaElementow[i]->podajTypElementu()->ustalPrzypisanie(n), 0);
}

// The zones of the rows of one owner key, in table order.
inline std::vector<int> strefyWlasciciela(const Stos* s, int rodzaj, int nr, int pod, int pod2 = 0)
{
    std::vector<uint32_t> pary(size_t(2 * s->podajLiczbePrzypisan(rodzaj, nr, pod, pod2)) + 2);
    const int n = s->podajPrzypisania(rodzaj, nr, pod, pod2, pary.data());
    std::vector<int> strefy;
    for (int i = 0; i < n; ++i)
        strefy.push_back(int(pary[size_t(2 * i)]));
    return strefy;
}

// Opens an editor as the tests do (not through the modal loop) at number nr.
inline void pokazEdytor(TEdytorForm* f, int nr)
{
    f->ustalNumer(1);
    f->show();
    wpisz(f->podajListeNumerow(), QString::number(nr), false);
    QCOMPARE(f->podajNumer(), nr);
}

// Closes an editor without OK, answering 51001 with OK.
inline void zamknijBezZmian(QWidget* f)
{
    odpowiedz(QMessageBox::Ok);
    f->close();
    QTRY_VERIFY(!f->isVisible());
}
