// TEMPORARY placeholder: replaced by the class's own unit.
#pragma once
#include "zastepczy.h"
class Element : public ElementSystemu, public FlagiKlasy<Element> { public: explicit Element(int, int) {} ZASTEPCZE_SLOTY };
