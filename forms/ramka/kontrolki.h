// Controls the editors share: named controls, numeric fields, the number
// frame and the header of a device editor.
#pragma once

#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A control given its object name.
template <class W>
W* nazwany(W* w, const QString& nazwa)
{
    w->setObjectName(nazwa);
    return w;
}
template <class W>
W* nazwany(W* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// An editable combo for numbers: typed text is never inserted as an item nor
// completed from the list.
void ustalPoleLiczbowe(QComboBox* c);
// Shows value v in a numeric combo: its item when listed, else (in an
// editable combo) as typed text, so a stored value the list does not offer
// is still seen as it is.
void pokazWartosc(QComboBox* c, int v);
// The whole number a text holds, blanks around it allowed; none when it holds
// anything else. liczbaPola reads a combo's current text.
std::optional<int> liczbaZTekstu(const QString& tekst);
std::optional<int> liczbaPola(const QComboBox* pole);
// The zone number a text holds, 0 (no zone) up to the model's zone count;
// -1 for anything else.
int strefaZTekstu(const QString& tekst);

// The number frame of an editor: a group box with the "previous" button, the
// number list (`NumerComboBox`) and the "next" button, each button with its
// object name and caption.
struct PrzyciskRamki {
    const char* nazwa;
    QString napis;
};
struct RamkaNumeru {
    QGroupBox* ramka = nullptr;
    QComboBox* lista = nullptr;
    QPushButton* poprzedni = nullptr;
    QPushButton* nastepny = nullptr;
    QHBoxLayout* uklad = nullptr;
};
RamkaNumeru utworzRamkeNumeru(QWidget* rodzic, const char* nazwa, const QString& tytul,
                              const PrzyciskRamki& poprzedni = {"PoprzedniButton", QStringLiteral("<< &Poprzedni")},
                              const PrzyciskRamki& nastepny = {"NastepnyButton", QStringLiteral("&Następny >>")});

// The "Tylko zadeklarowane" filter box, named `nazwa`, at the end of a number
// frame.
QCheckBox* dodajFiltrZadeklarowanych(const RamkaNumeru& r, const char* nazwa = "PrzypisaneBox");
// The "Element liniowy" box (ElementGroupBox) around the read-only field
// ElementEdit that shows where the object sits; the field goes to `pole`.
QGroupBox* utworzRamkePolozenia(QWidget* rodzic, QLineEdit*& pole);
// The header of an editor of devices carried by line elements: the number
// frame GroupBox1 titled `tytul` with its "Tylko zadeklarowane" box
// (PrzypisaneBox), and the "Element liniowy" box around ElementEdit. The
// editor lays them out and sizes them.
struct NaglowekUrzadzenia {
    RamkaNumeru numer;
    QCheckBox* filtr = nullptr;
    QGroupBox* element = nullptr;
    QLineEdit* polozenie = nullptr;
};
NaglowekUrzadzenia utworzNaglowekUrzadzenia(QWidget* rodzic, const QString& tytul);
