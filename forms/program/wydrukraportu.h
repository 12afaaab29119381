// The configuration report window: the report of the chosen classes in a
// fixed-pitch view, printed (a printer, or a PDF through the print dialog's
// print-to-file) or saved as a UTF-8 text file.
#pragma once

#include "forms/ramka/drukwierszy.h"
#include "forms/ramka/dialogform.h"
#include "forms/ramka/przyciski.h"
#include <QFont>
#include <QStringList>

#include <memory>

class QPainter;
class QPrinter;

class TWydrukForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TWydrukForm(QWidget* wlasciciel = nullptr);
    ~TWydrukForm() override;  // out of line: the printer's type is complete there
    void ustalNapisy() override;
    // Builds the report of the current print flags and shows it.
    void wypelnij();
    const QStringList& podajLinie() const { return linie; }
    // The printer the print dialog sets up (kept between prints).
    QPrinter& drukarka();
    // Prints the shown report on a set-up printer; returns the pages printed.
    int drukujNa(QPrinter& p);

protected:
    void przyOtwarciu() override;
    void hideEvent(QHideEvent* e) override;

private:
    void DrukujButtonClick();
    void zapiszDoPliku();

    std::string raport;  // the report's bytes, in the UI language's code page
    QStringList linie;   // its complete lines, as shown
    std::unique_ptr<QPrinter> printer;
};

extern TWydrukForm* WydrukForm;
TWydrukForm* podajWydrukForm(QWidget* wlasciciel);

// The report's fixed-pitch font.
QFont czcionkaRaportu();
