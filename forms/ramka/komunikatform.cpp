/*
 * Edits one display message as two fixed-length lines and shows a live preview of them. The opener
 * passes in its callbacks first, because przyOtwarciu takes the title and both lines from them.
 * From then on each edit redraws the preview, and zapisz joins the lines and hands them to the
 * setter. Preview and saving both go through liniaKomunikatu, so the user sees the same bytes that
 * get stored.
 */
#include "forms/ramka/komunikatform.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/ramka/teksty.h"
#include "language.h"

// Starts null, and the constructor does not set it; the creator of the form assigns it.
TKomunikatForm* KomunikatForm = nullptr;

QPlainTextEdit* utworzPodgladKomunikatu(QWidget* rodzic, const char* nazwa)
{
    auto* p = new QPlainTextEdit(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setReadOnly(true);
    p->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    p->setLineWrapMode(QPlainTextEdit::NoWrap);
    p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics m = p->fontMetrics();
    // With both scroll bars off, the height must hold two full lines by itself: a line spacing of
    // 15 and a frame of 1 give 30 + 2 + 10 = 42 pixels.
    p->setFixedHeight(m.lineSpacing() * 2 + 2 * p->frameWidth() + 10);
    p->setMinimumWidth(m.horizontalAdvance(QString(TKomunikatForm::ZNAKOW_LINII, QLatin1Char('W'))) +
                       2 * p->frameWidth() + 16);
    return p;
}

QString pustaLiniaKomunikatu()
{
    return QString(TKomunikatForm::ZNAKOW_LINII, QLatin1Char(' '));
}

void wyczyscPodglad(QPlainTextEdit* podglad)
{
    podglad->setPlainText(pustaLiniaKomunikatu() + QLatin1Char('\n') + pustaLiniaKomunikatu());
}

std::string liniaKomunikatu(const QString& tekst)
{
    // The first padding counts QString characters, but the stored length is in bytes. So the
    // length is applied again after the conversion, when zEkranu may have returned a different
    // count.
    return dopasuj(zEkranu(TKomunikatForm::linia(tekst)), TKomunikatForm::ZNAKOW_LINII);
}

void pokazKomunikat(QPlainTextEdit* podglad, const std::string& linia1, const std::string& linia2)
{
    // Zero bytes are replaced one for one after decoding, so the characters behind them keep their
    // columns.
    auto linia = [](const std::string& t) { return doEkranu(t).replace(QChar(0), QLatin1Char(' ')); };
    podglad->setPlainText(linia(linia1) + QLatin1Char('\n') + linia(linia2));
}

TKomunikatForm::TKomunikatForm(QWidget* wlasciciel) : TDialogForm(wlasciciel)
{
    setObjectName(QStringLiteral("KomunikatForm"));
    auto* GroupBox1 = new QGroupBox(QStringLiteral("Komunikat użytkownika"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    KomPart1Edit = new QLineEdit(GroupBox1);
    KomPart2Edit = new QLineEdit(GroupBox1);
    KomunikatMemo = utworzPodgladKomunikatu(GroupBox1, "KomunikatMemo");
    KomPart1Edit->setObjectName(QStringLiteral("KomPart1Edit"));
    KomPart2Edit->setObjectName(QStringLiteral("KomPart2Edit"));
    const QFont staly = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (QLineEdit* e : {KomPart1Edit, KomPart2Edit}) {
        e->setMaxLength(ZNAKOW_LINII);
        e->setFont(staly);
        // textEdited fires for the user's typing but not for setText, so code that fills the
        // fields has to call pokazPodglad itself.
        connect(e, &QLineEdit::textEdited, this, [this] { pokazPodglad(); });
    }

    auto* ramka = new QVBoxLayout(GroupBox1);
    ramka->addWidget(KomPart1Edit);
    ramka->addWidget(KomPart2Edit);
    ramka->addWidget(KomunikatMemo);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("Anuluj"), "OKButton");

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox1);
    uklad->addWidget(przyciski);

    // The shared dialog writes into its opener's copy only on OK; leaving it
    // asks nothing.
    ustalPytanie(false);
    ustalTabeleNapisow({{"GroupBox1", 22005}, {"OKButton", 22006}, {"AnulujButton", 22007}});
}

// Builds the title from the language text or its Polish default: kind 1 with number 5 gives
// "Strefa dozorowa nr 5 - komunikat użytkownika" in Polish. Kind 4 ignores numer.
QString TKomunikatForm::tytul(int rodzaj, int numer)
{
    switch (rodzaj) {
    case 1:
        return tekstFormatu(22001, QStringLiteral("Strefa dozorowa nr %d - komunikat użytkownika"), {numer});
    case 2:
        return tekstFormatu(22002, QStringLiteral("Linia kontrolna nr %d - komunikat uszkodzenia niemaskowalnego"), {numer});
    case 3:
        return tekstFormatu(22003, QStringLiteral("Linia kontrolna nr %d - komunikat alarmu technicznego"), {numer});
    case 4:
        return tekst(22004, QStringLiteral("Linia kontrolna BIW - komunikat alarmu technicznego"));
    // An unknown kind gives an empty title, which przyOtwarciu takes as leaving the window title
    // alone.
    default:
        return {};
    }
}

QString TKomunikatForm::linia(const QString& tekst)
{
    // leftJustified pads but does not cut by default, hence left() before it: "ALARM" gains 27
    // blanks, and a text of 40 characters loses its last 8.
    return tekst.left(ZNAKOW_LINII).leftJustified(ZNAKOW_LINII, QLatin1Char(' '));
}

void TKomunikatForm::przyOtwarciu()
{
    if (!komunikat.tytul.isEmpty())
        setWindowTitle(komunikat.tytul);
    for (int k = 1; k <= 2; ++k) {
        // Trailing blanks and zero bytes are not shown; a zero byte inside the
        // line shows as a blank.
        QString t = komunikat.podajLinie ? doEkranu(komunikat.podajLinie(k)) : QString();
        // Padding is stripped because a field already holding its maximum of 32 characters would
        // accept no more typing; liniaKomunikatu puts the blanks back.
        t = bezKoncowychSpacji(t, KoncoweZnaki::SpacjeIZera).replace(QChar(0), QLatin1Char(' '));
        (k == 1 ? KomPart1Edit : KomPart2Edit)->setText(t.left(ZNAKOW_LINII));
    }
    // The setText calls above emit no textEdited, so without this the preview would still show the
    // previous contents.
    pokazPodglad();
}

void TKomunikatForm::pokazPodglad()
{
    // The preview shows the lines as they will be stored: through the
    // language's code page, so a character it lacks shows as what replaces it.
    pokazKomunikat(KomunikatMemo, liniaKomunikatu(KomPart1Edit->text()), liniaKomunikatu(KomPart2Edit->text()));
}

void TKomunikatForm::zapisz()
{
    // Calling an empty std::function throws, so without a setter nothing is saved.
    if (!komunikat.ustalKomunikat)
        return;
    // Each line is exactly 32 characters of the panel's set: one byte each in
    // the language's code page.
    komunikat.ustalKomunikat(liniaKomunikatu(KomPart1Edit->text()) + liniaKomunikatu(KomPart2Edit->text()));
}

void TKomunikatForm::przyZamknieciu()
{
    // The refresh callback is optional too, and an empty one must not be called.
    if (komunikat.odswiez)
        komunikat.odswiez();
}
