// The shape and place of windows on a screen of a given size (800x600, or
// the size VARDO_EKRAN gives): one size for an editor whatever its object
// shows, a window that opens scrolled to its top, windows that stay inside
// the screen when a language's texts are twice as long as the Polish ones or
// hold markup, and the port settings window that opens on the values in use.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "pomoc_jezyk.h"
#include "forms/edytory/elementyliniowe/elementylinioweform.h"
#include "forms/edytory/menu.h"
#include "forms/edytory/qelform.h"
#include "forms/lacze/laczenie.h"
#include "forms/lacze/ustawieniaportu.h"
#include "forms/program/oknoglowne.h"
#include "forms/ramka/polozenie.h"
#include "forms/ramka/zawartosc.h"
#include "centrala.h"
#include "element.h"
#include "language.h"
#include "portrs.h"
#include "qel.h"
#include "qov.h"
#include "pomoc_ekran.h"
#include "pomoc_edytorow.h"
#include "pomoc_listaokien.h"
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
    // With VARDO_ZRZUTY set, the window and the whole screen (on a real
    // display: the window where it lies) are saved there as PNGs.
    const QString katalog = qEnvironmentVariable("VARDO_ZRZUTY");
    if (!katalog.isEmpty()) {
        QApplication::processEvents();
        const QString nazwa = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        okno->grab().save(QStringLiteral("%1/%2-okno.png").arg(katalog, nazwa));
        okno->screen()->grabWindow(0).save(QStringLiteral("%1/%2-ekran.png").arg(katalog, nazwa));
    }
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

// The language libraries of the check: every text of the program made
// longer in one way.
enum class Biblioteka {
    Dwukrotna,     // the Polish text twice over
    ZeZnacznikami  // the Polish text in markup, twice: shown as it is, tags and all
};

// The library `b`, built once.
const std::string& biblioteka(Biblioteka b)
{
    static std::map<Biblioteka, std::string> zbudowane;
    if (zbudowane.count(b))
        return zbudowane.at(b);
    // The link states of the main window's status bar keep their Polish
    // texts in the window.
    std::map<int, std::string> okna;
    for (const auto& [id, t] : tekstyStanowLacza())
        okna[id] = t.toStdString();
    std::vector<std::pair<int, std::string>> teksty;
    for (int id = 1; id < 100000; ++id) {
        const std::string t = okna.count(id) ? okna.at(id) : std::string(tekstWlasnyUtf8(id));
        if (t.empty())
            continue;
        const std::string dluzszy = b == Biblioteka::Dwukrotna ? t + t : "<h1>" + t + "</h1><b>" + t + "</b>";
        std::string z;
        for (char c : dluzszy) {
            if (c == '"')
                z += "\"\"";
            else if (c == '\\')
                z += "\\\\";
            else if (c == '\n')
                z += "\\n";
            else if (c == '\t')
                z += "\\t";
            else if (c != '\r')
                z += c;
        }
        teksty.emplace_back(id, z);
    }
    return zbudowane[b] = pomoc::zbudujBiblioteke({{9, 1, teksty}});
}

// Switches the program to the library `b`.
void dluzszeTeksty(const pomoc_gui::Program& p, Biblioteka b)
{
    QFile f(p.sciezka(QStringLiteral("English_lang.dll")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(biblioteka(b).data(), qint64(biblioteka(b).size()));
    f.close();
    // The user's choice of language: its question answered, then the main
    // window captioned afresh.
    odpowiedz(QMessageBox::Yes);
    changeLanguage("english");
    MainForm->ustalNapisy();
    QCOMPARE(QString::fromStdString(language->getName()), QStringLiteral("english"));
    const QString polski = QStringLiteral("Ustawienia Portu RS");
    QCOMPARE(tekst(43001, polski), b == Biblioteka::Dwukrotna ? polski + polski
                                                              : QStringLiteral("<h1>%1</h1><b>%1</b>").arg(polski));
}

void zamknij(QWidget* okno)
{
    static_cast<QDialog*>(okno)->done(QDialog::Rejected);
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

    // With texts twice as long as the Polish ones, or in markup, every
    // window lies inside the screen, its closing buttons in view: the main
    // window (with its model's name, and the link state texts), the port
    // settings opened from a window at the screen's right edge, and every
    // window of the list.
    void windowsStayOnTheScreenWithLongerTexts_data()
    {
        QTest::addColumn<int>("okno");
        QTest::addColumn<int>("biblioteka");
        for (const auto& [b, nazwa] : {std::pair{Biblioteka::Dwukrotna, "doubled"}, {Biblioteka::ZeZnacznikami, "markup"}}) {
            for (int typ : {3, 4, 5, 6})
                QTest::addRow("MainForm type %d, %s", typ, nazwa) << -typ << int(b);
            QTest::addRow("KonfRsForm at the right edge, %s", nazwa) << -100 << int(b);
            for (int i = 0; i < int(oknaListy().size()); ++i)
                QTest::addRow("%s, %s", oknaListy()[size_t(i)].wiersz().constData(), nazwa) << i << int(b);
        }
    }
    void windowsStayOnTheScreenWithLongerTexts()
    {
        QFETCH(int, okno);
        QFETCH(int, biblioteka);
        const int typ = okno >= 0 ? oknaListy()[size_t(okno)].typ : okno == -100 ? 4
                                                                                 : -okno;
        pomoc_gui::Program p(typ);
        dluzszeTeksty(p, Biblioteka(biblioteka));
        if (QTest::currentTestFailed())
            return;
        if (okno < 0 && okno != -100) {
            // The status bar's first panel takes the room of the longest
            // link text.
            MainForm->odswiezStatus();
            QApplication::processEvents();
            sprawdzNaEkranie(MainForm);
            return;
        }
        if (okno == -100) {
            QWidget otwierajacy;
            const QRect pole = MainForm->screen()->availableGeometry();
            otwierajacy.setGeometry(pole.right() - 200, pole.top() + 40, 180, 120);
            otwierajacy.show();
            bool sprawdzone = false;
            wOknie(QStringLiteral("KonfRsForm"), [&](QWidget* m) {
                sprawdzone = true;
                if (QTest::qWaitForWindowExposed(m))
                    sprawdzNaEkranie(m);
                zamknij(m);
            });
            utworzForme(KonfRsForm, &otwierajacy)->exec();
            QVERIFY(sprawdzone);
            delete KonfRsForm;
            return;
        }
        if (!otworzOknoListy(oknaListy()[size_t(okno)], [](TDialogForm* f) { sprawdzNaEkranie(f); }))
            QSKIP("no such objects in this configuration");
    }

    // Windows that open at a size of their own: that size where the screen
    // holds it, within the screen where it does not; and the warning whose
    // answer is given only by its buttons, with none in its title bar.
    void windowsOpenAsTheyAreGiven_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QSize>("rozmiar");
        QTest::addColumn<bool>("bezPrzyciskowTytulu");
        QTest::newRow("event memory") << "WydrukPamieciForm" << QSize(552, 482) << false;
        QTest::newRow("repeated number") << "PowtNrLogicznyForm" << QSize() << true;
    }
    void windowsOpenAsTheyAreGiven()
    {
        QFETCH(QString, nazwa);
        QFETCH(QSize, rozmiar);
        QFETCH(bool, bezPrzyciskowTytulu);
        const auto& lista = oknaListy();
        const auto o = std::find_if(lista.begin(), lista.end(), [&](const OknoListy& x) { return x.nazwa == nazwa; });
        QVERIFY(o != lista.end());
        pomoc_gui::Program p(o->typ);
        bool pokazane = false;
        QVERIFY(otworzOknoListy(*o, [&](TDialogForm* f) {
            pokazane = true;
            sprawdzNaEkranie(f);
            const Qt::WindowFlags w = f->windowFlags();
            if (rozmiar.isValid()) {
                // The window system may round the size by a pixel.
                const QSize r = rozmiar.boundedTo(najwiekszyRozmiar(f));
                QVERIFY2(std::abs(f->width() - r.width()) <= 1 && std::abs(f->height() - r.height()) <= 1,
                         qPrintable(QStringLiteral("%1x%2").arg(f->width()).arg(f->height())));
            }
            if (bezPrzyciskowTytulu) {
                QVERIFY(w.testFlag(Qt::CustomizeWindowHint));
                QVERIFY(w.testFlag(Qt::WindowTitleHint));
                for (const Qt::WindowType przycisk : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                                      Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                                      Qt::WindowContextHelpButtonHint})
                    QVERIFY2(!w.testFlag(przycisk), qPrintable(QString::number(przycisk, 16)));
            }
        }));
        QVERIFY(pokazane);
    }

    // Shown again, the port settings window has the focus on the port and
    // shows the port and the speed in use, not what was typed the last time
    // nor the first speed.
    void portSettingsOpenOnTheValuesInUse_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("predkosc");
        QTest::addColumn<QString>("wpisany");
        QTest::addColumn<bool>("ok");
        QTest::newRow("19200, cancelled") << "ttyS3" << 19200 << "ttyUSB7" << false;
        QTest::newRow("9600, cancelled") << "ttyS3" << 9600 << "ttyUSB7" << false;
        QTest::newRow("19200, chosen") << "ttyACM1" << 19200 << "ttyUSB7" << true;
    }
    void portSettingsOpenOnTheValuesInUse()
    {
        QFETCH(QString, port);
        QFETCH(int, predkosc);
        QFETCH(QString, wpisany);
        QFETCH(bool, ok);
        pomoc_gui::Program p(4);
        PortRS wUzyciuPort(port.toLatin1().constData());
        portRS = &wUzyciuPort;
        auto bezPortu = qScopeGuard([] { portRS = nullptr; });
        portRS->ustalPredkosc(static_cast<unsigned long>(predkosc));
        // The first opening: another port typed, the other speed chosen,
        // then OK or Anuluj.
        wOknie(QStringLiteral("KonfRsForm"), [&](QWidget* m) {
            wpisz(kontrolka<QComboBox>(m, "RSCBox"), wpisany, false);
            auto* s = kontrolka<QComboBox>(m, "SpeedComboBox");
            wybierz(s, s->currentIndex() == 0 ? 1 : 0);
            kontrolka<QAbstractButton>(m, ok ? "OkButton" : "AnulujButton")->click();
        });
        TKonfRsForm* f = utworzForme(KonfRsForm, static_cast<QWidget*>(MainForm));
        f->exec();
        const QString wUzyciu = ok ? wpisany : port;
        const QString predkoscWUzyciu = QString::number(ok ? (predkosc == 9600 ? 19200 : 9600) : predkosc);
        if (ok) {
            // The forced port and speed take effect at the connect window's
            // next attempt.
            portRS->ustalNazwePortu(wpisany.toLatin1().constData());
            portRS->ustalPredkosc(predkoscWUzyciu.toULong());
        }
        QString fokus, pokazanyPort, pokazanaPredkosc;
        wOknie(QStringLiteral("KonfRsForm"), [&](QWidget* m) {
            QWidget* w = m->focusWidget();
            fokus = w ? (w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName() : w->objectName())
                      : QString();
            pokazanyPort = kontrolka<QComboBox>(m, "RSCBox")->currentText();
            pokazanaPredkosc = kontrolka<QComboBox>(m, "SpeedComboBox")->currentText();
            zamknij(m);
        });
        f->exec();
        QCOMPARE(fokus, QStringLiteral("RSCBox"));
        QCOMPARE(pokazanyPort, wUzyciu);
        QCOMPARE(pokazanaPredkosc, predkoscWUzyciu);
        delete KonfRsForm;
    }
};

QTEST_MAIN(TestKsztaltOkien)
#include "test_ksztaltokien.moc"
