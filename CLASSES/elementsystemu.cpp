// Shared text operations of the configuration objects: the panel character
// set and the printout formatters for zone and input assignments.
#include "elementsystemu.h"

#include <array>

#include "centrala.h"
#include "language.h"
#include "tekstjezyka.h"
#include "rodzajeprzypisan.h"

namespace {

// Windows-1250 code -> panel code; the panel codes are those of the same
// characters in the panel's DOS-style table (174 stays 174).
// clang-format off
constexpr std::pair<uint8_t, uint8_t> PARY[] = {
    {140, 151}, {143, 141}, {156, 152}, {159, 171}, {163, 157}, {165, 164}, {167, 245},
    {174, 174}, {175, 189}, {179, 136}, {185, 165}, {191, 190}, {193, 181}, {198, 143},
    {201, 144}, {202, 168}, {205, 214}, {209, 227}, {211, 224}, {213, 138}, {214, 153},
    {218, 233}, {219, 235}, {220, 154}, {223, 225}, {196, 142}, {225, 160}, {228, 132},
    {230, 134}, {233, 130}, {234, 169}, {237, 161}, {241, 228}, {243, 162}, {245, 139},
    {246, 148}, {250, 163}, {251, 251}, {252, 129},
};
// clang-format on

struct Tablice {
    std::array<uint8_t, 256> naCentrale{};
    std::array<uint8_t, 256> zCentrali{};
    Tablice()
    {
        // Each code first maps to itself, so a code without a pair passes unchanged. The two
        // tables are therefore not exact inverses: 163 and 157 both encode to 157, and 157 decodes
        // to 163.
        for (int i = 0; i < 256; ++i)
            naCentrale[i] = zCentrali[i] = uint8_t(i);
        for (auto [w, c] : PARY) {
            naCentrale[w] = c;
            zCentrali[c] = w;
        }
    }
};

const Tablice& tablice()
{
    // Built on the first call and constant from then on; a local static is initialised once even
    // when several threads arrive together.
    static const Tablice t;
    return t;
}

bool konwertuj()
{
    // With no language set the bytes are converted, in step with jezyk(), which then falls back to
    // a default Language.
    return language == nullptr || language->isPolish() || language->isLatinExtra();
}

}  // namespace

uint8_t ElementSystemu::naZnakCentrali(uint8_t z)
{
    return konwertuj() ? tablice().naCentrale[z] : z;
}

uint8_t ElementSystemu::zZnakuCentrali(uint8_t z)
{
    return konwertuj() ? tablice().zCentrali[z] : z;
}

namespace {

// Copies n bytes through one direction's table, or unchanged when the
// language takes no conversion; the language is asked once per text.
template <class Z, class C>
void przepisz(const Z* zrodlo, C* cel, size_t n, const std::array<uint8_t, 256>& tablica)
{
    const bool zmieniaj = konwertuj();
    for (size_t i = 0; i < n; ++i) {
        // Plain char may be signed; without the cast code 179 could index the table at -77.
        const auto z = static_cast<uint8_t>(zrodlo[i]);
        cel[i] = static_cast<C>(zmieniaj ? tablica[z] : z);
    }
}

}  // namespace

std::string ElementSystemu::opisWariantu(const std::string& co, int v)
{
    return formatJezyka(62073, co.c_str(), v);
}

void ElementSystemu::kodujTekst(const char* zrodlo, uint8_t* cel, int n)
{
    // A negative n would become a huge size_t, so only a positive length is copied. No terminator
    // is added.
    if (n > 0)
        przepisz(zrodlo, cel, size_t(n), tablice().naCentrale);
}

void ElementSystemu::dekodujTekst(const uint8_t* zrodlo, char* cel, int n)
{
    // With n = 300 the first 256 bytes are converted and the rest of cel stays untouched.
    if (n > 0)
        przepisz(zrodlo, cel, size_t(n > 256 ? 256 : n), tablice().zCentrali);
}

std::string ElementSystemu::kodujTekst(const std::string& zrodlo)
{
    // One byte gives one byte, so the result has its final size before the copy starts.
    std::string w(zrodlo.size(), '\0');
    przepisz(zrodlo.data(), w.data(), w.size(), tablice().naCentrale);
    return w;
}

std::string ElementSystemu::dekodujTekst(const std::string& zrodlo)
{
    std::string w(zrodlo.size(), '\0');
    przepisz(zrodlo.data(), w.data(), w.size(), tablice().zCentrali);
    return w;
}

void ElementSystemu::zamienKonceLinii(const char* zrodlo, char* cel, int n)
{
    // The replacement is one for one and keeps the length, so a CR LF pair becomes two LFs.
    for (int i = 0; i < n; ++i)
        cel[i] = zrodlo[i] == '\r' ? '\n' : zrodlo[i];
}

static const Language& jezyk()
{
    static const Language polski;
    return language ? *language : polski;
}

std::string ElementSystemu::podajWydrukStref(int pierwsza, int ostatnia, int nrCentrali)
{
    // Only a rising pair prints as a range; 5, 5 and 5, 3 both print the single number 5.
    std::string w = pierwsza < ostatnia ? jezyk().format(393, pierwsza, ostatnia)
                                        : jezyk().format(394, pierwsza);
    w += nrCentrali != 0 ? jezyk().format(395, nrCentrali) : std::string(" ");
    return w;
}

std::string ElementSystemu::podajWydrukPrzypisan(int nrElementu, uint32_t wejscia, int rodzajZrodla)
{
    std::string w = jezyk().format(rodzajZrodla == ZRODLO_QEL ? 398 : 399, nrElementu);
    // Bit k becomes the digit k + 1 or a blank, so wejscia 0x05 fills the cells with '1', ' ', '3'
    // and five blanks. Bits above 7 are ignored.
    int z[8];
    for (int k = 0; k < 8; ++k)
        z[k] = (wejscia >> k) & 1u ? '1' + k : ' ';
    w += jezyk().format(396, z[0], z[1], z[2], z[3], z[4], z[5], z[6], z[7]);
    return w;
}
