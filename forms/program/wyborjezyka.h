// The language choice of the first start (no settings file, a language
// library present): seven languages, those without a library disabled.
#pragma once

#include "forms/ramka/dialogform.h"

class TWyborLangForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TWyborLangForm(QWidget* wlasciciel = nullptr);
    // Enables the choices whose library is in `katalog`.
    void ustalDostepne(const QString& katalog);
    // The language name of the first checked choice, empty when none is.
    QString wybranyJezyk() const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int wynik) override;
};

extern TWyborLangForm* WyborLangForm;
TWyborLangForm* podajWyborLangForm(QWidget* wlasciciel);

// Whether `katalog` holds a file of this name in any letter case.
bool jestPlikBezWielkosciLiter(const QString& katalog, const QString& nazwa);
