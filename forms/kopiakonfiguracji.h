// A copy of the whole configuration taken before a read from the panel, so
// that a read that did not complete can be undone: every record of every
// object as the configuration file holds them, and the assignment table's rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class KopiaKonfiguracji {
public:
    // Copies the current configuration (every class, whatever the transfer
    // flags; the flags are left as they were).
    KopiaKonfiguracji();
    // Puts the copy back into the objects and the assignment table; the
    // modified flag returns to what it was. False when a record was refused
    // (cannot happen for a copy of the same root).
    bool przywroc() const;

private:
    std::string rekordy;
    std::vector<uint32_t> kolumny[7];
    int wiersze = 0;
    uint8_t zmiany = 0;
};
