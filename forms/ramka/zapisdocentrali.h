// What the configuration holds that the panel's firmware does not take, on
// the screen: the list in a box, and the one refusal of a write to the panel
// that the main menu and the send dialog both pass.
#pragma once

#include <QMessageBox>
#include <string>

#include "zgodnosczapisu.h"

class QWidget;

// A message box with a model text that may list many objects: the first lines
// in the box, the whole text under its details.
void pokazNiezgodnosci(QWidget* rodzic, QMessageBox::Icon ikona, const std::string& tekstModelu);
// Nothing goes to the panel while it is of another model than the
// configuration, or while the configuration holds what its firmware does not
// take (values its records cannot carry, rows above its limit): says why and
// returns true then; false when the write may go on (ocenZapisDoCentrali).
bool zapisDoCentraliWstrzymany(QWidget* rodzic);
// Tells the user why a write was refused.
void pokazOdmoweZapisu(QWidget* rodzic, const OdmowaZapisu& odmowa);
