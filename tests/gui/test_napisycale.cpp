// Every caption of every window of the program shows whole: the window
// opens wide enough for each label, check box, radio button, push button and
// group box title, in Polish and with a language library whose texts are
// longer.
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
#include "forms/ramka/napisy.h"
#include "pomoc_edytorow.h"
#include "pomoc_listaokien.h"
#include "pomoc_napisy.h"
#include "pomoc_okna.h"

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
        // Measured as Qt lays the text out: a text of several lines by its
        // widest line.
        potrzeba += w->fontMetrics().size(0, t).width();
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

    void everyWindowShowsEveryCaptionWhole_data() { daneOkienListy(); }
    void everyWindowShowsEveryCaptionWhole()
    {
        QFETCH(int, okno);
        const OknoListy& o = oknaListy()[size_t(okno)];
        pomoc_gui::Program p(o.typ);

        // Polish, and a handful of the window's captions made longer.
        std::vector<std::pair<int, std::string>> teksty;
        const bool jest = otworzOknoListy(o, [&](TDialogForm* f) {
            const QStringList bledy = nieMieszczaceSie(f);
            QVERIFY2(bledy.isEmpty(), qPrintable(QStringLiteral("Polish: ") + bledy.join(QStringLiteral("; "))));
            kazdyNapis(f, [&](const Napis& n, QObject*, const QString& polski) {
                if (!polski.isEmpty() && teksty.size() < 8)
                    teksty.emplace_back(n.id, dluzszy(polski));
            });
        });
        if (!jest)
            QSKIP("no such objects in this configuration");
        if (QTest::currentTestFailed())
            return;
        if (teksty.empty())
            QSKIP("no captions of its own");

        pomoc::zapisz(p.sciezka(QStringLiteral("%1_Lang.dll").arg(QLatin1String(JEZYK))).toStdString(),
                      pomoc::zbudujBiblioteke({{14, 1, teksty}}));
        language->ustalNazwe(JEZYK);
        QCOMPARE(language->load(), 1);
        auto polski = qScopeGuard([] {
            language->ustalNazwe("polish");
            language->load();
        });
        std::set<int> dluzsze;
        otworzOknoListy(o, [&](TDialogForm* f) {
            const QStringList bledy = nieMieszczaceSie(f);
            QVERIFY2(bledy.isEmpty(), qPrintable(QStringLiteral("longer texts: ") + bledy.join(QStringLiteral("; "))));
            kazdyNapis(f, [&](const Napis& n, QObject*, const QString& polski) {
                if (!polski.isEmpty() && tekst(n.id).endsWith(QStringLiteral("(tekst dłuższy)")))
                    dluzsze.insert(n.id);
            });
        });
        if (QTest::currentTestFailed())
            return;
        // The library's longer texts were in use.
        for (const auto& [id, t] : teksty)
            QVERIFY2(dluzsze.count(id), qPrintable(QString::fromStdString(t)));
    }
};

QTEST_MAIN(TestNapisyCale)
#include "test_napisycale.moc"
