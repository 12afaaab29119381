// TEMPORARY placeholder body for object classes not yet written. Each class's
// own unit replaces it; this header is deleted once every class exists.
#pragma once
#include "elementsystemu.h"

#define ZASTEPCZE_SLOTY                                                             \
    uint32_t podajIdentyfikator() const override { return 0; }                      \
    int podajStrefe() const override { return 0; }                                 \
    int dekodujBlok(const uint8_t*, int) override { return 0; }                     \
    void kodujBlok(uint8_t* b) override { for (int i = 0; i < podajDlugoscBloku(); ++i) b[i] = 0; } \
    void zapiszXML(std::string&, int) override {}                                   \
    int podajDlugoscBloku() const override { return 1; }                            \
    void podajWydruk(std::string&) override {}                                      \
    void podajNaglowekWydruku(std::string&) override {}                             \
    int czyDoWydruku() const override { return 0; }                                 \
    uint8_t czyDoTransmisji() const override { return 0; }
