#include "forms/ramka/drukwierszy.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

double punktyCzcionki(const QFont& f) { return f.pointSizeF() > 0 ? f.pointSizeF() : 10.0; }

QRect obszarDruku(const QPrinter& drukarka) { return drukarka.pageLayout().paintRectPixels(drukarka.resolution()); }

// The width of the widest line in printer dots.
qreal najszerszy(const QPrinter& drukarka, const QStringList& wiersze, const QFont& czcionka)
{
    const QFontMetricsF m(QFont(czcionka, &drukarka));
    qreal w = 0;
    for (const QString& l : wiersze)
        w = std::max(w, m.horizontalAdvance(l));
    return w;
}

}  // namespace

UkladWydruku ukladWydruku(double punkty, int dpiY, int wysokoscStrony)
{
    // The font's height in printer dots, rounded to nearest, then 1.4 times it.
    const long long m = std::llabs(std::llround(punkty * dpiY / 72.0));
    const int h = std::max(1, static_cast<int>(m * 14 / 10));
    return {h, wysokoscStrony / h - 4};
}

UkladWydruku ukladStrony(const QPrinter& drukarka, const QFont& czcionka)
{
    return ukladWydruku(punktyCzcionki(czcionka), drukarka.logicalDpiY(), obszarDruku(drukarka).height());
}

QFont czcionkaWydruku(const QPrinter& drukarka, const QStringList& wiersze, const QFont& czcionka)
{
    QFont f = czcionka;
    double pt = punktyCzcionki(f);
    f.setPointSizeF(pt);
    const int szerokosc = obszarDruku(drukarka).width();
    qreal w = najszerszy(drukarka, wiersze, f);
    // Widths shrink with the size: a first guess in proportion, then half
    // points down until the widest line fits.
    while (w > szerokosc && pt > 1.0) {
        const double proba = std::floor(pt * szerokosc / w * 2.0) / 2.0;
        pt = std::max(1.0, proba < pt ? proba : pt - 0.5);
        f.setPointSizeF(pt);
        w = najszerszy(drukarka, wiersze, f);
    }
    return f;
}

int drukujWiersze(QPrinter& drukarka, const QStringList& wiersze, const QFont& czcionka,
                  const QString& tytul)
{
    drukarka.setDocName(tytul);
    const QFont f = czcionkaWydruku(drukarka, wiersze, czcionka);
    QPainter p;
    if (!p.begin(&drukarka))
        return 0;
    p.setFont(QFont(f, p.device()));
    const UkladWydruku u = ukladStrony(drukarka, f);
    const int wznies = p.fontMetrics().ascent();
    int strony = 1;
    rozmiescLinie(
        int(wiersze.size()), u,
        [&] {
            drukarka.newPage();
            ++strony;
        },
        [&](int i, int y) { p.drawText(0, y + wznies, wiersze[i]); });
    p.end();
    return strony;
}
