// A minutes:seconds field ("mm:ss") bound to an object's two setters.
//
// Every keystroke the user makes hands the minutes and then the seconds to the
// object's setters; the field is then rewritten from what the object holds, so
// it always shows the stored value. A refused part keeps the stored value and
// moves the caret one place to the left. Text set by the program never calls
// the setters (only the user-intent signal textEdited is connected).
#pragma once

#include <QLineEdit>
#include <functional>

class TPoleCzasu : public QLineEdit {
    Q_OBJECT
public:
    struct Wiazanie {
        std::function<int(int)> ustalMinuty;   // 0 = accepted
        std::function<int(int)> ustalSekundy;  // 0 = accepted
        std::function<int()> podajMinuty;
        std::function<int()> podajSekundy;
    };

    explicit TPoleCzasu(QWidget* rodzic = nullptr);

    // Binds the field to an object (or unbinds it with an empty binding) and
    // shows the object's value; with no binding the field shows 00:00.
    void ustalWiazanie(Wiazanie w);
    // Shows the bound object's value (or 00:00) without calling any setter.
    void pokaz();
    // Shows a fixed value without calling any setter.
    void pokazWartosc(int minuty, int sekundy);

    // Applies text as the user typed it; what textEdited runs. Public for tests.
    void zastosujTekst(const QString& tekst);

signals:
    // After the user's edit was applied to the object.
    void zmieniono();

private:
    Wiazanie wiazanie;
};

// "mm:ss" of a minutes and seconds value, two digits each.
QString tekstCzasu(int minuty, int sekundy);
