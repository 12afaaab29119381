// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Biw : public ElementSystemu, public FlagiKlasy<Biw> { public: Biw() {} ZASTEPCZE_SLOTY };
class BiwPk : public ElementSystemu, public FlagiKlasy<BiwPk> { public: explicit BiwPk(int, int) {} ZASTEPCZE_SLOTY };
class BiwLk : public ElementSystemu, public FlagiKlasy<BiwLk> { public: explicit BiwLk(int, int) {} ZASTEPCZE_SLOTY };
class BiwPar : public ElementSystemu, public FlagiKlasy<BiwPar> { public: explicit BiwPar(int) {} ZASTEPCZE_SLOTY };
