/*
 * Runs the dialog in two phases, told apart by czekanie. Showing it sends pamiecZdarzen back to an
 * unknown count and disables the read button; tik then polls once a second until the count is
 * known, fills in the whole range and enables the button. odczyt checks the typed range against
 * the memory, closes the dialog and only then sets up transmisja and opens the transfer window.
 * tryb has to be set before exec, because showEvent picks the memory and the captions by it.
 */
#include "forms/lacze/ilezdarzen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "centrala.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/lacze/wspolnelacza.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/teksty.h"
#include "pamieczdarzen.h"
#include "transmisjaRS.h"

TIleZdarzenForm* IleZdarzenForm = nullptr;

namespace {

// Keeps out of the number fields what cannot be part of a number, but never
// rewrites what was typed: the locale's fix-up, run when the field is left,
// would read "20 0" as a grouped 200 and read records the field never showed.
// The text is judged as it stands when "Odczyt" is pressed.
class WalidatorNumeru : public QIntValidator {
public:
    using QIntValidator::QIntValidator;
    void fixup(QString&) const override {}
};

}  // namespace

TIleZdarzenForm::TIleZdarzenForm(QWidget* rodzic)
    : TDialogForm(rodzic, Rodzaj::OknoWlasne),
      IleLabel(new QLabel(QStringLiteral("0"), this)),
      PierwszeEdit(new QLineEdit(this)),
      OstatnieEdit(new QLineEdit(this)),
      OdczytButton(przycisk(this, "OdczytButton", "&Odczyt")),
      Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("IleZdarzenForm"));
    setModal(true);
    IleLabel->setObjectName(QStringLiteral("IleLabel"));
    PierwszeEdit->setObjectName(QStringLiteral("PierwszeEdit"));
    OstatnieEdit->setObjectName(QStringLiteral("OstatnieEdit"));
    // Digits only (and the locale's digit group separator, refused when read).
    for (QLineEdit* e : {PierwszeEdit, OstatnieEdit})
        e->setValidator(new WalidatorNumeru(0, PamiecZdarzen::MAKS_ZDARZEN, e));
    // The object names given here are the keys of the caption table in showEvent, so a name has to
    // be changed in both places.
    auto etykieta = [this](const char* nazwa, const char* tekst) {
        auto* l = new QLabel(QString::fromUtf8(tekst), this);
        l->setObjectName(QString::fromLatin1(nazwa));
        return l;
    };
    QPushButton* anuluj = przycisk(this, "AnulujButton", "&Anuluj");
    auto* formularz = new QFormLayout();
    formularz->addRow(etykieta("TekstIleLabel", "Liczba zdarzeń w pamięci centrali:"), IleLabel);
    formularz->addRow(etykieta("KtoreLabel", "Zdarzenia do odczytu z centrali:"));
    formularz->addRow(etykieta("Label1", "Numer pierwszego czytanego zdarzenia:"), PierwszeEdit);
    formularz->addRow(etykieta("Label2", "Numer ostatniego czytanego  zdarzenia:"), OstatnieEdit);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz);
    dodajWierszPrzyciskow(uklad, {OdczytButton, anuluj}, Wyrownanie::Prawo);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TIleZdarzenForm::tik);
    connect(OdczytButton, &QPushButton::clicked, this, &TIleZdarzenForm::odczyt);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    ustalDomyslny(OdczytButton, false);
}

void TIleZdarzenForm::showEvent(QShowEvent* e)
{
    TDialogForm::showEvent(e);
    // Stays disabled until tik has a count, so odczyt cannot be started from the placeholder zeros
    // below.
    OdczytButton->setEnabled(false);
    PierwszeEdit->setText(QStringLiteral("0"));
    OstatnieEdit->setText(QStringLiteral("0"));
    IleLabel->setText(QStringLiteral("0"));
    czekanie = true;
    // The link test's next status answer brings the count of this memory.
    przyBezczynnymWatku([this] {
        if (!pamiecZdarzen)
            return;
        // Only 2 selects the alarm memory; every other tryb falls back to the event memory, as do
        // the captions below.
        pamiecZdarzen->ustalTypPamieci(tryb == 2 ? 2 : 0);
        // Forgets the count of an earlier showing, which may belong to the other memory; without
        // this tik could take it for the new answer.
        pamiecZdarzen->ustalZnanaLiczba(0);
    });
    ::ustalNapisy(this, {tryb == 2 ? Napis{nullptr, 21002, "Odczyt pamięci alarmów z centrali"}
                                   : Napis{nullptr, 21001, "Odczyt pamięci zdarzeń z centrali"},
                         {"AnulujButton", 21004, "&Anuluj"},
                         {"OdczytButton", 21005, "&Odczyt"},
                         {"TekstIleLabel", 21006, "Liczba zdarzeń w pamięci centrali:"},
                         {"KtoreLabel", 21007, "Zdarzenia do odczytu z centrali:"},
                         {"Label1", 21008, "Numer pierwszego czytanego zdarzenia:"},
                         {"Label2", 21009, "Numer ostatniego czytanego  zdarzenia:"}});
    Timer1->start();
}

void TIleZdarzenForm::done(int r)
{
    // Both accept and reject end in done, so every way of closing stops the polling while the form
    // object lives on.
    Timer1->stop();
    TDialogForm::done(r);
}

void TIleZdarzenForm::tik()
{
    if (!pamiecZdarzen)
        return;
    // Once the range has been filled in, later ticks refresh just the count label; rewriting the
    // fields would wipe out what the user is typing.
    if (!czekanie) {
        IleLabel->setText(QString::number(pamiecZdarzen->podajLiczbeZdarzen()));
        return;
    }
    if (!pamiecZdarzen->czyZnanaLiczba())
        return;
    OdczytButton->setEnabled(true);
    const int n = pamiecZdarzen->podajLiczbeZdarzen();
    // Proposes the whole memory: a count of 250 puts 1 and 250 in the fields. An empty memory
    // gives 1 and 0, which odczyt submits to ustalZakres like any other range.
    pamiecZdarzen->ustalOstatnie(n);
    IleLabel->setText(QString::number(n));
    PierwszeEdit->setText(QStringLiteral("1"));
    OstatnieEdit->setText(QString::number(n));
    czekanie = false;
}

void TIleZdarzenForm::odczyt()
{
    if (!pamiecZdarzen || !transmisja)
        return;
    const std::optional<int> p = liczbaZTekstu(PierwszeEdit->text());
    const std::optional<int> o = liczbaZTekstu(OstatnieEdit->text());
    // Used in the messages only; the lower bound of 1 keeps an empty memory from producing a range
    // "od 1 do 0".
    const int najwiekszy = std::max(pamiecZdarzen->podajLiczbeZdarzen(), 1);
    // Nothing is read; the user is told why, the field at fault has the focus.
    auto odmowa = [this](QLineEdit* pole, const QString& powod) {
        komunikatOstrzezenia(this, powod);
        pole->setFocus();
        pole->selectAll();
    };
    if (!p || !o) {
        // When both fields are unreadable the first one gets the focus.
        odmowa(!p ? PierwszeEdit : OstatnieEdit,
               tekstFormatu(62021, QString::fromUtf8("Wpisz numer zdarzenia: liczbę od 1 do %d."), {najwiekszy}));
        return;
    }
    // The memory takes the numbers as the user gives them, 1 to its count,
    // and works out which of its records they are.
    if (const int blad = pamiecZdarzen->ustalZakres(*p, *o); blad != 0) {
        // Code 1 blames the first number, any other non-zero code the last one.
        odmowa(blad == 1 ? PierwszeEdit : OstatnieEdit,
               tekstFormatu(62022,
                            QString::fromUtf8(
                                "Numery zdarzeń do odczytu: od 1 do %d, pierwszy nie większy od ostatniego."),
                            {najwiekszy}));
        return;
    }
    // Closes first, which also stops the timer through done; the transfer window therefore gets
    // this form's parent as its owner, not the hidden form.
    accept();
    przyBezczynnymWatku([] { pamiecZdarzen->ustalLiczbeOdczytanych(0); });
    transmisja->ustalTypTransmisji(Transmisja::PAMIEC);
    // The bounds are the memory's own record numbers worked out by ustalZakres, not the typed
    // ones. The end is one past the last record: records 5 to 9 are passed as 5 and 10.
    transmisja->ustalBlokPamieci(pamiecZdarzen->podajPierwsze(), pamiecZdarzen->podajOstatnie() + 1);
    // Returns after the transfer has ended and the engine is back on the link test, so the type
    // set above holds for this read only.
    pokazTransmisje(parentWidget(), 2001);
}

void pokazIleZdarzen(QWidget* wlasciciel, int tryb)
{
    (void)utworzForme(IleZdarzenForm, wlasciciel);
    IleZdarzenForm->ustalTryb(tryb);
    IleZdarzenForm->exec();
}
