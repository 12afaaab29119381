// Start-up and shutdown of the process-wide services, and the settings file.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>

#include "centrala.h"
#include "interfejs.h"
#include "kodowanie.h"
#include "language.h"
#include "plik.h"
#include "zapisbezpieczny.h"

namespace {

InterfejsUI domyslneUI;
InterfejsUI* biezaceUI = &domyslneUI;
UslugiLacza domyslneLacze;
UslugiLacza* biezaceLacze = &domyslneLacze;
// A settings file that exists but could not be read is not replaced at exit:
// what it remembers may still be got back once it is readable again.
bool ustawieniaNieczytelne = false;

bool istnieje(const std::string& sciezka)
{
    struct stat st {};
    return ::stat(sciezka.c_str(), &st) == 0 || errno != ENOENT;
}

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

    const std::string ustawienia = plik->sciezka(plik->podajNazwePlikuUstawien());
    std::string obraz, powod;
    ustawieniaNieczytelne = false;
    if (!czytajPlik(ustawienia, obraz, MAKS_ROZMIAR_USTAWIEN, &powod)) {
        if (istnieje(ustawienia)) {
            ustawieniaNieczytelne = true;
            ui().blad(zUtf8("Nie można odczytać pliku ustawień " + ustawienia + " (" + powod +
                            "). Program nie zapisze w nim ustawień."));
            return;
        }
        if (jestBibliotekaJezyka(plik->podajKatalogProgramu()))
            ui().wyborJezyka();
        return;
    }
    const Ustawienia u = czytajUstawienia(obraz);
    plik->ustalOstatniKatalog(u.ostatniKatalog);
    // A language name that is not made of letters only never becomes a path.
    // A language whose library cannot be loaded now stays the user's choice
    // in the file: the program runs in the language in force meanwhile.
    if (czyNazwaJezyka(u.jezyk) && !language->set(u.jezyk))
        language->zachowajWybor(u.jezyk);
    if (u.maTyp)
        ustalTypDomyslny(u.typ);
}

void Centrala::zakonczUslugi()
{
    lacze().zakonczWatek();
    if (plik && language && !ustawieniaNieczytelne) {
        const std::string obraz =
            budujUstawienia(lacze().poleUrzadzenia(), plik->podajOstatniKatalog(),
                            language->nazwaDoUstawien(), podajTyp());
        // A settings file that cannot be written leaves the old one as it was.
        zapiszPlikBezpiecznie(plik->sciezka(plik->podajNazwePlikuUstawien()), obraz);
    }
    ustawieniaNieczytelne = false;
    lacze().zniszcz();
    if (plik)
        usun(plik);
    if (language)
        usun(language);
}
