// Central header of the configuration model: the panel root, its models, the
// process-wide capacity values, the kind arrays, the flat object table and the
// deletion templates every owner of configuration objects uses.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "elementsystemu.h"
#include "sprawdz.h"

class Element;
class Strefa;
class Qel;
class Qam;
class Qov;
class Hup;
class Hib;
class Pk;
class Ls;
class Lk;
class Byn;
class Biw;
class BiwPk;
class BiwLk;
class BiwPar;
class Jav;
class Jav90;
class Wud;
class Stos;
class PortRS;
class Transmisja;
class PamiecZdarzen;
class Language;
class Plik;

// Deletes one owned object and clears the pointer. A null pointer is a broken
// invariant of the configuration build and ends the program.
template <class T>
void usun(T*& x)
{
    VARDO_ASSERT_AT(x != nullptr, "x != NULL", "CLASSES\\centrala.h", 36);
    delete x;
    x = nullptr;
}

// Deletes the first n objects of a kind array and clears their entries.
template <class T>
void usunTablice(T** x, int n)
{
    for (int i = 0; i < n; ++i) {
        VARDO_ASSERT_AT(x[i] != nullptr, "x[i] != NULL", "CLASSES\\centrala.h", 26);
        delete x[i];
        x[i] = nullptr;
    }
}

// Size of the flat object table: the entries in use on the largest model.
constexpr int ROZMIAR_TABLICY_OBIEKTOW = 4837;

// Capacity values of the current model (set by Centrala::ustalLimity).
extern int liczbaCentral, liczbaElementowLinii, liczbaLinii, liczbaBiw, liczbaByn,
    liczbaElementow, liczbaStref, liczbaPk, liczbaLs, liczbaLk, liczbaQel, liczbaQam,
    liczbaQov, liczbaHup, liczbaHib, liczbaJav, liczbaJav90, liczbaWud;

// Flat-table bases of the kinds, in transfer order.
extern int bazaElementow, bazaStref, bazaQel, bazaPk, bazaLs, bazaLk, bazaByn, bazaQam,
    bazaHup, bazaHib, bazaQov, bazaBiw, bazaBiwPk, bazaBiwLk, bazaBiwPar, bazaJav,
    bazaJav90, bazaWud, indeksStosu, liczbaObiektow, koniecObiektow;

extern int maksKryteriumQel;
extern int maksWariantWyjscia[7];

// Kind arrays (owning) and the flat object table (non-owning copies).
extern Element* tablicaElementow[1016];
extern Strefa* tablicaStref[1024];
extern Qel* tablicaQel[250];
extern Qam* tablicaQam[800];
extern Qov* tablicaQov[800];
extern Hup* tablicaHup[250];
extern Hib* tablicaHib[250];
extern Pk* tablicaPk[16];
extern Ls* tablicaLs[8];
extern Lk* tablicaLk[8];
extern Byn* byn;
extern Biw* biw;
extern BiwPk* tablicaBiwPk[64];
extern BiwLk* tablicaBiwLk[44];
extern BiwPar* tablicaBiwPar[4];
extern Jav* tablicaJav[100];
extern Jav90* tablicaJav90[100];
extern Wud* tablicaWud[100];
extern Stos* stos;
extern ElementSystemu* obiekty[ROZMIAR_TABLICY_OBIEKTOW];

// The panel root: which model the configuration is for, the firmware version
// the panel reported and whether there are unsaved changes.
class Centrala {
public:
    Centrala();
    virtual ~Centrala();
    Centrala(const Centrala&) = delete;
    Centrala& operator=(const Centrala&) = delete;

    virtual void ustalLimity() = 0;                      // capacity table of the model
    virtual std::string podajNazweWyswietlana() const = 0;

    int podajWersje() const { return wersja.load(); }
    // Parses the panel's identification answer ("KRX....Vd.d"); returns the new
    // version, or 0 (version unchanged) when the answer does not match.
    int ustalWersje(const uint8_t* odpowiedz, int dlugosc);
    static std::string podajWersjeProgramu() { return "4.1.01.00"; }
    static int podajWersjePliku(const char* tekst);

    int podajTyp() const { return typ; }
    int czyRozszerzona() const { return rozszerzona ? 1 : 0; }
    int podajTypWykryty() const { return typWykryty.load(); }
    void ustalTypWykryty(int t) { typWykryty.store(t); }
    int podajTypDomyslny() const { return typDomyslny; }
    void ustalTypDomyslny(int t);

    static uint8_t podajNrFunkcjiOdczytu() { return 222; }
    static int kodujZapytanie(uint8_t* bufor, uint8_t funkcja);
    static std::string podajNazweTypuCentrali(int t);
    static int podajTypCentrali(const std::string& nazwa);

    int czyNazwa(const std::string& tekst) const { return tekst == nazwa ? 1 : 0; }
    std::string podajNazwe() const { return nazwa; }

    void ustalZmiany(uint8_t z) { zmiany = z; }
    uint8_t czyZmiany() const { return zmiany; }

    // Copies a text replacing & < > by their entities and every C0 control byte
    // other than TAB, LF and CR by a blank, so that the XML stays well formed.
    static std::string kodujXML(const std::string& zrodlo);

    int utworzKonfiguracje();
    int usunKonfiguracje();

    void uruchomUslugi();
    void zakonczUslugi();

protected:
    // Sets the 18 counts, then the bases and the shared limits.
    void ustalLiczby(int centrale, int naLinii, int linie, int biwy, int strefy, int pk,
                     int ls, int lk, int qel, int qam, int qov, int hup, int hib, int jav,
                     int jav90, int wud);

    int rozszerzona = 0;
    std::atomic<int> wersja{40};
    int typ = 0;
    int typDomyslny = 0;
    std::atomic<int> typWykryty{0};
    uint8_t zmiany = 0;
    std::string nazwa;
    bool skonfigurowana = false;
};

class Vardo7000 : public Centrala {
public:
    Vardo7000();
    void ustalLimity() override;
    std::string podajNazweWyswietlana() const override { return {}; }
};

// The remaining models differ only in their counts, display name and whether
// they carry the extinguishing packs.
class CentralaRozszerzona : public Centrala {
public:
    void ustalLimity() override;
    std::string podajNazweWyswietlana() const override;

protected:
    CentralaRozszerzona(int typ, const char* nazwa, int idNazwy);
    int idNazwy;
};

class Vardo7500 : public CentralaRozszerzona { public: Vardo7500(); };
class Vardo7900 : public CentralaRozszerzona { public: Vardo7900(); };
class Vardo7300 : public CentralaRozszerzona { public: Vardo7300(); };
class Vardo7100 : public CentralaRozszerzona { public: Vardo7100(); };
class ZevTelva : public CentralaRozszerzona { public: ZevTelva(); };
class ZevTelva_79 : public CentralaRozszerzona { public: ZevTelva_79(); };
class ZevTelva_76 : public CentralaRozszerzona { public: ZevTelva_76(); };
class ZevTelva_71 : public CentralaRozszerzona { public: ZevTelva_71(); };

// Creates the model class of a type code (0, 3 to 10); null for any other code.
Centrala* utworzCentrale(int typ);

// Switches the root to the model of type code t (3 to 10). Returns 0, or 1
// when t has no model class (the current root stays).
int zmienCentrale(int t);

// Process-wide services.
extern Centrala* centrala;
extern PortRS* portRS;
extern Transmisja* transmisja;
extern PamiecZdarzen* pamiecZdarzen;
extern Language* language;
extern Plik* plik;
