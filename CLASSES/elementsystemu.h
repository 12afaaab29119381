// Base of every configuration object: the sixteen operations through which the
// transfer engine, the configuration file, the XML export and the printout
// treat every object alike, plus the panel character set and the two printout
// formatters for zone and input assignments.
//
// Conventions every configuration class follows:
// - Text operations take (std::string* tekst, int value): value 0 stands for
//   the object's own value, a null pointer asks only for the value; the text
//   is replaced, and is empty when the value has no text. They return the
//   value used.
// - Record decoders take (const uint8_t* rekord, int dlugosc) and refuse a
//   record shorter than their own; encoders write exactly their length.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// Largest record any object writes; every record buffer is at least this big.
constexpr int MAKS_DLUGOSC_BLOKU = 256;

class ElementSystemu {
public:
    ElementSystemu() = default;
    virtual ~ElementSystemu() = default;
    ElementSystemu(const ElementSystemu&) = default;
    ElementSystemu& operator=(const ElementSystemu&) = default;

    // slot 0, 1: function codes of write frames and read requests
    virtual uint8_t podajNrFunkcjiZapisu() { return nrFunkcjiZapisu; }
    virtual uint8_t podajNrFunkcjiOdczytu() { return nrFunkcjiOdczytu; }
    // slot 2: text shown while the object is transferred
    virtual std::string podajOpis() { return nazwa; }
    // slot 3: 32-bit identifier (0 when the class has none)
    virtual uint32_t podajIdentyfikator() const = 0;
    // slot 4: zone the object belongs to, 0 if none
    virtual int podajStrefe() const = 0;
    // slot 5: decodes a record of `dlugosc` bytes; 0, or the 1-based number of
    // the first field out of range. A record shorter than the class's record
    // is refused and changes nothing.
    virtual int dekodujBlok(const uint8_t* rekord, int dlugosc) = 0;
    // What the last dekodujBlok that returned non-zero refused, named for the
    // data-error question; the object's name unless the class names the part
    // of it (and the value) the record could not bring.
    std::string podajOpisOdrzucenia() const { return opisOdrzucenia.empty() ? nazwa : opisOdrzucenia; }
    // "<what>: wariant <v>": a variant a firmware does not take, as the
    // firmware list and the data-error question name it.
    static std::string opisWariantu(const std::string& co, int v);
    // slot 6: writes exactly podajDlugoscBloku() bytes
    virtual void kodujBlok(uint8_t* bufor) = 0;
    // slot 7: appends the object's XML element in the pass of its class
    virtual void zapiszXML(std::string& tekst, int przebieg) = 0;
    // slot 8: data of a read request; returns its length
    virtual int kodujZapytanie(uint8_t* bufor, uint8_t funkcja)
    {
        (void)bufor;
        (void)funkcja;
        return 0;
    }
    // slot 9: record length
    virtual int podajDlugoscBloku() const = 0;
    // slots 10, 11: appends the printout rows / the class's table header
    virtual void podajWydruk(std::string& tekst) = 0;
    virtual void podajNaglowekWydruku(std::string& tekst) = 0;
    // slots 12, 13: class-wide print and transfer flags
    virtual int czyDoWydruku() const = 0;
    virtual uint8_t czyDoTransmisji() const = 0;
    // slot 14: advances the sub-record cursor; function code of the next
    // sub-record, 0 when there is none
    virtual int zwiekszNrPodbloku() { return 0; }
    // slot 15: line k (1 or 2) of the 64-character message, any other k the
    // whole message; empty when the class has no message
    virtual std::string podajKomunikat(int k)
    {
        (void)k;
        return {};
    }

    std::string podajNazwe() const { return nazwa; }

    // Panel character set (both directions); n bytes are converted.
    static void kodujTekst(const char* zrodlo, uint8_t* cel, int n);
    static void dekodujTekst(const uint8_t* zrodlo, char* cel, int n);  // n at most 256
    static std::string kodujTekst(const std::string& zrodlo);
    static std::string dekodujTekst(const std::string& zrodlo);
    static uint8_t naZnakCentrali(uint8_t znak);
    static uint8_t zZnakuCentrali(uint8_t znak);
    // Copies n bytes writing LF in place of every CR.
    static void zamienKonceLinii(const char* zrodlo, char* cel, int n);
    // Printout parts of a zone assignment and of an input assignment.
    static std::string podajWydrukStref(int pierwsza, int ostatnia, int centrala);
    static std::string podajWydrukPrzypisan(int nrElementu, uint32_t wejscia, int rodzajZrodla);

protected:
    uint8_t nrFunkcjiZapisu = 0;
    uint8_t nrFunkcjiOdczytu = 0;
    std::string nazwa;
    // Set by a decoder that names what its record could not bring; values
    // one a line.
    std::string opisOdrzucenia;
};

// Class-wide print and transfer flags, one pair per class T. The print flag is
// 0/1 or a mode (0 none, 1 objects in use, 2 all) depending on the class.
template <class T, int WYDRUK = 1, int TRANSMISJA = 1>
struct FlagiKlasy {
    static inline std::atomic<int> doWydruku{WYDRUK};
    static inline std::atomic<uint8_t> doTransmisji{TRANSMISJA};
    static void ustalDoWydruku(int tryb) { doWydruku.store(tryb); }
    static void ustalDoTransmisji(uint8_t flaga) { doTransmisji.store(flaga); }
};
