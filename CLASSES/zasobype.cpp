// TEMPORARY: replaced by the resource-library reader.
#include "language.h"
bool czytajTabliceNapisow(const std::string&, std::map<int, std::u16string>&, std::string& powod)
{
    powod = "not implemented";
    return false;
}
