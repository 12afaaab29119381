/*
 * Edits a time as masked text and passes each keystroke through the bound setters, then redraws
 * from the getters, so a refused part falls back to the stored value.
 */
#include "poleczasu.h"

namespace {

// Two characters of the text as a decimal number; 99 when they are not two digits.
int liczbaZ(const QString& tekst, int od)
{
    if (tekst.size() < od + 2)
        return 99;
    const QChar a = tekst.at(od), b = tekst.at(od + 1);
    // isDigit() also accepts digits of other scripts; the upper bound leaves 0 to 9.
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9')
        return 99;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

} // namespace

QString tekstCzasu(int minuty, int sekundy)
{
    return QStringLiteral("%1:%2").arg(minuty, 2, 10, QLatin1Char('0')).arg(sekundy, 2, 10, QLatin1Char('0'));
}

TPoleCzasu::TPoleCzasu(QWidget* rodzic) : QLineEdit(rodzic)
{
    // Two digits, a colon, two digits; unfilled places show as '_'.
    setInputMask(QStringLiteral("99:99;_"));
    setMaxLength(5);
    pokazWartosc(0, 0);
    // displayText() keeps the '_' of unfilled places, so the seconds stay at index 3.
    connect(this, &QLineEdit::textEdited, this, [this] { zastosujTekst(displayText()); });
}

void TPoleCzasu::ustalWiazanie(Wiazanie w)
{
    wiazanie = std::move(w);
    pokaz();
}

void TPoleCzasu::pokaz()
{
    if (wiazanie.podajMinuty && wiazanie.podajSekundy)
        pokazWartosc(wiazanie.podajMinuty(), wiazanie.podajSekundy());
    else
        pokazWartosc(0, 0);
}

void TPoleCzasu::pokazWartosc(int minuty, int sekundy)
{
    const QSignalBlocker blokada(this);
    setText(tekstCzasu(minuty, sekundy));
}

void TPoleCzasu::zastosujTekst(const QString& tekst)
{
    if (!wiazanie.ustalMinuty || !wiazanie.ustalSekundy) {
        pokaz();
        return;
    }
    int kursor = cursorPosition();
    // An unfilled "1_" arrives as 99. With the caret at 5, two refusals put it at 3.
    if (wiazanie.ustalMinuty(liczbaZ(tekst, 0)) != 0)
        --kursor;
    if (wiazanie.ustalSekundy(liczbaZ(tekst, 3)) != 0)
        --kursor;
    pokaz();
    setCursorPosition(qMax(0, kursor));
    emit zmieniono();
}
