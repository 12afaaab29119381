// Code-page conversions between the model's texts (bytes in the code page of
// the UI language) and UTF-8 for people: the GUI, XML, listings, printouts.
#pragma once

#include <string>

// code page: 1250, 1251 or 1252
std::string doUtf8(const std::string& tekst, int stronaKodowa);
std::string zUtf8(const std::string& utf8, int stronaKodowa);
std::string zUtf16(const std::u16string& tekst, int stronaKodowa);
// Conversions with the current UI language's code page.
std::string doUtf8(const std::string& tekst);
std::string zUtf8(const std::string& utf8);
