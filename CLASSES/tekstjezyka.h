// Texts of the current language; the program's own Polish table without a
// language service.
#pragma once

#include <string>

std::string tekstJezyka(int id);
std::string formatJezyka(int id, ...);
// Text id of the current language as UTF-8, as the reasons of file messages
// are kept (the system's own reasons come as UTF-8 too).
std::string tekstJezykaUtf8(int id);
// Replaces *tekst with text id (empty for id < 0) when tekst is not null.
void ustalTekstJezyka(std::string* tekst, int id);
