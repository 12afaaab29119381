// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Lk : public ElementSystemu, public FlagiKlasy<Lk> { public: explicit Lk(int) {} ZASTEPCZE_SLOTY };
