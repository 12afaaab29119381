// The control input editor of a WUD device: per input LK1, LK2 its variant
// (0 none, 1 technical alarm, 2 fire alarm of a zone, 3 operation check), its
// zone and its two 32-character messages, on a copy of the WUD editor's
// working copy of the device (merged at OK).
#pragma once

#include "forms/edytory/wud/podedytor.h"

class QComboBox;
class QGroupBox;
class QStackedWidget;
class QLineEdit;
class QTextEdit;

class TWejscieLkForm : public TPodedytorWud {
    Q_OBJECT
public:
    static constexpr int MAKS_WARIANT = 3;

    explicit TWejscieLkForm(QWidget* wlasciciel);

protected:
    void przyOtwarciu() override;
    void pokazObiekt() override;
    void pokazBrak() override;

private:
    void pokazGrupy(int wariant);
    void wariantWybrany();
    void strefaWybrana();

    QComboBox* WariantComboBox;
    QTextEdit* WariantRichEdit;
    // The group of the shown variant (none for variant 0), one at a time in
    // a place sized for the largest, so the window keeps its size.
    QStackedWidget* grupy;
    QGroupBox* NumerStrefyGroupBox;
    QComboBox* StrefaComboBox;
    QGroupBox* KomAlarmTechGroupBox;
    QLineEdit* KomunikatAlarmEdit;
    QGroupBox* KomunikatGroupBox;
    QLineEdit* KomunikatUszkEdit;
};

extern TWejscieLkForm* WejscieLkForm;
