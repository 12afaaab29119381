// Texts on screen from one source per language: the window texts of the
// program's own table, the program's own messages by id, and Qt's own
// dialogs following the language of the language menu.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "pomoc_jezyk.h"
#include "forms/ramka/edytor.h"
#include "language.h"
#include "forms/ramka/napisy.h"
#include "pomoc_gui.h"
#include "pomoc_okna.h"
#include "transmisjaRS.h"
#include "forms/lacze/transmisja.h"
#include "forms/lacze/wysylkakonfiguracji.h"

using namespace pomoc_gui;

namespace {

const char* const NIEPELNY_EN = "The configuration read is incomplete.";

// An English library with the language-change warning and two of the
// program's own messages.
QByteArray bibliotekaAngielska()
{
    return QByteArray::fromStdString(pomoc::zbudujBiblioteke(
        {{9, 1, {{333, "All data will be lost!"}, {62002, "The assignment table is full."}, {62007, NIEPELNY_EN}}}}));
}

bool saTlumaczeniaQt()
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_pl.qm"));
}

// Texts of Qt's own standard buttons as a message box and a button box make them.
QStringList przyciskiQt()
{
    QMessageBox mb(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    QDialogButtonBox bb(QDialogButtonBox::Cancel);
    return {mb.button(QMessageBox::Yes)->text(), mb.button(QMessageBox::No)->text(),
            bb.button(QDialogButtonBox::Cancel)->text()};
}

// Chooses a language of the language menu and confirms the warning.
void wybierzJezyk(const QString& nazwa)
{
    Odpowiedzi odp;
    odp.dodaj(nacisnij(QMessageBox::Yes));
    QAction* a = MainForm->findChild<QAction*>(QStringLiteral("Jezyk_") + nazwa);
    QVERIFY2(a, qPrintable(nazwa));
    a->trigger();
    QVERIFY(odp.wszystkie());
    QCOMPARE(QString::fromStdString(language->getName()), nazwa);
}

// The incomplete-read note of the end-of-transfer dialog after a broken read.
QString notaNiepelnegoOdczytu()
{
    QString nota;
    Odpowiedzi odp;
    odp.dodaj(sprawdz([&](QWidget* w) { nota = znajdz<QLabel>(w, "Label2")->text(); }, nacisnij("ZakonczButton")));
    TTransKoniecForm f(MainForm);
    f.setObjectName(QStringLiteral("TransKoniecForm"));
    f.pokaz(Transmisja::ODCZYT, false);
    return nota;
}

}  // namespace

class TestTeksty : public QObject {
    Q_OBJECT

private slots:
    void menuAndSendDialogShowTheTablesTexts()
    {
        Program p(4);
        const struct {
            const char* pozycja;
            const char* tekst;
        } menu[] = {{"ElementyHIB1", "Elementy HIB/HOF"},
                    {"Pamizdarze1", " Odczyt pamięci "},
                    {"ElementyJAV1", "Elementy JAV"},
                    {"Otwrzzpliku1", "Odczyt konfiguracji z pliku"}};
        for (const auto& m : menu)
            QCOMPARE(MainForm->pozycja(m.pozycja)->text(), QString::fromUtf8(m.tekst));
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Konfiguracja central systemu Vardo 7000"));

        TWyslKonfForm f(MainForm);
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Zapis konfiguracji"));
        QCOMPARE(znajdz<QCheckBox>(&f, "JavCheckBox")->text(), QStringLiteral("Elementy JAV"));
        QCOMPARE(znajdz<QCheckBox>(&f, "HibCheckBox")->text(), QStringLiteral("Elementy HIB/HOF"));
        f.hide();
    }

    void ownMessagesAndQtDialogsFollowTheLanguageMenu()
    {
        Program p(4);
        QFile f(p.sciezka(QStringLiteral("English_lang.dll")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bibliotekaAngielska());
        f.close();
        MainForm->utworzMenuJezykow();

        QCOMPARE(notaNiepelnegoOdczytu(), QStringLiteral("Odczytana konfiguracja jest niekompletna."));
        if (saTlumaczeniaQt())
            QCOMPARE(przyciskiQt(), (QStringList{QStringLiteral("&Tak"), QStringLiteral("&Nie"), QStringLiteral("Anuluj")}));

        wybierzJezyk(QStringLiteral("English"));
        QCOMPARE(notaNiepelnegoOdczytu(), QString::fromUtf8(NIEPELNY_EN));
        QCOMPARE(tekst(62002, QStringLiteral("x")), QStringLiteral("The assignment table is full."));
        // A message the library lacks is the program's own Polish one.
        QCOMPARE(tekstFormatu(62003, QStringLiteral("x %d"), {7}),
                 QStringLiteral("Stos przypisań jest pełny: 7 przypisań nie zapisano."));
        QCOMPARE(przyciskiQt(), (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")}));

        wybierzJezyk(QStringLiteral("polish"));
        QCOMPARE(notaNiepelnegoOdczytu(), QStringLiteral("Odczytana konfiguracja jest niekompletna."));
        if (!saTlumaczeniaQt())
            QSKIP("Qt's Polish translation (qt6-translations-l10n) is not installed");
        QCOMPARE(przyciskiQt(), (QStringList{QStringLiteral("&Tak"), QStringLiteral("&Nie"), QStringLiteral("Anuluj")}));
    }

    void qtLocaleOfEachLanguageName_data()
    {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QString>("lokal");
        QTest::newRow("polish") << "polish" << "pl_PL";
        QTest::newRow("English") << "English" << "en_US";
        QTest::newRow("hungary") << "hungary" << "hu";
        QTest::newRow("portugal") << "portugal" << "pt_PT";
        QTest::newRow("russian") << "russian" << "ru_RU";
        QTest::newRow("ukrainian") << "ukrainian" << "uk_UA";
        QTest::newRow("spanish") << "spanish" << "es_ES";
        QTest::newRow("german") << "german" << "de_DE";
        QTest::newRow("unknown") << "klingonish" << "";
    }
    void qtLocaleOfEachLanguageName()
    {
        QFETCH(QString, jezyk);
        QFETCH(QString, lokal);
        QCOMPARE(lokalQt(jezyk.toStdString()), lokal);
    }
};

QTEST_MAIN(TestTeksty)
#include "test_teksty.moc"
