// Helpers of the output and control line editor tests: an editor shown at an
// object, and closed without OK (the question 51001 answered OK).
#pragma once

#include "edytor.h"
#include "pomoc_edytorow.h"

// The editor of `global` (created on first use), shown modally without
// waiting, at object nr.
template <class T>
T* pokazEdytor(T*& global, int nr)
{
    T* f = utworzForme(global, static_cast<QWidget*>(nullptr));
    f->ustalNumer(nr);
    f->show();
    return f;
}

// Closes the editor dropping its edits, then deletes it.
inline void zamknijBez(TEdytorForm* f)
{
    zamknijBezZmian(f);
    if (QTest::currentTestFailed())
        return;
    delete f;
}
