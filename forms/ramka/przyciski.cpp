/*
 * Builds small named widgets and the rows that hold them. dodajKomunikat, dodajWierszPrzyciskow
 * and dodajOk also append their row to the caller's layout, so the order of calls is the order on
 * screen. dodajOk runs przycisk and then dodajWierszPrzyciskow with its default alignment.
 */
#include "forms/ramka/przyciski.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

QLabel* dodajKomunikat(QWidget* okno, QBoxLayout* uklad, QStyle::StandardPixmap ikona,
                       const char* nazwa, const QString& tekst)
{
    // Created without a parent; addLayout below hands it to `uklad`, which then owns it.
    auto* wiersz = new QHBoxLayout;
    auto* obraz = new QLabel(okno);
    obraz->setPixmap(okno->style()->standardIcon(ikona).pixmap(48, 48));
    auto* opis = new QLabel(tekst, okno);
    opis->setObjectName(QString::fromLatin1(nazwa));
    wiersz->addWidget(obraz);
    wiersz->addWidget(opis, 1);
    uklad->addLayout(wiersz);
    return opis;
}

QPlainTextEdit* poleTekstu(QWidget* okno, const char* nazwa)
{
    auto* p = new QPlainTextEdit(okno);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setReadOnly(true);
    p->setLineWrapMode(QPlainTextEdit::NoWrap);
    p->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return p;
}

QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis)
{
    auto* p = new QPushButton(napis, rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    // Enter presses it while it has the focus, as Space does.
    p->setAutoDefault(true);
    return p;
}

void dodajWierszPrzyciskow(QBoxLayout* uklad, std::initializer_list<QPushButton*> przyciski, Wyrownanie wyrownanie)
{
    auto* wiersz = new QHBoxLayout;
    // This stretch alone pushes the buttons to the right end; a second one after them takes an
    // equal share, which centres them.
    wiersz->addStretch();
    for (QPushButton* p : przyciski)
        wiersz->addWidget(p);
    if (wyrownanie == Wyrownanie::Srodek)
        wiersz->addStretch();
    uklad->addLayout(wiersz);
}

QPushButton* dodajOk(QDialog* okno, QBoxLayout* uklad)
{
    auto* ok = przycisk(okno, "OkButton", QStringLiteral("OK"));
    // As the default button, OK also answers Enter pressed in a field that does not use the key
    // itself.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, okno, &QDialog::accept);
    dodajWierszPrzyciskow(uklad, {ok});
    return ok;
}
