// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Byn : public ElementSystemu, public FlagiKlasy<Byn> { public: Byn() {} ZASTEPCZE_SLOTY };
