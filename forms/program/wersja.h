// The version window: the program version and the release notes of
// wersja.txt in the program folder.
#pragma once

#include "forms/ramka/dialogform.h"
#include "forms/ramka/przyciski.h"

#include <string>

class TWersjaForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TWersjaForm(QWidget* wlasciciel = nullptr);
    void ustalNapisy() override;
    // Fills the text from the file at `sciezka` (what showing the window does
    // with wersja.txt).
    void wypelnij(const std::string& sciezka);

protected:
    void przyOtwarciu() override;
};

extern TWersjaForm* WersjaForm;
TWersjaForm* podajWersjaForm(QWidget* wlasciciel);

// The most of wersja.txt that is shown; the rest is left out with a note.
constexpr size_t MAKS_WERSJA_TXT = 1 << 20;
// Release notes as text for the screen: UTF-8 when the bytes are valid UTF-8,
// else the code page of the UI language; control characters other than tab
// and line breaks become U+FFFD.
QString tekstNotatek(const std::string& bajty);
