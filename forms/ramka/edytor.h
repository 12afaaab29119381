// The frame every window of the program is built on.
//
// TDialogForm: the base of every window, with a caption table and, by its
// kind, either an editor's behaviour (OK / Anuluj, the close question 51001
// asked by Anuluj, Esc and the close box alike while nothing was committed, a
// guard that keeps edit handlers from running without a current object, the
// silent refusal of a value a setter refuses) or a plain window's.
//
// TEdytorForm: an editor of all objects of one kind on exact working copies:
// the number list (typed number, next / previous with wrap-around, filter
// box), the working assignment table for objects that own criteria, and the
// commit on OK (copies through the model's setters, then the table, then the
// configuration-modified flag). A sub-editor (given a parent editor) works on
// copies of its parent's working objects and table; its OK merges into the
// parent's copies and only the top-level OK reaches the configuration.
//
// forms/EDYTORY.md shows how an editor is written with it.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "forms/ramka/napisy.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QStatusBar;
class Stos;

// ---------------------------------------------------------------------------
// Texts

// Model text to the screen and back (naEkran, zEkranu), a text id in the
// current language (tekst, tekstFormatu) and the caption tables (Napis,
// ustalNapisy) are the program's one caption unit.
inline QString doEkranu(const std::string& bajty) { return naEkran(bajty); }
// A name that lives as long as the program, for names built at run time in
// a caption table (the table keeps the pointer).
const char* stalaNazwa(const QString& nazwa);
// Which trailing characters of a model message are not shown: blanks, or
// blanks and zero bytes (a record read from a file or the panel may end in
// either).
enum class KoncoweZnaki { Spacje, SpacjeIZera };
// The text without its trailing characters of kind `usun`.
QString bezKoncowychSpacji(const QString& t, KoncoweZnaki usun);
// A number as the number lists show it ("%d").
inline QString liczba(int n) { return QString::number(n); }
// The numbers od..doLiczby as the items of a number list (none when doLiczby < od).
QStringList liczby(int od, int doLiczby);
// The text as an integer; 0 when it is no number.
int naLiczbe(const QString& tekst);

// Where a device sits on the detection lines: text 108 "Linia %d  Element %d"
// with the line and element of the first line element of a type kodOd..kodDo
// whose assignment is `numer`, or text 109 "Nieprzypisany" when there is none.
QString tekstNosiciela(int kodOd, int kodDo, int numer);
// The same text for a given line and element: 108, or 109 when line is 0.
QString tekstPolozenia(int linia, int element);
// The "Tylko zadeklarowane" test of the device editors: some line element of
// a type kodOd..kodDo carries device `numer`.
bool czyZadeklarowany(int kodOd, int kodDo, int numer);

// The question 51001 "Uwaga! Zmiany będą anulowane!" with OK and Cancel;
// true when the user answered OK.
bool pytanieAnulowania(QWidget* rodzic);
// A message box with one OK button (warnings of the dialogs).
void komunikatOstrzezenia(QWidget* rodzic, const QString& tekst);

// ---------------------------------------------------------------------------
// Exact copies of model objects

// A new object equal to `wzor` in every field: the copy constructor where the
// class has one, else the class's own klonuj().
template <class T>
std::unique_ptr<T> klonuj(const T& wzor)
{
    if constexpr (std::is_copy_constructible_v<T>)
        return std::make_unique<T>(wzor);
    else
        return wzor.klonuj();
}

// Working copies of the objects of one kind: entry numer - 1 is the exact
// copy of entry numer - 1 of the source (the model's kind array, or a parent
// editor's working copies). zatwierdz writes every copy back into the object
// it was made from.
template <class T>
class KopieRobocze {
public:
    void utworz(T* const* zrodlo, int n)
    {
        usun();
        zrodla.assign(zrodlo, zrodlo + n);
        for (T* z : zrodla)
            kopie.push_back(z ? klonuj(*z) : nullptr);
        for (auto& k : kopie)
            wskazniki.push_back(k.get());
    }
    void usun()
    {
        zrodla.clear();
        kopie.clear();
        wskazniki.clear();
    }
    bool puste() const { return kopie.empty(); }
    int liczba() const { return int(kopie.size()); }
    // The copy of object `numer` (1-based); null outside.
    T* operator()(int numer) const
    {
        return numer >= 1 && numer <= liczba() ? wskazniki[size_t(numer - 1)] : nullptr;
    }
    // The copies as a kind array, for a sub-editor that copies them in turn.
    T* const* tablica() const { return wskazniki.data(); }
    // zapisz(kopia, cel) for every copy and the object it was made from.
    template <class F>
    void zatwierdz(F zapisz) const
    {
        for (size_t i = 0; i < kopie.size(); ++i)
            if (kopie[i] && zrodla[i])
                zapisz(*kopie[i], *zrodla[i]);
    }
    // Whether rowne(kopia, zrodlo) holds for every copy and the object it
    // was made from.
    template <class F>
    bool rowneZrodlom(F rowne) const
    {
        for (size_t i = 0; i < kopie.size(); ++i)
            if (kopie[i] && zrodla[i] && !rowne(*kopie[i], *zrodla[i]))
                return false;
        return true;
    }

private:
    std::vector<T*> zrodla;
    std::vector<std::unique_ptr<T>> kopie;
    std::vector<T*> wskazniki;
};

// A control given its object name.
template <class W>
W* nazwany(W* w, const QString& nazwa)
{
    w->setObjectName(nazwa);
    return w;
}
template <class W>
W* nazwany(W* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// An editable combo for numbers: typed text is never inserted as an item nor
// completed from the list.
void ustalPoleLiczbowe(QComboBox* c);
// Shows value v in a numeric combo: its item when listed, else (in an
// editable combo) as typed text, so a stored value the list does not offer
// is still seen as it is.
void pokazWartosc(QComboBox* c, int v);
// The whole number a text holds, blanks around it allowed; none when it holds
// anything else. liczbaPola reads a combo's current text.
std::optional<int> liczbaZTekstu(const QString& tekst);
std::optional<int> liczbaPola(const QComboBox* pole);
// The zone number a text holds, 0 (no zone) up to the model's zone count;
// -1 for anything else.
int strefaZTekstu(const QString& tekst);

// The number frame of an editor: a group box with the "previous" button, the
// number list (`NumerComboBox`) and the "next" button, each button with its
// object name and caption.
struct PrzyciskRamki {
    const char* nazwa;
    QString napis;
};
struct RamkaNumeru {
    QGroupBox* ramka = nullptr;
    QComboBox* lista = nullptr;
    QPushButton* poprzedni = nullptr;
    QPushButton* nastepny = nullptr;
    QHBoxLayout* uklad = nullptr;
};
RamkaNumeru utworzRamkeNumeru(QWidget* rodzic, const char* nazwa, const QString& tytul,
                              const PrzyciskRamki& poprzedni = {"PoprzedniButton", QStringLiteral("<< &Poprzedni")},
                              const PrzyciskRamki& nastepny = {"NastepnyButton", QStringLiteral("&Następny >>")});

// The "Tylko zadeklarowane" filter box, named `nazwa`, at the end of a number
// frame.
QCheckBox* dodajFiltrZadeklarowanych(const RamkaNumeru& r, const char* nazwa = "PrzypisaneBox");
// The "Element liniowy" box (ElementGroupBox) around the read-only field
// ElementEdit that shows where the object sits; the field goes to `pole`.
QGroupBox* utworzRamkePolozenia(QWidget* rodzic, QLineEdit*& pole);
// The header of an editor of devices carried by line elements: the number
// frame GroupBox1 titled `tytul` with its "Tylko zadeklarowane" box
// (PrzypisaneBox), and the "Element liniowy" box around ElementEdit. The
// editor lays them out and sizes them.
struct NaglowekUrzadzenia {
    RamkaNumeru numer;
    QCheckBox* filtr = nullptr;
    QGroupBox* element = nullptr;
    QLineEdit* polozenie = nullptr;
};
NaglowekUrzadzenia utworzNaglowekUrzadzenia(QWidget* rodzic, const QString& tytul);

// ---------------------------------------------------------------------------
// Row families and radio groups

// Builds rows 1..n of a family of controls from one row definition.
template <class Wiersz, class F>
std::vector<Wiersz> zbudujWiersze(int n, F wiersz)
{
    std::vector<Wiersz> w;
    w.reserve(size_t(n));
    for (int i = 1; i <= n; ++i)
        w.push_back(wiersz(i));
    return w;
}
// An object name built from a pattern with one "%1" for the row number.
QString nazwaWiersza(const char* wzor, int i);

// A radio group: a group box with one radio button per item, item index =
// button id. Buttons are named <name>_0, <name>_1, ...
struct GrupaRadiowa {
    QGroupBox* ramka = nullptr;
    QButtonGroup* przyciski = nullptr;
    int indeks() const;       // -1 when none is selected
    void wybierz(int i);      // no selection for an index without a button
};
GrupaRadiowa utworzGrupeRadiowa(QWidget* rodzic, const QString& nazwa, const QString& tytul,
                                const QStringList& pozycje);

// ---------------------------------------------------------------------------
// Dialog frame

// The one base of every window. What differs between the kinds of window:
//  Edytor      an editor or one of its dialogs: modal; Anuluj, Esc and the
//              close box ask 51001; Enter only confirms the field it is
//              typed in; the frame sizes and places the window.
//  Okno        a window of the program (about box, printout, ...): modal
//              only when run with exec; closes without a question; Enter
//              presses its default button; the frame sizes and places it.
//  OknoWlasne  a link window: as Okno, but it keeps the size its layout
//              gives and opens where Qt puts it.
// Every kind is captioned from its table at every opening and at a
// language change.
class TDialogForm : public QDialog {
    Q_OBJECT
public:
    enum class Rodzaj { Edytor, Okno, OknoWlasne };
    explicit TDialogForm(QWidget* wlasciciel, Rodzaj rodzaj = Rodzaj::Edytor, Qt::WindowFlags f = {});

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
                connect(nadawca, sygnal, this, [this, f, nadawca] {
                    if (czyJestObiekt() && czyWpisano(nadawca)) {
                        f();
                        przyjetoWpisane(nadawca);
                    }
                });
                return;
            }
        }
        QObject* zrodlo = nadawca;
        connect(nadawca, sygnal, this, [this, f, zrodlo] {
            if (!czyJestObiekt())
                return;
            zakonczEdycje(zrodlo);
            if (czyJestObiekt())
                f();
        });
    }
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
    bool pytajPrzyZamknieciu = true;
    bool zawartoscUlozona = false;
    const QWidget* naglowek = nullptr;
    QStatusBar* pasekPodpowiedzi = nullptr;
};

// ---------------------------------------------------------------------------
// Editor frame

class TEdytorForm : public TDialogForm {
    Q_OBJECT
public:
    // `rodzic`: the parent editor of a sub-editor, null for a top-level one.
    explicit TEdytorForm(QWidget* wlasciciel, TEdytorForm* rodzic = nullptr);
    ~TEdytorForm() override;

    virtual void ustalNumer(int n) { numer = n; }
    int podajNumer() const { return numer; }
    // Shows object `numer` (pokazObiekt, data controls enabled), or blanks
    // and disables the data controls when there is none.
    void pokazDane() override;
    // The working assignment table (null unless the editor uses one).
    Stos* podajStosRoboczy() const { return stosRoboczy.get(); }
    // The number list's combo box (for tests and sub-editors).
    QComboBox* podajListeNumerow() const { return numery; }
    // The filter box of the number list (null when the editor has none).
    QCheckBox* podajFiltr() const { return filtr; }

protected:
    // --- what an editor provides
    virtual int liczbaObiektow() const = 0;       // count of its kind
    virtual void utworzKopie() = 0;               // working copies at show
    virtual void zatwierdzKopie() = 0;            // copies into their sources
    virtual void usunKopie() = 0;                 // drop the copies
    virtual void pokazObiekt() = 0;               // object `numer` into the controls
    virtual void pokazBrak() {}                   // blank what the frame does not
    // The filter box's test of object `nr` (ticked filter lists only these).
    virtual bool czyWFiltrze(int nr) const { (void)nr; return true; }

    // --- set-up, from the editor's constructor
    void ustalListeNumerow(QComboBox* lista, QAbstractButton* nastepny,
                           QAbstractButton* poprzedni, QCheckBox* filtr);
    // Controls disabled (and edits blanked) while no object is shown.
    void ustalPolaDanych(std::initializer_list<QWidget*> pola);
    // The editor's objects own criteria: it works on a copy of the table.
    void ustalStosRoboczy(bool uzywa) { uzywaStosu = uzywa; }

    // The number list: fills it (the filter's test applied when ticked);
    // returns the count. wybierzPierwszy selects the first item and takes its
    // number (0 for an empty list).
    int wypelnijListeNumerow();
    void wybierzPierwszy();
    // Selects the item of `numer` when listed.
    void zaznaczNumer();
    bool czyFiltr() const;

    // The table the working table was copied from and is committed to.
    Stos* zrodloStosu() const;
    // Whether the working copies still equal the objects they were made from.
    // A sub-editor whose copies and table equal its parent's would drop
    // nothing, so it closes without the question.
    virtual bool kopieRowneZrodlom() const { return false; }
    void reject() override;
    TEdytorForm* rodzic() const { return rodzicEdytora; }

    void przyOtwarciu() override;
    void aktywuj() override;
    void zapisz() override;
    void przyZamknieciu() override;
    bool czyJestObiekt() const override { return otwarty && numer >= 1 && numer <= liczbaObiektow(); }

    // What the number list's controls do. An editor that moves through its
    // objects in its own way (the line elements cross lines) overrides them.
    // A number picked or typed in the list: that object, or none.
    virtual void numerWpisany(const QString& tekst);
    // "Next" (krok 1) or "previous" (krok -1), wrapping around the list.
    virtual void przejdz(int krok);
    // The filter box clicked: the list again, its first object shown.
    virtual void filtrKlikniety();

    int numer = 0;
    std::unique_ptr<Stos> stosRoboczy;

private:
    // Runs a move to another object and keeps the focus where the user had
    // it: on the same control when it still shows and is enabled, else on
    // the number list.
    void zFokusem(const std::function<void()>& ruch);

    TEdytorForm* rodzicEdytora;
    bool otwarty = false;  // copies exist between the show and the close
    bool uzywaStosu = false;
    QComboBox* numery = nullptr;
    QCheckBox* filtr = nullptr;
    std::vector<QWidget*> polaDanych;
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
