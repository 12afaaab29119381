/*
 * Builds a 16-row grid and edits relays through it in place. The constructor makes the widgets
 * once and wires them to a vector of relay pointers that is still empty; ustalPakiet supplies the
 * pointers later, and the base class's pokazDane has pokazWiersz fill the rows. A pick or a click
 * writes straight to the relay, so there is no save step. Row r uses entry r - 1 of the vectors.
 */
#include "forms/edytory/biw/biwpkform.h"
#include "forms/ramka/wiersze.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "biw.h"

TBiwPkForm* BiwPkForm = nullptr;

namespace {

// The position in this list is the function code. dodajListe looks the text up by code and
// ustalNapisy adds the code to the base text id, so entry 16 goes with 28011 + 16 = 28027. An
// entry put in the middle would shift the codes after it.
const QStringList& funkcjePrzekaznikow()
{
    static const QStringList t = {
        QStringLiteral("  0 - Przekaźnik nieaktywny"),
        QStringLiteral("  1 - Elektrozawór 1"),
        QStringLiteral("  2 - Elektrozawór 2"),
        QStringLiteral("  3 - Elektrozawór rezerwy"),
        QStringLiteral("  4 - Sygnalizator uruchomienia"),
        QStringLiteral("  5 - Sygnalizator ewakuacji"),
        QStringLiteral("  6 - Sygnalizator ostrzegawczy"),
        QStringLiteral("  7 - Sygn. stanu alarmu 2 stopnia (strefy gaszenia)"),
        QStringLiteral("  8 - Sygn. stanu alarmu 1 stopnia (strefy gaszenia)"),
        QStringLiteral("  9 - Sygn. sterowania (tylko) ręcznego"),
        QStringLiteral("10 - Sygn. blokady nieelektrycznej"),
        QStringLiteral("11 - Sygn. blokady gaszenia"),
        QStringLiteral("12 - Sygn. wstrzymania gaszenia"),
        QStringLiteral("13 - Sygn. stanu uruchomienia gaszenia"),
        QStringLiteral("14 - Sygn. stanu wyładowania"),
        QStringLiteral("15 - Sygn. hermetyzacji (uszczelnienia)"),
        QStringLiteral("16 - Elektrozawór wspólny"),
    };
    return t;
}

}  // namespace

TBiwPkForm::TBiwPkForm(QWidget* wlasciciel)
    : TBiwPodrzednyForm(wlasciciel, {"BiwPkForm", QStringLiteral("Przekaźniki modułu BIW"),
                                     QStringLiteral("Przekaźniki"), 2, 28011, funkcjePrzekaznikow()})
{
    // The base class has put its headings in columns 0 and 2 of row 0, which leaves 1 and 3 for
    // this form.
    auto* TypPkLabel = new QLabel(QStringLiteral("Typ"), ramka);
    TypPkLabel->setObjectName(QStringLiteral("TypPkLabel"));
    siatka->addWidget(TypPkLabel, 0, 1, Qt::AlignBottom);
    // The heading of the continuity column, two lines.
    auto* naglowek = new QWidget(ramka);
    auto* naglowekUklad = new QVBoxLayout(naglowek);
    naglowekUklad->setContentsMargins(0, 0, 0, 0);
    naglowekUklad->setSpacing(0);
    for (auto [nazwa, tekst] : {std::pair{"Label32", "   Kontrola    "}, std::pair{"Label33", "ciągłości linii"}}) {
        auto* l = new QLabel(QString::fromUtf8(tekst), naglowek);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setAlignment(Qt::AlignHCenter);
        naglowekUklad->addWidget(l);
    }
    siatka->addWidget(naglowek, 0, 3);

    // One row per relay: number, type, function list, continuity box. The
    // type labels are Label1, Label3, ..., Label31.
    for (int r = 1; r <= PRZEKAZNIKOW; ++r)
        nazwy.push_back(nazwaWiersza("Label%1", 2 * r - 1).toLatin1());
    ciaglosc = zbudujWiersze<QCheckBox*>(PRZEKAZNIKOW, [this](int r) {
        dodajNumerWiersza(r);
        auto* typ = new QLabel(BiwPk::czyPotencjalowy(r) ? QStringLiteral("Potencjałowy")
                                                         : QStringLiteral("Bezpotencjałowy"),
                               ramka);
        typ->setObjectName(QString::fromLatin1(nazwy[size_t(r - 1)]));
        siatka->addWidget(typ, r, 1);
        // The callback looks the relay up when a pick is made, because przekazniki is still empty
        // here and changes with the pack.
        listy.push_back(dodajListe(r, nazwaWiersza("Pk%1ComboBox", r), BiwPk::dozwoloneFunkcje(r), [this, r](int kod) {
            przekazniki[size_t(r - 1)]->ustalFunkcje(kod);
        }));
        auto* box = new QCheckBox(ramka);
        box->setObjectName(nazwaWiersza("Pk%1CheckBox", r));
        siatka->addWidget(box, r, 3, Qt::AlignHCenter);
        naEdycje(box, &QCheckBox::clicked, [this, r, box] {
            przekazniki[size_t(r - 1)]->ustalKontroleCiaglosci(box->isChecked() ? 1 : 0);
        });
        return box;
    });

    // clang-format off
    std::vector<Napis> tabela = {{"", 28001},          {"PKGroupBox", 28002},   {"Button1", 28003},
                                 {"NrLabel", 28004},   {"TypPkLabel", 28005},   {"FunkcjaLabel", 28006},
                                 {"Label32", 28007},   {"Label33", 28008}};
    // clang-format on
    for (int r = 1; r <= PRZEKAZNIKOW; ++r)
        tabela.push_back({nazwy[size_t(r - 1)].constData(), BiwPk::czyPotencjalowy(r) ? 28009 : 28010});
    // The table is given pointers into nazwy, a member so that the names outlive this constructor;
    // nazwy must not change afterwards.
    ustalTabeleNapisow(std::move(tabela));
}

// Stores pointers only, so the relays must outlive their showing. With a count other than 16
// czyJestObiekt is false and pokazDane fills no row.
void TBiwPkForm::ustalPakiet(int nr, std::vector<BiwPk*> p)
{
    numer = nr;
    przekazniki = std::move(p);
}

// setCurrentIndex and setChecked do not emit activated or clicked, so filling a row writes nothing
// back. A stored continuity value of 2 shows as checked and stays 2 until the box is clicked.
void TBiwPkForm::pokazWiersz(int r)
{
    const BiwPk* pk = przekazniki[size_t(r - 1)];
    listy[size_t(r - 1)].pokaz(pk->podajFunkcje());
    ciaglosc[size_t(r - 1)]->setChecked(pk->podajKontroleCiaglosci() != 0);
}
