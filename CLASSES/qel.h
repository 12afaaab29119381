// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Qel : public ElementSystemu, public FlagiKlasy<Qel> { public: explicit Qel(int) {} ZASTEPCZE_SLOTY };
