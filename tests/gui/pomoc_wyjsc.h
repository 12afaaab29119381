// Helpers of the output and control line editor tests: an editor closed
// without OK (the question 51001 answered OK) and deleted.
#pragma once

#include "forms/ramka/edytor.h"
#include "pomoc_edytorow.h"

// Closes the editor dropping its edits, then deletes it.
inline void zamknijBez(TEdytorForm* f)
{
    zamknijBezZmian(f);
    if (QTest::currentTestFailed())
        return;
    delete f;
}
