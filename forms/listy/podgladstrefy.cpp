/*
 * Shows one zone of the configuration in a read-only dialog. The constructor builds the widgets
 * and registers their caption ids; the data comes later. The number has to be stored through
 * ustalNumer first, because both przyOtwarciu (title) and pokazDane (message, variant, elements)
 * read it from numer.
 */
#include "forms/listy/podgladstrefy.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/teksty.h"
#include "forms/ramka/strefy.h"
#include "strefa.h"

TStrefyDodajForm* StrefyDodajForm = nullptr;

TStrefyDodajForm::TStrefyDodajForm(QWidget* wlasciciel) : TDialogForm(wlasciciel)
{
    setObjectName(QStringLiteral("StrefyDodajForm"));
    setWindowTitle(QStringLiteral("Strefa nr %d "));

    auto* KomunikatGroupBox = new QGroupBox(QStringLiteral("Komunikat użytkownika"), this);
    KomunikatGroupBox->setObjectName(QStringLiteral("KomunikatGroupBox"));
    KomunikatMemo = utworzPodgladKomunikatu(KomunikatGroupBox, "KomunikatMemo");
    (new QVBoxLayout(KomunikatGroupBox))->addWidget(KomunikatMemo);

    WariantEdit = new QLineEdit(this);
    WariantEdit->setObjectName(QStringLiteral("WariantEdit"));
    WariantEdit->setReadOnly(true);
    WariantEdit->setMaximumWidth(60);
    // The two helpers hand back widgets they create through WariantRichEdit, ElementyListBox and
    // IloscEdit, so pokazDane must not run before these calls.
    auto* WariantGroupBox = utworzRamkeWariantu(this, WariantEdit, WariantRichEdit);
    auto* ElementyGroupBox = utworzRamkeCzlonkow(this, ElementyListBox, IloscEdit);

    auto* przyciski = dodajPrzyciski(QString(), QStringLiteral("&Wyjście"));

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(KomunikatGroupBox);
    uklad->addWidget(WariantGroupBox);
    uklad->addWidget(ElementyGroupBox, 1);
    uklad->addWidget(przyciski);

    ustalPytanie(false);
    ustalTabeleNapisow({{"AnulujButton", 7006},
                        {"KomunikatGroupBox", 7010},
                        {"WariantGroupBox", 7011},
                        {"ElementyGroupBox", 7012},
                        {"Label1", 7013}});
}

void TStrefyDodajForm::przyOtwarciu()
{
    // The title carries the number the view was opened with.
    setWindowTitle(tekstFormatu(7001, QStringLiteral("Strefa nr %d "), {numer}));
}

void TStrefyDodajForm::pokazDane()
{
    // A number without a zone, such as the initial 0, empties the fields, so no values of the
    // previously shown zone stay behind.
    const Strefa* s = strefaONumerze(numer);
    if (!s) {
        KomunikatMemo->clear();
        WariantEdit->clear();
        WariantRichEdit->clear();
        pokazCzlonkowStrefy(nullptr, false, ElementyListBox, IloscEdit);
        return;
    }
    // Zone numbers start at 1 and the table at 0, so zone 5 is entry 4; the null check above must
    // come first.
    Strefa& z = *tablicaStref[numer - 1];
    pokazKomunikat(KomunikatMemo, z.podajKomunikat(1), z.podajKomunikat(2));
    std::string opis;
    // One call yields both values: the variant number as its result and the description in opis,
    // which the next line needs filled.
    WariantEdit->setText(QString::number(z.podajOpisWariantu(&opis, 0)));
    WariantRichEdit->setPlainText(doEkranu(opis));
    pokazCzlonkowStrefy(s, false, ElementyListBox, IloscEdit);
}
