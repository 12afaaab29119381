/*
 * Looks texts up by id in the current language object, or in a default-built one when none is set,
 * and hands them out plain, formatted or as UTF-8.
 */
#include "tekstjezyka.h"

#include <cstdarg>

#include "centrala.h"
#include "kodowanie.h"
#include "language.h"

namespace {

const Language& jezykBiezacy()
{
    static const Language polski;
    return language ? *language : polski;
}

}  // namespace

std::string tekstJezyka(int id)
{
    return jezykBiezacy().getString(id);
}

std::string tekstJezykaUtf8(int id)
{
    // One reference serves both calls, so the text is converted from the code page of the language
    // it came from.
    const Language& j = jezykBiezacy();
    return doUtf8(j.getString(id), j.stronaKodowa());
}

std::string formatJezyka(int id, ...)
{
    const std::string f = jezykBiezacy().getFormat(id);
    va_list args;
    va_start(args, id);
    std::string w = vsformatuj(f.c_str(), args);
    va_end(args);
    return w;
}

void ustalTekstJezyka(std::string* tekst, int id)
{
    if (!tekst)
        return;
    if (id < 0)
        tekst->clear();
    else
        *tekst = tekstJezyka(id);
}
