// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Stos : public ElementSystemu, public FlagiKlasy<Stos> { public: Stos() {} ZASTEPCZE_SLOTY };
