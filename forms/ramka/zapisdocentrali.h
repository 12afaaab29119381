// What the configuration holds that the panel's firmware does not take, on
// the screen: the list in a box, the one refusal of a write to the panel
// that the main menu and the send dialog both pass, and the question before
// a save to a file that would not keep everything.
#pragma once

#include <QMessageBox>

#include <functional>
#include <vector>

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
// Every save to a configuration file: the question before its file is
// chosen, and again just before the write when what the file would lose has
// changed meanwhile (a panel may report another firmware while the file
// dialog is open). When the file would not keep what the configuration
// holds under the panel's firmware, the box names it and the user saves
// anyway or cancels. `straty` is what the save judges (stratyZapisuDoPliku,
// with the save's own settings).
class PotwierdzenieZapisu {
public:
    explicit PotwierdzenieZapisu(QWidget* rodzic,
                                 std::function<std::vector<Niezgodnosc>()> straty = stratyZapisuDoPliku);
    // Before the file is chosen: true to go on.
    bool zapytaj();
    // Just before the write: true at once when the list is the one the user
    // answered, else the question again with the new list.
    bool nadal();

private:
    bool zapytajO(std::vector<Niezgodnosc> lista);
    QWidget* rodzic;
    std::function<std::vector<Niezgodnosc>()> straty;
    std::vector<Niezgodnosc> potwierdzona;
};
