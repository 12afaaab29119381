// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Strefa : public ElementSystemu, public FlagiKlasy<Strefa> { public: explicit Strefa(int) {} ZASTEPCZE_SLOTY };
