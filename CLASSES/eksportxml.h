// XML export of the configuration: one UTF-8 document closed by the CRC-32 of
// everything before its trailer.
#pragma once

#include <cstdint>
#include <string>

// Converts an object text (bytes in the UI language's code page) to UTF-8 the
// way the export writes it.
std::string konwertujUtf8(const std::string& tekst);
// The same, appended to `cel`.
void dopiszUtf8(std::string& cel, const std::string& tekst);

// The whole document of the current configuration. `postep` (may be null)
// receives 0..100 as the passes go.
std::string dokumentXML(void (*postep)(int) = nullptr);

// Writes the document to `sciezka` (temporary file, then rename). On failure
// an error box is shown through the UI interface and false returned.
bool eksportujXML(const std::string& sciezka);

uint32_t crc32Tekstu(const std::string& dane);
