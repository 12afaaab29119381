// Fixed-width messages of the configuration objects.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "rekord.h"
#include "wydrukxml.h"

// A fixed-width message of N characters (Windows text of the UI language),
// always terminated. Setters copy at most the source's length (never past a
// shorter source) and pad with blanks; getters return by value.

template <int N>
class Komunikat {
public:
    Komunikat() { ustal(std::string()); }

    void ustal(const std::string& zrodlo) { ustal(zrodlo.data(), zrodlo.size()); }
    void ustal(const char* zrodlo, size_t dlugosc)
    {
        rekord::ustalTekst(z, N, zrodlo, zrodlo ? dlugosc : 0);
        z[N] = '\0';
    }
    // A terminated text: at most N characters up to its terminator.
    void ustalC(const char* zrodlo) { ustal(zrodlo, zrodlo ? strnlen(zrodlo, N) : 0); }

    // All N characters.
    std::string podaj() const { return std::string(z, N); }
    // Part k (1 or 2) of 32 characters; any other k the whole message.
    std::string czesc(int k) const
    {
        if (N == 64 && (k == 1 || k == 2))
            return std::string(z + (k - 1) * 32, 32);
        return podaj();
    }
    // A message read from a record may hold a zero byte. Every class shows it
    // by the same two rules:
    // - the XML elements carry the text up to its first terminator;
    std::string doXml() const { return std::string(z, strnlen(z, N)); }
    // - a printout shows part k (as czesc) with a zero byte as a blank, so
    //   that the table's columns stay in place.
    std::string doWydruku(int k = 0) const
    {
        std::string w = czesc(k);
        for (char& c : w)
            if (c == '\0')
                c = ' ';
        return w;
    }
    const char* dane() const { return z; }

    // N bytes of a record through the panel character set.
    void zapisz(uint8_t* b) const { rekord::zapiszTekst(b, z, N); }
    void czytaj(const uint8_t* b)
    {
        rekord::czytajTekst(b, z, N);
        z[N] = '\0';
    }

private:
    char z[N + 1];
};

// The XML element `nazwa` of a message (its text up to the terminator).
template <int N>
void xmlKomunikat(std::string& t, const char* nazwa, const Komunikat<N>& k)
{
    xmlTekst(t, nazwa, k.doXml());
}
