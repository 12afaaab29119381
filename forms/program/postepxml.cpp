/*
 * Shows how far an XML export has got: percentages passed to ustalPostep move the bar, which is
 * redrawn from inside the running export.
 */
#include "forms/program/postepxml.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

#include "forms/ramka/przyciski.h"

TPostepXMLForm* PostepXMLForm = nullptr;

TPostepXMLForm::TPostepXMLForm(QWidget* wlasciciel)
    : TDialogForm(wlasciciel, Rodzaj::OknoWlasne, Qt::Dialog | Qt::FramelessWindowHint), Pasek(new QProgressBar(this))
{
    setObjectName(QStringLiteral("PostepXMLForm"));
    setWindowTitle(QStringLiteral("Zapis pliku XML"));
    Pasek->setObjectName(QStringLiteral("Pasek"));
    Pasek->setRange(0, 100);
    Pasek->setMinimumWidth(320);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Pasek);
}


void TPostepXMLForm::ustalPostep(uint8_t wartosc)
{
    const int w = wartosc > 100 ? 100 : wartosc;
    // A repeated value costs nothing, so frequent reports within one percent do not each run the
    // event loop.
    if (w == Pasek->value())
        return;
    Pasek->setValue(w);
    // The export runs on this thread: let the bar be drawn.
    if (isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int TPostepXMLForm::podajPostep() const { return Pasek->value(); }

TPostepXMLForm* podajPostepXMLForm(QWidget* wlasciciel) { return utworzForme(PostepXMLForm, wlasciciel); }
