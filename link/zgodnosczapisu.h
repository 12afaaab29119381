// Whether the configuration may be written to the panel on the cable: the one
// rule the main menu, the send dialog and the write itself (after it has the
// panel identify itself) all apply.
#pragma once

#include <string>
#include <vector>

#include "niezgodnosci.h"

struct OdmowaZapisu {
    enum Rodzaj {
        BRAK = 0,      // the write may go
        INNY_MODEL,    // the panel is of another model than the configuration
        NIEZGODNOSCI,  // the panel's firmware does not take what `lista` names
    };
    Rodzaj rodzaj = BRAK;
    int typPanelu = 0;        // the model the panel's answers name
    int typKonfiguracji = 0;  // the configuration's model
    std::vector<Niezgodnosc> lista;
};

// The write is refused while the panel answering is of another model than the
// configuration, or while the configuration holds what the firmware the gates
// read does not take. No panel yet (or none identified) is judged as the
// gates read it: firmware 4.0.
OdmowaZapisu ocenZapisDoCentrali();

// The gate the main menu and the send dialog pass: ocenZapisDoCentrali while
// what the panel reported is current (polling runs undisturbed since its last
// good answer, or no link is open); otherwise no refusal, as the write's own identification
// judges the panel on the cable before any record.
OdmowaZapisu ocenBramkeZapisu();

// What the user is told of a refusal (in the language's code page): both
// models by their shown names, or the list under its header.
TekstListy tekstOdmowyZapisu(const OdmowaZapisu& o);

// Clears the transfer flags of the classes the panel's firmware does not
// have yet (HIB/HOF, WUD, JAV 9000), by the root's type code and firmware
// version. Returns true when JAV 9000 stays included.
bool zastosujBramkiOprogramowania();

// Text id of the refusal naming the two models.
constexpr int TEKST_INNY_MODEL_CENTRALI = 62090;
