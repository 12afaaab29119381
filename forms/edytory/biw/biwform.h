// The BIW pack editor: the extinguishing-control packs of the panel, one at a
// time: the pack's declared flag, its seven times, the source of its discharge
// signalling and its hold algorithm. It keeps the working copies of every
// pack's declaration, relays, control lines and times; the relay and control
// line editors it opens change those copies in place, and its OK writes them
// all into the configuration.
#pragma once

#include <vector>

#include "biw.h"
#include "forms/ramka/edytor.h"
#include "forms/ramka/wiersze.h"

class QComboBox;
class QRadioButton;
class TPoleCzasu;

class TBiwForm : public TEdytorForm {
    Q_OBJECT
public:
    static constexpr int PAKIETOW = 4;
    static constexpr int PRZEKAZNIKOW = BiwPk::PRZEKAZNIKOW;
    static constexpr int LINII = 11;

    explicit TBiwForm(QWidget* wlasciciel);

    // Working copies (null outside the packs that were copied, or when closed).
    BiwPk* kopiaPrzekaznika(int pakiet, int r) const;
    BiwLk* kopiaLinii(int pakiet, int l) const;
    BiwPar* kopiaCzasow(int pakiet) const { return kopieBiwPar(pakiet); }

protected:
    // The packs that were copied at the opening (liczbaBiw then).
    int liczbaObiektow() const override { return kopieBiwPar.liczba(); }
    void utworzKopie() override;
    void zatwierdzKopie() override;
    void usunKopie() override;
    void pokazObiekt() override;
    // Every opening starts on pack 1.
    void przyOtwarciu() override;
    void aktywuj() override;

private:
    void pakietWybrany(int pozycja);
    // Opens the relay or control line editor `forma` on the shown pack with
    // its n copies got by `kopia`.
    template <class Forma, class T>
    void otworzNaPakiecie(Forma*& forma, T* (TBiwForm::*kopia)(int, int) const, int n);

    KopieRobocze<Biw> kopiaBiw;
    KopieRobocze<BiwPk> kopieBiwPk;
    KopieRobocze<BiwLk> kopieBiwLk;
    KopieRobocze<BiwPar> kopieBiwPar;

    QComboBox* NumerComboBox;
    QRadioButton* ZadeklarowanyRadioButton;
    QRadioButton* NiezadeklarowanyRadioButton;
    std::vector<TPoleCzasu*> czasy;  // time k at index k - 1
    GrupaRadiowa SygnalizacjaRadioGroup;
    GrupaRadiowa PrzyciskRadioGroup;
};

extern TBiwForm* BiwForm;

// The main menu's "Pakiety BIW": the pack editor, modal to `wlasciciel`; a
// configuration without packs has nothing to open.
void otworzBiw(QWidget* wlasciciel);
