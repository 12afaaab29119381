// Central header of the configuration model: the panel root and its models,
// the configuration's process-wide tables, the deletion helpers and the
// process-wide services. Including it includes them all.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "elementsystemu.h"
#include "modelecentrali.h"
#include "sprawdz.h"
#include "tabliceobiektow.h"
#include "usuwanie.h"

class Language;
class Plik;

// Process-wide services.
extern Language* language;
extern Plik* plik;
