// The program's own string table (Polish). Each area of the program keeps its
// texts in its own fragment; ids are unique across the table.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "kodowanie.h"
#include "language.h"

namespace {

struct Napis {
    int id;
    const char8_t* tekst;
};

const Napis NAPISY[] = {
#include "teksty_rdzen.inc"
#include "teksty_strefy.inc"
#include "teksty_elementy.inc"
#include "teksty_wyjscia.inc"
#include "teksty_qel.inc"
#include "teksty_jav.inc"
#include "teksty_jav90.inc"
#include "teksty_lacze.inc"
#include "teksty_pliki.inc"
#include "teksty_okna.inc"
#include "teksty_komunikaty.inc"
};

struct Tabela {
    std::map<int, const char*> utf8;
    std::map<int, std::string> cp1250;
    Tabela()
    {
        for (const Napis& n : NAPISY) {
            const char* t = reinterpret_cast<const char*>(n.tekst);
            utf8.emplace(n.id, t);
            cp1250.emplace(n.id, zUtf8(t, 1250));
        }
    }
};

const Tabela& tabela()
{
    static const Tabela t;
    return t;
}

}  // namespace

const std::string& tekstWlasny(int id)
{
    static const std::string pusty;
    const auto& m = tabela().cp1250;
    auto it = m.find(id);
    return it == m.end() ? pusty : it->second;
}

const char* tekstWlasnyUtf8(int id)
{
    const auto& m = tabela().utf8;
    auto it = m.find(id);
    return it == m.end() ? "" : it->second;
}

// Ids that appear more than once in the sources (must be none).
std::vector<int> powtorzoneIdTekstow()
{
    std::vector<int> ids;
    for (const Napis& n : NAPISY)
        ids.push_back(n.id);
    std::sort(ids.begin(), ids.end());
    std::vector<int> powtorzone;
    for (size_t i = 1; i < ids.size(); ++i)
        if (ids[i] == ids[i - 1] && (powtorzone.empty() || powtorzone.back() != ids[i]))
            powtorzone.push_back(ids[i]);
    return powtorzone;
}
