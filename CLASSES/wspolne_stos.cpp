// Lists of the assignment table as the object classes use them: the rows of
// one owner, their printout cells and XML lists, and the removal of the rows
// of an owner whose criterion keeps no list.
#include "centrala.h"
#include "stos.h"
#include "wspolne.h"

std::vector<Przypisanie> podajListe(const KluczWlasciciela& k, const Stos* s)
{
    if (!s)
        s = stos;
    std::vector<Przypisanie> w;
    if (!s)
        return w;
    const int n = s->podajLiczbePrzypisan(k.rodzaj, k.numer, k.podindeks, k.podindeks2);
    if (n <= 0)
        return w;
    std::vector<uint32_t> pary(size_t(n) * 2);
    const int m = s->podajPrzypisania(k.rodzaj, k.numer, k.podindeks, k.podindeks2, pary.data());
    const int ile = m < n ? m : n;
    w.reserve(size_t(ile));
    for (int i = 0; i < ile; ++i)
        w.push_back({int(pary[2 * size_t(i)]), int(pary[2 * size_t(i) + 1])});
    return w;
}

std::vector<std::string> komorkiPrzypisan(const KluczWlasciciela& k, int rodzajZrodla)
{
    if (rodzajZrodla == ZRODLO_BRAK)
        return {};
    return komorkiPrzypisan(podajListe(k), rodzajZrodla);
}

void xmlListaPrzypisan(std::string& t, const KluczWlasciciela& k, int rodzajZrodla)
{
    if (rodzajZrodla == ZRODLO_STREFY)
        xmlListaStref(t, podajListe(k));
    else if (rodzajZrodla == ZRODLO_QEL || rodzajZrodla == ZRODLO_QOV)
        xmlListaWejsc(t, podajListe(k));
}

int usunListeBezKryterium(const KluczWlasciciela& k, int rodzajZrodla)
{
    if (rodzajZrodla != ZRODLO_BRAK || !stos)
        return 0;
    if (stos->podajLiczbePrzypisan(k.rodzaj, k.numer, k.podindeks, k.podindeks2) == 0)
        return 0;
    stos->usunPrzypisania(k.rodzaj, k.numer, k.podindeks, k.podindeks2);
    return 1;
}
