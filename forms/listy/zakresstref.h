// The zone range dialog: adds zones first..last of one panel number to the
// zone criteria list, when they fit the free rows of the assignment table.
#pragma once

#include "forms/ramka/dialogform.h"

class QComboBox;
class QGroupBox;
class QLabel;
class TListaStrefForm;

class TStrefyDodaj2Form : public TDialogForm {
    Q_OBJECT
public:
    explicit TStrefyDodaj2Form(QWidget* wlasciciel);

    // The list the zones are added to.
    void ustalListe(TListaStrefForm* l) { lista = l; }
    void ustalNumerOd(int z) { numerOd = z; }
    void ustalNumerDo(int z) { numerDo = z; }
    // Panel number 0..liczbaCentral (0: all panels of the group).
    void ustalCentrale(int p);
    void ustalSiec(bool s) { siec = s; }
    void ustalWolneMiejsce(int n) { wolneMiejsce = n; }

protected:
    void przyOtwarciu() override;
    void aktywuj() override;
    void zatwierdz() override;

private:
    void regulaA();
    void odWpisany(const QString& tekst);
    void doWpisany(const QString& tekst);
    int zakresWpisany(QComboBox* pole, const QString& tekst);

    TListaStrefForm* lista = nullptr;
    int numerOd = 0;
    int numerDo = 0;
    int centrala = 0;
    bool siec = false;
    int wolneMiejsce = 0;

    QComboBox* NumerOdComboBox;
    QComboBox* NumerDoComboBox;
    QGroupBox* CentralaGroupBox;
    QComboBox* CentralaComboBox;
    QLabel* UwagaLabel;
};

extern TStrefyDodaj2Form* StrefyDodaj2Form;
