// How soon every window appears on the largest model, first opening included:
// the program as it starts (services, main window), an assignment table of
// 119,000 rows of which 31,744 (the most one owner may have) are the zone
// list of JAV 7000 unit 1, and the event memory holding 10,000 records. Each
// window is opened the way the user opens it (menu command, button of its
// opener, or the routine those call) and timed from the command until the
// window has painted itself; then it is closed. Prints, per window, the
// first opening and the median of the later ones, marked when over 100 ms.
//
// With a name as argument each window is also saved, at its first opening,
// as a PNG file starting with that name.
//
// Runs offscreen unless QT_QPA_PLATFORM names a platform, so that under
//   xvfb-run -a -s "-screen 0 1366x768x24" env QT_QPA_PLATFORM=xcb bench_okno_otwarcia
// it times the windows on an X server.
#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "centrala.h"
#include "forms/edytory/elementyliniowe/powtorzonynumer.h"
#include "forms/edytory/menu.h"
#include "forms/lacze/bledytransmisji.h"
#include "forms/lacze/laczenie.h"
#include "forms/lacze/oprawa.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/lacze/transmisja.h"
#include "forms/listy/listastref.h"
#include "forms/listy/listawejsc.h"
#include "forms/program/bladpliku.h"
#include "forms/program/oknoglowne.h"
#include "forms/program/wyborjezyka.h"
#include "forms/program/zapiszzmiany.h"
#include "jav90.h"
#include "modele.h"
#include "pamieczdarzen.h"
#include "pomiar.h"
#include "pomoc_okna.h"
#include "rekordy_pamieci.h"
#include "transmisjaRS.h"
#include "uslugilacza.h"
#include "wiersze_stosu.h"
#include "wud.h"

namespace {

constexpr int RUND = 5;
QString przedrostekPng;  // empty: no PNG files
QStringList zapisane;
constexpr int WIERSZY_WLASCICIELA = Stos::MAKS_WIERSZY_GRUPY;
constexpr int WIERSZY_TABELI = 119000;  // room left for the pickers' "Dodaj"

// Times windows from a command to their first paint. A measurement runs the
// command; the first window (not open before) that paints meanwhile is
// timed, then `wewnatrz` runs on it (to open the windows it opens) and it is
// closed, whatever it is. Measurements nest: each waits for its own window.
class Otwarcia : public QObject {
public:
    Otwarcia() { qApp->installEventFilter(this); }
    ~Otwarcia() override { qApp->removeEventFilter(this); }

    // Runs `otworz`; returns the window's name and time, or an empty name
    // when no window opened. A window shown without a modal loop is waited
    // for, and left open when `zamknij` is false.
    std::pair<QString, double> zmierz(const std::function<void()>& otworz,
                                      const std::function<void(QWidget*)>& wewnatrz = {}, bool zamknij = true)
    {
        Pomiar p;
        p.wewnatrz = wewnatrz;
        p.zamknij = zamknij;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                p.otwarte.push_back(w);
        pomiary.push_back(&p);
        p.zegar.start();
        otworz();
        QElapsedTimer limit;
        limit.start();
        while (p.ms < 0 && limit.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        pomiary.pop_back();
        return {p.okno, p.ms};
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || pomiary.empty() || !o->isWidgetType())
            return false;
        Pomiar* p = pomiary.back();
        QWidget* w = static_cast<QWidget*>(o)->window();
        if (p->zlapane || std::find(p->otwarte.begin(), p->otwarte.end(), w) != p->otwarte.end())
            return false;
        // Timed once this paint and the rest of the window's are done.
        p->zlapane = true;
        QMetaObject::invokeMethod(
            w,
            [p, w] {
                p->ms = double(p->zegar.nsecsElapsed()) / 1e6;
                p->okno = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                    : w->objectName();
                if (!przedrostekPng.isEmpty() && !zapisane.contains(p->okno)) {
                    zapisane << p->okno;
                    w->grab().save(przedrostekPng + QLatin1Char('-') + p->okno + QStringLiteral(".png"));
                }
                if (p->wewnatrz)
                    p->wewnatrz(w);
                if (!p->zamknij)
                    return;
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->done(0);
                else
                    w->close();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    struct Pomiar {
        QElapsedTimer zegar;
        std::vector<QWidget*> otwarte;
        std::function<void(QWidget*)> wewnatrz;
        bool zamknij = true;
        bool zlapane = false;
        QString okno;
        double ms = -1;
    };
    std::vector<Pomiar*> pomiary;
};

Otwarcia* otwarcia = nullptr;

// The times of each window, in the order the windows first came.
std::vector<std::pair<std::string, std::vector<double>>> czasy;

void zapisz(const std::string& opis, double ms)
{
    auto it = std::find_if(czasy.begin(), czasy.end(), [&](const auto& c) { return c.first == opis; });
    if (it == czasy.end())
        it = czasy.insert(czasy.end(), {opis, {}});
    it->second.push_back(ms);
}

// One opening, recorded under the window's name (and `opis`, when given).
void otworz(const std::function<void()>& polecenie, const std::function<void(QWidget*)>& wewnatrz = {},
            const char* opis = nullptr)
{
    const auto [okno, ms] = otwarcia->zmierz(polecenie, wewnatrz);
    if (okno.isEmpty()) {
        std::printf("  (nothing opened%s%s)\n", opis ? " for " : "", opis ? opis : "");
        return;
    }
    zapisz(opis ? std::string(opis) : okno.toStdString(), ms);
}

// Clicks the opener's button `nazwa` and times the window it opens.
std::function<void(QWidget*)> przycisk(const char* nazwa, const std::function<void(QWidget*)>& wewnatrz = {})
{
    return [nazwa, wewnatrz](QWidget* okno) {
        auto* b = okno->findChild<QAbstractButton*>(QString::fromLatin1(nazwa));
        if (!b || !b->isEnabled()) {
            std::printf("  (no enabled %s in %s)\n", nazwa, qPrintable(okno->objectName()));
            return;
        }
        otworz([b] { b->click(); }, wewnatrz);
    };
}

// Several openers' buttons in turn.
std::function<void(QWidget*)> przyciski(std::vector<std::function<void(QWidget*)>> kroki)
{
    return [kroki](QWidget* okno) {
        for (const auto& k : kroki)
            k(okno);
    };
}

// The configuration: the windows' buttons lead somewhere, the table is
// nearly full and one owner holds the most zone rows it may.
Stos roboczy;
void zbudujModel()
{
    Jav90* j = tablicaJav90[0];
    j->ustalMaskeBek(0xFF);
    j->ustalMaskeBoj(0x0F);
    j->ustalMaskeBuv(0x01);
    j->podajModulBek(1)->ustalWariant(2);  // a zone criterion: "Strefy" opens the list
    tablicaWud[0]->ustalModulBoh(1);
    for (int p = 1; p <= WIERSZY_WLASCICIELA / 1024; ++p)
        for (int z = 1; z <= 1024; ++z)
            stos->dodajPrzypisanie(WLASCICIEL_JAV, 1, 0, ZRODLO_STREFY, z, p, 0);
    stos->dodajPrzypisanie(WLASCICIEL_JAV, 2, 0, ZRODLO_STREFY, 5, 0, 0);
    dodajWierszeStref(WIERSZY_TABELI - stos->podajLiczbeWierszy());
    roboczy.kopiujZ(*stos);

    wypelnijPamiecZdarzen();
}

WlascicielStref wlascicielStref(int nr)
{
    WlascicielStref w;
    w.rodzaj = WLASCICIEL_JAV;
    w.nr = nr;
    w.stos = &roboczy;
    w.kzN = true;
    w.podajK = [] { return 1; };
    return w;
}

// The windows the editors open, by the opener's button.
std::function<void(QWidget*)> podrzedneEdytora(const char* pozycja)
{
    const std::string p = pozycja;
    if (p == "Strefy1")
        return przycisk("ModyfikujButton");
    if (p == "JAV90001")
        return przyciski({przycisk("Bek1Button", przycisk("StrefyButton")), przycisk("Boj1Button"),
                          przycisk("BuvButton")});
    if (p == "CentraleWUD1")
        return przyciski({przycisk("Button1"), przycisk("Button2"), przycisk("BohButton")});
    if (p == "PakietyBIW1")
        return przyciski({przycisk("PkKonfButton"), przycisk("LkKonfButton")});
    return {};
}

// Every window once, in the order a user meets them.
void runda()
{
    for (const EdytorMenu& e : edytoryMenu())
        otworz([&e] { e.otworz(MainForm); }, podrzedneEdytora(e.pozycja));

    // The zone list of an owner with one row and the two windows it opens.
    otworz([] { otworzListeStref(MainForm, wlascicielStref(2)); },
           [](QWidget* lista) {
               auto* siatka = lista->findChild<QTableView*>(QStringLiteral("ListaStringGrid"));
               siatka->setCurrentIndex(siatka->model()->index(0, 1));
               przycisk("Button1")(lista);
               przycisk("Button3")(lista);
           },
           "ListaStrefForm, 1 row");
    for (RodzajWejsc r : {RodzajWejsc::Qel, RodzajWejsc::Qov})
        otworz([r] { otworzListeWejsc(MainForm, r, WlascicielWejsc{WLASCICIEL_PK, 1, &roboczy, {}}); },
               przycisk("Button1"));
    otworz([] {
        TPowtNrLogicznyForm* d = utworzForme(PowtNrLogicznyForm, static_cast<QWidget*>(MainForm));
        d->ustalNumer(5);
        d->ustalNazwe(QStringLiteral("QEL"));
        d->ustalElement(3);
        d->ustalLinie(1);
        d->exec();
    });

    // The main window's own windows.
    for (const char* pozycja : {"Informacje", "Wersja1"})
        otworz([pozycja] { MainForm->pozycja(pozycja)->trigger(); });
    otworz([] { MainForm->pozycja("Wydrukkonfiguracji2")->trigger(); },
           [](QWidget* wybor) {
               // Every class, every object: the longest report.
               for (QCheckBox* c : wybor->findChildren<QCheckBox*>())
                   c->setChecked(true);
               for (QRadioButton* r : wybor->findChildren<QRadioButton*>())
                   if (r->objectName().startsWith(QStringLiteral("Wszystkie")))
                       r->setChecked(true);
               przycisk("WyjdzButton")(wybor);
           });
    otworz([] { podajZapiszForm(MainForm)->exec(); });
    otworz([] { podajWyborLangForm(MainForm)->exec(); });
    otworz([] { podajBladPlikuForm(MainForm)->exec(); });

    // The link's windows.
    otworz([] { pokazLaczenie(MainForm); }, przycisk("UstawieniaButton"));
    otworz([] { pokazWyborCentrali(MainForm); });
    otworz([] { pokazWyslanie(MainForm); });
    otworz([] { pokazIleZdarzen(MainForm, 0); });
    otworz([] { pokazWydrukPamieci(MainForm); }, {}, "WydrukPamieciForm, 10,000 records");
    otworz([] {
        utworzForme(TransmisjaForm, static_cast<QWidget*>(MainForm))->uruchom();
        transmisja->zerujLicznikiBledow();  // the port it found missing
    });
    otworz([] { utworzForme(TransKoniecForm, static_cast<QWidget*>(MainForm))->pokaz(Transmisja::ODCZYT, true); });
    otworz([] { utworzForme(BrakKomForm, static_cast<QWidget*>(MainForm))->pokaz(); });
    otworz([] { utworzForme(BrakDostForm, static_cast<QWidget*>(MainForm))->pokaz(); });
    otworz([] { utworzForme(BladTransForm, static_cast<QWidget*>(MainForm))->pokaz(); });
    otworz([] { utworzForme(BrakPortuForm, static_cast<QWidget*>(MainForm))->pokaz(); });
    otworz([] { utworzForme(TransZakonczForm, static_cast<QWidget*>(MainForm))->pokaz(); });
    otworz([] {
        TBladDanychForm* f = utworzForme(BladDanychForm, static_cast<QWidget*>(MainForm), false);
        f->ustalElement(0);
        f->pokaz();
    });
    otworz([] {
        TBladLaczeniaForm* f = utworzForme(BladLaczeniaForm, static_cast<QWidget*>(MainForm));
        f->ustalKomunikat(16002, QString());
        f->exec();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    AplikacjaBezEkranu aplikacja(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Otwarcia o;
    otwarcia = &o;
    if (argc > 1)
        przedrostekPng = QString::fromLocal8Bit(argv[1]);
    const int model = najwiekszyModel();
    // The link's services start with the root, as in the program.
    OprawaQt oprawa;
    zainstalujLacze(&oprawa);
    QElapsedTimer t;
    t.start();
    auto program = std::make_unique<pomoc_gui::Program>(model);
    wypisz("program started, main window shown", double(t.nsecsElapsed()) / 1e6);
    zbudujModel();
    std::printf("model type %d: %d assignment rows (%d of JAV 7000 unit 1), %d event records\n\n", model,
                stos->podajLiczbeWierszy(), WIERSZY_WLASCICIELA, pamiecZdarzen->podajLiczbeOdczytanych());

    // The zone list with the most rows an owner may have, first of all, so
    // that its first opening is the form's first opening.
    for (int i = 0; i < RUND; ++i)
        otworz([] { otworzListeStref(MainForm, wlascicielStref(1)); }, {}, "ListaStrefForm, 31,744 rows");
    for (int i = 0; i < RUND; ++i)
        runda();

    std::printf("%-44s %10s %10s\n", "window", "first", "later");
    int ponad = 0;
    for (auto& [opis, c] : czasy) {
        std::vector<double> pozniej(c.begin() + 1, c.end());
        std::sort(pozniej.begin(), pozniej.end());
        const double mediana = pozniej.empty() ? 0.0 : pozniej[pozniej.size() / 2];
        const bool zaDlugo = c.front() >= 100.0 || mediana >= 100.0;
        ponad += zaDlugo;
        std::printf("%-44s %7.1f ms %7.1f ms %s\n", opis.c_str(), c.front(), mediana, zaDlugo ? "(over 100 ms)" : "");
    }
    std::printf("\n%zu windows, %d over 100 ms\n", czasy.size(), ponad);
    program.reset();
    odinstalujLacze();
    return 0;
}
