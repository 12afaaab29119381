// Start-up and shutdown of the process-wide services, and the settings file.
#include <dirent.h>
#include <strings.h>

#include "centrala.h"
#include "interfejs.h"
#include "language.h"
#include "plik.h"

PortRS* portRS = nullptr;
Transmisja* transmisja = nullptr;
PamiecZdarzen* pamiecZdarzen = nullptr;

namespace {

InterfejsUI domyslneUI;
InterfejsUI* biezaceUI = &domyslneUI;
UslugiLacza domyslneLacze;
UslugiLacza* biezaceLacze = &domyslneLacze;

bool jestBibliotekaJezyka(const std::string& katalog)
{
    DIR* d = opendir(katalog.empty() ? "." : katalog.c_str());
    if (!d)
        return false;
    bool jest = false;
    while (dirent* e = readdir(d)) {
        const size_t n = strlen(e->d_name);
        if (n > 9 && strcasecmp(e->d_name + n - 9, "_lang.dll") == 0) {
            jest = true;
            break;
        }
    }
    closedir(d);
    return jest;
}

}  // namespace

InterfejsUI& ui() { return *biezaceUI; }
void ustalInterfejsUI(InterfejsUI* u) { biezaceUI = u ? u : &domyslneUI; }
UslugiLacza& lacze() { return *biezaceLacze; }
void ustalUslugiLacza(UslugiLacza* l) { biezaceLacze = l ? l : &domyslneLacze; }

void Centrala::uruchomUslugi()
{
    // Port object, engine, worker thread and event memory.
    lacze().uruchom();
    language = new Language();
    plik = new Plik();
    plik->ustalKatalogProgramu(plik->podajBiezacyKatalog());

    std::string obraz;
    if (!czytajPlik(plik->sciezka(plik->podajNazwePlikuUstawien()), obraz, MAKS_ROZMIAR_USTAWIEN)) {
        if (jestBibliotekaJezyka(plik->podajKatalogProgramu()))
            ui().wyborJezyka();
        return;
    }
    const Ustawienia u = czytajUstawienia(obraz);
    plik->ustalOstatniKatalog(u.ostatniKatalog);
    // A language name that is not made of letters only never becomes a path.
    if (czyNazwaJezyka(u.jezyk))
        language->set(u.jezyk);
    if (u.maTyp)
        ustalTypDomyslny(u.typ);
}

void Centrala::zakonczUslugi()
{
    lacze().zakonczWatek();
    if (plik && language) {
        const std::string obraz =
            budujUstawienia(lacze().poleUrzadzenia(), plik->podajOstatniKatalog(),
                            language->getName(), podajTyp());
        // A settings file that cannot be written leaves the old one as it was.
        zapiszPlikBezpiecznie(plik->sciezka(plik->podajNazwePlikuUstawien()), obraz);
    }
    lacze().zniszcz();
    if (plik)
        usun(plik);
    if (language)
        usun(language);
}
