// Paths object: the settings file name, the working directory at start-up
// (where the settings file, the language libraries and the version text live)
// and the last folder used for configuration files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Plik {
public:
    Plik();
    const std::string& podajNazwePlikuUstawien() const { return nazwaPlikuUstawien; }
    const std::string& podajOstatniKatalog() const { return ostatniKatalog; }
    const std::string& podajKatalogProgramu() const { return katalogProgramu; }
    void ustalOstatniKatalog(const std::string& k) { ostatniKatalog = k; }
    void ustalKatalogProgramu(const std::string& k) { katalogProgramu = k; }
    // Length of the last folder, at most 255, also through the out-pointer.
    int podajDlugoscOstatniegoKatalogu(uint8_t* dlugosc = nullptr) const;
    // The current working directory.
    std::string podajBiezacyKatalog();
    // katalogProgramu joined with a file name.
    std::string sciezka(const std::string& nazwaPliku) const;

private:
    std::string nazwaPlikuUstawien;
    std::string ostatniKatalog;
    std::string katalogProgramu;
    std::string biezacyKatalog;
};

// Contents of the settings file.
struct Ustawienia {
    std::string ostatniKatalog;
    std::string jezyk;  // empty when not in the file
    int typ = 0;        // remembered panel type byte, 0 when missing
    bool maTyp = false;
};
// The settings file's fields take at most this many bytes; anything after them
// is never read.
constexpr size_t MAKS_ROZMIAR_USTAWIEN = 4 + 1 + 255 + 1 + 1 + 255 + 1;
// Parses a settings file image; fields the image does not hold stay empty.
Ustawienia czytajUstawienia(const std::string& obraz);
// Builds a settings file image.
std::string budujUstawienia(const std::string& poleUrzadzenia, const std::string& ostatniKatalog,
                            const std::string& jezyk, int typ);

// Whole-file reading. czytajPlik reads a regular file, at most `maks` bytes
// of it; false when it cannot be opened or read (the reason in `powod`).
bool czytajPlik(const std::string& sciezka, std::string& zawartosc, size_t maks = SIZE_MAX,
                std::string* powod = nullptr);
// Reads a whole regular file of at most `maks` bytes, its size checked before
// anything is read: 0 read, 1 larger than `maks` (nothing kept), 2 it cannot
// be opened or read (the system's reason in `powod`).
int czytajCalyPlik(const std::string& sciezka, std::string& zawartosc, size_t maks,
                   std::string* powod = nullptr);
// Appends what an open file holds from its offset to its end to `zawartosc`;
// false when a read fails.
bool czytajOtwarty(int fd, std::string& zawartosc);

// Configuration file checksum trailer.
bool appendFileChecksum(const std::string& nazwa);
int verifyFileChecksum(const std::string& nazwa);
int compareLeading(const std::string& a, const std::string& b, int n);
uint16_t sumaKontrolna(const std::string& dane);
