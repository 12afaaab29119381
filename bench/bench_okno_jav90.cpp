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

#include "centrala.h"
#include "forms/edytory/jav90/bekform.h"
#include "forms/edytory/jav90/buvbojform.h"
#include "forms/edytory/jav90/jav90form.h"
#include "pomiar.h"
#include "stos.h"
#include "wiersze_stosu.h"

namespace {

constexpr int POWTORZEN = 7;
constexpr int WIERSZY_WYJSCIA = 20;

// The largest panel's configuration with every module of every unit
// declared, every relay on zones with its rows, the table filled up.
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
                stos->dodajPrzypisanie(WLASCICIEL_BEK, u, 0, ZRODLO_STREFY, z, 0, n);
        }
        for (int m = 1; m <= 5; ++m) {
            ModulPk* p = m <= 4 ? static_cast<ModulPk*>(j->podajModulBoj(m)) : j->podajModulBuv(1);
            p->ustalWariantPk1(3);
            p->ustalWariantPk2(5);
            for (int pk = 1; pk <= 2; ++pk)
                for (int z = 1; z <= WIERSZY_WYJSCIA; ++z, ++wiersze)
                    stos->dodajPrzypisanie(WLASCICIEL_PRZEKAZNIK_JAV90, u, pk, ZRODLO_STREFY, z, 0, m);
        }
    }
    dodajWierszeStref(Stos::POJEMNOSC - wiersze);
}

}  // namespace

int main(int argc, char** argv)
{
    AplikacjaBezEkranu aplikacja(argc, argv);
    Srodowisko srodowisko(4);
    zbudujModel();
    std::printf("model VARDO7900: %d JAV 9000 units with 13 modules each, %d assignment rows\n", liczbaJav90,
                stos->podajLiczbeWierszy());

    TJav90Form* f = utworzForme(Jav90Form, static_cast<QWidget*>(nullptr));
    f->ustalNumer(1);
    auto* bek = utworzForme(BekForm, static_cast<QWidget*>(f));
    auto* buv = utworzForme(BuvForm, static_cast<QWidget*>(f));
    auto* boj = utworzForme(BojForm, static_cast<QWidget*>(f));
    // A round as an engineer makes it: the unit editor, each module editor
    // on unit 50 opened and confirmed, the unit editor confirmed.
    auto modul = [](TModulForm* m, int nr) {
        return [m, nr] {
            m->ustalModul(50, nr);
            pokazOkno(m);
        };
    };
    // clang-format off
    std::vector<KrokRundy> kroki = {
        {"JAV 9000 editor: opening", [f] { pokazOkno(f); }},
        {"BEK editor: opening", modul(bek, 3)}, {"BEK editor: OK", [bek] { zatwierdzOkno(bek); }},
        {"BUV editor: opening", modul(buv, 1)}, {"BUV editor: OK", [buv] { zatwierdzOkno(buv); }},
        {"BOJ editor: opening", modul(boj, 2)}, {"BOJ editor: OK", [boj] { zatwierdzOkno(boj); }},
        {"JAV 9000 editor: OK", [f] { zatwierdzOkno(f); }},
    };
    // clang-format on
    zmierzRundy(kroki, POWTORZEN);

    pokazOkno(f);
    if (argc > 1) {
        const QString przedrostek = QString::fromLocal8Bit(argv[1]);
        f->grab().save(przedrostek + QStringLiteral("-jav90.png"));
        for (TModulForm* m : {static_cast<TModulForm*>(BekForm), static_cast<TModulForm*>(BuvForm),
                              static_cast<TModulForm*>(BojForm)}) {
            m->ustalModul(50, 2);
            pokazOkno(m);
            m->grab().save(przedrostek + QLatin1Char('-') + m->objectName() + QStringLiteral(".png"));
            zatwierdzOkno(m);
        }
    }
    zatwierdzOkno(f);
    delete Jav90Form;
    return 0;
}
