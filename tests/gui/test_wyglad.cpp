// How the editors look and move: each opens centred on its opener, inside
// the screen, wide enough for its title; Tab goes through the number frame,
// the data fields in reading order, then OK and Anuluj, and never stops on a
// read-only box.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QtTest>

#include "forms/edytory/menu.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/klawiatura.h"
#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "element.h"
#include "typelementu.h"
#include "forms/listy/wyborwejsc.h"
#include "pomoc_edytorow.h"
#include "pomoc_menu.h"

namespace {

// The controls Tab stops on, in the order Tab visits them from the focus.
QList<QWidget*> przystankiTab(QWidget* okno)
{
    QList<QWidget*> wynik;
    if (!QTest::qWaitForWindowActive(okno))
        return wynik;
    for (QWidget* w = QApplication::focusWidget(); w && w->window() == okno && !wynik.contains(w);
         w = QApplication::focusWidget()) {
        wynik << w;
        QTest::keyClick(w, Qt::Key_Tab);
    }
    return wynik;
}

QString opis(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QRect wOknie(const QWidget* w, const QWidget* okno)
{
    return QRect(w->mapTo(okno, QPoint(0, 0)), w->size());
}

// The focus chain of a shown editor: the number frame first, OK and Anuluj
// last, nothing read-only, and between them no step back up the window
// (except into a column further right) nor back left within a row.
void sprawdzTab(QWidget* okno)
{
    const QList<QWidget*> p = przystankiTab(okno);
    QStringList nazwy;
    for (QWidget* w : p)
        nazwy << opis(w);
    QVERIFY2(p.size() >= 3, qPrintable(nazwy.join(u' ')));
    for (QWidget* w : p)
        QVERIFY2(!czyTylkoDoOdczytu(w), qPrintable(opis(w) + QStringLiteral(" is read-only: ") + nazwy.join(u' ')));
    // The chain is a ring: it starts where it enters the top row (the row of
    // the number frame) from outside it.
    qsizetype gora = 0;
    for (qsizetype i = 1; i < p.size(); ++i)
        if (wOknie(p[i], okno).top() < wOknie(p[gora], okno).top())
            gora = i;
    const QRect rzad = wOknie(p[gora], okno);
    auto wRzedzie = [&](const QWidget* w) {
        const QRect r = wOknie(w, okno);
        return r.top() <= rzad.bottom() && rzad.top() <= r.bottom();
    };
    qsizetype pierwszy = -1;
    for (qsizetype i = 0; i < p.size() && pierwszy < 0; ++i)
        if (wRzedzie(p[i]) && !wRzedzie(p[(i + p.size() - 1) % p.size()]))
            pierwszy = i;
    QVERIFY2(pierwszy >= 0, qPrintable(nazwy.join(u' ')));
    const QList<QWidget*> k = p.mid(pierwszy) + p.mid(0, pierwszy);
    auto* edytor = qobject_cast<TEdytorForm*>(okno);
    if (QWidget* lista = edytor ? edytor->podajListeNumerow() : nullptr) {
        const QRect ramka = wOknie(lista->parentWidget(), okno);
        QVERIFY2(wOknie(k.front(), okno).top() < ramka.bottom(), qPrintable(nazwy.join(u' ')));
    }
    nazwy.clear();
    for (QWidget* w : k)
        nazwy << opis(w);
    const QString lancuch = nazwy.join(u' ');
    QVERIFY2(nazwy.size() >= 2 && nazwy.back() == QStringLiteral("AnulujButton"), qPrintable(lancuch));
    QVERIFY2(nazwy[nazwy.size() - 2] == QStringLiteral("OkButton") ||
                 nazwy[nazwy.size() - 2] == QStringLiteral("WyjdzButton") ||
                 nazwy[nazwy.size() - 2] == QStringLiteral("OKButton") ||
                 nazwy[nazwy.size() - 2] == QStringLiteral("Button1"),
             qPrintable(lancuch));
    for (qsizetype i = 1; i + 2 < k.size(); ++i) {
        if (edytor && edytor->podajListeNumerow())
            QVERIFY2(!wRzedzie(k[i]) || wRzedzie(k[i - 1]), qPrintable(lancuch));
        const QRect a = wOknie(k[i - 1], okno), b = wOknie(k[i], okno);
        const bool wyzej = b.bottom() < a.top();
        // The number frame's list may come before its "<<" button.
        const bool wRzedzieWlewo = b.right() < a.left() && b.top() <= a.bottom() && a.top() <= b.bottom() &&
                                   !(wRzedzie(k[i - 1]) && wRzedzie(k[i]));
        const bool dalejWPrawo = b.left() >= a.right();
        QVERIFY2(!(wyzej && !dalejWPrawo) && !wRzedzieWlewo,
                 qPrintable(opis(k[i - 1]) + QStringLiteral(" -> ") + opis(k[i]) + QStringLiteral(": ") + lancuch));
    }
}

// The window inside its screen's free area, centred on its opener where it
// fits, and wide enough for its title.
void sprawdzMiejsce(QWidget* okno, QWidget* otwierajacy)
{
    const QRect pole = okno->screen()->availableGeometry();
    const QRect r = okno->frameGeometry();
    // Never taller than the screen; wider only where the contents' least
    // width is (the test screen is narrower than any laptop's).
    QVERIFY2(r.top() >= pole.top() && r.bottom() <= pole.bottom() &&
                 (okno->minimumWidth() > pole.width() || (r.left() >= pole.left() && r.right() <= pole.right())),
             qPrintable(QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y())));
    const QPoint s = otwierajacy->frameGeometry().center() - r.center();
    QRect wSrodku = r;
    wSrodku.moveCenter(otwierajacy->frameGeometry().center());
    if (pole.contains(wSrodku))
        QVERIFY2(s.manhattanLength() <= 4, qPrintable(QStringLiteral("off centre by %1,%2").arg(s.x()).arg(s.y())));
    QFont f = QApplication::font("QMdiSubWindowTitleBar");
    f.setBold(true);
    QVERIFY(okno->width() >= QFontMetrics(f).horizontalAdvance(okno->windowTitle()));
}

// Opens a menu editor from a shown window (twice: the first opening and a
// later one) and runs `sprawdz` on it.
void wMenuEdytorze(const EdytorMenu& e, const std::function<void(QWidget* okno, QWidget* otwierajacy)>& sprawdz)
{
    QWidget otwierajacy;
    QRect r(QPoint(0, 0), QSize(300, 200));
    r.moveCenter(otwierajacy.screen()->availableGeometry().center());
    otwierajacy.setGeometry(r);
    otwierajacy.show();
    for (int raz = 0; raz < 2; ++raz) {
        const bool sprawdzone =
            wEdytorzeMenu(e, &otwierajacy, [&](TDialogForm* okno) { sprawdz(okno, &otwierajacy); });
        if (!sprawdzone && raz == 0)
            QSKIP("no such objects in this configuration");
        QVERIFY2(sprawdzone, e.pozycja);
        if (QTest::currentTestFailed())
            return;
    }
}

}  // namespace

class TestWyglad : public QObject {
    Q_OBJECT

private slots:
    void menuEditors_data()
    {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<int>("typ");
        for (int i = 0; i < int(edytoryMenu().size()); ++i)
            for (int typ : {3, 6})
                QTest::addRow("%s type %d", edytoryMenu()[size_t(i)].pozycja, typ) << i << typ;
    }
    void menuEditors()
    {
        QFETCH(int, indeks);
        QFETCH(int, typ);
        Srodowisko s(typ);
        wMenuEdytorze(edytoryMenu()[size_t(indeks)], [](QWidget* okno, QWidget* otwierajacy) {
            sprawdzTab(okno);
            if (!QTest::currentTestFailed())
                sprawdzMiejsce(okno, otwierajacy);
        });
    }

    // The QOV picker with its details open stays inside the screen with its
    // title bar, OK and Anuluj in view.
    void qovPickerWithDetailsFitsTheScreen()
    {
        Srodowisko s(6);
        QWidget otwierajacy;
        otwierajacy.setGeometry(200, 150, 300, 200);
        otwierajacy.show();
        TQovDodajForm* p = utworzForme(QovDodajForm, &otwierajacy);
        p->ustalNumer(1);
        p->show();
        kontrolka<QAbstractButton>(p, "SzczegolyButton")->click();
        QVERIFY(p->czySzczegoly());
        QTRY_VERIFY(kontrolka(p, "SzczegolyPanelObszar")->isVisible());
        const QRect pole = p->screen()->availableGeometry();
        // clang-format off
        QVERIFY2(pole.contains(p->frameGeometry()), qPrintable(QStringLiteral("%1x%2+%3+%4").arg(p->frameGeometry().width())
                     .arg(p->frameGeometry().height()).arg(p->frameGeometry().x()).arg(p->frameGeometry().y())));
        // clang-format on
        for (const char* przycisk : {"WyjdzButton", "AnulujButton"}) {
            QWidget* b = kontrolka(p, przycisk);
            QVERIFY(p->rect().contains(QRect(b->mapTo(p, QPoint(0, 0)), b->size())));
        }
        delete QovDodajForm;
    }

    // The line element editor keeps its size, and "Następny >>" its place,
    // from an element of one type to an element of another.
    void lineElementEditorKeepsItsSizeAcrossTypes()
    {
        Srodowisko s(6);
        QCOMPARE(tablicaElementow[1]->ustalTyp(64), 0);
        QWidget otwierajacy;
        otwierajacy.show();
        TElementyLinioweForm* f = utworzForme(ElementyLinioweForm, &otwierajacy);
        f->ustalNumer(1);
        f->show();
        QAbstractButton* nastepny = kontrolka<QAbstractButton>(f, "NastepnyButton");
        const QSize rozmiar = f->size();
        const QPoint miejsce = nastepny->mapTo(f, QPoint(0, 0));
        nastepny->click();
        QCOMPARE(f->podajNumer(), 2);
        QCOMPARE(f->size(), rozmiar);
        QCOMPARE(nastepny->mapTo(f, QPoint(0, 0)), miejsce);
        delete ElementyLinioweForm;
    }

    // The message editor: wide enough for its title with the zone number,
    // and its preview shows the lines as they are stored (characters the
    // code page lacks as what replaces them).
    void messageEditorShowsItsTitleAndWhatIsStored()
    {
        Srodowisko s;
        QWidget otwierajacy;
        otwierajacy.setGeometry(200, 150, 300, 200);
        otwierajacy.show();
        std::string zapisany(64, ' ');
        utworzForme(KomunikatForm, &otwierajacy)
            ->ustalKomunikat({TKomunikatForm::tytul(1, 128), [&](int k) { return zapisany.substr(size_t(k - 1) * 32, 32); },
                              [&](const std::string& t) { zapisany = t; }, [] {}});
        KomunikatForm->show();
        sprawdzMiejsce(KomunikatForm, &otwierajacy);
        wpisz(kontrolka(KomunikatForm, "KomPart1Edit"), QStringLiteral("Żółw Жук €5 ✓ koniec"), false);
        const QString podglad = kontrolka<QPlainTextEdit>(KomunikatForm, "KomunikatMemo")->toPlainText();
        kontrolka<QAbstractButton>(KomunikatForm, "OKButton")->click();
        QVERIFY(podglad.startsWith(QStringLiteral("Żółw ")));
        QCOMPARE(podglad.split(QLatin1Char('\n')).at(0), doEkranu(zapisany.substr(0, 32)));
        delete KomunikatForm;
    }
};

QTEST_MAIN(TestWyglad)
#include "test_wyglad.moc"
