// Helpers of the JAV 7000, JAV 9000, WUD, sounder and BIW tests: records with guard bytes,
// XML of one pass, Polish texts in the model's code page, carrying line
// elements and the firmware version of the root.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "centrala.h"
#include "element.h"
#include "kodowanie.h"
#include "typelementu.h"

namespace pomoc {

using Bajty = std::vector<uint8_t>;

// Encodes into a buffer with guard bytes and checks that none was touched.
inline Bajty zakoduj(ElementSystemu& o)
{
    const size_t n = size_t(o.podajDlugoscBloku());
    Bajty b(n + 8, 0xEE);
    o.kodujBlok(b.data());
    for (size_t i = n; i < b.size(); ++i)
        EXPECT_EQ(b[i], 0xEE) << "written past the record at " << i;
    b.resize(n);
    return b;
}

// Decodes `rekord` with byte `bajt` set to variant `v`, which the firmware
// refuses, into `o`, which held another variant: the result is `wynik`, the
// variant is a new object's (0) whatever was held, and the refusal names
// the value as the firmware list does.
template <class T>
void dekodujOdrzuconyWariant(T& o, Bajty rekord, int bajt, int v, int wynik, const std::string& opis)
{
    ASSERT_NE(o.podajWariant(), 0);
    rekord[size_t(bajt)] = uint8_t(v);
    EXPECT_EQ(o.dekodujBlok(rekord.data(), int(rekord.size())), wynik);
    EXPECT_EQ(o.podajWariant(), 0);
    EXPECT_EQ(doUtf8(o.podajOpisOdrzucenia()), opis);
}

inline std::string xml(ElementSystemu& o, int przebieg)
{
    std::string t;
    o.zapiszXML(t, przebieg);
    return t;
}

// A UTF-8 text in the model's code page, padded with blanks to n.
inline std::string cp(const char* utf8, size_t n = 0)
{
    std::string t = zUtf8(utf8, 1250);
    if (t.size() < n)
        t.append(n - t.size(), ' ');
    return t;
}

// Makes line element `indeks` of the table a device of type `kod` carrying
// number `numer`, with mode `tryb` when given.
inline void ustawNosiciela(int indeks, int kod, int numer, int tryb = -1)
{
    Element* e = tablicaElementow[indeks];
    ASSERT_EQ(e->ustalTyp(kod), 0) << kod;
    ASSERT_EQ(e->podajTypElementu()->ustalPrzypisanie(numer), 0) << numer;
    if (tryb >= 0) {
        ASSERT_EQ(e->podajTypElementu()->ustalTryb(tryb), 0) << tryb;
    }
}

// Sets the root's firmware version through its identification answer.
inline void ustawWersje(int wersja)
{
    std::string odp = "KRX0000V0.0";
    odp[8] = char('0' + wersja / 10);
    odp[10] = char('0' + wersja % 10);
    ASSERT_EQ(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(odp.data()), int(odp.size())), wersja);
}

// A printout cell: the text padded with blanks to 32 characters.
inline std::string komorka32(std::string t)
{
    if (t.size() < 32)
        t.append(32 - t.size(), ' ');
    return t;
}

// Every line of a text (split at LF) and its width.
inline std::vector<std::string> linie(const std::string& t)
{
    std::vector<std::string> w;
    size_t p = 0;
    while (p < t.size()) {
        const size_t k = t.find('\n', p);
        if (k == std::string::npos) {
            w.push_back(t.substr(p));
            break;
        }
        w.push_back(t.substr(p, k - p));
        p = k + 1;
    }
    return w;
}

}  // namespace pomoc
