// The line element editor: every element of every detection line on working
// copies, browsed line by line: its type, factory number, zone and group, its
// mode and sensor options, and the logical number that ties a module element
// to its QEL, QAM, QOV, HUP, HIB/HOF, JAV or WUD object. Leaving an element
// or OK first checks that no other element of the same kind holds its
// logical number.
#pragma once

#include <array>
#include <vector>

#include "centrala.h"
#include "element.h"
#include "forms/ramka/edytor.h"
#include "forms/ramka/wiersze.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class TypElementu;

class TElementyLinioweForm : public TEdytorForm {
    Q_OBJECT
public:
    explicit TElementyLinioweForm(QWidget* wlasciciel);

    // The first opening's close drops the copies without the question.
    void ustalZatwierdzone(int z) { zatwierdzone = z != 0; }
    void ustalOdpowiedz(int o) { odpowiedz = o; }
    // Element index (line - 1) x elements per line + element; 0 when none.
    int podajIndeks() const;
    int podajNrLinii() const { return nrLinii; }
    // The working copy of element index i (null outside or when closed).
    Element* kopia(int indeks) const { return kopieElementow(indeks); }
    // Other copies holding the current element's logical number are found
    // in index order; for each the warning asks: OK clears the other's
    // number and goes on, Anuluj stops. 1: go on, 2: stay.
    int sprawdzNumerLogiczny();
    // OK runs the duplicate check before the commit.
    void zatwierdz() override;
    // The caption table, then the items of the option lists.
    void ustalNapisy() override;

    // Panels of the module kinds, in the order of their table.
    enum Modul {
        QEL,
        QAM,
        QOV,
        HUP,
        HIB,
        JAV,
        WUD,
        LICZBA_MODULOW
    };

protected:
    // The frame's number is the element number on the current line.
    int liczbaObiektow() const override { return liczbaElementowLinii; }
    bool czyJestObiekt() const override;
    void utworzKopie() override { kopieElementow.utworz(tablicaElementow, liczbaElementow); }
    void zatwierdzKopie() override;
    void usunKopie() override { kopieElementow.usun(); }
    void pokazObiekt() override;
    void pokazBrak() override;
    void przyOtwarciu() override;
    void aktywuj() override;
    void zakonczEdycje(QObject* pomin = nullptr) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    // Moves through the elements: a typed or picked element of the current
    // line, next / previous across lines, the declared filter.
    void numerWpisany(const QString& tekst) override;
    void przejdz(int krok) override;
    void filtrKlikniety() override;

private:
    // --- navigation (elementylinioweform.cpp)
    int wypelnijListeElementow(int linia);
    void liniaWybrana(const QString& tekst);
    // A key pressed while "next" has the focus that steps to the next element.
    static bool przyciskNastepnego(const QKeyEvent& k);
    void zapamietajPozycje();
    void pokazTyp(const TypElementu* t);
    void pokazNiezadeklarowany(bool jest);
    TypElementu* typ() const;

    // --- common edits
    void fabrycznyKlikniety();
    void numerFabrycznyZmieniony();
    void typWybrany();
    void strefaWybrana();

    // --- settings panels (panelczujek.cpp, panelemodulow.cpp)
    // Build the panels into `uklad`; return their caption tables.
    std::vector<Napis> zbudujCzujke(QVBoxLayout* uklad);
    std::vector<Napis> zbudujModuly(QVBoxLayout* uklad);
    void ukryjPanele();
    void pokazCzujke(const TypElementu* t);
    void pokazTrybOgolny(const TypElementu* t);
    void pokazTrybKag(const TypElementu* t);
    void pokazTrybKyl90(const TypElementu* t);
    bool pokazModul(const TypElementu* t);
    void pokazUstawieniaQel();
    void pokazUstawieniaQov();
    void pokazUstawieniaHup();
    void pokazUstawieniaHib();
    void pokazKomunikatyQel(int nr);
    void numerLogicznyWybrany(Modul m);
    void trybWybrany();
    void ustalBityTrybu(int maska, int wartosc, bool pokaz);
    void klasaCieplaWybrana();
    void ustalNapisyCzujki();
    void ustalNapisyModulow();

    KopieRobocze<Element> kopieElementow;
    int nrLinii = 0;
    int poprzedniaLinia = -1;
    int poprzedniElement = -1;
    int odpowiedz = 0;

    QComboBox* LiniaComboBox;
    QComboBox* ElementyComboBox;
    QCheckBox* ZadeklarowaneBox;
    QPushButton* NastepnyButton;
    QPushButton* PoprzedniButton;
    QComboBox* TypWyborComboBox;
    QLineEdit* NrFabrycznyMaskEdit;
    QCheckBox* FabrycznyCheckBox;

    // Zone devices: zone, its message, group and the three mode panels.
    QWidget* TypCzujkaPanel = nullptr;
    QComboBox* StrefaComboBox = nullptr;
    QPlainTextEdit* KomunikatMemo = nullptr;
    GrupaRadiowa GrupaRG;
    QWidget* TrybOgolnyPanel = nullptr;
    QComboBox* TrybComboBox = nullptr;
    QTextEdit* TrybRichEdit = nullptr;
    QWidget* TrybKagPanel = nullptr;
    QWidget* TrybKyl90Panel = nullptr;
    // Sensor boxes of the multi-sensor panel by mode bit (0 UV, 1 IR, 2 heat,
    // 3 CO) and the two smoke boxes of the heat-class panel.
    std::array<QCheckBox*, 4> sensoryKag{};
    std::array<QCheckBox*, 2> sensoryKyl{};
    QComboBox* InterakcjaComboBox = nullptr;
    QComboBox* CzuloscComboBox = nullptr;
    QComboBox* KylSensorCieplaComboBox = nullptr;
    QComboBox* KylInterakcjaComboBox = nullptr;
    QComboBox* KylCzuloscComboBox = nullptr;

    // Module panels with their logical number lists.
    std::array<QWidget*, LICZBA_MODULOW> panele{};
    std::array<QComboBox*, LICZBA_MODULOW> numeryLogiczne{};
    // QEL options and the four messages of the chosen QEL object.
    QCheckBox* KontrolaCheckBox = nullptr;
    QComboBox* Wej1KontrComboBox = nullptr;
    QComboBox* Wej2KontrComboBox = nullptr;
    QComboBox* PrzekaznikComboBox = nullptr;
    std::array<QLineEdit*, 4> komunikatyQel{};
    // NO / NC of the inputs: QEL inputs 1-2, QOV inputs 1-8.
    std::vector<GrupaRadiowa> wejsciaQel;
    std::vector<GrupaRadiowa> wejsciaQov;
    // Sounders: HUP pattern, HIB/HOF sequence and volume, and the supply
    // checks of both (battery, external).
    QComboBox* WzorDzwiekuComboBox = nullptr;
    QComboBox* SekwencjaComboBox = nullptr;
    QComboBox* GlosnoscComboBox = nullptr;
    std::array<QCheckBox*, 2> zasilanieHup{};
    std::array<QCheckBox*, 2> zasilanieHib{};
};

extern TElementyLinioweForm* ElementyLinioweForm;

// The main menu's "Elementy liniowe": the first opening shows the new form
// once and closes it as committed (no cancel question); every opening then
// runs it modally.
void otworzElementyLiniowe(QWidget* wlasciciel);
