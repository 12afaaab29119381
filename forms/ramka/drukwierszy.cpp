#include "forms/ramka/drukwierszy.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "forms/ramka/napisy.h"
#include "interfejs.h"
#include "powodbledu.h"
#include "tekstjezyka.h"
#include "zapisbezpieczny.h"

namespace {

constexpr int PIERWSZA_PORCJA = 300;  // more than a screen holds
constexpr int PORCJA = 2000;          // a few milliseconds of building
const char* const WYPELNIENIE = "vardoWypelnienie";

// Appends lines [od, od + PORCJA) of `wiersze` to `pole` and schedules the
// next portion, while the view is still being filled by call `nr`.
void dopiszPorcje(QPlainTextEdit* pole, const QStringList& wiersze, qsizetype od, int nr)
{
    if (pole->property(WYPELNIENIE).toInt() != nr)
        return;
    const qsizetype n = std::min<qsizetype>(PORCJA, wiersze.size() - od);
    QTextCursor k(pole->document());
    k.movePosition(QTextCursor::End);
    k.insertText(QLatin1Char('\n') + wiersze.mid(od, n).join(QLatin1Char('\n')));
    if (od + n < wiersze.size())
        QTimer::singleShot(0, pole, [pole, wiersze, od, n, nr] { dopiszPorcje(pole, wiersze, od + n, nr); });
}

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

// Says why a printout could not start or finish. A print into a file gets
// the message of a file that could not be written, with the system's reason
// for the file as a save gives it; a printer is named.
void bladWydruku(const QPrinter& drukarka)
{
    const QString plik = drukarka.outputFileName();
    if (plik.isEmpty()) {
        ui().blad(formatJezyka(62122, zEkranu(drukarka.printerName()).c_str()));
        return;
    }
    const std::string sciezka = plik.toStdString();
    const int e = bladOtwarciaDoZapisu(sciezka);
    bladZapisuPliku(sciezka, e ? powodBledu(e) : tekstJezykaUtf8(62123));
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
    if (!p.begin(&drukarka)) {
        bladWydruku(drukarka);
        return 0;
    }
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
    if (!p.end() || drukarka.printerState() == QPrinter::Error) {
        bladWydruku(drukarka);
        return 0;
    }
    return strony;
}

void pokazWiersze(QPlainTextEdit* pole, const QStringList& wiersze)
{
    const int nr = pole->property(WYPELNIENIE).toInt() + 1;
    pole->setProperty(WYPELNIENIE, nr);
    pole->document()->setUndoRedoEnabled(false);
    pole->setPlainText(wiersze.mid(0, PIERWSZA_PORCJA).join(QLatin1Char('\n')));
    pole->moveCursor(QTextCursor::Start);
    if (wiersze.size() > PIERWSZA_PORCJA)
        QTimer::singleShot(0, pole, [pole, wiersze, nr] { dopiszPorcje(pole, wiersze, PIERWSZA_PORCJA, nr); });
}
