// The link windows' bench: the link bench of the link tests with the
// program's GUI-thread retry timer and sounds, and what the window tests read
// back (the configuration as a file holds it, a control's text).
#pragma once

#include <QString>
#include <QWidget>

#include <string>

#include "forms/lacze/otwieranieokien.h"
#include "forms/lacze/oprawa.h"
#include "pomoc_gui.h"
#include "plikkonfiguracji.h"
#include "stanowisko.h"
#include "transmisjaRS.h"
#include "uslugilacza.h"

// The link bench of the link tests (a root of model `typModelu`, 0: none
// chosen yet; a simulated panel), with the program's GUI-thread retry timer
// and sounds in place of the bench's own.
class StanowiskoOkien : public Stanowisko {
public:
    explicit StanowiskoOkien(int typModelu, int typPanelu = 4, int wersja = 40)
        : Stanowisko(typModelu, typPanelu, wersja)
    {
        lacze().zakonczWatek();
        lacze().zniszcz();
        zainstalujLacze(&oprawa);
        lacze().uruchom();
        transmisja->ustalTimerPonowienia(20);
        ustalCzasy(20, 150);
    }
    ~StanowiskoOkien()
    {
        // The services go before their surround.
        lacze().zakonczWatek();
        lacze().zniszcz();
    }
    // Opens the simulator's port and waits for the panel's identification.
    bool otworz() { return otworzPort() && polacz(); }

private:
    OprawaQt oprawa;
};

// The whole configuration as the file holds it.
inline std::string obraz()
{
    ustawFlagiZapisu();
    return obrazPlikuKonfiguracji();
}


// Writes the whole configuration through the send dialog ("Tak", then "OK"
// in the end dialog); true when both windows were answered.
inline bool wyslijPrzezOkno()
{
    pomoc_gui::Odpowiedzi o;
    o.kliknij(QStringLiteral("WyslKonfForm"), QStringLiteral("OKButton"))
        .kliknij(QStringLiteral("TransKoniecForm"), QStringLiteral("OkButton"));
    pokazWyslanie(nullptr);
    return o.wszystkie();
}
