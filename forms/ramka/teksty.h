// Texts of the windows: model text to the screen and back, numbers as the
// number lists show them, where a device sits on the lines, and the
// question 51001 and the warning box.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <string>

#include "forms/ramka/napisy.h"

class QWidget;

// Model text to the screen and back (doEkranu, zEkranu), a text id in the
// current language (tekst, tekstFormatu) and the caption tables (Napis,
// ustalNapisy) are the program's one caption unit (napisy.h).
// A name that lives as long as the program, for names built at run time in
// a caption table (the table keeps the pointer).
const char* stalaNazwa(const QString& nazwa);
// Which trailing characters of a model message are not shown: blanks, or
// blanks and zero bytes (a record read from a file or the panel may end in
// either).
enum class KoncoweZnaki {
    Spacje,
    SpacjeIZera
};
// The text without its trailing characters of kind `usun`.
QString bezKoncowychSpacji(const QString& t, KoncoweZnaki usun);
// A number as the number lists show it ("%d").
inline QString liczba(int n) { return QString::number(n); }
// The numbers od..doLiczby as the items of a number list (none when doLiczby < od).
QStringList liczby(int od, int doLiczby);
// The text as an integer; 0 when it is no number.
int naLiczbe(const QString& tekst);

// Where a device sits on the detection lines: text 108 "Linia %d  Element %d"
// with the line and element of the first line element of a type kodOd..kodDo
// whose assignment is `numer`, or text 109 "Nieprzypisany" when there is none.
QString tekstNosiciela(int kodOd, int kodDo, int numer);
// The same text for a given line and element: 108, or 109 when line is 0.
QString tekstPolozenia(int linia, int element);
// The "Tylko zadeklarowane" test of the device editors: some line element of
// a type kodOd..kodDo carries device `numer`.
bool czyZadeklarowany(int kodOd, int kodDo, int numer);

// A text with an invisible place to break a line (U+200B) in every run of
// more than 20 characters that has none, so that a folder or file name of
// hundreds of characters wraps inside a box instead of running past its
// edge. Every character of the text stays.
QString zMiejscamiPodzialu(const QString& tekst);
// The part of a message that lists entries (one or more lines each) after
// its text, and the sentence that closes the message after them.
struct ListaKomunikatu {
    QStringList wpisy;
    QString zakonczenie;
};
// At most this many entries show in a box; the rest are under its details.
constexpr int WPISOW_W_OKNIE = 20;
// A message box of the program. Its text (from a language library, with a
// file name, the panel's or the system's words in it) shows as plain text,
// never as markup, and a long name in it wraps (zMiejscamiPodzialu). Buttons,
// the default one (without `domyslny` the first that accepts) and the answer
// (Cancel when the box went without one) as QMessageBox's static functions
// have them. With a list, its entries follow the text and the closing
// sentence follows them; a list longer than WPISOW_W_OKNIE shows its first
// entries and their count (text 62099) above the closing sentence, and the
// whole list is under the box's details.
QMessageBox::StandardButton oknoKomunikatu(QWidget* rodzic, QMessageBox::Icon ikona, const QString& tytul,
                                           const QString& tekst,
                                           QMessageBox::StandardButtons przyciski = QMessageBox::Ok,
                                           QMessageBox::StandardButton domyslny = QMessageBox::NoButton,
                                           const ListaKomunikatu& lista = {});

// The question 51001 "Uwaga! Zmiany będą anulowane!" with OK and Cancel;
// true when the user answered OK.
bool pytanieAnulowania(QWidget* rodzic);
// A message box with one OK button (warnings of the dialogs).
void komunikatOstrzezenia(QWidget* rodzic, const QString& tekst);
