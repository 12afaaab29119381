/*
 * Holds one process-wide table of window openers, built on first call.
 */
#include "forms/lacze/rejestrokien.h"

OknaLacza& oknaLacza()
{
    static OknaLacza okna;
    return okna;
}
