// The BIW pack editor with its relay and control line editors: the frame's
// behaviour, the times through the editor's fields, the function lists, the
// messages of the control lines, and exact copies of what the panel sent.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "pomoc_jezyk.h"
#include "biw.h"
#include "forms/edytory/biw/biwlkform.h"
#include "forms/edytory/biw/biwform.h"
#include "forms/edytory/biw/biwpkform.h"
#include "forms/ramka/komunikatform.h"
#include "forms/program/oknoglowne.h"
#include "forms/ramka/poleczasu.h"
#include "pomoc_czcionka.h"
#include "pomoc_ekran.h"
#include "pomoc_edytorow.h"
#include "pomoc_okna.h"
#include "ramka_testy.h"

namespace {

// Panel type the tests in this file pass wherever they need packs; noPacksNothingToOpen uses type
// 6 instead, for which liczbaBiw is 0.
constexpr int TYP_Z_PAKIETAMI = 3;

// A null p gives an empty string, so a copy that does not exist fails a comparison instead of
// being dereferenced. Otherwise the result has the form "05:30".
QString czas(const BiwPar* p, int k)
{
    return p ? tekstCzasu(p->podajMinutyCzasu(k), p->podajSekundyCzasu(k)) : QString();
}

// What the shared frame test needs to know about this editor. The lambdas capture nothing and look
// up the globals at each call, so the description can be built while no form is open.
OpisEdytora opisBiw()
{
    OpisEdytora o;
    o.typCentrali = TYP_Z_PAKIETAMI;
    o.forma = [] { return utworzForme(BiwForm, static_cast<QWidget*>(nullptr)); };
    o.zniszcz = [] { delete BiwForm; };
    o.otworz = otworzBiw;
    o.nastepny = nullptr;
    o.poprzedni = nullptr;
    o.ok = "Button1";
    o.pole = "CzasMask1Edit";
    o.dobra = QStringLiteral("12:34");
    o.zla = QStringLiteral("45:60");  // 45 minutes and 60 seconds are refused: the old time shows again
    o.poOdmowie = QStringLiteral("00:05");
    // Pack numbers start at 1 and the table at 0, hence nr - 1. Together with zKopii this lets the
    // frame test tell the stored value from the edited copy of the same time.
    o.zModelu = [](int nr) { return czas(tablicaBiwPar[nr - 1], 1); };
    o.zKopii = [](int nr) { return czas(BiwForm ? BiwForm->kopiaCzasow(nr) : nullptr, 1); };
    // Typed over the field from its first place, digit by digit.
    o.wprowadz = [](QWidget* pole, const QString& v) {
        auto* e = qobject_cast<QLineEdit*>(pole);
        e->setFocus();
        e->setCursorPosition(0);
        // The colon is dropped and only the digits are typed: "12:34" goes in as the keys 1, 2, 3,
        // 4.
        QTest::keyClicks(e, QString(v).remove(QLatin1Char(':')));
    };
    // The list holds the packs in order, so pack nr sits at index nr - 1.
    o.wybierzObiekt = [](TEdytorForm* f, int nr) { wybierz(kontrolka<QComboBox>(f, "NumerComboBox"), nr - 1); };
    return o;
}

// Every record of the packs' objects, as the panel would get them.
std::vector<std::vector<uint8_t>> rekordyPakietow()
{
    // The order is always pack object, relays, control lines, times, so two results taken at
    // different moments can be compared with ==, which covers the number of records, their lengths
    // and their bytes.
    std::vector<std::vector<uint8_t>> w;
    auto dodaj = [&](ElementSystemu* o) {
        // The object tells its own length, because records of different kinds go into the same
        // vector.
        std::vector<uint8_t> r(size_t(o->podajDlugoscBloku()));
        o->kodujBlok(r.data());
        w.push_back(std::move(r));
    };
    dodaj(biw);
    for (int i = 0; i < liczbaBiw * TBiwForm::PRZEKAZNIKOW; ++i)
        dodaj(tablicaBiwPk[i]);
    for (int i = 0; i < liczbaBiw * TBiwForm::LINII; ++i)
        dodaj(tablicaBiwLk[i]);
    for (int i = 0; i < liczbaBiw; ++i)
        dodaj(tablicaBiwPar[i]);
    return w;
}

// A configuration with packs and the pack editor shown (not waited for).
struct EdytorBiw {
    // A member, so the environment exists as soon as the fixture does. Tests change the model
    // between creating the fixture and calling otworz(), and the editor then starts from those
    // values.
    Srodowisko srodowisko{TYP_Z_PAKIETAMI};
    // Null until otworz(); the other helpers look up controls in it and must be called after that.
    TBiwForm* f = nullptr;

    void otworz()
    {
        f = utworzForme(BiwForm, static_cast<QWidget*>(nullptr));
        f->show();
    }
    void pakiet(int nr) { wybierz(kontrolka<QComboBox>(f, "NumerComboBox"), nr - 1); }
    void ok() { kontrolka<QAbstractButton>(f, "Button1")->click(); }
    // Runs `akcja` in the relay (Pk) or control line (Lk) editor, then its OK.
    void wPodrzednym(const char* rodzaj, std::function<void(QWidget*)> akcja)
    {
        // "Pk" gives BiwPkForm and "Lk" gives BiwLkForm, the object name by which the window is
        // recognised.
        const QString forma = QStringLiteral("Biw%1Form").arg(QLatin1String(rodzaj));
        bool bylo = false;
        // The handler is set up before the button is clicked, because the click does not return
        // until the modal editor has closed. A failed check inside akcja normally returns only
        // from akcja, so the OK click below it still closes the window.
        wOknie(forma, [&](QWidget* m) {
            akcja(m);
            bylo = true;
            kontrolka<QAbstractButton>(m, "Button1")->click();
        });
        kontrolka<QAbstractButton>(f, rodzaj[0] == 'P' ? "PkKonfButton" : "LkKonfButton")->click();
        // Catches an editor that never opened, in which case the checks in akcja would have been
        // skipped silently. A failure here leaves only this helper; the test is marked as failed
        // but its function runs on.
        QVERIFY(bylo);
    }
    // The destructor body runs before the members are destroyed, so the form is deleted while the
    // environment still exists.
    ~EdytorBiw() { delete BiwForm; }
};

QString liniaPodgladu(QPlainTextEdit* p, int i)
{
    // value() returns an empty string for a line that is not there, so a short preview fails the
    // comparison rather than reading past the list.
    return p->toPlainText().split(QLatin1Char('\n')).value(i);
}

}  // namespace

// There is no init() or cleanup() here. Tests that need packs hold their environment in a local
// object, so it is taken down even when a failed check returns early.
class TestBiw : public QObject {
    Q_OBJECT

public:
    // On the offscreen platform, the 800x600 screen of the larger-font check
    // (a real display, as under Xvfb, keeps its own).
    static void initMain()
    {
        // QTEST_MAIN calls initMain() before it creates the application object, so the platform
        // has to be read from the environment variable. The prefix comparison also accepts a value
        // with options after the name, such as "offscreen:...".
        if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen")))
            pomoc_gui::ustalEkranTestu();
    }

private slots:
    // With a larger system font (120 dpi) on an 800x600 screen the pack
    // editor and the relay and control line editors it opens fit the screen,
    // and none of their buttons needs sideways scrolling.
    void largerFontKeepsTheButtonsInView_data()
    {
        // Each row is the object name of one window; the same string later decides how that window
        // is reached.
        QTest::addColumn<QString>("okno");
        for (const char* okno : {"BiwForm", "BiwPkForm", "BiwLkForm"})
            QTest::newRow(okno) << QString::fromLatin1(okno);
    }
    void largerFontKeepsTheButtonsInView()
    {
        QFETCH(QString, okno);
        // Declared before the editor, so the forms are created with the larger font and are gone
        // before this object is destroyed.
        pomoc_gui::WiekszaCzcionka czcionka;
        EdytorBiw e;
        e.otworz();
        // Sizes and positions mean something only once the window is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(e.f));
        // Set only at the end of the lambda. A failed check there returns from the lambda alone,
        // and a window that never opened would not run it, so the flag is checked once more at the
        // end of the test.
        bool sprawdzone = false;
        auto sprawdz = [&sprawdzone](QWidget* w) {
            QCOMPARE(w->screen()->availableGeometry().size(), QSize(800, 600));
            // Lets pending layout and resize events run before the picture is taken and the
            // buttons are measured.
            QApplication::processEvents();
            pomoc_gui::zrzutOkna(w, w->objectName());
            pomoc_gui::sprawdzPrzyciskiBezPrzewijaniaWBok(w);
            sprawdzone = true;
        };
        // The pack editor is already open and is checked directly. The other two are modal, so
        // their check has to run inside the window handler of wPodrzednym.
        if (okno == QStringLiteral("BiwForm"))
            sprawdz(e.f);
        else
            e.wPodrzednym(okno == QStringLiteral("BiwPkForm") ? "Pk" : "Lk", sprawdz);
        QVERIFY(sprawdzone);
    }

    void ramka_data() { daneRamki(); }
    void ramka() { sprawdzRamke(opisBiw()); }

    void timesThroughTheEditorsFields_data()
    {
        // k is the number of the time, stary the value stored beforehand, wpisany the text put
        // into the field and pokazany what field and copy must hold afterwards.
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("stary");
        QTest::addColumn<QString>("wpisany");
        QTest::addColumn<QString>("pokazany");
        // A time above its own limit is cut down to that limit. The rows for times 4 and 6 show
        // that limits differ: 02:00 and 01:00 against 30:00 here.
        QTest::newRow("35:20 gives 30:00") << 1 << "00:05"
                                           << "35:20"
                                           << "30:00";
        // Unlike 35:20, this entry is not cut to 30:00 but refused as a whole, so the stored 07:00
        // comes back.
        QTest::newRow("45:00 keeps the old time") << 1 << "07:00"
                                                  << "45:00"
                                                  << "07:00";
        QTest::newRow("time 4: 05:00 gives 02:00") << 4 << "00:10"
                                                   << "05:00"
                                                   << "02:00";
        QTest::newRow("time 6: 01:30 gives 01:00") << 6 << "00:20"
                                                   << "01:30"
                                                   << "01:00";
        QTest::newRow("a cleared field keeps the old time") << 7 << "03:15"
                                                            << "__:__"
                                                            << "03:15";
    }
    void timesThroughTheEditorsFields()
    {
        QFETCH(int, k);
        QFETCH(QString, stary);
        QFETCH(QString, wpisany);
        QFETCH(QString, pokazany);
        EdytorBiw e;
        BiwPar* par = tablicaBiwPar[2 - 1];
        // The text is split by position: "07:00" gives 7 from the first two characters and 0 from
        // those after the colon. The setters return 0 when they accept a value, so a row with a
        // starting time they refuse fails here.
        QCOMPARE(par->ustalMinutyCzasu(k, stary.left(2).toInt()), 0);
        QCOMPARE(par->ustalSekundyCzasu(k, stary.mid(3).toInt()), 0);
        e.otworz();
        e.pakiet(2);
        // One field serves all packs and shows the time of the selected one, so this pointer stays
        // usable after the pack is changed below.
        auto* pole = kontrolka<TPoleCzasu>(e.f, nazwaWiersza("CzasMask%1Edit", k).toLatin1().constData());
        QCOMPARE(pole->text(), stary);
        pole->zastosujTekst(wpisany);
        QCOMPARE(pole->displayText(), pokazany);
        // The edit must be in the editor's copy of pack 2 while the model still holds the old
        // time.
        QCOMPARE(czas(e.f->kopiaCzasow(2), k), pokazany);
        QCOMPARE(czas(par, k), stary);
        // Another pack shows its own time; OK writes the edited one.
        e.pakiet(1);
        QCOMPARE(pole->text(), czas(tablicaBiwPar[0], k));
        // Pack 1 is on display at this point, so the check after the click proves that OK also
        // stores the edits of a pack that is no longer shown.
        e.ok();
        QCOMPARE(czas(par, k), pokazany);
    }

    void relayListsStoreTheirCodes()
    {
        EdytorBiw e;
        e.otworz();
        e.wPodrzednym("Pk", [&](QWidget* m) {
            auto* pk9 = kontrolka<QComboBox>(m, "Pk9ComboBox");
            QVERIFY(!pk9->isEditable());
            // List positions are not codes: the list has 13 items, and the last one, index 12,
            // stands for code 15.
            QCOMPARE(pk9->count(), 13);
            wybierz(pk9, 12);
            QCOMPARE(pk9->currentText(), QStringLiteral("15 - Sygn. hermetyzacji (uszczelnienia)"));
            QCOMPARE(e.f->kopiaPrzekaznika(1, 9)->podajFunkcje(), 15);
            // Each relay has its own list. Index 3 for relay 2 and index 2 for relay 3 both mean
            // code 16, and index 1 for relay 1 means code 2, as the checks after OK show.
            wybierz(kontrolka<QComboBox>(m, "Pk2ComboBox"), 3);
            wybierz(kontrolka<QComboBox>(m, "Pk3ComboBox"), 2);
            wybierz(kontrolka<QComboBox>(m, "Pk1ComboBox"), 1);
            kontrolka<QCheckBox>(m, "Pk12CheckBox")->click();
        });
        // Index 8 is relay 9 of pack 1. The relay editor's own OK has been clicked by now, so that
        // button passes the choice only to the pack editor's copies.
        QCOMPARE(tablicaBiwPk[8]->podajFunkcje(), 0);  // nothing reaches the model before OK
        // Pack 2's relays show nothing of pack 1.
        e.pakiet(2);
        // The same window is used for whichever pack is selected, so a choice left over from pack
        // 1 would show up here.
        e.wPodrzednym("Pk", [](QWidget* m) {
            QCOMPARE(kontrolka<QComboBox>(m, "Pk9ComboBox")->currentIndex(), 0);
            QVERIFY(!kontrolka<QCheckBox>(m, "Pk12CheckBox")->isChecked());
            QCOMPARE(kontrolka<QComboBox>(m, "Pk4ComboBox")->currentText(),
                     QStringLiteral("  4 - Sygnalizator uruchomienia"));
        });
        e.ok();
        QCOMPARE(tablicaBiwPk[8]->podajFunkcje(), 15);
        QCOMPARE(tablicaBiwPk[1]->podajFunkcje(), 16);
        QCOMPARE(tablicaBiwPk[2]->podajFunkcje(), 16);
        QCOMPARE(tablicaBiwPk[0]->podajFunkcje(), 2);
        // Goes through all 16 relays of pack 1, so a tick stored for the wrong relay is found as
        // well as a missing one.
        for (int r = 1; r <= 16; ++r)
            QCOMPARE(int(tablicaBiwPk[r - 1]->podajKontroleCiaglosci()), r == 12 ? 1 : 0);
        uint8_t rekord[BiwPk::DLUGOSC];
        tablicaBiwPk[11]->kodujBlok(rekord);
        // In the encoded record the continuity check is the top bit of byte 3, so the tick must
        // also reach the bytes and not just the getter.
        QVERIFY(rekord[3] & 0x80);
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }

    // A code the list does not offer shows as such and stays stored.
    void codeOutsideTheListIsShownAndKept_data()
    {
        // The rows set kod in relay or line nr of pack 1. The same code can be in one relay's list
        // and absent from another's: 16 is listed for relay 16 but not for relay 7.
        QTest::addColumn<QString>("rodzaj");
        QTest::addColumn<int>("nr");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("pokazany");
        QTest::newRow("relay 2 code 9") << "Pk" << 2 << 9 << "(kod 9)";
        QTest::newRow("relay 1 code 0") << "Pk" << 1 << 0 << "(kod 0)";
        QTest::newRow("relay 3 code 4") << "Pk" << 3 << 4 << "(kod 4)";
        QTest::newRow("relay 7 code 16") << "Pk" << 7 << 16 << "(kod 16)";
        QTest::newRow("relay 16 code 16 is listed") << "Pk" << 16 << 16 << "16 - Elektrozawór wspólny";
        QTest::newRow("line 7 code 13") << "Lk" << 7 << 13 << "(kod 13)";
    }
    void codeOutsideTheListIsShownAndKept()
    {
        QFETCH(QString, rodzaj);
        QFETCH(int, nr);
        QFETCH(int, kod);
        QFETCH(QString, pokazany);
        EdytorBiw e;
        const bool przekaznik = rodzaj == QStringLiteral("Pk");
        if (przekaznik)
            tablicaBiwPk[nr - 1]->ustalFunkcje(kod);
        else
            tablicaBiwLk[nr - 1]->ustalFunkcje(kod);
        // Taken after the code is set and before the editor opens, so it holds the unlisted code
        // that OK has to leave alone.
        const auto przed = rekordyPakietow();
        e.otworz();
        // Builds the control's name, for example "Pk" + 2 + "ComboBox". The byte array is a local
        // of the test, so the pointer from constData() is still valid when the window handler
        // runs.
        const QByteArray lista = (rodzaj + QString::number(nr) + QStringLiteral("ComboBox")).toLatin1();
        e.wPodrzednym(przekaznik ? "Pk" : "Lk", [&](QWidget* m) {
            auto* c = kontrolka<QComboBox>(m, lista.constData());
            // An unlisted code leaves the list without a selection, index -1, where currentText()
            // is empty; the "(kod 9)" text is then the placeholder.
            const QString widac = c->currentIndex() < 0 ? c->placeholderText() : c->currentText();
            QCOMPARE(widac, pokazany);
        });
        e.ok();
        // Compares the bytes of all packs, so a code replaced by a listed one, or any other side
        // effect of OK, is found.
        QVERIFY(rekordyPakietow() == przed);
    }

    void universalLineShowsItsMessageAndEditButton()
    {
        EdytorBiw e;
        e.otworz();
        e.pakiet(2);
        const QString wlasny = QStringLiteral("GAZ W SERWEROWNI");
        e.wPodrzednym("Lk", [&](QWidget* m) {
            auto* memo = kontrolka<QPlainTextEdit>(m, "Komunikat4Memo");
            auto* modyfikuj = kontrolka<QPushButton>(m, "Modyfikuj4Button");
            // isHidden() reports the button's own state. isVisible() would also be false if only a
            // parent were not shown.
            QVERIFY(modyfikuj->isHidden());
            wybierz(kontrolka<QComboBox>(m, "Lk4ComboBox"), 11);
            // Preview lines are padded with spaces to 32 characters: this text has 30, so two
            // spaces follow.
            QCOMPARE(liniaPodgladu(memo, 0), QStringLiteral("STAND. KOMUNIKAT ALARMU TECHN.  "));
            QCOMPARE(liniaPodgladu(memo, 1), QStringLiteral("LINII UNIWERSALNEJ NR           "));
            QVERIFY(!modyfikuj->isHidden());
            // Only the row whose function was changed may get its button; the other rows must stay
            // as they were.
            for (int l = 1; l <= TBiwLkForm::LINII; ++l)
                if (l != 4)
                    QVERIFY(kontrolka<QPushButton>(m, nazwaWiersza("Modyfikuj%1Button", l).toLatin1().constData())
                                ->isHidden());
            // The message editor writes line 4 of pack 2: index 14 of the copies.
            QString tytul;
            // Set up while the line editor is still open and before its button is clicked, since
            // the message editor is a second modal window on top of the first. The title is kept
            // in an outer variable because k is gone when it is compared.
            wOknie(QStringLiteral("KomunikatForm"), [&](QWidget* k) {
                tytul = k->windowTitle();
                wpisz(kontrolka(k, "KomPart1Edit"), wlasny, false);
                wpisz(kontrolka(k, "KomPart2Edit"), QString(), false);
                kontrolka<QAbstractButton>(k, "OKButton")->click();
            });
            modyfikuj->click();
            QCOMPARE(tytul, QStringLiteral("Linia kontrolna BIW - komunikat alarmu technicznego"));
            QCOMPARE(liniaPodgladu(memo, 0), TKomunikatForm::linia(wlasny));
            // The second part was left empty, so its line becomes 32 spaces and nothing of the
            // standard text remains.
            QCOMPARE(liniaPodgladu(memo, 1), QString(32, QLatin1Char(' ')));
            // Picking the same function again keeps the user's message.
            wybierz(kontrolka<QComboBox>(m, "Lk4ComboBox"), 11);
            QCOMPARE(liniaPodgladu(memo, 0), TKomunikatForm::linia(wlasny));
            // Code 6 brings its standard text; code 0 blanks it and hides the button.
            auto* memo5 = kontrolka<QPlainTextEdit>(m, "Komunikat5Memo");
            wybierz(kontrolka<QComboBox>(m, "Lk5ComboBox"), 6);
            QCOMPARE(liniaPodgladu(memo5, 0), TKomunikatForm::linia(QStringLiteral("WYPŁYW ŚRODKA GAŚNICZEGO")));
            // Function 11 is chosen in between to bring the button up, so the check after code 0
            // proves that it is hidden again.
            wybierz(kontrolka<QComboBox>(m, "Lk5ComboBox"), 11);
            QVERIFY(!kontrolka<QPushButton>(m, "Modyfikuj5Button")->isHidden());
            wybierz(kontrolka<QComboBox>(m, "Lk5ComboBox"), 0);
            QCOMPARE(liniaPodgladu(memo5, 0), QString(32, QLatin1Char(' ')));
            QVERIFY(kontrolka<QPushButton>(m, "Modyfikuj5Button")->isHidden());
        });
        e.ok();
        BiwLk* lk = tablicaBiwLk[(2 - 1) * 11 + 4 - 1];
        QCOMPARE(lk->podajFunkcje(), 11);
        QCOMPARE(doEkranu(lk->podajKomunikat(1)), TKomunikatForm::linia(wlasny));
        QCOMPARE(tablicaBiwLk[(2 - 1) * 11 + 5 - 1]->podajFunkcje(), 0);
    }

    // The OK in the name is the answer to the question that Cancel raises, not the editor's own OK
    // button.
    void anulujThenOkLeavesTheModelUnchanged()
    {
        EdytorBiw e;
        const auto przed = rekordyPakietow();
        e.otworz();
        e.pakiet(3);
        kontrolka<QRadioButton>(e.f, "ZadeklarowanyRadioButton")->click();
        kontrolka<TPoleCzasu>(e.f, "CzasMask2Edit")->zastosujTekst(QStringLiteral("12:00"));
        kontrolka<QRadioButton>(e.f, "PrzyciskRadioGroup_1")->click();
        e.wPodrzednym("Pk", [](QWidget* m) { wybierz(kontrolka<QComboBox>(m, "Pk5ComboBox"), 0); });
        e.wPodrzednym("Lk", [](QWidget* m) { wybierz(kontrolka<QComboBox>(m, "Lk2ComboBox"), 7); });
        // Confirms that the edits did reach the copies. Without this, unchanged records after
        // cancelling would prove nothing.
        QCOMPARE(e.f->kopiaPrzekaznika(3, 5)->podajFunkcje(), 0);
        QCOMPARE(e.f->kopiaLinii(3, 2)->podajFunkcje(), 7);
        QString pytanie;
        // The answer is prepared before the click that raises the question; pytanie receives the
        // text of the box.
        odpowiedz(QMessageBox::Ok, &pytanie);
        kontrolka<QAbstractButton>(e.f, "AnulujButton")->click();
        // Waits for the window to go, since it need not be closed yet when click() returns.
        QTRY_VERIFY(!e.f->isVisible());
        QCOMPARE(pytanie, QStringLiteral("Uwaga! Zmiany będą anulowane!"));
        QVERIFY(rekordyPakietow() == przed);
        QCOMPARE(int(centrala->czyZmiany()), 0);
        QVERIFY(!e.f->kopiaCzasow(1));  // the copies are gone
        // The next opening starts on pack 1 with the stored values.
        e.f->show();
        QCOMPARE(e.f->podajNumer(), 1);
        QCOMPARE(kontrolka<QComboBox>(e.f, "NumerComboBox")->currentText(), QStringLiteral("BIW 1"));
        e.pakiet(3);
        // Pack 3 is the one edited before cancelling: it is undeclared again, and time 2 reads
        // 00:05 instead of 12:00.
        QVERIFY(kontrolka<QRadioButton>(e.f, "NiezadeklarowanyRadioButton")->isChecked());
        QCOMPARE(kontrolka<QLineEdit>(e.f, "CzasMask2Edit")->text(), QStringLiteral("00:05"));
        odpowiedz(QMessageBox::Ok);
        e.f->close();
        QTRY_VERIFY(!e.f->isVisible());
    }

    // What the panel sent, also values the setters would not take, goes
    // through the copies and back by OK unchanged.
    void okWithoutEditsKeepsEveryRecord()
    {
        EdytorBiw e;
        uint8_t r[BiwPar::DLUGOSC] = {};
        // The current record serves as the base, so only the bytes set below differ from a valid
        // one.
        tablicaBiwPar[0]->kodujBlok(r);
        // Minutes of time k are at byte 2k and its seconds at 2k + 1: bytes 2 and 3 for time 1, 8
        // and 9 for time 4. Both values lie above the limits the fields apply, 30:00 and 02:00, so
        // any correction on the way would change the record.
        r[2] = 30, r[3] = 10;  // time 1 at 30:10
        r[8] = 5, r[9] = 30;   // time 4 at 05:30
        r[14] = 7;             // hold algorithm 7
        QCOMPARE(tablicaBiwPar[0]->dekodujBlok(r, BiwPar::DLUGOSC), 0);
        tablicaBiwPk[1]->ustalFunkcje(9);
        tablicaBiwPk[1]->ustalKontroleCiaglosci(1);
        tablicaBiwLk[2]->ustalKomAlm(std::string("WLASNY KOMUNIKAT LINII 3"));
        tablicaBiwLk[3]->ustalFunkcje(11);
        // The lengths are given explicitly to get a zero character inside the message, 14
        // characters in all. Text handled as a C string would end after ZMIENIONY and lose the
        // rest.
        tablicaBiwLk[3]->ustalKomAlm(std::string("ZMIENIONY", 9) + std::string(1, '\0') + "ZERO");
        biw->ustalZadeklarowany(2, 1);
        const auto przed = rekordyPakietow();
        e.otworz();
        QCOMPARE(kontrolka<QLineEdit>(e.f, "CzasMask4Edit")->text(), QStringLiteral("05:30"));
        // Opening both editors and confirming them without a change also sends the relays and
        // lines through their lists and back.
        e.wPodrzednym("Pk", [](QWidget*) {});
        e.wPodrzednym("Lk", [](QWidget*) {});
        e.ok();
        QVERIFY(rekordyPakietow() == przed);
        // OK marks the configuration as changed even though the records are identical.
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }

    void noPacksNothingToOpen()
    {
        Srodowisko s(6);
        QCOMPARE(liczbaBiw, 0);
        // Has to exist before otworzBiw(). If a dialog did open, the step would close it with
        // done(0), so the test would fail on the recorded window instead of waiting in a modal
        // loop.
        pomoc_gui::Odpowiedzi straz(0);
        straz.krok([](QWidget* m) { return qobject_cast<QDialog*>(m) != nullptr; },
                   [](QWidget* m) { static_cast<QDialog*>(m)->done(0); }, {false, true, false});
        otworzBiw(nullptr);
        QCOMPARE(straz.widziane, QStringList());
        QVERIFY(!BiwForm);
    }

    // With a language library the captions, the function items (by their
    // codes) and the buttons of every row come from it.
    void captionsComeFromTheLanguageLibrary()
    {
        // clang-format off
        static const std::string biblioteka = pomoc::zbudujBiblioteke(
            {{9, 1,
              {{26001, "BIW packs"}, {26015, "Valve 1 time"}, {28001, "BIW relays"}, {28010, "Dry contact"},
               {28026, "15 - Sealing"}, {27029, "11 - Universal input"}, {27007, "Edit"}}}});
        // clang-format on
        pomoc_gui::Program p(TYP_Z_PAKIETAMI);
        QFile plik(p.sciezka(QStringLiteral("English_lang.dll")));
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(QByteArray::fromStdString(biblioteka));
        // Closing flushes the buffered bytes to disk before the language is switched.
        plik.close();
        QVERIFY(language->set("english"));
        // Created after the language is set, so its captions can come from the library.
        TBiwForm* f = utworzForme(BiwForm, static_cast<QWidget*>(MainForm));
        f->show();
        QCOMPARE(f->windowTitle(), QStringLiteral("BIW packs"));
        QCOMPARE(kontrolka<QLabel>(f, "Czas1Label")->text(), QStringLiteral("Valve 1 time"));
        // The library built above has no text for this label, so the built-in Polish caption
        // stays.
        QCOMPARE(kontrolka<QLabel>(f, "Czas6Label")->text(), QStringLiteral("Czas opóźnienia GASZENIA"));
        QStringList pk, lk;
        wOknie(QStringLiteral("BiwPkForm"), [&](QWidget* m) {
            // Code 15 is at index 12 in the list of relay 9 and at index 15 in that of relay 16,
            // yet both show the single library entry "15 - Sealing". Code 14 has no entry and
            // keeps its own text.
            pk << m->windowTitle() << kontrolka<QLabel>(m, "Label15")->text() << kontrolka<QLabel>(m, "Label13")->text()
               << kontrolka<QComboBox>(m, "Pk9ComboBox")->itemText(12)
               << kontrolka<QComboBox>(m, "Pk16ComboBox")->itemText(15)
               << kontrolka<QComboBox>(m, "Pk16ComboBox")->itemText(14);
            static_cast<QDialog*>(m)->accept();
        });
        kontrolka<QAbstractButton>(f, "PkKonfButton")->click();
        QCOMPARE(pk, QStringList({"BIW relays", "Dry contact", "Potencjałowy", "15 - Sealing", "15 - Sealing",
                                  "14 - Sygn. stanu wyładowania"}));
        // Rows 11 and 3 are read to show that the translated texts reach rows other than the
        // first.
        wOknie(QStringLiteral("BiwLkForm"), [&](QWidget* m) {
            lk << kontrolka<QComboBox>(m, "Lk11ComboBox")->itemText(11) << kontrolka<QPushButton>(m, "Modyfikuj3Button")->text();
            static_cast<QDialog*>(m)->accept();
        });
        kontrolka<QAbstractButton>(f, "LkKonfButton")->click();
        QCOMPARE(lk, QStringList({"11 - Universal input", "Edit"}));
        odpowiedz(QMessageBox::Ok);
        f->close();
        QTRY_VERIFY(!f->isVisible());
    }

    void menuItemOpensTheEditorModally()
    {
        // The menu belongs to the main window, so this test needs the whole program and not just
        // an environment.
        pomoc_gui::Program p(TYP_Z_PAKIETAMI);
        QVERIFY(MainForm->pozycja("PakietyBIW1")->isVisible());
        bool modalne = false;
        QWidget* rodzic = nullptr;
        // Modality and parent can be read only while the editor is open; they are kept in locals
        // and compared after it has closed.
        wOknie(QStringLiteral("BiwForm"), [&](QWidget* f) {
            modalne = f->isModal();
            rodzic = f->parentWidget();
            wybierz(kontrolka<QComboBox>(f, "NumerComboBox"), 1);
            kontrolka<QRadioButton>(f, "ZadeklarowanyRadioButton")->click();
            kontrolka<QAbstractButton>(f, "Button1")->click();
        });
        // trigger() returns once the handler has closed the editor. Had the handler not run,
        // modalne would still be false and the next check would fail.
        MainForm->pozycja("PakietyBIW1")->trigger();
        QVERIFY(modalne);
        QCOMPARE(rodzic, static_cast<QWidget*>(MainForm));
        QCOMPARE(biw->podajZadeklarowany(2), 1);
        QCOMPARE(int(centrala->czyZmiany()), 1);
    }
};

QTEST_MAIN(TestBiw)
#include "test_biw.moc"
