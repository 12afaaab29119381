// Answers the modal windows a test brings up, in the order expected: each step
// waits until the active modal window has the given object name (or class
// name, for message boxes and file dialogs), then acts on it (clicks are
// queued, so that the window's own nested loop carries them out). Windows
// that are not the next step's are left alone (a transfer window, say, that
// closes by itself); every modal window seen is recorded.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

class OdpowiedziModalne {
public:
    using Dzialanie = std::function<void(QWidget*)>;

    OdpowiedziModalne()
    {
        zegar.setInterval(10);
        QObject::connect(&zegar, &QTimer::timeout, [this] { obsluzAktywneOkno(); });
        zegar.start();
    }

    // When window `okno` is the active modal one: `dzialanie` on it.
    OdpowiedziModalne& gdy(const QString& okno, Dzialanie dzialanie)
    {
        kroki.push_back({okno, std::move(dzialanie)});
        return *this;
    }
    // Whenever window `okno` is active and the next step is not for it:
    // `dzialanie` on it (not used up).
    OdpowiedziModalne& zawsze(const QString& okno, Dzialanie dzialanie)
    {
        stale.push_back({okno, std::move(dzialanie)});
        return *this;
    }
    // ... click its button of object name `przycisk`.
    OdpowiedziModalne& kliknij(const QString& okno, const QString& przycisk)
    {
        return gdy(okno, [przycisk](QWidget* w) { klik(w, przycisk); });
    }
    // ... answer a message box with `odpowiedz`.
    OdpowiedziModalne& odpowiedz(QMessageBox::StandardButton odpowiedz)
    {
        return gdy(QStringLiteral("QMessageBox"), [odpowiedz](QWidget* w) {
            auto* m = static_cast<QMessageBox*>(w);
            QMetaObject::invokeMethod(m->button(odpowiedz), "click", Qt::QueuedConnection);
        });
    }
    // ... choose `sciezka` in a (non-native) file dialog.
    OdpowiedziModalne& plik(const QString& sciezka)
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

    static void klik(QWidget* okno, const QString& przycisk)
    {
        if (auto* b = okno->findChild<QAbstractButton*>(przycisk))
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
    }

    bool zakonczone() const { return kroki.empty(); }
    QStringList widziane;

private:
    struct Krok {
        QString okno;
        Dzialanie dzialanie;
    };

    static QString nazwa(QWidget* w)
    {
        if (qobject_cast<QMessageBox*>(w))
            return QStringLiteral("QMessageBox");
        if (qobject_cast<QFileDialog*>(w))
            return QStringLiteral("QFileDialog");
        return w->objectName();
    }

    void obsluzAktywneOkno()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == ostatni)
            return;
        const QString n = nazwa(w);
        if (widziane.isEmpty() || widziane.back() != n) {
            widziane << n;
            if (qEnvironmentVariableIsSet("VARDO_OKNA_LOG"))
            {
                qInfo("modal: %s", qPrintable(n));
                for (QLineEdit* e : w->findChildren<QLineEdit*>())
                    qInfo("  %s: %s", qPrintable(e->objectName()), qPrintable(e->text()));
            }
        }
        if (kroki.empty() || kroki.front().okno != n) {
            for (const Krok& k : stale)
                if (k.okno == n) {
                    ostatni = w;
                    QTimer::singleShot(200, &zegar, [this] { ostatni = nullptr; });
                    k.dzialanie(w);
                    return;
                }
            return;
        }
        // With VARDO_ZRZUTY set, each window acted on is saved there as a PNG.
        const QString katalog = qEnvironmentVariable("VARDO_ZRZUTY");
        if (!katalog.isEmpty())
            w->grab().save(katalog + QLatin1Char('/') + n + QStringLiteral(".png"));
        Krok k = std::move(kroki.front());
        kroki.pop_front();
        // One action per showing: the same window is acted on again only
        // after another one was active (or it was shown anew).
        ostatni = w;
        QTimer::singleShot(200, &zegar, [this] { ostatni = nullptr; });
        k.dzialanie(w);
    }

    QTimer zegar;
    std::deque<Krok> kroki;
    std::vector<Krok> stale;
    QWidget* ostatni = nullptr;
};
