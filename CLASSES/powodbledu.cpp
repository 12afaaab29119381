#include "powodbledu.h"

#include <cerrno>

#include "kodowanie.h"
#include "tekstjezyka.h"

namespace {

// Text of an error without a text of its own: "%d" takes the error's number.
constexpr int BLAD_SYSTEMU_NR = 62121;

}  // namespace

std::string powodBledu(int e)
{
    // Texts of the program's own that a language library may translate;
    // EPERM reads the same as EACCES.
    static const struct {
        int blad, id;
    } POWODY[] = {
        {ENOENT, 62101},
        {EACCES, 62102},
        {EPERM, 62102},
        {EISDIR, 62103},
        {ELOOP, 62104},
        {EROFS, 62105},
        {ENOSPC, 62106},
        {EDQUOT, 62107},
        {ENAMETOOLONG, 62108},
        {EIO, 62109},
        {ENOTDIR, 62111},
        {ENXIO, 62112},
        {ENODEV, 62113},
        {EBUSY, 62114},
        {EMFILE, 62115},
        {ENFILE, 62116},
        {EFBIG, 62117},
        {EINVAL, 62118},
        {ETXTBSY, 62119},
        {EEXIST, 62120},
    };
    for (const auto& p : POWODY)
        if (p.blad == e)
            return tekstJezykaUtf8(p.id);
    // The format comes in the language's code page, as every text does.
    return doUtf8(formatJezyka(BLAD_SYSTEMU_NR, e));
}

std::string powodNieZwyklyPlik()
{
    return tekstJezykaUtf8(62011);
}
