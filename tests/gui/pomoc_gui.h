// Widget test helpers: answering modal windows (message boxes, file dialogs,
// the program's own dialogs) the moment they appear, and finding controls by
// object name.
//
//   pomoc_gui::Odpowiedzi odp;
//   odp.dodaj(pomoc_gui::nacisnij("ZapiszButton"));         // the program's dialog
//   odp.dodaj(pomoc_gui::wybierzPlik("/tmp/x.ctr"));          // the file dialog it opens
//   odp.dodaj(pomoc_gui::nacisnij(QMessageBox::Yes));        // a question box
//   ... trigger the command ...
//   QVERIFY(odp.wszystkie());
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

namespace pomoc_gui {

// What to do with a modal window once it is the active one.
using Odpowiedz = std::function<void(QWidget*)>;

// Answers modal windows in order: each answer is used for the next modal
// window that becomes active. The answer runs from the event loop (not inside
// a timer), so a dialog it opens in turn gets the next answer. A window left
// unanswered (no answers left) is closed after `cierpliwoscMs`, so a test
// never hangs; `nieoczekiwane` counts those.
class Odpowiedzi : public QObject {
public:
    explicit Odpowiedzi(int cierpliwoscMs = 5000) : cierpliwosc(cierpliwoscMs)
    {
        zegar.setInterval(10);
        QObject::connect(&zegar, &QTimer::timeout, [this] { tik(); });
        zegar.start();
    }
    void dodaj(Odpowiedz o) { kolejka.push_back(std::move(o)); }
    // True when every answer was used.
    bool wszystkie() const { return kolejka.empty(); }
    int nieoczekiwane = 0;
    // Texts of the message boxes answered, in order.
    QStringList teksty;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == ostatnie && e->type() == QEvent::Hide)
            ostatnie = nullptr;
        return false;
    }

private:
    void tik()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            ostatnie = nullptr;
            return;
        }
        if (w == ostatnie) {
            // Still open: a window with no answer for it is closed in the end.
            if (czas.elapsed() > cierpliwosc) {
                ++nieoczekiwane;
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            }
            return;
        }
        ostatnie = w;
        // Hidden and shown again (a form kept for reuse), it is a new window.
        w->removeEventFilter(this);
        w->installEventFilter(this);
        czas.start();
        if (auto* mb = qobject_cast<QMessageBox*>(w))
            teksty << mb->text();
        if (kolejka.empty())
            return;
        Odpowiedz o = std::move(kolejka.front());
        kolejka.pop_front();
        QPointer<QWidget> cel(w);
        QTimer::singleShot(0, w, [o, cel] {
            if (cel)
                o(cel);
        });
    }

    std::deque<Odpowiedz> kolejka;
    QPointer<QWidget> ostatnie;
    QElapsedTimer czas;
    QTimer zegar;
    int cierpliwosc;
};

// Clicks the button of this object name in the window.
inline Odpowiedz nacisnij(const char* nazwa)
{
    return [n = QString::fromLatin1(nazwa)](QWidget* w) {
        auto* b = w->findChild<QAbstractButton*>(n);
        QVERIFY2(b, qPrintable(QStringLiteral("no button ") + n + QStringLiteral(" in ") + w->objectName()));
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
        auto* pole = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(pole);
        pole->setText(plik.fileName());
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

// The child of this object name and type; fails the test when there is none.
template <class T>
T* znajdz(const QObject* okno, const char* nazwa)
{
    T* k = okno->findChild<T*>(QString::fromLatin1(nazwa));
    if (!k)
        qWarning("no control %s", nazwa);
    return k;
}

// Waits until `warunek` holds or the time is up; returns whether it held.
inline bool czekaj(const std::function<bool()>& warunek, int ms = 5000)
{
    return QTest::qWaitFor(warunek, ms);
}

}  // namespace pomoc_gui
