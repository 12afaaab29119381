// The QAM editor: the eight outputs of every QAM element, each with its
// activation variant and, for a zone criterion, its zones (the zone criteria
// list on the working assignment table).
#pragma once

#include <vector>

#include "forms/edytory/urzadzenie.h"
#include "forms/edytory/wierszewariantow.h"
#include "forms/ramka/kopierobocze.h"
#include "qam.h"

class QPushButton;

class TQamForm : public TUrzadzenieForm {
    Q_OBJECT
public:
    static constexpr int WYJSC = 8;

    explicit TQamForm(QWidget* wlasciciel);

    // The working copy of output k (1..8) of QAM nr; null outside or when closed.
    Qam* kopia(int nr, int k) const { return kopieQam((nr - 1) * WYJSC + k); }
    // Opens the zone criteria list of output k of the current QAM.
    void edytujStrefy(int k);

protected:
    int liczbaObiektow() const override { return liczbaQam; }
    void utworzKopie() override { kopieQam.utworz(tablicaQam, liczbaQam * WYJSC); }
    void zatwierdzKopie() override;
    void usunKopie() override { kopieQam.usun(); }
    void pokazObiekt() override;
    void pokazBrak() override;

private:
    struct Wyjscie {
        WierszWariantu w;
        QWidget* strefy;
        QPushButton* przycisk;
    };
    Wyjscie utworzWyjscie(QWidget* panel, int k);
    void wariantWybrany(int k);

    KopieRobocze<Qam> kopieQam;
    std::vector<Wyjscie> wyjscia;
};

extern TQamForm* QamForm;
void otworzQam(QWidget* wlasciciel);
