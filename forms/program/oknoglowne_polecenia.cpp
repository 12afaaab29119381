// The main window's commands: configuration files, XML export, panel read and
// write, the language menu, printout, version and disconnect.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>

#include "bramki.h"
#include "centrala.h"
#include "forms/program/postepxml.h"
#include "eksportxml.h"
#include "jav90.h"
#include "forms/lacze/wspolnelacza.h"
#include "language.h"
#include "forms/ramka/zapisdocentrali.h"
#include "niezgodnosci.h"
#include "forms/ramka/napisy.h"
#include "forms/ramka/teksty.h"
#include "forms/lacze/rejestrokien.h"
#include "forms/program/oknoglowne.h"
#include "forms/program/wyborraportu.h"
#include "forms/program/wersja.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "qel.h"
#include "portrs.h"
#include "stos.h"
#include "sygnalizator.h"
#include "wud.h"
#include "transmisjaRS.h"

namespace {

QString katalogStartowy()
{
    return plik ? QString::fromStdString(plik->podajOstatniKatalog()) : QString();
}

// Without plik the working directory stands in, so the language menu still has a folder to scan.
QString folderProgramu()
{
    return plik ? QString::fromStdString(plik->podajKatalogProgramu()) : QDir::currentPath();
}

// Nothing is saved while a transfer runs: the worker alone touches the
// objects then, and the save's class flags would change the transfer's. The
// user is told and nothing is written.
bool zapisWstrzymany(QWidget* okno)
{
    if (!transmisja)
        return false;
    // Read once, so that the three comparisons below judge one and the same value.
    const int typ = transmisja->podajTypTransmisji();
    if (typ != Transmisja::ZAPIS && typ != Transmisja::ODCZYT && typ != Transmisja::PAMIEC)
        return false;
    oknoKomunikatu(okno, QMessageBox::Warning, QApplication::applicationName(),
                   tekst(62008, "Nie można zapisać konfiguracji w czasie transmisji danych z centralą."));
    return true;
}

}  // namespace

// Cancelling and an empty selection both give an empty string, which the callers take as "do
// nothing". The default suffix is added only to a name typed without one: "plan" saved as a
// configuration becomes "plan.ctr", while "plan.bak" stays as it is.
QString TMainForm::wybierzPlik(const char* nazwa, const QString& tytul, const QString& filtr,
                               const QString& rozszerzenie, bool zapis)
{
    QFileDialog d(this, tytul, katalogStartowy(), filtr);
    d.setObjectName(QString::fromLatin1(nazwa));
    ustalJezykDialoguPlikow(d);
    d.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setDefaultSuffix(rozszerzenie);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

void TMainForm::Otwrzzpliku1Click()
{
    const QString s = wybierzPlik("OpenDialog1", QStringLiteral("Otwórz plik konfiguracyjny"),
                                  QStringLiteral("(*.ctr);;(*)"), QStringLiteral("ctr"), false);
    if (!s.isEmpty()) {
        // The model reads the file whole, checks it and asks about the model
        // before anything changes; its boxes come through the UI interface.
        const WynikOtwarcia w = otworzKonfiguracje(s.toStdString());
        // Any other result leaves the lower bar as it was; the panel name is refreshed in either
        // case.
        if (w == WynikOtwarcia::Otwarty)
            pokazBiezacyPlik();
        ustalNazwePanelu();
    }
    ustalPozycjeWud();
}

// The steps run from the cheapest refusal to the write itself: running transfer, question about
// losses, file name, second check, save. True comes back only when the file was written, and the
// start-up code hands this result on through the save function it installs.
bool TMainForm::zapiszJako(bool bezAlarmuQel)
{
    if (zapisWstrzymany(this))
        return false;
    // The question judges the records this save writes: the hidden command's
    // leave the QEL fire-alarm extension out.
    PotwierdzenieZapisu pytanie(this, [bezAlarmuQel] {
        // The setting is global, so it is held only while the list is built and is back at 0
        // before the question is shown.
        Qel::ustalBezAlarmuPozarowego(bezAlarmuQel ? 1 : 0);
        std::vector<Niezgodnosc> l = stratyZapisuDoPliku();
        Qel::ustalBezAlarmuPozarowego(0);
        return l;
    });
    if (!pytanie.zapytaj())
        return false;
    const QString s = wybierzPlik("SaveDialog1", QStringLiteral("Zapisz  plik konfiguracyjny"),
                                  QStringLiteral("(*.ctr);;(*)"), QStringLiteral("ctr"), true);
    // The file dialog runs its own event loop, so timers and the link may have changed things
    // since the question was answered; hence the second check just before writing.
    if (s.isEmpty() || !pytanie.nadal())
        return false;
    const bool ok = bezAlarmuQel ? zapiszKonfiguracjeBezAlarmuQel(s.toStdString())
                                 : zapiszKonfiguracje(s.toStdString());
    if (ok)
        pokazBiezacyPlik();
    return ok;
}

bool TMainForm::Zapisdopliku2Click() { return zapiszJako(false); }

bool TMainForm::ZapiskonfigurQELClick() { return zapiszJako(true); }

void TMainForm::ZapiskonfiguracjidoplikuXML1Click()
{
    if (zapisWstrzymany(this))
        return;
    TPostepXMLForm* postep = podajPostepXMLForm(this);
    const QString s = wybierzPlik("SaveDialog2", QStringLiteral("Zapis konfiguracji do pliku XML"),
                                  QStringLiteral("(*.xml)"), QStringLiteral("xml"), true);
    if (s.isEmpty())
        return;
    // The form is kept between exports, so the bar would otherwise open at the last value. It is
    // set while the window is still hidden, when ustalPostep processes no events.
    postep->ustalPostep(0);
    postep->show();
    // Runs on this thread and returns when the export is over; until then the window is redrawn
    // only from within ustalPostep.
    eksportujXML(s.toStdString());
    postep->hide();
}

void TMainForm::TransmisjaClick(bool odczyt)
{
    if (odczyt) {
        if (oknaLacza().odczyt)
            oknaLacza().odczyt(this);
    } else {
        // The check comes first, so it is made even when no send function is set.
        if (!zapisDoCentraliWstrzymany(this) && oknaLacza().wyslij)
            oknaLacza().wyslij(this);
    }
    centrala->ustalZmiany(1);
}

void TMainForm::sprawdzOprogramowaniePanelu()
{
    // Not over another modal window (a file being read, a question, the
    // transfer): the check waits for the next tick with none open.
    if (QApplication::activeModalWidget())
        return;
    // Two results stay silent: no value at all, and a list with nothing in it.
    const auto lista = niezgodnosciNowejWersji();
    if (lista && !lista->empty())
        pokazNiezgodnosci(this, QMessageBox::Warning, tekstNiezgodnosci(*lista, RodzajListy::NowaWersja));
}

void TMainForm::utworzMenuJezykow()
{
    jezyki->clear();
    // clear() removes the menu's actions but not the groups, which are children of the menu;
    // without this each rebuild would leave another one behind.
    qDeleteAll(jezyki->findChildren<QActionGroup*>());
    QStringList nazwy;
    const QStringList pliki = QDir(folderProgramu()).entryList(QDir::Files);
    for (const QString& p : pliki) {
        if (!p.endsWith(QStringLiteral("_lang.dll"), Qt::CaseInsensitive))
            continue;
        // The name ends at the first underscore: "german_lang.dll" gives "german", and
        // "de_at_lang.dll" gives "de", which is then dropped if "de" is already listed. The suffix
        // test above guarantees that an underscore is found.
        const QString nazwa = p.left(p.indexOf(u'_'));
        // Only names a library may be found by again.
        if (czyNazwaJezyka(nazwa.toStdString()) && !nazwy.contains(nazwa, Qt::CaseInsensitive))
            nazwy << nazwa;
    }
    // With no library found there is nothing to choose between, so not even "polish" is offered.
    if (nazwy.isEmpty())
        return;
    std::sort(nazwy.begin(), nazwy.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // Added after the sort, so it stands last whatever the other names are.
    nazwy << QStringLiteral("polish");
    // A group is exclusive by default, so checking one language unchecks the previous one.
    auto* grupa = new QActionGroup(jezyki);
    for (const QString& n : nazwy) {
        QAction* a = jezyki->addAction(n);
        a->setObjectName(QStringLiteral("Jezyk_") + n);
        a->setCheckable(true);
        grupa->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { OnLanguageSelection(a); });
    }
    jezyki->menuAction()->setVisible(true);
    zaznaczJezyk();
}

// Matches the item texts against the name of the loaded language, ignoring case. With no language
// object the name is empty and every item ends up unchecked.
void TMainForm::zaznaczJezyk()
{
    const QString biezacy = language ? QString::fromStdString(language->getName()) : QString();
    for (QAction* a : jezyki->actions())
        a->setChecked(a->text().compare(biezacy, Qt::CaseInsensitive) == 0);
}

// The language is switched first, because both caption calls after it read their texts from the
// current language: first this window, then the others.
void TMainForm::OnLanguageSelection(QAction* pozycja)
{
    changeLanguage(pozycja->text().toStdString());
    ustalNapisy();
    ponowNapisyOkien();
    zaznaczJezyk();
}

void TMainForm::Wydrukkonfiguracji2Click() { podajRaportForm(this)->exec(); }

void TMainForm::Wersja1Click() { podajWersjaForm(this)->exec(); }

void TMainForm::OffLineClick()
{
    // The timer is stopped as well as the port closed, since a retry left pending could start work
    // on the link again.
    if (transmisja)
        transmisja->timerPonowieniaOff();
    if (portRS)
        portRS->zamknij();
    // Shows the new state at once instead of at the next refresh tick.
    odswiezStatus();
}
