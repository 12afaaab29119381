// The BEK module editor: the eight BEK modules of one JAV 9000 unit (zone,
// activation variant, the zones of the criterion with k, two messages), a
// sub-editor of the unit editor.
#pragma once

#include "forms/edytory/jav90/modul.h"

class QComboBox;
class QPlainTextEdit;

class TBekForm : public TModulForm {
    Q_OBJECT
public:
    static constexpr int MODULOW = 8;

    explicit TBekForm(QWidget* wlasciciel);

    // The working copy of module nr (null outside 1..8 or when closed).
    ModulBek* kopia(int nr) const { return kopieBek(nr); }

protected:
    int liczbaObiektow() const override { return MODULOW; }
    void utworzKopie() override;
    void zatwierdzKopie() override;
    void usunKopie() override { kopieBek.usun(); }
    void pokazObiekt() override;
    void przyOtwarciu() override;
    bool czyModul(Jav90& j, int nr) const override { return j.podajModulBek(nr) != nullptr; }
    bool kopieRowneZrodlom() const override;

private:
    void strefaWybrana();
    KluczWlasciciela klucz() const { return {WLASCICIEL_BEK, nrJav90, 0, numer}; }

    KopieRobocze<ModulBek> kopieBek;
    KontrolkiWyjscia wyjscie;
    QComboBox* StrefaComboBox;
    QPlainTextEdit* KomunikatMemo;
};

extern TBekForm* BekForm;
