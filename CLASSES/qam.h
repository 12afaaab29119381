// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Qam : public ElementSystemu, public FlagiKlasy<Qam> { public: explicit Qam(int, int) {} ZASTEPCZE_SLOTY };
