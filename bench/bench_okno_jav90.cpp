// The JAV 9000 unit editor and its module editors on the largest model: 100
// units with all 13 modules declared and every module relay on a zone
// criterion, and a full assignment table (120,000 rows, 36,000 of them on
// the module relays). Times opening and OK of the unit editor, and of the
// BEK, BUV and BOJ editors over it (each copies the unit editor's table at
// opening and merges it back on OK). Prints the median of several runs. With
// a name as argument the four windows are also saved as PNG files starting
// with that name.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bek.h"
#include "centrala.h"
#include "jav90form.h"
#include "language.h"
#include "modulbuv.h"
#include "stos.h"
#include "wiersze_stosu.h"

namespace {

constexpr int POWTORZEN = 7;
constexpr int WIERSZY_WYJSCIA = 20;

double mediana(const std::function<void()>& przed, const std::function<void()>& mierzone)
{
    std::vector<double> czasy;
    for (int i = 0; i < POWTORZEN; ++i) {
        przed();
        QElapsedTimer t;
        t.start();
        mierzone();
        czasy.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}

void wypisz(const char* co, double ms)
{
    std::printf("%-46s %8.2f ms %s\n", co, ms, ms < 100.0 ? "" : "(over 100 ms)");
}

void pokaz(QDialog* d)
{
    d->show();
    QApplication::processEvents();
}

void ok(QDialog* d)
{
    d->findChild<QAbstractButton*>(QStringLiteral("WyjdzButton"))->click();
    QApplication::processEvents();
}

// Every module of every unit declared, every relay on zones with its rows.
void zbudujModel()
{
    int wiersze = 0;
    for (int u = 1; u <= liczbaJav90; ++u) {
        Jav90* j = tablicaJav90[u - 1];
        j->ustalMaskeBek(0xFF);
        j->ustalMaskeBoj(0x0F);
        j->ustalMaskeBuv(0x01);
        for (int n = 1; n <= 8; ++n) {
            j->podajModulBek(n)->ustalWariant(2);
            for (int z = 1; z <= WIERSZY_WYJSCIA; ++z, ++wiersze)
                stos->dodajPrzypisanie(113, u, 0, 128, z, 0, n);
        }
        for (int m = 1; m <= 5; ++m) {
            ModulPk* p = m <= 4 ? static_cast<ModulPk*>(j->podajModulBoj(m)) : j->podajModulBuv(1);
            p->ustalWariantPk1(3);
            p->ustalWariantPk2(5);
            for (int pk = 1; pk <= 2; ++pk)
                for (int z = 1; z <= WIERSZY_WYJSCIA; ++z, ++wiersze)
                    stos->dodajPrzypisanie(114, u, pk, 128, z, 0, m);
        }
    }
    dodajWierszeStref(Stos::POJEMNOSC - wiersze);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    language = new Language();
    centrala = utworzCentrale(4);
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
    zbudujModel();
    std::printf("model VARDO7900: %d JAV 9000 units with 13 modules each, %d assignment rows\n", liczbaJav90,
                stos->podajLiczbeWierszy());

    TJav90Form* f = utworzForme(Jav90Form, static_cast<QWidget*>(nullptr));
    f->ustalNumer(1);
    wypisz("JAV 9000 editor: opening", mediana([f] { if (f->isVisible()) ok(f); }, [f] { pokaz(f); }));
    wypisz("JAV 9000 editor: OK", mediana([f] { if (!f->isVisible()) pokaz(f); }, [f] { ok(f); }));


    pokaz(f);
    // Module nr of unit 50, reopened before each run.
    auto modul = [](TModulForm* m, int nr, const char* otwarcie, const char* zatwierdzenie) {
        auto zamknij = [m, nr] {
            if (m->isVisible())
                ok(m);
            m->ustalModul(50, nr);
        };
        auto otworz = [m, nr] {
            if (!m->isVisible()) {
                m->ustalModul(50, nr);
                pokaz(m);
            }
        };
        wypisz(otwarcie, mediana(zamknij, [m] { pokaz(m); }));
        wypisz(zatwierdzenie, mediana(otworz, [m] { ok(m); }));
    };
    modul(utworzForme(BekForm, static_cast<QWidget*>(f)), 3, "BEK editor: opening", "BEK editor: OK");
    modul(utworzForme(BuvForm, static_cast<QWidget*>(f)), 1, "BUV editor: opening", "BUV editor: OK");
    modul(utworzForme(BojForm, static_cast<QWidget*>(f)), 2, "BOJ editor: opening", "BOJ editor: OK");

    if (argc > 1) {
        const QString przedrostek = QString::fromLocal8Bit(argv[1]);
        f->grab().save(przedrostek + QStringLiteral("-jav90.png"));
        for (TModulForm* m : {static_cast<TModulForm*>(BekForm), static_cast<TModulForm*>(BuvForm),
                              static_cast<TModulForm*>(BojForm)}) {
            m->ustalModul(50, 2);
            pokaz(m);
            m->grab().save(przedrostek + QLatin1Char('-') + m->objectName() + QStringLiteral(".png"));
            ok(m);
        }
    }
    ok(f);
    delete Jav90Form;
    usun(centrala);
    usun(language);
    return 0;
}
