// Texts on screen from one source per language: the window texts of the
// program's own table, the program's own messages by id, and Qt's own
// dialogs following the language of the language menu.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include "pomoc_jezyk.h"
#include "language.h"
#include "forms/ramka/napisy.h"
#include "pomoc_gui.h"
#include "pomoc_okna.h"
#include "transmisjaRS.h"
#include "forms/lacze/transmisja.h"
#include "forms/lacze/wysylkakonfiguracji.h"
#include "forms/listy/wyborwejsc.h"
#include "forms/program/oknoglowne.h"
#include "srodowisko.h"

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

// The English library in the program's folder, offered by the language menu.
void polozBibliotekeAngielska(const Program& p)
{
    QFile f(p.sciezka(QStringLiteral("English_lang.dll")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bibliotekaAngielska());
    f.close();
    MainForm->utworzMenuJezykow();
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
    kontrolka<QAction>(MainForm, QStringLiteral("Jezyk_") + nazwa)->trigger();
    QVERIFY(odp.wszystkie());
    QCOMPARE(QString::fromStdString(language->getName()), nazwa);
}

// The incomplete-read note of the end-of-transfer dialog after a broken read.
QString notaNiepelnegoOdczytu()
{
    QString nota;
    Odpowiedzi odp;
    odp.dodaj(sprawdz([&](QWidget* w) { nota = kontrolka<QLabel>(w, "Label2")->text(); }, nacisnij("ZakonczButton")));
    TTransKoniecForm f(MainForm);
    f.setObjectName(QStringLiteral("TransKoniecForm"));
    f.pokaz(Transmisja::ODCZYT, false);
    return nota;
}

// The size and date columns of a file as the main window's open dialog
// shows them in `folder`.
QStringList kolumnyDialoguPlikow(const QString& folder, const QString& nazwa)
{
    QStringList kolumny;
    Odpowiedzi odp;
    odp.dodaj(sprawdz(
        [&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            d->setDirectory(folder);
            auto* widok = kontrolka<QTreeView>(d, "treeView");
            QVERIFY(widok);
            // The dialog's file model reads the folder on a thread of its own.
            auto wiersz = [&] {
                const QAbstractItemModel* m = widok->model();
                for (int r = 0; r < m->rowCount(widok->rootIndex()); ++r)
                    if (m->index(r, 0, widok->rootIndex()).data().toString() == nazwa)
                        return m->index(r, 0, widok->rootIndex());
                return QModelIndex();
            };
            QTRY_VERIFY(wiersz().isValid() && !wiersz().siblingAtColumn(3).data().toString().isEmpty());
            kolumny = QStringList{wiersz().siblingAtColumn(1).data().toString(),
                                  wiersz().siblingAtColumn(3).data().toString()};
        },
        anuluj()));
    MainForm->pozycja("Otwrzzpliku1")->trigger();
    if (!odp.wszystkie())
        qWarning("the open dialog did not come");
    return kolumny;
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
        QCOMPARE(kontrolka<QCheckBox>(&f, "JavCheckBox")->text(), QStringLiteral("Elementy JAV"));
        QCOMPARE(kontrolka<QCheckBox>(&f, "HibCheckBox")->text(), QStringLiteral("Elementy HIB/HOF"));
        f.hide();
    }

    void ownMessagesAndQtDialogsFollowTheLanguageMenu()
    {
        Program p(4);
        polozBibliotekeAngielska(p);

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

    // Qt's default locale follows the language from start-up on, and with it
    // the sizes and dates of Qt's file dialog (which Qt itself writes in the
    // system's locale).
    void localeAndFileDialogFollowTheLanguage()
    {
        Program p(4);
        polozBibliotekeAngielska(p);
        const QDateTime czas(QDate(2024, 3, 5), QTime(14, 7));
        QFile wzor(p.sciezka(QStringLiteral("wzor.ctr")));
        QVERIFY(wzor.open(QIODevice::WriteOnly));
        wzor.write(QByteArray(2000, 'x'));
        QVERIFY(wzor.flush());
        QVERIFY(wzor.setFileTime(czas, QFileDevice::FileModificationTime));
        wzor.close();

        const struct {
            const char* jezyk;  // null: the language of the start
            const char* lokal;
        } kolejno[] = {{nullptr, "pl_PL"}, {"English", "en_US"}, {"polish", "pl_PL"}};
        for (const auto& k : kolejno) {
            if (k.jezyk)
                wybierzJezyk(QString::fromLatin1(k.jezyk));
            const QLocale l(QString::fromLatin1(k.lokal));
            QCOMPARE(QLocale().name(), l.name());
            QCOMPARE(kolumnyDialoguPlikow(p.sciezka(QString()), QStringLiteral("wzor.ctr")),
                     (QStringList{l.formattedDataSize(2000), l.toString(czas, QLocale::ShortFormat)}));
        }
    }

    // Twin windows keep text ids of their own: each shows the captions of
    // its own kind, never its twin's.
    void twinPickersShowTheirOwnCaptions()
    {
        Srodowisko s(6);
        QWidget wlasciciel;
        const struct {
            const char* okno;
            const char* kontrolka;  // "": the window's title
            const char* napis;
        } przypadki[] = {
            {"QelDodajForm", "", "Przypisywanie elementu Qel"},
            {"QelDodajForm", "GroupBox1", "Numer QEL"},
            {"QelDodajForm", "ElementGroupBox", "Element liniowy"},
            {"QelDodajForm", "WejsciaGroupBox", "Wejścia"},
            {"QovDodajForm", "", "Przypisywanie elementu Qov"},
            {"QovDodajForm", "GroupBox1", "Numer QOV"},
            {"QovDodajForm", "ElementGroupBox", "Element liniowy"},
            {"QovDodajForm", "WejsciaGroupBox", "Wejścia"},
        };
        TWejsciaDodajForm* okna[] = {utworzForme(QelDodajForm, &wlasciciel), utworzForme(QovDodajForm, &wlasciciel)};
        for (TWejsciaDodajForm* o : okna) {
            o->ustalNumer(1);
            o->show();
        }
        for (const auto& p : przypadki) {
            QWidget* o = QLatin1String(p.okno) == QLatin1String("QelDodajForm") ? static_cast<QWidget*>(QelDodajForm)
                                                                                : QovDodajForm;
            const QString napis = *p.kontrolka ? kontrolka<QGroupBox>(o, p.kontrolka)->title() : o->windowTitle();
            // clang-format off
            QVERIFY2(napis == QString::fromUtf8(p.napis), qPrintable(QStringLiteral("%1 %2: %3").arg(
                                                               QLatin1String(p.okno), QLatin1String(p.kontrolka), napis)));
            // clang-format on
        }
        delete QelDodajForm;
        delete QovDodajForm;
    }

    void qtLocaleOfEachLanguageName_data()
    {
        QTest::addColumn<QString>("jezyk");
        QTest::addColumn<QString>("lokal");
        QTest::newRow("polish") << "polish"
                                << "pl_PL";
        QTest::newRow("English") << "English"
                                 << "en_US";
        QTest::newRow("hungary") << "hungary"
                                 << "hu";
        QTest::newRow("portugal") << "portugal"
                                  << "pt_PT";
        QTest::newRow("russian") << "russian"
                                 << "ru_RU";
        QTest::newRow("ukrainian") << "ukrainian"
                                   << "uk_UA";
        QTest::newRow("spanish") << "spanish"
                                 << "es_ES";
        QTest::newRow("german") << "german"
                                << "de_DE";
        QTest::newRow("unknown") << "klingonish"
                                 << "";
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
