// A minutes:seconds field ("mm:ss") bound to an object's two setters.
//
// What the user types is judged as a whole once it is complete: on Enter, when
// the field loses the focus, or when the last place has been typed. The minutes
// and then the seconds go to the object's setters and the field is rewritten
// from what the object holds, so it then shows the stored value (a refused part
// keeps the stored one). Half-typed text never reaches the object. Text set by
// the program never calls the setters.
//
// In an editor, register the field for the frame's finishing of typed fields
// (naEdycje on its editingFinished), so a time typed but not confirmed reaches
// its own object before the editor moves to another one.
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

    // Applies text as the user typed it (the whole "mm:ss"). Public for tests.
    void zastosujTekst(const QString& tekst);
    // Applies the text typed since the field was filled, if any; what
    // editingFinished runs.
    void zastosujWpisane();

signals:
    // After the user's edit was applied to the object.
    void zmieniono();

private:
    Wiazanie wiazanie;
};

// "mm:ss" of a minutes and seconds value, two digits each.
QString tekstCzasu(int minuty, int sekundy);
