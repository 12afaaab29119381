// Fields sized for their content: the module editors' number and variant
// lists are as wide as their items (no 35 px slot, no stretching across the
// window), and the LK input window is sized for what it shows, the same at
// every opening and for every variant.
#include <QComboBox>
#include <QDialogButtonBox>

#include "forms/edytory/jav90/bekform.h"
#include "forms/edytory/jav90/buvbojform.h"
#include "forms/edytory/jav90/jav90form.h"
#include "forms/edytory/wud/wudform.h"
#include "forms/edytory/wud/wudlkform.h"
#include "pomoc_edytorow.h"

namespace {

// The list shows its longest item whole and is at most a small multiple of
// what that needs.
void sprawdzSzerokosc(QComboBox* c)
{
    QVERIFY(c);
    int najdluzszy = 0;
    for (int i = 0; i < c->count(); ++i)
        najdluzszy = qMax(najdluzszy, c->fontMetrics().horizontalAdvance(c->itemText(i)));
    const QString nazwa = c->objectName();
    QVERIFY2(c->lineEdit()->width() >= najdluzszy, qPrintable(nazwa));
    QVERIFY2(c->width() <= 3 * c->minimumSizeHint().width(), qPrintable(nazwa));
    QVERIFY2(c->width() <= najdluzszy + 100, qPrintable(nazwa));
}

}  // namespace

class TestRozmiaryPol : public QObject {
    Q_OBJECT

private slots:
    void listyModulow_data()
    {
        QTest::addColumn<bool>("boj");
        QTest::addColumn<QStringList>("listy");
        QTest::newRow("BEK") << false << QStringList{"NumerComboBox", "WariantComboBox"};
        QTest::newRow("BOJ") << true << QStringList{"NumerComboBox", "WariantComboBox", "WariantWy2ComboBox"};
    }
    void listyModulow()
    {
        QFETCH(bool, boj);
        QFETCH(QStringList, listy);
        Srodowisko s(4);
        TJav90Form* j = pokazEdytor(Jav90Form, 0);
        TModulForm* m = boj ? static_cast<TModulForm*>(utworzForme(BojForm, static_cast<QWidget*>(j)))
                            : utworzForme(BekForm, static_cast<QWidget*>(j));
        QVERIFY(m->ustalModul(1, 1));
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        for (const QString& l : listy)
            sprawdzSzerokosc(kontrolka<QComboBox>(m, l.toLatin1().constData()));
        zamknijBezZmian(m);
        zamknijBezZmian(j);
        delete Jav90Form;
    }

    // First and second opening, and every variant: one size, and no more
    // empty room above the buttons than the shown group leaves.
    void oknoWejsciaLk()
    {
        Srodowisko s(4);
        TWudForm* w = pokazEdytor(WudForm, 1);
        QSize pierwszy;
        for (int otwarcie = 0; otwarcie < 2; ++otwarcie) {
            TWejscieLkForm* l = utworzForme(WejscieLkForm, static_cast<QWidget*>(w));
            QVERIFY(l->ustalWud(1, 1));
            l->show();
            QVERIFY(QTest::qWaitForWindowExposed(l));
            if (otwarcie == 0)
                pierwszy = l->size();
            for (int v = 0; v <= 3; ++v) {
                wpisz(kontrolka(l, "WariantComboBox"), QString::number(v));
                QApplication::processEvents();
                QCOMPARE(l->size(), pierwszy);
                // Between the variant box and the buttons: room for one group.
                int grupa = 0;
                for (const char* g : {"NumerStrefyGroupBox", "KomAlarmTechGroupBox", "KomunikatGroupBox"})
                    grupa = qMax(grupa, kontrolka<QWidget>(l, g)->sizeHint().height());
                const int przerwa = l->findChild<QDialogButtonBox*>()->geometry().top() -
                                    kontrolka<QWidget>(l, "WariantGroupBox")->geometry().bottom();
                QVERIFY2(przerwa <= grupa + 30, qPrintable(QStringLiteral("%1 > %2").arg(przerwa).arg(grupa)));
            }
            zamknijBezZmian(l);
        }
        zamknijBezZmian(w);
        delete WudForm;
    }
};

QTEST_MAIN(TestRozmiaryPol)
#include "test_rozmiarypol.moc"
