// Language service: texts by id from the program's own table or a language
// resource library, the font character set, and the language change.
#include "language.h"

#include <dirent.h>
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "centrala.h"
#include "interfejs.h"
#include "kodowanie.h"
#include "plik.h"

Language* language = nullptr;

namespace {

// Larger files are no language library: nothing this big is read into memory.
constexpr size_t MAKS_ROZMIAR_BIBLIOTEKI = 16u << 20;

bool rowne(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Finds a file in a folder without regard to letter case.
std::string znajdzBezWielkosciLiter(const std::string& katalog, const std::string& nazwa)
{
    DIR* d = opendir(katalog.empty() ? "." : katalog.c_str());
    if (!d)
        return {};
    std::string wynik;
    while (dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, nazwa.c_str()) == 0) {
            wynik = e->d_name;
            break;
        }
    }
    closedir(d);
    return wynik;
}

std::string katalogProgramu()
{
    return plik ? plik->podajKatalogProgramu() : std::string(".");
}

// A file of the working directory at start-up.
std::string wKataloguProgramu(const std::string& nazwa)
{
    return plik ? plik->sciezka(nazwa) : "./" + nazwa;
}

// The program's own text in a code page: the table is Polish, and a text
// handed out for another language must be in that language's code page like
// every other text, so that its letters are not read as other characters.
std::string tekstWlasnyWStronie(int id, int strona)
{
    if (strona == 1250)
        return tekstWlasny(id);
    static std::mutex m;
    static std::map<std::pair<int, int>, std::string> przeliczone;
    std::lock_guard<std::mutex> l(m);
    auto it = przeliczone.find({strona, id});
    if (it == przeliczone.end())
        it = przeliczone.emplace(std::make_pair(strona, id), zUtf8(tekstWlasnyUtf8(id), strona)).first;
    return it->second;
}

}  // namespace

bool czyNazwaJezyka(const std::string& n)
{
    if (n.empty())
        return false;
    for (char c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

Language::Language() : name("polish") {}
Language::~Language() = default;

bool Language::isPolish() const { return rowne(name, "polish"); }
bool Language::isLatinExtra() const { return rowne(name, "english") || rowne(name, "hungary"); }
bool Language::isCyrillic() const { return rowne(name, "russian") || rowne(name, "ukrainian"); }

int Language::getCharset() const
{
    if (isPolish() || isLatinExtra() || rowne(name, "portugal") || rowne(name, "spanish"))
        return 238;
    if (isCyrillic())
        return 204;
    return 1;
}

int Language::stronaKodowa() const
{
    switch (getCharset()) {
    case 238: return 1250;
    case 204: return 1251;
    default: return 1252;
    }
}

std::string Language::sciezkaBiblioteki() const
{
    return wKataloguProgramu(name + "_Lang.dll");
}

int Language::load()
{
    library.reset();
    if (isPolish())
        return 1;
    const std::string sciezka = sciezkaBiblioteki();
    // Paths are UTF-8 on this system; messages are texts of the UI language.
    const std::string wKomunikacie = zUtf8(sciezka, stronaKodowa());
    // Only a plain name of letters may become part of a file path.
    std::string znaleziona;
    if (czyNazwaJezyka(name))
        znaleziona = znajdzBezWielkosciLiter(katalogProgramu(), name + "_Lang.dll");
    if (znaleziona.empty()) {
        ui().blad("Could not find " + wKomunikacie + " !!!");
        return 0;
    }
    // A library that is found but refused is named as it is on disk, with
    // the reason it was refused.
    const std::string plikBiblioteki = wKataloguProgramu(znaleziona);
    std::string zawartosc;
    std::map<int, std::u16string> teksty;
    std::string powod;
    // The reason is the system's (UTF-8) or a text of the program's own; the
    // reader's detail of a broken library says nothing a user could act on.
    bool ok = czytajPlik(plikBiblioteki, zawartosc, MAKS_ROZMIAR_BIBLIOTEKI + 1, &powod);
    if (ok && zawartosc.size() > MAKS_ROZMIAR_BIBLIOTEKI) {
        powod = doUtf8(getString(62012), stronaKodowa());
        ok = false;
    }
    if (ok && !czytajTabliceNapisow(zawartosc, teksty, powod)) {
        powod = doUtf8(getString(62013), stronaKodowa());
        ok = false;
    }
    if (!ok) {
        ui().blad("Error opening the " + zUtf8(plikBiblioteki, stronaKodowa()) + "! (" +
                  zUtf8(powod, stronaKodowa()) + ")");
        return 0;
    }
    auto mapa = std::make_unique<std::map<int, std::string>>();
    const int strona = stronaKodowa();
    for (const auto& [id, t] : teksty)
        (*mapa)[id] = zUtf16(t, strona);
    library = std::move(mapa);
    return 1;
}

int Language::isAvailable()
{
    // A library already loaded for this name is used as it is; it is loaded
    // (and a failure reported) only when none is.
    if (isPolish() || library)
        return 1;
    return load();
}

int Language::set(const std::string& nowa)
{
    const std::string stara = name;
    auto staraBiblioteka = std::move(library);
    name = nowa;
    if (load() == 0) {
        // The old language stays in force with its library.
        name = stara;
        library = std::move(staraBiblioteka);
        return 0;
    }
    wybrana.clear();
    return 1;
}

std::string Language::getString(int id, const std::string& domyslny) const
{
    if (library) {
        auto it = library->find(id);
        if (it != library->end())
            return it->second;
    } else {
        std::string w = tekstWlasnyWStronie(id, stronaKodowa());
        if (!w.empty())
            return w;
    }
    if (!domyslny.empty() && isPolish())
        return domyslny;
    return tekstWlasnyWStronie(id, stronaKodowa());
}

std::string Language::getFormat(int id) const
{
    const std::string wlasny = tekstWlasnyWStronie(id, stronaKodowa());
    std::string t = getString(id);
    return zgodneFormaty(wlasny, t) ? t : wlasny;
}

std::string Language::format(int id, ...) const
{
    const std::string f = getFormat(id);
    va_list args;
    va_start(args, id);
    std::string w = vsformatuj(f.c_str(), args);
    va_end(args);
    return w;
}

namespace {

bool jest(const char* zbior, char c) { return c != '\0' && std::strchr(zbior, c) != nullptr; }

// Skips the digits at f[i]; returns how many there were.
size_t cyfry(const std::string& f, size_t& i)
{
    const size_t od = i;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
        ++i;
    return i - od;
}

// The conversion specifiers of a printf format, in order ("%4d" -> "d").
bool konwersje(const std::string& f, std::string& wynik)
{
    wynik.clear();
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%')
            continue;
        ++i;
        if (i < f.size() && f[i] == '%')
            continue;
        while (i < f.size() && jest("-+ #0", f[i])) ++i;
        // Width and precision of at most three digits: a translated text
        // must not be able to ask for a huge output.
        if (cyfry(f, i) > 3) return false;
        if (i < f.size() && f[i] == '*') return false;
        if (i < f.size() && f[i] == '.') {
            ++i;
            if (cyfry(f, i) > 3) return false;
            if (i < f.size() && f[i] == '*') return false;
        }
        std::string dlugosc;
        while (i < f.size() && jest("hlLqjzt", f[i])) dlugosc += f[i++];
        if (i >= f.size() || !jest("diouxXcsfeEgGp", f[i]))
            return false;
        wynik += dlugosc;
        wynik += f[i];
        wynik += ',';
    }
    return true;
}

}  // namespace

bool zgodneFormaty(const std::string& wlasny, const std::string& obcy)
{
    std::string a, b;
    return konwersje(wlasny, a) && konwersje(obcy, b) && a == b;
}

std::string vsformatuj(const char* format, va_list args)
{
    va_list kopia;
    va_copy(kopia, args);
    char maly[512];
    const int n = std::vsnprintf(maly, sizeof maly, format, kopia);
    va_end(kopia);
    if (n < 0)
        return {};
    if (size_t(n) < sizeof maly)
        return std::string(maly, size_t(n));
    std::string w(size_t(n) + 1, '\0');
    std::vsnprintf(w.data(), w.size(), format, args);
    w.resize(size_t(n));
    return w;
}

std::string sformatuj(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string w = vsformatuj(format, args);
    va_end(args);
    return w;
}

std::string dopasuj(std::string tekst, size_t n, char wypelnienie)
{
    tekst.resize(n, wypelnienie);
    return tekst;
}

void changeLanguage(const std::string& nowa)
{
    ui().zatrzymajOdswiezanie();
    // No poll from the question until the rebuilt configuration is complete;
    // the restart asked for below takes effect when the barrier goes.
    BlokadaLacza blokada;
    // The same language in another letter case is no change, but it is the
    // user's choice now rather than one the settings remembered.
    if (language && strcasecmp(nowa.c_str(), language->getName().c_str()) == 0) {
        language->zapomnijWybor();
    } else if (language && ui().pytanie(language->getString(333))) {
        const std::string stara = language->getName();
        language->set(nowa);
        // A library that fails to load leaves the old language in force
        // and nothing is rebuilt.
        if (language->getName() != stara && centrala) {
            centrala->usunKonfiguracje();
            centrala->utworzKonfiguracje();
        }
    }
    ui().ustalNazwePanelu();
    ui().wznowOdswiezanie();
    lacze().timerPonowieniaOn();
}
