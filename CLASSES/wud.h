// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Wud : public ElementSystemu, public FlagiKlasy<Wud> { public: explicit Wud(int) {} ZASTEPCZE_SLOTY };
