// What the model needs of the world around it: the GUI (message boxes, the main
// window's timer and panel name, the language choice) and the panel link (its
// services and the retry timer). The program installs real implementations; the
// defaults do nothing and answer "No", which is also what tests start from.
#pragma once

#include <string>

class InterfejsUI {
public:
    virtual ~InterfejsUI() = default;
    // Texts are bytes in the code page of the current language.
    virtual bool pytanie(const std::string& tekst)
    {
        (void)tekst;
        return false;
    }                                                             // Yes / No
    virtual void blad(const std::string& tekst) { (void)tekst; }  // error box, OK
    virtual void zatrzymajOdswiezanie() {}                        // main window's refresh timer off
    virtual void wznowOdswiezanie() {}                            // ... and on again
    virtual void ustalNazwePanelu() {}                            // panel name and model-dependent menu items
    virtual void ukryjStatusBar2() {}
    virtual void wyborJezyka() {}  // language choice at first start
    // The file error dialog ("Nieprawidłowy format lub uszkodzony plik !").
    virtual void bladPliku() {}
    // The data error dialog naming object `indeks` of the object table;
    // returns 3 when the user chose "Zakończ" (stop reading).
    virtual int bladDanych(int indeks)
    {
        (void)indeks;
        return 3;
    }
    // Progress of a long model operation, 0 to 100.
    virtual void postep(int procent) { (void)procent; }
};

class UslugiLacza {
public:
    virtual ~UslugiLacza() = default;
    // Creates the port object, the engine, the worker thread and the event memory.
    virtual void uruchom() {}
    // Tells the worker thread to quit and waits until it has ended.
    virtual void zakonczWatek() {}
    // The first four bytes of the port's device name (the settings file's port field).
    virtual std::string poleUrzadzenia() const { return std::string("/dev", 4); }
    // Destroys the engine, the event memory and the port object, in this order.
    virtual void zniszcz() {}
    // Stops polling and returns once the worker is idle; the root may then be
    // replaced or the configuration rebuilt.
    virtual void timerPonowieniaOff() {}
    virtual void timerPonowieniaOn() {}
    // Barrier held while the root is replaced or the configuration rebuilt:
    // polling is off and the worker idle from zablokuj until the matching
    // odblokuj, whatever runs meanwhile (a modal question's event loop, a
    // window's timer asking timerPonowieniaOn). Calls nest.
    virtual void zablokuj() { timerPonowieniaOff(); }
    virtual void odblokuj() {}
};

UslugiLacza& lacze();

// The barrier for one scope: taken at construction, lifted at destruction.
class BlokadaLacza {
public:
    BlokadaLacza() { lacze().zablokuj(); }
    ~BlokadaLacza() { lacze().odblokuj(); }
    BlokadaLacza(const BlokadaLacza&) = delete;
    BlokadaLacza& operator=(const BlokadaLacza&) = delete;
};

InterfejsUI& ui();
void ustalInterfejsUI(InterfejsUI* u);  // null restores the silent default
UslugiLacza& lacze();
void ustalUslugiLacza(UslugiLacza* l);
