/*
 * Lists the records of the last event-memory read and prints them or saves them as text or XML.
 * The lines are rebuilt each time the window is shown and kept in wiersze, which the display, the
 * printout and the text file share. The XML is instead built from pamiecZdarzen when it is saved.
 * Both walk the records through dlaRekordow, so their order agrees, and both file saves go through
 * the same file dialog and write helper.
 */
#include "forms/lacze/wydrukpamieci.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>

#include "centrala.h"
#include "forms/ramka/drukwierszy.h"
#include "kodowanie.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/lacze/wspolnelacza.h"
#include "forms/ramka/napisy.h"
#include "pamieczdarzen.h"
#include "plik.h"
#include "plikkonfiguracji.h"
#include "zapisbezpieczny.h"

TWydrukPamieciForm* WydrukPamieciForm = nullptr;

namespace {

// Type 2 is the alarm memory; with no memory object the answer is false and the event headings are
// used.
bool czyAlarmy() { return pamiecZdarzen && pamiecZdarzen->podajTypPamieci() == 2; }

// The records in the order of the listing and the XML.
template <typename Rob>
void dlaRekordow(Rob rob)
{
    if (!pamiecZdarzen)
        return;
    const int n = pamiecZdarzen->podajLiczbeOdczytanych();
    // Alarms are walked backwards: with three read, the indexes are 2, 1, 0, while events go 0, 1,
    // 2. An index that yields no record is skipped.
    for (int k = 0; k < n; ++k)
        if (const Zdarzenie* z = pamiecZdarzen->podajZdarzenie(czyAlarmy() ? n - 1 - k : k))
            rob(*z);
}

}  // namespace

QStringList wierszePamieci(const QDateTime& chwila)
{
    QStringList w;
    // Without a panel model an empty line takes the name's place, so the heading keeps its five
    // lines.
    w << (centrala ? QString::fromStdString(doUtf8(centrala->podajNazweWyswietlana())) : QString());
    w << (czyAlarmy() ? tekst(374, "Pamięć alarmów") : tekst(373, "Pamięć zdarzeń"));
    const QLocale l;
    w << tekst(375, "Data odczytu: ") + l.toString(chwila.date(), QLocale::ShortFormat);
    w << tekst(376, "Czas odczytu: ") + l.toString(chwila.time(), QLocale::LongFormat);
    w << QString();
    const bool alarmy = czyAlarmy();
    dlaRekordow([&](const Zdarzenie& z) {
        // Only events get a separator line with their number, such as ---12---.
        if (!alarmy)
            w << QStringLiteral("---%1---").arg(pamiecZdarzen->podajNumerUzytkownika(z));
        // This local hides the tekst function inside the lambda, so captions must be fetched
        // outside it.
        std::string tekst;
        const_cast<Zdarzenie&>(z).podajWydruk(tekst);
        // Each piece up to a LF is one line (of the first 512 characters);
        // what follows the last LF is not a line.
        tekst.resize(std::min<size_t>(tekst.size(), 512));
        // "A\nB\nrest" is cut at index 3 to "A\nB" and gives two lines. A record without a LF adds
        // no text, though an event's separator is already in the list.
        const size_t koniec = tekst.rfind('\n');
        if (koniec == std::string::npos)
            return;
        // One conversion per record (the line breaks pass it unchanged).
        tekst.resize(koniec);
        // Empty pieces are kept, so a blank line within a record stays blank in the listing.
        w << QString::fromStdString(doUtf8(tekst)).split(QLatin1Char('\n'));
    });
    return w;
}

std::string xmlPamieci()
{
    const bool alarmy = czyAlarmy();
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    x += alarmy ? "<alarm_memory>" : "<event_memory>";
    // Only the text passes through kodujXML; the tag is inserted as given and must already be a
    // valid element name.
    auto pole = [&x](const std::string& znacznik, const std::string& tekst) {
        x += "<" + znacznik + ">" + Centrala::kodujXML(tekst) + "</" + znacznik + ">";
    };
    dlaRekordow([&](const Zdarzenie& z) {
        x += "<event>";
        if (alarmy) {
            pole("nr", z.podajLinie(1));
            pole("message", z.podajLinie(2));
            pole("date", z.podajLinie(3));
        } else {
            pole("nr", std::to_string(pamiecZdarzen->podajNumerUzytkownika(z)));
            pole("message", z.podajLinie(1));
            for (int k = 2; k <= 5; ++k) {
                const std::string linia = z.podajLinie(k);
                // The first two characters decide: a line starting with a year such as 2015
                // becomes a date, anything else, an empty line included, a message.
                pole(linia.compare(0, 2, "20") == 0 ? "date" : "message", linia);
            }
        }
        x += "</event>";
    });
    x += alarmy ? "</alarm_memory>" : "</event_memory>";
    return x;
}

TWydrukPamieciForm::TWydrukPamieciForm(QWidget* rodzic)
    : TDialogForm(rodzic, Rodzaj::OknoWlasne), WydrukRichEdit(new QPlainTextEdit(this)), DoPlikuCheckBox(new QCheckBox(this))
{
    setObjectName(QStringLiteral("WydrukPamieciForm"));
    setModal(true);
    WydrukRichEdit->setObjectName(QStringLiteral("WydrukRichEdit"));
    WydrukRichEdit->setReadOnly(true);
    // With no wrapping and a fixed-width font, one listing line stays one row and its columns stay
    // aligned.
    WydrukRichEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    WydrukRichEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    DoPlikuCheckBox->setObjectName(QStringLiteral("DoPlikuCheckBox"));
    DoPlikuCheckBox->setText(QString::fromUtf8("Drukuj do &pliku"));
    QPushButton* drukujB = przycisk(this, "DrukujButton", "&Drukuj");
    QPushButton* xmlB = przycisk(this, "ZapiszXMLButton", "Zapisz do pliku &XML");
    QPushButton* anuluj = przycisk(this, "AnulujButton", "&Anuluj");
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    auto* uklad = new QGridLayout(this);
    uklad->addWidget(WydrukRichEdit, 0, 0, 1, 2);
    uklad->addWidget(DoPlikuCheckBox, 1, 0);
    uklad->addWidget(drukujB, 1, 1);
    uklad->addWidget(xmlB, 2, 1);
    uklad->addWidget(anuluj, 3, 1);
    uklad->addWidget(status, 4, 0, 1, 2);
    uklad->setColumnStretch(0, 1);
    uklad->setRowStretch(0, 1);
    connect(drukujB, &QPushButton::clicked, this,
            [this] { DoPlikuCheckBox->isChecked() ? drukujDoPliku() : drukuj(); });
    connect(xmlB, &QPushButton::clicked, this, &TWydrukPamieciForm::zapiszXMLZDialogiem);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

QSize TWydrukPamieciForm::sizeHint() const
{
    // 552 by 482 is a floor for each dimension separately; a larger hint from the layout still
    // wins.
    return TDialogForm::sizeHint().expandedTo(QSize(552, 482));
}

void TWydrukPamieciForm::showEvent(QShowEvent* e)
{
    TDialogForm::showEvent(e);
    // The date and time in the heading are those of this showing, and opening the window again
    // takes new ones.
    wiersze = wierszePamieci(QDateTime::currentDateTime());
    pokazWiersze(WydrukRichEdit, wiersze);
    ::ustalNapisy(this, {{nullptr, 40001, "centrala"},
                         {"DrukujButton", 40002, "&Drukuj"},
                         {"ZapiszXMLButton", 40003, "Zapisz do pliku &XML"},
                         {"AnulujButton", 40004, "&Anuluj"},
                         {"DoPlikuCheckBox", 40005, "Drukuj do &pliku"}});
    // The button is not kept as a member, so it is found by its object name. As the default it
    // makes Enter close the window, not print.
    ustalDomyslny(findChild<QPushButton*>(QStringLiteral("AnulujButton")));
}

bool TWydrukPamieciForm::drukujNa(QPrinter& drukarka)
{
    // Prints the lines stored at showing, in the display's font; true only when drukujWiersze
    // returns more than zero.
    return drukujWiersze(drukarka, wiersze, WydrukRichEdit->font(), tekst(361, "Nagłówek")) > 0;
}

void TWydrukPamieciForm::drukuj()
{
    QPrinter drukarka;
    QPrintDialog d(&drukarka, this);
    d.setObjectName(QStringLiteral("WydrukPamieciPrintDialog"));
    if (d.exec() != QDialog::Accepted)
        return;
    drukujNa(drukarka);
}

namespace {

QString wybierzPlik(QWidget* rodzic, const char* nazwa, const QString& tytul, const QString& filtr,
                    const QString& rozszerzenie)
{
    // Opens in the last folder plik knows, or with no folder given when there is no plik.
    QFileDialog d(rodzic, tytul, plik ? QString::fromStdString(plik->podajOstatniKatalog()) : QString(), filtr);
    d.setObjectName(QString::fromLatin1(nazwa));
    ustalJezykDialoguPlikow(d);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "lista" becomes "lista.txt" in the text
    // save.
    d.setDefaultSuffix(rozszerzenie);
    d.setOption(QFileDialog::DontUseNativeDialog);
    // An empty result means the user cancelled, and both callers test for it.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().first();
}

bool zapiszDoPliku(const QString& sciezka, const std::string& tresc)
{
    std::string powod;
    // On failure the writer fills powod, which goes to the error message before false is returned.
    if (zapiszPlikBezpiecznie(sciezka.toStdString(), tresc, &powod))
        return true;
    bladZapisuPliku(sciezka.toStdString(), powod);
    return false;
}

}  // namespace

void TWydrukPamieciForm::drukujDoPliku()
{
    const QString s = wybierzPlik(this, "WydrukPamieciSaveDialog",
                                  QString::fromUtf8("Zapis ustawień elementów systemu VARDO 7000"),
                                  QStringLiteral("(*.txt);;(*)"), QStringLiteral("txt"));
    if (s.isEmpty())
        return;
    // The folder is passed on before writing, so it does not depend on the write succeeding.
    ustalKatalogPliku(s.toStdString());
    zapiszTekst(s);
}

bool TWydrukPamieciForm::zapiszTekst(const QString& sciezka)
{
    // Every line ends with a LF, the last one too: "a" and "b" become "a\nb\n", encoded as UTF-8.
    return zapiszDoPliku(sciezka, (wiersze.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString());
}

bool TWydrukPamieciForm::zapiszXML(const QString& sciezka) { return zapiszDoPliku(sciezka, xmlPamieci()); }

void TWydrukPamieciForm::zapiszXMLZDialogiem()
{
    const QString s = wybierzPlik(this, "SaveDialog1", QString(), QStringLiteral("(*.xml)"), QStringLiteral("xml"));
    if (!s.isEmpty())
        zapiszXML(s);
}

void pokazWydrukPamieci(QWidget* wlasciciel)
{
    (void)utworzForme(WydrukPamieciForm, wlasciciel);
    // Blocks until the window closes; the form is reused, and its show event refreshes the
    // listing.
    WydrukPamieciForm->exec();
}
