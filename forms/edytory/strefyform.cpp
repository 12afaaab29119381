/*
 * Builds the zone editor window and moves data between the zones' working copies and its controls.
 * utworzKopie takes the copies from tablicaStref, pokazObiekt or pokazBrak fills the controls from
 * them, and the edit handlers write into the copy of zone numer and then redraw through pokazDane.
 * The model's zones change only in zatwierdzKopie. The message text is edited in a child form,
 * which reaches the same copy through callbacks.
 */
#include "forms/edytory/strefyform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/teksty.h"
#include "forms/ramka/strefy.h"
#include "strefa.h"

TStrefyForm* StrefyForm = nullptr;

void otworzStrefy(QWidget* wlasciciel)
{
    otworzEdytor(StrefyForm, wlasciciel);
}

TStrefyForm::TStrefyForm(QWidget* wlasciciel) : TEdytorForm(wlasciciel)
{
    setObjectName(QStringLiteral("StrefyForm"));
    setWindowTitle(QStringLiteral("Strefy dozorowe"));

    // The number frame comes back as a bundle of its parts, so the filter box can be added to its
    // layout and the list and buttons handed to ustalListeNumerow below.
    const RamkaNumeru ramkaNumeru =
        utworzRamkeNumeru(this, "StrefaGroupBox", QStringLiteral("Numer strefy"),
                          {"PoprzedniaButton", QStringLiteral("<< &Poprzednia")}, {"NastepnaButton", QStringLiteral("&Następna >>")});
    StrefaComboBox = nazwany(ramkaNumeru.lista, "StrefaComboBox");
    ramkaNumeru.poprzedni->setStatusTip(QStringLiteral("Pokazuje strefe o numer mniejszą"));
    NiepusteBox = nazwany(new QCheckBox(QStringLiteral("Tylko niepuste"), ramkaNumeru.ramka), "NiepusteBox");
    ramkaNumeru.uklad->addWidget(NiepusteBox);

    auto* KomunikatGroupBox = new QGroupBox(QStringLiteral("Komunikat użytkownika"), this);
    nazwany(KomunikatGroupBox, "KomunikatGroupBox");
    KomunikatMemo = utworzPodgladKomunikatu(KomunikatGroupBox, "KomunikatMemo");
    ModyfikujButton = new QPushButton(QStringLiteral("&Modyfikuj"), KomunikatGroupBox);
    nazwany(ModyfikujButton, "ModyfikujButton");
    auto* komUklad = new QHBoxLayout(KomunikatGroupBox);
    komUklad->addWidget(KomunikatMemo, 1);
    komUklad->addWidget(ModyfikujButton, 0, Qt::AlignTop);

    WariantComboBox = new QComboBox(this);
    nazwany(WariantComboBox, "WariantComboBox");
    ustalPoleLiczbowe(WariantComboBox);
    WariantComboBox->setMaxVisibleItems(17);
    // The variant combo is made first and passed in ready. WariantRichEdit, ElementyListBox and
    // IloscEdit have no value yet: these two calls set them, so nothing may use them earlier.
    auto* WariantGroupBox = utworzRamkeWariantu(this, WariantComboBox, WariantRichEdit);
    auto* ElementyGroupBox = utworzRamkeCzlonkow(this, ElementyListBox, IloscEdit);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"));

    // Of the frames added here only the member list has a stretch factor, so it takes the spare
    // height when the window grows.
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ramkaNumeru.ramka);
    uklad->addWidget(KomunikatGroupBox);
    uklad->addWidget(WariantGroupBox);
    uklad->addWidget(ElementyGroupBox, 1);
    uklad->addWidget(przyciski);
    dodajPasekPodpowiedzi(uklad);

    ustalListeNumerow(StrefaComboBox, ramkaNumeru.nastepny, ramkaNumeru.poprzedni, NiepusteBox);
    ustalPolaDanych({KomunikatGroupBox, WariantGroupBox, ElementyGroupBox, ModyfikujButton});
    // Rows pair a control's object name with its text id, so a control renamed above needs the
    // same change here.
    ustalTabeleNapisow({{"", 3001},
                        {"StrefaGroupBox", 3002},
                        {"ElementyGroupBox", 3003},
                        {"WariantGroupBox", 3004},
                        {"KomunikatGroupBox", 3005},
                        {"OkButton", 3006},
                        {"AnulujButton", 3007},
                        {"NastepnaButton", 3008},
                        {"PoprzedniaButton", 3009},
                        {"NiepusteBox", 3010},
                        {"Label1", 3011},
                        {"ModyfikujButton", 3012}});

    // A variant picked from the list, or typed and confirmed (Enter or
    // leaving the field): a half-typed number is never stored.
    naEdycje(WariantComboBox, &QComboBox::activated, [this] { wariantWybrany(); });
    // lineEdit() is null for a combo that is not editable, so the field has to be set up as a
    // numeric one before this connection.
    naEdycje(WariantComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { wariantWybrany(); });
    naEdycje(ModyfikujButton, &QPushButton::clicked, [this] { modyfikujKomunikat(); });
}

int TStrefyForm::liczbaObiektow() const
{
    return liczbaStref;
}

void TStrefyForm::utworzKopie()
{
    kopieStref.utworz(tablicaStref, liczbaStref);
}

void TStrefyForm::zatwierdzKopie()
{
    // Field order: variant, message. A refused variant keeps the zone's own.
    kopieStref.zatwierdz([](Strefa& kopia, Strefa& cel) {
        // With a null text pointer the call is used just for the variant number it returns;
        // pokazObiekt passes a string to get the description as well.
        cel.ustalWariant(kopia.podajOpisWariantu(nullptr, 0));
        // Index 0 gives the form that ustalKomunikat takes back, while the preview reads 1 and 2.
        cel.ustalKomunikat(kopia.podajKomunikat(0));
    });
}

// The filter asks the working copy, not the model, so edits not yet accepted count. A number
// without a copy gives false and stays off the filtered list.
bool TStrefyForm::czyWFiltrze(int nr) const
{
    const Strefa* s = kopieStref(nr);
    return s && s->czyUzywana() != 0;
}

void TStrefyForm::aktywuj()
{
    // The order matters: the first zone is picked from the list just filled, and pokazDane then
    // shows the zone that was picked.
    wypelnijListeNumerow();
    wybierzPierwszy();
    pokazDane();
}

void TStrefyForm::wypelnijListeWariantow()
{
    // A coincidence zone is offered variants 13 to 16 alone, any other zone 1 to MAKS_WARIANT.
    // Without a centrala object the zone counts as an ordinary one.
    const bool koincydencja = centrala && centrala->czyStrefaKoincydencji(numer);
    WariantComboBox->clear();
    WariantComboBox->addItems(koincydencja ? liczby(13, 16) : liczby(1, Strefa::MAKS_WARIANT));
}

void TStrefyForm::pokazObiekt()
{
    // Needs a zone to show: s is used unchecked, and pokazBrak is the counterpart for when there
    // is none.
    Strefa* s = kopieStref(numer);
    pokazKomunikat(KomunikatMemo, s->podajKomunikat(1), s->podajKomunikat(2));
    // Refilling an emptied combo selects its first item, so the list must be ready before the
    // stored variant is put into the field.
    wypelnijListeWariantow();
    std::string opis;
    const int wariant = s->podajOpisWariantu(&opis, 0);
    // A variant the list does not offer is still shown, as typed text.
    pokazWartosc(WariantComboBox, wariant);
    WariantRichEdit->setPlainText(doEkranu(opis));
    pokazElementyStrefy(numer);
}

void TStrefyForm::pokazBrak()
{
    wyczyscPodglad(KomunikatMemo);
    WariantRichEdit->clear();
    // An editable combo holds typed text as well as a chosen item, and a variant outside the list
    // was shown as text alone, so both are reset.
    WariantComboBox->setCurrentIndex(-1);
    WariantComboBox->setEditText(QString());
    ElementyListBox->clear();
    IloscEdit->clear();
}

// Takes its own zone number instead of numer, so it can list a zone other than the current one. It
// fills the list and the count field together and reads the working copy.
int TStrefyForm::pokazElementyStrefy(int z)
{
    return pokazCzlonkowStrefy(kopieStref(z), true, ElementyListBox, IloscEdit);
}

void TStrefyForm::wariantWybrany()
{
    const int v = naLiczbe(WariantComboBox->currentText());
    // A v of 0 never reaches the zone: 1, the code of a refusal, goes straight to przyjete. For 14
    // the result of ustalWariant(14) decides, where 0 means stored.
    przyjete(WariantComboBox, v == 0 ? 1 : kopieStref(numer)->ustalWariant(v));
    // The combo shows the stored variant again either way.
    pokazDane();
}

void TStrefyForm::modyfikujKomunikat()
{
    // The callbacks below keep this raw pointer, so the working copies must stay alive as long as
    // the message form may call them. The new text goes to the copy, so the model still has its
    // old message until zatwierdzKopie.
    Strefa* s = kopieStref(numer);
    // clang-format off
    utworzForme(KomunikatForm, this)->ustalKomunikat({TKomunikatForm::tytul(1, numer),
                                   [s](int k) { return s->podajKomunikat(k); },
                                   [s](const std::string& t) { s->ustalKomunikat(t); },
                                   [this] { pokazDane(); }});
    // clang-format on
    otworzPodrzedny(KomunikatForm);
}
