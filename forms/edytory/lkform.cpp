#include "forms/edytory/lkform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "forms/edytory/wyjscieform.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/teksty.h"

TLkForm* LkForm = nullptr;

void otworzLk(QWidget* wlasciciel)
{
    otworzEdytor(LkForm, wlasciciel);
}

namespace {

constexpr int WARIANTOW = 4;              // variants 0..3
constexpr int KOMUNIKAT_USZKODZENIA = 2;  // message kinds of the message editor
constexpr int KOMUNIKAT_ALARMU = 3;

// A message frame: the two-line preview and its "Modyfikuj" button.
QGroupBox* ramkaKomunikatu(QWidget* rodzic, const char* nazwa, const QString& tytul, const char* nazwaPodgladu,
                           QPlainTextEdit*& podglad, const char* nazwaPrzycisku, const QString& napis,
                           QPushButton*& przycisk)
{
    auto* ramka = nazwany(new QGroupBox(tytul, rodzic), nazwa);
    podglad = utworzPodgladKomunikatu(ramka, nazwaPodgladu);
    przycisk = nazwany(new QPushButton(napis, ramka), nazwaPrzycisku);
    auto* uklad = new QHBoxLayout(ramka);
    uklad->addWidget(podglad, 1);
    uklad->addWidget(przycisk, 0, Qt::AlignTop);
    return ramka;
}

// The number the window shows for a line's watched output, 0 for none: one
// of this panel's own outputs, or the number the line held when the window
// opened, kept until the user chooses another even where this panel has no
// such output (a configuration of a larger model). A group or number the
// user changed here to anything else is none.
int numerPokazany(const Lk& kopia, const Lk& zrodlo)
{
    const int grupa = kopia.podajGrupeWyjscia(), nr = kopia.podajNrWyjscia();
    if (Lk::czyWyjscieCentrali(grupa, nr))
        return nr;
    const bool zachowany = grupa == zrodlo.podajGrupeWyjscia() && nr == zrodlo.podajNrWyjscia();
    return zachowany && Lk::czyWyjscieDozwolone(grupa, nr) ? nr : 0;
}

// A line OK refuses: one the window shows no number for, where the user made
// it so here, by changing its group or number (whatever its variant: OK
// stores the pair the window shows or refuses the line, never the pair held
// before), or by making a line that watched nothing watch an output the line
// cannot take. A line the user left as it was never blocks OK.
bool czyBezNumeru(const Lk& kopia, const Lk& zrodlo)
{
    if (numerPokazany(kopia, zrodlo))
        return false;
    const bool zmieniony = kopia.podajGrupeWyjscia() != zrodlo.podajGrupeWyjscia() ||
                           kopia.podajNrWyjscia() != zrodlo.podajNrWyjscia();
    return zmieniony || (kopia.czyKontrolaZadzialania() && !zrodlo.czyKontrolaZadzialania());
}

}  // namespace

TLkForm::TLkForm(QWidget* wlasciciel) : TEdytorForm(wlasciciel)
{
    setObjectName(QStringLiteral("LkForm"));
    setWindowTitle(QStringLiteral("Konfiguracja Linii Kontrolnych"));

    const RamkaNumeru ramkaNumeru = utworzRamkeNumeru(this, "NumerGroupBox", QStringLiteral("Numer Linii Kontrolnej"),
                                                      {"PoprzedniaButton", QStringLiteral("<< &Poprzednia")},
                                                      {"NastepnaButton", QStringLiteral("&Następna >>")});

    auto* KomunikatGroupBox = ramkaKomunikatu(this, "KomunikatGroupBox",
                                              QStringLiteral("Komunikat uszkodzenia niemaskowalnego"),
                                              "KomunikatUszkMemo", KomunikatUszkMemo, "ModyfikujKomUszkButton",
                                              QStringLiteral("&Modyfikuj"), ModyfikujKomUszkButton);
    auto* KomAlarmTechGroupBox = ramkaKomunikatu(this, "KomAlarmTechGroupBox",
                                                 QStringLiteral("Komunikat alarmu technicznego"),
                                                 "KomunikatAlarmMemo", KomunikatAlarmMemo, "ModyfikujmAlarmButton",
                                                 QStringLiteral("M&odyfikuj"), ModyfikujmAlarmButton);

    auto* WariantGroupBox = ramkaPolaZOpisem(this, "WariantGroupBox", QStringLiteral("Wariant zadziałania"),
                                             "WariantComboBox", WariantComboBox, "WariantRichEdit", 1,
                                             WariantRichEdit);
    WariantComboBox->addItems(liczby(0, WARIANTOW - 1));
    WariantRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* KontrolaWyjsciaGroupBox =
        nazwany(new QGroupBox(QStringLiteral("Kontrolowane wyjście"), this), "KontrolaWyjsciaGroupBox");
    auto* Label1 = nazwany(new QLabel(QStringLiteral("Grupa:"), KontrolaWyjsciaGroupBox), "Label1");
    auto* Label2 = nazwany(new QLabel(QStringLiteral("Numer:"), KontrolaWyjsciaGroupBox), "Label2");
    PrzekaznikRadioButton =
        nazwany(new QRadioButton(QStringLiteral("Przekaźnik"), KontrolaWyjsciaGroupBox), "PrzekaznikRadioButton");
    LsRadioButton = nazwany(new QRadioButton(QStringLiteral("Linia sygnałowa"), KontrolaWyjsciaGroupBox), "LsRadioButton");
    WyjscieComboBox = nazwany(new QComboBox(KontrolaWyjsciaGroupBox), "WyjscieComboBox");
    ustalPoleLiczbowe(WyjscieComboBox);
    auto* wyjscieUklad = new QGridLayout(KontrolaWyjsciaGroupBox);
    wyjscieUklad->addWidget(Label1, 0, 0);
    wyjscieUklad->addWidget(PrzekaznikRadioButton, 0, 1);
    wyjscieUklad->addWidget(LsRadioButton, 0, 2);
    wyjscieUklad->addWidget(Label2, 1, 0);
    wyjscieUklad->addWidget(WyjscieComboBox, 1, 1);
    wyjscieUklad->setColumnStretch(3, 1);

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("&Anuluj"), "WyjdzButton");

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ramkaNumeru.ramka);
    uklad->addWidget(KomunikatGroupBox);
    uklad->addWidget(KomAlarmTechGroupBox);
    uklad->addWidget(WariantGroupBox);
    uklad->addWidget(KontrolaWyjsciaGroupBox);
    uklad->addStretch(1);
    uklad->addWidget(przyciski);
    dodajPasekPodpowiedzi(uklad);

    ustalListeNumerow(ramkaNumeru.lista, ramkaNumeru.nastepny, ramkaNumeru.poprzedni, nullptr);
    ustalPolaDanych({KomunikatUszkMemo, KomunikatAlarmMemo, ModyfikujKomUszkButton, ModyfikujmAlarmButton,
                     WariantComboBox, WariantRichEdit, PrzekaznikRadioButton, LsRadioButton, WyjscieComboBox});
    ustalTabeleNapisow({{"", 24001},
                        {"AnulujButton", 24002},
                        {"WyjdzButton", 24003},
                        {"NumerGroupBox", 24004},
                        {"KomunikatGroupBox", 24005},
                        {"KomAlarmTechGroupBox", 24006},
                        {"NastepnaButton", 24007},
                        {"PoprzedniaButton", 24008},
                        {"ModyfikujKomUszkButton", 24009},
                        {"ModyfikujmAlarmButton", 24010},
                        {"WariantGroupBox", 24011},
                        {"KontrolaWyjsciaGroupBox", 24012},
                        {"Label1", 24013},
                        {"Label2", 24014},
                        {"PrzekaznikRadioButton", 24015},
                        {"LsRadioButton", 24016}});

    naEdycje(WariantComboBox, &QComboBox::activated, [this] { wariantWybrany(); });
    naEdycje(WariantComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { wariantWybrany(); });
    naEdycje(WyjscieComboBox, &QComboBox::activated, [this] { wyjscieWybrane(); });
    naEdycje(WyjscieComboBox->lineEdit(), &QLineEdit::editingFinished, [this] { wyjscieWybrane(); });
    naEdycje(PrzekaznikRadioButton, &QRadioButton::clicked, [this] { grupaWybrana(GRUPA_PK); });
    naEdycje(LsRadioButton, &QRadioButton::clicked, [this] { grupaWybrana(GRUPA_LS); });
    naEdycje(ModyfikujKomUszkButton, &QPushButton::clicked, [this] { modyfikujKomunikat(KOMUNIKAT_USZKODZENIA); });
    naEdycje(ModyfikujmAlarmButton, &QPushButton::clicked, [this] { modyfikujKomunikat(KOMUNIKAT_ALARMU); });
}

const Lk& TLkForm::zrodlo(int nr) const
{
    // The copies are made of the model's lines, index number - 1.
    return *tablicaLk[nr - 1];
}

int TLkForm::liniaBezNumeru() const
{
    auto bezNumeru = [this](int nr) {
        const Lk* c = kopieLk(nr);
        return c && czyBezNumeru(*c, zrodlo(nr));
    };
    if (czyJestObiekt() && bezNumeru(numer))
        return numer;
    for (int nr = 1; nr <= liczbaLk; ++nr)
        if (bezNumeru(nr))
            return nr;
    return 0;
}

void TLkForm::zatwierdz()
{
    // A typed number is taken first, so the check sees it.
    zakonczEdycje();
    // A group switched with no number of it chosen (PK 12 to LS, LS 1 to PK),
    // or a number typed beyond this panel's outputs of the group (LS 2 on a
    // panel with one LS line), is shown as no number: the user chooses one,
    // or switches back, before OK stores what the window shows; so too with
    // the output greyed by a variant that watches none. A number the line
    // held when the window opened stays, whatever this panel has.
    if (const int nr = liniaBezNumeru()) {
        if (nr != numer) {
            ustalNumer(nr);
            zaznaczNumer();
            pokazDane();
        }
        const bool ls = kopieLk(nr)->podajGrupeWyjscia() == GRUPA_LS;
        QWidget* doPoprawy = polePoprawy();
        doPoprawy->setFocus(Qt::OtherFocusReason);
        komunikatOstrzezenia(this, tekstFormatu(62050,
                                                QStringLiteral("LK nr %d: kontrolowane wyjście nie ma numeru w grupie "
                                                               "„%s”. Wybierz numer wyjścia albo zmień grupę."),
                                                {nr, (ls ? LsRadioButton : PrzekaznikRadioButton)->text().remove(QLatin1Char('&'))}));
        doPoprawy->setFocus(Qt::OtherFocusReason);
        return;
    }
    TEdytorForm::zatwierdz();
}

QWidget* TLkForm::polePoprawy() const
{
    // The number box; with the output greyed (a variant that watches none)
    // the first control of the output frame still enabled, else the variant,
    // which the user sets to 1 to choose a number or switch the group back.
    for (QWidget* w : {static_cast<QWidget*>(WyjscieComboBox), static_cast<QWidget*>(PrzekaznikRadioButton),
                       static_cast<QWidget*>(LsRadioButton)})
        if (w->isEnabled())
            return w;
    return WariantComboBox;
}

void TLkForm::zatwierdzKopie()
{
    // Field order: variant, group, number (checked against the group already
    // stored), fault message, technical-alarm message.
    kopieLk.zatwierdz([](Lk& kopia, Lk& cel) {
        // Group and number go only as the pair the window shows, one a line
        // can watch: a record the panel and the file reader refuse would
        // leave the line's messages unread. OK is refused while a line the
        // user changed here shows no number, whatever its variant; a line
        // with none shown is one whose pair the user left as it was (it
        // held none), and it keeps the output it had.
        const bool pokazany = numerPokazany(kopia, cel) != 0;
        const int grupa = kopia.podajGrupeWyjscia(), nr = kopia.podajNrWyjscia();
        cel.ustalWariant(kopia.podajWariant());
        if (pokazany) {
            cel.ustalGrupeWyjscia(grupa);
            cel.ustalNrWyjscia(nr);
        }
        cel.ustalKomUszk(kopia.podajKomUszk());
        cel.ustalKomAlm(kopia.podajKomAlm());
    });
}

void TLkForm::pokazObiekt()
{
    const Lk* c = kopieLk(numer);
    pokazKomunikat(KomunikatUszkMemo, c->podajKomUszk(1), c->podajKomUszk(2));
    pokazKomunikat(KomunikatAlarmMemo, c->podajKomAlm(1), c->podajKomAlm(2));
    std::string t;
    const int v = c->podajOpisWariantu(&t, 255);
    pokazWartosc(WariantComboBox, v);
    WariantRichEdit->setPlainText(doEkranu(t));
    pokazWyjscia(c);
}

void TLkForm::pokazWyjscia(const Lk* c)
{
    const int grupa = c->podajGrupeWyjscia() == GRUPA_LS ? GRUPA_LS : GRUPA_PK;
    (grupa == GRUPA_LS ? LsRadioButton : PrzekaznikRadioButton)->setChecked(true);
    WyjscieComboBox->clear();
    WyjscieComboBox->addItems(liczby(1, Lk::liczbaWyjscCentrali(grupa)));
    // The list offers this panel's outputs; a number the line held when the
    // window opened shows in the box even beyond them (as a held value of
    // any numeric field). One the user changed to beyond them, or one the
    // group cannot take (kept from the other group), shows as none.
    if (const int nr = numerPokazany(*c, zrodlo(numer)))
        pokazWartosc(WyjscieComboBox, nr);
    else {
        WyjscieComboBox->setCurrentIndex(-1);
        WyjscieComboBox->setEditText(QString());
    }
    // The watched output counts only while the line checks an output's operation.
    const bool aktywne = c->czyKontrolaZadzialania() != 0;
    for (QWidget* w : {static_cast<QWidget*>(PrzekaznikRadioButton), static_cast<QWidget*>(LsRadioButton),
                       static_cast<QWidget*>(WyjscieComboBox)})
        w->setEnabled(aktywne);
}

void TLkForm::pokazBrak()
{
    WariantComboBox->setCurrentIndex(-1);
    WariantComboBox->setEditText(QString());
    WyjscieComboBox->clear();
    WyjscieComboBox->setEditText(QString());
}

void TLkForm::wariantWybrany()
{
    const int v = liczbaPola(WariantComboBox).value_or(-1);
    przyjete(WariantComboBox, v < 0 ? 1 : kopieLk(numer)->ustalWariant(v));
    // The box shows the stored variant again either way.
    pokazDane();
}

void TLkForm::wyjscieWybrane()
{
    // The line judges the number (PK 2..16, LS 1..8); PK 1, listed, is the
    // fault relay and refused. One beyond this panel's own outputs goes to
    // the line but shows as none (unless it is the number the line held),
    // and OK asks for a number of the list.
    const int v = liczbaPola(WyjscieComboBox).value_or(-1);
    przyjete(WyjscieComboBox, v < 0 ? 1 : kopieLk(numer)->ustalNrWyjscia(v));
    pokazDane();
}

void TLkForm::grupaWybrana(int grupa)
{
    // The number stays: PK 12 switched to LS shows no selection until an LS
    // number is chosen, and switching back finds PK 12 again.
    kopieLk(numer)->ustalGrupeWyjscia(grupa);
    pokazDane();
}

void TLkForm::modyfikujKomunikat(int rodzaj)
{
    Lk* c = kopieLk(numer);
    const bool uszkodzenie = rodzaj == KOMUNIKAT_USZKODZENIA;
    utworzForme(KomunikatForm, this)
        ->ustalKomunikat({TKomunikatForm::tytul(rodzaj, numer),
                          [c, uszkodzenie](int k) { return uszkodzenie ? c->podajKomUszk(k) : c->podajKomAlm(k); },
                          [c, uszkodzenie](const std::string& t) {
                              if (uszkodzenie)
                                  c->ustalKomUszk(t);
                              else
                                  c->ustalKomAlm(t);
                          },
                          [] {
                              if (LkForm)
                                  LkForm->pokazDane();
                          }});
    otworzPodrzedny(KomunikatForm);
}
