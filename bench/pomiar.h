// Helpers of the window benchmarks: the application without a display, the
// test environment, the median of several runs of an action and one printed line per
// figure, marked when over the 100 ms goal.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "srodowisko.h"

// The application on the offscreen platform, so that the window benchmarks
// need no display; a platform named in QT_QPA_PLATFORM is kept.
class AplikacjaBezEkranu : public QApplication {
public:
    AplikacjaBezEkranu(int& argc, char** argv) : QApplication(bezEkranu(argc), argv) {}

private:
    static int& bezEkranu(int& argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
};

// Runs przed() then times mierzone() `powtorzen` times; the median in ms.
inline double mediana(const std::function<void()>& przed, const std::function<void()>& mierzone, int powtorzen = 7)
{
    std::vector<double> czasy;
    for (int i = 0; i < powtorzen; ++i) {
        przed();
        QElapsedTimer t;
        t.start();
        mierzone();
        czasy.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}

inline void wypisz(const char* co, double ms)
{
    std::printf("%-62s %8.2f ms %s\n", co, ms, ms < 100.0 ? "" : "(over 100 ms)");
}

// A dialog shown without its modal loop, its events handled.
inline void pokazOkno(QDialog* d)
{
    d->show();
    QApplication::processEvents();
}

// The dialog's OK button (`WyjdzButton`) pressed, its events handled.
inline void zatwierdzOkno(QDialog* d)
{
    d->findChild<QAbstractButton*>(QStringLiteral("WyjdzButton"))->click();
    QApplication::processEvents();
}

// One timed step of an editing round.
struct KrokRundy {
    const char* nazwa;
    std::function<void()> akcja;
};

// Runs the round `rundy` times and prints each step's median and worst time.
inline void zmierzRundy(const std::vector<KrokRundy>& kroki, int rundy = 7)
{
    std::vector<std::vector<double>> czasy(kroki.size());
    for (int r = 0; r < rundy; ++r)
        for (size_t i = 0; i < kroki.size(); ++i) {
            QElapsedTimer t;
            t.start();
            kroki[i].akcja();
            czasy[i].push_back(double(t.nsecsElapsed()) / 1e6);
        }
    for (size_t i = 0; i < kroki.size(); ++i) {
        std::vector<double>& c = czasy[i];
        std::sort(c.begin(), c.end());
        std::printf("%-28s median %7.2f ms, worst %7.2f ms %s\n", kroki[i].nazwa, c[c.size() / 2], c.back(),
                    c.back() < 100.0 ? "" : "(over 100 ms)");
    }
}
