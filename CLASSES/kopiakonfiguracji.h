// A copy of the whole configuration taken before a read from the panel, so
// that a read that did not complete can be undone: every record of every
// object as the configuration file holds them, and the assignment table's rows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Stos;

class KopiaKonfiguracji {
public:
    // Copies the current configuration (every class, whatever the transfer
    // flags; the flags are left as they were).
    KopiaKonfiguracji();
    ~KopiaKonfiguracji();
    // Puts the copy back into the objects and the assignment table; the
    // modified flag returns to what it was. False when a record was refused
    // (cannot happen for a copy of the same root).
    bool przywroc() const;

private:
    std::string rekordy;
    std::unique_ptr<Stos> wiersze;  // the assignment table's rows, order included
    uint8_t zmiany = 0;
};
