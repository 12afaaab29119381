// Small pieces every form uses: the form global created on first use, a
// centred row of buttons, and the placing of a window as it opens (size,
// place, Tab order).
#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QStyle>

#include <initializer_list>

class QLabel;
class QScrollArea;
class QPlainTextEdit;
class QWidget;

// A dialog with a caption table: the captions run at every show and at every
// language change.
class OknoZNapisami : public QDialog {
    Q_OBJECT
public:
    explicit OknoZNapisami(QWidget* wlasciciel, Qt::WindowFlags f = {});
    virtual void ustalNapisy() {}

protected:
    void showEvent(QShowEvent* e) override;
    // What showing does before the captions (filling the window).
    virtual void przedPokazaniem() {}
};

// The form in `globalna`, created with `wlasciciel` as owner when there is none.
template <class T>
T* naZadanie(T*& globalna, QWidget* wlasciciel)
{
    if (!globalna)
        globalna = new T(wlasciciel);
    return globalna;
}

// Clears the global of a form being destroyed.
template <class T>
void zwolnij(T*& globalna, T* ten)
{
    if (globalna == ten)
        globalna = nullptr;
}

// A push button with its object name and caption.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis);
// Adds the buttons to `uklad` as one centred row.
void dodajPrzyciski(QBoxLayout* uklad, std::initializer_list<QPushButton*> przyciski);
// The dialog's default "OK" button (OkButton), centred under the rest; it
// accepts the dialog.
QPushButton* dodajOk(QDialog* okno, QBoxLayout* uklad);
// A message row: a standard icon beside a label of this object name.
QLabel* dodajKomunikat(QWidget* okno, QBoxLayout* uklad, QStyle::StandardPixmap ikona,
                       const char* nazwa, const QString& tekst);
// A read-only text view of this name: no wrapping, both scroll bars.
QPlainTextEdit* poleTekstu(QWidget* okno, const char* nazwa);

// What every dialog does as it is about to show: ustalKolejnoscTab, then
// ulozOkno.
void przygotujOkno(QWidget* okno);
// The Tab chain in reading order: the controls of each container top to
// bottom and, within a row, left to right, a container's controls kept
// together (so a number frame comes first and the buttons at the foot last).
// Read-only text boxes take no focus.
void ustalKolejnoscTab(QWidget* okno);
// A text box the user cannot edit: it takes no Tab stop.
bool czyTylkoDoOdczytu(const QWidget* w);
// Sizes the window for its title and the screen it opens on (never taller or
// wider than the screen's free area, frame included) and, with `wysrodkuj`,
// centres it on its opener (the screen when it has none); the window is kept
// inside the screen either way.
void ulozOkno(QWidget* okno, bool wysrodkuj = true);
// The height a window's contents may take on the screen it opens on (the
// screen's free area less the window frame).
int wysokoscNaEkranie(const QWidget* okno);
// `zawartosc` in a frameless vertical scroll area that asks for the
// contents' whole size: it scrolls only where the screen cannot hold the
// window (ulozOkno caps the window's height).
QScrollArea* obszarPrzewijany(QWidget* rodzic, QWidget* zawartosc);
