// Scaffolding shared by the configuration object classes, one header per
// subject: firmware gates, criterion tables, language texts, identifiers, the
// line element that carries a device, the lists of the assignment table, XML
// and printout helpers, fixed-width messages and zone codecs. Including this
// header includes them all.
//
// Conventions every class follows:
// - Text operations take (std::string* tekst, int value): value 0 stands for
//   the object's own value, a null pointer asks only for the value; the text
//   is replaced, and is empty when the value has no text. They return the
//   value used.
// - Record decoders take (const uint8_t* rekord, int dlugosc) and refuse a
//   record shorter than their own; encoders write exactly their length.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "bramki.h"
#include "elementsystemu.h"
#include "identyfikator.h"
#include "komunikat.h"
#include "kryteria.h"
#include "language.h"
#include "listyprzypisan.h"
#include "mapastref.h"
#include "nosiciel.h"
#include "rekord.h"
#include "rodzajeprzypisan.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

class Element;
class Stos;
