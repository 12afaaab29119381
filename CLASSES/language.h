// Language service: every user-visible text by numeric id, in the current UI
// language. Texts are handed out as bytes in the code page of the language
// (1250 for the central European charset, 1251 for Cyrillic, 1252 otherwise);
// the GUI converts them to UTF-8 through kodowanie.h.
#pragma once

#include <cstdarg>
#include <cstring>
#include <map>
#include <memory>
#include <string>

class Language {
public:
    Language();
    ~Language();

    std::string getName() const { return name; }
    bool isPolish() const;
    bool isLatinExtra() const;
    bool isCyrillic() const;
    int load();
    int isAvailable();
    int set(const std::string& nowa);  // 1 when taken, 0 when the old language stays
    std::string getString(int id, const std::string& domyslny = {}) const;
    int getCharset() const;
    int stronaKodowa() const;  // 1250, 1251 or 1252 for getCharset()

    // A text used as a printf format: the translated text only when its
    // conversions are those of the program's own text, else the Polish one.
    std::string getFormat(int id) const;
    // Formats text id with printf arguments into a string.
    std::string format(int id, ...) const;

    // Takes a name without loading anything (the caller loads); the library of
    // the old name is let go, so texts come from the own table until then.
    void ustalNazwe(const std::string& nowa)
    {
        name = nowa;
        library.reset();
    }
    bool czyBiblioteka() const { return library != nullptr; }
    std::string sciezkaBiblioteki() const;

    // The name the settings file keeps: the language in force, or the one the
    // user chose earlier whose library could not be loaded at start-up (it
    // may be back next time), until a language is taken or chosen again.
    std::string nazwaDoUstawien() const { return wybrana.empty() ? name : wybrana; }
    void zachowajWybor(const std::string& nazwa) { wybrana = nazwa; }
    void zapomnijWybor() { wybrana.clear(); }

private:
    std::string name;
    std::string wybrana;                                  // empty: the name in force
    std::unique_ptr<std::map<int, std::string>> library;  // texts of the loaded library
};

// The program's own string table (Polish, CP1250 bytes); empty when the id is unknown.
const std::string& tekstWlasny(int id);
// The same table as UTF-8, as written in the sources.
const char* tekstWlasnyUtf8(int id);
// Checks that a library text may stand for the program's own format text.
bool zgodneFormaty(const std::string& wlasny, const std::string& obcy);
// printf into a std::string.
std::string sformatuj(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vsformatuj(const char* format, va_list args);
// Cuts or pads with blanks to exactly n bytes.
std::string dopasuj(std::string tekst, size_t n, char wypelnienie = ' ');

// A language name that may become part of a file name: ASCII letters only.
bool czyNazwaJezyka(const std::string& nazwa);

// The language change of the main window's menu.
void changeLanguage(const std::string& nowa);

// Reads the string tables of a language resource library (a PE file, read as
// data). On success fills `teksty` with UTF-16 texts by id and returns true;
// otherwise returns false with a reason.
bool czytajTabliceNapisow(const std::string& zawartosc, std::map<int, std::u16string>& teksty,
                          std::string& powod);
