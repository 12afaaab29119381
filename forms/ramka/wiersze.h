// Families of rows built from one row definition, and radio groups.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QWidget;

// Builds rows 1..n of a family of controls from one row definition.
template <class Wiersz, class F>
std::vector<Wiersz> zbudujWiersze(int n, F wiersz)
{
    std::vector<Wiersz> w;
    w.reserve(size_t(n));
    for (int i = 1; i <= n; ++i)
        w.push_back(wiersz(i));
    return w;
}
// An object name built from a pattern with one "%1" for the row number.
QString nazwaWiersza(const char* wzor, int i);

// A radio group: a group box with one radio button per item, item index =
// button id. Buttons are named <name>_0, <name>_1, ...
struct GrupaRadiowa {
    QGroupBox* ramka = nullptr;
    QButtonGroup* przyciski = nullptr;
    int indeks() const;   // -1 when none is selected
    void wybierz(int i);  // no selection for an index without a button
};
GrupaRadiowa utworzGrupeRadiowa(QWidget* rodzic, const QString& nazwa, const QString& tytul,
                                const QStringList& pozycje);
