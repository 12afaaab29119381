// Shared test helpers: a fake of the model's UI interface and a root with its
// configuration built for a chosen panel type.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "centrala.h"
#include "interfejs.h"
#include "language.h"

// Records what the model asked and answers questions as told.
class FakeUI : public InterfejsUI {
public:
    bool odpowiedz = false;
    std::vector<std::string> pytania, bledy;
    int nazwaPanelu = 0, zatrzymania = 0, wznowienia = 0, statusBar2 = 0, wyboryJezyka = 0;
    bool pytanie(const std::string& t) override { pytania.push_back(t); return odpowiedz; }
    void blad(const std::string& t) override { bledy.push_back(t); }
    void zatrzymajOdswiezanie() override { ++zatrzymania; }
    void wznowOdswiezanie() override { ++wznowienia; }
    void ustalNazwePanelu() override { ++nazwaPanelu; }
    void ukryjStatusBar2() override { ++statusBar2; }
    void wyborJezyka() override { ++wyboryJezyka; }
};

// The class-wide print and transfer flags of every class, saved and put back
// so that no test leaves them changed for the next one.
class FlagiKlasZapisane {
public:
    FlagiKlasZapisane();
    ~FlagiKlasZapisane();

private:
    std::vector<std::function<void()>> przywroc;
};

// Installs a fake UI, the Polish language service and a root of type `typ`
// with its configuration; undoes all of it when it goes.
class Srodowisko {
public:
    explicit Srodowisko(int typ = 4, bool zKonfiguracja = true)
    {
        ustalInterfejsUI(&fake);
        if (!language) {
            language = new Language();
            wlasnyJezyk = true;
        }
        centrala = utworzCentrale(typ);
        centrala->ustalLimity();
        if (zKonfiguracja)
            centrala->utworzKonfiguracje();
    }
    ~Srodowisko()
    {
        if (centrala)
            usun(centrala);
        if (wlasnyJezyk)
            usun(language);
        ustalInterfejsUI(nullptr);
    }
    FakeUI fake;

private:
    FlagiKlasZapisane flagi;
    bool wlasnyJezyk = false;
};
