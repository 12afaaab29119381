// A larger system font, as a desktop set to 120 dpi shows the program: the
// application font at 120/96 of its point size while a WiekszaCzcionka lives
// (unless QT_FONT_DPI sets the size for the whole run).
// And the check that a window shown with it on a small screen keeps every
// push button within reach without sideways scrolling.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QLabel>
#include <QRadioButton>
#include <QFont>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace pomoc_gui {

class WiekszaCzcionka {
public:
    WiekszaCzcionka() : dawna(QApplication::font())
    {
        // A run with QT_FONT_DPI set has its fonts at that size already.
        if (qEnvironmentVariableIsSet("QT_FONT_DPI"))
            return;
        QFont f = dawna;
        f.setPointSizeF(dawna.pointSizeF() * 120.0 / 96.0);
        QApplication::setFont(f);
    }
    ~WiekszaCzcionka() { QApplication::setFont(dawna); }
    WiekszaCzcionka(const WiekszaCzcionka&) = delete;
    WiekszaCzcionka& operator=(const WiekszaCzcionka&) = delete;

private:
    QFont dawna;
};

// With VARDO_ZRZUTY set, the window is saved there as `nazwa`.png.
inline void zrzutOkna(QWidget* okno, const QString& nazwa)
{
    const QString katalog = qEnvironmentVariable("VARDO_ZRZUTY");
    if (!katalog.isEmpty())
        okno->grab().save(QStringLiteral("%1/%2.png").arg(katalog, nazwa));
}

// The window lies on its screen, and nothing in it scrolls sideways: each
// of its scrolling areas holds its contents' width, so every push button
// shows whole with the area at its left edge.
inline void sprawdzPrzyciskiBezPrzewijaniaWBok(QWidget* okno)
{
    const QRect pole = okno->screen()->availableGeometry();
    QVERIFY2(okno->width() <= pole.width(), qPrintable(QStringLiteral("%1 px wide").arg(okno->width())));
    for (QScrollArea* a : okno->findChildren<QScrollArea*>()) {
        if (a->window() != okno || !a->isVisibleTo(okno) || !a->widget())
            continue;
        QVERIFY2(!a->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("%1 scrolls sideways: %2 px of contents in %3")
                                .arg(a->objectName())
                                .arg(a->widget()->minimumSizeHint().width())
                                .arg(a->viewport()->width())));
    }
    for (QPushButton* b : okno->findChildren<QPushButton*>()) {
        if (b->window() != okno || !b->isVisibleTo(okno))
            continue;
        for (QWidget* p = b->parentWidget(); p && p != okno; p = p->parentWidget()) {
            auto* a = qobject_cast<QScrollArea*>(p);
            if (!a || !a->widget())
                continue;
            const int prawa = b->mapTo(a->widget(), QPoint(b->width(), 0)).x();
            QVERIFY2(prawa <= a->viewport()->width(), qPrintable(QStringLiteral("%1 ends at %2 in %3 px of %4")
                                                                     .arg(b->objectName())
                                                                     .arg(prawa)
                                                                     .arg(a->viewport()->width())
                                                                     .arg(a->objectName())));
        }
    }
}

// Every caption the window shows is whole: a label, check box, radio button
// or group box at least as wide as its text asks (a wrapped label as tall as
// its lines), and inside the widget that holds it.
inline void sprawdzNapisyCale(QWidget* okno)
{
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->window() != okno || !w->isVisibleTo(okno))
            continue;
        QString tekst;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull())
            tekst = l->text();
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            tekst = static_cast<QAbstractButton*>(w)->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            tekst = g->title();
        if (tekst.trimmed().isEmpty())
            continue;
        const QString opis = w->objectName() + QStringLiteral(" \"") + tekst + QLatin1Char('"');
        auto* l = qobject_cast<QLabel*>(w);
        if (l && l->wordWrap())
            QVERIFY2(l->height() >= l->heightForWidth(l->width()), qPrintable(opis + QStringLiteral(" lacks lines")));
        else
            QVERIFY2(w->width() >= w->minimumSizeHint().width(),
                     qPrintable(opis + QStringLiteral(" cut: %1 of %2 px").arg(w->width()).arg(w->minimumSizeHint().width())));
        const QWidget* r = w->parentWidget();
        QVERIFY2(!r || QRect(QPoint(), r->size()).contains(w->geometry()), qPrintable(opis + QStringLiteral(" outside its holder")));
    }
    // A grid's columns show their headings and cells whole, side by side
    // in its width.
    for (QTableView* t : okno->findChildren<QTableView*>()) {
        if (t->window() != okno || !t->isVisibleTo(okno))
            continue;
        QHeaderView* h = t->horizontalHeader();
        for (int k = 0; k < h->count(); ++k) {
            const int potrzeba = std::max(static_cast<QAbstractItemView*>(t)->sizeHintForColumn(k), h->sectionSizeHint(k));
            QVERIFY2(h->sectionSize(k) >= potrzeba, qPrintable(t->objectName() + QStringLiteral(" column %1: %2 of %3 px")
                                                                                     .arg(k)
                                                                                     .arg(h->sectionSize(k))
                                                                                     .arg(potrzeba)));
        }
        QVERIFY2(h->length() <= t->viewport()->width(),
                 qPrintable(t->objectName() + QStringLiteral(": %1 px of columns in %2").arg(h->length()).arg(t->viewport()->width())));
    }
}

}  // namespace pomoc_gui
