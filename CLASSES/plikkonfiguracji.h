// Configuration files (.ctr): the model name, the version tag, one
// length-prefixed record per included object in table order, and the 16-bit
// sum trailer. Save and open are model operations; the main window only adds
// its file dialogs around them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Whether assignment-table chunk `r` of `dlugosc` bytes is the one the
// table's walk stands on and agrees with its group (Stos::czyBlokKursora).
// Every chunk from a file or from the panel passes it.
bool blokStosuZgodny(const uint8_t* r, size_t dlugosc);

// Sets the transfer flags of the classes a save includes.
void ustawFlagiZapisu();
// Sets the transfer flags of the classes an open includes and then the four
// classes gated by the file's version tag (4 characters, e.g. "v4.1").
void ustawFlagiOdczytu();
void ustawFlagiWersji(const char* znacznik);

// The whole file image, sum included, of the current configuration.
std::string obrazPlikuKonfiguracji();

// Saves to `sciezka`. The image is written to a temporary file in the same
// folder and renamed over the target, so a failure leaves the old file; it is
// reported through the UI interface and the modified flag stays.
bool zapiszKonfiguracje(const std::string& sciezka);
// The hidden save variant: the QEL records are written without their fire
// alarm extension (signature and input zones as zeros).
bool zapiszKonfiguracjeBezAlarmuQel(const std::string& sciezka);

enum class WynikOtwarcia {
    Otwarty,    // every record read
    Przerwany,  // the user stopped at a data error ("Zakończ")
    BladPliku,  // sum, header, model, version or record structure wrong
    BrakPliku,  // the file cannot be read
};

// Opens `sciezka`. Everything that can be checked without asking the user is
// checked before anything changes: a rejected file leaves the configuration
// and the assignment table as they were.
WynikOtwarcia otworzKonfiguracje(const std::string& sciezka);

// The folder of a file chosen by the user becomes the last folder used.
void ustalKatalogPliku(const std::string& sciezka);

// Name of the last file saved or opened completely (empty when none).
const std::string& podajBiezacyPlik();
