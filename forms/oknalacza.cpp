/*
 * Hands every caller the same OknaLacza, created on first call.
 */
#include "oknalacza.h"

OknaLacza& oknaLacza()
{
    static OknaLacza okna;
    return okna;
}
