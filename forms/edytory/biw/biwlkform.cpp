/*
 * Shows the control lines of one BIW pack, each with its function, a message preview and a button
 * for editing the message. The pack editor calls ustalPakiet before opening the window, and every
 * change then goes straight into the copies it passed. funkcjaWybrana and edytujKomunikat change a
 * line and have the rows drawn again through pokazWiersz. Nothing is written to the configuration
 * from here.
 */
#include "forms/edytory/biw/biwlkform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "biw.h"
#include "forms/ramka/komunikatform.h"
#include "forms/ramka/wiersze.h"

TBiwLkForm* BiwLkForm = nullptr;

namespace {

// The position of a text in this list is the function code itself, so new entries may only be
// added at the end.
const QStringList& funkcjeLinii()
{
    static const QStringList t = {
        QStringLiteral("  0 - Linia nieaktywna (wyłączona)"),
        QStringLiteral("  1 - Start gaszenia"),
        QStringLiteral("  2 - Uruchomienie rezerwy"),
        QStringLiteral("  3 - Wstrzymanie gaszenia"),
        QStringLiteral("  4 - Blokada gaszenia"),
        QStringLiteral("  5 - Sterowanie (tylko) ręczne"),
        QStringLiteral("  6 - Kontrola wypływu S.G."),
        QStringLiteral("  7 - Kontrola ciśnienia/masy"),
        QStringLiteral("  8 - Wejście alarmu zewnętrznego"),
        QStringLiteral("  9 - Pozycja blokady nieelektrycznej"),
        QStringLiteral("10 - Kontrola zakończenia wypływu S.G."),
        QStringLiteral("11 - Wejście kontrolne uniwersalne"),
    };
    return t;
}

}  // namespace

TBiwLkForm::TBiwLkForm(QWidget* wlasciciel)
    : TBiwPodrzednyForm(wlasciciel, {"BiwLkForm", QStringLiteral("Linie kontrolne modułu BIW"),
                                     QStringLiteral("Linie kontrolne"), 1, 27018, funkcjeLinii()})
{
    auto* Label1 = new QLabel(QStringLiteral("Komunikat alarmu technicznego"), ramka);
    Label1->setObjectName(QStringLiteral("Label1"));
    siatka->addWidget(Label1, 0, 2, Qt::AlignBottom);

    // One row per line: number, function list (every code), message preview
    // and the button that edits the message of a universal input.
    std::vector<int> kody;
    // The code list is built from the number of texts, so the two cannot differ in length.
    for (int k = 0; k < funkcjeLinii().size(); ++k)
        kody.push_back(k);
    // Line numbers start at 1 and serve directly as grid rows, as row 0 holds the headings. The
    // vectors start at 0, so line l is found at l - 1 in listy, wiersze and linie.
    wiersze = zbudujWiersze<Wiersz>(LINII, [&](int l) {
        dodajNumerWiersza(l);
        listy.push_back(dodajListe(l, nazwaWiersza("Lk%1ComboBox", l), kody,
                                   [this, l](int kod) { funkcjaWybrana(l, kod); }));
        Wiersz w;
        // The temporary byte array lives until the end of this whole statement, so the pointer is
        // valid during the call but must not be kept in a variable.
        w.komunikat = utworzPodgladKomunikatu(ramka, nazwaWiersza("Komunikat%1Memo", l).toLatin1().constData());
        w.komunikat->setFocusPolicy(Qt::NoFocus);
        w.modyfikuj = new QPushButton(QStringLiteral("Modyfikuj"), ramka);
        w.modyfikuj->setObjectName(nazwaWiersza("Modyfikuj%1Button", l));
        // A hidden button keeps its place: the rows do not move.
        QSizePolicy p = w.modyfikuj->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w.modyfikuj->setSizePolicy(p);
        w.modyfikuj->hide();
        siatka->addWidget(w.komunikat, l, 2);
        siatka->addWidget(w.modyfikuj, l, 3);
        naEdycje(w.modyfikuj, &QPushButton::clicked, [this, l] { edytujKomunikat(l); });
        return w;
    });

    // clang-format off
    std::vector<Napis> tabela = {{"", 27001},        {"PKGroupBox", 27002},   {"Button1", 27003},
                                 {"NrLabel", 27004}, {"FunkcjaLabel", 27005}, {"Label1", 27006}};
    // clang-format on
    static const char* const PRZYCISKI[LINII] = {
        "Modyfikuj1Button", "Modyfikuj2Button", "Modyfikuj3Button", "Modyfikuj4Button",
        "Modyfikuj5Button", "Modyfikuj6Button", "Modyfikuj7Button", "Modyfikuj8Button",
        "Modyfikuj9Button", "Modyfikuj10Button", "Modyfikuj11Button"};
    // The names are literals that last as long as the program, so the table may hold pointers to
    // them. Names built in the loop above would not last.
    for (const char* p : PRZYCISKI)
        tabela.push_back({p, 27007});
    ustalTabeleNapisow(std::move(tabela));
}

void TBiwLkForm::ustalPakiet(int nr, std::vector<BiwLk*> l)
{
    numer = nr;
    // The pointers are borrowed from the pack editor. There must be LINII of them and none may be
    // null, since the rows use them unchecked.
    linie = std::move(l);
}

void TBiwLkForm::pokazWiersz(int l)
{
    BiwLk* lk = linie[size_t(l - 1)];
    const Wiersz& w = wiersze[size_t(l - 1)];
    listy[size_t(l - 1)].pokaz(lk->podajFunkcje());
    pokazKomunikat(w.komunikat, lk->podajKomunikat(1), lk->podajKomunikat(2));
    // Only a line with the universal function offers its message for editing. For other functions
    // the preview stays and just the button disappears.
    w.modyfikuj->setVisible(lk->podajFunkcje() == FUNKCJA_UNIWERSALNA);
}

void TBiwLkForm::funkcjaWybrana(int l, int kod)
{
    BiwLk* lk = linie[size_t(l - 1)];
    // Picking the function the line already has changes nothing: setting a
    // function replaces the message, and the user's own text would be lost.
    if (kod == lk->podajFunkcje())
        return;
    lk->ustalFunkcje(kod);
    // The new function brings its own message and may show or hide the button, so the display is
    // refreshed.
    pokazDane();
}

void TBiwLkForm::edytujKomunikat(int l)
{
    // The callbacks below capture this pointer by value and work on the copy itself. An edited
    // text is therefore in place when pokazDane refreshes the preview, and it stays valid only
    // while the pack editor keeps its copies.
    BiwLk* lk = linie[size_t(l - 1)];
    // clang-format off
    utworzForme(KomunikatForm, this)->ustalKomunikat({TKomunikatForm::tytul(4, 0),
                                                      [lk](int k) { return lk->podajKomunikat(k); },
                                                      [lk](const std::string& t) { lk->ustalKomAlm(t); },
                                                      [this] { pokazDane(); }});
    // clang-format on
    otworzPodrzedny(KomunikatForm);
}
