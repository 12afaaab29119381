#include "forms/ramka/drukwierszy.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextCursor>
#include <QTimer>

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "forms/ramka/napisy.h"
#include "interfejs.h"
#include "plik.h"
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

// An anonymous file in memory under a name a printer can open: a print into
// a file is made there first, then saved as a whole like any other file.
class PlikWPamieci {
public:
    PlikWPamieci() : fd(::memfd_create("vardo-wydruk", MFD_CLOEXEC)), blad(fd < 0 ? errno : 0) {}
    ~PlikWPamieci()
    {
        if (fd >= 0)
            ::close(fd);
    }
    PlikWPamieci(const PlikWPamieci&) = delete;
    PlikWPamieci& operator=(const PlikWPamieci&) = delete;
    QString nazwa() const { return QStringLiteral("/proc/self/fd/%1").arg(fd); }
    int fd;
    int blad;  // why it could not be made
};

// Draws the lines on a started printer; returns the pages, 0 when the
// printer could not be started or reported an error.
int rysujWiersze(QPrinter& drukarka, const QStringList& wiersze, const QFont& czcionka)
{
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
    return p.end() && drukarka.printerState() != QPrinter::Error ? strony : 0;
}

// Whether `pdf` is a whole document: its last line is the end-of-file mark.
bool pdfCaly(const std::string& pdf)
{
    const size_t koniec = pdf.find_last_not_of("\r\n");
    return koniec != std::string::npos && koniec >= 4 && pdf.compare(koniec - 4, 5, "%%EOF") == 0;
}

// A print into the file `cel` as `drukarka` is set up: drawn into a file in
// memory, then saved over `cel` the way every file is saved (a temporary
// file beside it, its space reserved, flushed and renamed over it), so that
// a full disk, a quota or a write error gives the save's message and reason
// and leaves an older file whole. It is drawn on a printer of its own with
// the same page, resolution, colours and document: the PDF engine reports
// no write error and a printer whose file failed makes empty files after,
// so nothing of one print stays in `drukarka` for the next.
int drukujDoPliku(const QPrinter& drukarka, const QStringList& wiersze, const QFont& czcionka, const QString& cel)
{
    const std::string sciezka = cel.toStdString();
    PlikWPamieci bufor;
    if (bufor.fd < 0) {
        bladZapisuPliku(sciezka, powodBezZmian(sciezka, powodBledu(bufor.blad)));
        return 0;
    }
    QPrinter doPamieci(QPrinter::HighResolution);
    doPamieci.setOutputFormat(QPrinter::PdfFormat);
    doPamieci.setOutputFileName(bufor.nazwa());
    doPamieci.setPageLayout(drukarka.pageLayout());
    doPamieci.setResolution(drukarka.resolution());
    doPamieci.setColorMode(drukarka.colorMode());
    doPamieci.setPdfVersion(drukarka.pdfVersion());
    doPamieci.setDocName(drukarka.docName());
    doPamieci.setCreator(drukarka.creator());
    const int strony = rysujWiersze(doPamieci, wiersze, czcionka);
    std::string pdf;
    if (strony == 0 || !czytajOtwarty(bufor.fd, pdf) || !pdfCaly(pdf)) {
        // Drawn into memory, the printout stops only where memory or the
        // file-size limit (which counts there as well) runs out; the PDF
        // engine reports neither, but the document then lacks its end.
        struct rlimit limit {};
        const bool zaDuzy = ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
                            pdf.size() >= limit.rlim_cur;
        bladZapisuPliku(sciezka, powodBezZmian(sciezka, zaDuzy ? powodBledu(EFBIG) : tekstJezykaUtf8(62123)));
        return 0;
    }
    std::string powod;
    if (!zapiszPlikBezpiecznie(sciezka, pdf, &powod)) {
        bladZapisuPliku(sciezka, powod);
        return 0;
    }
    return strony;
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
    const QString cel = drukarka.outputFileName();
    if (!cel.isEmpty())
        return drukujDoPliku(drukarka, wiersze, czcionka, cel);
    const int strony = rysujWiersze(drukarka, wiersze, czcionka);
    if (strony == 0)
        ui().blad(formatJezyka(62122, zEkranu(drukarka.printerName()).c_str()));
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
