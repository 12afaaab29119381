/*
 * Shows modal boxes built from tables of texts and returns the user's decision. The constructor
 * turns table rows into labels and buttons; pokaz then refreshes the captions, lets
 * przedPokazaniem adjust the window and runs it until a button or reject calls done with a
 * decision. The derived classes supply the tables, and those whose content varies from one showing
 * to the next override przedPokazaniem.
 */
#include "forms/lacze/bledytransmisji.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "centrala.h"
#include "forms/lacze/wspolnelacza.h"
#include "forms/ramka/napisy.h"
#include "kodowanie.h"
#include "portrs.h"

TBrakKomForm* BrakKomForm = nullptr;
TBrakDostForm* BrakDostForm = nullptr;
TBladTransForm* BladTransForm = nullptr;
TBladDanychForm* BladDanychForm = nullptr;
TBladDanychForm* BladDanychPlikuForm = nullptr;
TBrakPortuForm* BrakPortuForm = nullptr;
TTransZakonczForm* TransZakonczForm = nullptr;

// A row with a decision becomes a button and a named row without one a centred label. The row
// without a name is the window caption, which pokaz sets. Buttons gather in their own line below
// the labels, wherever their rows stand in the table.
TOknoBleduForm::TOknoBleduForm(QWidget* rodzic, const char* nazwa, std::vector<Tekst> t)
    : TDialogForm(rodzic, Rodzaj::OknoWlasne), teksty(std::move(t))
{
    setObjectName(QString::fromLatin1(nazwa));
    setModal(true);
    auto* uklad = new QVBoxLayout(this);
    auto* przyciski = new QHBoxLayout();
    for (const Tekst& x : teksty) {
        if (!x.nazwa)
            continue;
        if (x.decyzja) {
            QPushButton* b = przycisk(this, x.nazwa, x.polski);
            const int d = x.decyzja;
            // The decision becomes the result of exec() in pokaz.
            connect(b, &QPushButton::clicked, this, [this, d] { done(d); });
            przyciski->addWidget(b);
        } else {
            auto* l = new QLabel(QString::fromUtf8(x.polski), this);
            l->setObjectName(QString::fromLatin1(x.nazwa));
            l->setAlignment(Qt::AlignCenter);
            uklad->addWidget(l);
        }
    }
    uklad->addSpacing(8);
    uklad->addLayout(przyciski);
    setMinimumWidth(360);
}

void TOknoBleduForm::przedPokazaniem()
{
    // The retry button has the focus and takes Enter wherever there is one.
    if (auto* b = findChild<QPushButton*>(QStringLiteral("PonowButton")))
        ustalDomyslny(b);
    else if (auto* z = findChild<QPushButton*>(QStringLiteral("ZakonczButton")))
        ustalDomyslny(z);
}

void TOknoBleduForm::reject()
{
    // A user who dismisses the box has not chosen to lose the transfer.
    int jedyna = 0, przyciski = 0;
    for (const Tekst& x : teksty) {
        if (!x.nazwa || !x.decyzja)
            continue;
        auto* b = findChild<QPushButton*>(QString::fromLatin1(x.nazwa));
        // A hidden button does not count as an offer. In file mode the data error hides its retry
        // button, which leaves two visible choices, so Esc does nothing there.
        if (!b || b->isHidden())
            continue;
        if (x.decyzja == WZNOW) {
            done(WZNOW);
            return;
        }
        jedyna = x.decyzja;
        ++przyciski;
    }
    // With one visible button, as in TBrakPortuForm, dismissing the box equals pressing it. With
    // several and no retry, the box stays open.
    if (przyciski == 1)
        done(jedyna);
}

int TOknoBleduForm::pokaz()
{
    // Rows with id 0 keep the text given at construction; the others are captioned again at each
    // showing.
    for (const Tekst& x : teksty) {
        if (!x.id)
            continue;
        ::ustalNapisy(this, {{x.nazwa, x.id, x.polski}});
    }
    przedPokazaniem();
    const int d = exec();
    // A box closed without a decision counts as ZAKONCZ, so the caller never receives 0.
    return d == DECYZJA_ZAMKNIETE ? ZAKONCZ : d;
}

TBrakKomForm::TBrakKomForm(QWidget* r)
    : TOknoBleduForm(r, "BrakKomForm",
                     {{nullptr, 16001, "Błąd komunikacji", 0},
                      {"Label1", 16002, "Brak komunikacji z centralą!", 0},
                      {"PonowButton", 16004, "Wznów transmisję", WZNOW},
                      {"ZakonczButton", 16003, "Zakończ", ZAKONCZ}})
{
}

TBrakDostForm::TBrakDostForm(QWidget* r)
    : TOknoBleduForm(r, "BrakDostForm",
                     {{nullptr, 15001, "Błąd dostępu", 0},
                      {"Label1", 15002, "Brak dostępu do centrali !", 0},
                      {"Label2", 15003, "- zablokowana konfiguracja z komputera.", 0},
                      {"PonowButton", 15004, "Ponów próbę", WZNOW},
                      {"ZakonczButton", 15005, "Zakończ", ZAKONCZ}})
{
}

TBladTransForm::TBladTransForm(QWidget* r)
    : TOknoBleduForm(r, "BladTransForm",
                     {{nullptr, 14001, "Błąd komunikacji", 0},
                      {"Label1", 14002, "Wystąpił błąd w tranmisjii danych !", 0},
                      {"PonowButton", 14003, "Wznów transmisję", WZNOW},
                      {"ZakonczButton", 14004, "Zakończ", ZAKONCZ}})
{
}

// Shares caption text 16001 with TBrakKomForm, so a change to that text shows in both. Label3 is
// filled before each showing.
TBrakPortuForm::TBrakPortuForm(QWidget* r)
    : TOknoBleduForm(r, "BrakPortuForm",
                     {{nullptr, 16001, "Błąd komunikacji", 0},
                      {"Label1", 0, "Uszkodzenie lub brak portu szeregowego.", 0},
                      {"Label2", 0, "Transmisja danych zostanie przerwana !", 0},
                      {"Label3", 0, "", 0},
                      {"ZakonczButton", 23005, "Praca bez centrali", ZAKONCZ}})
{
}

void TBrakPortuForm::przedPokazaniem()
{
    TOknoBleduForm::przedPokazaniem();
    // Without a port object the description is empty and Label3 is hidden, leaving just the fixed
    // texts.
    const std::string opis = portRS ? portRS->podajOpisUtraty() : std::string();
    // The result is used without a test, so the Label3 row must stay in the constructor's table.
    auto* l = findChild<QLabel*>(QStringLiteral("Label3"));
    l->setText(QString::fromStdString(doUtf8(opis)));
    l->setVisible(!opis.empty());
}

TTransZakonczForm::TTransZakonczForm(QWidget* r)
    : TOknoBleduForm(r, "TransZakonczForm",
                     {{nullptr, 18001, "Transmisja przerwana", 0},
                      {"Label1", 18002, "Uwaga! Operacja przesłania danych nie została zakończona!", 0},
                      {"PonowButton", 18004, "Wznów transmisję", WZNOW},
                      {"ZakonczButton", 18003, "Zakończ", ZAKONCZ}})
{
}

// Both modes share one table; plik changes the object name, the source of the element's
// description and, before showing, the visible and default buttons.
TBladDanychForm::TBladDanychForm(QWidget* r, bool plik)
    : TOknoBleduForm(r, plik ? "BladDanychPlikuForm" : "BladDanychForm",
                     {{nullptr, 11001, "Błąd danych", 0},
                      {"Label1", 11002, "Nieprawidłowy zakres danych !", 0},
                      {"PonowButton", 11003, "Ponów próbę", WZNOW},
                      {"PominButton", 11004, "Pomiń element", POMIN},
                      {"ZakonczButton", 11005, "Zakończ", ZAKONCZ}}),
      trybPliku(plik)
{
    // A label that wraps: a record may hold several refused values, each
    // named on its own line, and every one of them is shown whole.
    ElementEdit = new QLabel(this);
    ElementEdit->setObjectName(QStringLiteral("ElementEdit"));
    ElementEdit->setWordWrap(true);
    ElementEdit->setFrameShape(QFrame::StyledPanel);
    ElementEdit->setTextFormat(Qt::PlainText);
    ElementEdit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Position 1 puts the description right under Label1, which is at 0. The cast relies on the
    // base constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, ElementEdit);
}

void TBladDanychForm::ustalZdarzenie(int numer)
{
    // The negative index and the filled opis make przedPokazaniem show this text instead of an
    // object's name; ustalElement switches back by clearing opis.
    element = -1;
    opis = tekst(372, "Zdarzenie nr ") + QString::number(numer);
}

// Replaces the base version without calling it, since the default button here depends on the mode.
void TBladDanychForm::przedPokazaniem()
{
    QString t = opis;
    // The index must lie below both the current object count and the array size, and its slot must
    // be filled; otherwise the field shows opis as it is, even if empty.
    if (element >= 0 && opis.isEmpty() && element < liczbaObiektow && element < ROZMIAR_TABLICY_OBIEKTOW &&
        obiekty[element]) {
        // The file reader asks right after the record was refused: the
        // object names what that record could not bring.
        t = QString::fromStdString(
            doUtf8(trybPliku ? obiekty[element]->podajOpisOdrzucenia() : obiekty[element]->podajNazwe()));
    }
    ElementEdit->setText(t);
    auto* ponow = findChild<QPushButton*>(QStringLiteral("PonowButton"));
    // Set at each showing. In file mode the skip button takes over as default, because a hidden
    // button cannot serve.
    ponow->setVisible(!trybPliku);
    ustalDomyslny(trybPliku ? findChild<QPushButton*>(QStringLiteral("PominButton")) : ponow);
}
