// The main window's dialogs: the language menu with a real language library,
// the start-up about box, the version window, the first-start language
// choice, and the configuration printout to PDF and to a text file.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

#include "pomoc_jezyk.h"
#include "forms/program/oprogramie.h"
#include "forms/program/bladpliku.h"
#include "forms/program/wyborjezyka.h"
#include "language.h"
#include "forms/lacze/rejestrokien.h"
#include "forms/program/wyborraportu.h"
#include "forms/program/wersja.h"
#include "forms/program/wydrukraportu.h"
#include "forms/program/zapiszzmiany.h"
#include "pomoc_gui.h"
#include "pomoc_okna.h"
#include "strefa.h"
#include "wyjscie.h"

using namespace pomoc_gui;

namespace {

// An English library with the window caption, one menu item, the file error
// box's text and the language-change warning.
const std::string& bibliotekaAngielska()
{
    // clang-format off
    static const std::string b = pomoc::zbudujBiblioteke({{9, 1,
                                                           {{1001, "Panel configuration"},
                                                            {1005, "Read configuration from file"},
                                                            {12002, "Bad format or damaged file!"},
                                                            {333, "All data will be lost!"}}}});
    // clang-format on
    return b;
}

// QVERIFY returns only from the function it stands in, so when the file can't be opened this
// records a failure and the calling test still runs on. WriteOnly truncates, so an older file at
// the path is replaced.
void zapiszPlik(const QString& sciezka, const QByteArray& dane)
{
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dane);
}

// Marks the checked entry with a star, so one comparison covers the order, the captions and the
// check mark: {"English*", "polish"} is two entries with the first one checked.
QStringList pozycjeJezykow()
{
    QStringList n;
    for (QAction* a : MainForm->menuJezykow()->actions())
        n << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
    return n;
}

}  // namespace

// Dialogs are answered by handlers queued in an Odpowiedzi before the action that opens them,
// because a modal dialog holds up the test until something closes it. wszystkie() is then checked
// so that an answer no dialog took fails the test.
class TestDialogi : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this slot after each test function and each data row. The polacz handler of the
    // about box test captures a local counter by reference, so it must be dropped before a later
    // test could call it.
    void cleanup() { oknaLacza() = OknaLacza(); }

    void noLibraryNoLanguageMenu()
    {
        Program p(4);
        QVERIFY(!MainForm->pozycja("Jzyk1")->isVisible());
    }

    // Follows one Program through first start, change to English, return to Polish and a rebuilt
    // menu. The steps depend on their order, as each compares with the language the one before
    // left in force.
    void languageMenuChangesAndRecaptionsEveryForm()
    {
        QVERIFY(!bibliotekaAngielska().empty());
        // First start with a library present: the language choice comes first.
        Odpowiedzi odp;
        QStringList wlaczone;
        // Queued before Program is built, because the choice has already been shown and answered
        // by the time the constructor returns.
        odp.dodaj(sprawdz(
            [&](QWidget* w) {
                for (QRadioButton* r : w->findChildren<QRadioButton*>())
                    if (r->isEnabled())
                        wlaczone << r->objectName();
            },
            nacisnij("OkButton")));  // Polish stays checked
        // The third argument is handed a folder and writes the English library there, so the file
        // is in place before the language choice opens.
        Program p(4, false, [](const QString& k) {
            zapiszPlik(k + QStringLiteral("/English_lang.dll"), QByteArray::fromStdString(bibliotekaAngielska()));
        });
        QVERIFY(odp.wszystkie());
        // The whole list is compared, so a further enabled button would fail as well. Hungarian is
        // among the enabled ones although only an English library was written.
        QCOMPARE(wlaczone, (QStringList{QStringLiteral("PolskiRadioButton"), QStringLiteral("AngielskiRadioButton"),
                                        QStringLiteral("WegierskiRadioButton")}));
        QCOMPARE(QString::fromStdString(language->getName()), QStringLiteral("polish"));
        QVERIFY(MainForm->pozycja("Jzyk1")->isVisible());
        QCOMPARE(pozycjeJezykow(), (QStringList{QStringLiteral("English"), QStringLiteral("polish*")}));

        podajBladPlikuForm(MainForm);  // a form that exists during the change
        // The warning is modal and trigger() returns only after it has closed, so its answer has
        // to be waiting beforehand.
        odp.dodaj(nacisnij(QMessageBox::Yes));
        MainForm->menuJezykow()->actions().at(0)->trigger();
        QVERIFY(odp.wszystkie());
        // Asked in the language in force until then.
        QCOMPARE(odp.teksty.last(), QStringLiteral("Uwaga! Przy zmianie języka wszystkie dane zostaną utracone!!! "));
        // Only the star has moved. The entries keep their order, which is why the way back to
        // Polish can use index 1.
        QCOMPARE(pozycjeJezykow(), (QStringList{QStringLiteral("English*"), QStringLiteral("polish")}));
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Panel configuration"));
        QCOMPARE(MainForm->pozycja("Otwrzzpliku1")->text(), QStringLiteral("Read configuration from file"));
        // Texts the library lacks keep the Polish ones.
        QCOMPARE(MainForm->pozycja("Zapisdopliku2")->text(), QStringLiteral("Zapis konfiguracji do pliku"));
        QCOMPARE(kontrolka<QLabel>(BladPlikuForm, "Label1")->text(), QStringLiteral("Bad format or damaged file!"));

        // Back to Polish: the Polish texts return.
        odp.dodaj(nacisnij(QMessageBox::Yes));
        MainForm->menuJezykow()->actions().at(1)->trigger();
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.teksty.last(), QStringLiteral("All data will be lost!"));
        QCOMPARE(MainForm->pozycja("Otwrzzpliku1")->text(), QStringLiteral("Odczyt konfiguracji z pliku"));
        QCOMPARE(kontrolka<QLabel>(BladPlikuForm, "Label1")->text(),
                 QStringLiteral("Nieprawidłowy format lub uszkodzony plik !"));

        // The settings file's name in another letter case is the same language.
        QVERIFY(language->set("english"));
        // The language was set without the menu, so the entries are built again before the check
        // mark is compared.
        MainForm->utworzMenuJezykow();
        QCOMPARE(pozycjeJezykow(), (QStringList{QStringLiteral("English*"), QStringLiteral("polish")}));
    }

    // The library is written only after Program has started, so the choice is opened by hand.
    // WyborLangForm is still read after exec(), which means that closing the dialog must not
    // delete it.
    void languageChoiceSetsTheChosenLanguage()
    {
        Program p(4);
        zapiszPlik(p.sciezka(QStringLiteral("English_lang.dll")), QByteArray::fromStdString(bibliotekaAngielska()));
        Odpowiedzi odp;
        odp.dodaj(sprawdz([](QWidget* w) { kontrolka<QRadioButton>(w, "AngielskiRadioButton")->click(); },
                          nacisnij("OkButton")));
        podajWyborLangForm(nullptr)->exec();
        QVERIFY(odp.wszystkie());
        QCOMPARE(QString::fromStdString(language->getName()), QStringLiteral("english"));
        QVERIFY(!kontrolka<QRadioButton>(WyborLangForm, "RosyjskiRadioButton")->isEnabled());
    }

    void aboutBoxAtStartLeadsToTheConnectDialogOnce()
    {
        int polaczenia = 0;
        // Stands in for the connect dialog and counts calls. The comparison adds 0 or 1, so a call
        // with a parent other than MainForm leaves the count at 0 and the later check for 1 fails.
        oknaLacza().polacz = [&](QWidget* w) { polaczenia += w == MainForm; };
        Odpowiedzi odp;
        QString wersja;
        odp.dodaj(sprawdz([&](QWidget* w) { wersja = kontrolka<QLabel>(w, "WersjaLabel")->text(); },
                          nacisnij("OkButton")));
        Program p(4, true);
        // The constructor may return before the box has been answered and closed, so both are
        // waited for before the counter is read.
        QVERIFY(czekaj([&] { return odp.wszystkie() && !AboutForm->isVisible(); }));
        QCOMPARE(wersja, QStringLiteral("Wersja 4.1.01"));
        QCOMPARE(polaczenia, 1);
        QVERIFY(!MainForm->czyPierwszaAktywacja());
        // From the menu the box only closes.
        odp.dodaj(nacisnij("OkButton"));
        MainForm->pozycja("Informacje")->trigger();
        QVERIFY(odp.wszystkie());
        QCOMPARE(polaczenia, 1);
    }

    // Each row gives the content of wersja.txt and the text the window must begin with. A null
    // QByteArray means that no file is written at all.
    void versionWindowShowsNotesSafely_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("poczatek");
        QTest::newRow("missing") << QByteArray() << "Version 4.1.01.00\nBłąd otwarcia pliku wersja.txt";
        QTest::newRow("utf-8") << QByteArray("4.1.01: zażółć\n") << "4.1.01: zażółć\n";
        // These three bytes are not valid UTF-8, so the reader has to fall back to Windows-1250,
        // where they are ł, ó and ż.
        QTest::newRow("cp1250") << QByteArray("4.1.01: \xB3\xF3\xBF\n") << "4.1.01: łóż\n";
        // The length 5 is given because the data holds a zero byte, at which the constructor would
        // otherwise stop. The literal is split because the c after \x01 would be read as part of
        // the hexadecimal escape.
        QTest::newRow("binary") << QByteArray("a\0b\x01"
                                              "c",
                                              5)
                                << "a\uFFFDb\uFFFDc";
        // 3 << 20 is 3,145,728 bytes, of which the window must show the first MAKS_WERSJA_TXT and
        // then the cut mark.
        QTest::newRow("huge") << QByteArray(3 << 20, 'x') << QString(MAKS_WERSJA_TXT, u'x') + "\n\n[...]";
    }

    void versionWindowShowsNotesSafely()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QString, poczatek);
        Program p(4);
        if (!plik.isNull())
            zapiszPlik(p.sciezka(QStringLiteral("wersja.txt")), plik);
        Odpowiedzi odp;
        QString tekst;
        odp.dodaj(sprawdz([&](QWidget* w) { tekst = kontrolka<QPlainTextEdit>(w, "WersjaRichEdit")->toPlainText(); },
                          nacisnij("OkButton")));
        MainForm->pozycja("Wersja1")->trigger();
        QVERIFY(odp.wszystkie());
        QVERIFY2(tekst.startsWith(poczatek), qPrintable(tekst.left(80)));
        // startsWith() alone would accept a text that runs on after the cut mark, so the total
        // length is bounded too.
        QVERIFY(tekst.size() < int(MAKS_WERSJA_TXT) + 200);
    }

    // Opening a FIFO for reading normally blocks until somebody opens it for writing, which nobody
    // does here, so a plain open would hang the test. The window must show the same text as for a
    // missing file.
    void versionWindowDoesNotWaitOnAPipe()
    {
        Program p(4);
        QCOMPARE(mkfifo(p.sciezka(QStringLiteral("wersja.txt")).toLocal8Bit().constData(), 0600), 0);
        TWersjaForm* w = podajWersjaForm(MainForm);
        w->wypelnij(p.sciezka(QStringLiteral("wersja.txt")).toStdString());
        QCOMPARE(kontrolka<QPlainTextEdit>(w, "WersjaRichEdit")->toPlainText(),
                 QStringLiteral("Version 4.1.01.00\nBłąd otwarcia pliku wersja.txt"));
    }

    // In the main window's dialogs of more than one button Enter presses the
    // button that has the focus, and the default button from another control.
    void enterPressesTheFocusedButton_data()
    {
        // polecenie picks the dialog, pole the control that gets the focus, and przycisk the
        // button Enter must press. An empty pole leaves the focus where the dialog put it.
        QTest::addColumn<QString>("polecenie");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("przycisk");
        QTest::newRow("save prompt, as it opens") << "zapisz"
                                                  << ""
                                                  << "ZapiszButton";
        QTest::newRow("save prompt, Bez zapisu") << "zapisz"
                                                 << "BezZapisuButton"
                                                 << "BezZapisuButton";
        QTest::newRow("save prompt, Anuluj") << "zapisz"
                                             << "AnulujButton"
                                             << "AnulujButton";
        QTest::newRow("report choice, a class box") << "Wydrukkonfiguracji2"
                                                    << "StrefyCheckBox"
                                                    << "WyjdzButton";
        QTest::newRow("report choice, Anuluj") << "Wydrukkonfiguracji2"
                                               << "AnulujButton"
                                               << "AnulujButton";
        QTest::newRow("report window, Anuluj") << "raport"
                                               << "AnulujButton"
                                               << "AnulujButton";
    }

    // The answers must be queued in the order the dialogs open. For "raport" that is WyjdzButton
    // in the choice, Enter in the report window, Anuluj in the choice; for the class box it is
    // Enter in the choice, then Anuluj twice.
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, polecenie);
        QFETCH(QString, pole);
        QFETCH(QString, przycisk);
        Program p(4);
        // Kept in a local because the handler uses its constData() pointer later, while the dialog
        // is open.
        const QByteArray nazwa = pole.toLatin1();
        QString nacisniety;
        auto enter = [&](QWidget* w) { nacisniety = enterWOknie(w, nazwa.isEmpty() ? nullptr : nazwa.constData()); };
        Odpowiedzi odp;
        if (polecenie == QStringLiteral("raport"))
            odp.dodaj(nacisnij("WyjdzButton"));  // the report window comes from the choice
        odp.dodaj(enter);
        if (przycisk == QStringLiteral("WyjdzButton"))
            odp.dodaj(nacisnij("AnulujButton"));  // the report window it opened
        if (przycisk == QStringLiteral("WyjdzButton") || polecenie == QStringLiteral("raport"))
            odp.dodaj(nacisnij("AnulujButton"));  // the choice, open behind the report window
        if (polecenie == QStringLiteral("zapisz"))
            podajZapiszForm(MainForm)->exec();
        else
            MainForm->pozycja("Wydrukkonfiguracji2")->trigger();
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.nieoczekiwane, 0);
        QCOMPARE(nacisniety, przycisk);
    }

    // A listing's view shows its first screen at once and every line once
    // the event loop has run; a listing shown while an earlier one is still
    // filling replaces it, nothing of the earlier one added after.
    void listingViewHoldsEveryLine_data()
    {
        QTest::addColumn<int>("linii");
        QTest::newRow("none") << 0;
        QTest::newRow("one screen") << 5;
        QTest::newRow("the largest event listing") << 40005;
    }

    void listingViewHoldsEveryLine()
    {
        QFETCH(int, linii);
        // lista(3, "wiersz ") gives "wiersz 1" to "wiersz 3". The two listings use different
        // prefixes, so a line left over from the earlier one shows up in the comparison.
        auto lista = [](int n, const QString& p) {
            QStringList l;
            for (int i = 1; i <= n; ++i)
                l << p + QString::number(i);
            return l;
        };
        QPlainTextEdit pole;
        pole.setReadOnly(true);
        pokazWiersze(&pole, lista(20000, QStringLiteral("wcześniejszy ")));
        // Lets the first listing start filling, so that the second call can meet it under way.
        QCoreApplication::processEvents();
        const QStringList w = lista(linii, QStringLiteral("wiersz "));
        pokazWiersze(&pole, w);
        // mid() takes at most 60 lines: all 5 of a short listing, and for none an empty string,
        // with which any text starts.
        const QString ekran = w.mid(0, 60).join(u'\n');
        QVERIFY(pole.toPlainText().startsWith(ekran));
        QCOMPARE(pole.textCursor().position(), 0);
        // An empty document still has one block, hence the minimum of 1. QTRY_COMPARE runs the
        // event loop until the count fits or its time is up.
        QTRY_COMPARE(pole.document()->blockCount(), std::max(linii, 1));
        // Further rounds give a leftover step of the earlier listing its chance to add lines,
        // which the full comparison below would catch.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(pole.toPlainText(), w.join(u'\n'));
        QCOMPARE(pole.textCursor().position(), 0);
    }

    void pageArithmetic()
    {
        // 10 pt at 600 dpi: h = 83 * 1.4 = 116.
        QCOMPARE(ukladWydruku(10, 600, 7000).wysokoscLinii, 116);
        // 7000 / 116 is 60 in whole numbers, and less 4 that leaves 56 lines a page.
        QCOMPARE(ukladWydruku(10, 600, 7000).liniiNaStronie, 7000 / 116 - 4);
        struct Przypadek {
            int linie, naStronie;
            std::vector<std::pair<int, int>> oczekiwane;  // (page, y in lines) of every line
        };
        std::vector<std::pair<int, int>> sto;
        for (int i = 0; i < 100; ++i)
            sto.emplace_back(i < 58 ? 1 : 2, i < 58 ? i + 3 : i - 58 + 2);
        const Przypadek przypadki[] = {
            {100, 60, sto},
            {4, 3, {{1, 3}, {2, 2}, {2, 3}, {3, 2}}},
            {3, 2, {{1, 0}, {2, 0}, {3, 0}}},  // fewer than 3 lines a page
            {2, -4, {{1, 0}, {2, 0}}},
            {0, 60, {}},
        };
        for (const Przypadek& p : przypadki) {
            std::vector<std::pair<int, int>> w;
            // Raised by the page-break callback, so each drawn line is recorded with the page in
            // force. A break before the first line would show as page 2.
            int strona = 1;
            rozmiescLinie(
                p.linie, UkladWydruku{1, p.naStronie}, [&] { ++strona; },
                [&](int, int y) { w.emplace_back(strona, y); });
            QCOMPARE(w, p.oczekiwane);
        }
    }

    void reportChoiceSetsTheFlags()
    {
        Program p(4);
        TRaportForm* r = podajRaportForm(MainForm);
        auto* wszystkie = kontrolka<QCheckBox>(r, "WszystkieCheckBox");
        wszystkie->click();
        for (QCheckBox* c : r->findChildren<QCheckBox*>())
            QVERIFY2(c->isChecked(), qPrintable(c->objectName()));
        wszystkie->click();
        for (QCheckBox* c : r->findChildren<QCheckBox*>())
            QVERIFY(!c->isChecked());
        kontrolka<QCheckBox>(r, "StrefyCheckBox")->setChecked(true);
        kontrolka<QRadioButton>(r, "WszystkieStrefyRadioButton")->setChecked(true);
        kontrolka<QCheckBox>(r, "PkCheckBox")->setChecked(true);
        r->ustalFlagiWydruku();
        // The radio button for every zone turns the zone flag into 2, a plainly ticked class gives
        // 1, and Ls, whose box stayed clear, gives 0.
        QCOMPARE(Strefa::doWydruku.load(), 2);
        QCOMPARE(Pk::doWydruku.load(), 1);
        QCOMPARE(Ls::doWydruku.load(), 0);
        // Reopening brings the pairs back to their first button.
        r->show();
        QVERIFY(kontrolka<QRadioButton>(r, "NiepusteRadioButton")->isChecked());
        QVERIFY(kontrolka<QCheckBox>(r, "StrefyCheckBox")->isChecked());
        r->hide();
    }

    // Both outputs come from one pass through the report window, and the seven answers are queued
    // before the menu item is triggered. The text file is then read back directly and the PDF
    // through pdftotext.
    void reportPrintsToPdfAndSavesAsText()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        Program p(4);
        const QString pdf = p.sciezka(QStringLiteral("raport.pdf"));
        const QString txt = p.sciezka(QStringLiteral("raport.txt"));
        Odpowiedzi odp;
        // Makes a handler that ticks the named box and PkCheckBox and clears the other check
        // boxes, so the listing does not depend on earlier ticks. It keeps only the pointer, so
        // the name must be a string literal or outlive the dialog.
        auto tylko = [](const char* pole) {
            return [pole](QWidget* w) {
                for (QCheckBox* c : w->findChildren<QCheckBox*>())
                    c->setChecked(c->objectName() == QLatin1String(pole) ||
                                  c->objectName() == QLatin1String("PkCheckBox"));
                kontrolka<QRadioButton>(w, "WszystkieStrefyRadioButton")->setChecked(true);
            };
        };
        // Every zone and the PK outputs; the report window prints through the print
        // dialog to a PDF file, then saves the text, then closes.
        odp.dodaj(sprawdz(tylko("StrefyCheckBox"), nacisnij("WyjdzButton")));
        odp.dodaj(sprawdz(
            [&](QWidget*) {
                QPrinter& d = WydrukForm->drukarka();
                d.setOutputFormat(QPrinter::PdfFormat);
                d.setOutputFileName(pdf);
            },
            nacisnij("DrukujButton")));
        odp.dodaj([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });  // the print dialog
        odp.dodaj(sprawdz([](QWidget* w) { kontrolka<QCheckBox>(w, "DoPlikuCheckBox")->setChecked(true); },
                          nacisnij("DrukujButton")));
        odp.dodaj(wybierzPlik(txt));
        odp.dodaj(nacisnij("AnulujButton"));
        odp.dodaj(nacisnij("AnulujButton"));
        MainForm->pozycja("Wydrukkonfiguracji2")->trigger();
        QVERIFY(odp.wszystkie());
        QCOMPARE(odp.nieoczekiwane, 0);

        const QStringList linie = WydrukForm->podajLinie();
        // Comes before the indexing, since linie[1] and linie[5] would be out of range in a
        // shorter list.
        QVERIFY(linie.size() > 10);
        QVERIFY2(linie[1].contains(QStringLiteral("STREFY DOZOROWE")), qPrintable(linie.mid(0, 4).join(u'\n')));
        QFile f(txt);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString zapisany = QString::fromUtf8(f.readAll());
        // The leading line break is linie[0], which is empty, written out before the heading in
        // linie[1].
        QVERIFY(zapisany.startsWith(QStringLiteral("\n") + linie[1]));
        QVERIFY(zapisany.contains(QStringLiteral("WYJŚCIA PRZEKAŹNIKOWE PK")));

        QVERIFY(QFile::exists(pdf));
        // Placed after the checks on the text file and on the existence of the PDF, so those count
        // even without the tool.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess pr;
        pr.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(pr.waitForFinished(30000));
        const QString t = QString::fromUtf8(pr.readAllStandardOutput());
        QVERIFY2(t.contains(QStringLiteral("STREFY DOZOROWE")), qPrintable(t.left(400)));
        QVERIFY(t.contains(QStringLiteral("WYJŚCIA PRZEKAŹNIKOWE PK")));
        // A zone row: its number and its message.
        const QString wiersz = linie[5].simplified();
        // pdftotext may space the columns differently from the listing, so either the first 20
        // characters must occur as they are or the whole row once runs of spaces are reduced to
        // one.
        QVERIFY2(t.contains(wiersz.left(20)) || t.simplified().contains(wiersz), qPrintable(wiersz));
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this .cpp, so its
// meta-object code has to be compiled along with it.
QTEST_MAIN(TestDialogi)
#include "test_dialogi.moc"
