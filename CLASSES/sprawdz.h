// Invariant checks of the model. A failed check prints the report the program
// has always printed ("Assertion failed: <expr>, file <header>, line <n>") and
// aborts: a configuration with a hole in it must never reach a file or a panel.
#pragma once

[[noreturn]] void vardoAssertFailed(const char* wyrazenie, const char* plik, int linia);

#define VARDO_ASSERT_AT(warunek, tekst, plik, linia) \
    do { if (!(warunek)) vardoAssertFailed(tekst, plik, linia); } while (0)
