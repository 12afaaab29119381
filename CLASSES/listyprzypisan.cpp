// Lists of the assignment table as the object classes use them: the rows of
// one owner, their zone runs, printout cells and XML lists, and the removal
// of the rows of an owner whose criterion keeps no list.
#include "listyprzypisan.h"

#include "centrala.h"
#include "elementsystemu.h"
#include "stos.h"
#include "wydrukxml.h"

std::vector<Przypisanie> podajListe(const KluczWlasciciela& k, const Stos* s)
{
    // Null means the configuration's own table; when that does not exist either, the result is an
    // empty list rather than a failure.
    if (!s)
        s = stos;
    std::vector<Przypisanie> w;
    if (!s)
        return w;
    const int n = s->podajLiczbePrzypisan(k.rodzaj, k.numer, k.podindeks, k.podindeks2);
    if (n <= 0)
        return w;
    // Each row takes two words in the buffer, the source at 2*i and its dodatek at 2*i+1, so n
    // rows need 2*n words.
    std::vector<uint32_t> pary(size_t(n) * 2);
    const int m = s->podajPrzypisania(k.rodzaj, k.numer, k.podindeks, k.podindeks2, pary.data());
    // The second call reports its own row count, so the smaller of the two is used and nothing
    // beyond the n rows allotted is read.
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
    // Source kind 0 writes nothing at all, whereas a zone or input kind with no rows still gets
    // its empty enclosing element.
    if (rodzajZrodla == ZRODLO_STREFY)
        xmlListaStref(t, podajListe(k));
    else if (rodzajZrodla == ZRODLO_QEL || rodzajZrodla == ZRODLO_QOV)
        xmlListaWejsc(t, podajListe(k));
}

int usunListeBezKryterium(const KluczWlasciciela& k, int rodzajZrodla)
{
    if (rodzajZrodla != ZRODLO_BRAK || !stos)
        return 0;
    // Counting first lets the result 1 mean that rows really were there to remove.
    if (stos->podajLiczbePrzypisan(k.rodzaj, k.numer, k.podindeks, k.podindeks2) == 0)
        return 0;
    stos->usunPrzypisania(k.rodzaj, k.numer, k.podindeks, k.podindeks2);
    return 1;
}

std::vector<PrzebiegStref> przebiegiStref(const std::vector<Przypisanie>& lista)
{
    std::vector<PrzebiegStref> w;
    for (const Przypisanie& p : lista) {
        // Only the last run can grow, and only by the next zone number of the same panel. Rows for
        // zones 3, 4, 5, 7 of panel 1 give runs 3-5 and 7-7; a repeated zone, a lower one or a
        // change of panel starts a new run, since the rows are not sorted here.
        if (!w.empty() && p.zrodlo == w.back().ostatnia + 1 && p.dodatek == w.back().centrala)
            w.back().ostatnia = p.zrodlo;
        else
            w.push_back({p.zrodlo, p.zrodlo, p.dodatek});
    }
    return w;
}

std::vector<std::string> komorkiPrzypisan(const std::vector<Przypisanie>& lista, int rodzajZrodla)
{
    std::vector<std::string> w;
    if (rodzajZrodla == ZRODLO_STREFY) {
        for (const PrzebiegStref& p : przebiegiStref(lista))
            w.push_back(ElementSystemu::podajWydrukStref(p.pierwsza, p.ostatnia, p.centrala));
    } else if (rodzajZrodla == ZRODLO_QEL || rodzajZrodla == ZRODLO_QOV) {
        for (const Przypisanie& p : lista)
            w.push_back(ElementSystemu::podajWydrukPrzypisan(p.zrodlo, uint32_t(p.dodatek), rodzajZrodla));
    }
    return w;
}

void xmlListaStref(std::string& t, const std::vector<Przypisanie>& lista)
{
    xmlOtworz(t, "zones");
    for (const Przypisanie& p : lista) {
        xmlOtworz(t, "zone");
        xmlLiczba(t, "zone_nr", p.zrodlo);
        xmlLiczba(t, "control_panel_nr", p.dodatek);
        xmlZamknij(t, "zone");
    }
    xmlZamknij(t, "zones");
}

void xmlListaWejsc(std::string& t, const std::vector<Przypisanie>& lista)
{
    xmlOtworz(t, "inputs");
    // Only the low eight bits of dodatek count: a row with 0x05 gives inputs 1 and 3, and a row
    // with none of these bits set adds no element.
    for (const Przypisanie& p : lista)
        for (int b = 0; b < 8; ++b)
            if ((unsigned(p.dodatek) >> b) & 1u) {
                xmlOtworz(t, "input");
                xmlLiczba(t, "logical_nr", p.zrodlo);
                xmlLiczba(t, "nr", b + 1);
                xmlZamknij(t, "input");
            }
    xmlZamknij(t, "inputs");
}
