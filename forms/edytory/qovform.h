// The QOV editor: the eight inputs of every QOV element, each with its
// monitoring variant, its zone (fire-alarm inputs) or its message, on exact
// working copies.
#pragma once

#include <vector>

#include "forms/edytory/urzadzenie.h"
#include "forms/edytory/wierszewariantow.h"
#include "forms/ramka/kopierobocze.h"
#include "qov.h"

class QGroupBox;
class QLineEdit;

class TQovForm : public TUrzadzenieForm {
    Q_OBJECT
public:
    static constexpr int WEJSC = 8;

    explicit TQovForm(QWidget* wlasciciel);

    // The working copy of input k (1..8) of QOV nr; null outside or when closed.
    Qov* kopia(int nr, int k) const { return kopieQov((nr - 1) * WEJSC + k); }

protected:
    int liczbaObiektow() const override { return liczbaQov; }
    void utworzKopie() override;
    void zatwierdzKopie() override;
    void usunKopie() override { kopieQov.usun(); }
    void pokazObiekt() override;
    void pokazBrak() override;

private:
    struct Wejscie {
        WierszWariantu w;
        QGroupBox* komunikat;
        QLineEdit* tekst;
        QGroupBox* strefa;
        QComboBox* strefy;
    };
    Wejscie utworzWejscie(QWidget* panel, int k);
    void wariantWybrany(int k);
    void strefaWybrana(int k);
    void komunikatWpisany(int k);

    KopieRobocze<Qov> kopieQov;
    std::vector<Wejscie> wejscia;
};

extern TQovForm* QovForm;
void otworzQov(QWidget* wlasciciel);
