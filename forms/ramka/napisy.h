// Captions of the windows by text id. Each form keeps one table of
// (control object name, text id) pairs; one routine applies it through the
// language service, with the text the control was built with (Polish) as the
// default. A language change re-captions every form that registered itself.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

class QFileDialog;
class QObject;
class QWidget;

// One caption of a table. Without `polski` the control's layout text is the
// default and the caption changes only while a language library is in use;
// with it (windows that change their captions as they go) that UTF-8 text is
// the default and the caption is always set.
struct Napis {
    const char* kontrolka;  // object name; null or "" is the window itself
    int id;                 // text id of the language service
    const char* polski = nullptr;
};

// The text of `id` in the current language as UTF-8, with `domyslny` (the
// layout's Polish text) as the default.
QString tekst(int id, const QString& domyslny = {});
QString tekst(int id, const char* polski);
// A value for a placeholder of tekstFormatu: a number or a text.
struct Wartosc {
    Wartosc(int n) : liczba(n) {}
    Wartosc(const QString& t) : tekst(t), czyTekst(true) {}
    int liczba = 0;
    QString tekst;
    bool czyTekst = false;
};
// Text id with its printf-style placeholders ("%d", "%-2d", "%s", ...)
// replaced by `wartosci` in order. The text is never handed to printf: a
// translated text whose conversions the model's check (zgodneFormaty) does
// not accept for the Polish text is not taken (the Polish one is), so it
// cannot crash or misprint.
QString tekstFormatu(int id, const QString& domyslny, std::initializer_list<Wartosc> wartosci);
// Model texts (bytes in the UI language's code page) to and from the screen.
QString doEkranu(const std::string& bajty);
std::string zEkranu(const QString& t);

// The caption a control was built with (kept from the first time it was
// captioned), and setting a caption by the kind of control: window title,
// button, label, group box, menu item or submenu.
QString napisUkladu(QObject* kontrolka);
void ustalNapis(QObject* kontrolka, const QString& napis);

// Text from outside the program (a language library, a file, a file name,
// the panel) is shown as it is, never read as markup that would change its
// look or load a file. A label of the window (`okno` itself when it is one)
// whose text format is Qt's guess from the text shows plain text from now
// on; a label given another format on purpose keeps it, and its code escapes
// the outside text it shows (QString::toHtmlEscaped).
void etykietyDoslowne(QWidget* okno);
// A tooltip (which Qt reads as markup where it looks like it) that shows `t`
// as it is.
QString podpowiedzDoslowna(const QString& t);

// Applies a caption table to `okno`. While the language's library is not
// available only the entries with their own Polish text are applied (the
// rest stay as they are). Returns whether the library is available. Either
// way Qt's own texts are first brought to the current language.
bool ustalNapisy(QWidget* okno, std::initializer_list<Napis> tabela);
bool ustalNapisy(QWidget* okno, std::span<const Napis> tabela);

// Registers the caption routine of a form: the language change calls it for
// every registered form that still exists. The entry goes with the form.
void zarejestrujNapisy(QWidget* okno, std::function<void()> napisy);
// Re-captions every registered form.
void ponowNapisyOkien();

// Qt's own texts (standard buttons, file and print dialogs) in the program's
// language: Qt's translation for it is installed, the one of the language
// before removed, and the default QLocale becomes the language's. Does
// nothing while the language is the one installed for.
void ustalTlumaczeniaQt();
// A file dialog of Qt's own shows the sizes and dates of files in the
// program's language (Qt writes them in the system's locale), and the boxes
// it shows itself show a file's name as it is.
void ustalJezykDialoguPlikow(QFileDialog& d);
// The Qt locale name of a language name ("polish" -> "pl"); empty for a
// name that names no language Qt knows.
QString lokalQt(const std::string& jezyk);
