// The two-line message editor: one 64-character user message of the panel
// display edited as two lines of 32 characters. The opener gives it the
// message (a getter of the two lines, a setter of the whole text, both on its
// own working copy), a title and whom to refresh when it closes.
#pragma once

#include <functional>
#include <string>

#include "forms/ramka/dialogform.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the message editor edits: texts are bytes in the code page of the
// language, as the model keeps them.
struct EdytowanyKomunikat {
    QString tytul;
    std::function<std::string(int)> podajLinie;              // line 1 or 2
    std::function<void(const std::string&)> ustalKomunikat;  // the 64 characters
    std::function<void()> odswiez;                           // the opener, at every close
};

class TKomunikatForm : public TDialogForm {
    Q_OBJECT
public:
    static constexpr int ZNAKOW_LINII = 32;

    explicit TKomunikatForm(QWidget* wlasciciel);
    void ustalKomunikat(EdytowanyKomunikat k) { komunikat = std::move(k); }

    // Titles of the message kinds: 1 zone, 2 LK fault, 3 LK technical alarm
    // (with the number), 4 BIW control line (no number).
    static QString tytul(int rodzaj, int numer);
    // A line padded with blanks (or cut) to exactly 32 characters.
    static QString linia(const QString& tekst);

protected:
    void przyOtwarciu() override;
    void zapisz() override;
    void przyZamknieciu() override;

private:
    void pokazPodglad();

    EdytowanyKomunikat komunikat;
    QLineEdit* KomPart1Edit;
    QLineEdit* KomPart2Edit;
    QPlainTextEdit* KomunikatMemo;
};

extern TKomunikatForm* KomunikatForm;

// A message line as the model stores it: the text cut or padded with blanks
// to exactly 32 characters, one byte each in the language's code page.
std::string liniaKomunikatu(const QString& tekst);

// A read-only, fixed-pitch preview of a two-line message, two lines of 32
// characters high and wide.
QPlainTextEdit* utworzPodgladKomunikatu(QWidget* rodzic, const char* nazwa);
// Shows two model lines in a preview (a zero byte as a blank).
void pokazKomunikat(QPlainTextEdit* podglad, const std::string& linia1, const std::string& linia2);
// A blank message line: 32 blanks.
QString pustaLiniaKomunikatu();
// Shows an empty message (two blank lines) in a preview.
void wyczyscPodglad(QPlainTextEdit* podglad);
