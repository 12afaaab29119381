// What a panel's answers leave on the root, and a data-error dialog that
// answers "Pomiń", for the tests of the firmware a configuration is gated by.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "centrala.h"
#include "elementsystemu.h"
#include "tabliceobiektow.h"
#include "srodowisko.h"

// The type in the answers' headers and the firmware of the identification.
inline void panelZglosil(int typ, int wersja)
{
    centrala->ustalTypWykryty(typ);
    const std::string o = "KRX0000V" + std::to_string(wersja / 10) + "." + std::to_string(wersja % 10);
    ASSERT_EQ(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(o.data()), int(o.size())), wersja);
}

// The data-error dialog answered "Pomiń", with the objects it named and what
// each question said of the refused record.
class PomijajacyUI : public FakeUI {
public:
    std::vector<int> indeksy;
    std::vector<std::string> opisy;
    int bladDanych(int indeks) override
    {
        indeksy.push_back(indeks);
        opisy.push_back(obiekty[indeks]->podajOpisOdrzucenia());
        return 1;
    }
};
