/*
 * Limits the bitmap to 512 zones and expands it into one flag byte per zone, lowest bit first.
 */
#include "mapastref.h"

#include "centrala.h"

namespace rekord {

int liczbaStrefMapy()
{
    return liczbaStref < 512 ? liczbaStref : 512;
}

void rozpakujMapeStref(const uint8_t* b, uint8_t* flagi1024)
{
    std::memset(flagi1024, 0, 1024);
    for (int z = 0; z < 512; ++z)
        flagi1024[z] = uint8_t((b[z / 8] >> (z % 8)) & 1u);
}

}  // namespace rekord
