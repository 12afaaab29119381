/*
 * Edits one control input of a WUD device at a time, input `numer` of the copy that kopia()
 * returns. A variant or zone is checked, stored in the copy and followed by a full redisplay,
 * while message text goes into the copy as it is typed. The variant decides which page of the
 * stacked widget is visible: a blank one, the alarm message, the zone or the fault message.
 * Opening the form also brings the zone list in line with the current number of zones.
 */
#include "forms/edytory/wud/wudlkform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/teksty.h"

TWejscieLkForm* WejscieLkForm = nullptr;

namespace {

QGroupBox* ramka(QWidget* rodzic, const char* nazwa, const QString& tytul)
{
    auto* g = new QGroupBox(tytul, rodzic);
    g->setObjectName(QString::fromLatin1(nazwa));
    return g;
}

// A message line: at most 32 characters in the panel's fixed-pitch look.
QLineEdit* poleKomunikatu(QGroupBox* g, const char* nazwa)
{
    auto* e = new QLineEdit(g);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setMaxLength(TKomunikatForm::ZNAKOW_LINII);
    e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Measured after setFont, since the metrics of the earlier font would give another width. Two
    // characters are added to the limit, so a 32-character line gets room for 34 and fits without
    // scrolling.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(TKomunikatForm::ZNAKOW_LINII + 2, QLatin1Char('W'))));
    (new QHBoxLayout(g))->addWidget(e);
    return e;
}

}  // namespace

TWejscieLkForm::TWejscieLkForm(QWidget* wlasciciel) : TPodedytorWud(wlasciciel, 2)
{
    setObjectName(QStringLiteral("WejscieLkForm"));
    setWindowTitle(QStringLiteral("Wejście LK"));

    auto* GroupBox3 = ramka(this, "GroupBox3", QStringLiteral("Numer WUD"));
    (new QHBoxLayout(GroupBox3))->addWidget(utworzPoleWud(GroupBox3));

    // The items start at 0, which makes the list index equal to the variant number; pokazObiekt
    // relies on this when it passes the variant as an index.
    auto* WariantGroupBox = utworzRamkePolaZOpisem(this, "WariantGroupBox", QStringLiteral("Wariant zadziałania"),
                                                   "WariantComboBox", "WariantRichEdit", 2, liczby(0, MAKS_WARIANT),
                                                   WariantComboBox, WariantRichEdit);

    NumerStrefyGroupBox = ramka(this, "NumerStrefyGroupBox", QStringLiteral("Numer strefy"));
    // Left empty here, because the number of zones can differ from one opening to the next;
    // przyOtwarciu fills it.
    StrefaComboBox = new QComboBox(NumerStrefyGroupBox);
    StrefaComboBox->setObjectName(QStringLiteral("StrefaComboBox"));
    ustalPoleLiczbowe(StrefaComboBox);
    ustalSzerokoscPola(StrefaComboBox, 4);
    auto* strefaUklad = new QHBoxLayout(NumerStrefyGroupBox);
    strefaUklad->addWidget(StrefaComboBox);
    strefaUklad->addStretch(1);

    KomAlarmTechGroupBox = ramka(this, "KomAlarmTechGroupBox", QStringLiteral("Komunikat alarmu technicznego"));
    KomunikatAlarmEdit = poleKomunikatu(KomAlarmTechGroupBox, "KomunikatAlarmEdit");
    KomunikatGroupBox = ramka(this, "KomunikatGroupBox", QStringLiteral("Komunikat uszkodzenia niemaskowalnego"));
    KomunikatUszkEdit = poleKomunikatu(KomunikatGroupBox, "KomunikatUszkEdit");

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(GroupBox3);
    uklad->addWidget(utworzRamkeNumeru(QStringLiteral("Numer Linii Kontrolnej")));
    uklad->addWidget(WariantGroupBox);
    grupy = new QStackedWidget(this);
    // The order of this list is the page numbering used by pokazGrupy, with the blank widget as
    // page 0, so moving an entry would show the wrong group for a variant. The casts give the
    // entries one common type, which a braced list in a range loop needs.
    for (QWidget* w : {new QWidget, static_cast<QWidget*>(KomAlarmTechGroupBox),
                       static_cast<QWidget*>(NumerStrefyGroupBox), static_cast<QWidget*>(KomunikatGroupBox)})
        grupy->addWidget(w);
    // The fixed vertical policy leaves spare height to the stretch below instead of to the pages.
    grupy->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    uklad->addWidget(grupy);
    uklad->addStretch(1);
    uklad->addWidget(dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), "WyjdzButton"));

    ustalPolaDanych({WariantGroupBox, WariantRichEdit, NumerStrefyGroupBox, KomAlarmTechGroupBox,
                     KomunikatAlarmEdit, KomunikatGroupBox, KomunikatUszkEdit});
    ustalTabeleNapisow({{"", 51004},
                        {"GroupBox3", 45011},
                        {"WariantGroupBox", 4010},
                        {"NumerStrefyGroupBox", 3002},
                        {"NumerGroupBox", 24004},
                        {"KomAlarmTechGroupBox", 24006},
                        {"KomunikatGroupBox", 24005},
                        {"NastepnaButton", 3008},
                        {"PoprzedniaButton", 3009},
                        {"WyjdzButton", 4002},
                        {"AnulujButton", 4003}});

    // activated reports a pick from the list, and editingFinished reports typed text on Enter or
    // loss of focus. Neither is raised by setCurrentIndex, so showing a device does not count as
    // an edit.
    naEdycje(WariantComboBox, &QComboBox::activated, [this] { wariantWybrany(); });
    naEdycje(WariantComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { wariantWybrany(); });
    naEdycje(StrefaComboBox, &QComboBox::activated, [this] { strefaWybrana(); });
    naEdycje(StrefaComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { strefaWybrana(); });
    // Messages go into the copy as typed, padded with blanks to 32.
    naEdycje(KomunikatUszkEdit, &QLineEdit::textEdited, [this] {
        // textEdited is not raised by setText, so loading the field writes nothing back. There is
        // no redisplay here, because setting the text again would move the cursor while the user
        // types.
        kopia()->ustalKomUszkLk(numer, liniaKomunikatu(KomunikatUszkEdit->text()));
    });
    naEdycje(KomunikatAlarmEdit, &QLineEdit::textEdited, [this] {
        kopia()->ustalKomAlmLk(numer, liniaKomunikatu(KomunikatAlarmEdit->text()));
    });
}

void TWejscieLkForm::przyOtwarciu()
{
    TPodedytorWud::przyOtwarciu();
    // The items are consecutive numbers from 1, so an equal count means an equal list and the
    // refill can be skipped. After a change from 100 to 120 zones the list is rebuilt as 1..120.
    if (StrefaComboBox->count() != liczbaStref) {
        StrefaComboBox->clear();
        StrefaComboBox->addItems(liczby(1, liczbaStref));
    }
}

// There are four pages, so 3 selects the fault message, while -1 or 4 falls back to the blank
// page.
void TWejscieLkForm::pokazGrupy(int wariant)
{
    // Page v is the group of variant v (1 alarm message, 2 zone, 3 fault message).
    grupy->setCurrentIndex(wariant >= 0 && wariant < grupy->count() ? wariant : 0);
}

void TWejscieLkForm::pokazObiekt()
{
    const Wud* w = kopia();
    std::string opis;
    // A stored variant outside 0..3 shows as item 0 with its text.
    WariantComboBox->setCurrentIndex(w->podajOpisWariantuLk(numer, &opis, 0));
    WariantRichEdit->setPlainText(doEkranu(opis));
    // Both messages and the zone are loaded whatever the variant, although at most one of their
    // groups is visible.
    KomunikatUszkEdit->setText(doEkranu(w->podajKomUszkLk(numer)));
    KomunikatAlarmEdit->setText(doEkranu(w->podajKomAlmLk(numer)));
    const int wariant = w->podajOpisWariantuLk(numer, nullptr, 0);
    pokazGrupy(wariant);
    pokazWartosc(StrefaComboBox, w->podajStrefeLk(numer));
}

// There may be no device here, so the copy is not read; the combos are emptied and the blank page
// hides the messages and the zone.
void TWejscieLkForm::pokazBrak()
{
    for (QComboBox* c : {WariantComboBox, StrefaComboBox}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    pokazGrupy(0);
}

void TWejscieLkForm::wariantWybrany()
{
    // Only a number 0..3 is stored: text that is no number is refused, never
    // taken as 0.
    const std::optional<int> v = liczbaPola(WariantComboBox);
    // The missing value is tested first, because *v may only be read when there is one. Text such
    // as "x" and numbers such as 4 or -1 end here with the copy unchanged, and the cast below
    // cannot lose digits.
    if (!v || *v < 0 || *v > MAKS_WARIANT) {
        przyjete(WariantComboBox, 1);
        return;
    }
    kopia()->ustalWariantLk(numer, uint8_t(*v));
    // The redisplay brings up the description of the new variant and switches to its group.
    pokazDane();
}

void TWejscieLkForm::strefaWybrana()
{
    const std::optional<int> z = liczbaPola(StrefaComboBox);
    // A zone must be present and pass czyNumerStrefy before it is stored; otherwise the copy keeps
    // its zone.
    if (!z || !czyNumerStrefy(*z)) {
        przyjete(StrefaComboBox, 1);
        return;
    }
    kopia()->ustalStrefeLk(numer, *z);
    pokazDane();
}
