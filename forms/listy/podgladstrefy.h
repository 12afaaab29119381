// The zone view: one zone of the configuration, read-only: its message, its
// alarm variant with the description and the elements assigned to it.
#pragma once

#include "forms/ramka/dialogform.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTextEdit;

class TStrefyDodajForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TStrefyDodajForm(QWidget* wlasciciel);

    void ustalNumer(int z) { numer = z; }
    void pokazDane() override;

protected:
    void przyOtwarciu() override;

private:
    int numer = 0;
    QPlainTextEdit* KomunikatMemo;
    QLineEdit* WariantEdit;
    QTextEdit* WariantRichEdit;
    QListWidget* ElementyListBox;
    QLineEdit* IloscEdit;
};

extern TStrefyDodajForm* StrefyDodajForm;
