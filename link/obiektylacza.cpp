/*
 * Defines the link's shared pointers, null until something assigns them.
 */
#include "obiektylacza.h"

PortRS* portRS = nullptr;
Transmisja* transmisja = nullptr;
PamiecZdarzen* pamiecZdarzen = nullptr;
