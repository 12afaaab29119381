// Helpers of the criteria list tests: the list's grid and its cells.
#pragma once

#include <QTableWidget>

#include "pomoc_edytorow.h"

inline QTableWidget* siatka(QWidget* f)
{
    return kontrolka<QTableWidget>(f, "ListaStringGrid");
}

// The text of cell (w, k); empty where the grid has no item.
inline QString komorka(QWidget* f, int w, int k)
{
    const QTableWidgetItem* it = siatka(f)->item(w, k);
    return it ? it->text() : QString();
}
