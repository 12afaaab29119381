// The frame's helpers: captions of a table built at run time, the question 51001, radio groups and the device carrier text.
#include "forms/ramka/edytor.h"

#include <algorithm>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <set>
#include <string>

#include "centrala.h"
#include "language.h"
#include "stos.h"
#include "wspolne.h"

// ---------------------------------------------------------------------------
// Texts

const char* stalaNazwa(const QString& nazwa)
{
    // Set nodes do not move and none is erased, so the pointer stays good after the call, and
    // equal names share one pointer.
    static std::set<std::string> nazwy;
    return nazwy.insert(nazwa.toStdString()).first->c_str();
}

QString bezKoncowychSpacji(const QString& t, KoncoweZnaki usun)
{
    qsizetype n = t.size();
    // Only the end is trimmed. For "AB", space, zero character, space, SpacjeIZera leaves "AB",
    // while the other mode drops just the last space and stops at the zero character.
    while (n > 0 && (t[n - 1] == QLatin1Char(' ') || (usun == KoncoweZnaki::SpacjeIZera && t[n - 1] == QChar(0))))
        --n;
    return t.left(n);
}

QStringList liczby(int od, int doLiczby)
{
    QStringList l;
    // A reversed range such as 5 to 3 would give a negative size; it reserves 0 and the result is
    // an empty list.
    l.reserve(qMax(0, doLiczby - od + 1));
    for (int i = od; i <= doLiczby; ++i)
        l << liczba(i);
    return l;
}

int naLiczbe(const QString& tekst)
{
    // 0 means both a typed 0 and text that is no number. That suits object numbers, which start at
    // 1; where 0 is a real value, use liczbaZTekstu.
    return liczbaZTekstu(tekst).value_or(0);
}

QString tekstPolozenia(int linia, int element)
{
    if (linia == 0)
        return tekst(109, QStringLiteral("Nieprzypisany"));
    return tekstFormatu(108, QStringLiteral("Linia %d  Element %d"), {linia, element});
}

QString tekstNosiciela(int kodOd, int kodDo, int numer)
{
    const Polozenie p = polozenieNosiciela(kodOd, kodDo, numer);
    return tekstPolozenia(p.linia, p.element);
}

bool czyZadeklarowany(int kodOd, int kodDo, int numer)
{
    return znajdzNosiciela(kodOd, kodDo, numer, false) != nullptr;
}

bool pytanieAnulowania(QWidget* rodzic)
{
    QMessageBox pytanie(QMessageBox::Warning, rodzic ? rodzic->windowTitle() : QString(),
                        tekst(51001, QStringLiteral("Uwaga! Zmiany będą anulowane!")),
                        QMessageBox::Ok | QMessageBox::Cancel, rodzic);
    // Enter alone picks Cancel, and so does Escape, so true comes back only when the user chooses
    // OK.
    pytanie.setDefaultButton(QMessageBox::Cancel);
    return pytanie.exec() == QMessageBox::Ok;
}

void komunikatOstrzezenia(QWidget* rodzic, const QString& tekst)
{
    QMessageBox m(QMessageBox::Warning, rodzic ? rodzic->windowTitle() : QString(), tekst,
                  QMessageBox::Ok, rodzic);
    m.exec();
}

void ustalPoleLiczbowe(QComboBox* c)
{
    // This must come first, as a completer belongs to the line edit that setEditable creates.
    // NoInsert keeps typed numbers from becoming items, and without a completer a typed 1 is not
    // filled out to 12.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
}

void pokazWartosc(QComboBox* c, int v)
{
    // The match is exact, so an item "05" is not found for 5. A value not listed is shown as plain
    // text with no item selected, which needs an editable box.
    const int i = c->findText(QString::number(v));
    c->setCurrentIndex(i);
    if (i < 0)
        c->setEditText(QString::number(v));
}

std::optional<int> liczbaZTekstu(const QString& tekst)
{
    bool ok = false;
    // " 12 " gives 12; empty text, "12a" and a number too large for int give no value. Negative
    // numbers pass, so callers check the range.
    const int v = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<int> liczbaPola(const QComboBox* pole)
{
    return liczbaZTekstu(pole->currentText());
}

int strefaZTekstu(const QString& tekst)
{
    const std::optional<int> z = liczbaZTekstu(tekst);
    return z && czyNumerStrefy(*z, true) ? *z : -1;
}

// ---------------------------------------------------------------------------
// Row families and radio groups

QString nazwaWiersza(const char* wzor, int i)
{
    // The pattern carries a %1 placeholder: "Pole%1" with 3 gives "Pole3".
    return QString::fromLatin1(wzor).arg(i);
}

int GrupaRadiowa::indeks() const
{
    // -1 covers both a missing group and a group with nothing selected.
    return przyciski ? przyciski->checkedId() : -1;
}

void GrupaRadiowa::wybierz(int i)
{
    if (!przyciski)
        return;
    if (QAbstractButton* b = przyciski->button(i)) {
        b->setChecked(true);
        return;
    }
    // No item for the index: nothing selected.
    przyciski->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so the loop runs with exclusivity
    // off; it has to go back on, or several buttons could be checked at once.
    for (QAbstractButton* b : przyciski->buttons())
        b->setChecked(false);
    przyciski->setExclusive(true);
}

GrupaRadiowa utworzGrupeRadiowa(QWidget* rodzic, const QString& nazwa, const QString& tytul,
                                const QStringList& pozycje)
{
    GrupaRadiowa g;
    g.ramka = new QGroupBox(tytul, rodzic);
    g.ramka->setObjectName(nazwa);
    // Group, layout and buttons belong to the frame and go with it; the returned struct holds bare
    // pointers.
    g.przyciski = new QButtonGroup(g.ramka);
    auto* uklad = new QVBoxLayout(g.ramka);
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* r = new QRadioButton(pozycje[i], g.ramka);
        r->setObjectName(nazwa + QLatin1Char('_') + QString::number(i));
        // The id is the position in `pozycje`, which is what indeks() returns and wybierz()
        // expects.
        g.przyciski->addButton(r, i);
        uklad->addWidget(r);
    }
    return g;
}

// Only builds the controls; ustalListeNumerow connects them. Mind the order: it takes the next
// button before the previous one, the reverse of the parameters here.
RamkaNumeru utworzRamkeNumeru(QWidget* rodzic, const char* nazwa, const QString& tytul,
                              const PrzyciskRamki& poprzedni, const PrzyciskRamki& nastepny)
{
    RamkaNumeru r;
    r.ramka = new QGroupBox(tytul, rodzic);
    r.ramka->setObjectName(QString::fromLatin1(nazwa));
    r.lista = new QComboBox(r.ramka);
    // The name is the same in each such frame, so with two in a window search from the frame, not
    // the window.
    r.lista->setObjectName(QStringLiteral("NumerComboBox"));
    r.poprzedni = new QPushButton(poprzedni.napis, r.ramka);
    r.poprzedni->setObjectName(QString::fromLatin1(poprzedni.nazwa));
    r.nastepny = new QPushButton(nastepny.napis, r.ramka);
    r.nastepny->setObjectName(QString::fromLatin1(nastepny.nazwa));
    r.uklad = new QHBoxLayout(r.ramka);
    r.uklad->addWidget(r.poprzedni);
    r.uklad->addWidget(r.lista, 1);
    r.uklad->addWidget(r.nastepny);
    return r;
}

QCheckBox* dodajFiltrZadeklarowanych(const RamkaNumeru& r, const char* nazwa)
{
    auto* filtr = nazwany(new QCheckBox(QStringLiteral("Tylko zadeklarowane"), r.ramka), nazwa);
    r.uklad->addWidget(filtr);
    return filtr;
}

// `pole` is an output: it receives the new edit, which the frame owns.
QGroupBox* utworzRamkePolozenia(QWidget* rodzic, QLineEdit*& pole)
{
    auto* ramka = nazwany(new QGroupBox(QStringLiteral("Element liniowy"), rodzic), "ElementGroupBox");
    pole = nazwany(new QLineEdit(ramka), "ElementEdit");
    // Read-only also takes it out of the Tab order, as ustalKolejnoscTab gives such boxes no
    // focus.
    pole->setReadOnly(true);
    (new QVBoxLayout(ramka))->addWidget(pole);
    return ramka;
}

NaglowekUrzadzenia utworzNaglowekUrzadzenia(QWidget* rodzic, const QString& tytul)
{
    NaglowekUrzadzenia n;
    n.numer = utworzRamkeNumeru(rodzic, "GroupBox1", tytul);
    // The filter box joins the number frame's row, so that frame has to exist first. Both frames
    // get a parent but no place in its layout, which is left to the caller.
    n.filtr = dodajFiltrZadeklarowanych(n.numer);
    n.element = utworzRamkePolozenia(rodzic, n.polozenie);
    return n;
}
