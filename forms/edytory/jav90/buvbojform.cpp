/*
 * Builds one dialog for relay modules and uses it for two kinds, each described by a constant that
 * gives the module count, object names, title and the function that fetches a module. The
 * constructor lays out the controls of both outputs, connects them and gathers the caption table.
 * The working copies then link the overridden hooks: utworzKopie takes them from the unit editor's
 * copy, pokazObiekt shows the one selected by numer, the edit callbacks write to that same one,
 * and zatwierdzKopie merges them back.
 */
#include "forms/edytory/jav90/buvbojform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "rodzajeprzypisan.h"

TBuvForm* BuvForm = nullptr;
TBojForm* BojForm = nullptr;

namespace {

// Free functions, because the description stores an ordinary function pointer that takes the unit
// as an argument.
ModulPk* modulBuv(Jav90& j, int nr) { return j.podajModulBuv(nr); }
ModulPk* modulBoj(Jav90& j, int nr) { return j.podajModulBoj(nr); }

// The forms hold a reference to their description, so both descriptions have static lifetime.
const OpisModuluPk OPIS_BUV{"BuvForm", 48003, "Moduł BUV", 1, PODINDEKS2_BUV,
                            "StrefyWy2Button", "IlePrzypLabel", "IlePrzypWy2Label", "Label9", &modulBuv};
// Sub-index 0 makes klucz use the module number instead, which keeps the rows of the four modules
// apart.
const OpisModuluPk OPIS_BOJ{"BojForm", 48002, "Moduły BOJ", 4, 0,
                            "StrefyButtonWy2", "Label10", "Label9", "Label8", &modulBoj};

// The controls of one relay: object names and caption ids.
struct WierszPk {
    const char* ramka;
    int idRamki;
    const char* wariant;
    const char* opis;
    const char* alm;
    const char* uszk;
    const char* etykietaAlm;
    int idAlm;
    const char* etykietaUszk;
    int idUszk;
    const char* etykietaWariantu;
    int idWariantu;
    const char* przypisane;
    const char* strefy;
    const char* ile;
    const char* ilosc;
};

// Any pk other than 1 yields the second output. The strings are literals or come from the static
// description, so the pointers outlive the returned struct.
WierszPk wierszPk(const OpisModuluPk& o, int pk)
{
    if (pk == 1)
        return {"WariantGroupBox", 48008, "WariantComboBox", "WariantRichEdit", "KomAlmWy1Edit", "KomUszkWy1Edit",
                "Label1", 45005, "Label2", 45004, "Label3", 48006, "PrzypisaneGroupBox", "StrefyButton",
                o.ilePk1, "Label7"};
    return {"GroupBox1", 48009, "WariantWy2ComboBox", "WariantWy2RichEdit", "KomAlmWy2Edit", "KomUszkWy2Edit",
            "Label4", 45007, "Label5", 45006, "Label6", 48007, "Przypisane2GroupBox", o.strefyPk2,
            o.ilePk2, o.iloscPk2};
}

}  // namespace

TBuvForm::TBuvForm(QWidget* wlasciciel) : TModulPkForm(wlasciciel, OPIS_BUV) {}

TBojForm::TBojForm(QWidget* wlasciciel) : TModulPkForm(wlasciciel, OPIS_BOJ) {}

TModulPkForm::TModulPkForm(QWidget* wlasciciel, const OpisModuluPk& o) : TModulForm(wlasciciel), opis(o)
{
    setObjectName(QString::fromLatin1(o.nazwaFormy));
    setWindowTitle(QString::fromUtf8(o.tytul));
    auto* uklad = new QVBoxLayout(this);
    std::vector<Napis> napisy = {{"", o.idTytulu}, {"ElementGroupBox", 48010}};

    QComboBox* NumerComboBox = nullptr;
    QPushButton* NastepnyButton = nullptr;
    QPushButton* PoprzedniButton = nullptr;
    // With a single module the three pointers stay null, and ustalListeModulow then skips its
    // setup of the number list.
    if (o.modulow > 1) {
        const RamkaNumeru r = utworzRamkeNumeru(this, "GroupBox2", QStringLiteral("Numer BOJ"));
        NumerComboBox = r.lista;
        PoprzedniButton = r.poprzedni;
        NastepnyButton = r.nastepny;
        uklad->addWidget(r.ramka);
        napisy.push_back({"GroupBox2", 48011});
    }

    QGroupBox* ElementGroupBox = utworzRamkeJednostki();
    uklad->addWidget(ElementGroupBox);

    auto* przekazniki = new QHBoxLayout;
    std::array<QWidget*, 2> ramki{};
    for (int pk = 1; pk <= 2; ++pk) {
        const WierszPk w = wierszPk(o, pk);
        // A reference to the member, so the controls created below are the ones pokazObiekt fills
        // later.
        KontrolkiWyjscia& k = wyjscia[size_t(pk - 1)];
        auto* ramka = nazwany(new QGroupBox(QStringLiteral("Ustawienia wyjścia PK%1").arg(pk), this), w.ramka);
        auto* etWariantu = nazwany(new QLabel(QStringLiteral("Wariant wysterowania wyjścia PK%1").arg(pk), ramka),
                                   w.etykietaWariantu);
        utworzPoleWariantu(ramka, k, w.wariant, w.opis);
        auto* etAlm = nazwany(new QLabel(QStringLiteral("Komunikat alarmu technicznego wyjścia PK%1").arg(pk), ramka),
                              w.etykietaAlm);
        k.komAlm = utworzPoleKomunikatu(ramka, w.alm);
        auto* etUszk = nazwany(
            new QLabel(QStringLiteral("Komunikat uszkodzenia niemaskowalnego wyjścia PK%1").arg(pk), ramka),
            w.etykietaUszk);
        k.komUszk = utworzPoleKomunikatu(ramka, w.uszk);
        auto* przypisane = nazwany(new QGroupBox(QStringLiteral("Przypisane strefy"), ramka), w.przypisane);
        k.strefy = nazwany(new QPushButton(QStringLiteral("Przeglądaj/Zmień"), przypisane), w.strefy);
        auto* ilosc = nazwany(new QLabel(QStringLiteral("Ilość:"), przypisane), w.ilosc);
        k.ile = nazwany(new QLabel(przypisane), w.ile);
        auto* przypUklad = new QHBoxLayout(przypisane);
        przypUklad->addWidget(k.strefy);
        przypUklad->addWidget(ilosc);
        przypUklad->addWidget(k.ile);
        przypUklad->addStretch(1);

        auto* u = new QGridLayout(ramka);
        u->addWidget(etWariantu, 0, 0, 1, 2);
        u->addWidget(k.wariant, 1, 0, Qt::AlignTop);
        u->addWidget(k.opis, 1, 1);
        u->addWidget(etAlm, 2, 0, 1, 2);
        u->addWidget(k.komAlm, 3, 0, 1, 2);
        u->addWidget(etUszk, 4, 0, 1, 2);
        u->addWidget(k.komUszk, 5, 0, 1, 2);
        u->addWidget(przypisane, 6, 0, 1, 2);
        // The description and the message fields take up the spare width; the variant list has a
        // fixed size policy and stays narrow.
        u->setColumnStretch(1, 1);
        przekazniki->addWidget(ramka);
        ramki[size_t(pk - 1)] = ramka;

        // Ids are tied to names taken from w because the two kinds number their labels
        // differently: id 4016 for PK2 goes to Label9 in the BUV form but to Label8 in the BOJ
        // form, where Label9 is the count.
        for (Napis n : std::initializer_list<Napis>{{w.ramka, w.idRamki},
                                                    {w.etykietaAlm, w.idAlm},
                                                    {w.etykietaUszk, w.idUszk},
                                                    {w.etykietaWariantu, w.idWariantu},
                                                    {w.strefy, 4017},
                                                    {w.ilosc, 4016}})
            napisy.push_back(n);
        // Needs all controls of k to exist, since polaczWyjscie copies the struct into its
        // handlers. The callbacks read numer at the time of the edit: with module 3 shown, an edit
        // of PK2 goes to kopie(3)->podajPk(2).
        polaczWyjscie(
            k, [this, pk] { return &kopie(numer)->podajPk(pk); }, [this, pk] { return klucz(pk); });
    }
    uklad->addLayout(przekazniki);

    uklad->addWidget(dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), "WyjdzButton"));

    for (Napis n : std::initializer_list<Napis>{{"WyjdzButton", 4002}, {"AnulujButton", 4003}, {"ElementGroupBox", 4005}})
        napisy.push_back(n);
    if (NumerComboBox) {
        napisy.push_back({"NastepnyButton", 4006});
        napisy.push_back({"PoprzedniButton", 4007});
    }
    napisy.push_back({"PrzypisaneGroupBox", 9025});
    napisy.push_back({"Przypisane2GroupBox", 9025});

    ustalListeModulow(NumerComboBox, NastepnyButton, PoprzedniButton);
    ustalPolaDanych({ramki[0], ramki[1]});
    // The table is moved away here, so every entry has to be added before this call.
    ustalTabeleNapisow(std::move(napisy));
}

// Owner kind, unit and relay number can be equal for a BUV and a BOJ relay; only the last field
// tells them apart. PK1 of BOJ 3 in unit 2 gives unit 2, sub-index 1, second sub-index 3.
KluczWlasciciela TModulPkForm::klucz(int pk) const
{
    return {WLASCICIEL_PRZEKAZNIK_JAV90, nrJav90, pk, opis.podindeks2 ? opis.podindeks2 : numer};
}

// The unit is looked up by nrJav90, so ustalModul has to come first. Without a unit all source
// pointers stay null.
void TModulPkForm::utworzKopie()
{
    kopiujModuly(kopie, jednostka(), opis.modulow, opis.modul);
}

void TModulPkForm::zatwierdzKopie()
{
    scalModuly(kopie);
}

// Covers the variant, k and both messages of each relay. Zone rows live in the working assignment
// table and are not compared here.
bool TModulPkForm::kopieRowneZrodlom() const
{
    return rowneZrodlom(kopie);
}

// Uses the copy without a null test; it relies on TModulForm::pokazDane having brought numer into
// the module range.
void TModulPkForm::pokazObiekt()
{
    ModulPk* m = kopie(numer);
    for (int pk = 1; pk <= 2; ++pk)
        pokazWyjscie(wyjscia[size_t(pk - 1)], m->podajPk(pk), klucz(pk));
}
