// The GUI's side of the model's interface: message boxes and the main window.
#pragma once

#include "interfejs.h"

class InterfejsGUI : public InterfejsUI {
public:
    bool pytanie(const std::string& tekst) override;
    void blad(const std::string& tekst) override;
    void zatrzymajOdswiezanie() override;
    void wznowOdswiezanie() override;
    void ustalNazwePanelu() override;
    void ukryjStatusBar2() override;
    void wyborJezyka() override;
};
