/*
 * Builds, fills and empties the variant rows shared by the line device editors, and gives the
 * controls their names. utworzWierszWariantu returns a WierszWariantu of plain pointers to
 * controls owned by their Qt parents; pokazWiersz and wyczyscWiersz then work on that bundle.
 */
#include "forms/edytory/wierszewariantow.h"
#include "forms/ramka/kontrolki.h"
#include "forms/ramka/teksty.h"
#include "forms/ramka/wiersze.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>

void pokazWiersz(const WierszWariantu& w, int v, const std::string& opis)
{
    pokazWartosc(w.wariant, v);
    w.opis->setPlainText(doEkranu(opis));
}

void wyczyscWiersz(const WierszWariantu& w)
{
    w.opis->clear();
    w.wariant->setCurrentIndex(-1);
    w.wariant->setEditText(QString());
}

QTextEdit* utworzOpis(QWidget* rodzic, const QString& nazwa, int linii)
{
    auto* opis = new QTextEdit(rodzic);
    opis->setObjectName(nazwa);
    opis->setReadOnly(true);
    opis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is fixed and the vertical scroll bar is off, so a text longer than `linii` lines
    // is cut off. With a line spacing of 15 and two lines the field is 42 high.
    opis->setFixedHeight(opis->fontMetrics().lineSpacing() * linii + 12);
    opis->setMinimumWidth(opis->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 52);
    return opis;
}

QString nazwaEtykietyWiersza(int k, const char* osma)
{
    if (k == 8)
        return QString::fromLatin1(osma);
    // The numbering skips 3: k = 2 gives Label2, k = 3 gives Label4 and k = 7 gives Label8.
    return nazwaWiersza("Label%1", k <= 2 ? k : k + 1);
}

QString nazwaRamkiWiersza(int k)
{
    // k = 2 gives GroupBox3 and k = 8 GroupBox15. The formula would give GroupBox1 for the first
    // row, a name TUrzadzenieForm already uses for the number frame.
    return k == 1 ? QStringLiteral("SterfyGroupBox") : nazwaWiersza("GroupBox%1", 2 * k - 1);
}

WierszWariantu utworzWierszWariantu(QWidget* rodzic, int k, const QString& nazwaEtykiety,
                                    const QString& tekstEtykiety, const QString& nazwaRamki,
                                    const QString& tytulRamki, int maksWariant)
{
    WierszWariantu w;
    w.etykieta = new QLabel(tekstEtykiety, rodzic);
    w.etykieta->setObjectName(nazwaEtykiety);
    w.ramka = new QGroupBox(tytulRamki, rodzic);
    w.ramka->setObjectName(nazwaRamki);
    w.wariant = new QComboBox(w.ramka);
    w.wariant->setObjectName(nazwaWiersza("Wariant%1ComboBox", k));
    ustalPoleLiczbowe(w.wariant);
    w.wariant->addItems(liczby(0, maksWariant));
    // Counting 0 there are maksWariant + 1 items, so the whole list opens without scrolling.
    w.wariant->setMaxVisibleItems(maksWariant + 1);
    w.wariant->setMinimumContentsLength(3);
    w.opis = utworzOpis(w.ramka, nazwaWiersza("Wariant%1RichEdit", k));
    auto* u = new QHBoxLayout(w.ramka);
    u->setContentsMargins(6, 2, 6, 4);
    u->addWidget(w.wariant, 0, Qt::AlignTop);
    u->addWidget(w.opis, 1);
    return w;
}
