// The two-line message editor on a message given by its opener.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "forms/ramka/komunikatform.h"
#include "kodowanie.h"
#include "pomoc_edytorow.h"

namespace {

// A message as an opener keeps it: 64 bytes in the language's code page.
struct Wiadomosc {
    // A blank message is 64 spaces, not an empty string, because reading the second line takes
    // substr from offset 32, which throws on a shorter text.
    std::string tekst = std::string(64, ' ');
    int odswiezenia = 0;
    int zapisy = 0;
    // The three callbacks capture this, so the message must stay in place and alive for as long as
    // the form may call them.
    EdytowanyKomunikat opis(const QString& tytul = QStringLiteral("Tytuł"))
    {
        // Lines are numbered from 1: k = 2 gives offset 32, so bytes 32 to 63.
        return {tytul, [this](int k) { return tekst.substr(size_t(k - 1) * 32, 32); },
                [this](const std::string& t) {
                    tekst = t;
                    // Counted apart from the text, so that a store of an unchanged text is noticed
                    // too.
                    ++zapisy;
                },
                [this] { ++odswiezenia; }};
    }
};

// Turns code page bytes into the preview line expected for them, using the form's own linia, so
// the tests compare content and don't repeat its layout rules.
QString linia(const std::string& t)
{
    return TKomunikatForm::linia(QString::fromStdString(doUtf8(t)));
}

}  // namespace

class TestKomunikat : public QObject {
    Q_OBJECT

private:
    // Uses show, not exec, so the test goes on at once and drives the open form itself. The
    // returned pointer is the global one that cleanup deletes.
    TKomunikatForm* otworz(Wiadomosc& w)
    {
        utworzForme(KomunikatForm, static_cast<QWidget*>(nullptr))->ustalKomunikat(w.opis());
        KomunikatForm->show();
        return KomunikatForm;
    }
    static QString tekst(TKomunikatForm* f, const char* pole) { return kontrolka<QLineEdit>(f, pole)->text(); }
    static QString podglad(TKomunikatForm* f) { return kontrolka<QPlainTextEdit>(f, "KomunikatMemo")->toPlainText(); }

private slots:
    // Qt Test runs this after each test function, even one ended early by a failed check, so no
    // form is carried into the next test.
    void cleanup() { delete KomunikatForm; }

    void trailingBlanksLeaveTheEditNotThePreview()
    {
        Srodowisko s;
        Wiadomosc w;
        // The first half ends in blanks and the second begins with them: only the trailing ones
        // may vanish from the edits.
        w.tekst = dopasuj("ALARM  ", 32) + dopasuj("  PIETRO 2", 32);
        TKomunikatForm* f = otworz(w);
        QCOMPARE(tekst(f, "KomPart1Edit"), QStringLiteral("ALARM"));
        QCOMPARE(tekst(f, "KomPart2Edit"), QStringLiteral("  PIETRO 2"));
        QCOMPARE(podglad(f), linia(w.tekst.substr(0, 32)) + QLatin1Char('\n') + linia(w.tekst.substr(32)));
        // Typing keeps the preview at two lines of 32 characters.
        wpisz(kontrolka(f, "KomPart2Edit"), QStringLiteral("x"), false);
        QCOMPARE(podglad(f).split(QLatin1Char('\n')).at(1), TKomunikatForm::linia(QStringLiteral("x")));
        kontrolka<QAbstractButton>(f, "OKButton")->click();
        QVERIFY(!f->isVisible());
        // The new "x" replaces the whole second half, so nothing of "PIETRO 2" remains behind it.
        QCOMPARE(w.tekst, dopasuj("ALARM", 32) + dopasuj("x", 32));
        QCOMPARE(w.odswiezenia, 1);
    }

    void emptyLinesStoreBlanks()
    {
        Srodowisko s;
        Wiadomosc w;
        // Both halves start without blanks, so the spaces expected at the end can only come from
        // the emptied edits.
        w.tekst = dopasuj("A", 64, 'B');
        TKomunikatForm* f = otworz(w);
        wpisz(kontrolka(f, "KomPart1Edit"), QString(), false);
        wpisz(kontrolka(f, "KomPart2Edit"), QString(), false);
        QCOMPARE(podglad(f), QString(32, QLatin1Char(' ')) + QLatin1Char('\n') + QString(32, QLatin1Char(' ')));
        kontrolka<QAbstractButton>(f, "OKButton")->click();
        QCOMPARE(w.tekst, std::string(64, ' '));
    }

    void linesAreCountedInCharacters()
    {
        Srodowisko s;
        Wiadomosc w;
        TKomunikatForm* f = otworz(w);
        // Each of these letters takes two bytes in UTF-8, so a limit of 32 counted in bytes would
        // cut the text after 16 letters.
        const QString polskie = QStringLiteral("ŻÓŁĆĘŚĄŹŃżółćęśąźń").repeated(3);  // 54 characters
        wpisz(kontrolka(f, "KomPart1Edit"), polskie, false);
        QCOMPARE(tekst(f, "KomPart1Edit"), polskie.left(32));
        kontrolka<QAbstractButton>(f, "OKButton")->click();
        // The 32 letters fill the first half at one byte each, leaving the second half its 32
        // bytes.
        QCOMPARE(w.tekst.size(), size_t(64));
        QCOMPARE(QString::fromStdString(doUtf8(w.tekst.substr(0, 32))), polskie.left(32));
    }

    void cancelStoresNothingAsksNothingAndRefreshes()
    {
        Srodowisko s;
        // The three passes close the form by its button, by Escape and by closing the window; all
        // must end alike.
        for (int jak = 0; jak < 3; ++jak) {
            Wiadomosc w;
            w.tekst = dopasuj("STARY", 64);
            TKomunikatForm* f = otworz(w);
            wpisz(kontrolka(f, "KomPart1Edit"), QStringLiteral("NOWY"), false);
            if (jak == 0)
                kontrolka<QAbstractButton>(f, "AnulujButton")->click();
            else if (jak == 1)
                QTest::keyClick(f, Qt::Key_Escape);
            else
                f->close();
            QVERIFY(!f->isVisible());
            QCOMPARE(w.zapisy, 0);
            QCOMPARE(w.tekst, dopasuj("STARY", 64));
            // The opener is refreshed once even though nothing was stored.
            QCOMPARE(w.odswiezenia, 1);
        }
    }

    void titlesByKind()
    {
        Srodowisko s;
        QCOMPARE(TKomunikatForm::tytul(1, 12), QStringLiteral("Strefa dozorowa nr 12 - komunikat użytkownika"));
        QCOMPARE(TKomunikatForm::tytul(2, 3),
                 QStringLiteral("Linia kontrolna nr 3 - komunikat uszkodzenia niemaskowalnego"));
        QCOMPARE(TKomunikatForm::tytul(3, 8), QStringLiteral("Linia kontrolna nr 8 - komunikat alarmu technicznego"));
        // Kind 4 names the BIW line, and the number 17 doesn't appear in its title.
        QCOMPARE(TKomunikatForm::tytul(4, 17), QStringLiteral("Linia kontrolna BIW - komunikat alarmu technicznego"));
        Wiadomosc w;
        utworzForme(KomunikatForm, static_cast<QWidget*>(nullptr))->ustalKomunikat(w.opis(TKomunikatForm::tytul(1, 5)));
        KomunikatForm->show();
        QCOMPARE(KomunikatForm->windowTitle(), QStringLiteral("Strefa dozorowa nr 5 - komunikat użytkownika"));
        KomunikatForm->close();
    }

    // A text whose placeholders differ from the Polish text's is not used as
    // a format: the Polish default is.
    void mismatchedPlaceholdersFallBack()
    {
        Srodowisko s;
        // Text 110 of the program's own table has one "%-4d".
        QCOMPARE(tekstFormatu(110, QStringLiteral("A %s B %d"), {QStringLiteral("x"), 7}), QStringLiteral("A x B 7"));
        // Here "%d" and the table's "%-4d" both take one integer, so the table's text is used: 5
        // is padded on the right to four characters.
        QVERIFY(tekstFormatu(110, QStringLiteral("%d"), {5}).contains(QStringLiteral("NR 5   ")));
        // Too few values leave the placeholders empty, never read past them.
        QCOMPARE(tekstFormatu(99999, QStringLiteral("%d-%d-%s"), {1}), QStringLiteral("1--"));
        // "%%" prints one percent sign and uses up no value, so 3 goes to "%d".
        QCOMPARE(tekstFormatu(99999, QStringLiteral("100%% %d"), {3}), QStringLiteral("100% 3"));
    }
};

QTEST_MAIN(TestKomunikat)
#include "test_komunikat.moc"
