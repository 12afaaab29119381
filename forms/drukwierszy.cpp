#include "drukwierszy.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

UkladStrony ukladStrony(const QPrinter& drukarka, const QFont& czcionka)
{
    // The font's height in printer dots, rounded, then 1.4 times it.
    const double punkty = czcionka.pointSizeF() > 0 ? czcionka.pointSizeF() : 10.0;
    const long dots = std::labs(std::lround(punkty * drukarka.logicalDpiY() / 72.0));
    UkladStrony u;
    u.wysokoscWiersza = std::max(1, int(double(dots) * 1.4));
    u.wierszyNaStronie = std::max(3, drukarka.pageLayout().paintRectPixels(drukarka.resolution()).height() /
                             u.wysokoscWiersza - 4);
    return u;
}

bool drukujWiersze(QPrinter& drukarka, const QStringList& wiersze, const QFont& czcionka,
                   const QString& tytul)
{
    drukarka.setDocName(tytul);
    QPainter p;
    if (!p.begin(&drukarka))
        return false;
    QFont f = czcionka;
    p.setFont(QFont(f, &drukarka));
    const UkladStrony u = ukladStrony(drukarka, czcionka);
    // Line c of a page is drawn at y = c x h; each page starts at line 2.
    int c = 2;
    for (const QString& w : wiersze) {
        if (c == u.wierszyNaStronie) {
            drukarka.newPage();
            c = 2;
        } else {
            ++c;
        }
        p.drawText(0, c * u.wysokoscWiersza, w);
    }
    p.end();
    return true;
}
