// Showing a listing of lines in a window, and printing it on a printer (or
// into a PDF). Printing: a fixed-pitch
// font at its own size, or smaller where the widest line would not fit the
// printable width; a line height of 1.4 times the font's height in printer
// dots; the first page starts at line 3, every later one at line 2, and four
// lines are left free at the bottom of each page.
#pragma once

#include <QFont>
#include <QStringList>

class QPlainTextEdit;
class QPrinter;

// Shows `wiersze` in the read-only text view `pole`: the first screenful at
// once, the rest in portions from the event loop, so that a listing of tens
// of thousands of lines (which a text document takes long to build) appears
// at once and the window answers while it fills. The cursor stays at the
// start. A later call drops the portions the earlier one has not shown yet.
void pokazWiersze(QPlainTextEdit* pole, const QStringList& wiersze);

// Page arithmetic: line height h from the font size in points and the
// printer's vertical resolution (rounded, x 1.4), and the lines a page holds
// (page height / h - 4).
struct UkladWydruku {
    int wysokoscLinii;
    int liniiNaStronie;
};
UkladWydruku ukladWydruku(double punkty, int dpiY, int wysokoscStrony);
// The same for a font on a printer's printable area.
UkladWydruku ukladStrony(const QPrinter& drukarka, const QFont& czcionka);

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

// `czcionka` as printed: at its size, or in the largest half-point step below
// it at which the widest of `wiersze` fits the printer's printable width.
QFont czcionkaWydruku(const QPrinter& drukarka, const QStringList& wiersze, const QFont& czcionka);

// Prints `wiersze` as a document titled `tytul` in czcionkaWydruku; returns
// the pages printed, 0 after a message that says why. Every printout passes
// here. A print into a file (the printer has an output file name) is saved
// as every file is: whole or not at all, an older file left as it was on
// failure, with the save's message and reason; the printer keeps its
// settings and its file name for the next print. A printer that cannot start
// or reports an error is named.
int drukujWiersze(QPrinter& drukarka, const QStringList& wiersze, const QFont& czcionka,
                  const QString& tytul);
