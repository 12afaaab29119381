// The window frame: TDialogForm, the base of every window of the program,
// with a caption table and, by its kind, either an editor's behaviour (OK /
// Anuluj, the close question 51001 asked by Anuluj, Esc and the close box
// alike while nothing was committed, a guard that keeps edit handlers from
// running without a current object, the silent refusal of a value a setter
// refuses) or a plain window's; and the forms kept in globals (utworzForme,
// otworzEdytor).
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "forms/ramka/napisy.h"

class QAbstractButton;
class QDialogButtonBox;
class QLayout;
class QLineEdit;
class QStatusBar;

// The one base of every window. What differs between the kinds of window:
//  Edytor      an editor or one of its dialogs: modal; Anuluj, Esc and the
//              close box ask 51001; Enter only confirms the field it is
//              typed in; the frame sizes and places the window.
//  Okno        a window of the program (about box, printout, ...): modal
//              only when run with exec; closes without a question; Enter
//              presses its default button; the frame sizes and places it.
//  OknoWlasne  a link window: as Okno, but its contents never scroll: it
//              takes the size its layout gives, within the screen, and
//              opens centred on its opener.
// Every kind is captioned from its table at every opening and at a
// language change.
class TDialogForm : public QDialog {
    Q_OBJECT
public:
    enum class Rodzaj {
        Edytor,
        Okno,
        OknoWlasne
    };
    explicit TDialogForm(QWidget* wlasciciel, Rodzaj rodzaj = Rodzaj::Edytor, Qt::WindowFlags f = {});
    ~TDialogForm() override;

    // Shows the current data in the controls.
    virtual void pokazDane() {}
    // Captions of the form's table; also called after a language change.
    virtual void ustalNapisy();
    // The form's caption table (control name, text id).
    const std::vector<Napis>& tabelaNapisow() const { return napisy; }

    // OK: zapisz(), then the dialog closes as accepted.
    virtual void zatwierdz();
    // Anuluj, Esc and the close box: the question 51001 while nothing was
    // committed (for dialogs that ask); only its OK closes the dialog.
    void reject() override;
    void done(int wynik) override;
    // Before the window first shows, the frame puts its contents between an
    // editor's number frame and the buttons into a scrolling area
    // (przewijanaZawartosc).
    void setVisible(bool widoczne) override;

protected:
    // Form show: called before the dialog appears, every opening.
    virtual void przyOtwarciu() {}
    // Form activation: after the show and after a dialog opened from this one
    // has closed. The default shows the data.
    virtual void aktywuj() { pokazDane(); }
    // Writes the edits where they belong; called by zatwierdz.
    virtual void zapisz() {}
    // Closing, committed or not: the copies are dropped here.
    virtual void przyZamknieciu() {}
    // True while an object is shown: edit handlers run only then.
    virtual bool czyJestObiekt() const { return true; }

    // --- set-up, from the editor's constructor
    void ustalPrzyciski(QAbstractButton* ok, QAbstractButton* anuluj);
    // The OK and Anuluj buttons in a button box for the foot of the form,
    // named `nazwaOk` and AnulujButton and wired as ustalPrzyciski does; an
    // empty `ok` gives only the Anuluj button.
    QDialogButtonBox* dodajPrzyciski(const QString& ok, const QString& anuluj, const char* nazwaOk = "OkButton");
    void ustalTabeleNapisow(std::vector<Napis> tabela) { napisy = std::move(tabela); }
    // Whether a close without OK asks 51001 (editors do; shared sub-dialogs don't).
    void ustalPytanie(bool pytaj) { pytajPrzyZamknieciu = pytaj; }
    // The control (an editor's number list) whose row of the layout stays in
    // view above the contents when they scroll; the frame's number list is
    // set by ustalListeNumerow.
    void ustalNaglowek(const QWidget* w) { naglowek = w; }

    // An edit handler on a user-intent signal (activated, textEdited,
    // clicked, idClicked, ...). `f` takes no arguments and reads its control;
    // it runs only while an object is shown.
    //
    // A handler on a line edit's editingFinished takes only text the user
    // typed since the field was last filled, so that the signal Qt sends
    // when the focus leaves a field refilled for another object writes
    // nothing. Any other handler first finishes the editing of a typed field
    // (zakonczEdycje), so the typed text reaches the object it was typed for.
    template <class Nadawca, class Sygnal, class F>
    void naEdycje(Nadawca* nadawca, Sygnal sygnal, F f)
    {
        if constexpr (std::is_same_v<Nadawca, QLineEdit> && std::is_same_v<Sygnal, void (Nadawca::*)()>) {
            if (sygnal == &Nadawca::editingFinished) {
                dodajPoleWpisywane(nadawca);
                connect(nadawca, sygnal, kontekstZmian(), [this, f, nadawca] {
                    if (czyJestObiekt() && czyWpisano(nadawca))
                        zFokusemUzytkownika([&] {
                            f();
                            przyjetoWpisane(nadawca);
                        });
                });
                return;
            }
        }
        QObject* zrodlo = nadawca;
        connect(nadawca, sygnal, kontekstZmian(), [this, f, zrodlo] {
            if (!czyJestObiekt())
                return;
            zFokusemUzytkownika([&] {
                zakonczEdycje(zrodlo);
                if (czyJestObiekt())
                    f();
            });
        });
    }
    // A handler of a change the user makes that is no edit of the object
    // shown (with `ruch` a move to another object; a view, a filter, a
    // switch of the window): `f` takes no arguments and reads its control,
    // and runs in zFokusemUzytkownika whether or not an object is shown.
    template <class Nadawca, class Sygnal, class F>
    void naZmiane(Nadawca* nadawca, Sygnal sygnal, F f, bool ruch = false)
    {
        connect(nadawca, sygnal, kontekstZmian(), [this, f, ruch] { zFokusemUzytkownika(f, ruch); });
    }
    // The context of every handler of naEdycje and naZmiane: it goes first
    // when the window is destroyed, so that no handler runs for a window
    // half torn down (a field that loses the focus as the window hides
    // sends editingFinished).
    QObject* kontekstZmian() const { return kontekst.get(); }
    // Runs a change the user made (an edit handler; with `ruch` a move to
    // another object) and keeps the keyboard focus where the user was
    // (przywrocFokus): on the control changed, or when the change hid it the
    // nearest shown control of its panel (not after a move), else the number
    // list; never OK or Anuluj. A change that opened a dialog of this one
    // leaves the focus where the activation after it put it.
    void zFokusemUzytkownika(const std::function<void()>& zmiana, bool ruch = false);
    // Finishes the editing of every typed field (handlers on editingFinished
    // of naEdycje) that holds text the user typed and that no handler took
    // yet: its handlers run now, for the object shown, and the text is then
    // taken (or refused and dropped). `pomin`: the control whose own signal
    // is being handled (a combo box or its line edit), left alone. The
    // editors call it before every move to another object and before OK.
    virtual void zakonczEdycje(QObject* pomin = nullptr);
    // The result of a setter: 0 accepted; otherwise the field is emptied
    // (no message) and false returned.
    static bool przyjete(QWidget* pole, int wynikSettera);
    // Runs a dialog opened from this one modally, then activates this form.
    int otworzPodrzedny(QDialog* dialog);
    // A status bar (object name StatusBar1) at the foot of the form that
    // shows the hint (status tip) of the control under the mouse.
    QStatusBar* dodajPasekPodpowiedzi(QLayout* uklad);

    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    // Tab and Shift+Tab walk the window's chain in reading order, each the
    // other's way back (przystanekTab); the control reached is scrolled into
    // view.
    bool focusNextPrevChild(bool naprzod) override;

    bool zatwierdzone = false;
    QAbstractButton* okButton = nullptr;
    QAbstractButton* anulujButton = nullptr;

private:
    void dodajPoleWpisywane(QLineEdit* pole) { polaWpisywane.push_back(pole); }
    static bool czyWpisano(const QLineEdit* pole);
    static void przyjetoWpisane(QLineEdit* pole);

    std::vector<Napis> napisy;
    std::vector<QLineEdit*> polaWpisywane;  // children of the form, live as long as it
    Rodzaj rodzaj;
    bool konczenieEdycji = false;
    int otwartePodrzedne = 0;  // dialogs opened by otworzPodrzedny so far
    bool pytajPrzyZamknieciu = true;
    bool zawartoscUlozona = false;
    const QWidget* naglowek = nullptr;
    std::unique_ptr<QObject> kontekst;
    QStatusBar* pasekPodpowiedzi = nullptr;
};

// The form of a global, created on first use with `wlasciciel` as owner. A
// shared dialog created by one opener and used by another is moved to the
// new opener, so it is always modal to the window that opened it. The global
// is cleared when the form is destroyed (with its owner).
template <class T, class... Argumenty>
T* utworzForme(T*& global, QWidget* wlasciciel, Argumenty... argumenty)
{
    if (!global) {
        global = new T(wlasciciel, argumenty...);
        QObject::connect(global, &QObject::destroyed, [&global] { global = nullptr; });
    } else if (wlasciciel && global->parentWidget() != wlasciciel && !global->isVisible()) {
        global->setParent(wlasciciel, global->windowFlags());
    }
    return global;
}

// Opens an editor from a menu or another form: created on first use (owner
// `wlasciciel`) into its global, object number 1 where it has a number, run
// modally. Returns the dialog's result.
template <class T>
int otworzEdytor(T*& global, QWidget* wlasciciel)
{
    T* f = utworzForme(global, wlasciciel);
    if constexpr (requires { f->ustalNumer(1); })
        f->ustalNumer(1);
    return f->exec();
}
