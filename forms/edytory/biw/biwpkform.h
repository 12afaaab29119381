// The BIW relay editor: for the 16 relays of one extinguishing pack the
// function the panel gives each relay (from the relay's own list) and whether
// the panel watches the relay's line for continuity. It edits the pack
// editor's working copies in place.
#pragma once

#include <vector>

#include "biw.h"
#include "forms/edytory/biw/funkcje.h"

class QCheckBox;

class TBiwPkForm : public TBiwPodrzednyForm {
    Q_OBJECT
public:
    static constexpr int PRZEKAZNIKOW = BiwPk::PRZEKAZNIKOW;

    explicit TBiwPkForm(QWidget* wlasciciel);

    // The pack to show (1-based) and its 16 relays: the pack editor's copies,
    // which this dialog changes directly.
    void ustalPakiet(int nr, std::vector<BiwPk*> przekazniki);

protected:
    void pokazWiersz(int r) override;
    bool czyJestObiekt() const override { return przekazniki.size() == PRZEKAZNIKOW; }
    void przyZamknieciu() override { przekazniki.clear(); }

private:
    std::vector<BiwPk*> przekazniki;
    std::vector<QCheckBox*> ciaglosc;
    std::vector<QByteArray> nazwy;  // object names of the caption table
};

extern TBiwPkForm* BiwPkForm;
