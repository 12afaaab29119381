// Helpers of the line-device editor tests (QOV, QAM, HUP/HIB, JAV 7000): the
// panel's firmware version, devices declared on the lines, zone rows of an
// owner and opening an editor at a number.
#pragma once

#include <QMessageBox>
#include <QtTest>
#include <cstdio>
#include <vector>

#include "centrala.h"
#include "element.h"
#include "forms/ramka/dialogform.h"
#include "pomoc_edytorow.h"
#include "ramka_testy.h"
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

// The form of an editor's global for one test; deleted (the global cleared)
// at the end of the test.
template <class T>
struct FormaTestu {
    T*& global;
    explicit FormaTestu(T*& g) : global(g) { utworzForme(global, static_cast<QWidget*>(nullptr)); }
    ~FormaTestu() { delete global; }
    FormaTestu(const FormaTestu&) = delete;
    FormaTestu& operator=(const FormaTestu&) = delete;
    T* operator->() const { return global; }
    operator T*() const { return global; }
};

// A value of an object as a field shows it; empty for no object.
template <class T, class Getter>
QString liczbaZ(const T* obiekt, Getter podaj)
{
    return obiekt ? QString::number((obiekt->*podaj)()) : QString();
}

// The frame checks' description of a device editor: its global, opening
// routine, OK button and the field the checks type into; the number list's
// buttons are NastepnyButton and PoprzedniButton.
template <class T>
OpisEdytora opisUrzadzenia(T*& global, void (*otworz)(QWidget*), const char* ok, const char* pole)
{
    OpisEdytora o;
    o.forma = [&global] { return utworzForme(global, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [&global] { delete global; };
    o.otworz = otworz;
    o.nastepny = "NastepnyButton";
    o.poprzedni = "PoprzedniButton";
    o.ok = ok;
    o.pole = pole;
    return o;
}
