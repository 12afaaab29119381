// The editor frame's behaviour, checked once for any editor built on it.
// An editor's test file describes its editor (OpisEdytora) and adds:
//
//     void ramka_data() { daneRamki(); }
//     void ramka() { sprawdzRamke(opis()); }
//
// Each row of daneRamki is one behaviour of the frame, run on a fresh
// configuration and a fresh form.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QWheelEvent>
#include <QtTest>
#include <functional>
#include <memory>

#include "forms/ramka/edytor.h"
#include "pomoc_edytorow.h"

struct OpisEdytora {
    int typCentrali = 4;
    // The form global: created on first use by the opening routine.
    std::function<TEdytorForm*()> forma;
    // Deletes the form and clears its global.
    std::function<void()> zniszcz;
    // The menu's opening routine (created on first use, number 1, modal).
    std::function<void(QWidget*)> otworz;
    const char* nastepny = "NastepnaButton";
    const char* poprzedni = "PoprzedniaButton";
    const char* ok = "OkButton";
    const char* anuluj = "AnulujButton";
    // The object the checks edit, and the field they type into.
    int numer = 2;
    const char* pole = nullptr;
    QString dobra;      // accepted by the setter (differs from the default)
    QString zla;        // refused by the setter
    QString poOdmowie;  // the field's text after the refusal ("" unless the editor redisplays)
    // Prepares the new configuration before the checks (null: nothing).
    std::function<void()> przygotuj;
    // The field's value in object nr of the model / of the working copies.
    std::function<QString(int)> zModelu;
    std::function<QString(int)> zKopii;
    // For a field that is not typed into (a list picked from, a check box):
    // how the checks enter a value. Unset, the value is typed (and confirmed
    // with Enter). What the field shows is read by tekstPola.
    std::function<void(QWidget* pole, const QString& wartosc)> wprowadz;
    // With no value the field refuses, leave `zla` empty: that check is skipped.
    // An editor whose number list is picked from, not typed into: how the
    // checks show object nr. With it (or with no next / previous buttons,
    // `nastepny` null) the checks of typed numbers and wrap-around are skipped.
    std::function<void(TEdytorForm* f, int nr)> wybierzObiekt;
    // With no object shown, next and previous stay (the editor first checks
    // the object being left, and there is none).
    bool bezObiektuStoi = false;
    // What the field shows with no object; with zachowujeBezObiektu, what
    // it showed before.
    QString bezObiektu;
    bool zachowujeBezObiektu = false;
};

enum class PrzypadekRamki {
    OkZatwierdza,
    AnulujPyta,
    EscPyta,
    ZamknieciePyta,
    CancelZostawiaEdycje,
    OdmowaCzysciPole,
    ListaZawija,
    NumerPozaZakresem,
    PonowneOtwarcie,
    // A value typed without Enter, then a move: it stays with its object.
    WpisaneNastepny,
    WpisanePoprzedni,
    WpisaneNumer,
    WpisaneKolko,
    WpisaneFiltr,
    WpisaneOk,
};

inline void daneRamki()
{
    QTest::addColumn<int>("przypadek");
    const std::pair<const char*, PrzypadekRamki> wiersze[] = {
        {"OK commits and sets the modified flag", PrzypadekRamki::OkZatwierdza},
        {"Anuluj asks 51001, OK drops the edits", PrzypadekRamki::AnulujPyta},
        {"Esc asks 51001, OK drops the edits", PrzypadekRamki::EscPyta},
        {"close box asks 51001, OK drops the edits", PrzypadekRamki::ZamknieciePyta},
        {"Cancel to 51001 keeps the dialog and its edits", PrzypadekRamki::CancelZostawiaEdycje},
        {"a refused value empties its field, no copy changes", PrzypadekRamki::OdmowaCzysciPole},
        {"next and previous wrap around", PrzypadekRamki::ListaZawija},
        {"a typed number out of range blanks the editor", PrzypadekRamki::NumerPozaZakresem},
        {"reopening shows the committed values", PrzypadekRamki::PonowneOtwarcie},
        {"a value typed without Enter stays with its object on next", PrzypadekRamki::WpisaneNastepny},
        {"a value typed without Enter stays with its object on previous", PrzypadekRamki::WpisanePoprzedni},
        {"a value typed without Enter stays with its object on a typed number", PrzypadekRamki::WpisaneNumer},
        {"a value typed without Enter stays with its object on the mouse wheel", PrzypadekRamki::WpisaneKolko},
        {"a value typed without Enter stays with its object on the filter box", PrzypadekRamki::WpisaneFiltr},
        {"a value typed without Enter goes with OK to its object", PrzypadekRamki::WpisaneOk},
    };
    for (const auto& [nazwa, p] : wiersze)
        QTest::newRow(nazwa) << int(p);
}

namespace ramka {

inline void wprowadz(const OpisEdytora& o, QWidget* pole, const QString& v)
{
    if (o.wprowadz)
        o.wprowadz(pole, v);
    else
        wpisz(pole, v);
}

inline void wybierzNumer(TEdytorForm* f, int nr)
{
    wpisz(f->podajListeNumerow(), QString::number(nr), false);
    QCOMPARE(f->podajNumer(), nr);
}

inline void wybierzNumer(const OpisEdytora& o, TEdytorForm* f, int nr)
{
    if (!o.wybierzObiekt)
        return wybierzNumer(f, nr);
    o.wybierzObiekt(f, nr);
    QCOMPARE(f->podajNumer(), nr);
}

inline bool bezListyWpisywanej(const OpisEdytora& o)
{
    return o.wybierzObiekt || !o.nastepny;
}

// Opens the form without waiting (modal, as the menu shows it) at object nr.
inline TEdytorForm* pokaz(const OpisEdytora& o, int nr)
{
    TEdytorForm* f = o.forma();
    if (!o.wybierzObiekt) {
        pokazEdytor(f, nr);
        return f;
    }
    pokazEdytor(f, 0);
    if (nr)
        wybierzNumer(o, f, nr);
    return f;
}

// Edits the field of object numer to the accepted value.
inline void edytuj(const OpisEdytora& o, TEdytorForm* f)
{
    wprowadz(o, kontrolka(f, o.pole), o.dobra);
    QCOMPARE(o.zKopii(o.numer), o.dobra);
}

// Closes the form one of the three ways and answers 51001 with `odp`.
inline void zamknij(const OpisEdytora& o, TEdytorForm* f, PrzypadekRamki jak, QMessageBox::StandardButton odp,
                    QString* pytanie)
{
    odpowiedz(odp, pytanie);
    switch (jak) {
    case PrzypadekRamki::EscPyta:
        QTest::keyClick(f, Qt::Key_Escape);
        break;
    case PrzypadekRamki::ZamknieciePyta:
        f->close();
        break;
    default:
        kontrolka<QAbstractButton>(f, o.anuluj)->click();
        break;
    }
}

// The number list: the frame's, or the editor's own picked-from list.
inline QComboBox* listaNumerow(TEdytorForm* f)
{
    QComboBox* l = f->podajListeNumerow();
    return l ? l : kontrolka<QComboBox>(f, "NumerComboBox");
}

// A value entered as a user leaves it before moving on: typed, no Enter.
inline void wprowadzBezPotwierdzenia(const OpisEdytora& o, QWidget* pole, const QString& v)
{
    if (o.wprowadz)
        o.wprowadz(pole, v);
    else
        wpisz(pole, v, false);
}

// The field's value in the copies (kopie) or the model of every listed object.
inline QStringList wartosci(const OpisEdytora& o, int n, bool kopie)
{
    QStringList w;
    for (int nr = 1; nr <= n; ++nr)
        w << (kopie ? o.zKopii(nr) : o.zModelu(nr));
    return w;
}

// Object `numer` holds `oczekiwana`, every other object its value of `przed`.
inline void tylkoObiekt(const OpisEdytora& o, const QStringList& teraz, const QStringList& przed, const QString& oczekiwana)
{
    for (int i = 0; i < teraz.size(); ++i)
        QCOMPARE(teraz[i], i + 1 == o.numer ? oczekiwana : przed[i]);
}

// Moves from the shown object to another one the way `p` names, the way a
// keyboard shortcut does it: the focus stays in the field (the wheel moves
// only from the number list with the focus).
inline void przejdzInaczej(const OpisEdytora& o, TEdytorForm* f, PrzypadekRamki p)
{
    switch (p) {
    case PrzypadekRamki::WpisaneNastepny:
        kontrolka<QAbstractButton>(f, o.nastepny)->click();
        break;
    case PrzypadekRamki::WpisanePoprzedni:
        kontrolka<QAbstractButton>(f, o.poprzedni)->click();
        break;
    case PrzypadekRamki::WpisaneNumer:
        wybierzNumer(f, o.numer + 1);
        break;
    case PrzypadekRamki::WpisaneKolko: {
        // The wheel steps from the list's selected item. The list takes it
        // only with the focus, so the user first clicks into it, and the
        // focus leaves the field.
        QComboBox* l = listaNumerow(f);
        QCOMPARE(l->currentIndex(), o.numer - 1);
        l->setFocus(Qt::MouseFocusReason);
        const QPointF w(4, 4);
        QWheelEvent kolko(w, l->mapToGlobal(w), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(l, &kolko);
        QCOMPARE(f->podajNumer(), o.numer + 1);
        break;
    }
    case PrzypadekRamki::WpisaneFiltr:
        f->podajFiltr()->click();
        break;
    default:
        break;
    }
}

// A value typed without Enter, then a move (or OK): the value reaches the
// object it was typed for, a refused one is dropped, and no other object
// changes, also when the focus leaves the field after the move.
inline void sprawdzWpisanePrzyPrzejsciu(const OpisEdytora& o, PrzypadekRamki p, const QString& przed)
{
    const bool przyciski = p == PrzypadekRamki::WpisaneNastepny || p == PrzypadekRamki::WpisanePoprzedni;
    if (przyciski && !o.nastepny)
        QSKIP("the editor has no next / previous");
    if (p == PrzypadekRamki::WpisaneNumer && bezListyWpisywanej(o))
        QSKIP("the editor's number list is picked from");
    TEdytorForm* f = pokaz(o, o.numer);
    if (p == PrzypadekRamki::WpisaneFiltr && !f->podajFiltr())
        QSKIP("the editor has no filter box");
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    const int n = listaNumerow(f)->count();
    QVERIFY(n > o.numer);
    const QStringList kopie = wartosci(o, n, true), model = wartosci(o, n, false);
    QWidget* pole = kontrolka(f, o.pole);
    QVERIFY(pole);

    if (p == PrzypadekRamki::WpisaneOk) {
        if (!o.zla.isEmpty()) {
            wprowadzBezPotwierdzenia(o, pole, o.zla);
            kontrolka<QAbstractButton>(f, o.ok)->click();
            QTRY_VERIFY(!f->isVisible());
            tylkoObiekt(o, wartosci(o, n, false), model, przed);
            f = pokaz(o, o.numer);
            pole = kontrolka(f, o.pole);
        }
        wprowadzBezPotwierdzenia(o, pole, o.dobra);
        kontrolka<QAbstractButton>(f, o.ok)->click();
        QTRY_VERIFY(!f->isVisible());
        tylkoObiekt(o, wartosci(o, n, false), model, o.dobra);
        QCOMPARE(int(centrala->czyZmiany()), 1);
        return;
    }

    auto wpiszIPrzejdz = [&](const QString& v) {
        if (listaNumerow(f)->currentIndex() != o.numer - 1)
            listaNumerow(f)->setCurrentIndex(o.numer - 1);
        wprowadzBezPotwierdzenia(o, pole, v);
        przejdzInaczej(o, f, p);
        // The focus leaves the field only now, after the move.
        kontrolka(f, o.anuluj)->setFocus();
        QApplication::processEvents();
    };
    wpiszIPrzejdz(o.dobra);
    tylkoObiekt(o, wartosci(o, n, true), kopie, o.dobra);
    // A refused text typed into a field: dropped. (A field entered its own
    // way, o.wprowadz, may judge each keystroke on its own.)
    if (!o.zla.isEmpty() && !o.wprowadz) {
        if (p == PrzypadekRamki::WpisaneFiltr)
            f->podajFiltr()->click();
        wybierzNumer(o, f, o.numer);
        wpiszIPrzejdz(o.zla);
        tylkoObiekt(o, wartosci(o, n, true), kopie, o.dobra);
    }
    tylkoObiekt(o, wartosci(o, n, false), model, przed);
    zamknijBezZmian(f);
}

}  // namespace ramka

inline void sprawdzRamke(const OpisEdytora& o)
{
    using namespace ramka;
    QFETCH(int, przypadek);
    const auto p = PrzypadekRamki(przypadek);
    Srodowisko srodowisko(o.typCentrali);
    if (o.przygotuj)
        o.przygotuj();
    struct Sprzatanie {
        const OpisEdytora& o;
        ~Sprzatanie() { o.zniszcz(); }
    } sprzatanie{o};
    const QString przed = o.zModelu(o.numer);
    QVERIFY2(przed != o.dobra, "the accepted value must differ from the stored one");
    const QString tekst51001 = QStringLiteral("Uwaga! Zmiany będą anulowane!");

    switch (p) {
    case PrzypadekRamki::OkZatwierdza:
    case PrzypadekRamki::PonowneOtwarcie: {
        // Through the menu's routine: created on first use, run modally.
        bool edytowano = false;
        pomoc_gui::gdyModalne([&](QWidget* m) { return m == o.forma(); },
                              [&](QWidget*) {
                                  TEdytorForm* f = o.forma();
                                  wybierzNumer(o, f, o.numer);
                                  edytuj(o, f);
                                  edytowano = true;
                                  kontrolka<QAbstractButton>(f, o.ok)->click();
                              });
        o.otworz(nullptr);
        QVERIFY(edytowano);
        QVERIFY(!o.forma()->isVisible());
        QCOMPARE(o.zModelu(o.numer), o.dobra);
        QCOMPARE(int(centrala->czyZmiany()), 1);
        if (p == PrzypadekRamki::OkZatwierdza)
            break;
        centrala->ustalZmiany(0);
        QString widziane, pytanie;
        pomoc_gui::gdyModalne([&](QWidget* m) { return m == o.forma(); },
                              [&](QWidget*) {
                                  TEdytorForm* f = o.forma();
                                  wybierzNumer(o, f, o.numer);
                                  widziane = tekstPola(kontrolka(f, o.pole));
                                  zamknij(o, f, PrzypadekRamki::AnulujPyta, QMessageBox::Ok,
                                          &pytanie);
                              });
        o.otworz(nullptr);
        QCOMPARE(widziane, o.dobra);
        QCOMPARE(pytanie, tekst51001);
        QCOMPARE(int(centrala->czyZmiany()), 0);
        break;
    }
    case PrzypadekRamki::AnulujPyta:
    case PrzypadekRamki::EscPyta:
    case PrzypadekRamki::ZamknieciePyta: {
        TEdytorForm* f = pokaz(o, o.numer);
        edytuj(o, f);
        QString pytanie;
        zamknij(o, f, p, QMessageBox::Ok, &pytanie);
        QTRY_VERIFY(!f->isVisible());
        QCOMPARE(pytanie, tekst51001);
        QCOMPARE(o.zModelu(o.numer), przed);
        QCOMPARE(int(centrala->czyZmiany()), 0);
        break;
    }
    case PrzypadekRamki::CancelZostawiaEdycje: {
        TEdytorForm* f = pokaz(o, o.numer);
        edytuj(o, f);
        for (PrzypadekRamki jak : {PrzypadekRamki::AnulujPyta, PrzypadekRamki::EscPyta, PrzypadekRamki::ZamknieciePyta}) {
            QString pytanie;
            zamknij(o, f, jak, QMessageBox::Cancel, &pytanie);
            QTRY_COMPARE(pytanie, tekst51001);
            QVERIFY(f->isVisible());
            QCOMPARE(f->podajNumer(), o.numer);
            QCOMPARE(tekstPola(kontrolka(f, o.pole)), o.dobra);
            QCOMPARE(o.zKopii(o.numer), o.dobra);
        }
        QCOMPARE(o.zModelu(o.numer), przed);
        kontrolka<QAbstractButton>(f, o.ok)->click();
        QVERIFY(!f->isVisible());
        QCOMPARE(o.zModelu(o.numer), o.dobra);
        break;
    }
    case PrzypadekRamki::OdmowaCzysciPole: {
        if (o.zla.isEmpty())
            QSKIP("the editor has no field that refuses a value");
        TEdytorForm* f = pokaz(o, o.numer);
        wprowadz(o, kontrolka(f, o.pole), o.zla);
        QCOMPARE(tekstPola(kontrolka(f, o.pole)), o.poOdmowie);
        QCOMPARE(o.zKopii(o.numer), przed);
        QCOMPARE(f->podajNumer(), o.numer);
        odpowiedz(QMessageBox::Ok);
        f->close();
        QTRY_VERIFY(!f->isVisible());
        QCOMPARE(o.zModelu(o.numer), przed);
        break;
    }
    case PrzypadekRamki::ListaZawija: {
        if (bezListyWpisywanej(o))
            QSKIP("the editor's number list is picked from, with no next / previous");
        TEdytorForm* f = pokaz(o, 0);
        QComboBox* lista = f->podajListeNumerow();
        const int n = lista->count();
        QVERIFY(n > 1);
        auto* nast = kontrolka<QAbstractButton>(f, o.nastepny);
        auto* poprz = kontrolka<QAbstractButton>(f, o.poprzedni);
        wybierzNumer(f, n);
        nast->click();
        QCOMPARE(f->podajNumer(), 1);
        QCOMPARE(lista->currentText(), QStringLiteral("1"));
        poprz->click();
        QCOMPARE(f->podajNumer(), n);
        nast->click();
        nast->click();
        QCOMPARE(f->podajNumer(), 2);
        // A typed number counts as the selected one.
        wybierzNumer(f, 5);
        poprz->click();
        QCOMPARE(f->podajNumer(), 4);
        odpowiedz(QMessageBox::Ok);
        f->close();
        QTRY_VERIFY(!f->isVisible());
        break;
    }
    case PrzypadekRamki::NumerPozaZakresem: {
        if (bezListyWpisywanej(o))
            QSKIP("the editor's number list is picked from, with no next / previous");
        TEdytorForm* f = pokaz(o, o.numer);
        QComboBox* lista = f->podajListeNumerow();
        QWidget* pole = kontrolka(f, o.pole);
        for (const QString& t : {QString::number(lista->count() + 1), QStringLiteral("0"), QStringLiteral("x")}) {
            wybierzNumer(f, o.numer);
            QVERIFY(pole->isEnabled());
            // Typed digit by digit, the display last shows the object of the
            // number typed but the last digit.
            if (o.zachowujeBezObiektu && t.size() > 1)
                wpisz(lista, t.chopped(1), false);
            const QString widziany = tekstPola(pole);
            wpisz(lista, t, false);
            QCOMPARE(f->podajNumer(), 0);
            QCOMPARE(lista->currentText(), QString());
            QVERIFY(!pole->isEnabled());
            QCOMPARE(tekstPola(pole), o.zachowujeBezObiektu ? widziany : o.bezObiektu);
            // With no object the edit handlers do nothing.
            wprowadz(o, pole, o.dobra);
            QCOMPARE(o.zKopii(o.numer), przed);
        }
        // Next and previous from no object land on the list (or stay).
        kontrolka<QAbstractButton>(f, o.nastepny)->click();
        QCOMPARE(f->podajNumer(), o.bezObiektuStoi ? 0 : 1);
        odpowiedz(QMessageBox::Ok);
        f->close();
        QTRY_VERIFY(!f->isVisible());
        break;
    }
    case PrzypadekRamki::WpisaneNastepny:
    case PrzypadekRamki::WpisanePoprzedni:
    case PrzypadekRamki::WpisaneNumer:
    case PrzypadekRamki::WpisaneKolko:
    case PrzypadekRamki::WpisaneFiltr:
    case PrzypadekRamki::WpisaneOk:
        sprawdzWpisanePrzyPrzejsciu(o, p, przed);
        break;
    }
}
