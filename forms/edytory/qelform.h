// The QEL editor: for every QEL element its line position, the four user
// messages of its two inputs, the activation variant of its output with the
// criterion list the variant takes (zones, QEL inputs or QOV inputs), and on
// firmware 4.0 and later the mode of each input (technical alarm, or fire
// alarm of a zone) once the fire-alarm option is unlocked.
#pragma once

#include <vector>

#include "bramki.h"
#include "centrala.h"
#include "forms/ramka/edytor.h"
#include "qel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class TQelForm : public TEdytorForm {
    Q_OBJECT
public:
    // Firmware from which the inputs may be fire-alarm inputs of a zone.
    static constexpr int WERSJA_OPCJI_POZAROWEJ = WERSJA_ALARMU_POZAROWEGO_QEL;

    explicit TQelForm(QWidget* wlasciciel);

    // The working copy of QEL nr (null outside or when closed).
    Qel* kopia(int nr) const { return kopieQel(nr); }
    // True while the input-mode group shows (the full layout).
    bool czyPelnyUklad() const;
    // The question that unlocks the fire-alarm option, as the program asks it.
    static QString pytanieOOpcje();

protected:
    int liczbaObiektow() const override { return liczbaQel; }
    void utworzKopie() override { kopieQel.utworz(tablicaQel, liczbaQel); }
    void zatwierdzKopie() override;
    void usunKopie() override { kopieQel.usun(); }
    void pokazObiekt() override;
    void pokazBrak() override;
    bool czyWFiltrze(int nr) const override;
    void przyOtwarciu() override;

private:
    // One input's mode row: mode combo, zone label and zone combo, and the
    // two message rows the mode enables.
    struct Wejscie {
        QComboBox* tryb = nullptr;
        QLabel* etykietaStrefy = nullptr;
        QComboBox* strefa = nullptr;
        std::vector<QWidget*> komunikaty;
    };
    // One message row: its label and edit, the getter and setter on a copy.
    struct Komunikat {
        QLabel* etykieta = nullptr;
        QLineEdit* pole = nullptr;
        std::string (Qel::*podaj)() const = nullptr;
        int (Qel::*ustal)(const std::string&) = nullptr;
    };

    void ustalUklad();
    void zapytajOOpcje();
    void wariantWybrany();
    void trybWybrany(int i);
    void strefaWybrana(int i);
    void otworzListe();

    static int strefaWejscia(const Qel* q, int i);
    static void ustalStrefeWejscia(Qel* q, int i, int strefa);

    KopieRobocze<Qel> kopieQel;
    // The unlock question: asked at every refresh until Yes, queued so that
    // it never runs inside a refresh; never two at a time.
    bool pytanieOtwarte = false;
    bool pytanieZaplanowane = false;

    QLineEdit* ElementEdit;
    std::vector<Komunikat> komunikaty;
    QComboBox* WariantComboBox;
    QTextEdit* WariantRichEdit;
    QPushButton* StrefyButton;
    QLabel* IlePrzypLabel;
    QGroupBox* GroupBox2;
    std::vector<Wejscie> wejscia;
};

extern TQelForm* QelForm;

void otworzQel(QWidget* wlasciciel);
