// The configuration report: one fixed-width table per printed class, joined
// in table order.
#pragma once

#include <cstddef>
#include <string>

// The report text (bytes in the UI language's code page).
std::string tekstRaportu();
// Characters the report needs, its terminator included.
size_t rozmiarRaportu();
// Saves the report as a UTF-8 text file and makes its folder the last one
// used. On failure the old file stays, an error box says why, and false is
// returned.
bool zapiszRaport(const std::string& sciezka, const std::string& tekst);
