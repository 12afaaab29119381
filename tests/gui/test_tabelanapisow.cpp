// Every caption is written twice: in its window (the text its control is
// built with, or a caption table's own Polish text) and in the program's own
// table under its text id. The window's text is what shows while no language
// library can be used, the table's text otherwise; the two must be one text,
// so an edit in one place fails here at once. Every window of the
// whole-window tests' list is checked, the link windows included.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/ramka/kontrolki.h"
#include "language.h"
#include "pomoc_jezyk.h"
#include "pomoc_listaokien.h"
#include "pomoc_napisy.h"
#include "pomoc_okna.h"

namespace {

// One caption of a window: the control (empty for the window's own title),
// its text id and the text the window writes for it itself.
struct Podpis {
    QString kontrolka;
    int id;
    QString wOknie;
};

// A caption whose window text and table text differ on purpose (the window
// keeps a shorter or older wording of its own): both texts as they must be.
struct Roznica {
    const char* okno;
    const char* kontrolka;  // "": the window's title
    int id;
    const char* wOknie;
    const char* wTabeli;
};

const Roznica ROZNICE[] = {
    {"MainForm", "ElementyHIB1", 1017, "Elementy HIB", "Elementy HIB/HOF"},
    {"MainForm", "Pamizdarze1", 1024, "Odczyt pamięci", " Odczyt pamięci "},
    {"HibForm", "", 49001, "HIB", "HIB/HOF"},
    {"HibForm", "GroupBox1", 49004, "Numer HIB", "Numer HIB/HOF"},
    {"JavForm", "", 45001, "JAV", "JAV 7000"},
    {"JavForm", "KomUszkP1Label", 45004, "Komunikat uszkodzenia niemaskowalnego wyjścia P1",
     "Komunikat uszkodzenia niemaskowalnego wyjścia PK1"},
    {"JavForm", "KomAlmP1Label", 45005, "Komunikat alarmu technicznego wyjścia P1",
     "Komunikat alarmu technicznego wyjścia PK1"},
    {"JavForm", "KomUszkP2Label", 45006, "Komunikat uszkodzenia niemaskowalnego wyjścia P2",
     "Komunikat uszkodzenia niemaskowalnego wyjścia PK2"},
    {"JavForm", "KomAlmP2Label", 45007, "Komunikat alarmu technicznego wyjścia P2",
     "Komunikat alarmu technicznego wyjścia PK2"},
    {"JavForm", "KomUszkP3Label", 45008, "Komunikat uszkodzenia niemaskowalnego wyjścia P3",
     "Komunikat uszkodzenia niemaskowalnego wyjścia PK3"},
    {"JavForm", "KomAlmP3Label", 45009, "Komunikat alarmu technicznego wyjścia P3",
     "Komunikat alarmu technicznego wyjścia PK3"},
    {"BiwForm", "PrzyciskRadioGroup", 26007, "Funkcja 'WSTRZYMANIE GASZENIA'", "Funkcja 'STOP GASZENIA'"},
    {"BiwForm", "Czas1Label", 26015, "Czas wysterowania PK \"ELEKTROZAWÓR 1\"", "Czas wysterowania PK 'ELEKTROZAWÓR 1'"},
    {"BiwForm", "Czas2Label", 26016, "Czas wysterowania PK \"ELEKTROZAWÓR 2\"", "Czas wysterowania PK 'ELEKTROZAWÓR 2'"},
    {"BiwForm", "Czas3Label", 26017, "Czas wysterowania PK \"ELEKTROZAWÓR 3\"", "Czas wysterowania PK 'ELEKTROZAWÓR 3'"},
    {"BiwForm", "Czas7Label", 26031, "Czas wysterowania PK \"ELEKTROZAWÓR WSPÓLNY\"",
     "Czas wysterowania PK 'ELEKTROZAWÓR WSPÓLNY'"},
    {"BiwForm", "SygnalizacjaRadioGroup_0", 26027, "na podstawie zadziałania PK", " na podstawie zadziałania PK"},
    {"BiwForm", "SygnalizacjaRadioGroup_1", 26028, "na podstawie sygnału z LK", " na podstawie sygnału z LK"},
    {"BiwForm", "PrzyciskRadioGroup_0", 26029, "realizacja wg. ALGORYTMU 1", " realizacja wg. ALGORYTMU 1"},
    {"BiwForm", "PrzyciskRadioGroup_1", 26030, "realizacja wg. ALGORYTMU 2", " realizacja wg. ALGORYTMU 2"},
    {"WyslKonfForm", "JavCheckBox", 1046, "JAV 7000", "Elementy JAV"},
};

const Roznica* roznica(const QString& okno, const Podpis& p)
{
    for (const Roznica& r : ROZNICE)
        if (okno == QLatin1String(r.okno) && p.kontrolka == QLatin1String(r.kontrolka) && p.id == r.id)
            return &r;
    return nullptr;
}

// The captions of `okno` whose window text is not the table's text of their
// id, one line each naming the window, the control and the id. The texts are
// compared as they are: the caption routine puts the table's text in place of
// the window's whole, accelerator marks and blanks included. An id the table
// has no text for shows the window's text alone, so there is nothing to
// differ; a difference on purpose must be the one listed in ROZNICE.
QStringList rozneOdTabeli(const QString& okno, const std::vector<Podpis>& podpisy)
{
    QStringList rozne;
    for (const Podpis& p : podpisy) {
        const QString wTabeli = QString::fromUtf8(tekstWlasnyUtf8(p.id));
        if (wTabeli.isEmpty())
            continue;
        const Roznica* r = roznica(okno, p);
        if (r ? p.wOknie == QString::fromUtf8(r->wOknie) && wTabeli == QString::fromUtf8(r->wTabeli)
              : p.wOknie == wTabeli)
            continue;
        rozne << QStringLiteral("%1 %2 %3: \"%4\" in the window, \"%5\" in the table%6")
                     .arg(okno, p.kontrolka.isEmpty() ? QStringLiteral("(title)") : p.kontrolka)
                     .arg(p.id)
                     .arg(p.wOknie, wTabeli, r ? QStringLiteral(" (listed as a difference on purpose)") : QString());
    }
    return rozne;
}

// The rows of a window's caption table. A control named by several rows
// shows the text of the last (the routine applies them in order), so only
// that row is compared; a row whose control the window does not have is a
// caption that never shows, and is reported.
QStringList rozneWierszeTabeli(TDialogForm* okno)
{
    std::vector<Podpis> podpisy;
    QStringList bezKontrolki;
    kazdyNapis(okno, [&](const Napis& n, QObject* k, const QString& wOknie) {
        const QString nazwa = n.kontrolka ? QString::fromLatin1(n.kontrolka) : QString();
        if (!k) {
            bezKontrolki << QStringLiteral("%1 %2 %3: no such control").arg(okno->objectName(), nazwa).arg(n.id);
            return;
        }
        const auto wczesniejszy = std::find_if(podpisy.begin(), podpisy.end(),
                                               [&](const Podpis& p) { return p.kontrolka == nazwa; });
        if (wczesniejszy != podpisy.end())
            podpisy.erase(wczesniejszy);
        podpisy.push_back({nazwa, n.id, wOknie});
    });
    if (podpisy.empty())
        bezKontrolki << okno->objectName() + QStringLiteral(": no caption table");
    return bezKontrolki + rozneOdTabeli(okno->objectName(), podpisy);
}

// Fails the test with the captions that differ, one warning each (a single
// message would be cut short).
void sprawdzRozne(const QStringList& rozne)
{
    for (const QString& r : rozne)
        qWarning("%s", qPrintable(r));
    QVERIFY2(rozne.isEmpty(), qPrintable(QStringLiteral("%1 captions differ from the table, the first: %2")
                                             .arg(rozne.size())
                                             .arg(rozne.value(0))));
}

// --- windows that caption themselves from a table of their own

// A text of a language library that names its id.
QString znacznik(int id) { return QStringLiteral("{{%1}}").arg(id); }

// The id a marker names; 0 for a text that is no marker.
int idZnacznika(const QString& t)
{
    static const QRegularExpression wzor(QStringLiteral("^\\{\\{([0-9]+)\\}\\}$"));
    const auto m = wzor.match(t);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A language library whose text of every id of the program's table is the
// id's marker.
const std::string& bibliotekaZnacznikow()
{
    static const std::string b = [] {
        std::vector<std::pair<int, std::string>> teksty;
        for (int id = 1; id < 65536; ++id)
            if (*tekstWlasnyUtf8(id))
                teksty.emplace_back(id, znacznik(id).toStdString());
        return pomoc::zbudujBiblioteke({{9, 1, teksty}});
    }();
    return b;
}

// The caption a control shows: a group box's or menu's title, a button's,
// label's or menu item's text, else the window title.
QString napisKontrolki(QObject* o)
{
    for (const char* wlasciwosc : {"title", "text"}) {
        const QVariant v = o->property(wlasciwosc);
        if (v.typeId() == QMetaType::QString)
            return v.toString();
    }
    auto* w = qobject_cast<QWidget*>(o);
    return w ? w->windowTitle() : QString();
}

// The captions `okno` gives through its caption routine `napisz`, learned by
// running it while the marker library is the language: each control of the
// window that then shows a marker is captioned by that id, and the text the
// routine kept from before its first change is the window's own. A control
// whose kept text is a marker itself got the marker from elsewhere (a text
// set by the window's code, not by a caption table) and is left out.
std::vector<Podpis> podpisyZeZnacznikow(QWidget* okno, const std::function<void()>& napisz)
{
    napisz();
    std::vector<Podpis> podpisy;
    QList<QObject*> obiekty{okno};
    for (QObject* o : okno->findChildren<QObject*>())
        obiekty << o;
    for (QObject* o : obiekty) {
        const int id = idZnacznika(napisKontrolki(o));
        if (!id)
            continue;
        const QString wOknie = napisUkladu(o);
        if (!idZnacznika(wOknie))
            podpisy.push_back({o == okno ? QString() : o->objectName(), id, wOknie});
    }
    return podpisy;
}

// --- the windows of the list

// The captions a window of the list with no caption table of its own gives
// itself as it opens (the program's and the link's windows caption
// themselves in code): learned by opening it twice. Once with the marker
// library as the language: each control then showing a marker is captioned
// by that id. Once with no language service at all: each caption the window
// writes with a Polish text of its own shows that text; one it takes from
// the layout is left as the first opening wrote it, and its kept layout
// text is the window's.
void podpisyOtwarcia(const pomoc_gui::Program& p, const OknoListy& o, std::vector<Podpis>& podpisy)
{
    pomoc::zapisz(p.sciezka(QStringLiteral("znaczniki_Lang.dll")).toStdString(), bibliotekaZnacznikow());
    language->ustalNazwe("znaczniki");
    QCOMPARE(language->load(), 1);
    std::vector<std::pair<QString, int>> ids;
    otworzOknoListy(o, [&](TDialogForm* okno) {
        QList<QObject*> obiekty{okno};
        for (QObject* k : okno->findChildren<QObject*>())
            if (!k->objectName().isEmpty())
                obiekty << k;
        for (QObject* k : obiekty)
            if (const int id = idZnacznika(napisKontrolki(k)))
                ids.emplace_back(k == okno ? QString() : k->objectName(), id);
    });
    language->ustalNazwe("polish");
    language->load();
    if (QTest::currentTestFailed())
        return;
    Language* jezyk = language;
    language = nullptr;
    otworzOknoListy(o, [&](TDialogForm* okno) {
        language = jezyk;
        for (const auto& [nazwa, id] : ids) {
            QObject* k = nazwa.isEmpty() ? okno : kontrolka<QObject>(okno, nazwa);
            if (!k)
                return;
            QString wOknie = napisKontrolki(k);
            if (idZnacznika(wOknie))
                wOknie = napisUkladu(k);
            podpisy.push_back({nazwa, id, wOknie});
        }
    });
    language = jezyk;
}

// The windows of the list that caption nothing by a text id the program's
// own table has a text for (the printout's ids have none there).
const QStringList BEZ_NAPISOW = {QStringLiteral("PostepXMLForm"), QStringLiteral("WyborLangForm"),
                                 QStringLiteral("WydrukForm")};

}  // namespace

// A window with a caption table of the test's making.
class OknoProbne : public TDialogForm {
public:
    explicit OknoProbne(std::vector<Napis> tabela) : TDialogForm(nullptr, Rodzaj::Okno)
    {
        setObjectName(QStringLiteral("OknoProbne"));
        setWindowTitle(QStringLiteral("Konfiguracja central systemu Vardo 7000"));
        nazwany(new QPushButton(QStringLiteral("Zakończ"), this), "Zakoncz1");
        nazwany(new QLabel(QStringLiteral("Odczyt pamięci"), this), "Pamiec");
        nazwany(new QGroupBox(QStringLiteral("Element liniowy"), this), "ElementGroupBox");
        nazwany(new QCheckBox(QStringLiteral("Sensor ciepła"), this), "SensorCieplaCheckBox");
        nazwany(new QLabel(QStringLiteral("Strefa"), this), "StrefyLabel");
        ustalTabeleNapisow(std::move(tabela));
    }
};

class TestTabelaNapisow : public QObject {
    Q_OBJECT

private slots:
    // The check itself. Reported: a text that differs by an accelerator mark
    // or by blanks, a row naming no control, a listed difference whose window
    // text is not the listed one. Not reported: equal texts, the earlier of
    // two rows of one control, an id the table has no text for, a row whose
    // own Polish text is the table's (whatever the control was built with),
    // a listed difference as listed.
    void differingCaptionsAreReported()
    {
        OknoProbne okno({{"", 1001},
                         {"Zakoncz1", 1007},
                         {"Pamiec", 1024},
                         {"ElementGroupBox", 48010},
                         {"ElementGroupBox", 4005},
                         {"SensorCieplaCheckBox", 42081},
                         {"StrefyLabel", 1012, "Strefy"},
                         {"Strefy1", 1012}});
        QCOMPARE(rozneWierszeTabeli(&okno),
                 (QStringList{QStringLiteral("OknoProbne Strefy1 1012: no such control"),
                              QStringLiteral("OknoProbne Zakoncz1 1007: \"Zakończ\" in the window, \"&Zakończ\" in the table"),
                              QStringLiteral("OknoProbne Pamiec 1024: \"Odczyt pamięci\" in the window, \" Odczyt pamięci \" in the table")}));
        QCOMPARE(rozneOdTabeli(QStringLiteral("JavForm"), {{QString(), 45001, QStringLiteral("JAV")}}), QStringList());
        QCOMPARE(rozneOdTabeli(QStringLiteral("JavForm"), {{QString(), 45001, QStringLiteral("JAV 7000")}}),
                 QStringList{QStringLiteral("JavForm (title) 45001: \"JAV 7000\" in the window, \"JAV 7000\" in the table "
                                            "(listed as a difference on purpose)")});
    }

    // The editors and the windows they open against the rows of their
    // caption tables.
    void editorWindowsWriteTheTablesCaptions_data()
    {
        daneOkienListy({RodzajOkna::Edytor, RodzajOkna::Podrzedne});
    }
    void editorWindowsWriteTheTablesCaptions()
    {
        QFETCH(int, okno);
        const OknoListy& o = oknaListy()[size_t(okno)];
        pomoc_gui::Program p(o.typ);
        if (!otworzOknoListy(o, [](TDialogForm* f) { sprawdzRozne(rozneWierszeTabeli(f)); }))
            QSKIP("no such objects in this configuration");
    }

    // The program's and the link's windows caption themselves in code, found
    // through the marker library.
    void programAndLinkWindowsWriteTheTablesCaptions_data()
    {
        daneOkienListy({RodzajOkna::Program, RodzajOkna::Lacze});
    }
    void programAndLinkWindowsWriteTheTablesCaptions()
    {
        QFETCH(int, okno);
        const OknoListy& o = oknaListy()[size_t(okno)];
        pomoc_gui::Program p(o.typ);
        std::vector<Podpis> podpisy;
        podpisyOtwarcia(p, o, podpisy);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(podpisy.empty() == BEZ_NAPISOW.contains(o.nazwa),
                 qPrintable(QStringLiteral("%1 captions by text id").arg(podpisy.size())));
        sprawdzRozne(rozneOdTabeli(o.nazwa, podpisy));
    }

    // The main window's menu captions itself from a table of its own, found
    // through the marker library.
    void mainWindowWritesTheTablesCaptions()
    {
        pomoc_gui::Program p(4);
        const std::string& biblioteka = bibliotekaZnacznikow();
        QVERIFY(!biblioteka.empty());
        pomoc::zapisz(p.sciezka(QStringLiteral("znaczniki_Lang.dll")).toStdString(), biblioteka);
        language->ustalNazwe("znaczniki");
        QCOMPARE(language->load(), 1);
        const std::vector<Podpis> podpisy = podpisyZeZnacznikow(MainForm, [] { MainForm->ustalNapisy(); });
        const size_t znalezione = podpisy.size();
        const QStringList rozne = rozneOdTabeli(MainForm->objectName(), podpisy);
        language->ustalNazwe("polish");
        language->load();
        // The menu alone has over thirty captions of the table.
        QVERIFY2(znalezione > 30, qPrintable(QString::number(znalezione)));
        sprawdzRozne(rozne);
    }
};

QTEST_MAIN(TestTabelaNapisow)
#include "test_tabelanapisow.moc"
