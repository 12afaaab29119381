/*
 * Builds the version window and fills its text from a notes file. Opening the window runs
 * wypelnij, which reads the file up to a fixed limit, trims a cut end and passes the bytes to
 * tekstNotatek for decoding. A file that cannot be read leaves an error line in the text instead.
 */
#include "forms/program/wersja.h"

#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/przyciski.h"
#include "plik.h"

TWersjaForm* WersjaForm = nullptr;

TWersjaForm::TWersjaForm(QWidget* wlasciciel) : TDialogForm(wlasciciel, Rodzaj::Okno)
{
    setObjectName(QStringLiteral("WersjaForm"));
    setWindowTitle(QStringLiteral("Informacje o wersji programu"));
    resize(620, 460);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(poleTekstu(this, "WersjaRichEdit"), 1);
    dodajOk(this, uklad);
    auto* pasek = new QStatusBar(this);
    pasek->setObjectName(QStringLiteral("StatusBar1"));
    uklad->addWidget(pasek);
}


void TWersjaForm::ustalNapisy() { ::ustalNapisy(this, {{nullptr, 37001}, {"OkButton", 37002}}); }

QString tekstNotatek(const std::string& bajty)
{
    // Stateless makes an unfinished sequence at the very end count as an error instead of being
    // kept for a next call. One bad sequence anywhere sends the whole text through doEkranu, so
    // the two decodings are never mixed.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = utf8.decode(QByteArrayView(bajty.data(), qsizetype(bajty.size())));
    if (utf8.hasError())
        t = doEkranu(bajty);
    for (QChar& c : t)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            c = QChar(0xFFFD);
    return t;
}

void TWersjaForm::wypelnij(const std::string& sciezka)
{
    auto* edycja = findChild<QPlainTextEdit*>(QStringLiteral("WersjaRichEdit"));
    edycja->clear();
    edycja->appendPlainText(QStringLiteral("Version ") +
                            QString::fromStdString(Centrala::podajWersjeProgramu()));
    std::string bajty;
    // One byte past the limit tells a file that was cut.
    if (!czytajPlik(sciezka, bajty, MAKS_WERSJA_TXT + 1)) {
        edycja->appendPlainText(tekst(362, QStringLiteral("Błąd otwarcia pliku wersja.txt")));
        return;
    }
    // A file of exactly 1048576 bytes is shown whole; only the extra byte asked for above can push
    // the size past the limit.
    const bool uciety = bajty.size() > MAKS_WERSJA_TXT;
    if (uciety) {
        bajty.resize(MAKS_WERSJA_TXT);
        // A cut UTF-8 sequence at the end is dropped rather than shown wrong.
        size_t k = bajty.size();
        // Steps back over trailing continuation bytes (10xxxxxx), at most four. For an end of E2
        // 82 it passes 82, finds the lead byte E2 and both go; an ASCII end stays as it is.
        while (k > 0 && k + 4 > bajty.size() && (uint8_t(bajty[k - 1]) & 0xC0) == 0x80)
            --k;
        if (k > 0 && uint8_t(bajty[k - 1]) >= 0xC0)
            bajty.resize(k - 1);
    }
    edycja->setPlainText(tekstNotatek(bajty));
    if (uciety)
        edycja->appendPlainText(QStringLiteral("\n[...] (wersja.txt: pokazano pierwszy 1 MB)"));
    edycja->moveCursor(QTextCursor::Start);
}

void TWersjaForm::przyOtwarciu()
{
    // Without the `plik` object the name is relative to the current directory.
    wypelnij(plik ? plik->sciezka("wersja.txt") : std::string("wersja.txt"));
}

TWersjaForm* podajWersjaForm(QWidget* wlasciciel) { return utworzForme(WersjaForm, wlasciciel); }
