// Invariant checks of the model (the deletion helpers of usuwanie.h). A failed
// check prints "Assertion failed: <expression>, file <file>, line <n>" to the
// standard error, with the expression text, file and line its caller names,
// and aborts.
#pragma once

[[noreturn]] void vardoAssertFailed(const char* wyrazenie, const char* plik, int linia);

#define VARDO_ASSERT_AT(warunek, tekst, plik, linia) \
    do { \
        if (!(warunek)) vardoAssertFailed(tekst, plik, linia); \
    } while (0)
