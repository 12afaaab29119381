// The GUI's side of the model's interface: message boxes, the main window,
// the file and data error dialogs, the XML progress and the first-start
// language choice.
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
    void bladPliku() override;
    int bladDanych(int indeks) override;
    void postep(int procent) override;
};
