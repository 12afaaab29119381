// The JAV 7000 editor: every unit's activation variant with its zones (the
// zone criteria list on the working assignment table), its zone, and the
// fault and technical-alarm messages of its three relays.
#pragma once

#include <array>

#include "forms/edytory/urzadzenie.h"
#include "forms/edytory/wierszewariantow.h"
#include "forms/ramka/kopierobocze.h"
#include "jav.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

class TJavForm : public TUrzadzenieForm {
    Q_OBJECT
public:
    static constexpr int KOMUNIKATOW = 6;

    explicit TJavForm(QWidget* wlasciciel);

    // The working copy of unit nr; null outside or when closed.
    Jav* kopia(int nr) const { return kopieJav(nr); }

protected:
    int liczbaObiektow() const override { return liczbaJav; }
    void utworzKopie() override;
    void zatwierdzKopie() override;
    void usunKopie() override { kopieJav.usun(); }
    void pokazObiekt() override;
    void pokazBrak() override;

private:
    void komunikatWpisany(int i);
    void wariantWybrany();
    void strefaWybrana();

    KopieRobocze<Jav> kopieJav;
    std::array<QLineEdit*, KOMUNIKATOW> komunikaty{};
    QComboBox* WariantComboBox;
    QTextEdit* WariantRichEdit;
    QPushButton* StrefyButton;
    QLabel* IlePrzypLabel;
    QComboBox* StrefaComboBox;
    QPlainTextEdit* KomunikatMemo;
};

extern TJavForm* JavForm;
void otworzJav(QWidget* wlasciciel);
