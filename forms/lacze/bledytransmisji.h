// The dialogs a stopped transfer opens: no answer, access refused, a
// transmission error, a data error (also for the configuration file reader),
// a missing port, and the user's own stop. They differ only in their texts and
// buttons: one dialog class takes them from a table. Each returns what the
// user chose; the transfer window carries it out.
#pragma once

#include "forms/ramka/dialogform.h"
#include <vector>

class QLabel;

// The user's choice, as the dialog's result.
enum Decyzja {
    DECYZJA_ZAMKNIETE = 0,
    WZNOW = 1,
    POMIN = 2,
    ZAKONCZ = 3
};

class TOknoBleduForm : public TDialogForm {
    Q_OBJECT
public:
    struct Tekst {
        const char* nazwa;  // object name; null for the caption
        int id;             // 0: a fixed text
        const char* polski;
        int decyzja;  // buttons: what they choose; labels: 0
    };
    TOknoBleduForm(QWidget* rodzic, const char* nazwa, std::vector<Tekst> teksty);
    // Re-captions and shows modally; returns the choice. Esc and the close
    // box never finish: they resume where the dialog offers it, choose the
    // only button of a dialog that has one, and otherwise do nothing.
    int pokaz();

protected:
    void reject() override;
    // Before the window shows: what differs in a form (focus, hidden buttons).
    virtual void przedPokazaniem();
    std::vector<Tekst> teksty;
};

class TBrakKomForm : public TOknoBleduForm {
    Q_OBJECT public : explicit TBrakKomForm(QWidget* r);
};
class TBrakDostForm : public TOknoBleduForm {
    Q_OBJECT public : explicit TBrakDostForm(QWidget* r);
};
class TBladTransForm : public TOknoBleduForm {
    Q_OBJECT public : explicit TBladTransForm(QWidget* r);
};
// The missing port; when the port has gone during the transfer it also says
// which port and why.
class TBrakPortuForm : public TOknoBleduForm {
    Q_OBJECT
public:
    explicit TBrakPortuForm(QWidget* r);

protected:
    void przedPokazaniem() override;
};
class TTransZakonczForm : public TOknoBleduForm {
    Q_OBJECT public : explicit TTransZakonczForm(QWidget* r);
};

// The data error: names the object of the table (or, in an event-memory
// read, the record) the transfer or the file reader stopped at. In file mode
// there is no retry button.
class TBladDanychForm : public TOknoBleduForm {
    Q_OBJECT
public:
    TBladDanychForm(QWidget* rodzic, bool trybPliku);
    void ustalElement(int indeks)
    {
        element = indeks;
        opis.clear();
    }
    // Names a record of the event memory instead (text 372 and its number).
    void ustalZdarzenie(int numer);
    int podajElement() const { return element; }

protected:
    void przedPokazaniem() override;

private:
    bool trybPliku;
    int element = 0;
    QString opis;
    QLabel* ElementEdit;
};

extern TBrakKomForm* BrakKomForm;
extern TBrakDostForm* BrakDostForm;
extern TBladTransForm* BladTransForm;
extern TBladDanychForm* BladDanychForm;
extern TBladDanychForm* BladDanychPlikuForm;
extern TBrakPortuForm* BrakPortuForm;
extern TTransZakonczForm* TransZakonczForm;
