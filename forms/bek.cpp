/*
 * Builds a dialog that edits the BEK modules of one unit, a single module at a time. The
 * constructor creates the widgets, gathers those of the module's output in `wyjscie` and connects
 * the edits. `utworzKopie` makes working copies of the unit's modules, `pokazObiekt` shows the
 * copy that `numer` selects, and edits go to that copy. The modules themselves change only when
 * `zatwierdzKopie` writes the copies back, while `kopieRowne` tells whether any copy differs from
 * its module.
 */
#include "bek.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>

#include "komunikat.h"

TBekForm* BekForm = nullptr;

TBekForm::TBekForm(QWidget* wlasciciel) : TModulForm(wlasciciel)
{
    setObjectName(QStringLiteral("BekForm"));
    setWindowTitle(QStringLiteral("Moduły BEK"));
    // These object names are also the keys of the caption table at the end of the constructor, so
    // a name changed here must be changed there too.
    auto nazwij = [](QWidget* w, const char* nazwa) { w->setObjectName(QString::fromLatin1(nazwa)); };

    auto* GroupBox1 = new QGroupBox(QStringLiteral("Numer BEK"), this);
    nazwij(GroupBox1, "GroupBox1");
    auto* NumerComboBox = new QComboBox(GroupBox1);
    auto* PoprzedniButton = new QPushButton(QStringLiteral("<< &Poprzedni"), GroupBox1);
    auto* NastepnyButton = new QPushButton(QStringLiteral("&Następny >>"), GroupBox1);
    nazwij(NumerComboBox, "NumerComboBox");
    nazwij(PoprzedniButton, "PoprzedniButton");
    nazwij(NastepnyButton, "NastepnyButton");
    auto* numerUklad = new QHBoxLayout(GroupBox1);
    numerUklad->addWidget(PoprzedniButton);
    numerUklad->addWidget(NumerComboBox, 1);
    numerUklad->addWidget(NastepnyButton);

    auto* ElementGroupBox = new QGroupBox(QStringLiteral("Element liniowy"), this);
    nazwij(ElementGroupBox, "ElementGroupBox");
    (new QVBoxLayout(ElementGroupBox))->addWidget(utworzPolozenie(ElementGroupBox));

    auto* BifGroupBox = new QGroupBox(QStringLiteral("Strefa"), this);
    nazwij(BifGroupBox, "BifGroupBox");
    auto* StrefaLabel = new QLabel(QStringLiteral("Numer strefy"), BifGroupBox);
    nazwij(StrefaLabel, "StrefaLabel");
    StrefaComboBox = new QComboBox(BifGroupBox);
    nazwij(StrefaComboBox, "StrefaComboBox");
    ustalPoleLiczbowe(StrefaComboBox);
    KomunikatMemo = utworzPodgladKomunikatu(BifGroupBox, "KomunikatMemo");
    auto* strefaUklad = new QGridLayout(BifGroupBox);
    strefaUklad->addWidget(StrefaLabel, 0, 0);
    strefaUklad->addWidget(StrefaComboBox, 1, 0, Qt::AlignTop);
    strefaUklad->addWidget(KomunikatMemo, 0, 1, 2, 1);
    // Column 2 holds no widget; it takes the spare width, so the zone field and the message
    // preview stay together on the left.
    strefaUklad->setColumnStretch(2, 1);

    auto* WariantGroupBox = new QGroupBox(QStringLiteral("Wariant zadziałania"), this);
    nazwij(WariantGroupBox, "WariantGroupBox");
    // This call has to come before the layout below, which places the `wariant` and `opis` widgets
    // of `wyjscie`.
    utworzPoleWariantu(WariantGroupBox, wyjscie, "WariantComboBox", "WariantRichEdit");
    auto* wariantUklad = new QHBoxLayout(WariantGroupBox);
    wariantUklad->addWidget(wyjscie.wariant, 0, Qt::AlignTop);
    wariantUklad->addWidget(wyjscie.opis, 1);

    auto* KomunikatyGroupBox = new QGroupBox(QStringLiteral("Komunikaty użytkownika wyjść modulu BEK"), this);
    nazwij(KomunikatyGroupBox, "KomunikatyGroupBox");
    auto* KomUszkP1Label = new QLabel(QStringLiteral("Komunikat uszkodzenia niemaskowalnego"), KomunikatyGroupBox);
    auto* KomAlmP1Label = new QLabel(QStringLiteral("Komunikat alarmu technicznego"), KomunikatyGroupBox);
    nazwij(KomUszkP1Label, "KomUszkP1Label");
    nazwij(KomAlmP1Label, "KomAlmP1Label");
    wyjscie.komUszk = utworzPoleKomunikatu(KomunikatyGroupBox, "KomUszkWyEdit");
    wyjscie.komAlm = utworzPoleKomunikatu(KomunikatyGroupBox, "KomAlmWyEdit");
    auto* komUklad = new QVBoxLayout(KomunikatyGroupBox);
    for (QWidget* w : std::array<QWidget*, 4>{KomUszkP1Label, wyjscie.komUszk, KomAlmP1Label, wyjscie.komAlm})
        komUklad->addWidget(w);

    auto* StrefyGroupBox = new QGroupBox(QStringLiteral("Przypisane strefy"), this);
    nazwij(StrefyGroupBox, "StrefyGroupBox");
    wyjscie.strefy = new QPushButton(QStringLiteral("Przeglądaj/Zmień"), StrefyGroupBox);
    nazwij(wyjscie.strefy, "StrefyButton");
    auto* Label1 = new QLabel(QStringLiteral("Ilość:"), StrefyGroupBox);
    nazwij(Label1, "Label1");
    wyjscie.ile = new QLabel(StrefyGroupBox);
    nazwij(wyjscie.ile, "Label2");
    auto* strefyUklad = new QHBoxLayout(StrefyGroupBox);
    strefyUklad->addWidget(wyjscie.strefy);
    strefyUklad->addWidget(Label1);
    strefyUklad->addWidget(wyjscie.ile);
    strefyUklad->addStretch(1);

    auto* przyciski = new QDialogButtonBox(this);
    auto* WyjdzButton = przyciski->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    auto* AnulujButton = przyciski->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    nazwij(WyjdzButton, "WyjdzButton");
    nazwij(AnulujButton, "AnulujButton");

    auto* uklad = new QVBoxLayout(this);
    for (QWidget* w : std::array<QWidget*, 7>{GroupBox1, ElementGroupBox, BifGroupBox, WariantGroupBox,
                                              KomunikatyGroupBox, StrefyGroupBox, przyciski})
        uklad->addWidget(w);

    // The button box's own accepted and rejected signals are not connected here; the two buttons
    // are handed to the base class instead.
    ustalPrzyciski(WyjdzButton, AnulujButton);
    ustalListeNumerow(NumerComboBox, NastepnyButton, PoprzedniButton, nullptr);
    // Only the groups with the module's data are listed; the number selector and the position
    // group are left out.
    ustalPolaDanych({BifGroupBox, WariantGroupBox, KomunikatyGroupBox, StrefyGroupBox});
    ustalTabeleNapisow({{"", 48001},
                        {"GroupBox1", 48004},
                        {"ElementGroupBox", 45002},
                        {"BifGroupBox", 42043},
                        {"StrefaLabel", 3002},
                        {"WariantGroupBox", 4010},
                        {"KomunikatyGroupBox", 48005},
                        {"KomUszkP1Label", 24005},
                        {"KomAlmP1Label", 24006},
                        {"StrefyGroupBox", 9025},
                        {"StrefyButton", 4017},
                        {"WyjdzButton", 4002},
                        {"AnulujButton", 4003},
                        {"ElementGroupBox", 4005},
                        {"NastepnyButton", 4006},
                        {"PoprzedniButton", 4007}});

    // Both values are passed as functions because the selected module changes with `numer` and the
    // copies are made anew; a pointer or key taken once here would go stale.
    polaczWyjscie(wyjscie, [this] { return &kopieBek(numer)->podajWyjscie(); }, [this] { return klucz(); });
    // `activated` is emitted for the user's choice only, so setting the combo box from code does
    // not come back as an edit.
    naEdycje(StrefaComboBox, &QComboBox::activated, [this] { strefaWybrana(); });
    // A typed number is taken on Enter or when the field loses focus, not at each keystroke.
    // `lineEdit()` is null unless the combo box is editable, so it must have been made so before
    // this line.
    naEdycje(StrefaComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { strefaWybrana(); });
}

void TBekForm::utworzKopie()
{
    // The entries start as null and stay null when there is no unit. Modules count from 1 and the
    // array from 0, so module 1 goes to `zrodla[0]`.
    std::array<ModulBek*, MODULOW> zrodla{};
    if (Jav90* j = jednostka())
        for (int n = 1; n <= MODULOW; ++n)
            zrodla[size_t(n - 1)] = j->podajModulBek(n);
    // The copies stay paired with these modules for the later write-back and comparison, so the
    // modules must outlive them.
    kopieBek.utworz(zrodla.data(), MODULOW);
}

void TBekForm::przyOtwarciu()
{
    TModulForm::przyOtwarciu();
    wypelnijStrefy(StrefaComboBox);
}

void TBekForm::zatwierdzKopie()
{
    kopieBek.zatwierdz([](ModulBek& kopia, ModulBek& cel) { przepiszModul(kopia, cel); });
}

bool TBekForm::kopieRowne() const
{
    // `zatwierdz` serves here only to walk the pairs: this function compares and writes nothing.
    // The result stays true if there are no pairs, and after the first difference `rowneModuly` is
    // no longer called.
    bool rowne = true;
    // Each copy beside the module it was made from.
    kopieBek.zatwierdz([&rowne](ModulBek& kopia, ModulBek& zrodlo) { rowne = rowne && rowneModuly(kopia, zrodlo); });
    return rowne;
}

void TBekForm::pokazObiekt()
{
    // A copy must exist for `numer` by now, as the pointer is used without a check.
    ModulBek* m = kopieBek(numer);
    pokazWyjscie(wyjscie, m->podajWyjscie(), klucz());
    pokazStrefe(StrefaComboBox, KomunikatMemo, m->podajStrefe());
}

void TBekForm::strefaWybrana()
{
    const int z = strefaZPola(StrefaComboBox);
    // A negative number means the field gave no usable zone and never reaches the setter; a
    // nonzero result means that the setter refused it. With -1 the setter is skipped, while 12 is
    // stored if `ustalStrefe(12)` returns 0.
    if (z < 0 || kopieBek(numer)->ustalStrefe(z) != 0) {
        // The module keeps its zone.
        odrzucStrefe(StrefaComboBox, KomunikatMemo);
        return;
    }
    // Shown again after the setter accepts it, so that the message preview follows the new zone.
    pokazStrefe(StrefaComboBox, KomunikatMemo, z);
}
