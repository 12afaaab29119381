// Text from outside the program (a language library, a file name, the
// system's or the panel's words) shows on screen as it is: markup in it is
// neither drawn bold nor made to load a file, in message boxes, in the
// labels of the windows and in the boxes Qt's file dialog shows itself.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QtTest>

#include <functional>

#include "centrala.h"
#include "forms/lacze/laczenie.h"
#include "forms/lacze/transmisja.h"
#include "forms/lacze/ustawieniaportu.h"
#include "forms/program/bladpliku.h"
#include "forms/program/interfejsgui.h"
#include "forms/program/oknoglowne.h"
#include "forms/program/oprogramie.h"
#include "forms/program/start.h"
#include "forms/ramka/dialogform.h"
#include "forms/ramka/teksty.h"
#include "language.h"
#include "plikkonfiguracji.h"
#include "pomoc_gui.h"
#include "pomoc_jezyk.h"
#include "pomoc_okna.h"
#include "transmisjaRS.h"
#include "zapisbezpieczny.h"

using namespace pomoc_gui;

namespace {

// The height of the picture the markup names: a label that loaded it would
// be at least this tall.
constexpr int WYSOKOSC_OBRAZU = 300;

// What a user reads in a text shown in format `f`: the text itself where Qt
// takes it as plain text, else what its markup draws (a picture as U+FFFC).
QString czytelny(const QString& t, Qt::TextFormat f)
{
    if (f == Qt::PlainText || (f == Qt::AutoText && !Qt::mightBeRichText(t)))
        return t;
    QTextDocument d;
    if (f == Qt::MarkdownText)
        d.setMarkdown(t);
    else
        d.setHtml(t);
    return d.toPlainText();
}

// A label shows `oczekiwany` as it is (within its text) and no picture.
void sprawdzEtykiete(const QLabel* l, const QString& oczekiwany, const char* przypadek)
{
    QVERIFY2(l, przypadek);
    const QString widac = czytelny(l->text(), l->textFormat());
    QVERIFY2(widac.contains(oczekiwany), qPrintable(QStringLiteral("%1: shows \"%2\", format %3")
                                                        .arg(QLatin1String(przypadek), widac)
                                                        .arg(int(l->textFormat()))));
    QVERIFY2(l->sizeHint().height() < WYSOKOSC_OBRAZU, przypadek);
}

// Outside texts with markup: bold, and a picture of a local file.
struct Zly {
    QString pogrubiony = QStringLiteral("<b>gruby</b> tekst");
    QString obraz;  // <img src='...'> of a real picture
};

}  // namespace

class TestTekstDoslowny : public QObject {
    Q_OBJECT

    pomoc::KatalogTymczasowy katalog;
    Zly zly;

    // A library of texts with markup for the texts the cases show, in the
    // program's folder, made the language in use.
    void ustalBiblioteke(const Program& p)
    {
        const std::string b = zly.pogrubiony.toStdString();
        const std::string o = zly.obraz.toStdString();
        const std::string biblioteka = pomoc::zbudujBiblioteke({{9, 1, {{10003, b}, {10004, o + " %s"}, {12002, o}, {51001, b + " " + o}, {60001, b + " "}, {61010, o + " " + b}, {62007, b}}}});
        QFile f(p.sciezka(QStringLiteral("English_lang.dll")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(biblioteka.data(), qint64(biblioteka.size()));
        f.close();
        QVERIFY(language->set("english"));
        QCOMPARE(tekst(62007, QStringLiteral("x")), zly.pogrubiony);
    }

private slots:
    void initTestCase()
    {
        const QString sciezka = QString::fromStdString(katalog / "obraz.png");
        QImage obraz(WYSOKOSC_OBRAZU, WYSOKOSC_OBRAZU, QImage::Format_RGB32);
        obraz.fill(Qt::red);
        QVERIFY(obraz.save(sciezka));
        zly.obraz = QStringLiteral("<img src='%1'>").arg(sciezka);
    }

    // Message boxes of the frame, of the model's interface and of the
    // program's exception handler, with a text from the library, a file name
    // or the system's words.
    void messageBoxesShowOutsideTextAsItIs()
    {
        Program p(4);
        ustalBiblioteke(p);
        InterfejsGUI gui;
        const struct {
            const char* przypadek;
            std::function<void()> otworz;
            QString oczekiwany;
        } przypadki[] = {
            {"library text: cancel question", [] { pytanieAnulowania(MainForm); },
             zly.pogrubiony + QLatin1Char(' ') + zly.obraz},
            {"library text: warning of a dialog", [] { komunikatOstrzezenia(MainForm, tekst(62007)); },
             zly.pogrubiony},
            {"file name: save error", [] { bladZapisuPliku("/tmp/<b>raport.xml", "<i>powód</i>"); },
             zly.pogrubiony + QStringLiteral(" /tmp/<b>raport.xml (<i>powód</i>)")},
            {"model question", [&] { gui.pytanie("<b>Zmienic typ centrali?</b>"); },
             QStringLiteral("<b>Zmienic typ centrali?</b>")},
            {"model error", [&] { gui.blad(zly.obraz.toStdString()); }, zly.obraz},
            {"exception", [&] { pokazWyjatek(qPrintable(zly.obraz)); }, zly.obraz},
        };
        for (const auto& c : przypadki) {
            Odpowiedzi odp;
            bool widziany = false;
            odp.dodaj(sprawdz(
                [&](QWidget* w) {
                    auto* m = qobject_cast<QMessageBox*>(w);
                    QVERIFY2(m, c.przypadek);
                    widziany = true;
                    sprawdzEtykiete(m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")), c.oczekiwany,
                                    c.przypadek);
                },
                anuluj()));
            c.otworz();
            QVERIFY2(odp.wszystkie() && widziany, c.przypadek);
        }
    }

    // Labels of the program's windows: captions from the library, texts the
    // windows write themselves from it, a file name in the main window's
    // status bar, the reason a port could not be opened, and the port hint
    // (label and tooltip).
    void windowLabelsShowOutsideTextAsItIs()
    {
        Program p(4);
        ustalBiblioteke(p);
        const QString plik = p.sciezka(QStringLiteral("<b>konfiguracja.ctr"));
        QVERIFY(zapiszKonfiguracje(plik.toStdString()));
        MainForm->pokazBiezacyPlik();

        TBladLaczeniaForm bladLaczenia(MainForm);
        bladLaczenia.ustalKomunikat(16002, zly.pogrubiony);
        TTransKoniecForm koniec(MainForm);
        koniec.setObjectName(QStringLiteral("TransKoniecForm"));
        // Shows a window that is not modal.
        auto okno = [](std::function<QWidget*()> podaj) {
            return [podaj](const std::function<void(QWidget*)>& sprawdz) {
                QWidget* w = podaj();
                w->show();
                sprawdz(w);
                if (w != MainForm)
                    w->hide();
            };
        };
        const struct {
            const char* przypadek;
            std::function<void(const std::function<void(QWidget*)>&)> pokaz;
            const char* etykieta;
            QString oczekiwany;
        } przypadki[] = {
            {"file name in the status bar", okno([] { return MainForm; }), "StatusBar2Panel0", plik},
            {"caption: file error", okno([] { return podajBladPlikuForm(MainForm); }), "Label1", zly.obraz},
            {"caption: about box", okno([] { return podajAboutForm(MainForm); }), "NazwaLabel", zly.pogrubiony},
            {"text of the about box", okno([] { return podajAboutForm(MainForm); }), "WersjaLabel", zly.obraz},
            {"reason a port did not open", okno([&] { return &bladLaczenia; }), "Label2", zly.pogrubiony},
            {"port hint", okno([] { return utworzForme(KonfRsForm, MainForm); }), "PodpowiedzLabel",
             zly.obraz + QLatin1Char(' ') + zly.pogrubiony},
            {"note of the end of a transfer",
             [&](const std::function<void(QWidget*)>& sprawdz) {
                 Odpowiedzi odp;
                 odp.dodaj(pomoc_gui::sprawdz(sprawdz, nacisnij("ZakonczButton")));
                 koniec.pokaz(Transmisja::ODCZYT, false);
                 QVERIFY(odp.wszystkie());
             },
             "Label2", zly.pogrubiony},
        };
        for (const auto& c : przypadki) {
            bool widziany = false;
            c.pokaz([&](QWidget* w) {
                widziany = true;
                sprawdzEtykiete(kontrolka<QLabel>(w, QString::fromLatin1(c.etykieta)), c.oczekiwany, c.przypadek);
            });
            QVERIFY2(widziany, c.przypadek);
        }

        // The tooltip of the port field shows the hint as it is as well.
        utworzForme(KonfRsForm, MainForm)->show();
        const QString podpowiedz = kontrolka<QComboBox>(KonfRsForm, "RSCBox")->toolTip();
        QCOMPARE(czytelny(podpowiedz, Qt::AutoText).simplified(), (zly.obraz + QLatin1Char(' ') + zly.pogrubiony));
        KonfRsForm->hide();
    }

    // The box Qt's file dialog shows itself for a file that exists starts
    // with the file's name: the name shows as it is.
    void fileDialogsOwnBoxShowsTheNameAsItIs()
    {
        Program p(4);
        const QString plik = p.sciezka(QStringLiteral("<b>istniejacy.ctr"));
        QVERIFY(zapiszKonfiguracje(plik.toStdString()));
        Odpowiedzi odp;
        bool widziany = false;
        odp.dodaj(wybierzPlik(plik));
        odp.dodaj(sprawdz(
            [&](QWidget* w) {
                auto* m = qobject_cast<QMessageBox*>(w);
                QVERIFY(m);
                widziany = true;
                sprawdzEtykiete(m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")),
                                QStringLiteral("<b>istniejacy.ctr"), "existing file");
            },
            nacisnij(QMessageBox::No)));
        odp.dodaj(anuluj());
        MainForm->pozycja("Zapisdopliku2")->trigger();
        QVERIFY(odp.wszystkie());
        QVERIFY(widziany);
    }
};

QTEST_MAIN(TestTekstDoslowny)
#include "test_tekstdoslowny.moc"
