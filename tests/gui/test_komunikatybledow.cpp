// Error boxes that name a file, on a screen of 800x600 (or the size
// VARDO_EKRAN gives): a folder and a file name of 200 characters each wrap
// inside the box, which stays inside the screen, and the box still holds the
// whole name and its ".ctr". A printout into a file that cannot be written
// says why, as a save does, in both windows that print.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>
#include <QTextLayout>
#include <QtTest>

#include <functional>

#include "forms/lacze/otwieranieokien.h"
#include "forms/program/oknoglowne.h"
#include "forms/program/wydrukraportu.h"
#include "plikkonfiguracji.h"
#include "pomoc_ekran.h"
#include "pomoc_gui.h"
#include "pomoc_okna.h"
#include "raport.h"

using namespace pomoc_gui;

namespace {

const QChar PODZIAL(0x200B);

// The text a message box shows, without the invisible places to break a line.
QString tekstOkna(QMessageBox* m)
{
    return QString(m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text()).remove(PODZIAL);
}

// The box lies inside the screen's available area, and its text, laid out
// the way its label lays it out (wrapped at word boundaries), fits the
// label's width in every line and its height in all of them.
void sprawdzMiesciSie(QMessageBox* m)
{
    auto* etykieta = m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(etykieta);
    const QRect ekran = m->screen()->availableGeometry();
    QVERIFY2(m->frameGeometry().width() <= ekran.width(),
             qPrintable(QStringLiteral("box %1 px wide on a screen of %2 px").arg(m->frameGeometry().width()).arg(ekran.width())));
    const int szerokosc = etykieta->contentsRect().width();
    QVERIFY(etykieta->geometry().right() < m->width());
    QTextLayout uklad(etykieta->text(), etykieta->font());
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WordWrap);
    uklad.setTextOption(opcje);
    uklad.beginLayout();
    int linie = 0;
    for (QTextLine l = uklad.createLine(); l.isValid(); l = uklad.createLine(), ++linie) {
        l.setLineWidth(szerokosc);
        QVERIFY2(l.naturalTextWidth() <= szerokosc,
                 qPrintable(QStringLiteral("line %1 is %2 px in a label of %3 px: %4")
                                .arg(linie)
                                .arg(l.naturalTextWidth())
                                .arg(szerokosc)
                                .arg(etykieta->text().mid(l.textStart(), l.textLength()))));
    }
    uklad.endLayout();
    QVERIFY(linie > 1);
    QVERIFY(etykieta->heightForWidth(etykieta->width()) <= etykieta->height());
}

// A print dialog sent to a PDF file at `sciezka` (the last printer of its
// list) and accepted as it stands.
Odpowiedz drukujDoPliku(const QString& sciezka)
{
    return [sciezka](QWidget* w) {
        auto* d = qobject_cast<QPrintDialog*>(w);
        QVERIFY2(d, qPrintable(QStringLiteral("not a print dialog: ") + nazwaOkna(w)));
        auto* drukarki = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* plik = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(drukarki && plik);
        drukarki->setCurrentIndex(drukarki->count() - 1);
        plik->setText(sciezka);
        d->accept();
    };
}

}  // namespace

class TestKomunikatyBledow : public QObject {
    Q_OBJECT

public:
    static void initMain() { ustalEkranTestu(); }

private slots:
    void longFileNamesWrapInsideTheBox_data();
    void longFileNamesWrapInsideTheBox();
    void printThatCannotStartSaysWhy_data();
    void printThatCannotStartSaysWhy();
};

void TestKomunikatyBledow::longFileNamesWrapInsideTheBox_data()
{
    QTest::addColumn<int>("przypadek");
    QTest::newRow("configuration saved") << 0;
    QTest::newRow("configuration opened") << 1;
    QTest::newRow("report text saved") << 2;
}

void TestKomunikatyBledow::longFileNamesWrapInsideTheBox()
{
    QFETCH(int, przypadek);
    Program p(4);
    const QString folder = p.sciezka(QString(200, QLatin1Char('k')));
    const std::string sciezka = (folder + QLatin1Char('/') + QString(200, QLatin1Char('n')) + QStringLiteral(".ctr")).toStdString();
    const std::function<void()> polecenia[] = {
        [&] { QVERIFY(!zapiszKonfiguracje(sciezka)); },
        [&] { QVERIFY(otworzKonfiguracje(sciezka) == WynikOtwarcia::BrakPliku); },
        [&] { QVERIFY(!zapiszRaport(sciezka, "x")); },
    };
    const QString s = QString::fromStdString(sciezka);
    const QString komunikaty[] = {
        QStringLiteral("Nie znaleziono pliku  %1 (nie można utworzyć: nie ma takiego pliku lub folderu)").arg(s),
        QStringLiteral("Nie znaleziono pliku  %1 (nie ma takiego pliku lub folderu)").arg(s),
        QStringLiteral("Nie można zapisać pliku %1 (nie można utworzyć: nie ma takiego pliku lub folderu)").arg(s),
    };
    Odpowiedzi odp;
    odp.dodaj(sprawdz(
        [&](QWidget* w) {
            auto* m = qobject_cast<QMessageBox*>(w);
            QVERIFY(m);
            QCOMPARE(tekstOkna(m), komunikaty[przypadek]);
            sprawdzMiesciSie(m);
        },
        nacisnij(QMessageBox::Ok)));
    polecenia[przypadek]();
    QVERIFY(odp.wszystkie());
}

void TestKomunikatyBledow::printThatCannotStartSaysWhy_data()
{
    QTest::addColumn<bool>("pamiec");
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("powod");
    const QString brak = QStringLiteral("brak/wydruk.pdf");
    const QString przezPlik = QStringLiteral("zwykly/wydruk.pdf");
    const QString nieMa = QStringLiteral("nie ma takiego pliku lub folderu");
    const QString nieFolder = QStringLiteral("część ścieżki nie jest folderem");
    QTest::newRow("report, missing folder") << false << brak << nieMa;
    QTest::newRow("report, through a regular file") << false << przezPlik << nieFolder;
    QTest::newRow("event memory, missing folder") << true << brak << nieMa;
    QTest::newRow("event memory, through a regular file") << true << przezPlik << nieFolder;
}

void TestKomunikatyBledow::printThatCannotStartSaysWhy()
{
    QFETCH(bool, pamiec);
    QFETCH(QString, sciezka);
    QFETCH(QString, powod);
    Program p(4);
    QFile zwykly(p.sciezka(QStringLiteral("zwykly")));
    QVERIFY(zwykly.open(QIODevice::WriteOnly));
    zwykly.close();
    const QString cel = p.sciezka(sciezka);

    // Each step names its window: the event memory window is active again
    // between the print dialog and the message box.
    Odpowiedzi odp;
    const QString okno = QStringLiteral("WydrukPamieciForm");
    if (pamiec)
        odp.gdy(okno, nacisnij("DrukujButton"));
    odp.krok([](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; }, drukujDoPliku(cel));
    odp.gdy(QStringLiteral("QMessageBox"),
            sprawdz(
                [&](QWidget* w) {
                    QCOMPARE(tekstOkna(static_cast<QMessageBox*>(w)),
                             QStringLiteral("Nie można zapisać pliku %1 (%2)").arg(cel, powod));
                },
                nacisnij(QMessageBox::Ok)));
    if (pamiec) {
        odp.gdy(okno, nacisnij("AnulujButton"));
        pokazWydrukPamieci(MainForm);
    } else {
        TWydrukForm* okno = podajWydrukForm(MainForm);
        okno->show();
        kontrolka<QAbstractButton>(okno, "DrukujButton")->click();
        okno->hide();
    }
    QVERIFY(odp.wszystkie());
    QCOMPARE(odp.nieoczekiwane, 0);
    QVERIFY(!QFileInfo::exists(cel));
}

QTEST_MAIN(TestKomunikatyBledow)
#include "test_komunikatybledow.moc"
