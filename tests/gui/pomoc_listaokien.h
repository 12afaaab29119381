// The one list of the program's windows that the whole-window tests walk
// (the small screen, the keyboard, the captions): every editor of the main
// menu on every panel type, every window the editors open, the program's own
// windows and the link windows, each with the panel type it is looked at on,
// the way a user reaches it from the main window and what the configuration
// must hold first. A window added to the program is added here once and is
// then checked by every one of those tests; one that is not fails the check
// of klasyBezOkienListy.
//
//   void check_data() { daneOkienListy(); }
//   void check()
//   {
//       QFETCH(int, okno);
//       const OknoListy& o = oknaListy()[size_t(okno)];
//       pomoc_gui::Program p(o.typ);
//       if (!otworzOknoListy(o, [](TDialogForm* f) { ... }))
//           QSKIP("no such objects in this configuration");
//   }
#pragma once

#include <QAction>
#include <QDirIterator>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTableView>
#include <QtTest>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "element.h"
#include "forms/edytory/elementyliniowe/powtorzonynumer.h"
#include "forms/edytory/menu.h"
#include "forms/lacze/bledytransmisji.h"
#include "forms/lacze/ilezdarzen.h"
#include "forms/lacze/laczenie.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/lacze/transmisja.h"
#include "forms/lacze/ustawieniaportu.h"
#include "forms/lacze/wydrukpamieci.h"
#include "forms/lacze/wysylkakonfiguracji.h"
#include "forms/listy/listastref.h"
#include "forms/program/bladpliku.h"
#include "forms/program/oknoglowne.h"
#include "forms/program/postepxml.h"
#include "forms/program/wyborjezyka.h"
#include "forms/program/zapiszzmiany.h"
#include "jav90.h"
#include "pomoc_edytorow.h"
#include "qel.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "transmisjaRS.h"
#include "wud.h"

// What a window of the list is; the tests treat the kinds apart where they
// must (the keyboard test walks on from an editor's buttons, never from a
// window that prints or talks to the panel).
enum class RodzajOkna {
    Edytor,     // an editor of the main menu
    Podrzedne,  // a window an editor opens: sub-editor, criteria list, picker, message editor
    Program,    // a window of the program itself
    Lacze,      // a link window
};

// Opens the window from the main window; returns once it has closed.
using OtwarcieOkna = std::function<void()>;

struct OknoListy {
    QString nazwa;  // the window's object name; empty: the editor of menu item `pozycja`
    int typ;        // panel type
    RodzajOkna rodzaj;
    OtwarcieOkna otworz;
    std::function<void()> przygotuj = {};  // what the configuration must hold first
    const char* pozycja = nullptr;         // the menu item of an editor of the main menu
    const char* wariant = nullptr;         // tells two rows of one window apart
    // What the user does in the window once it shows, before it is looked
    // at (a section opened).
    std::function<void(QWidget*)> wOknie = {};

    // The name of the window's row in a test's data.
    QByteArray wiersz() const
    {
        QString n = pozycja ? QString::fromLatin1(pozycja) : nazwa;
        if (wariant)
            n += QLatin1Char(' ') + QString::fromLatin1(wariant);
        return (n + QStringLiteral(" type %1").arg(typ)).toLatin1();
    }
};

namespace lista_okien {

// Closes a window of the list without a question.
inline void zamknij(QWidget* okno)
{
    static_cast<QDialog*>(okno)->done(QDialog::Rejected);
}

// The main window's menu item.
inline OtwarcieOkna menu(const char* pozycja)
{
    return [pozycja] {
        QAction* a = MainForm->pozycja(pozycja);
        QVERIFY2(a && a->isEnabled(), pozycja);
        a->trigger();
    };
}

// Then, in window `okno`, the button `przycisk` (after `przed`), the window
// closed once what the button opened has.
inline OtwarcieOkna dalej(OtwarcieOkna wczesniej, const char* okno, const char* przycisk,
                          std::function<void(QWidget*)> przed = {})
{
    return [=] {
        wOknie(QString::fromLatin1(okno), [=](QWidget* w) {
            if (przed)
                przed(w);
            auto* b = kontrolka<QAbstractButton>(w, przycisk);
            QVERIFY2(b && b->isEnabled(), przycisk);
            b->click();
            zamknij(w);
        });
        wczesniej();
    };
}

// A window of the program shown modally from the main window.
template <class T>
OtwarcieOkna modalnie(T* (*podaj)(QWidget*))
{
    return [podaj] { podaj(MainForm)->exec(); };
}
template <class T, class F>
OtwarcieOkna modalnie(T*& global, F ustaw)
{
    return [&global, ustaw] {
        T* f = utworzForme(global, static_cast<QWidget*>(MainForm));
        ustaw(f);
        f->exec();
    };
}
// A link error window, as a stopped transfer shows it.
template <class T, class... Argumenty>
OtwarcieOkna bledu(T*& global, Argumenty... argumenty)
{
    return [&global, argumenty...] { utworzForme(global, static_cast<QWidget*>(MainForm), argumenty...)->pokaz(); };
}

inline void deklarujModulyJav90()
{
    QCOMPARE(tablicaJav90[0]->ustalMaskeBek(1), 0);
    QCOMPARE(tablicaJav90[0]->ustalMaskeBoj(1), 0);
    QCOMPARE(tablicaJav90[0]->ustalMaskeBuv(1), 0);
}

// QEL 1 with `wariant`, whose criteria list its StrefyButton opens.
inline std::function<void()> wariantQel(int wariant)
{
    return [wariant] {
        QCOMPARE(tablicaQel[0]->ustalWariant(wariant), 0);
        stos->dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, tablicaQel[0]->podajRodzajZrodla(), 4, wariant == 18 ? 0 : 1, 0);
    };
}

// A WUD device with its BOH module, so that its button opens the module's editor.
inline void modulBoh()
{
    if (liczbaWud > 0)
        tablicaWud[0]->ustalModulBoh(1);
}

// The zone list of an owner that counts k of its n zones, with two rows:
// the k selector shows.
inline void listaStrefKzN()
{
    static Stos tabela;
    tabela.zerujWiersze();
    for (int z : {2, 3})
        tabela.dodajPrzypisanie(WLASCICIEL_JAV, 1, 0, ZRODLO_STREFY, z, 0, 0);
    WlascicielStref o;
    o.rodzaj = WLASCICIEL_JAV;
    o.nr = 1;
    o.stos = &tabela;
    o.kzN = true;
    o.podajK = [] { return 1; };
    utworzForme(ListaStrefForm, static_cast<QWidget*>(MainForm))->ustalWlasciciela(std::move(o));
    ListaStrefForm->exec();
}

inline std::vector<OknoListy> zbudujListe()
{
    std::vector<OknoListy> o;
    for (const EdytorMenu& e : edytoryMenu())
        for (int typ : {3, 4, 5, 6}) {
            const bool wud = QLatin1String(e.pozycja) == QLatin1String("CentraleWUD1");
            o.push_back({QString(), typ, RodzajOkna::Edytor, menu(e.pozycja), wud ? modulBoh : nullptr, e.pozycja});
        }
    // The criteria list of QEL 1, the one its variant takes.
    const OtwarcieOkna lista = dalej(menu("ElementyQEL1"), "QelForm", "StrefyButton");
    const OtwarcieOkna jav90 = menu("JAV90001");
    const OtwarcieOkna wud = menu("CentraleWUD1");
    auto zWierszem = [](QWidget* w) { kontrolka<QTableView>(w, "ListaStringGrid")->selectRow(0); };
    auto dodaj = [&o](RodzajOkna r, const char* nazwa, int typ, OtwarcieOkna otworz,
                      std::function<void()> przygotuj = {}, const char* wariant = nullptr) {
        o.push_back({QString::fromLatin1(nazwa), typ, r, std::move(otworz), std::move(przygotuj), nullptr, wariant});
    };
    const RodzajOkna P = RodzajOkna::Podrzedne, G = RodzajOkna::Program, L = RodzajOkna::Lacze;
    // Through elements of other types: an undeclared one, a QEL, a detector.
    dodaj(RodzajOkna::Edytor, "ElementyLinioweForm", 6, menu("Elementyliniowe1"), [] {
        QCOMPARE(tablicaElementow[1]->ustalTyp(Qel::KOD_TYPU), 0);
        QCOMPARE(tablicaElementow[liczbaElementowLinii - 1]->ustalTyp(1), 0);
    });
    dodaj(P, "KomunikatForm", 4, dalej(menu("Strefy1"), "StrefyForm", "ModyfikujButton"));
    dodaj(P, "ListaStrefForm", 4, lista, wariantQel(18));
    dodaj(P, "ListaStrefForm", 4, listaStrefKzN, {}, "k of n");
    dodaj(P, "StrefyDodaj2Form", 4, dalej(lista, "ListaStrefForm", "Button1"), wariantQel(18));
    dodaj(P, "StrefyDodajForm", 4, dalej(lista, "ListaStrefForm", "Button3", zWierszem), wariantQel(18));
    dodaj(P, "ListaQelForm", 4, lista, wariantQel(11));
    dodaj(P, "ListaQovForm", 6, lista, wariantQel(14));
    dodaj(P, "QelDodajForm", 4, dalej(lista, "ListaQelForm", "Button1"), wariantQel(11));
    dodaj(P, "QovDodajForm", 6, dalej(lista, "ListaQovForm", "Button1"), wariantQel(14));
    dodaj(P, "BiwPkForm", 3, dalej(menu("PakietyBIW1"), "BiwForm", "PkKonfButton"));
    dodaj(P, "BiwLkForm", 3, dalej(menu("PakietyBIW1"), "BiwForm", "LkKonfButton"));
    dodaj(P, "BekForm", 4, dalej(jav90, "Jav90Form", "Bek1Button"), deklarujModulyJav90);
    dodaj(P, "BojForm", 4, dalej(jav90, "Jav90Form", "Boj1Button"), deklarujModulyJav90);
    dodaj(P, "BuvForm", 4, dalej(jav90, "Jav90Form", "BuvButton"), deklarujModulyJav90);
    dodaj(P, "WyjsciePkForm", 4, dalej(wud, "WudForm", "Button1"));
    dodaj(P, "WejscieLkForm", 4, dalej(wud, "WudForm", "Button2"));
    dodaj(P, "BohForm", 4, dalej(wud, "WudForm", "BohButton"), modulBoh);
    dodaj(P, "PowtNrLogicznyForm", 4, modalnie(PowtNrLogicznyForm, [](TPowtNrLogicznyForm* f) {
              f->ustalNumer(12);
              f->ustalNazwe(QStringLiteral("QEL"));
              f->ustalLinie(2);
              f->ustalElement(17);
          }));
    dodaj(G, "AboutForm", 4, menu("Informacje"));
    dodaj(G, "WersjaForm", 4, menu("Wersja1"));
    dodaj(G, "RaportForm", 4, menu("Wydrukkonfiguracji2"));
    dodaj(G, "WydrukForm", 4, dalej(menu("Wydrukkonfiguracji2"), "RaportForm", "WyjdzButton"));
    dodaj(G, "BladPlikuForm", 4, modalnie(&podajBladPlikuForm));
    dodaj(G, "ZapiszForm", 4, modalnie(&podajZapiszForm));
    dodaj(G, "PostepXMLForm", 4, modalnie(&podajPostepXMLForm));
    dodaj(G, "WyborLangForm", 4, modalnie(&podajWyborLangForm));
    dodaj(L, "WyborCentraliForm", 4, [] { pokazWyborCentrali(MainForm); });
    dodaj(L, "LaczenieForm", 4, [] {
        // Searching a port of its own, idle while it is looked at.
        ustalZrodloPortow([] { return QStringList{QStringLiteral("ttyVRD9")}; });
        TLaczenieForm* f = utworzForme(LaczenieForm, static_cast<QWidget*>(MainForm));
        f->ustalInterwaly(3600000, 3600000);
        f->exec();
        ustalZrodloPortow(nullptr);
    });
    dodaj(L, "KonfRsForm", 4, modalnie(KonfRsForm, [](TKonfRsForm*) {}));
    // The connect error with each message the connect search gives it.
    for (const auto& [id, wariant] : {std::pair{16002, "no answer"}, {14002, "transfer error"}, {385, "panel type"}, {11002, "data range"}, {404, "no port"}, {103, "other"}})
        dodaj(L, "BladLaczeniaForm", 4,
              modalnie(BladLaczeniaForm, [id = id](TBladLaczeniaForm* f) { f->ustalKomunikat(id); }), {}, wariant);
    dodaj(L, "WyslKonfForm", 4, modalnie(WyslKonfForm, [](TWyslKonfForm*) {}));
    // With its class boxes shown.
    o.push_back({QStringLiteral("WyslKonfForm"), 4, L, modalnie(WyslKonfForm, [](TWyslKonfForm*) {}), {}, nullptr, "settings", [](QWidget* w) { kontrolka<QAbstractButton>(w, "UstawieniaButton")->click(); }});
    dodaj(L, "TransmisjaForm", 4, [] {
        // No engine behind it while it is looked at: the window stays as it
        // opens, with no error window of a transfer that cannot start.
        Transmisja* silnik = std::exchange(transmisja, nullptr);
        utworzForme(TransmisjaForm, static_cast<QWidget*>(MainForm))->uruchom();
        transmisja = silnik;
    });
    dodaj(L, "IleZdarzenForm", 4, modalnie(IleZdarzenForm, [](TIleZdarzenForm* f) { f->ustalTryb(0); }));
    dodaj(L, "WydrukPamieciForm", 4, modalnie(WydrukPamieciForm, [](TWydrukPamieciForm*) {}));
    dodaj(L, "TransKoniecForm", 4, [] {
        TTransKoniecForm f(MainForm);
        f.setObjectName(QStringLiteral("TransKoniecForm"));
        f.pokaz(0, false);
    });
    dodaj(L, "BrakKomForm", 4, bledu(BrakKomForm));
    dodaj(L, "BrakDostForm", 4, bledu(BrakDostForm));
    dodaj(L, "BladTransForm", 4, bledu(BladTransForm));
    dodaj(L, "BrakPortuForm", 4, bledu(BrakPortuForm));
    dodaj(L, "TransZakonczForm", 4, bledu(TransZakonczForm));
    dodaj(L, "BladDanychForm", 4, [] {
        utworzForme(BladDanychForm, static_cast<QWidget*>(MainForm), false)->ustalElement(3);
        BladDanychForm->pokaz();
    });
    dodaj(L, "BladDanychPlikuForm", 4, [] { pokazBladDanychPliku(MainForm, 3); });
    return o;
}

}  // namespace lista_okien

// Every window of the list, in its order.
inline const std::vector<OknoListy>& oknaListy()
{
    static const std::vector<OknoListy> t = lista_okien::zbudujListe();
    return t;
}

namespace lista_okien {

// The classes of the windows of the list shown so far (each with the classes
// it derives from), by the row that showed it.
inline std::map<size_t, std::set<QByteArray>>& klasyPokazanych()
{
    static std::map<size_t, std::set<QByteArray>> k;
    return k;
}

inline void zapiszKlase(const OknoListy& o, const QObject* okno)
{
    // The window's own class, whether or not it has a meta-object of its own.
    int stan = 0;
    char* nazwa = abi::__cxa_demangle(typeid(*okno).name(), nullptr, nullptr, &stan);
    const QByteArray klasa = stan == 0 && nazwa ? QByteArray(nazwa) : QByteArray(okno->metaObject()->className());
    std::free(nazwa);
    for (size_t wiersz = 0; wiersz < oknaListy().size(); ++wiersz)
        if (&oknaListy()[wiersz] == &o) {
            klasyPokazanych()[wiersz].insert(klasa);
            for (const QMetaObject* m = okno->metaObject(); m; m = m->superClass())
                klasyPokazanych()[wiersz].insert(m->className());
        }
}

// The window classes the program's sources declare, each with the classes
// it derives from: every class of forms/ that derives, directly or through
// others, from QDialog or QMainWindow.
inline std::map<QByteArray, std::vector<QByteArray>> klasyOkienProgramu()
{
    const QString forms = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../forms");
    static const QRegularExpression deklaracja(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)"));
    std::map<QByteArray, std::vector<QByteArray>> bazy;
    QDirIterator it(forms, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString tekst = QString::fromUtf8(f.readAll());
        for (auto d = deklaracja.globalMatch(tekst); d.hasNext();) {
            const auto m = d.next();
            for (QString b : m.captured(2).split(QLatin1Char(','))) {
                for (const char* dostep : {"public", "protected", "private", "virtual"})
                    b.remove(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(dostep))));
                // A template's arguments are not part of its name.
                bazy[m.captured(1).toLatin1()].push_back(b.section(QLatin1Char('<'), 0, 0).trimmed().toLatin1());
            }
        }
    }
    std::map<QByteArray, std::vector<QByteArray>> okna;
    std::function<bool(const QByteArray&, int)> jestOknem = [&](const QByteArray& k, int glebokosc) {
        if (k == "QDialog" || k == "QMainWindow")
            return true;
        if (glebokosc > 20 || !bazy.count(k))
            return false;
        for (const QByteArray& b : bazy.at(k))
            if (jestOknem(b, glebokosc + 1))
                return true;
        return false;
    };
    for (const auto& [k, b] : bazy)
        if (jestOknem(k, 0))
            okna[k] = b;
    return okna;
}

}  // namespace lista_okien

// A test's data: one row per window of the list (of the kinds `rodzaje`, all
// when none are named), its index in column "okno".
inline void daneOkienListy(std::initializer_list<RodzajOkna> rodzaje = {})
{
    QTest::addColumn<int>("okno");
    for (int i = 0; i < int(oknaListy().size()); ++i) {
        const OknoListy& o = oknaListy()[size_t(i)];
        if (rodzaje.size() == 0 || std::find(rodzaje.begin(), rodzaje.end(), o.rodzaj) != rodzaje.end())
            QTest::newRow(o.wiersz().constData()) << i;
    }
}

// In the running program (pomoc_gui::Program of the window's panel type):
// prepares the configuration, opens window `o` as a user does and runs
// `sprawdz` on it once it is exposed, then closes it. An editor whose menu
// item this panel hides or disables is opened by the item's opening routine
// all the same (its objects may be there); false, with nothing checked, when
// that opens nothing. Any other window that does not come fails the test.
inline bool otworzOknoListy(const OknoListy& o, const std::function<void(TDialogForm*)>& sprawdz)
{
    if (o.przygotuj)
        o.przygotuj();
    if (QTest::currentTestFailed())
        return true;
    OtwarcieOkna otworz = o.otworz;
    bool zMenu = true;
    if (o.pozycja) {
        QAction* a = MainForm->pozycja(o.pozycja);
        if (!a || !a->isVisible() || !a->isEnabled()) {
            const auto& e = edytoryMenu();
            const auto it = std::find_if(e.begin(), e.end(), [&o](const EdytorMenu& m) {
                return QLatin1String(m.pozycja) == QLatin1String(o.pozycja);
            });
            if (it == e.end())
                return false;
            zMenu = false;
            otworz = [it] { it->otworz(MainForm); };
        }
    }
    // The watch outlives this call when the window does not come: it then
    // does nothing, so it cannot catch a later window of the test.
    auto sprawdzone = std::make_shared<bool>(false);
    auto czynne = std::make_shared<bool>(true);
    pomoc_gui::gdyModalne(
        [&o, sprawdzone, czynne](QWidget* m) {
            return *czynne && !*sprawdzone && qobject_cast<TDialogForm*>(m) &&
                   (o.nazwa.isEmpty() || m->objectName() == o.nazwa);
        },
        [&o, sprawdz, sprawdzone](QWidget* m) {
            *sprawdzone = true;
            lista_okien::zapiszKlase(o, m);
            if (!QTest::qWaitForWindowExposed(m)) {
                QTest::qFail("window not exposed", __FILE__, __LINE__);
            } else {
                if (o.wOknie) {
                    o.wOknie(m);
                    QApplication::processEvents();
                }
                if (!QTest::currentTestFailed())
                    sprawdz(static_cast<TDialogForm*>(m));
            }
            lista_okien::zamknij(m);
        });
    otworz();
    *czynne = false;
    if (*sprawdzone || !zMenu)
        return *sprawdzone;
    QTest::qFail(qPrintable(QStringLiteral("%1 did not open").arg(QString::fromLatin1(o.wiersz()))), __FILE__,
                 __LINE__);
    return true;
}

// The window classes of the program that no window of the list is of (nor
// derives from): each row the test has not shown yet is shown here, in the
// running program of its panel type, and its window's class noted.
template <class Program>
QList<QByteArray> klasyBezOkienListy()
{
    using namespace lista_okien;
    for (size_t i = 0; i < oknaListy().size(); ++i)
        if (!klasyPokazanych().count(i)) {
            Program p(oknaListy()[i].typ);
            otworzOknoListy(oknaListy()[i], [](TDialogForm*) {});
        }
    // The main window, which opens every window of the list.
    std::set<QByteArray> pokazane;
    for (const QMetaObject* m = &TMainForm::staticMetaObject; m; m = m->superClass())
        pokazane.insert(m->className());
    for (const auto& [wiersz, klasy] : klasyPokazanych())
        pokazane.insert(klasy.begin(), klasy.end());
    // With the classes they derive from that have no meta-object of their
    // own (a class template).
    const auto okna = klasyOkienProgramu();
    std::vector<QByteArray> doPrzejscia(pokazane.begin(), pokazane.end());
    while (!doPrzejscia.empty()) {
        const QByteArray k = doPrzejscia.back();
        doPrzejscia.pop_back();
        if (okna.count(k))
            for (const QByteArray& b : okna.at(k))
                if (pokazane.insert(b).second)
                    doPrzejscia.push_back(b);
    }
    QList<QByteArray> brak;
    for (const auto& [k, bazy] : okna)
        if (!pokazane.count(k))
            brak << k;
    return brak;
}
