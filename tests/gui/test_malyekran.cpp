// Every window on a small screen: opened the way a user opens it, on a screen
// of 800x600 (or the size VARDO_EKRAN gives, "1366x768"), each window lies
// inside the screen with room for a window manager's frame, every push button
// can be reached (the buttons that close the window without scrolling), and
// an editor keeps its size while it steps through its objects. On a screen
// where a window's contents fit, nothing in it scrolls.
#include <QAbstractButton>
#include <QAction>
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

#include <functional>
#include <vector>

#include "forms/edytory/elementyliniowe/powtorzonynumer.h"
#include "forms/edytory/menu.h"
#include "forms/edytory/qelform.h"
#include "forms/lacze/bledytransmisji.h"
#include "forms/lacze/ilezdarzen.h"
#include "forms/lacze/laczenie.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/lacze/transmisja.h"
#include "forms/lacze/ustawieniaportu.h"
#include "forms/lacze/wydrukpamieci.h"
#include "forms/lacze/wysylkakonfiguracji.h"
#include "forms/program/bladpliku.h"
#include "forms/program/postepxml.h"
#include "forms/program/wyborjezyka.h"
#include "forms/program/zapiszzmiany.h"
#include "forms/ramka/edytor.h"
#include "element.h"
#include "jav90.h"
#include "pomoc_edytorow.h"
#include "pomoc_okna.h"
#include "qel.h"
#include "stos.h"
#include "wud.h"

namespace {

// The screen the test runs on.
QSize rozmiarEkranu()
{
    const QStringList r = qEnvironmentVariable("VARDO_EKRAN", QStringLiteral("800x600")).split(QLatin1Char('x'));
    return r.size() == 2 ? QSize(r[0].toInt(), r[1].toInt()) : QSize(800, 600);
}

bool malyEkran() { return rozmiarEkranu().width() < 1024; }

// A window manager's frame: a title bar and thin borders.
const QMargins RAMKA(4, 30, 4, 4);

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

// Closes a window the test opened, without a question.
void zamknij(QWidget* okno)
{
    static_cast<QDialog*>(okno)->done(QDialog::Rejected);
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

using Otwarcie = std::function<void()>;

// A window and how the user reaches it from the main window.
struct Okno {
    QString nazwa;                         // the window's object name; empty: the editor of menu item `pozycja`
    int typ;                               // panel type
    Otwarcie otworz;                       // returns once the window has closed
    std::function<void()> przygotuj = {};  // what the configuration must hold first
    const char* pozycja = nullptr;         // the menu item of an editor of the main menu
};

// The main window's menu item.
Otwarcie menu(const char* pozycja)
{
    return [pozycja] {
        QAction* a = MainForm->pozycja(pozycja);
        QVERIFY2(a && a->isEnabled(), pozycja);
        a->trigger();
    };
}

// Then, in window `okno`, the button `przycisk` (after `przed`), the window
// closed once what the button opened has.
Otwarcie dalej(Otwarcie wczesniej, const char* okno, const char* przycisk,
               std::function<void(QWidget*)> przed = {})
{
    return [=] {
        wOknie(QString::fromLatin1(okno), [=](QWidget* w) {
            if (przed)
                przed(w);
            auto* b = kontrolka<QAbstractButton>(w, przycisk);
            QVERIFY2(b && b->isEnabled(), przycisk);
            b->click();
            zamknij(w);
        });
        wczesniej();
    };
}

// A window of the program shown modally from the main window.
template <class T>
Otwarcie modalnie(T* (*podaj)(QWidget*))
{
    return [podaj] { podaj(MainForm)->exec(); };
}
// A link error window, as a stopped transfer shows it.
template <class T, class... Argumenty>
Otwarcie bledu(T*& global, Argumenty... argumenty)
{
    return [&global, argumenty...] { utworzForme(global, static_cast<QWidget*>(MainForm), argumenty...)->pokaz(); };
}
template <class T, class F>
Otwarcie modalnie(T*& global, F ustaw)
{
    return [&global, ustaw] {
        T* f = utworzForme(global, static_cast<QWidget*>(MainForm));
        ustaw(f);
        f->exec();
    };
}

void deklarujModulyJav90()
{
    QCOMPARE(tablicaJav90[0]->ustalMaskeBek(1), 0);
    QCOMPARE(tablicaJav90[0]->ustalMaskeBoj(1), 0);
    QCOMPARE(tablicaJav90[0]->ustalMaskeBuv(1), 0);
}

std::function<void()> wariantQel(int wariant)
{
    return [wariant] {
        QCOMPARE(tablicaQel[0]->ustalWariant(wariant), 0);
        stos->dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, tablicaQel[0]->podajRodzajZrodla(), 4, wariant == 18 ? 0 : 1, 0);
    };
}

const std::vector<Okno>& okna()
{
    static const std::vector<Okno> t = [] {
        std::vector<Okno> o;
        for (const EdytorMenu& e : edytoryMenu())
            for (int typ : {3, 4, 5, 6})
                o.push_back({QString(), typ, menu(e.pozycja), {}, e.pozycja});
        // The criteria list of QEL 1, the one its variant takes.
        const Otwarcie lista = dalej(menu("ElementyQEL1"), "QelForm", "StrefyButton");
        const Otwarcie jav90 = menu("JAV90001");
        const Otwarcie wud = menu("CentraleWUD1");
        auto zWierszem = [](QWidget* w) { kontrolka<QTableView>(w, "ListaStringGrid")->selectRow(0); };
        auto dodaj = [&o](const char* nazwa, int typ, Otwarcie otworz, std::function<void()> przygotuj = {}) {
            o.push_back({QString::fromLatin1(nazwa), typ, std::move(otworz), std::move(przygotuj)});
        };
        // Through elements of other types: an undeclared one, a QEL, a detector.
        dodaj("ElementyLinioweForm", 6, menu("Elementyliniowe1"), [] {
            QCOMPARE(tablicaElementow[1]->ustalTyp(Qel::KOD_TYPU), 0);
            QCOMPARE(tablicaElementow[liczbaElementowLinii - 1]->ustalTyp(1), 0);
        });
        dodaj("KomunikatForm", 4, dalej(menu("Strefy1"), "StrefyForm", "ModyfikujButton"));
        dodaj("ListaStrefForm", 4, lista, wariantQel(18));
        dodaj("StrefyDodaj2Form", 4, dalej(lista, "ListaStrefForm", "Button1"), wariantQel(18));
        dodaj("StrefyDodajForm", 4, dalej(lista, "ListaStrefForm", "Button3", zWierszem), wariantQel(18));
        dodaj("ListaQelForm", 4, lista, wariantQel(11));
        dodaj("ListaQovForm", 6, lista, wariantQel(14));
        dodaj("QelDodajForm", 4, dalej(lista, "ListaQelForm", "Button1"), wariantQel(11));
        dodaj("QovDodajForm", 6, dalej(lista, "ListaQovForm", "Button1"), wariantQel(14));
        dodaj("BiwPkForm", 3, dalej(menu("PakietyBIW1"), "BiwForm", "PkKonfButton"));
        dodaj("BiwLkForm", 3, dalej(menu("PakietyBIW1"), "BiwForm", "LkKonfButton"));
        dodaj("BekForm", 4, dalej(jav90, "Jav90Form", "Bek1Button"), deklarujModulyJav90);
        dodaj("BojForm", 4, dalej(jav90, "Jav90Form", "Boj1Button"), deklarujModulyJav90);
        dodaj("BuvForm", 4, dalej(jav90, "Jav90Form", "BuvButton"), deklarujModulyJav90);
        dodaj("WyjsciePkForm", 4, dalej(wud, "WudForm", "Button1"));
        dodaj("WejscieLkForm", 4, dalej(wud, "WudForm", "Button2"));
        dodaj("BohForm", 4, dalej(wud, "WudForm", "BohButton"), [] { tablicaWud[0]->ustalModulBoh(1); });
        dodaj("PowtNrLogicznyForm", 4, modalnie(PowtNrLogicznyForm, [](TPowtNrLogicznyForm* f) {
                  f->ustalNumer(12);
                  f->ustalNazwe(QStringLiteral("QEL"));
                  f->ustalLinie(2);
                  f->ustalElement(17);
              }));
        dodaj("AboutForm", 4, menu("Informacje"));
        dodaj("WersjaForm", 4, menu("Wersja1"));
        dodaj("RaportForm", 4, menu("Wydrukkonfiguracji2"));
        dodaj("WydrukForm", 4, dalej(menu("Wydrukkonfiguracji2"), "RaportForm", "WyjdzButton"));
        dodaj("BladPlikuForm", 4, modalnie(&podajBladPlikuForm));
        dodaj("ZapiszForm", 4, modalnie(&podajZapiszForm));
        dodaj("PostepXMLForm", 4, modalnie(&podajPostepXMLForm));
        dodaj("WyborLangForm", 4, modalnie(&podajWyborLangForm));
        dodaj("WyborCentraliForm", 4, [] { pokazWyborCentrali(MainForm); });
        dodaj("LaczenieForm", 4, [] {
            // Searching a port of its own, idle while it is looked at.
            ustalZrodloPortow([] { return QStringList{QStringLiteral("ttyVRD9")}; });
            TLaczenieForm* f = utworzForme(LaczenieForm, static_cast<QWidget*>(MainForm));
            f->ustalInterwaly(3600000, 3600000);
            f->exec();
            ustalZrodloPortow(nullptr);
        });
        dodaj("KonfRsForm", 4, modalnie(KonfRsForm, [](TKonfRsForm*) {}));
        dodaj("BladLaczeniaForm", 4, modalnie(BladLaczeniaForm, [](TBladLaczeniaForm* f) { f->ustalKomunikat(402); }));
        dodaj("WyslKonfForm", 4, modalnie(WyslKonfForm, [](TWyslKonfForm*) {}));
        dodaj("IleZdarzenForm", 4, modalnie(IleZdarzenForm, [](TIleZdarzenForm* f) { f->ustalTryb(0); }));
        dodaj("WydrukPamieciForm", 4, modalnie(WydrukPamieciForm, [](TWydrukPamieciForm*) {}));
        dodaj("TransKoniecForm", 4, [] {
            TTransKoniecForm f(MainForm);
            f.setObjectName(QStringLiteral("TransKoniecForm"));
            f.pokaz(0, false);
        });
        dodaj("BrakKomForm", 4, bledu(BrakKomForm));
        dodaj("BrakDostForm", 4, bledu(BrakDostForm));
        dodaj("BladTransForm", 4, bledu(BladTransForm));
        dodaj("BrakPortuForm", 4, bledu(BrakPortuForm));
        dodaj("TransZakonczForm", 4, bledu(TransZakonczForm));
        dodaj("BladDanychForm", 4, [] {
            utworzForme(BladDanychForm, static_cast<QWidget*>(MainForm), false)->ustalElement(3);
            BladDanychForm->pokaz();
        });
        dodaj("BladDanychPlikuForm", 4, [] { pokazBladDanychPliku(MainForm, 3); });
        return o;
    }();
    return t;
}

}  // namespace

class TestMalyEkran : public QObject {
    Q_OBJECT

public:
    // The screen, before the application starts: the offscreen platform with
    // one screen of the size under test and no frames of its own (the frame
    // the windows leave room for is a window manager's).
    static void initMain()
    {
        static QTemporaryDir katalog;
        const QString plik = katalog.filePath(QStringLiteral("ekran.json"));
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("no screen configuration");
        const QSize e = rozmiarEkranu();
        f.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "ekran", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96}]})")
                    .arg(e.width())
                    .arg(e.height())
                    .toUtf8());
        f.close();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(plik));
    }

private slots:
    void everyWindowFitsTheScreen_data()
    {
        QTest::addColumn<int>("indeks");
        for (int i = 0; i < int(okna().size()); ++i) {
            const Okno& o = okna()[size_t(i)];
            QTest::addRow("%s type %d", o.pozycja ? o.pozycja : qPrintable(o.nazwa), o.typ) << i;
        }
    }
    void everyWindowFitsTheScreen()
    {
        QFETCH(int, indeks);
        const Okno& o = okna()[size_t(indeks)];
        pomoc_gui::Program p(o.typ);
        if (o.przygotuj)
            o.przygotuj();
        if (QTest::currentTestFailed())
            return;
        if (o.pozycja && (!MainForm->pozycja(o.pozycja)->isVisible() || !MainForm->pozycja(o.pozycja)->isEnabled()))
            QSKIP("no such editor for this panel");
        bool sprawdzone = false;
        pomoc_gui::gdyModalne(
            [&](QWidget* m) { return qobject_cast<TDialogForm*>(m) && (o.nazwa.isEmpty() || m->objectName() == o.nazwa); },
            [&](QWidget* m) {
                sprawdzone = true;
                if (!QTest::qWaitForWindowExposed(m))
                    QTest::qFail("window not exposed", __FILE__, __LINE__);
                else {
                    zrzut(m, o.typ);
                    sprawdzOkno(m);
                    if (!QTest::currentTestFailed())
                        sprawdzBezPrzewijania(m);
                    if (!QTest::currentTestFailed())
                        sprawdzKroki(m);
                }
                zamknij(m);
            });
        o.otworz();
        QVERIFY2(sprawdzone, qPrintable(o.nazwa));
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
        zamknij(f);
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
