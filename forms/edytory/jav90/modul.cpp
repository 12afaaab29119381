/*
 * Provides the common base of the module editors, together with the routines that copy and compare
 * modules field by field. ustalModul fixes the unit and module before exec, and from then on the
 * unit is looked up through the parent editor. Control signals reach the current working copy
 * through the callbacks given to polaczWyjscie; variant and zone edits finish with pokazDane,
 * which reads the copy again. Message text is converted and padded on the way in, and converted
 * and trimmed on the way out.
 */
#include "forms/edytory/jav90/modul.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <cstring>

#include "centrala.h"
#include "jav90.h"
#include "forms/edytory/jav90/jav90form.h"
#include "forms/ramka/komunikatform.h"
#include "language.h"
#include "forms/listy/listastref.h"
#include "strefa.h"
#include "stos.h"

QString polozenieJednostki(const Jav90& j)
{
    return tekstPolozenia(j.podajNrLinii(), j.podajNrElementu());
}

// ---------------------------------------------------------------------------
// Field copies

// The variant before k: k is stored only under a k-of-n variant.
void przepiszModul(const ModulBek& z, ModulBek& cel)
{
    cel.ustalStrefe(z.podajStrefe());
    // With a null text pointer the call serves as a plain getter of the variant number.
    cel.ustalWariant(z.podajOpisKryterium(nullptr, 0));
    cel.ustalLiczbeStrefK(z.podajLiczbeStrefK());
    cel.ustalKomAlm(z.podajKomAlm());
    cel.ustalKomUszk(z.podajKomUszk());
}

// Both variants are set before either k, for the same reason as in the BEK module.
void przepiszModul(const ModulPk& z, ModulPk& cel)
{
    cel.ustalWariantPk1(z.podajOpisKryteriumPk1(nullptr, 0));
    cel.ustalWariantPk2(z.podajOpisKryteriumPk2(nullptr, 0));
    cel.ustalLiczbeStrefKPk1(z.podajLiczbeStrefKPk1());
    cel.ustalLiczbeStrefKPk2(z.podajLiczbeStrefKPk2());
    cel.ustalKomAlmPk1(z.podajKomAlmPk1());
    cel.ustalKomUszkPk1(z.podajKomUszkPk1());
    cel.ustalKomAlmPk2(z.podajKomAlmPk2());
    cel.ustalKomUszkPk2(z.podajKomUszkPk2());
}

// Modules are copied whether or not their bit is set in the masks, so the settings of an
// undeclared module are kept too. The line and element numbers are not copied. The module pointers
// are used unchecked, so the loop limits must match what a unit holds.
void przepiszJednostke(const Jav90& z, Jav90& cel)
{
    cel.ustalStrefe(z.podajStrefe());
    cel.ustalMaskeBek(z.podajMaskeBek());
    cel.ustalMaskeBoj(z.podajMaskeBoj());
    cel.ustalMaskeBuv(z.podajMaskeBuv());
    for (int n = 1; n <= 8; ++n)
        przepiszModul(*z.podajModulBek(n), *cel.podajModulBek(n));
    for (int n = 1; n <= 4; ++n)
        przepiszModul(*z.podajModulBoj(n), *cel.podajModulBoj(n));
    przepiszModul(*z.podajModulBuv(1), *cel.podajModulBuv(1));
}

namespace {

// Compares the same four values that przepiszModul copies for an output. A field added to one has
// to be added to the other, or an edit of it would count as no change.
bool rowneWyjscia(const WyjscieModulu& a, const WyjscieModulu& b)
{
    return a.podajOpisKryterium(nullptr, 0) == b.podajOpisKryterium(nullptr, 0) &&
           a.podajLiczbeStrefK() == b.podajLiczbeStrefK() && a.podajKomAlm() == b.podajKomAlm() &&
           a.podajKomUszk() == b.podajKomUszk();
}

}  // namespace

bool rowneModuly(const ModulBek& a, const ModulBek& b)
{
    return a.podajStrefe() == b.podajStrefe() && rowneWyjscia(a.podajWyjscie(), b.podajWyjscie());
}

bool rowneModuly(const ModulPk& a, const ModulPk& b)
{
    return rowneWyjscia(a.podajPk(1), b.podajPk(1)) && rowneWyjscia(a.podajPk(2), b.podajPk(2));
}

// ---------------------------------------------------------------------------
// Output controls

void szerokoscWgZawartosci(QComboBox* c)
{
    // Room for two digits, so a typed number outside the list shows too.
    c->setMinimumContentsLength(2);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void utworzPoleWariantu(QWidget* rodzic, KontrolkiWyjscia& k, const char* nazwaPola, const char* nazwaOpisu)
{
    k.wariant = new QComboBox(rodzic);
    k.wariant->setObjectName(QString::fromLatin1(nazwaPola));
    ustalPoleLiczbowe(k.wariant);
    k.wariant->addItems(liczby(0, 8));
    // Nine entries, 0 to 8, so the whole list opens without scrolling.
    k.wariant->setMaxVisibleItems(9);
    szerokoscWgZawartosci(k.wariant);
    k.opis = new QTextEdit(rodzic);
    k.opis->setObjectName(QString::fromLatin1(nazwaOpisu));
    k.opis->setReadOnly(true);
    k.opis->setFixedHeight(k.opis->fontMetrics().lineSpacing() * 3 + 12);
}

QLineEdit* utworzPoleKomunikatu(QWidget* rodzic, const char* nazwa)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setMaxLength(TKomunikatForm::ZNAKOW_LINII);
    // Room for 32 characters of a fixed-pitch font.
    e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Measured after setFont, because the metrics follow the current font. The width allows two
    // characters more than the longest message, 34 for 32.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(TKomunikatForm::ZNAKOW_LINII + 2, QLatin1Char('W'))));
    return e;
}

// ---------------------------------------------------------------------------
// Module editor frame

namespace {

// Gives null for an owner of another type, which is what lets edytorJednostek use a static_cast on
// the parent.
TEdytorForm* rodzicModulu(QWidget* wlasciciel)
{
    return dynamic_cast<TJav90Form*>(wlasciciel);
}

}  // namespace

TModulForm::TModulForm(QWidget* wlasciciel) : TEdytorForm(wlasciciel, rodzicModulu(wlasciciel))
{
    ustalStosRoboczy(true);
}

TJav90Form* TModulForm::edytorJednostek() const
{
    return static_cast<TJav90Form*>(rodzic());
}

// Looked up at each call and not stored, so no pointer is left behind once the unit editor drops
// its copies.
Jav90* TModulForm::jednostka() const
{
    TJav90Form* r = edytorJednostek();
    return r ? r->kopia(nrJav90) : nullptr;
}

// Everything is checked before anything is assigned, so a refusal leaves the previous unit and
// module in place. The unit number is set first, so that whatever ustalNumer sets off already sees
// the new unit.
bool TModulForm::ustalModul(int nrJednostki, int nrModulu)
{
    TJav90Form* r = edytorJednostek();
    Jav90* j = r ? r->kopia(nrJednostki) : nullptr;
    if (!j || !czyModul(*j, nrModulu))
        return false;
    nrJav90 = nrJednostki;
    ustalNumer(nrModulu);
    return true;
}

// Has to be called from a derived constructor or later: it uses the virtual liczbaObiektow(),
// whose override is not in force while TModulForm itself is being constructed.
void TModulForm::ustalListeModulow(QComboBox* lista, QAbstractButton* nastepny, QAbstractButton* poprzedni)
{
    ustalListeNumerow(lista, nastepny, poprzedni, nullptr);
    if (!lista)
        return;
    // The frame judges every keystroke; here a number is judged only whole,
    // so clearing the field to type another number does not jump to module 1.
    // The list as wide as its numbers; the room left stays empty.
    szerokoscWgZawartosci(lista);
    if (auto* u = qobject_cast<QBoxLayout*>(lista->parentWidget()->layout())) {
        u->setStretchFactor(lista, 0);
        u->addStretch(1);
    }
    QLineEdit* pole = lista->lineEdit();
    // Removes the handlers ustalListeNumerow attached, so it must follow that call and precede the
    // new connections. Naming the receiver leaves Qt's own links between the combo box and its
    // line edit intact.
    disconnect(pole, &QLineEdit::textEdited, kontekstZmian(), nullptr);
    disconnect(pole, &QLineEdit::editingFinished, kontekstZmian(), nullptr);
    // With 4 modules this is one digit, so a typed digit is judged at once, while an emptied field
    // waits.
    pole->setMaxLength(int(QString::number(liczbaObiektow()).size()));
    naZmiane(
        pole, &QLineEdit::textEdited,
        [this, pole] {
            if (pole->text().size() >= pole->maxLength())
                modulWpisany(pole);
        },
        true);
    naZmiane(
        pole, &QLineEdit::editingFinished,
        [this, pole] {
            // modulWpisany clears the modified flag, so a number already judged while typing is
            // not judged again when the focus leaves.
            if (pole->isModified())
                modulWpisany(pole);
        },
        true);
}

// The pending edit is finished while numer still names the module being left, because the edit
// callbacks resolve their target through it. An unusable number becomes 0, which pokazDane turns
// into 1: typing 7 among four modules shows module 1.
void TModulForm::modulWpisany(QLineEdit* pole)
{
    zakonczEdycje();
    const int v = naLiczbe(pole->text());
    numer = v >= 1 && v <= liczbaObiektow() ? v : 0;
    pole->setModified(false);
    pokazDane();
}

// Repeats the test of ustalModul, since exec can be called without it or after the unit editor's
// copies are gone.
int TModulForm::exec()
{
    Jav90* j = jednostka();
    if (!j || !czyModul(*j, numer))
        return QDialog::Rejected;
    return TEdytorForm::exec();
}

void TModulForm::przyOtwarciu()
{
    TEdytorForm::przyOtwarciu();
    // The field exists only if the derived form built the box with utworzRamkeJednostki.
    if (ElementEdit) {
        const Jav90* j = jednostka();
        ElementEdit->setText(QStringLiteral("JAV nr: %1, - ").arg(nrJav90) +
                             (j ? polozenieJednostki(*j) : QString()));
    }
}

void TModulForm::pokazDane()
{
    // No module number is left without a module: module 1 takes its place.
    if (numer < 1 || numer > liczbaObiektow())
        numer = 1;
    // Marked after the correction, so the list shows the module that is really displayed.
    zaznaczNumer();
    TEdytorForm::pokazDane();
}

// Filling the message fields with setText does not emit textEdited, so showing an output does not
// store its messages again.
void TModulForm::pokazWyjscie(const KontrolkiWyjscia& c, WyjscieModulu& w, const KluczWlasciciela& k)
{
    std::string opis;
    const int v = w.podajOpisKryterium(&opis, 0);
    pokazWartosc(c.wariant, v);
    c.opis->setPlainText(doEkranu(opis));
    // Trailing blanks of the stored 32 characters are not shown.
    c.komAlm->setText(bezKoncowychSpacji(doEkranu(w.podajKomAlm()), KoncoweZnaki::SpacjeIZera));
    c.komUszk->setText(bezKoncowychSpacji(doEkranu(w.podajKomUszk()), KoncoweZnaki::SpacjeIZera));
    // Source kind 0 stands for a variant without zones: the list button is disabled and the count
    // is 0. Otherwise the count comes from the working table, so it includes assignments not yet
    // confirmed.
    const bool strefy = w.podajRodzajZrodla() != 0;
    c.strefy->setEnabled(strefy);
    c.ile->setText(QString::number(strefy && stosRoboczy ? stosRoboczy->podajLiczbePrzypisan(k.rodzaj, k.numer, k.podindeks, k.podindeks2) : 0));
}

// The handlers keep the callbacks, not their results, so one connection serves whichever module is
// shown when the edit happens. The control pointers are copied and must already be set.
void TModulForm::polaczWyjscie(const KontrolkiWyjscia& c, std::function<WyjscieModulu*()> wyjscie,
                               std::function<KluczWlasciciela()> klucz)
{
    auto wariant = [this, c, wyjscie, klucz] { wariantWybrany(c, wyjscie(), klucz()); };
    naEdycje(c.wariant, &QComboBox::activated, wariant);
    naEdycje(c.wariant->lineEdit(), &QLineEdit::editingFinished, wariant);
    // A message is stored at every change, padded with blanks to 32 characters.
    using Setter = int (WyjscieModulu::*)(const std::string&);
    for (const auto& para : {std::pair<QLineEdit*, Setter>{c.komAlm, &WyjscieModulu::ustalKomAlm},
                             std::pair<QLineEdit*, Setter>{c.komUszk, &WyjscieModulu::ustalKomUszk}}) {
        QLineEdit* pole = para.first;
        const Setter ustal = para.second;
        naEdycje(pole, &QLineEdit::textEdited, [pole, ustal, wyjscie] {
            // Converted before it is padded, so the length is counted in the stored string and not
            // in the screen text.
            const std::string t = dopasuj(zEkranu(TKomunikatForm::linia(pole->text())), TKomunikatForm::ZNAKOW_LINII);
            (wyjscie()->*ustal)(t);
        });
    }
    naEdycje(c.strefy, &QPushButton::clicked, [this, wyjscie, klucz] { listaStref(wyjscie(), klucz()); });
}

void TModulForm::wariantWybrany(const KontrolkiWyjscia& c, WyjscieModulu* w, const KluczWlasciciela& k)
{
    // Read before the variant changes. Any change of source kind removes the rows of this output,
    // while another variant of the same kind keeps them.
    const int przed = w->podajRodzajZrodla();
    bool ok = false;
    const int v = c.wariant->currentText().trimmed().toInt(&ok);
    // Empty text, letters or "-3" are reported as code 1 and leave the variant untouched; "2" goes
    // to ustalWariant, whose result is reported. The final pokazDane then shows the stored number.
    przyjete(c.wariant, !ok || v < 0 ? 1 : w->ustalWariant(v));
    // Between a variant without zones and one with zones the list goes.
    if (w->podajRodzajZrodla() != przed && stosRoboczy)
        stosRoboczy->usunPrzypisania(k.rodzaj, k.numer, k.podindeks, k.podindeks2);
    pokazDane();
}

// Describes the output to the zone list through its key, the working table and callbacks for k.
// The request borrows both the table and w, so the form's copies have to stay alive while the list
// uses them.
void TModulForm::listaStref(WyjscieModulu* w, const KluczWlasciciela& k)
{
    w->podajRodzajZrodla();  // sets the k-of-n flag of the stored variant
    WlascicielStref o;
    o.rodzaj = k.rodzaj;
    o.nr = k.numer;
    o.podindeks = k.podindeks;
    o.podindeks2 = k.podindeks2;
    o.stos = stosRoboczy.get();
    // Depends on the podajRodzajZrodla call above, which has to run first for the flag to match
    // the stored variant.
    o.kzN = w->czyKryteriumKzN() != 0;
    o.podajK = [w] { return w->podajLiczbeStrefK(); };
    o.ustalK = [w](int kk) { w->ustalLiczbeStrefK(kk); };
    // Shows the module again, so the count and the description follow changes made in the list.
    o.odswiez = [this] { pokazDane(); };
    otworzListeStref(this, std::move(o));
}
