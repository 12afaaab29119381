// The BIW control line editor: for the 11 control lines of one extinguishing
// pack the function the panel gives each line, each line's technical-alarm
// message (two lines of 32 characters), and the message editor for the lines
// that work as universal control inputs. It edits the pack editor's working
// copies in place.
#pragma once

#include <vector>

#include "forms/edytory/biw/funkcje.h"

class BiwLk;
class QPlainTextEdit;
class QPushButton;

class TBiwLkForm : public TBiwPodrzednyForm {
    Q_OBJECT
public:
    static constexpr int LINII = 11;
    // The function whose message the user may write.
    static constexpr int FUNKCJA_UNIWERSALNA = 11;

    explicit TBiwLkForm(QWidget* wlasciciel);

    // The pack to show (1-based) and its 11 lines: the pack editor's copies,
    // which this dialog and the message editor change directly.
    void ustalPakiet(int nr, std::vector<BiwLk*> linie);

protected:
    void pokazWiersz(int l) override;
    bool czyJestObiekt() const override { return linie.size() == LINII; }
    void przyZamknieciu() override { linie.clear(); }

private:
    struct Wiersz {
        QPlainTextEdit* komunikat;
        QPushButton* modyfikuj;
    };
    void funkcjaWybrana(int l, int kod);
    void edytujKomunikat(int l);

    std::vector<BiwLk*> linie;
    std::vector<Wiersz> wiersze;
};

extern TBiwLkForm* BiwLkForm;
