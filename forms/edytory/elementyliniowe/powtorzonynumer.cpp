/*
 * Builds a warning dialog whose fixed texts come from a caption table and whose two lines with
 * values are composed in ustalNapisy(). The setters only store the number, type name, line and
 * element; the labels change when ustalNapisy() next runs, so the values must be set before it.
 * The constructor does not fill the global pointer.
 */
#include "forms/edytory/elementyliniowe/powtorzonynumer.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "forms/ramka/pasektytulu.h"

TPowtNrLogicznyForm* PowtNrLogicznyForm = nullptr;

namespace {

// Both formats serve as default text for the captions 46002 and 46004; the order of their
// placeholders must match the argument lists in ustalNapisy().
const char* const TEKST_NUMERU = "Uwaga! Numer logiczny %d  jest już przypisany.";
const char* const TEKST_ELEMENTU = "przypisania w elemencie %s linia %d element %d.";

}  // namespace

TPowtNrLogicznyForm::TPowtNrLogicznyForm(QWidget* wlasciciel) : TDialogForm(wlasciciel)
{
    setObjectName(QStringLiteral("PowtNrLogicznyForm"));
    setWindowTitle(QStringLiteral("Ostrzeżenie"));
    // A title bar without buttons: the answer is given with OK or Anuluj.
    bezPrzyciskowNaPasku(this);
    ustalPytanie(false);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The size comes from the style, so the icon matches the message boxes of the platform.
    const int bok = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(bok, bok));
    Label1 = new QLabel(QString::fromUtf8(TEKST_NUMERU), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* Label2 = new QLabel(QStringLiteral("Wybranie tego numeru spowoduje usunięcie"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QString::fromUtf8(TEKST_ELEMENTU), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* przyciski = dodajPrzyciski(QStringLiteral("OK"), QStringLiteral("Anuluj"));

    auto* teksty = new QVBoxLayout;
    teksty->addWidget(Label1);
    teksty->addWidget(Label2);
    teksty->addWidget(Label3);
    auto* gora = new QHBoxLayout;
    gora->addWidget(Image1, 0, Qt::AlignTop);
    gora->addLayout(teksty, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(przyciski);

    // Label1 and Label3 are left out, since a plain caption would show their placeholders
    // unfilled.
    ustalTabeleNapisow({{"", 46001}, {"Label2", 46003}, {"OkButton", 46005}, {"AnulujButton", 46006}});
}

void TPowtNrLogicznyForm::ustalNapisy()
{
    TDialogForm::ustalNapisy();
    // The two texts with values are made afresh at every showing.
    Label1->setText(tekstFormatu(46002, QString::fromUtf8(TEKST_NUMERU), {numer}));
    Label3->setText(tekstFormatu(46004, QString::fromUtf8(TEKST_ELEMENTU), {nazwa, linia, element}));
}
