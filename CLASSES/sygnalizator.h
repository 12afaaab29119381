// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Hup : public ElementSystemu, public FlagiKlasy<Hup> { public: explicit Hup(int) {} ZASTEPCZE_SLOTY };
class Hib : public ElementSystemu, public FlagiKlasy<Hib> { public: explicit Hib(int) {} ZASTEPCZE_SLOTY };
