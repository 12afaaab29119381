// The JAV 9000 unit editor: every unit's alarm zone and which of its BEK,
// BOJ and BUV modules are declared, on working copies of the units and of
// the assignment table. It is the only door to the module editors, which
// edit its copies; its OK alone reaches the configuration.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/ramka/edytor.h"
#include "forms/ramka/teksty.h"
#include "jav90.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TJav90Form : public TEdytorForm {
    Q_OBJECT
public:
    // Module kinds of a unit, in the order of their frames.
    enum RodzajModulu {
        Bek,
        Boj,
        Buv
    };

    explicit TJav90Form(QWidget* wlasciciel);

    // The working copy of unit nr (null outside the units or when closed).
    Jav90* kopia(int nr) const { return kopieJav90(nr); }
    // The unit sits on a detection line (the filter "Tylko zadeklarowane").
    bool czyZadeklarowany(int nr) const;
    // Sets or clears one declaration bit of the current unit's copy.
    void ustalBit(RodzajModulu rodzaj, uint8_t bit, bool flaga);
    // Opens the editor of module nr of the kind on the current unit.
    void otworzModul(RodzajModulu rodzaj, int nr);
    void ustalNapisy() override;

protected:
    int liczbaObiektow() const override;
    void utworzKopie() override;
    void zatwierdzKopie() override;
    void usunKopie() override { kopieJav90.usun(); }
    void pokazObiekt() override;
    void pokazBrak() override;
    bool czyWFiltrze(int nr) const override { return czyZadeklarowany(nr); }
    // The number set by the opener gives way to the first listed unit.
    void przyOtwarciu() override;

private:
    struct WierszModulu {
        RodzajModulu rodzaj;
        int nr;
        QCheckBox* deklaracja;
        QPushButton* ustawienia;
    };
    QGroupBox* utworzRodzine(RodzajModulu rodzaj, const char* ramka, const QString& tytul, int liczba,
                             int kolumn);
    void strefaWybrana();

    KopieRobocze<Jav90> kopieJav90;
    QLineEdit* ElementEdit;
    QComboBox* StrefaComboBox;
    QPlainTextEdit* KomunikatMemo;
    QGroupBox* BifGroupBox;
    std::vector<WierszModulu> moduly;
    std::vector<const char*> nazwyPrzyciskow;
};

extern TJav90Form* Jav90Form;

void otworzJav90(QWidget* wlasciciel);
