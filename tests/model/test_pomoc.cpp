/*
 * Keeps the callbacks returned by zapiszFlagiKlas for the object's lifetime and runs them in their
 * stored order when it is destroyed.
 */
#include "test_pomoc.h"

#include "schowekkonfiguracji.h"

#include "biw.h"
#include "byn.h"
#include "element.h"
#include "jav.h"
#include "jav90.h"
#include "lk.h"
#include "qam.h"
#include "qel.h"
#include "qov.h"
#include "strefa.h"
#include "sygnalizator.h"
#include "wud.h"
#include "wyjscie.h"

FlagiKlasZapisane::FlagiKlasZapisane() : przywroc(zapiszFlagiKlas()) {}

FlagiKlasZapisane::~FlagiKlasZapisane()
{
    for (auto& p : przywroc)
        p();
}
