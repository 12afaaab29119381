// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Jav : public ElementSystemu, public FlagiKlasy<Jav> { public: explicit Jav(int) {} ZASTEPCZE_SLOTY };
