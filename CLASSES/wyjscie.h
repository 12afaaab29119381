// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Pk : public ElementSystemu, public FlagiKlasy<Pk> { public: explicit Pk(int) {} ZASTEPCZE_SLOTY };
class Ls : public ElementSystemu, public FlagiKlasy<Ls> { public: explicit Ls(int) {} ZASTEPCZE_SLOTY };
