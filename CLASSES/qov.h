// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Qov : public ElementSystemu, public FlagiKlasy<Qov> { public: explicit Qov(int, int) {} ZASTEPCZE_SLOTY };
