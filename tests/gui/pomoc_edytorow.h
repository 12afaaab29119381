// Helpers of the editor tests: the test environment, answers to modal boxes,
// and typing as a user does.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>
#include <functional>

#include "forms/ramka/edytor.h"
#include "pomoc_gui.h"
#include "srodowisko.h"

// The editor tests find controls and read fields unqualified.
using pomoc_gui::kontrolka;
using pomoc_gui::tekstPola;

// The helpers below answer windows through pomoc_gui::modalne(): at any
// time, for the test function that calls them.

// Answers the next message box with `przycisk`; its text goes to *tekst.
inline void odpowiedz(QMessageBox::StandardButton przycisk, QString* tekst = nullptr)
{
    pomoc_gui::gdyModalne([](QWidget* m) { return qobject_cast<QMessageBox*>(m) != nullptr; },
                          [=](QWidget* m) {
                              auto* box = static_cast<QMessageBox*>(m);
                              if (tekst)
                                  *tekst = box->text();
                              if (QAbstractButton* b = box->button(przycisk))
                                  b->click();
                          });
}

// Runs `akcja` on the next modal dialog with the object name `nazwa`.
inline void wOknie(const QString& nazwa, std::function<void(QWidget*)> akcja)
{
    pomoc_gui::gdyModalne([nazwa](QWidget* m) { return m->objectName() == nazwa; },
                          std::move(akcja));
}

// Presses the button named `przycisk` in the next modal dialog `okno`.
inline void nacisnijW(const QString& okno, const QString& przycisk)
{
    wOknie(okno, [przycisk](QWidget* m) {
        if (auto* b = kontrolka<QAbstractButton>(m, przycisk))
            b->click();
    });
}

// Closes a form without OK, answering 51001 with OK, and waits until it is hidden.
inline void zamknijBezZmian(QWidget* f)
{
    odpowiedz(QMessageBox::Ok);
    f->close();
    QTRY_VERIFY(!f->isVisible());
}

// The line edit of a field: the edit itself or an editable combo's.
inline QLineEdit* liniaPola(QWidget* pole)
{
    if (auto* c = qobject_cast<QComboBox*>(pole))
        return c->lineEdit();
    return qobject_cast<QLineEdit*>(pole);
}

// Types `tekst` into a field over its old text; with `potwierdz` Enter follows.
inline void wpisz(QWidget* pole, const QString& tekst, bool potwierdz = true)
{
    QLineEdit* e = liniaPola(pole);
    QVERIFY(e);
    e->setFocus();
    e->selectAll();
    if (tekst.isEmpty())
        QTest::keyClick(e, Qt::Key_Backspace);
    for (const QChar c : tekst) {
        // A character outside Latin-1 goes as a key event carrying its text.
        QKeyEvent wcisniety(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent puszczony(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &wcisniety);
        QApplication::sendEvent(e, &puszczony);
    }
    if (potwierdz)
        QTest::keyClick(e, Qt::Key_Return);
}

// Picks item `i` of a combo box as a user does (activated is emitted).
inline void wybierz(QComboBox* c, int i)
{
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Shows an editor as the tests do (modal, without waiting in its loop) at
// object nr, typed into its number list as a user does; nr 0 leaves it at
// the first object.
inline void pokazEdytor(TEdytorForm* f, int nr)
{
    f->ustalNumer(1);
    f->show();
    if (!nr)
        return;
    wpisz(f->podajListeNumerow(), QString::number(nr), false);
    QCOMPARE(f->podajNumer(), nr);
}

// The same for the editor of `global`, created on first use.
template <class T>
T* pokazEdytor(T*& global, int nr)
{
    T* f = utworzForme(global, static_cast<QWidget*>(nullptr));
    pokazEdytor(static_cast<TEdytorForm*>(f), nr);
    return f;
}
