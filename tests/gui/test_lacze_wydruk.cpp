// The event memory's listing, XML and printout, the configuration printout
// read back from its PDF, and the connect dialog's animation.
#include <QCheckBox>
#include <QFontMetricsF>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPageLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstring>

#include "centrala.h"
#include "forms/lacze/laczenie.h"
#include "forms/lacze/wydrukpamieci.h"
#include "forms/program/wyborraportu.h"
#include "forms/program/wydrukraportu.h"
#include "forms/ramka/drukwierszy.h"
#include "pamieczdarzen.h"
#include "pomoc_gui.h"
#include "pomoc_konfiguracji.h"
#include "stanowisko.h"

// Qt Test runs the private slots in the order declared, and a slot with a partner named `_data`
// runs once for each row the partner adds. The slots share no fields. What they touch in common is
// reached through globals such as `pamiecZdarzen`, so those that use it create their own
// `Stanowisko` and set the count, type and read counter again before adding records.
class TestLaczeWydruk : public QObject {
    Q_OBJECT

private slots:
    void animacjaLaczenia();
    void listingIXml();
    void numeryZCzasuOdczytu_data();
    void numeryZCzasuOdczytu();
    void wydrukKonfiguracjiMaKazdyZnak_data();
    void wydrukKonfiguracjiMaKazdyZnak();
};

namespace {

// Lines without their trailing blanks; empty ones left out.
QStringList bezPustych(const QStringList& linie)
{
    // Leading blanks stay, so indentation still counts when lines are compared: "  a  ", "   ",
    // "b" gives "  a", "b".
    QStringList w;
    for (QString l : linie) {
        // The emptiness check comes first because `back()` may not be called on an empty string.
        while (!l.isEmpty() && l.back().isSpace())
            l.chop(1);
        if (!l.isEmpty())
            w << l;
    }
    return w;
}

// The text pdftotext finds inside the printable area of the printer's page
// (what lies outside it is lost on paper), read in columns of `znak` points,
// its lines without trailing blanks, page breaks and empty lines; nothing
// when pdftotext did not run.
QStringList tekstObszaruDruku(const QPrinter& drukarka, double znak)
{
    // Taken in points because pdftotext is run at 72 dpi, where one pixel is one point, so the
    // crop options can use these numbers directly.
    const QRectF r = drukarka.pageLayout().paintRect(QPageLayout::Point);
    QProcess pdf;
    // `-fixed` lays the text out on a grid of the given character width, so blanks inside a line
    // come back as the same number of columns. The crop options take whole numbers, hence the
    // rounding. The last "-" sends the text to standard output.
    pdf.start(QStringLiteral("pdftotext"),
              {QStringLiteral("-layout"), QStringLiteral("-fixed"), QString::number(znak), QStringLiteral("-r"),
               QStringLiteral("72"), QStringLiteral("-x"),
               QString::number(qCeil(r.x())), QStringLiteral("-y"), QString::number(qCeil(r.y())),
               QStringLiteral("-W"), QString::number(qFloor(r.width())), QStringLiteral("-H"),
               QString::number(qFloor(r.height())), drukarka.outputFileName(), QStringLiteral("-")});
    // `waitForFinished` also returns false when the program could not be started, so a missing
    // pdftotext ends here too.
    if (!pdf.waitForFinished(60000) || pdf.exitCode() != 0)
        return {};
    // The form feed has to go before the split, or it would stick to the first line of the
    // following page and spoil a comparison.
    return bezPustych(QString::fromUtf8(pdf.readAllStandardOutput()).remove(QLatin1Char('\f')).split(u'\n'));
}

}  // namespace

// Ticks the form by hand instead of waiting for a timer, and notes which of the labels Image0 to
// Image10 is showing after each tick. The expected list holds only if the animation has not been
// advanced before.
void TestLaczeWydruk::animacjaLaczenia()
{
    if (!LaczenieForm)
        LaczenieForm = new TLaczenieForm(nullptr);
    // Frame 0 first, then the picture swings 1 .. 10 .. 1 every tick.
    QList<int> widoczne;
    for (int t = 0; t < 22; ++t) {
        LaczenieForm->tikRysowania();
        // Every label not hidden is recorded, so a tick showing two pictures or none shifts the
        // list and fails the comparison. `isHidden` is used because `isVisible` would be false for
        // children of a window that was never shown.
        for (int i = 0; i <= 10; ++i)
            if (!pomoc_gui::kontrolka<QLabel>(LaczenieForm, QStringLiteral("Image%1").arg(i))->isHidden())
                widoczne << i;
    }
    const QList<int> oczekiwane = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3};
    QCOMPARE(widoczne, oczekiwane);
    // A picture of the form is kept only when the variable names a directory, and only after the
    // comparison has passed.
    const QString katalog = qEnvironmentVariable("VARDO_ZRZUTY");
    if (!katalog.isEmpty())
        LaczenieForm->grab().save(katalog + QStringLiteral("/LaczenieForm_animacja.png"));
}

// Loads records 3 and 4 of a memory holding 10 and checks the same two records as a listing and as
// XML, first as type 0, then as type 2. The printing part uses its own 150 lines, and the end
// clears the read counter to check the empty case.
void TestLaczeWydruk::listingIXml()
{
    Stanowisko s(4);
    // Records as the panel sends them: a byte, the number, two bytes, the text.
    auto dodaj = [](int nr, const char* tekst) {
        // The number goes in high byte first. The text is copied with its closing zero, which is
        // why one is added to its length.
        std::vector<uint8_t> r = {0, uint8_t(nr >> 8), uint8_t(nr), 0, 0};
        r.insert(r.end(), tekst, tekst + std::strlen(tekst) + 1);
        return pamiecZdarzen->dodajZdarzenie(r.data(), int(r.size()));
    };
    const uint8_t liczba[] = {0, 0, 0, 0, 10};
    QVERIFY(pamiecZdarzen->ustalLiczbeZdarzen(liczba, 5) == 10);
    pamiecZdarzen->ustalTypPamieci(0);
    QCOMPARE(pamiecZdarzen->ustalPierwsze(3), 0);
    pamiecZdarzen->ustalLiczbeOdczytanych(0);
    QCOMPARE(dodaj(3, "Alarm & <strefa>\r2026-12-01\r12:00"), 0);
    QCOMPARE(dodaj(4, "Uszkodzenie\r2026-12-02"), 0);
    const QStringList w = wierszePamieci(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    QCOMPARE(w[1], QString::fromUtf8("Pamięć zdarzeń"));
    QVERIFY(w[2].startsWith(QString::fromUtf8("Data odczytu: ")));
    QCOMPARE(w[4], QString());
    // Numbers count back from the newest: with 10 in the memory, record 3 is 10 - 3 + 1 = 8 and
    // record 4 is 7.
    QCOMPARE(w[5], QStringLiteral("---8---"));
    QCOMPARE(w[6], QStringLiteral("Alarm & <strefa>"));
    QVERIFY(w.contains(QStringLiteral("---7---")));
    const std::string x = xmlPamieci();
    // The parts split at `\r` become separate elements, and `&`, `<` and `>` must come out
    // escaped.
    QVERIFY(x.find("<nr>8</nr><message>Alarm &amp; &lt;strefa&gt;</message><date>2026-12-01</date>"
                   "<message>12:00</message>") != std::string::npos);
    QXmlStreamReader r(QByteArray::fromStdString(x));
    // `atEnd` turns true on a parse error as well, so the loop always ends and `hasError` tells
    // the two cases apart.
    while (!r.atEnd())
        r.readNext();
    QVERIFY(!r.hasError());

    // The alarm memory: the last record read first, no number lines.
    pamiecZdarzen->ustalTypPamieci(2);
    const std::string a = xmlPamieci();
    QVERIFY(a.find("<alarm_memory><event><nr>Uszkodzenie</nr>") != std::string::npos);
    const QStringList la = wierszePamieci(QDateTime::currentDateTime());
    QCOMPARE(la[1], QString::fromUtf8("Pamięć alarmów"));
    // Index 5 is the first line after the five heading lines. For type 0 it held the number, here
    // it already holds the text.
    QCOMPARE(la[5], QStringLiteral("Uszkodzenie"));
    QVERIFY(la.filter(QRegularExpression(QStringLiteral("^---\\d+---$"))).isEmpty());

    // Printed into a PDF: every line, two lines of margin and four free at
    // the bottom of each page.
    pamiecZdarzen->ustalTypPamieci(0);
    QTemporaryDir katalog;
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(katalog.filePath(QStringLiteral("pamiec.pdf")));
    QStringList wiersze;
    for (int i = 1; i <= 150; ++i)
        wiersze << QStringLiteral("wiersz %1").arg(i);
    const QFont czcionka(QStringLiteral("DejaVu Sans Mono"), 10);
    // Asked for with the same printer and font as the printing below, since the page count worked
    // out later depends on both.
    const UkladWydruku u = ukladStrony(drukarka, czcionka);
    QVERIFY(u.liniiNaStronie > 10);
    QVERIFY(drukujWiersze(drukarka, wiersze, czcionka, QStringLiteral("Nagłówek")) > 0);
    QProcess pdf;
    pdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), drukarka.outputFileName(), QStringLiteral("-")});
    // Without pdftotext only these checks drop out. The slot is not skipped, so the listing and
    // XML checks still count.
    if (pdf.waitForFinished(20000) && pdf.exitCode() == 0) {
        const QString tekst = QString::fromUtf8(pdf.readAllStandardOutput());
        QVERIFY(tekst.contains(QStringLiteral("wiersz 1")));
        QVERIFY(tekst.contains(QStringLiteral("wiersz 150")));
        // Pages: the first holds lines 3 to n (n - 2 of them), each further
        // one lines 2 to n (n - 1).
        const int n = u.liniiNaStronie;
        // The added n - 2 rounds the division up. With n = 60 the first page takes 58 lines, 92
        // are left, and (92 + 58) / 59 = 2 further pages, so 3 in all. pdftotext ends each page
        // with a form feed, which is what gets counted.
        const int strony = 150 <= n - 2 ? 1 : 1 + (150 - (n - 2) + n - 2) / (n - 1);
        QCOMPARE(int(tekst.count(QLatin1Char('\f'))), strony);
    }

    // With nothing read: the heading lines and an empty root.
    pamiecZdarzen->ustalLiczbeOdczytanych(0);
    pamiecZdarzen->ustalTypPamieci(0);
    QCOMPARE(wierszePamieci(QDateTime::currentDateTime()).size(), 5);
    QCOMPARE(xmlPamieci(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><event_memory></event_memory>"));
}

// There is no column for the expected numbers, because they must be the same in all sixteen rows.
void TestLaczeWydruk::numeryZCzasuOdczytu_data()
{
    QTest::addColumn<int>("liczba");
    QTest::addColumn<QString>("wyjscie");
    // The panel's count after the read (0 is refused and keeps it) × each
    // output of the window.
    for (const int liczba : {17, 3, 1, 0})
        for (const char* wyjscie : {"screen", "text", "xml", "print"})
            QTest::addRow("count %d, %s", liczba, wyjscie) << liczba << QString::fromLatin1(wyjscie);
}

// Reads ten events, then changes the panel's count while the window is open, and collects the
// event numbers from one output. Numbering by the new count would show: with 3, the first event
// would be 3 instead of 10 and later ones would fall below 1.
void TestLaczeWydruk::numeryZCzasuOdczytu()
{
    QFETCH(int, liczba);
    QFETCH(QString, wyjscie);
    if (wyjscie == QStringLiteral("print") && QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    Stanowisko s(4);
    // Events 1 .. 10 read while the panel holds 10.
    auto ustalLiczbe = [](int n) {
        const uint8_t d[] = {0, 0, 0, uint8_t(n >> 8), uint8_t(n)};
        return pamiecZdarzen->ustalLiczbeZdarzen(d, 5);
    };
    QCOMPARE(ustalLiczbe(10), 10);
    pamiecZdarzen->ustalTypPamieci(0);
    QCOMPARE(pamiecZdarzen->ustalZakres(1, 10), 0);
    pamiecZdarzen->ustalLiczbeOdczytanych(0);
    for (int nr = pamiecZdarzen->podajPierwsze(); nr <= pamiecZdarzen->podajOstatnie(); ++nr) {
        std::vector<uint8_t> r = {0, uint8_t(nr >> 8), uint8_t(nr), 0, 0};
        const std::string tekst = "Zdarzenie\r2026-12-01";
        r.insert(r.end(), tekst.begin(), tekst.end() + 1);
        QCOMPARE(pamiecZdarzen->dodajZdarzenie(r.data(), int(r.size())), 0);
    }
    // The window is open while the count changes; the screen is looked at
    // again once it reopens.
    auto* okno = utworzForme(WydrukPamieciForm, nullptr);
    okno->show();
    // The result is not checked, since a count of 0 is refused.
    ustalLiczbe(liczba);
    // The optional minus lets a number below zero be captured and reported as a mismatch instead
    // of being missed.
    QRegularExpression wzor(QStringLiteral("^---(-?\\d+)---$"));
    QStringList linie;
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("pamiec"));
    if (wyjscie == QStringLiteral("screen")) {
        // Showing a window that is already visible does nothing, so it has to be hidden first.
        okno->hide();
        okno->show();
        linie = okno->findChild<QPlainTextEdit*>(QStringLiteral("WydrukRichEdit"))->toPlainText().split(u'\n');
    } else if (wyjscie == QStringLiteral("text")) {
        QVERIFY(okno->zapiszTekst(sciezka));
    } else if (wyjscie == QStringLiteral("xml")) {
        QVERIFY(okno->zapiszXML(sciezka));
        wzor.setPattern(QStringLiteral("<nr>(-?\\d+)</nr>"));
    } else {
        QPrinter drukarka(QPrinter::HighResolution);
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(sciezka);
        QVERIFY(okno->drukujNa(drukarka));
        const QFont czcionka = okno->findChild<QPlainTextEdit*>(QStringLiteral("WydrukRichEdit"))->font();
        // Turns the width of one character from printer dots into points: 100 dots at 1200 dpi are
        // 100 * 72 / 1200 = 6 points.
        const double znak = QFontMetricsF(QFont(czcionka, &drukarka)).horizontalAdvance(QLatin1Char('M')) * 72.0 /
                            drukarka.resolution();
        linie = tekstObszaruDruku(drukarka, znak);
    }
    if (wyjscie == QStringLiteral("text") || wyjscie == QStringLiteral("xml")) {
        QFile f(sciezka);
        QVERIFY(f.open(QIODevice::ReadOnly));
        linie = QString::fromUtf8(f.readAll()).split(u'\n');
    }
    okno->hide();
    QList<int> numery;
    // Several matches per line are allowed for, because the XML need not put each event on its own
    // line. Trimming lets the anchored pattern match indented lines.
    for (const QString& l : linie)
        for (auto m = wzor.globalMatch(l.trimmed()); m.hasNext();)
            numery << m.next().captured(1).toInt();
    // As the read numbered them: the newest is 1.
    const QList<int> oczekiwane = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    QCOMPARE(numery, oczekiwane);
}

void TestLaczeWydruk::wydrukKonfiguracjiMaKazdyZnak_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("pionowo");
    QTest::newRow("VARDO 7900 A4") << 4 << true;
    QTest::newRow("VARDO 7100 A4") << 6 << true;
    QTest::newRow("VARDO 7100 A4 landscape") << 6 << false;
}

// Selects everything for the report, prints it, and compares the PDF with the lines the form
// itself returns, so no expected text is stored here.
void TestLaczeWydruk::wydrukKonfiguracjiMaKazdyZnak()
{
    QFETCH(int, typ);
    QFETCH(bool, pionowo);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    Stanowisko s(typ, typ);
    QVERIFY(pomoc::zmienKonfiguracje() > 0);
    // Every class, every object.
    TRaportForm* wybor = podajRaportForm(nullptr);
    for (QCheckBox* c : wybor->findChildren<QCheckBox*>())
        c->setChecked(true);
    // Radio buttons in one group exclude each other, so checking the "Wszystkie" one clears its
    // neighbours.
    for (QRadioButton* r : wybor->findChildren<QRadioButton*>())
        if (r->objectName().startsWith(QStringLiteral("Wszystkie")))
            r->setChecked(true);
    // The choices made in the controls have to be turned into flags before `wypelnij` builds the
    // lines.
    wybor->ustalFlagiWydruku();
    TWydrukForm* wydruk = podajWydrukForm(wybor);
    wydruk->wypelnij();
    const QStringList linie = wydruk->podajLinie();
    qsizetype najdluzsza = 0;
    for (const QString& l : linie)
        najdluzsza = std::max(najdluzsza, l.size());
    QVERIFY2(najdluzsza > 96, qPrintable(QString::number(najdluzsza)));  // wider than 10 pt on A4

    QTemporaryDir katalog;
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    drukarka.setPageOrientation(pionowo ? QPageLayout::Portrait : QPageLayout::Landscape);
    drukarka.setOutputFileName(katalog.filePath(QStringLiteral("raport.pdf")));
    const int strony = wydruk->drukujNa(drukarka);
    QVERIFY(strony > 1);
    // Read back in the printed font's character columns.
    const QFont czcionka = czcionkaWydruku(drukarka, linie, czcionkaRaportu());
    const double znak = QFontMetricsF(QFont(czcionka, &drukarka)).horizontalAdvance(QLatin1Char('M')) * 72.0 /
                        drukarka.resolution();
    const QStringList pdf = tekstObszaruDruku(drukarka, znak);
    QVERIFY(!pdf.isEmpty());
    // Line by line, every character, nothing else.
    const QStringList raport = bezPustych(linie);
    // Stops at the shorter list so that the first differing line is reported with both texts.
    // Missing or extra lines at the end are caught by the size comparison after it.
    for (qsizetype i = 0; i < std::min(raport.size(), pdf.size()); ++i)
        QVERIFY2(pdf[i] == raport[i], qPrintable(QStringLiteral("line %1:\n%2\n%3").arg(i).arg(raport[i], pdf[i])));
    QCOMPARE(pdf.size(), raport.size());
    // The page arithmetic of the font the lines were printed in.
    const UkladWydruku u = ukladStrony(drukarka, czcionka);
    const int n = u.liniiNaStronie;
    // Counts `linie`, not `raport`, because empty lines take up room on the page too.
    const int l = int(linie.size());
    // At n = 60, 58 lines still fit on one page, while 59 give 1 + 59 / 59 = 2.
    QCOMPARE(strony, l <= n - 2 ? 1 : 1 + (l - (n - 2) + n - 2) / (n - 1));
    wydruk->hide();
    wybor->hide();
}

// Supplies `main` with the application object that the forms need. The moc include below is
// required because a class with `Q_OBJECT` is defined in a source file.
QTEST_MAIN(TestLaczeWydruk)
#include "test_lacze_wydruk.moc"
