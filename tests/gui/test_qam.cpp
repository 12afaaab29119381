// The QAM editor: the frame's behaviour, then its own.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "forms/listy/listastref.h"
#include "pomoc_urzadzen.h"
#include "rodzajeprzypisan.h"
#include "qam.h"
#include "forms/edytory/qamform.h"
#include "ramka_testy.h"

namespace {

// Runs the QAM editor against the model tables, first through the shared frame checks and then for
// its own rules on variants, zone lists and numbering. Edits go into the form's copy of an output
// and into its working table of assignments; the tests read these before clicking WyjdzButton,
// then read tablicaQam and stos to see what was stored. The zone list opens from a button click,
// so its handler is registered with wOknie before that click.
Qam* wyjscie(int nr, int k)
{
    // The table is flat with eight outputs for each QAM, and both numbers count from 1: output 3
    // of QAM 2 is at (2 - 1) * 8 + 3 - 1 = 10.
    return tablicaQam[(nr - 1) * 8 + k - 1];
}

OpisEdytora opisQam()
{
    OpisEdytora o = opisUrzadzenia(QamForm, otworzQam, "WyjdzButton", "Wariant1ComboBox");
    // The frame checks type these into Wariant1ComboBox, so the two readers below must look at
    // output 1 as well.
    o.dobra = QStringLiteral("2");
    o.zla = QStringLiteral("12");
    o.poOdmowie = QStringLiteral("0");  // the editor shows the stored variant again
    o.zModelu = [](int nr) { return liczbaZ(wyjscie(nr, 1), &Qam::podajWariant); };
    // QamForm is looked up at each call, not when the description is built, because the form may
    // not exist yet.
    o.zKopii = [](int nr) { return liczbaZ(QamForm ? QamForm->kopia(nr, 1) : nullptr, &Qam::podajWariant); };
    return o;
}

struct Forma : FormaTestu<TQamForm> {
    Forma() : FormaTestu(QamForm) {}
};

}  // namespace

class TestQam : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by the _data suffix and runs ramka once for each row that
    // daneRamki adds.
    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisQam()); }

    // Opening the list of one output must load and rewrite only that output's rows, first in the
    // working table and, after OK, in the model.
    void zoneListOfAnOutputEditsOnlyItsRows()
    {
        Srodowisko s(4);
        // Rows of output 3 of QAM 2, of its neighbours and of other owners.
        stos->dodajPrzypisanie(WLASCICIEL_QAM, 2, 3, ZRODLO_STREFY, 4, 0, 0);
        // Each of these four rows differs from the first in one part of its key: output, QAM
        // number, owner kind or the last argument. The zones 4 to 8 are all different, so a row
        // that is lost or moved shows up by its number.
        stos->dodajPrzypisanie(WLASCICIEL_QAM, 2, 4, ZRODLO_STREFY, 5, 0, 0);
        stos->dodajPrzypisanie(WLASCICIEL_QAM, 3, 3, ZRODLO_STREFY, 6, 0, 0);
        stos->dodajPrzypisanie(WLASCICIEL_QEL, 2, 3, ZRODLO_STREFY, 7, 0, 0);
        stos->dodajPrzypisanie(WLASCICIEL_QAM, 2, 3, ZRODLO_STREFY, 8, 0, 1);
        Forma f;
        pokazEdytor(f, 2);
        auto* przycisk = kontrolka<QPushButton>(f, "Strefy3Button");
        QVERIFY(!przycisk->isEnabled());
        wpisz(kontrolka(f, "Wariant3ComboBox"), QStringLiteral("2"));
        QVERIFY(przycisk->isEnabled());
        QString tytul;
        wOknie(QStringLiteral("ListaStrefForm"), [&](QWidget* m) {
            auto* lista = static_cast<TListaStrefForm*>(m);
            tytul = lista->windowTitle();
            // Only zone 4 may be listed; a higher count would mean that a neighbour's row was let
            // in.
            QCOMPARE(lista->podajLiczbeStref(), 1);
            lista->dodajStrefe(9, 0);
            lista->zatwierdz();
        });
        przycisk->click();
        // The title is set only inside the handler, so an empty one means the list never opened
        // and its checks never ran.
        QVERIFY(!tytul.isEmpty());
        const Stos* r = f->podajStosRoboczy();
        QCOMPARE(strefyWlasciciela(r, WLASCICIEL_QAM, 2, 3), (std::vector<int>{4, 9}));
        QCOMPARE(strefyWlasciciela(r, WLASCICIEL_QAM, 2, 4), std::vector<int>{5});
        QCOMPARE(strefyWlasciciela(r, WLASCICIEL_QAM, 3, 3), std::vector<int>{6});
        QCOMPARE(strefyWlasciciela(r, WLASCICIEL_QEL, 2, 3), std::vector<int>{7});
        QCOMPARE(strefyWlasciciela(r, WLASCICIEL_QAM, 2, 3, 1), std::vector<int>{8});
        // The model still has zone 4 alone, since zone 9 is so far only in the working table.
        QCOMPARE(strefyWlasciciela(stos, WLASCICIEL_QAM, 2, 3), std::vector<int>{4});
        // A variant without zones disables the button and keeps the rows.
        wpisz(kontrolka(f, "Wariant3ComboBox"), QStringLiteral("1"));
        QVERIFY(!przycisk->isEnabled());
        QCOMPARE(strefyWlasciciela(r, WLASCICIEL_QAM, 2, 3), (std::vector<int>{4, 9}));
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(wyjscie(2, 3)->podajWariant(), 1);
        // Zone 9 is stored although the variant chosen last takes no zones, because changing the
        // variant does not drop the rows.
        QCOMPARE(strefyWlasciciela(stos, WLASCICIEL_QAM, 2, 3), (std::vector<int>{4, 9}));
        QCOMPARE(strefyWlasciciela(stos, WLASCICIEL_QAM, 2, 4), std::vector<int>{5});
        QCOMPARE(strefyWlasciciela(stos, WLASCICIEL_QAM, 2, 3, 1), std::vector<int>{8});
    }

    void kOfNReachesTheListAndComesBack()
    {
        Srodowisko s(4);
        Forma f;
        pokazEdytor(f, 4);
        wpisz(kontrolka(f, "Wariant8ComboBox"), QStringLiteral("8"));
        // Stays 0 if the handler never runs, which keeps a missing list apart from a hidden box,
        // recorded as -1.
        int kWidziane = 0;
        wOknie(QStringLiteral("ListaStrefForm"), [&](QWidget* m) {
            auto* lista = static_cast<TListaStrefForm*>(m);
            for (int z = 1; z <= 4; ++z)
                lista->dodajStrefe(z, 0);
            // Redraws the list after the four zones are added, before the k box is looked up and
            // read.
            lista->pokazListe();
            auto* k = kontrolka<QComboBox>(lista, "StrefyKComboBox");
            kWidziane = k->isVisibleTo(lista) ? 1 : -1;
            wybierz(k, k->findText(QStringLiteral("3")));
            lista->zatwierdz();
        });
        kontrolka<QAbstractButton>(f, "Strefy8Button")->click();
        QCOMPARE(kWidziane, 1);
        // The chosen k must reach the editor's copy when the list closes, before OK writes it to
        // the model.
        QCOMPARE(f->kopia(4, 8)->podajLiczbeStrefK(), 3);
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(wyjscie(4, 8)->podajWariant(), 8);
        QCOMPARE(wyjscie(4, 8)->podajLiczbeStrefK(), 3);
        QCOMPARE(stos->podajLiczbePrzypisan(WLASCICIEL_QAM, 4, 8, 0), 4);
    }

    void variantAboveTheFirmwaresLimitIsKeptOnOk()
    {
        Srodowisko s(4);
        // The variant has to be stored before the version is lowered, because the setter refuses 9
        // afterwards, as the second check confirms.
        QCOMPARE(wyjscie(1, 5)->ustalWariant(9), 0);
        ustawWersje(20);
        QVERIFY(wyjscie(1, 5)->ustalWariant(9) != 0);
        Forma f;
        pokazEdytor(f, 1);
        // Loading must keep a value that the setter would now refuse, or OK would silently
        // overwrite the stored variant.
        QCOMPARE(f->kopia(1, 5)->podajWariant(), 9);
        QCOMPARE(kontrolka<QComboBox>(f, "Wariant5ComboBox")->currentText(), QStringLiteral("9"));
        QVERIFY(kontrolka(f, "Strefy5Button")->isEnabled());
        kontrolka<QAbstractButton>(f, "WyjdzButton")->click();
        QCOMPARE(wyjscie(1, 5)->podajWariant(), 9);
    }

    void carryingElementAndDeclaredFilter()
    {
        Srodowisko s(4);
        const int naLinii = liczbaElementowLinii;
        deklaruj(naLinii + 16, Qam::KOD_TYPU, 7);  // line 2, element 17
        deklaruj(3, Qam::KOD_TYPU, 3);
        Forma f;
        pokazEdytor(f, 7);
        QCOMPARE(kontrolka<QLineEdit>(f, "ElementEdit")->text(), QStringLiteral("Linia 2  Element 17"));
        wpisz(f->podajListeNumerow(), QStringLiteral("6"), false);
        QCOMPARE(kontrolka<QLineEdit>(f, "ElementEdit")->text(), QStringLiteral("Nieprzypisany"));
        kontrolka<QAbstractButton>(f, "PrzypisaneBox")->click();
        // Only QAM 3 and QAM 7 are declared, so the filter leaves two numbers and drops the 6 that
        // was just shown.
        QCOMPARE(f->podajListeNumerow()->count(), 2);
        kontrolka<QAbstractButton>(f, "NastepnyButton")->click();
        QCOMPARE(f->podajNumer(), 7);
        // Back from the zone list of QAM 7: "7" stays selected.
        wpisz(kontrolka(f, "Wariant1ComboBox"), QStringLiteral("3"));
        // Rejecting the list tests the way back on its own, without any change to the zones.
        wOknie(QStringLiteral("ListaStrefForm"), [](QWidget* m) { static_cast<TListaStrefForm*>(m)->reject(); });
        kontrolka<QAbstractButton>(f, "Strefy1Button")->click();
        QCOMPARE(f->podajNumer(), 7);
        QCOMPARE(f->podajListeNumerow()->currentText(), QStringLiteral("7"));
        // 7 is the last of the filtered numbers 3 and 7, so the next step wraps round to 3.
        kontrolka<QAbstractButton>(f, "NastepnyButton")->click();
        QCOMPARE(f->podajNumer(), 3);
        kontrolka<QAbstractButton>(f, "PrzypisaneBox")->click();
        zamknijBezZmian(f);
    }
};

QTEST_MAIN(TestQam)
#include "test_qam.moc"
