// Every window on a small screen: opened the way a user opens it, on a screen
// of 800x600 (or the size VARDO_EKRAN gives, "1366x768"), each window lies
// inside the screen with room for a window manager's frame, every push button
// can be reached (the buttons that close the window without scrolling), and
// an editor keeps its size while it steps through its objects. On a screen
// where a window's contents fit, nothing in it scrolls.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

#include "centrala.h"
#include "forms/edytory/qelform.h"
#include "forms/ramka/edytor.h"
#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "pomoc_czcionka.h"
#include "pomoc_edytorow.h"
#include "pomoc_ekran.h"
#include "pomoc_listaokien.h"
#include "pomoc_okna.h"
#include "qel.h"

namespace {

using pomoc_gui::ramkaMenedzeraOkien;
using pomoc_gui::rozmiarEkranu;
using pomoc_gui::ustalEkranTestu;

bool malyEkran() { return rozmiarEkranu().width() < 1024; }

const QMargins RAMKA = ramkaMenedzeraOkien();

QString opisProstokata(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QString opis(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The buttons that close the window: those of its button boxes, and the
// window's own OK and cancel buttons of a list laid out in a column.
bool czyZamyka(const QAbstractButton* b)
{
    static const QStringList nazwy = {QStringLiteral("OkButton"), QStringLiteral("OKButton"),
                                      QStringLiteral("WyjdzButton"), QStringLiteral("AnulujButton"),
                                      QStringLiteral("Button4"), QStringLiteral("ZakonczButton")};
    return qobject_cast<const QDialogButtonBox*>(b->parentWidget()) || nazwy.contains(b->objectName());
}

// The scrolling areas (not the grids and text views, which scroll their own
// rows) between a control and its window.
std::vector<QScrollArea*> obszary(QWidget* w, QWidget* okno)
{
    std::vector<QScrollArea*> wynik;
    for (QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
        if (auto* a = qobject_cast<QScrollArea*>(p))
            wynik.push_back(a);
    return wynik;
}

// Whether all of `w` shows: every widget between it and the window holds it
// whole.
bool calyWidoczny(QWidget* w, QWidget* okno)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect r(w->mapTo(p, QPoint(0, 0)), w->size());
        if (!p->rect().contains(r))
            return false;
        if (p == okno)
            break;
    }
    return true;
}

// The window on the screen with room for a frame, every button within reach.
void sprawdzOkno(QWidget* okno)
{
    const QRect pole = okno->screen()->availableGeometry();
    QCOMPARE(pole.size(), rozmiarEkranu());
    const QRect r = okno->frameGeometry();
    QVERIFY2(pole.contains(r), qPrintable(opisProstokata(r)));
    const QSize zRamka = okno->size().grownBy(RAMKA);
    QVERIFY2(zRamka.width() <= pole.width() && zRamka.height() <= pole.height(),
             qPrintable(QStringLiteral("%1x%2 with a frame").arg(zRamka.width()).arg(zRamka.height())));
    for (QAbstractButton* b : okno->findChildren<QPushButton*>()) {
        if (b->window() != okno || !b->isVisibleTo(okno))
            continue;
        const std::vector<QScrollArea*> a = obszary(b, okno);
        if (czyZamyka(b))
            QVERIFY2(a.empty(), qPrintable(opis(b) + QStringLiteral(" scrolls away")));
        for (QScrollArea* s : a)
            s->ensureWidgetVisible(b, 0, 0);
        QVERIFY2(calyWidoczny(b, okno), qPrintable(opis(b) + QStringLiteral(" is cut off")));
    }
}

// Where the screen holds a window's contents, nothing in it scrolls.
void sprawdzBezPrzewijania(QWidget* okno)
{
    if (malyEkran())
        return;
    for (QScrollArea* s : okno->findChildren<QScrollArea*>())
        QVERIFY2(!s->verticalScrollBar()->isVisible() && !s->horizontalScrollBar()->isVisible(),
                 qPrintable(opis(s) + QStringLiteral(" scrolls on a large screen")));
}

// An editor keeps its size through its objects: the next one and the last.
void sprawdzKroki(QWidget* okno)
{
    auto* e = qobject_cast<TEdytorForm*>(okno);
    QComboBox* lista = e ? e->podajListeNumerow() : nullptr;
    if (!lista || lista->count() < 2)
        return;
    const QSize rozmiar = okno->size();
    for (int i : {1, int(lista->count()) - 1}) {
        wybierz(lista, i);
        QApplication::processEvents();
        QCOMPARE(okno->size(), rozmiar);
    }
}

// With VARDO_ZRZUTY set, the window is saved there as a PNG and its size
// logged.
void zrzut(QWidget* okno, int typ)
{
    const QString katalog = qEnvironmentVariable("VARDO_ZRZUTY");
    if (katalog.isEmpty())
        return;
    qInfo("%s type %d: %dx%d", qPrintable(okno->objectName()), typ, okno->width(), okno->height());
    okno->grab().save(QStringLiteral("%1/%2-%3.png").arg(katalog, okno->objectName()).arg(typ));
}

}  // namespace

class TestMalyEkran : public QObject {
    Q_OBJECT

public:
    // The screen, before the application starts: the offscreen platform with
    // one screen of the size under test and no frames of its own (the frame
    // the windows leave room for is a window manager's).
    static void initMain() { ustalEkranTestu(); }

private slots:
    void everyWindowFitsTheScreen_data() { daneOkienListy(); }
    void everyWindowFitsTheScreen()
    {
        QFETCH(int, okno);
        const OknoListy& o = oknaListy()[size_t(okno)];
        pomoc_gui::Program p(o.typ);
        const bool jest = otworzOknoListy(o, [&o](TDialogForm* m) {
            zrzut(m, o.typ);
            sprawdzOkno(m);
            if (!QTest::currentTestFailed())
                sprawdzBezPrzewijania(m);
            if (!QTest::currentTestFailed())
                sprawdzKroki(m);
        });
        if (!jest)
            QSKIP("no such objects in this configuration");
    }

    // With a larger system font (120 dpi) on an 800x600 screen the windows
    // whose rows are widest fold them as the others do: nothing scrolls
    // sideways and every caption shows whole. The line element editor on
    // each panel of its zone devices and on a HUP, the zone list, the QAM
    // and QOV editors and the JAV 9000 module windows.
    void largerFontFoldsTheWidestWindows_data()
    {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<int>("typElementu");
        // clang-format off
        const std::pair<const char*, int> elementy[] = {{"KEB", 1}, {"KYL", 4}, {"KYL 90", 12}, {"KAG", 20}, {"HUP", 80}};
        // clang-format on
        for (const auto& [nazwa, kod] : elementy)
            QTest::addRow("line element %s", nazwa) << "ElementyLinioweForm" << kod;
        for (const char* okno : {"ListaStrefForm", "ElementyQAM1", "ElementyQOV1", "BojForm", "BuvForm"})
            QTest::newRow(okno) << QString::fromLatin1(okno) << 0;
    }
    void largerFontFoldsTheWidestWindows()
    {
        QFETCH(QString, okno);
        QFETCH(int, typElementu);
        if (rozmiarEkranu() != QSize(800, 600))
            QSKIP("an 800x600 screen only");
        pomoc_gui::WiekszaCzcionka czcionka;
        const auto& lista = oknaListy();
        const auto o = std::find_if(lista.begin(), lista.end(), [&](const OknoListy& x) {
            return !x.wariant && (x.nazwa == okno || (x.pozycja && QLatin1String(x.pozycja) == okno));
        });
        QVERIFY(o != lista.end());
        pomoc_gui::Program p(4);
        if (typElementu)
            QCOMPARE(tablicaElementow[0]->ustalTyp(typElementu), 0);
        bool pokazane = false;
        const bool jest = otworzOknoListy(*o, [&](TDialogForm* f) {
            pokazane = true;
            QApplication::processEvents();
            zrzut(f, typElementu);
            pomoc_gui::sprawdzPrzyciskiBezPrzewijaniaWBok(f);
            if (!QTest::currentTestFailed())
                pomoc_gui::sprawdzNapisyCale(f);
        });
        QVERIFY(jest && pokazane);
    }

    // Every window class of the program is the class of a window of the list
    // (or a base of one): a window added to the program and not to the list
    // is found here. The rows the test above did not show are shown now.
    void everyWindowClassIsInTheList()
    {
        const auto klasy = lista_okien::klasyOkienProgramu();
        for (const char* k : {"TDialogForm", "TEdytorForm", "TMainForm", "TQelForm", "THupForm", "TSygnalizatoryForm"})
            QVERIFY2(klasy.count(k), k);
        const QList<QByteArray> brak = klasyBezOkienListy<pomoc_gui::Program>();
        QVERIFY2(brak.isEmpty(), brak.join(' ').constData());
    }

    // The frame's scrolling area on a window of its own, taller than any
    // screen: the rows scroll, the buttons below them stay in view, and a
    // row hidden before the first showing stays hidden.
    void tallWindowScrollsAboveItsButtons()
    {
        TDialogForm okno(nullptr, TDialogForm::Rodzaj::Okno);
        okno.setObjectName(QStringLiteral("Wysokie"));
        auto* uklad = new QVBoxLayout(&okno);
        const int wierszy = rozmiarEkranu().height() / 10;
        for (int i = 0; i < wierszy; ++i)
            uklad->addWidget(new QLineEdit(QString::number(i), &okno));
        auto* ukryty = new QLabel(QStringLiteral("ukryty"), &okno);
        ukryty->hide();
        uklad->addWidget(ukryty);
        auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
        uklad->addWidget(przyciski);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        auto* obszar = okno.findChild<QScrollArea*>();
        QVERIFY(obszar);
        QTRY_VERIFY(obszar->verticalScrollBar()->isVisible());
        QVERIFY(obszar->isAncestorOf(okno.findChildren<QLineEdit*>().back()));
        QVERIFY(!obszar->isAncestorOf(przyciski));
        QVERIFY(ukryty->isHidden());
        QVERIFY(okno.findChildren<QLineEdit*>().back()->isVisibleTo(&okno));
        sprawdzOkno(&okno);
    }

    // A shown window whose texts grow past the screen and which then shows a
    // section below them: the long label wraps, a caption that cannot wrap
    // gives way, and the window stays inside the screen.
    void shownWindowKeepsToTheScreenAsItGrows()
    {
        TDialogForm okno(nullptr, TDialogForm::Rodzaj::OknoWlasne);
        okno.setObjectName(QStringLiteral("Rosnace"));
        auto* uklad = new QVBoxLayout(&okno);
        auto* etykieta = new QLabel(QStringLiteral("krótki"), &okno);
        auto* pole = new QCheckBox(QStringLiteral("pole"), &okno);
        auto* sekcja = new QLabel(&okno);
        sekcja->setFixedHeight(rozmiarEkranu().height() / 2);
        sekcja->hide();
        for (QWidget* w : {static_cast<QWidget*>(etykieta), static_cast<QWidget*>(pole), static_cast<QWidget*>(sekcja)})
            uklad->addWidget(w);
        uklad->setSizeConstraint(QLayout::SetFixedSize);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        etykieta->setText(QStringList(200, QStringLiteral("słowo")).join(QLatin1Char(' ')));
        pole->setText(QString(300, QLatin1Char('x')));
        sekcja->show();
        QApplication::processEvents();
        QApplication::processEvents();
        sprawdzOkno(&okno);
        QVERIFY(etykieta->wordWrap());
        QVERIFY(etykieta->height() > 2 * etykieta->fontMetrics().height());
        QVERIFY(pole->width() < pole->minimumSizeHint().width());
        QVERIFY(sekcja->isVisible());
    }

    // The QEL editor on firmware that offers fire-alarm inputs: once the
    // user unlocks them, the window takes the input modes it now shows, as
    // far as the screen allows.
    void qelEditorMakesRoomForTheUnlockedInputModes()
    {
        pomoc_gui::Program p(4);
        const QByteArray id("KRX7900V4.0");
        QCOMPARE(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(id.constData()), int(id.size())), 40);
        for (int n = 0; n < liczbaQel; ++n)
            tablicaQel[n]->ustalOpcjePozarowa(0);
        odpowiedz(QMessageBox::Yes);
        TQelForm* f = utworzForme(QelForm, static_cast<QWidget*>(MainForm));
        f->ustalNumer(1);
        f->show();
        QTRY_VERIFY(f->czyPelnyUklad());
        QTRY_VERIFY(kontrolka(f, "Wejscie2ComboBox")->isVisible());
        QApplication::processEvents();
        sprawdzOkno(f);
        sprawdzBezPrzewijania(f);
        lista_okien::zamknij(f);
    }

    void mainWindowFitsTheScreen_data()
    {
        QTest::addColumn<int>("typ");
        for (int typ : {3, 4, 5, 6})
            QTest::addRow("type %d", typ) << typ;
    }
    void mainWindowFitsTheScreen()
    {
        QFETCH(int, typ);
        pomoc_gui::Program p(typ);
        zrzut(MainForm, typ);
        sprawdzOkno(MainForm);
        sprawdzBezPrzewijania(MainForm);
    }
};

QTEST_MAIN(TestMalyEkran)
#include "test_malyekran.moc"
