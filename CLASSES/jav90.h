// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Jav90 : public ElementSystemu, public FlagiKlasy<Jav90> { public: explicit Jav90(int) {} ZASTEPCZE_SLOTY };
