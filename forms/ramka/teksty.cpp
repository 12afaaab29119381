/*
 * Turns numbers and locations into display text, trims and parses strings, and runs the message
 * boxes. Both pytanieAnulowania and komunikatOstrzezenia go through oknoKomunikatu, which joins
 * the text and list entries in tekstZLista, adds break places in zMiejscamiPodzialu and waits for
 * the answer. Locations are worded in tekstPolozenia, also when tekstNosiciela looks them up
 * first. The one state kept between calls is the set of names in stalaNazwa.
 */
#include "forms/ramka/teksty.h"

#include <QMessageBox>
#include <QPushButton>

#include <set>
#include <string>

#include "centrala.h"
#include "forms/ramka/kontrolki.h"
#include "language.h"
#include "nosiciel.h"

// The pointer stays valid until the program ends: set elements do not move when others are added,
// and nothing is removed. An equal name gets the pointer stored earlier.
const char* stalaNazwa(const QString& nazwa)
{
    static std::set<std::string> nazwy;
    return nazwy.insert(nazwa.toStdString()).first->c_str();
}

QString bezKoncowychSpacji(const QString& t, KoncoweZnaki usun)
{
    // Only the end is trimmed. "AB", a blank and a zero character become "AB" with SpacjeIZera;
    // otherwise the zero stops the loop and the text stays whole.
    qsizetype n = t.size();
    while (n > 0 && (t[n - 1] == QLatin1Char(' ') || (usun == KoncoweZnaki::SpacjeIZera && t[n - 1] == QChar(0))))
        --n;
    return t.left(n);
}

QStringList liczby(int od, int doLiczby)
{
    QStringList l;
    // A reversed range, such as 5 to 2, would give a negative size here; it reserves nothing and
    // yields an empty list.
    l.reserve(qMax(0, doLiczby - od + 1));
    for (int i = od; i <= doLiczby; ++i)
        l << liczba(i);
    return l;
}

int naLiczbe(const QString& tekst)
{
    // Text that gives no number reads as 0, so the caller cannot tell it from a typed zero.
    return liczbaZTekstu(tekst).value_or(0);
}

QString tekstPolozenia(int linia, int element)
{
    if (linia == 0)
        return tekst(109, QStringLiteral("Nieprzypisany"));
    return tekstFormatu(108, QStringLiteral("Linia %d  Element %d"), {linia, element});
}

QString tekstNosiciela(int kodOd, int kodDo, int numer)
{
    const Polozenie p = polozenieNosiciela(kodOd, kodDo, numer);
    return tekstPolozenia(p.linia, p.element);
}

bool czyZadeklarowany(int kodOd, int kodDo, int numer)
{
    return znajdzNosiciela(kodOd, kodDo, numer, false) != nullptr;
}

QString zMiejscamiPodzialu(const QString& tekst)
{
    // The places a line may break already: a blank, and after '/' where no
    // digit follows (a path's folders). A mark or the second half of a
    // surrogate pair stays with the character before it.
    constexpr int NAJWIECEJ = 20;
    // The zero-width space is invisible but lets a line break. It becomes part of the string, so
    // the result is for showing, not for comparing.
    const QChar podzial(0x200B);
    QString w;
    w.reserve(tekst.size() + tekst.size() / NAJWIECEJ);
    int bezPodzialu = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        // Marks go in before the character that would exceed the limit: 45 letters in a row become
        // runs of 20, 20 and 5. A run of exactly 20 gets none.
        if (bezPodzialu >= NAJWIECEJ && !c.isLowSurrogate() && !c.isMark() && !c.isSpace()) {
            w += podzial;
            bezPodzialu = 0;
        }
        w += c;
        // "a/b" starts counting afresh after the slash, "1/2" counts on.
        const bool poUkosniku = c == QLatin1Char('/') && !(i + 1 < tekst.size() && tekst[i + 1].isDigit());
        bezPodzialu = c.isSpace() || c == podzial || poUkosniku ? 0 : bezPodzialu + 1;
    }
    return w;
}

namespace {

// The box's text: the text, the entries that show (with the count of all of
// them when some do not) and the closing sentence, each on lines of its own.
QString tekstZLista(const QString& tekst, const ListaKomunikatu& lista)
{
    QStringList czesci;
    // An empty part is left out, since joining it would put a blank line in the box.
    if (!tekst.isEmpty())
        czesci << tekst;
    const qsizetype n = lista.wpisy.size();
    czesci << lista.wpisy.mid(0, WPISOW_W_OKNIE);
    // Were the limit 20, a list of 25 would show 20 entries and then the counts 5 and 25.
    if (n > WPISOW_W_OKNIE)
        czesci << tekstFormatu(62099, QStringLiteral("… i jeszcze %d (razem %d); pełna lista w szczegółach."),
                               {int(n - WPISOW_W_OKNIE), int(n)});
    if (!lista.zakonczenie.isEmpty())
        czesci << lista.zakonczenie;
    return czesci.join(QLatin1Char('\n'));
}

}  // namespace

QMessageBox::StandardButton oknoKomunikatu(QWidget* rodzic, QMessageBox::Icon ikona, const QString& tytul,
                                           const QString& tekst, QMessageBox::StandardButtons przyciski,
                                           QMessageBox::StandardButton domyslny, const ListaKomunikatu& lista)
{
    QMessageBox m(ikona, tytul, zMiejscamiPodzialu(tekstZLista(tekst, lista)), QMessageBox::NoButton, rodzic);
    // Keeps a text containing '<' from being taken for markup.
    m.setTextFormat(Qt::PlainText);
    if (lista.wpisy.size() > WPISOW_W_OKNIE)
        m.setDetailedText(lista.wpisy.join(QLatin1Char('\n')));
    // Each standard button is a single bit, so the shift visits them one by one.
    for (uint b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1) {
        if (!(przyciski & b))
            continue;
        QPushButton* p = m.addButton(QMessageBox::StandardButton(b));
        // With no default named, the first button of accept role becomes it, such as Ok; Yes has a
        // role of its own and does not qualify.
        const bool przyjmuje = m.buttonRole(p) == QMessageBox::AcceptRole;
        if (!m.defaultButton() && (domyslny == QMessageBox::NoButton ? przyjmuje : b == uint(domyslny)))
            m.setDefaultButton(p);
    }
    // The box ended without a button, which counts as Cancel even if it offered none.
    if (m.exec() == -1)
        return QMessageBox::Cancel;
    return m.standardButton(m.clickedButton());
}

bool pytanieAnulowania(QWidget* rodzic)
{
    // Cancel is the default, so a stray Enter keeps the changes; only Ok gives true, and closing
    // the box gives false.
    return oknoKomunikatu(rodzic, QMessageBox::Warning, rodzic ? rodzic->windowTitle() : QString(),
                          tekst(51001, QStringLiteral("Uwaga! Zmiany będą anulowane!")),
                          QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

void komunikatOstrzezenia(QWidget* rodzic, const QString& tekst)
{
    oknoKomunikatu(rodzic, QMessageBox::Warning, rodzic ? rodzic->windowTitle() : QString(), tekst);
}
