// The editor of the panel's control lines LK: each line's variant, the output
// it watches (a PK relay or an LS signalling line; the list offers the
// panel's own outputs, and OK takes a number of the list or the one the line
// held) and its two 64-character messages, edited through the two-line
// message editor.
#pragma once

#include "forms/ramka/edytor.h"
#include "centrala.h"
#include "lk.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class TLkForm : public TEdytorForm {
    Q_OBJECT
public:
    static constexpr int GRUPA_PK = Lk::GRUPA_PK;
    static constexpr int GRUPA_LS = Lk::GRUPA_LS;

    explicit TLkForm(QWidget* wlasciciel);

    // The working copy of line nr (null outside or when closed).
    Lk* kopia(int nr) const { return kopieLk(nr); }
    // OK: refused, with a message and the focus where the user can fix it,
    // while a line whose group or number the user changed here (whatever its
    // variant) has no number of its group (the number list offers this
    // panel's outputs; a number a line held when the window opened stays,
    // beyond them too).
    void zatwierdz() override;

protected:
    int liczbaObiektow() const override { return liczbaLk; }
    void utworzKopie() override { kopieLk.utworz(tablicaLk, liczbaLk); }
    void zatwierdzKopie() override;
    void usunKopie() override { kopieLk.usun(); }
    void pokazObiekt() override;
    void pokazBrak() override;

private:
    void pokazWyjscia(const Lk* c);
    // The model's line nr, the source of copy nr.
    const Lk& zrodlo(int nr) const;
    // The first line (the shown one first) the user changed here to one with
    // no number shown; 0 when there is none.
    int liniaBezNumeru() const;
    // Where the focus goes when OK refuses the shown line: the first enabled
    // of the number box, the output's group, the variant.
    QWidget* polePoprawy() const;
    void wariantWybrany();
    void wyjscieWybrane();
    void grupaWybrana(int grupa);
    void modyfikujKomunikat(int rodzaj);

    KopieRobocze<Lk> kopieLk;

    QPlainTextEdit* KomunikatUszkMemo;
    QPlainTextEdit* KomunikatAlarmMemo;
    QPushButton* ModyfikujKomUszkButton;
    QPushButton* ModyfikujmAlarmButton;
    QComboBox* WariantComboBox;
    QTextEdit* WariantRichEdit;
    QRadioButton* PrzekaznikRadioButton;
    QRadioButton* LsRadioButton;
    QComboBox* WyjscieComboBox;
};

extern TLkForm* LkForm;

void otworzLk(QWidget* wlasciciel);
