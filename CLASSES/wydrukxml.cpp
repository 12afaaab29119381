/*
 * Appends XML elements and printout rows to the caller's string, so output follows call order and
 * the caller pairs each opening tag with its closing one.
 */
#include "wydrukxml.h"

#include "centrala.h"
#include "language.h"

void xmlOtworz(std::string& t, const char* nazwa)
{
    // The name is written unescaped, so it must already be a valid XML name.
    t += '<';
    t += nazwa;
    t += '>';
}

void xmlZamknij(std::string& t, const char* nazwa)
{
    t += "</";
    t += nazwa;
    t += '>';
}

void xmlLiczba(std::string& t, const char* nazwa, long long wartosc)
{
    xmlOtworz(t, nazwa);
    t += std::to_string(wartosc);
    xmlZamknij(t, nazwa);
}

void xmlId(std::string& t, uint32_t id)
{
    xmlOtworz(t, "id");
    // Zero-padded to eight digits: 0x1A gives 0000001A.
    t += sformatuj("%08X", unsigned(id));
    xmlZamknij(t, "id");
}

void xmlTekst(std::string& t, const char* nazwa, const std::string& tekst)
{
    xmlOtworz(t, nazwa);
    t += Centrala::kodujXML(tekst);
    xmlZamknij(t, nazwa);
}

// ---------------------------------------------------------------------------
// Printout rows.

std::string komorka(const std::vector<std::string>& komorki, size_t i, const char* pusta)
{
    return i < komorki.size() ? komorki[i] : std::string(pusta);
}

void dopiszKontynuacje(std::string& t, const std::vector<std::string>& komorki, size_t od,
                       const char* format)
{
    // With `od` 1, a list of one cell or none adds no row.
    for (size_t i = od; i < komorki.size(); ++i)
        t += sformatuj(format, komorki[i].c_str());
}
