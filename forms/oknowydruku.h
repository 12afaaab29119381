// The configuration report window: the report of the chosen classes in a
// fixed-pitch view, printed (a printer, or a PDF through the print dialog's
// print-to-file) or saved as a UTF-8 text file.
#pragma once

#include "oknapomoc.h"
#include <QFont>
#include <QStringList>

#include <memory>

class QPainter;
class QPrinter;

class TWydrukForm : public OknoZNapisami {
    Q_OBJECT
public:
    explicit TWydrukForm(QWidget* wlasciciel = nullptr);
    ~TWydrukForm() override;
    void ustalNapisy() override;
    // Builds the report of the current print flags and shows it.
    void wypelnij();
    const QStringList& podajLinie() const { return linie; }
    // The printer the print dialog sets up (kept between prints).
    QPrinter& drukarka();
    // Prints the shown report on a set-up printer; returns the pages printed.
    int drukujNa(QPrinter& p);

protected:
    void przedPokazaniem() override;
    void hideEvent(QHideEvent* e) override;

private:
    void DrukujButtonClick();
    void zapiszDoPliku();

    std::string raport;   // the report's bytes, in the UI language's code page
    QStringList linie;    // its complete lines, as shown
    std::unique_ptr<QPrinter> printer;
};

extern TWydrukForm* WydrukForm;
TWydrukForm* podajWydrukForm(QWidget* wlasciciel);

// The report's fixed-pitch font.
QFont czcionkaRaportu();

// Page arithmetic of the printout: line height h from the font size in points
// and the printer's vertical resolution (x 1.4), and the lines a page holds
// (page height / h - 4).
struct UkladWydruku {
    int wysokoscLinii;
    int liniiNaStronie;
};
UkladWydruku ukladWydruku(int punkty, int dpiY, int wysokoscStrony);

// Where each line goes: calls strona() before every new page and linia(i, y)
// for line i at top position y. The first page starts at 3 h, later pages at
// 2 h; a page too small for that still gets one line each.
template <class NowaStrona, class Linia>
void rozmiescLinie(int liczbaLinii, const UkladWydruku& u, NowaStrona strona, Linia linia)
{
    int c = 2;
    for (int i = 0; i < liczbaLinii; ++i) {
        const int o = c++;
        if (u.liniiNaStronie < 3) {
            // Fewer than 3 lines a page: one line on each page.
            if (i > 0)
                strona();
            linia(i, 0);
            continue;
        }
        if (o == u.liniiNaStronie) {
            strona();
            c = 2;
        }
        linia(i, c * u.wysokoscLinii);
    }
}
