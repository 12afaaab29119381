// Identifiers of the configuration objects.
#pragma once

#include <cstdint>

// Identifiers: bits 28-31 panel or own output/input/relay number, 24-27 line,
// 16-23 element, 8-15 class or type code, 0-7 index. Each field is masked.

constexpr uint32_t zbudujIdentyfikator(int gora, int linia, int element, int kod, int indeks)
{
    return (uint32_t(gora) & 0xFu) << 28 | (uint32_t(linia) & 0xFu) << 24 |
           (uint32_t(element) & 0xFFu) << 16 | (uint32_t(kod) & 0xFFu) << 8 |
           (uint32_t(indeks) & 0xFFu);
}
// The identifier with bits 28-31 replaced by `gora` (masked).
constexpr uint32_t zGora(uint32_t id, int gora)
{
    return (id & 0x0FFFFFFFu) | (uint32_t(gora) & 0xFu) << 28;
}
