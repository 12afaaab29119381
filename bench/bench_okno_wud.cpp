// The WUD editor and its sub-editors on the largest model: 100 WUD devices,
// each with PU, a PK output and the four BOH outputs on zone criteria (20
// zone rows each) and both control inputs in use, in a full assignment table
// (120,000 rows). Times the opening and OK of the WUD editor and of the PK,
// LK and BOH editors over it (each copies the WUD editor's table when it
// opens and merges it back on OK). Prints the median and the worst of several
// rounds. With a name as argument the four windows are saved as PNG files
// starting with that name.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "centrala.h"
#include "forms/edytory/wud/wudform.h"
#include "forms/edytory/wud/wudlkform.h"
#include "forms/edytory/wud/wudwyjscieform.h"
#include "pomiar.h"
#include "stos.h"
#include "wiersze_stosu.h"

namespace {

constexpr int RUND = 7;
constexpr int STREF_WYJSCIA = 20;

void zbudujModel()
{
    int wiersze = 0;
    for (int n = 1; n <= liczbaWud; ++n) {
        Wud* w = tablicaWud[n - 1];
        w->ustalTypPu(1);
        w->ustalTypPk(3);
        w->ustalWariantPk(5);
        w->ustalModulBoh(1);
        for (int ls = 1; ls <= 4; ++ls) {
            w->ustalTypLs(ls, 1);
            w->ustalWariantLs(ls, 2);
        }
        for (int lk = 1; lk <= 2; ++lk) {
            w->ustalWariantLk(lk, uint8_t(lk));
            w->ustalStrefeLk(lk, n);
        }
        for (int podindeks = 2; podindeks <= 6; ++podindeks)
            for (int z = 1; z <= STREF_WYJSCIA; ++z, ++wiersze)
                stos->dodajPrzypisanie(Wud::KOD_TYPU, n, podindeks, ZRODLO_STREFY, z, 0, 0);
    }
    dodajWierszeStref(Stos::POJEMNOSC - wiersze);
}

}  // namespace

int main(int argc, char** argv)
{
    AplikacjaBezEkranu aplikacja(argc, argv);
    Srodowisko srodowisko(4);
    zbudujModel();
    std::printf("model type %d: %d WUD devices, %d assignment rows\n", centrala->podajTyp(), liczbaWud,
                stos->podajLiczbeWierszy());

    TWudForm* f = utworzForme(WudForm, static_cast<QWidget*>(nullptr));
    f->ustalNumer(1);
    auto* pk = utworzForme(WyjsciePkForm, static_cast<QWidget*>(f));
    auto* lk = utworzForme(WejscieLkForm, static_cast<QWidget*>(f));
    auto* boh = utworzForme(BohForm, static_cast<QWidget*>(f));
    auto otworz = [](TPodedytorWud* p, int czesc) {
        return [p, czesc] {
            p->ustalWud(60, czesc);
            pokazOkno(p);
        };
    };
    // One editing round: the WUD editor, each sub-editor on WUD 60 opened and
    // confirmed, the WUD editor confirmed.
    std::vector<KrokRundy> pomiary = {
        {"WUD editor: opening", [f] { pokazOkno(f); }},
        {"PK output editor: opening", otworz(pk, 1)},
        {"PK output editor: OK", [pk] { zatwierdzOkno(pk); }},
        {"LK input editor: opening", otworz(lk, 2)},
        {"LK input editor: OK", [lk] { zatwierdzOkno(lk); }},
        {"BOH output editor: opening", otworz(boh, 1)},
        {"BOH output editor: OK", [boh] { zatwierdzOkno(boh); }},
        {"WUD editor: OK", [f] { zatwierdzOkno(f); }},
    };
    zmierzRundy(pomiary, RUND);

    if (argc > 1) {
        const QString nazwa = QString::fromLocal8Bit(argv[1]);
        pokazOkno(f);
        f->grab().save(nazwa + QStringLiteral("-wud.png"));
        for (auto [p, czesc] : {std::pair<TPodedytorWud*, int>{pk, 1}, {lk, 1}, {lk, 2}, {boh, 2}}) {
            p->ustalWud(60, czesc);
            pokazOkno(p);
            p->grab().save(nazwa + QLatin1Char('-') + p->objectName() + QString::number(czesc) + QStringLiteral(".png"));
            zatwierdzOkno(p);
        }
        zatwierdzOkno(f);
    }
    delete WudForm;
    return 0;
}
