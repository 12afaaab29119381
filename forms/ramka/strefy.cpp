/*
 * Fills and clears zone fields, writes zone messages into previews, and builds the group boxes
 * that hold them. The builders return the frame and pass the inner widgets back through reference
 * parameters; the frame is their parent and deletes them. utworzRamkeStrefy adds no items to the
 * field itself, so wypelnijStrefy comes before a zone is shown in it. Messages are read through
 * strefaONumerze, whose null result leads to a blank preview, and member lists through
 * Strefa::podajCzlonkow.
 */
#include "forms/ramka/strefy.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "centrala.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/teksty.h"
#include "strefa.h"

// ---------------------------------------------------------------------------
// Zone field

void wypelnijStrefy(QComboBox* pole)
{
    // Without this a second call would append the numbers again and item index would no longer
    // equal zone number.
    pole->clear();
    // Both ends are included: with liczbaStref 3 the items are 0, 1, 2 and 3.
    pole->addItems(liczby(0, liczbaStref));
}

void pokazStrefe(QComboBox* pole, QPlainTextEdit* podglad, int z)
{
    pokazWartosc(pole, z);
    // The message of the zone as stored, not as a zone editor may hold it.
    Strefa* s = strefaONumerze(z);
    // Both branches write the preview, so the message of the zone shown before never stays beside
    // a new number.
    if (s)
        pokazKomunikat(podglad, s->podajKomunikat(1), s->podajKomunikat(2));
    else
        pokazKomunikat(podglad, std::string(TKomunikatForm::ZNAKOW_LINII, ' '),
                       std::string(TKomunikatForm::ZNAKOW_LINII, ' '));
}

void odrzucStrefe(QComboBox* pole, QPlainTextEdit* podglad)
{
    // Selection and typed text are separate in an editable box: -1 drops the selection, the empty
    // edit text removes what was typed.
    pole->setCurrentIndex(-1);
    pole->setEditText(QString());
    pokazKomunikat(podglad, std::string(TKomunikatForm::ZNAKOW_LINII, ' '),
                   std::string(TKomunikatForm::ZNAKOW_LINII, ' '));
}

QGroupBox* utworzRamkeStrefy(QWidget* rodzic, const QString& tytul, QComboBox*& pole, QPlainTextEdit*& podglad)
{
    auto* ramka = new QGroupBox(tytul, rodzic);
    ramka->setObjectName(QStringLiteral("BifGroupBox"));
    auto* StrefaLabel = new QLabel(QStringLiteral("Numer strefy"), ramka);
    StrefaLabel->setObjectName(QStringLiteral("StrefaLabel"));
    pole = new QComboBox(ramka);
    pole->setObjectName(QStringLiteral("StrefaComboBox"));
    ustalPoleLiczbowe(pole);
    podglad = utworzPodgladKomunikatu(ramka, "KomunikatMemo");
    auto* uklad = new QGridLayout(ramka);
    uklad->addWidget(StrefaLabel, 0, 0);
    uklad->addWidget(pole, 1, 0, Qt::AlignTop);
    // Spans both rows, so the preview stands beside the label and the field under it. The empty
    // column 2 takes the spare width and keeps everything at the left.
    uklad->addWidget(podglad, 0, 1, 2, 1);
    uklad->setColumnStretch(2, 1);
    return ramka;
}

// Touches the preview only; pokazStrefe also sets the zone field.
void pokazKomunikatStrefy(QPlainTextEdit* podglad, int z)
{
    // A zone number indexes the zones only once it is known to be one of them.
    if (Strefa* s = strefaONumerze(z))
        pokazKomunikat(podglad, s->podajKomunikat(1), s->podajKomunikat(2));
    else
        wyczyscPodglad(podglad);
}

// ---------------------------------------------------------------------------
// Zone frames

QGroupBox* utworzRamkeWariantu(QWidget* rodzic, QWidget* pole, QTextEdit*& opis)
{
    auto* ramka = new QGroupBox(QStringLiteral("Wariant alarmowania"), rodzic);
    ramka->setObjectName(QStringLiteral("WariantGroupBox"));
    // The caller makes the field; from here the frame is its parent and deletes it.
    pole->setParent(ramka);
    opis = new QTextEdit(ramka);
    opis->setObjectName(QStringLiteral("WariantRichEdit"));
    opis->setReadOnly(true);
    // Room for four lines of text plus 12 pixels: a line spacing of 16 gives 76. It is worked out
    // once, so a later font change does not alter it.
    opis->setFixedHeight(opis->fontMetrics().lineSpacing() * 4 + 12);
    auto* uklad = new QHBoxLayout(ramka);
    uklad->addWidget(pole, 0, Qt::AlignTop);
    uklad->addWidget(opis, 1);
    return ramka;
}

QGroupBox* utworzRamkeCzlonkow(QWidget* rodzic, QListWidget*& lista, QLineEdit*& ilosc)
{
    auto* ramka = new QGroupBox(QStringLiteral("Elementy w strefie"), rodzic);
    ramka->setObjectName(QStringLiteral("ElementyGroupBox"));
    lista = new QListWidget(ramka);
    lista->setObjectName(QStringLiteral("ElementyListBox"));
    // With equal character widths, type names line up in entries whose numbers have as many
    // digits.
    lista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* Label1 = new QLabel(QStringLiteral("Ilość elementów:"), ramka);
    Label1->setObjectName(QStringLiteral("Label1"));
    ilosc = new QLineEdit(ramka);
    ilosc->setObjectName(QStringLiteral("IloscEdit"));
    ilosc->setReadOnly(true);
    ilosc->setMaximumWidth(80);
    auto* uklad = new QGridLayout(ramka);
    uklad->addWidget(lista, 0, 0, 1, 3);
    uklad->addWidget(Label1, 1, 0);
    uklad->addWidget(ilosc, 1, 1);
    uklad->setColumnStretch(2, 1);
    return ramka;
}

int pokazCzlonkowStrefy(const Strefa* s, bool pelna, QListWidget* lista, QLineEdit* ilosc)
{
    lista->clear();
    // A null zone counts as one without members: the list stays empty, the count reads 0 and 0 is
    // returned.
    const std::vector<CzlonekStrefy> czlonkowie = s ? s->podajCzlonkow(pelna) : std::vector<CzlonekStrefy>{};
    QStringList pozycje;
    pozycje.reserve(qsizetype(czlonkowie.size()));
    for (const CzlonekStrefy& c : czlonkowie) {
        const QString nazwa = doEkranu(c.nazwaTypu);
        pozycje << (c.wejscie ? tekstFormatu(538, QStringLiteral("Linia %d  Element %d  Wej. %d  %s"),
                                             {c.linia, c.element, c.wejscie, nazwa})
                              : tekstFormatu(387, QStringLiteral("Linia %d  Element %d  %s"),
                                             {c.linia, c.element, nazwa}));
    }
    lista->addItems(pozycje);
    ilosc->setText(QString::number(pozycje.size()));
    return int(pozycje.size());
}
