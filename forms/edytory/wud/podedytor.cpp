/*
 * Implements the base of the editors that handle one numbered part of a WUD inside the WUD editor.
 * Its working copies are made from the table of the WUD editor, and accepting writes back to that
 * table. The caller picks a device and a part with ustalWud and then runs exec, which refuses to
 * open when either is not available. nrWud holds the device, and the inherited numer holds the
 * part.
 */
#include "forms/edytory/wud/podedytor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "centrala.h"
#include "forms/edytory/wud/wudform.h"
#include "forms/ramka/teksty.h"
#include "stos.h"

void ustalSzerokoscPola(QComboBox* pole, int znakow)
{
    pole->setMinimumContentsLength(znakow);
    // The width follows the given number of characters, not the longest item, so filling the list
    // does not change it.
    pole->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

// The new combo and text are handed back through pole and opis. The text's height is fixed for
// `linii` lines.
QGroupBox* utworzRamkePolaZOpisem(QWidget* rodzic, const char* nazwaRamki, const QString& tytul,
                                  const char* nazwaPola, const char* nazwaOpisu, int linii,
                                  const QStringList& pozycje, QComboBox*& pole, QTextEdit*& opis)
{
    auto* ramka = new QGroupBox(tytul, rodzic);
    ramka->setObjectName(QString::fromLatin1(nazwaRamki));
    pole = new QComboBox(ramka);
    pole->setObjectName(QString::fromLatin1(nazwaPola));
    ustalPoleLiczbowe(pole);
    pole->addItems(pozycje);
    ustalSzerokoscPola(pole, 4);
    opis = new QTextEdit(ramka);
    opis->setObjectName(QString::fromLatin1(nazwaOpisu));
    opis->setReadOnly(true);
    opis->setFixedHeight(opis->fontMetrics().lineSpacing() * linii + 12);
    auto* uklad = new QHBoxLayout(ramka);
    uklad->addWidget(pole, 0, Qt::AlignTop);
    uklad->addWidget(opis, 1);
    return ramka;
}

// An owner that is not a TWudForm becomes null in the cast, and the methods that need the WUD
// editor then refuse or do nothing.
TPodedytorWud::TPodedytorWud(QWidget* wlasciciel, int liczba)
    : TEdytorForm(wlasciciel, qobject_cast<TWudForm*>(wlasciciel)), liczbaCzesci(liczba)
{
    ustalStosRoboczy(true);
}

TWudForm* TPodedytorWud::edytorWud() const
{
    // The constructor passes the base a TWudForm or null, which is what makes the static cast
    // valid.
    return static_cast<TWudForm*>(rodzic());
}

bool TPodedytorWud::ustalWud(int nr, int czesc)
{
    const TWudForm* w = edytorWud();
    // All checks come before the first assignment, so a refused call leaves the earlier device and
    // part in place. With liczbaCzesci = 8, parts 1 to 8 pass while 0 and 9 are refused.
    if (!w || !w->kopia(nr) || czesc < 1 || czesc > liczbaCzesci)
        return false;
    nrWud = nr;
    TEdytorForm::ustalNumer(czesc);
    return true;
}

bool TPodedytorWud::czyMoznaOtworzyc() const
{
    // Repeats the checks of ustalWud at opening time, since the WUD editor's copies may have
    // changed after the device was chosen.
    const TWudForm* w = edytorWud();
    return w && w->kopia(nrWud) && numer >= 1 && numer <= liczbaCzesci;
}

int TPodedytorWud::exec()
{
    if (!czyMoznaOtworzyc())
        return Rejected;
    return TEdytorForm::exec();
}

void TPodedytorWud::utworzKopie()
{
    // Without a WUD editor there is no source, and no copies are made.
    if (const TWudForm* w = edytorWud())
        kopieWud.utworz(w->kopieTablica(), w->liczbaKopii());
}

void TPodedytorWud::zatwierdzKopie()
{
    kopieWud.zatwierdz([](Wud& kopia, Wud& cel) { przepiszWud(kopia, cel); });
}

bool TPodedytorWud::czyJestObiekt() const
{
    // A valid part number is not enough: the WUD it belongs to must have a working copy as well.
    return TEdytorForm::czyJestObiekt() && kopia() != nullptr;
}

bool TPodedytorWud::kopieRowneZrodlom() const
{
    // Compares through rowneWud, so a field of Wud takes part only if that function looks at it.
    return kopieWud.rowneZrodlom(rowneWud);
}

QLineEdit* TPodedytorWud::utworzPoleWud(QWidget* ramka)
{
    WudEdit = new QLineEdit(ramka);
    WudEdit->setObjectName(QStringLiteral("WudEdit"));
    WudEdit->setReadOnly(true);
    return WudEdit;
}

// The device text is renewed at each activation because ustalWud can choose another WUD for the
// same form. An editor that did not call utworzPoleWud has no such field, hence the test.
void TPodedytorWud::aktywuj()
{
    // clang-format off
    if (WudEdit)
        WudEdit->setText(QStringLiteral("WUD nr: %1,  ").arg(nrWud)
                         + tekstNosiciela(Wud::KOD_TYPU, Wud::KOD_TYPU, nrWud));
    // clang-format on
    TEdytorForm::aktywuj();
}

QGroupBox* TPodedytorWud::utworzRamkeNumeru(const QString& tytul)
{
    auto* ramka = new QGroupBox(tytul, this);
    ramka->setObjectName(QStringLiteral("NumerGroupBox"));
    auto* lista = new QComboBox(ramka);
    lista->setObjectName(QStringLiteral("NumerComboBox"));
    auto* poprzednia = new QPushButton(QStringLiteral("<< &Poprzednia"), ramka);
    poprzednia->setObjectName(QStringLiteral("PoprzedniaButton"));
    auto* nastepna = new QPushButton(QStringLiteral("&Następna >>"), ramka);
    nastepna->setObjectName(QStringLiteral("NastepnaButton"));
    auto* uklad = new QHBoxLayout(ramka);
    uklad->addWidget(poprzednia);
    uklad->addWidget(lista, 1);
    uklad->addWidget(nastepna);
    // The next button is passed before the previous one, the reverse of their order on screen. The
    // null stands for the filter box, which this frame does not have.
    ustalListeNumerow(lista, nastepna, poprzednia, nullptr);
    return ramka;
}
