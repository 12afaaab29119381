#include "forms/ramka/poleczasu.h"

namespace {

// Two characters of the text as a decimal number; 99 when they are not two digits.
int liczbaZ(const QString& tekst, int od)
{
    if (tekst.size() < od + 2)
        return 99;
    const QChar a = tekst.at(od), b = tekst.at(od + 1);
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9')
        return 99;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

}  // namespace

QString tekstCzasu(int minuty, int sekundy)
{
    return QStringLiteral("%1:%2").arg(minuty, 2, 10, QLatin1Char('0')).arg(sekundy, 2, 10, QLatin1Char('0'));
}

TPoleCzasu::TPoleCzasu(QWidget* rodzic) : QLineEdit(rodzic)
{
    // Two digits, a colon, two digits; unfilled places show as '_'. Every
    // place is optional, so Enter also finishes a field with blank places
    // (a blank part is refused and shows the stored value again).
    setInputMask(QStringLiteral("00:00;_"));
    setMaxLength(5);
    pokazWartosc(0, 0);
    connect(this, &QLineEdit::editingFinished, this, &TPoleCzasu::zastosujWpisane);
    // The last place typed completes the value.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (cursorPosition() >= maxLength() && !displayText().contains(QLatin1Char('_')))
            zastosujWpisane();
    });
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

void TPoleCzasu::zastosujWpisane()
{
    if (isModified())
        zastosujTekst(displayText());
}

void TPoleCzasu::zastosujTekst(const QString& tekst)
{
    if (!wiazanie.ustalMinuty || !wiazanie.ustalSekundy) {
        pokaz();
        return;
    }
    // The minutes first: reaching the largest minutes clears the seconds.
    wiazanie.ustalMinuty(liczbaZ(tekst, 0));
    wiazanie.ustalSekundy(liczbaZ(tekst, 3));
    const int kursor = cursorPosition();
    pokaz();
    setCursorPosition(kursor);
    emit zmieniono();
}
