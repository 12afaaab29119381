// Helpers of the criteria list tests: the list's grid and its cells.
#pragma once

#include <QTableView>

#include "pomoc_edytorow.h"

inline QTableView* siatka(QWidget* f)
{
    return kontrolka<QTableView>(f, "ListaStringGrid");
}

// The grid's rows and columns.
inline int wierszeSiatki(QWidget* f)
{
    return siatka(f)->model()->rowCount();
}
inline int kolumnySiatki(QWidget* f)
{
    return siatka(f)->model()->columnCount();
}

// The text of cell (w, k); empty where the grid shows nothing.
inline QString komorka(QWidget* f, int w, int k)
{
    return siatka(f)->model()->index(w, k).data().toString();
}

// Makes cell (w, k) the grid's current cell.
inline void ustawKomorke(QWidget* f, int w, int k)
{
    siatka(f)->setCurrentIndex(siatka(f)->model()->index(w, k));
}
