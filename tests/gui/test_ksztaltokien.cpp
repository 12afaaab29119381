// The shape of windows on a screen of a given size (800x600, or the size
// VARDO_EKRAN gives): one size for an editor whatever its object shows, and
// a window that opens scrolled to its top.
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <string>
#include <vector>

#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "forms/edytory/menu.h"
#include "forms/edytory/qelform.h"
#include "forms/program/oknoglowne.h"
#include "forms/ramka/okno.h"
#include "forms/ramka/zawartosc.h"
#include "centrala.h"
#include "element.h"
#include "qel.h"
#include "qov.h"
#include "pomoc_ekran.h"
#include "pomoc_edytorow.h"
#include "pomoc_menu.h"
#include "pomoc_okna.h"

namespace {

QString opisProstokata(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The window, its frame included, inside the screen's free area, and the
// push buttons outside its scrolling contents (the buttons that close it)
// shown whole.
void sprawdzNaEkranie(QWidget* okno)
{
    // With VARDO_ZRZUTY set, the window is saved there as a PNG.
    const QString katalog = qEnvironmentVariable("VARDO_ZRZUTY");
    if (!katalog.isEmpty())
        okno->grab().save(QStringLiteral("%1/%2-%3.png").arg(katalog, okno->objectName(), QString::fromLatin1(QTest::currentDataTag())));
    const QRect pole = okno->screen()->availableGeometry();
    QCOMPARE(pole.size(), pomoc_gui::rozmiarEkranu());
    const QRect r = okno->frameGeometry();
    QVERIFY2(pole.contains(r), qPrintable(okno->objectName() + QLatin1Char(' ') + opisProstokata(r)));
    // Neither the window nor the least its layout lets it take passes the
    // screen (a window system grows a window to its least size).
    const QSize najmniejszy = okno->minimumSize().expandedTo(okno->minimumSizeHint());
    for (const QSize& s : {okno->size(), najmniejszy}) {
        const QSize zRamka = s.grownBy(pomoc_gui::ramkaMenedzeraOkien());
        QVERIFY2(zRamka.width() <= pole.width() && zRamka.height() <= pole.height(),
                 qPrintable(QStringLiteral("%1: %2x%3 with a frame").arg(okno->objectName()).arg(zRamka.width()).arg(zRamka.height())));
    }
    const QScrollArea* zawartosc = obszarZawartosci(okno);
    for (QPushButton* b : okno->findChildren<QPushButton*>()) {
        if (b->window() != okno || !b->isVisibleTo(okno) || (zawartosc && zawartosc->isAncestorOf(b)))
            continue;
        const QRect w(b->mapTo(okno, QPoint(0, 0)), b->size());
        QVERIFY2(okno->rect().contains(w), qPrintable(b->objectName() + QStringLiteral(" is cut off")));
    }
}

// Whether the window's contents scroll sideways.
bool przewijaWBok(const QWidget* okno)
{
    const QScrollArea* a = obszarZawartosci(okno);
    return a && a->horizontalScrollBar()->maximum() > 0;
}

}  // namespace

class TestKsztaltOkien : public QObject {
    Q_OBJECT

public:
    static void initMain() { pomoc_gui::ustalEkranTestu(); }

private slots:
    // The line element editor opened on an element of each type, then
    // stepped through the elements of all the others: one size throughout,
    // the size of the widest type's panel, so that where the screen has room
    // no panel scrolls sideways.
    void lineElementEditorHasOneSizeForEveryType_data()
    {
        QTest::addColumn<int>("pierwszy");
        QTest::newRow("undeclared") << 0;
        QTest::newRow("detector with general modes") << 1;
        QTest::newRow("detector with sensor boxes") << 20;
        QTest::newRow("detector with a heat class") << 12;
        QTest::newRow("QEL") << Qel::KOD_TYPU;
        QTest::newRow("QOV") << Qov::KOD_TYPU;
    }
    void lineElementEditorHasOneSizeForEveryType()
    {
        QFETCH(int, pierwszy);
        pomoc_gui::Program p(5);
        std::vector<int> typy = {pierwszy};
        for (int t : {0, 1, 20, 12, Qel::KOD_TYPU, Qov::KOD_TYPU})
            if (t != pierwszy)
                typy.push_back(t);
        for (size_t i = 0; i < typy.size(); ++i)
            if (typy[i])
                QCOMPARE(tablicaElementow[i]->ustalTyp(typy[i]), 0);
        TElementyLinioweForm* f = utworzForme(ElementyLinioweForm, static_cast<QWidget*>(MainForm));
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QApplication::processEvents();
        const QSize rozmiar = f->size();
        const bool mamiejsce = rozmiar.width() < najwiekszyRozmiar(f).width();
        for (size_t i = 0; i < typy.size(); ++i) {
            wpisz(f->podajListeNumerow(), QString::number(i + 1), false);
            QApplication::processEvents();
            QCOMPARE(f->podajNumer(), int(i + 1));
            QCOMPARE(f->size(), rozmiar);
            if (mamiejsce)
                QVERIFY2(!przewijaWBok(f), qPrintable(QStringLiteral("type %1 scrolls sideways").arg(typy[i])));
        }
        f->ustalZatwierdzone(1);
        f->close();
        delete ElementyLinioweForm;
    }

    // The QEL editor on firmware that offers fire-alarm inputs keeps its
    // size whatever the unlock question is answered.
    void qelEditorKeepsItsSizeOverTheUnlockQuestion_data()
    {
        QTest::addColumn<int>("odpowiedz");
        QTest::newRow("Tak") << int(QMessageBox::Yes);
        QTest::newRow("Nie") << int(QMessageBox::No);
    }
    void qelEditorKeepsItsSizeOverTheUnlockQuestion()
    {
        QFETCH(int, odpowiedz);
        pomoc_gui::Program p(4);
        const QByteArray id("KRX7900V4.0");
        QCOMPARE(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(id.constData()), int(id.size())), 40);
        for (int n = 0; n < liczbaQel; ++n)
            tablicaQel[n]->ustalOpcjePozarowa(0);
        QSize przedPytaniem;
        bool zapytano = false;
        pomoc_gui::gdyModalne([](QWidget* m) { return qobject_cast<QMessageBox*>(m) != nullptr; },
                              [&](QWidget* m) {
                                  zapytano = true;
                                  przedPytaniem = QelForm->size();
                                  static_cast<QMessageBox*>(m)->button(QMessageBox::StandardButton(odpowiedz))->click();
                              });
        TQelForm* f = utworzForme(QelForm, static_cast<QWidget*>(MainForm));
        f->ustalNumer(1);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QTRY_VERIFY(zapytano);
        QTest::qWait(50);
        QCOMPARE(f->czyPelnyUklad(), odpowiedz == QMessageBox::Yes);
        QCOMPARE(f->size(), przedPytaniem);
        sprawdzNaEkranie(f);
        f->hide();
    }

    // A window opens scrolled to its top, whatever the user scrolled to the
    // last time it was open.
    void editorOpensScrolledToItsTop_data()
    {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<int>("typ");
        for (int i = 0; i < int(edytoryMenu().size()); ++i)
            for (int typ : {4, 6})
                QTest::addRow("%s type %d", edytoryMenu()[size_t(i)].pozycja, typ) << i << typ;
    }
    void editorOpensScrolledToItsTop()
    {
        QFETCH(int, indeks);
        QFETCH(int, typ);
        const EdytorMenu& e = edytoryMenu()[size_t(indeks)];
        pomoc_gui::Program p(typ);
        bool przewiniete = false;
        const bool jest = wEdytorzeMenu(e, MainForm, [&](TDialogForm* okno) {
            for (QScrollArea* a : okno->findChildren<QScrollArea*>())
                for (QScrollBar* b : {a->verticalScrollBar(), a->horizontalScrollBar()})
                    if (b->maximum() > 0) {
                        b->setValue(b->maximum());
                        przewiniete = true;
                    }
        });
        if (!jest)
            QSKIP("no such objects in this configuration");
        if (!przewiniete)
            QSKIP("nothing scrolls on this screen");
        wEdytorzeMenu(e, MainForm, [&](TDialogForm* okno) {
            for (QScrollArea* a : okno->findChildren<QScrollArea*>()) {
                QCOMPARE(a->verticalScrollBar()->value(), a->verticalScrollBar()->minimum());
                QCOMPARE(a->horizontalScrollBar()->value(), a->horizontalScrollBar()->minimum());
            }
        });
    }
};

QTEST_MAIN(TestKsztaltOkien)
#include "test_ksztaltokien.moc"
