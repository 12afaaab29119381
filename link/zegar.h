// What the transmission engine needs of the program around it: the retry
// timer, which ticks on the GUI thread, and the end-of-transfer sound.
#pragma once

class ZegarPonowienia {
public:
    virtual ~ZegarPonowienia() = default;
    virtual void ustalWlaczony(bool wlaczony) = 0;
    virtual void ustalInterwal(int ms) = 0;
    virtual bool czyWlaczony() const = 0;
    virtual int podajInterwal() const = 0;
};

// A timer that only keeps its state: whoever owns it calls the engine's tick.
// Used where there is no GUI loop (tests, benchmarks).
class ZegarReczny : public ZegarPonowienia {
public:
    void ustalWlaczony(bool w) override { wlaczony = w; }
    void ustalInterwal(int ms) override { interwal = ms; }
    bool czyWlaczony() const override { return wlaczony; }
    int podajInterwal() const override { return interwal; }

private:
    bool wlaczony = false;
    int interwal = 1000;
};

class DzwiekKonca {
public:
    virtual ~DzwiekKonca() = default;
    virtual void graj() {}  // silent unless the program plays something
};
