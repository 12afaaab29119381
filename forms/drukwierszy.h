// Printing a listing of lines on a printer (or into a PDF): a fixed-pitch
// font, a line height of 1.4 times the font's height in printer dots, two
// lines of top margin and four lines left free at the bottom of each page.
#pragma once

#include <QFont>
#include <QStringList>

class QPrinter;

// Lines per page for a font and printer, and the line height in dots.
struct UkladStrony {
    int wysokoscWiersza;
    int wierszyNaStronie;
};
UkladStrony ukladStrony(const QPrinter& drukarka, const QFont& czcionka);

// Prints `wiersze` as a document titled `tytul`; false when the printer
// could not be started.
bool drukujWiersze(QPrinter& drukarka, const QStringList& wiersze, const QFont& czcionka,
                   const QString& tytul);
