// What the configuration holds that the panel's firmware does not take, on
// the screen: the list in a box, the one refusal of a write to the panel
// that the main menu and the send dialog both pass, and the question before
// a save to a file that would not keep everything.
#pragma once

#include <QMessageBox>

#include "niezgodnosci.h"

#include "zgodnosczapisu.h"

class QWidget;

// A box of the frame's message routine with a model list: its heading, its
// entries (the first ones and their count in the box, the whole list under
// its details) and its closing sentence. Returns the answer.
QMessageBox::StandardButton pokazNiezgodnosci(QWidget* rodzic, QMessageBox::Icon ikona, const TekstListy& tekst,
                                              QMessageBox::StandardButtons przyciski = QMessageBox::Ok,
                                              QMessageBox::StandardButton domyslny = QMessageBox::NoButton);
// Nothing goes to the panel while it is of another model than the
// configuration, or while the configuration holds what its firmware does not
// take (values its records cannot carry, rows above its limit): says why and
// returns true then; false when the write may go on (ocenBramkeZapisu: what
// is not known of the panel now answering, the write's identification judges).
bool zapisDoCentraliWstrzymany(QWidget* rodzic);
// Tells the user why a write was refused; a list shown there is not shown
// again as the news of that firmware.
void pokazOdmoweZapisu(QWidget* rodzic, const OdmowaZapisu& odmowa);
// Every save to a configuration file asks this before its file is chosen:
// when the file would not keep what the configuration holds under the
// panel's firmware, the box names it and the user saves anyway (true) or
// cancels (false); true at once when nothing would be lost.
bool zapisDoPlikuPotwierdzony(QWidget* rodzic);
