/*
 * Builds the number frame and header that device editors share, and converts between combo text
 * and numbers. Readers return an empty optional or -1 for text that does not fit, so callers can
 * tell a bad entry from a real 0. The builders only create, name and nest the controls; Qt parents
 * own them, and the returned structs merely point at them.
 */
#include "forms/ramka/kontrolki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "centrala.h"

void ustalPoleLiczbowe(QComboBox* c)
{
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
}

void pokazWartosc(QComboBox* c, int v)
{
    const int i = c->findText(QString::number(v));
    c->setCurrentIndex(i);
    // Comes after setCurrentIndex, since index -1 clears the edit text. With items 10 and 20, the
    // value 15 is not found and ends up as typed text.
    if (i < 0)
        c->setEditText(QString::number(v));
}

std::optional<int> liczbaZTekstu(const QString& tekst)
{
    bool ok = false;
    // The flag separates a real 0 from a failure: " 12 " gives 12, while "", "12a" and a number
    // too large for int give none.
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
    // The optional is tested first, so it is read only when it holds a number.
    return z && czyNumerStrefy(*z, true) ? *z : -1;
}

RamkaNumeru utworzRamkeNumeru(QWidget* rodzic, const char* nazwa, const QString& tytul,
                              const PrzyciskRamki& poprzedni, const PrzyciskRamki& nastepny)
{
    RamkaNumeru r;
    r.ramka = new QGroupBox(tytul, rodzic);
    r.ramka->setObjectName(QString::fromLatin1(nazwa));
    r.lista = new QComboBox(r.ramka);
    r.lista->setObjectName(QStringLiteral("NumerComboBox"));
    r.poprzedni = new QPushButton(poprzedni.napis, r.ramka);
    r.poprzedni->setObjectName(QString::fromLatin1(poprzedni.nazwa));
    r.nastepny = new QPushButton(nastepny.napis, r.ramka);
    r.nastepny->setObjectName(QString::fromLatin1(nastepny.nazwa));
    r.uklad = new QHBoxLayout(r.ramka);
    r.uklad->addWidget(r.poprzedni);
    // Stretch 1 gives the list the spare width, while the buttons stay at their own size.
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

QGroupBox* utworzRamkePolozenia(QWidget* rodzic, QLineEdit*& pole)
{
    auto* ramka = nazwany(new QGroupBox(QStringLiteral("Element liniowy"), rodzic), "ElementGroupBox");
    pole = nazwany(new QLineEdit(ramka), "ElementEdit");
    pole->setReadOnly(true);
    (new QVBoxLayout(ramka))->addWidget(pole);
    return ramka;
}

NaglowekUrzadzenia utworzNaglowekUrzadzenia(QWidget* rodzic, const QString& tytul)
{
    NaglowekUrzadzenia n;
    n.numer = utworzRamkeNumeru(rodzic, "GroupBox1", tytul);
    // Needs the finished number frame, because the box is added to that frame's layout, behind the
    // "next" button.
    n.filtr = dodajFiltrZadeklarowanych(n.numer);
    n.element = utworzRamkePolozenia(rodzic, n.polozenie);
    return n;
}
