// The zone criteria list's tests: an owner with a k-of-n criterion and the
// list opened for it.
#pragma once

#include <QWidget>

#include <cstdint>
#include <utility>
#include <vector>

#include "forms/listy/listastref.h"
#include "pomoc_edytorow.h"
#include "rodzajeprzypisan.h"
#include "stos.h"

namespace pomoc_listastref {

// An owner with a k-of-n criterion, its k and its refreshes.
struct Wlasciciel {
    Stos tabela;
    int k = 1;
    int odswiezenia = 0;
    WlascicielStref kontekst(int rodzaj = 96, int nr = 3, int podindeks = 0, int podindeks2 = 0)
    {
        WlascicielStref w;
        w.rodzaj = rodzaj;
        w.nr = nr;
        w.podindeks = podindeks;
        w.podindeks2 = podindeks2;
        w.stos = &tabela;
        w.kzN = true;
        w.podajK = [this] { return k; };
        w.ustalK = [this](int v) { k = v; };
        w.odswiez = [this] { ++odswiezenia; };
        return w;
    }
    // JAV 3's zones 1..strefy of this panel, then zones 1..zachowane of
    // panel 30, which the list keeps but cannot show.
    void dodajStrefy(int strefy, int zachowane = 0)
    {
        for (int z = 1; z <= strefy; ++z)
            tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, z, 0, 0);
        for (int z = 1; z <= zachowane; ++z)
            tabela.dodajPrzypisanie(WLASCICIEL_JAV, 3, 0, ZRODLO_STREFY, z, 30, 0);
    }
    // (zone, panel) of the owner's rows in table order.
    std::vector<std::pair<int, int>> wiersze(int rodzaj = 96, int nr = 3)
    {
        std::vector<uint32_t> pary(size_t(2 * tabela.podajLiczbePrzypisan(rodzaj, nr, 0, 0)) + 2);
        const int n = tabela.podajPrzypisania(rodzaj, nr, 0, 0, pary.data());
        std::vector<std::pair<int, int>> w;
        for (int i = 0; i < n; ++i)
            w.emplace_back(int(pary[size_t(2 * i)]), int(pary[size_t(2 * i + 1)]));
        return w;
    }
};

inline TListaStrefForm* otworz(Wlasciciel& o, WlascicielStref w)
{
    (void)o;
    utworzForme(ListaStrefForm, static_cast<QWidget*>(nullptr))->ustalWlasciciela(std::move(w));
    ListaStrefForm->show();
    return ListaStrefForm;
}

}  // namespace pomoc_listastref
