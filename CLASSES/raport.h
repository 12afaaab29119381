// The configuration report: one fixed-width table per printed class, joined
// in table order.
#pragma once

#include <cstddef>
#include <string>

// The report text (bytes in the UI language's code page).
std::string tekstRaportu();
// Characters the report needs, its terminator included.
size_t rozmiarRaportu();
// Saves the report as a UTF-8 text file; false (and the old file kept) on failure.
bool zapiszRaport(const std::string& sciezka, const std::string& tekst);
