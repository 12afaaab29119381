// Progress of the XML export: a borderless window with a percentage bar.
#pragma once

#include "forms/ramka/dialogform.h"

#include <cstdint>

class QProgressBar;

class TPostepXMLForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TPostepXMLForm(QWidget* wlasciciel = nullptr);
    // Sets the bar to `wartosc`, or to 100 when it is larger.
    void ustalPostep(uint8_t wartosc);
    int podajPostep() const;

private:
    QProgressBar* Pasek;
};

extern TPostepXMLForm* PostepXMLForm;
TPostepXMLForm* podajPostepXMLForm(QWidget* wlasciciel);
