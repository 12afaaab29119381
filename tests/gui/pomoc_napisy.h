// The rows of a window's caption table with the text the window writes for
// each of them itself.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "forms/ramka/dialogform.h"
#include "forms/ramka/napisy.h"

// Runs f(row, control, text) for each row of the window's caption table. The
// text is the one the caption routine takes as the default: the row's own
// Polish text, else the text the control was built with (the routine keeps
// it from before its first change). The control is null, and the text empty,
// when the window has no control of the row's name.
inline void kazdyNapis(TDialogForm* okno, const std::function<void(const Napis&, QObject*, const QString&)>& f)
{
    for (const Napis& n : okno->tabelaNapisow()) {
        QObject* k = n.kontrolka && *n.kontrolka ? okno->findChild<QObject*>(QString::fromLatin1(n.kontrolka)) : okno;
        QString wOknie;
        if (k)
            wOknie = n.polski ? QString::fromUtf8(n.polski) : napisUkladu(k);
        f(n, k, wOknie);
    }
}
