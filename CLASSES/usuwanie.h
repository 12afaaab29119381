// Deletion of the objects a configuration owner holds: one object, or the
// first n of a kind array.
#pragma once

#include "sprawdz.h"

// Deletes one owned object and clears the pointer. A null pointer is a broken
// invariant of the configuration build and ends the program.
template <class T>
void usun(T*& x)
{
    VARDO_ASSERT_AT(x != nullptr, "x != NULL", "CLASSES\\centrala.h", 36);
    delete x;
    x = nullptr;
}

// Deletes the first n objects of a kind array and clears their entries.
template <class T>
void usunTablice(T** x, int n)
{
    for (int i = 0; i < n; ++i) {
        VARDO_ASSERT_AT(x[i] != nullptr, "x[i] != NULL", "CLASSES\\centrala.h", 26);
        delete x[i];
        x[i] = nullptr;
    }
}
