/*
 * Edits the BEK modules of a unit on working copies, one module at a time. utworzKopie() makes the
 * copies, pokazObiekt() shows the one selected by numer, and the handlers write the zone and the
 * output settings into that copy. zatwierdzKopie() merges the copies back, while
 * kopieRowneZrodlom() tells whether they still equal their sources. The controls of the output are
 * gathered in wyjscie, which both the display and the handlers use.
 */
#include "forms/edytory/jav90/bekform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>

#include "forms/ramka/komunikatform.h"
#include "forms/ramka/strefy.h"

TBekForm* BekForm = nullptr;

TBekForm::TBekForm(QWidget* wlasciciel) : TModulForm(wlasciciel)
{
    setObjectName(QStringLiteral("BekForm"));
    setWindowTitle(QStringLiteral("Moduły BEK"));

    const RamkaNumeru ramkaNumeru = utworzRamkeNumeru(this, "GroupBox1", QStringLiteral("Numer BEK"));

    QGroupBox* ElementGroupBox = utworzRamkeJednostki();

    // Sets StrefaComboBox and KomunikatMemo through its arguments, so it must come before the zone
    // handlers are connected at the end.
    auto* BifGroupBox = utworzRamkeStrefy(this, QStringLiteral("Strefa"), StrefaComboBox, KomunikatMemo);

    auto* WariantGroupBox = new QGroupBox(QStringLiteral("Wariant zadziałania"), this);
    nazwany(WariantGroupBox, "WariantGroupBox");
    // Fills wyjscie.wariant and wyjscie.opis, which the layout below places. The remaining members
    // of wyjscie are set further down, all of them before polaczWyjscie() receives it.
    utworzPoleWariantu(WariantGroupBox, wyjscie, "WariantComboBox", "WariantRichEdit");
    auto* wariantUklad = new QHBoxLayout(WariantGroupBox);
    wariantUklad->addWidget(wyjscie.wariant, 0, Qt::AlignTop);
    wariantUklad->addWidget(wyjscie.opis, 1);

    auto* KomunikatyGroupBox = new QGroupBox(QStringLiteral("Komunikaty użytkownika wyjść modulu BEK"), this);
    nazwany(KomunikatyGroupBox, "KomunikatyGroupBox");
    auto* KomUszkP1Label = new QLabel(QStringLiteral("Komunikat uszkodzenia niemaskowalnego"), KomunikatyGroupBox);
    auto* KomAlmP1Label = new QLabel(QStringLiteral("Komunikat alarmu technicznego"), KomunikatyGroupBox);
    nazwany(KomUszkP1Label, "KomUszkP1Label");
    nazwany(KomAlmP1Label, "KomAlmP1Label");
    wyjscie.komUszk = utworzPoleKomunikatu(KomunikatyGroupBox, "KomUszkWyEdit");
    wyjscie.komAlm = utworzPoleKomunikatu(KomunikatyGroupBox, "KomAlmWyEdit");
    auto* komUklad = new QVBoxLayout(KomunikatyGroupBox);
    for (QWidget* w : std::array<QWidget*, 4>{KomUszkP1Label, wyjscie.komUszk, KomAlmP1Label, wyjscie.komAlm})
        komUklad->addWidget(w);

    auto* StrefyGroupBox = new QGroupBox(QStringLiteral("Przypisane strefy"), this);
    nazwany(StrefyGroupBox, "StrefyGroupBox");
    wyjscie.strefy = new QPushButton(QStringLiteral("Przeglądaj/Zmień"), StrefyGroupBox);
    nazwany(wyjscie.strefy, "StrefyButton");
    auto* Label1 = new QLabel(QStringLiteral("Ilość:"), StrefyGroupBox);
    nazwany(Label1, "Label1");
    wyjscie.ile = new QLabel(StrefyGroupBox);
    nazwany(wyjscie.ile, "Label2");
    auto* strefyUklad = new QHBoxLayout(StrefyGroupBox);
    strefyUklad->addWidget(wyjscie.strefy);
    strefyUklad->addWidget(Label1);
    strefyUklad->addWidget(wyjscie.ile);
    strefyUklad->addStretch(1);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), "WyjdzButton");

    auto* uklad = new QVBoxLayout(this);
    // The order of the array is the order on the form from top to bottom.
    for (QWidget* w : std::array<QWidget*, 7>{ramkaNumeru.ramka, ElementGroupBox, BifGroupBox, WariantGroupBox,
                                              KomunikatyGroupBox, StrefyGroupBox, przyciski})
        uklad->addWidget(w);

    ustalListeModulow(ramkaNumeru.lista, ramkaNumeru.nastepny, ramkaNumeru.poprzedni);
    // Only the boxes with data of the module are listed; those for the module number and the unit
    // are not.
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

    // The output and the key are passed as functions because numer changes as the user moves
    // between modules. A pointer taken here would stay with one module.
    polaczWyjscie(
        wyjscie, [this] { return &kopieBek(numer)->podajWyjscie(); }, [this] { return klucz(); });
    // A zone can be picked from the list or typed, and both ways end in strefaWybrana(), which
    // reads the text.
    naEdycje(StrefaComboBox, &QComboBox::activated, [this] { strefaWybrana(); });
    naEdycje(StrefaComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { strefaWybrana(); });
}

// The function tells kopiujModuly() how to reach module nr in the unit; MODULOW sets how many are
// handled.
void TBekForm::utworzKopie()
{
    kopiujModuly(kopieBek, jednostka(), MODULOW, [](Jav90& j, int nr) { return j.podajModulBek(nr); });
}

void TBekForm::przyOtwarciu()
{
    // The zone list is filled at each opening and not once in the constructor.
    TModulForm::przyOtwarciu();
    wypelnijStrefy(StrefaComboBox);
}

void TBekForm::zatwierdzKopie()
{
    scalModuly(kopieBek);
}

bool TBekForm::kopieRowneZrodlom() const
{
    return rowneZrodlom(kopieBek);
}

void TBekForm::pokazObiekt()
{
    // There must be a copy for numer, as the pointer is used without a test.
    ModulBek* m = kopieBek(numer);
    pokazWyjscie(wyjscie, m->podajWyjscie(), klucz());
    pokazStrefe(StrefaComboBox, KomunikatMemo, m->podajStrefe());
}

void TBekForm::strefaWybrana()
{
    // The text is turned into a zone number first. A negative result is rejected without touching
    // the copy, and a result other than 0 from ustalStrefe() means the module refused the zone. An
    // accepted zone changes only the working copy until zatwierdzKopie() runs.
    const int z = strefaZTekstu(StrefaComboBox->currentText());
    if (z < 0 || kopieBek(numer)->ustalStrefe(z) != 0) {
        // The module keeps its zone.
        odrzucStrefe(StrefaComboBox, KomunikatMemo);
        return;
    }
    // Shown again from the number, so that the box and the message field agree with the zone just
    // stored.
    pokazStrefe(StrefaComboBox, KomunikatMemo, z);
}
