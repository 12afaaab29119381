#include "forms/ramka/zapisdocentrali.h"

#include <QApplication>
#include <QStringList>

#include <vector>

#include "forms/ramka/napisy.h"
#include "niezgodnosci.h"

void pokazNiezgodnosci(QWidget* rodzic, QMessageBox::Icon ikona, const std::string& tekstModelu)
{
    // A long list would make the box taller than the screen: the box shows
    // its first lines and the whole list is under "Show Details...".
    constexpr int WIERSZE = 20;
    const QString calosc = doEkranu(tekstModelu);
    const QStringList wiersze = calosc.split(QLatin1Char('\n'));
    QMessageBox m(ikona, QApplication::applicationName(), QString(), QMessageBox::Ok, rodzic);
    m.setTextFormat(Qt::PlainText);
    if (wiersze.size() > WIERSZE) {
        m.setText(wiersze.mid(0, WIERSZE).join(QLatin1Char('\n')) + QStringLiteral("\n…"));
        m.setDetailedText(calosc);
    } else {
        m.setText(calosc);
    }
    m.exec();
}

void pokazOdmoweZapisu(QWidget* rodzic, const OdmowaZapisu& odmowa)
{
    pokazNiezgodnosci(rodzic, QMessageBox::Critical, tekstOdmowyZapisu(odmowa));
}

bool zapisDoCentraliWstrzymany(QWidget* rodzic)
{
    const OdmowaZapisu o = ocenZapisDoCentrali();
    if (o.rodzaj == OdmowaZapisu::BRAK)
        return false;
    pokazOdmoweZapisu(rodzic, o);
    return true;
}
