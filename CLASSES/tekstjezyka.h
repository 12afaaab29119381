// Texts of the current language; the program's own Polish table without a
// language service.
#pragma once

#include <string>

std::string tekstJezyka(int id);
std::string formatJezyka(int id, ...);
// Replaces *tekst with text id (empty for id < 0) when tekst is not null.
void ustalTekstJezyka(std::string* tekst, int id);
