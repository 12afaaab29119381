// Main window: the panel model in large letters, the link status bar, the
// file name bar and the main menu from which every other window is reached.
#pragma once

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* rodzic = nullptr);
    ~TMainForm() override;

    void zatrzymajOdswiezanie() { OdswiezTimer->stop(); }
    void wznowOdswiezanie() { OdswiezTimer->start(); }
    // Model name and colour, and the model-dependent menu items.
    void ustalNazwePanelu();
    // Window and menu captions from the language texts.
    void ustalNapisy();
    // The language submenu from the *_lang.dll files of the program folder.
    void utworzMenuJezykow();
    // Link state, port, speed, version and model in the status bar; the link
    // menu items enabled by link state, model and firmware; then the check of
    // the panel's firmware.
    void odswiezStatus();
    // The status bar's texts and the link menu items.
    void ustalStatus();
    // Once for each firmware a panel of this configuration's model reports:
    // the message listing what the configuration holds that it does not take.
    void sprawdzOprogramowaniePanelu();
    // Sizes the first status panel to the longest link text of the language.
    void ustalSzerokoscStatusu();

    // Menu commands.
    void Otwrzzpliku1Click();
    bool Zapisdopliku2Click();  // true when the configuration was saved
    bool ZapiskonfigurQELClick();
    void ZapiskonfiguracjidoplikuXML1Click();
    void Zakoncz1Click() { close(); }
    void TransmisjaClick(bool odczyt);
    void OnLanguageSelection(QAction* pozycja);
    void Wydrukkonfiguracji2Click();
    void InformacjeClick();
    void Wersja1Click();
    void OffLineClick();

    // The menu item (or submenu item) of this object name.
    QAction* pozycja(const char* nazwa) const;
    QMenu* menuJezykow() const { return jezyki; }
    // The model's current file name while the lower bar shows it (after an
    // open or save of this window), else empty.
    QString podajBiezacyPlik() const;
    // Shows the model's current file name in the lower bar.
    void pokazBiezacyPlik();
    void ukryjStatusBar2();

    // Set until the about box of the start-up has been closed.
    bool czyPierwszaAktywacja() const { return pierwszaAktywacja; }
    void ustalPierwszaAktywacja(bool f) { pierwszaAktywacja = f; }
    // How the program ends when the user quits (the application's quit by
    // default).
    std::function<void()> zakonczAplikacje;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void zbudujMenu();
    void zbudujOkno();
    void podlaczEdytory();
    void ustalPozycjeWud();
    void zaznaczJezyk();
    void pokazAboutStartowy();
    QString wybierzPlik(const char* nazwa, const QString& tytul, const QString& filtr,
                        const QString& rozszerzenie, bool zapis);
    bool zapiszJako(bool bezAlarmuQel);
    void zakoncz();

    QTimer* OdswiezTimer;
    QLabel* NazwaPanel = nullptr;
    QLabel* SerwisLabel = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QStatusBar* StatusBar2 = nullptr;
    QLabel* panele[5] = {};
    QLabel* plikPanel = nullptr;
    QMenu* jezyki = nullptr;
    bool pierwszaAktywacja = true;
    bool konczy = false;
};

extern TMainForm* MainForm;

// The link states' texts of the status bar, in their order: (text id, the
// Polish text the window keeps for it).
std::vector<std::pair<int, QString>> tekstyStanowLacza();

// Creates the main window and the forms kept from start-up; destroys them.
void utworzOknaStartowe();
void usunOknaStartowe();
