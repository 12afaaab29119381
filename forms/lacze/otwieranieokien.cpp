// The transfers the main window starts, and what follows their end: the end
// dialog, the engine back to the link test, the save of a read configuration
// (or the configuration put back), the event listing.
#include "forms/lacze/otwieranieokien.h"

#include "forms/lacze/rejestrokien.h"
#include "forms/ramka/zapisdocentrali.h"

#include <QFileDialog>
#include <QFileInfo>

#include <memory>

#include "forms/lacze/bledytransmisji.h"
#include "centrala.h"
#include "jav90.h"
#include "kopiakonfiguracji.h"
#include "forms/lacze/wspolnelacza.h"
#include "forms/ramka/napisy.h"
#include "plik.h"
#include "portrs.h"
#include "plikkonfiguracji.h"
#include "stos.h"
#include "transmisjaRS.h"
#include "forms/lacze/transmisja.h"

namespace {

std::function<bool(QWidget*)> zapisKonfiguracji;

// Shows the transfer window and the end dialog; returns whether the transfer
// completed and whether the user chose to save.
struct Wynik {
    bool ukonczona = false;
    bool zapis = false;
    bool wydruk = false;
};

Wynik przeprowadzTransmisje(QWidget* wlasciciel, int idTytulu)
{
    Wynik w;
    if (!transmisja)
        return w;
    (void)utworzForme(TransmisjaForm, wlasciciel);
    TransmisjaForm->setWindowTitle(idTytulu == 2001 ? tekst(2001, "Odczytywanie danych z centrali")
                                                    : tekst(2002, "Wysyłanie danych do centrali"));
    const int typ = transmisja->podajTypTransmisji();
    w.ukonczona = TransmisjaForm->uruchom();
    // A write the panel refused has said why, and nothing was sent: no end
    // dialog follows.
    if (transmisja->podajOdmoweZapisu().rodzaj == OdmowaZapisu::BRAK) {
        (void)utworzForme(TransKoniecForm, wlasciciel);
        TransKoniecForm->pokaz(typ, w.ukonczona);
        w.zapis = transmisja->czyZapis() != 0;
        w.wydruk = TransKoniecForm->czyWydruk();
    }
    // The engine returns to the link test (this waits for the worker to be idle).
    transmisja->ustalTypTransmisji(Transmisja::TEST);
    transmisja->ustalBlokDanych(bazaPk, bazaPk + 1);
    return w;
}

}  // namespace

bool pokazTransmisje(QWidget* wlasciciel, int idTytulu)
{
    const Wynik w = przeprowadzTransmisje(wlasciciel, idTytulu);
    if (w.zapis) {
        if (zapisKonfiguracji)
            zapisKonfiguracji(wlasciciel);
        else
            zapiszKonfiguracjeZDialogiem(wlasciciel);
    }
    if (w.wydruk)
        pokazWydrukPamieci(wlasciciel);
    return w.ukonczona;
}

void przygotujOdczyt()
{
    ustawFlagiZapisu();  // all fourteen classes
    stos->zeruj();
    if (zastosujBramkiOprogramowania())
        for (int i = 0; i < liczbaJav90; ++i)
            tablicaJav90[i]->zerujNrPodblokuOdczytu();
    if (transmisja) {
        transmisja->ustalTypTransmisji(Transmisja::ODCZYT);
        transmisja->ustalBlokDanych(0, liczbaObiektow);
    }
}

void podlaczOknaLacza()
{
    OknaLacza& o = oknaLacza();
    o.polacz = pokazLaczenie;
    o.zmienCentrale = pokazWyborCentrali;
    o.odczyt = odczytajKonfiguracje;
    o.wyslij = pokazWyslanie;
    o.pamiec = pokazIleZdarzen;
    o.bladDanych = pokazBladDanychPliku;
}

void odczytajKonfiguracje(QWidget* wlasciciel)
{
    if (!transmisja || !centrala || !stos)
        return;
    std::unique_ptr<KopiaKonfiguracji> kopia;
    przyBezczynnymWatku([&] {
        kopia = std::make_unique<KopiaKonfiguracji>();
        przygotujOdczyt();
    });
    const Wynik w = przeprowadzTransmisje(wlasciciel, 2001);
    // A read that did not complete is kept only when the user chose to save
    // it (and confirmed); otherwise the configuration before the read returns.
    if (!w.ukonczona && !w.zapis)
        przyBezczynnymWatku([&] { kopia->przywroc(); });
    if (w.zapis) {
        if (zapisKonfiguracji)
            zapisKonfiguracji(wlasciciel);
        else
            zapiszKonfiguracjeZDialogiem(wlasciciel);
    }
}

int pokazBladDanychPliku(QWidget* wlasciciel, int indeks)
{
    (void)utworzForme(BladDanychPlikuForm, wlasciciel, true);
    BladDanychPlikuForm->ustalElement(indeks);
    const int d = BladDanychPlikuForm->pokaz();
    return d == POMIN ? 2 : 3;
}

void ustalZapisKonfiguracji(std::function<bool(QWidget*)> zapis) { zapisKonfiguracji = std::move(zapis); }

bool zapiszKonfiguracjeZDialogiem(QWidget* wlasciciel)
{
    PotwierdzenieZapisu pytanie(wlasciciel);
    if (!pytanie.zapytaj())
        return false;
    QFileDialog d(wlasciciel, tekst(1006, "Zapis konfiguracji do pliku"),
                  plik ? QString::fromStdString(plik->podajOstatniKatalog()) : QString(),
                  QStringLiteral("(*.ctr)"));
    d.setObjectName(QStringLiteral("ZapisKonfiguracjiDialog"));
    ustalJezykDialoguPlikow(d);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("ctr"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty() || !pytanie.nadal())
        return false;
    return zapiszKonfiguracje(d.selectedFiles().first().toStdString());
}
