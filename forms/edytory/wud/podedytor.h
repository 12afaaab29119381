// What the sub-editors of the WUD editor share (PK output, LK inputs, BOH
// outputs): each edits one part (an output or an input, numbered 1..n) of one
// device of the open WUD editor, on copies of that editor's working copies
// and working assignment table. Its OK merges both into the WUD editor's
// copies without touching the configuration or the modified flag; its Anuluj
// drops them and asks 51001 only when that drops an edit.
#pragma once

#include <optional>

#include "forms/ramka/edytor.h"
#include "forms/ramka/kontrolki.h"
#include "wud.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTextEdit;
class TWudForm;

// A numeric combo wide enough for `znakow` digits.
void ustalSzerokoscPola(QComboBox* pole, int znakow);
// A frame `nazwaRamki` with a numeric field (an editable combo of `pozycje`)
// and the read-only description of its value, `linii` lines high.
QGroupBox* utworzRamkePolaZOpisem(QWidget* rodzic, const char* nazwaRamki, const QString& tytul,
                                  const char* nazwaPola, const char* nazwaOpisu, int linii,
                                  const QStringList& pozycje, QComboBox*& pole, QTextEdit*& opis);
class TPodedytorWud : public TEdytorForm {
    Q_OBJECT
public:
    // `wlasciciel`: the WUD editor that opens it; `liczbaCzesci`: how many
    // parts of the kind a device has (PK 1, LK 2, LS 4).
    TPodedytorWud(QWidget* wlasciciel, int liczbaCzesci);

    // Device nr and its part `czesc`; false (nothing set) unless the WUD
    // editor is open, the device exists and the part is 1..liczbaCzesci.
    bool ustalWud(int nr, int czesc);
    // The WUD number alone (the part stays).
    void ustalNumer(int nr) override { nrWud = nr; }
    // The part shown (0 when none).
    int podajCzesc() const { return numer; }
    // The working copy of the device edited (null while closed).
    Wud* kopia() const { return kopieWud(nrWud); }
    // Runs only for an existing part of an existing device of the open WUD
    // editor; otherwise returns Rejected without showing.
    int exec() override;

protected:
    int liczbaObiektow() const override { return liczbaCzesci; }
    void utworzKopie() override;
    void zatwierdzKopie() override;
    void usunKopie() override { kopieWud.usun(); }
    bool czyJestObiekt() const override;
    void aktywuj() override;

    TWudForm* edytorWud() const;
    bool czyMoznaOtworzyc() const;
    // The copies equal the WUD editor's copies they were made from.
    bool kopieRowneZrodlom() const override;

    // The read-only "WUD nr: %d,  " field with the device's place.
    QLineEdit* utworzPoleWud(QWidget* ramka);
    // The number frame of the parts: list between previous and next.
    QGroupBox* utworzRamkeNumeru(const QString& tytul);

    int nrWud = 0;

private:
    const int liczbaCzesci;
    KopieRobocze<Wud> kopieWud;
    QLineEdit* WudEdit = nullptr;
};
