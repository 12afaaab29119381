// The editors of the relay modules of a JAV 9000 unit: the BUV module and
// the four BOJ modules, each with two relays PK1 and PK2 (variant, the zones
// of the criterion with k, two messages per relay). One editor serves both
// kinds; what differs (module count, sub-index of the rows, object names,
// title) comes from the kind's description. Sub-editors of the unit editor.
#pragma once

#include <array>

#include "forms/edytory/jav90/modul.h"

// What differs between the BUV and the BOJ editor.
struct OpisModuluPk {
    const char* nazwaFormy;
    int idTytulu;
    const char* tytul;
    int modulow;            // 1 BUV, 4 BOJ (with the number list)
    int podindeks2;         // of the rows; 0: the module number
    const char* strefyPk2;  // zone list button of PK2
    const char* ilePk1;     // counts of assigned zones
    const char* ilePk2;
    const char* iloscPk2;  // the "Ilość:" label of PK2
    ModulPk* (*modul)(Jav90& j, int nr);
};

class TModulPkForm : public TModulForm {
    Q_OBJECT
public:
    TModulPkForm(QWidget* wlasciciel, const OpisModuluPk& opis);

    // The working copy of module nr (null outside the kind's modules or when closed).
    ModulPk* kopia(int nr) const { return kopie(nr); }

protected:
    int liczbaObiektow() const override { return opis.modulow; }
    void utworzKopie() override;
    void zatwierdzKopie() override;
    void usunKopie() override { kopie.usun(); }
    void pokazObiekt() override;
    bool czyModul(Jav90& j, int nr) const override { return nr >= 1 && nr <= opis.modulow && opis.modul(j, nr); }
    bool kopieRowneZrodlom() const override;

private:
    KluczWlasciciela klucz(int pk) const;

    const OpisModuluPk& opis;
    KopieRobocze<ModulPk> kopie;
    std::array<KontrolkiWyjscia, 2> wyjscia;
};

class TBuvForm : public TModulPkForm {
    Q_OBJECT
public:
    explicit TBuvForm(QWidget* wlasciciel);
};

class TBojForm : public TModulPkForm {
    Q_OBJECT
public:
    explicit TBojForm(QWidget* wlasciciel);
};

extern TBuvForm* BuvForm;
extern TBojForm* BojForm;
