// Every caption of the menu editors shows whole: the window opens wide
// enough for each label, check box, radio button, push button and group box
// title, in Polish and with a language library whose texts are longer.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>
#include <set>

#include "pomoc_jezyk.h"
#include "forms/ramka/dialogform.h"
#include "forms/edytory/menu.h"
#include "forms/ramka/napisy.h"
#include "pomoc_edytorow.h"
#include "pomoc_menu.h"
#include "pomoc_napisy.h"

namespace {

QString bezSkrotu(QString t)
{
    return t.remove(QLatin1Char('&'));
}

// The room a check box or radio button takes before its text.
int wskaznik(const QAbstractButton* b)
{
    const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
    QStyleOptionButton o;
    o.initFrom(b);
    return b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &o, b) +
           b->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &o, b);
}

QString opis(const QWidget* w, const QString& t, int potrzeba, int jest)
{
    return QStringLiteral("%1 \"%2\" needs %3, has %4").arg(w->objectName(), t).arg(potrzeba).arg(jest);
}

// The captions of a shown window that do not fit their controls.
QStringList nieMieszczaceSie(QWidget* okno)
{
    QStringList bledy;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(okno))
            continue;
        QString t;
        int jest = w->contentsRect().width();
        int potrzeba = 0;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
                continue;
            t = l->text();
            jest -= 2 * l->margin() + 2 * qMax(l->indent(), 0);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w) && !qobject_cast<QPushButton*>(w))
                continue;
            t = b->text();
            if (!qobject_cast<QPushButton*>(w))
                potrzeba = wskaznik(b);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            t = g->title();
            jest = g->width();
        } else {
            continue;
        }
        t = bezSkrotu(t);
        if (t.isEmpty())
            continue;
        potrzeba += w->fontMetrics().horizontalAdvance(t);
        if (potrzeba > jest)
            bledy << opis(w, t, potrzeba, jest);
    }
    return bledy;
}

// A library text for the text `polski`: about half as long again.
std::string dluzszy(const QString& polski)
{
    QString t = polski + QStringLiteral(" (tekst dłuższy)");
    return t.replace(QLatin1Char('"'), QStringLiteral("\"\"")).toStdString();
}

const char* const JEZYK = "hungary";

}  // namespace

class TestNapisyCale : public QObject {
    Q_OBJECT

private slots:
    // The check itself: a caption cut by its control's width is reported,
    // a word-wrapped label and a caption that fits are not.
    void clippedCaptionsAreReported()
    {
        QWidget okno;
        const QString dlugi = QStringLiteral("Napis znacznie dłuższy od swojej kontrolki");
        auto* etykieta = new QLabel(dlugi, &okno);
        auto* pole = new QCheckBox(dlugi, &okno);
        auto* grupa = new QGroupBox(dlugi, &okno);
        auto* zawijana = new QLabel(dlugi, &okno);
        zawijana->setWordWrap(true);
        auto* krotki = new QPushButton(QStringLiteral("&OK"), &okno);
        for (QWidget* w : {static_cast<QWidget*>(etykieta), static_cast<QWidget*>(pole), static_cast<QWidget*>(grupa),
                           static_cast<QWidget*>(zawijana)})
            w->setFixedWidth(40);
        etykieta->setObjectName(QStringLiteral("Etykieta"));
        pole->setObjectName(QStringLiteral("Pole"));
        grupa->setObjectName(QStringLiteral("Grupa"));
        krotki->setFixedWidth(krotki->fontMetrics().horizontalAdvance(QStringLiteral("OK")) + 20);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QStringList nazwy;
        for (const QString& b : nieMieszczaceSie(&okno))
            nazwy << b.section(QLatin1Char(' '), 0, 0);
        nazwy.sort();
        QCOMPARE(nazwy, (QStringList{QStringLiteral("Etykieta"), QStringLiteral("Grupa"), QStringLiteral("Pole")}));
    }

    void menuEditorsShowEveryCaptionWhole_data()
    {
        QTest::addColumn<int>("indeks");
        QTest::addColumn<int>("typ");
        for (int i = 0; i < int(edytoryMenu().size()); ++i)
            for (int typ : {3, 6})
                QTest::addRow("%s type %d", edytoryMenu()[size_t(i)].pozycja, typ) << i << typ;
    }
    void menuEditorsShowEveryCaptionWhole()
    {
        QFETCH(int, indeks);
        QFETCH(int, typ);
        const EdytorMenu& e = edytoryMenu()[size_t(indeks)];
        Srodowisko s(typ);
        QWidget otwierajacy;
        otwierajacy.setGeometry(200, 150, 300, 200);
        otwierajacy.show();

        // Polish, and a handful of the window's captions made longer.
        std::vector<std::pair<int, std::string>> teksty;
        const bool jest = wEdytorzeMenu(e, &otwierajacy, [&](TDialogForm* okno) {
            const QStringList bledy = nieMieszczaceSie(okno);
            QVERIFY2(bledy.isEmpty(), qPrintable(QStringLiteral("Polish: ") + bledy.join(QStringLiteral("; "))));
            kazdyNapis(okno, [&](const Napis& n, QObject*, const QString& polski) {
                if (!polski.isEmpty() && teksty.size() < 8)
                    teksty.emplace_back(n.id, dluzszy(polski));
            });
        });
        if (!jest)
            QSKIP("no such objects in this configuration");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!teksty.empty());

        pomoc::KatalogTymczasowy katalog;
        pomoc::ZmianaKatalogu zmiana(katalog.sciezka());
        pomoc::zapisz(katalog / (std::string(JEZYK) + "_Lang.dll"), pomoc::zbudujBiblioteke({{14, 1, teksty}}));
        language->ustalNazwe(JEZYK);
        QCOMPARE(language->load(), 1);
        std::set<int> dluzsze;
        wEdytorzeMenu(e, &otwierajacy, [&](TDialogForm* okno) {
            const QStringList bledy = nieMieszczaceSie(okno);
            QVERIFY2(bledy.isEmpty(), qPrintable(QStringLiteral("longer texts: ") + bledy.join(QStringLiteral("; "))));
            kazdyNapis(okno, [&](const Napis& n, QObject*, const QString& polski) {
                if (!polski.isEmpty() && tekst(n.id).endsWith(QStringLiteral("(tekst dłuższy)")))
                    dluzsze.insert(n.id);
            });
        });
        language->ustalNazwe("polish");
        language->load();
        if (QTest::currentTestFailed())
            return;
        // The library's longer texts were in use.
        for (const auto& [id, t] : teksty)
            QVERIFY2(dluzsze.count(id), qPrintable(QString::fromStdString(t)));
    }
};

QTEST_MAIN(TestNapisyCale)
#include "test_napisycale.moc"
