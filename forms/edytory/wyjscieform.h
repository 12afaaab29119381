// The editors of the panel's own outputs: the relay outputs PK (TPkForm) and
// the signalling lines LS (TLsForm). Both are one editor, TWyjscieForm, given
// what differs: the objects, the owner kind of their criteria rows, the
// highest type, whether output 1 is the fixed fault relay, whether the
// outputs carry the line-continuity flag, and the captions.
//
// Each output has a type, an activation variant offered within the type's
// range, a delay mm:ss for the types that have one, and the criteria list its
// variant calls for (zones, QEL inputs or QOV inputs) as rows of the working
// assignment table.
#pragma once

#include <memory>
#include <vector>

#include "forms/ramka/edytor.h"
#include "forms/ramka/teksty.h"
#include "wyjscie.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class TPoleCzasu;

// Working copies of one output kind, seen through their common base.
class KopieWyjsc {
public:
    virtual ~KopieWyjsc() = default;
    virtual int liczba() const = 0;  // count of the kind in the model
    virtual void utworz() = 0;
    virtual void zatwierdz() const = 0;  // copies into the model's objects
    virtual void usun() = 0;
    virtual Wyjscie* operator()(int nr) const = 0;  // null outside
};

// The copies of the model's array `tablica` of `*liczbaObiektow` entries.
template <class T>
class KopieWyjscZ : public KopieWyjsc {
public:
    KopieWyjscZ(T* const* tablica_, const int* liczba_) : tablica(tablica_), ile(liczba_) {}
    int liczba() const override { return *ile; }
    void utworz() override { kopie.utworz(tablica, *ile); }
    void zatwierdz() const override { kopie.zatwierdz(zatwierdzWyjscie); }
    void usun() override { kopie.usun(); }
    Wyjscie* operator()(int nr) const override { return kopie(nr); }

private:
    // Field order: type, variant byte, minutes, seconds, panel number (the
    // variant's range goes by the type, minutes 10 admit only seconds 0).
    static void zatwierdzWyjscie(Wyjscie& kopia, Wyjscie& cel)
    {
        cel.ustalTyp(kopia.podajTyp());
        cel.ustalWariant(kopia.podajWariant());
        cel.ustalMinutyOpoznienia(kopia.podajMinutyOpoznienia());
        cel.ustalSekundyOpoznienia(kopia.podajSekundyOpoznienia());
        cel.ustalNrCentrali(kopia.podajNrCentrali());
    }

    T* const* tablica;
    const int* ile;
    KopieRobocze<T> kopie;
};

// What differs between the PK and the LS editor.
struct OpisWyjsc {
    const char* nazwaFormy;      // object name of the form
    int rodzajWlasciciela;       // owner kind of the criteria rows: 129 PK, 130 LS
    int maksTyp;                 // types 0..maksTyp
    bool przekaznikUszkodzenia;  // output 1 is the fixed fault relay (read-only)
    bool kontrolaCiaglosci;      // bit 7 of the variant byte is the continuity flag
    bool odswiezPoOdmowieTypu;   // a refused type shows the stored one again
    const char* ramkaNumeru;     // object names of the number and type frames
    const char* ramkaTypu;
    QString tytul;  // layout texts that differ
    QString tytulRamkiNumeru;
    QString nastepny;
    QString poprzedni;
    std::vector<Napis> napisy;  // the caption table
};

class TWyjscieForm : public TEdytorForm {
    Q_OBJECT
public:
    TWyjscieForm(QWidget* wlasciciel, OpisWyjsc opis, std::unique_ptr<KopieWyjsc> kopie);

    // The working copy of output nr (null outside or when closed).
    Wyjscie* kopiaWyjscia(int nr) const { return (*kopie)(nr); }

protected:
    int liczbaObiektow() const override { return kopie->liczba(); }
    void utworzKopie() override { kopie->utworz(); }
    void zatwierdzKopie() override { kopie->zatwierdz(); }
    void usunKopie() override { kopie->usun(); }
    void pokazObiekt() override;
    void pokazBrak() override;

private:
    // Output nr is the fixed fault relay.
    bool czyStaly(int nr) const { return opis.przekaznikUszkodzenia && nr == 1; }
    // Items 1..the type's maximum (rebuilt only when the count changes, so a
    // list the user is typing in stays as it is); returns the count.
    int wypelnijListeWariantow(int typ);
    void pokazStaly(Wyjscie* c);
    void wylaczWarianty();
    void pokazOpoznienie(Wyjscie* c, bool uzywane);
    // Removes the output's criteria rows when its criterion kind changed.
    void sprawdzRodzajKryterium(Wyjscie* c, int rodzajPrzed);
    void typWybrany();
    void wariantWybrany();
    void kontrolaKliknieta();
    void otworzKryteria();

    OpisWyjsc opis;
    std::unique_ptr<KopieWyjsc> kopie;

    QComboBox* NumerComboBox;
    QComboBox* TypComboBox;
    QTextEdit* TypRichEdit;
    QComboBox* WariantComboBox;
    QTextEdit* WariantRichEdit;
    TPoleCzasu* CzasMaskEdit;
    QLabel* IlePrzypLabel;
    QPushButton* StrefyButton;
    QCheckBox* KontrolaCiaglosciLiniiCheckBox = nullptr;
};

class TPkForm : public TWyjscieForm {
    Q_OBJECT
public:
    explicit TPkForm(QWidget* wlasciciel);
    Pk* kopia(int nr) const { return static_cast<Pk*>(kopiaWyjscia(nr)); }
};

class TLsForm : public TWyjscieForm {
    Q_OBJECT
public:
    explicit TLsForm(QWidget* wlasciciel);
    Ls* kopia(int nr) const { return static_cast<Ls*>(kopiaWyjscia(nr)); }
};

// A frame holding a numeric combo and, beside it, the read-only description
// of its value, `linii` lines high.
QGroupBox* ramkaPolaZOpisem(QWidget* rodzic, const char* nazwa, const QString& tytul, const char* nazwaPola,
                            QComboBox*& pole, const char* nazwaOpisu, int linii, QTextEdit*& opis);

extern TPkForm* PkForm;
extern TLsForm* LsForm;

void otworzPk(QWidget* wlasciciel);
void otworzLs(QWidget* wlasciciel);
