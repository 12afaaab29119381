// What the configuration holds that the panel's firmware does not take, on
// the screen: the list in a box, and the one refusal of a write to the panel
// that the main menu and the send dialog both pass.
#pragma once

#include <QMessageBox>
#include <string>

class QWidget;

// A message box with a model text that may list many objects: the first lines
// in the box, the whole text under its details.
void pokazNiezgodnosci(QWidget* rodzic, QMessageBox::Icon ikona, const std::string& tekstModelu);
// Nothing goes to the panel while the configuration holds what its firmware
// does not take (values its records cannot carry, rows above its limit):
// shows the list and returns true then; false when the write may go on.
bool zapisDoCentraliWstrzymany(QWidget* rodzic);
