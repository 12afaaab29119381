// The environment every model, link and widget test and every benchmark runs
// in: a recording fake of the model's UI interface, the Polish language
// service, a root of the chosen panel type with its configuration, and the
// class-wide flags saved; all of it undone when it goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "centrala.h"
#include "interfejs.h"
#include "language.h"
#include "schowekkonfiguracji.h"

// Records what the model asked and answers questions as told.
class FakeUI : public InterfejsUI {
public:
    bool odpowiedz = false;
    std::vector<std::string> pytania, bledy;
    int nazwaPanelu = 0, zatrzymania = 0, wznowienia = 0, statusBar2 = 0, wyboryJezyka = 0;
    bool pytanie(const std::string& t) override
    {
        pytania.push_back(t);
        return odpowiedz;
    }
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
    FlagiKlasZapisane() : przywroc(zapiszFlagiKlas()) {}
    ~FlagiKlasZapisane()
    {
        for (auto& p : przywroc)
            p();
    }
    FlagiKlasZapisane(const FlagiKlasZapisane&) = delete;
    FlagiKlasZapisane& operator=(const FlagiKlasZapisane&) = delete;

private:
    std::vector<std::function<void()>> przywroc;
};

class Srodowisko {
public:
    // How the language service and the root come about.
    enum class Start {
        // The Polish language service (unless one is in place), then the
        // root with its limits.
        Polski,
        // The program's own start-up in the working folder: the root, then
        // its services (link, language from the settings file, paths), then
        // its limits.
        UslugiProgramu,
    };

    // A root of panel type `typ` with its limits and, with zKonfiguracja,
    // its configuration. `interfejs` is the model's UI for the lifetime of
    // the environment; null installs the recording fake `fake`.
    explicit Srodowisko(int typ = 4, bool zKonfiguracja = true, InterfejsUI* interfejs = nullptr,
                        Start start = Start::Polski)
        : uslugi(start == Start::UslugiProgramu)
    {
        ustalInterfejsUI(interfejs ? interfejs : &fake);
        if (!uslugi && !language) {
            language = new Language();
            wlasnyJezyk = true;
        }
        centrala = utworzCentrale(typ);
        if (uslugi)
            centrala->uruchomUslugi();
        centrala->ustalLimity();
        if (zKonfiguracja)
            centrala->utworzKonfiguracje();
    }
    ~Srodowisko()
    {
        if (centrala) {
            if (uslugi)
                centrala->zakonczUslugi();
            usun(centrala);
        }
        if (wlasnyJezyk)
            usun(language);
        ustalInterfejsUI(nullptr);
    }
    Srodowisko(const Srodowisko&) = delete;
    Srodowisko& operator=(const Srodowisko&) = delete;

    FakeUI fake;

private:
    FlagiKlasZapisane flagi;
    bool uslugi;
    bool wlasnyJezyk = false;
};
