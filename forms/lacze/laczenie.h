// The connect dialog: tries the system's serial ports one after another at
// 9600 and 19200 baud while the link test polls, and closes when the panel has
// answered on three ticks in a row; the failure dialog of a search that found
// nothing; the panel choice for working without a panel.
#pragma once

#include "forms/ramka/dialogform.h"
#include <QStringList>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// The serial ports the system reports, read afresh at every call, USB and
// ACM adapters first, each group in name order.
QStringList portySystemu();
// Replaces the source of the port list (tests); null restores the system's.
void ustalZrodloPortow(std::function<QStringList()> zrodlo);

class TLaczenieForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TLaczenieForm(QWidget* rodzic);
    // Used by the port settings dialog and the failure dialog.
    void ustalPort(const QString& port);
    void ustalPredkosc(const QString& predkosc);
    // The port and speed the user forced; empty while the search runs on
    // the system's list.
    QString podajWymuszonyPort() const { return wymuszonyPort; }
    QString podajWymuszonaPredkosc() const { return wymuszonaPredkosc; }
    void ustawListePortow();
    void wznow();
    void zatrzymajTimery();

    // The timers' intervals (tests drive the ticks themselves).
    void ustalInterwaly(int laczMs, int rysujMs);
    int podajPorazki() const { return porazki; }
    QStringList podajPorty() const;

public slots:
    void tikLaczenia();
    void tikRysowania();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    // Switches the configuration to the model found, or off-line.
    void przyZamknieciu() override;

private:
    void nowaProba();
    QLabel* obraz(int klatka) const;

    QPlainTextEdit* PortyMemo;
    QLabel* Label1;
    QPushButton* OffLineButton;
    QPushButton* UstawieniaButton;
    QLabel* Image[11];
    QTimer* LaczTimer;
    QTimer* RysujTimer;
    int klatka = 0;
    int dobreTiki = 0;
    int porazki = 0;
    bool nowaProbaFlaga = false;  // survives from one showing to the next
    int indeksPortu = 0;
    QString wymuszonyPort;
    QString wymuszonaPredkosc;
    QString powodBledu;  // why the last port could not be opened
    bool zamykanie = false;
};

class TBladLaczeniaForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TBladLaczeniaForm(QWidget* rodzic);
    // `powod`: why the last port could not be opened (shown under the text).
    void ustalKomunikat(int id, const QString& powod = {});
    int podajKomunikat() const { return komunikat; }

private:
    QLabel* Label1;
    QLabel* Label2;
    int komunikat = 0;
};

class TWyborCentraliForm : public TDialogForm {
    Q_OBJECT
public:
    explicit TWyborCentraliForm(QWidget* rodzic);

protected:
    void showEvent(QShowEvent* e) override;
};

extern TLaczenieForm* LaczenieForm;
extern TBladLaczeniaForm* BladLaczeniaForm;
extern TWyborCentraliForm* WyborCentraliForm;
