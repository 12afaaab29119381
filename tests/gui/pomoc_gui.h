// Widget test helpers: answering modal windows (message boxes, file dialogs,
// the program's own dialogs) the moment they appear, finding controls by
// object name and reading what a field shows.
//
//   pomoc_gui::Odpowiedzi odp;
//   odp.dodaj(pomoc_gui::nacisnij("ZapiszButton"));         // the program's dialog
//   odp.dodaj(pomoc_gui::wybierzPlik("/tmp/x.ctr"));          // the file dialog it opens
//   odp.dodaj(pomoc_gui::nacisnij(QMessageBox::Yes));        // a question box
//   ... trigger the command ...
//   QVERIFY(odp.wszystkie());
//
// Steps can also name the window they are for, or stand for each showing:
//   odp.kliknij("TransKoniecForm", "OkButton").odpowiedz(QMessageBox::No);
//   odp.zawsze("BrakKomForm", ...);   // each time it comes
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <type_traits>

namespace pomoc_gui {

// What to do with a modal window once it is the active one.
using Odpowiedz = std::function<void(QWidget*)>;
// Which window a step is for.
using Pasuje = std::function<bool(QWidget*)>;

// The name a step finds a window by: message boxes and file dialogs by their
// class, the program's own windows by object name.
inline QString nazwaOkna(QWidget* w)
{
    if (qobject_cast<QMessageBox*>(w))
        return QStringLiteral("QMessageBox");
    if (qobject_cast<QFileDialog*>(w))
        return QStringLiteral("QFileDialog");
    return w->objectName();
}

// The stand-in kontrolka gives for a missing control of type T: a control of
// that type (of a concrete one where T is abstract).
template <class T>
struct Zastepca {
    using Typ = T;
};
template <>
struct Zastepca<QAbstractButton> {
    using Typ = QPushButton;
};

// The control of this object name and type in a window. A missing one fails
// the test with a message naming the window and the control, and gives a
// stand-in of its type that belongs to no window, so that the test ends
// with that failure instead of crashing at its first use.
template <class T = QWidget>
T* kontrolka(const QObject* okno, const QString& nazwa)
{
    T* k = okno->findChild<T*>(nazwa);
    if (!k) {
        const QString w = okno->objectName().isEmpty() ? QString::fromLatin1(okno->metaObject()->className())
                                                       : okno->objectName();
        const QString opis = QStringLiteral("no %1 \"%2\" in window %3")
                                 .arg(QLatin1String(T::staticMetaObject.className()), nazwa, w);
        QTest::qFail(qPrintable(opis), __FILE__, __LINE__);
        // Kept to the end of the run: the test may still hold it. A type
        // with no stand-in gives null, as findChild does.
        using Z = typename Zastepca<T>::Typ;
        if constexpr (!std::is_abstract_v<Z> && std::is_constructible_v<Z, std::nullptr_t>) {
            k = new Z(nullptr);
            k->setObjectName(QStringLiteral("(missing) ") + nazwa);
        }
    }
    return k;
}

// What a field shows, as text: a line edit's (a time field is one) or a
// label's text, a combo box's current text, a spin box's text, a check box
// as "1" (checked) or "0". Any other control fails the test.
inline QString tekstPola(const QWidget* pole)
{
    if (auto* c = qobject_cast<const QComboBox*>(pole))
        return c->currentText();
    if (auto* e = qobject_cast<const QLineEdit*>(pole))
        return e->text();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(pole))
        return s->text();
    if (auto* b = qobject_cast<const QCheckBox*>(pole))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* l = qobject_cast<const QLabel*>(pole))
        return l->text();
    const QString opis = pole ? QStringLiteral("%1 \"%2\" is no field with a text")
                                    .arg(QLatin1String(pole->metaObject()->className()), pole->objectName())
                              : QStringLiteral("no field to read");
    QTest::qFail(qPrintable(opis), __FILE__, __LINE__);
    return {};
}

// How a step of Odpowiedzi waits for its window (see there).
struct OpcjeKroku {
    bool poKolei = true;      // waits for the in-order steps added before it
    bool staly = false;       // not used up
    bool wTymTescie = false;  // dropped when its test function ends
};

// Answers the modal windows a test brings up. Each step names the window it
// is for and what to do with it; how it waits is set per step (Opcje):
//  - in order (the default): only the first step not yet used is tried, so
//    windows must come in the order the steps were added; or at any time,
//    tried against every window while the step is unused;
//  - used once (the default), or standing: answers its window each time it
//    comes and no in-order step is for it;
//  - for the test function that added it only: dropped unused once another
//    test function (or data row) runs, so it never answers a later test's
//    window.
// A window no step is for is left alone (a transfer window, say, that closes
// by itself). A step's action runs from the event loop, not inside the
// watch, so a window it opens in turn is answered too; one action per
// showing: the same window is answered again only after another window was
// active over it or it was hidden. Only when a window stays unanswered for
// `cierpliwoscMs` is it closed and counted in `nieoczekiwane`: a guard that
// turns a hang into a failure, never a step of a test.
class Odpowiedzi : public QObject {
public:
    using Dzialanie = Odpowiedz;
    using Opcje = OpcjeKroku;

    explicit Odpowiedzi(int cierpliwoscMs = 60000, QObject* rodzic = nullptr)
        : QObject(rodzic), cierpliwosc(cierpliwoscMs)
    {
        zegar.setInterval(10);
        QObject::connect(&zegar, &QTimer::timeout, this, [this] { tik(); });
        zegar.start();
    }

    // The general step: `dzialanie` on the window `pasuje` accepts.
    Odpowiedzi& krok(Pasuje pasuje, Odpowiedz dzialanie, Opcje opcje = {})
    {
        kroki.push_back({std::move(pasuje), std::move(dzialanie), opcje, biezacyTest()});
        return *this;
    }
    // In order, for whatever modal window comes next.
    Odpowiedzi& dodaj(Odpowiedz o)
    {
        return krok([](QWidget*) { return true; }, std::move(o));
    }
    // In order, for the window named `okno` (see nazwaOkna).
    Odpowiedzi& gdy(const QString& okno, Odpowiedz dzialanie)
    {
        return krok(wgNazwy(okno), std::move(dzialanie));
    }
    // Standing: whenever window `okno` comes and the next step is not for it.
    Odpowiedzi& zawsze(const QString& okno, Odpowiedz dzialanie)
    {
        return krok(wgNazwy(okno), std::move(dzialanie), {false, true, false});
    }
    // In order: clicks button `przycisk` of window `okno`.
    Odpowiedzi& kliknij(const QString& okno, const QString& przycisk)
    {
        return gdy(okno, [przycisk](QWidget* w) { klik(w, przycisk); });
    }
    // In order: answers a message box with `odpowiedz`.
    Odpowiedzi& odpowiedz(QMessageBox::StandardButton odpowiedz)
    {
        return gdy(QStringLiteral("QMessageBox"), [odpowiedz](QWidget* w) {
            auto* m = static_cast<QMessageBox*>(w);
            QMetaObject::invokeMethod(m->button(odpowiedz), "click", Qt::QueuedConnection);
        });
    }
    // In order: chooses `sciezka` in a (non-native) file dialog.
    Odpowiedzi& plik(const QString& sciezka)
    {
        return gdy(QStringLiteral("QFileDialog"), [sciezka](QWidget* w) {
            // Tried until the dialog has taken the name and closed.
            auto* d = static_cast<QFileDialog*>(w);
            auto* z = new QTimer(d);
            QObject::connect(z, &QTimer::timeout, d, [d, z, sciezka] {
                if (!d->isVisible()) {
                    z->deleteLater();
                    return;
                }
                if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    e->setText(sciezka);
                else
                    d->selectFile(sciezka);
                QMetaObject::invokeMethod(d, "accept");
            });
            z->start(50);
        });
    }

    // Clicks the window's button `przycisk` from the event loop (the window's
    // own nested loop carries it out).
    static void klik(QWidget* okno, const QString& przycisk)
    {
        if (auto* b = kontrolka<QAbstractButton>(okno, przycisk))
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
    }

    // True when every step that is used up was used.
    bool wszystkie() const
    {
        return std::none_of(kroki.begin(), kroki.end(),
                            [](const Krok& k) { return !k.opcje.staly; });
    }
    int nieoczekiwane = 0;
    // Texts of the message boxes seen, in order.
    QStringList teksty;
    // Names of the modal windows seen, in order (a window once per run of showings).
    QStringList widziane;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == ostatnie && e->type() == QEvent::Hide)
            ostatnie = nullptr;
        return false;
    }

private:
    struct Krok {
        Pasuje pasuje;
        Odpowiedz dzialanie;
        Opcje opcje;
        QString test;
    };

    static Pasuje wgNazwy(const QString& okno)
    {
        return [okno](QWidget* w) { return nazwaOkna(w) == okno; };
    }

    static QString biezacyTest()
    {
        return QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/') +
               QString::fromLatin1(QTest::currentDataTag());
    }

    // The step for window `w`: the first in-order step if it is for it, else
    // the first any-time step, else a standing one; kroki.end() when none.
    std::deque<Krok>::iterator krokDla(QWidget* w)
    {
        auto pierwszyPoKolei =
            std::find_if(kroki.begin(), kroki.end(), [](const Krok& k) { return k.opcje.poKolei; });
        if (pierwszyPoKolei != kroki.end() && pierwszyPoKolei->pasuje(w))
            return pierwszyPoKolei;
        for (bool staly : {false, true})
            for (auto it = kroki.begin(); it != kroki.end(); ++it)
                if (!it->opcje.poKolei && it->opcje.staly == staly && it->pasuje(w))
                    return it;
        return kroki.end();
    }

    void tik()
    {
        const QString test = biezacyTest();
        std::erase_if(kroki, [&](const Krok& k) { return k.opcje.wTymTescie && k.test != test; });
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            ostatnie = nullptr;
            return;
        }
        if (w != ostatnie) {
            // A new showing (or the window is active again over one that closed).
            ostatnie = w;
            odpowiedziano = false;
            w->removeEventFilter(this);
            w->installEventFilter(this);
            czas.start();
            const QString n = nazwaOkna(w);
            if (widziane.isEmpty() || widziane.back() != n) {
                widziane << n;
                // With VARDO_OKNA_LOG set, each window seen is logged with its fields.
                if (qEnvironmentVariableIsSet("VARDO_OKNA_LOG")) {
                    qInfo("modal: %s", qPrintable(n));
                    for (QLineEdit* e : w->findChildren<QLineEdit*>())
                        qInfo("  %s: %s", qPrintable(e->objectName()), qPrintable(e->text()));
                }
            }
            if (auto* mb = qobject_cast<QMessageBox*>(w))
                teksty << mb->text();
        }
        if (odpowiedziano)
            return;
        auto k = krokDla(w);
        if (k == kroki.end()) {
            // No step for it: closed in the end, so that a test never hangs.
            if (cierpliwosc > 0 && czas.elapsed() > cierpliwosc) {
                ++nieoczekiwane;
                odpowiedziano = true;
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            }
            return;
        }
        Odpowiedz o = k->dzialanie;
        if (!k->opcje.staly)
            kroki.erase(k);
        odpowiedziano = true;
        // With VARDO_ZRZUTY set, each window answered is saved there as a PNG.
        const QString katalog = qEnvironmentVariable("VARDO_ZRZUTY");
        if (!katalog.isEmpty())
            w->grab().save(katalog + QLatin1Char('/') + nazwaOkna(w) + QStringLiteral(".png"));
        QPointer<QWidget> cel(w);
        QTimer::singleShot(0, w, [o, cel] {
            if (cel)
                o(cel);
        });
    }

    std::deque<Krok> kroki;
    QPointer<QWidget> ostatnie;
    bool odpowiedziano = false;
    QElapsedTimer czas;
    QTimer zegar;
    int cierpliwosc;
};

// The answers shared by the free helpers below (odpowiedz, wOknie, ...): any
// time, each for the test function that added it, never closing a window.
inline Odpowiedzi& modalne()
{
    static QPointer<Odpowiedzi> wspolne;
    if (!wspolne)
        wspolne = new Odpowiedzi(0, qApp);
    return *wspolne;
}

// `akcja` on the next modal window `pasuje` accepts, in this test function.
inline void gdyModalne(Pasuje pasuje, Odpowiedz akcja)
{
    modalne().krok(std::move(pasuje), std::move(akcja), {false, false, true});
}

// Clicks the button of this object name in the window.
inline Odpowiedz nacisnij(const char* nazwa)
{
    return [n = QString::fromLatin1(nazwa)](QWidget* w) {
        if (auto* b = kontrolka<QAbstractButton>(w, n))
            b->click();
    };
}

// Presses a standard button of a message box.
inline Odpowiedz nacisnij(QMessageBox::StandardButton przycisk)
{
    return [przycisk](QWidget* w) {
        auto* mb = qobject_cast<QMessageBox*>(w);
        QVERIFY2(mb, qPrintable(QStringLiteral("not a message box: ") + w->metaObject()->className()));
        QAbstractButton* b = mb->button(przycisk);
        QVERIFY(b);
        b->click();
    };
}

// Chooses a file in a file dialog (its own widgets, as under the test platform).
inline Odpowiedz wybierzPlik(const QString& sciezka)
{
    return [sciezka](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        QVERIFY2(d, qPrintable(QStringLiteral("not a file dialog: ") + w->metaObject()->className()));
        d->selectFile(sciezka);
        // The name typed into the dialog's name field, in its folder.
        const QFileInfo plik(sciezka);
        d->setDirectory(plik.absolutePath());
        kontrolka<QLineEdit>(d, QStringLiteral("fileNameEdit"))->setText(plik.fileName());
        static_cast<QDialog*>(d)->accept();
    };
}

// Cancels a dialog (or closes any other window).
inline Odpowiedz anuluj()
{
    return [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    };
}

// Runs `co` on the window first, then answers it with `potem`.
inline Odpowiedz sprawdz(std::function<void(QWidget*)> co, Odpowiedz potem)
{
    return [co, potem](QWidget* w) {
        co(w);
        potem(w);
    };
}

// Presses Enter in window `w` on the control `pole` (reached with Tab
// first, as a user would) or, without one, on the control that has the
// focus; returns the name of the button it pressed (empty: none, and the
// window is closed so that the test goes on).
inline QString enterWOknie(QWidget* w, const char* pole = nullptr)
{
    QObject straz;
    QString nacisniety;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (b->window() == w)
            QObject::connect(b, &QAbstractButton::clicked, &straz, [&nacisniety, b] { nacisniety = b->objectName(); });
    QWidget* cel = pole ? kontrolka(w, QString::fromLatin1(pole)) : w->focusWidget();
    if (pole) {
        cel->clearFocus();
        cel->setFocus(Qt::TabFocusReason);
    }
    QTest::keyClick(cel ? cel : w, Qt::Key_Return);
    if (nacisniety.isEmpty() && w->isVisible())
        static_cast<QDialog*>(w)->done(0);
    return nacisniety;
}

// Waits until `warunek` holds or the time is up; returns whether it held.
inline bool czekaj(const std::function<bool()>& warunek, int ms = 5000)
{
    return QTest::qWaitFor(warunek, ms);
}

}  // namespace pomoc_gui
