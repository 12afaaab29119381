// The panel root and its models.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>

// What a model offers besides its counts. The windows and the objects ask the
// root these questions by name instead of comparing type codes.
struct ZasadyModelu {
    bool edycjaBiw = false;          // the main window offers the BIW pack editor
    bool zmianaModelu = true;        // the user may switch the root to another model
    bool deklaracjaLinii = false;    // two detection lines declared loop or radial, no line packs
    bool drugiPakietLiniowy = true;  // a second BYN line pack
    bool pracaWSieci = true;         // the panel works in a network of panels
    int strefKoincydencji = 0;       // zones 1..n offer only the coincidence variants
    bool dlugaListaTypow = false;    // the element types include the 7043, 9043 and 5001/5006 variants
    bool pakietyBiw = false;         // the BIW packs travel to and from the panel (never printed)
    bool urzadzenia7043 = true;      // the 7043-series line devices (codes 33, 34, 35, 38) work on the panel
    bool byn1Zamontowany = false;    // the panel comes with the BYN-1 line pack fitted (declared)
};

// How many objects of each kind a model's configuration holds (Byn is always
// one, the line elements are lines x elements per line).
struct LiczbyModelu {
    int centrale, naLinii, linie, biwy, strefy, pk, ls, lk, qel, qam, qov, hup, hib, jav, jav90, wud;
    friend constexpr bool operator==(const LiczbyModelu&, const LiczbyModelu&) = default;
};

// One panel model: every fact the program keeps of it. Its type code; its
// own name (a file's model field); its display name's text id; its name in
// the main window (a text id and the Polish text) and the colour it is
// written in; the name's text id in the model choice; its family (the model
// whose counts it shares); the code its panel gives in the answers' type
// byte; whether it is the default; the extended record layouts; its counts
// and what it offers besides them.
struct OpisModelu {
    int typ;
    const char* nazwaWlasna;  // "VARDO7900"
    int idNazwyCentrali;      // "CENTRALA VARDO 7900"; 0: none
    int idNazwy;
    const char* nazwa;  // UTF-8
    uint32_t kolor;     // 0xRRGGBB
    int idWyboru;       // 0: the choice does not offer the model
    int rodzina;
    int kodOdpowiedzi;  // bits 7-5 of the answers' type byte; -1: no panel reports the model
    bool domyslny;      // taken when the user chooses no model
    bool rozszerzona;
    LiczbyModelu liczby;
    ZasadyModelu zasady;
};
// Every model the program knows (types 3 to 10): first the models the user
// may choose, in the order the choice offers them, the default one first.
std::span<const OpisModelu> katalogModeli();
// The models the user may choose, in their order; the first is the default.
std::span<const OpisModelu> modeleDoWyboru();
// The model of type code t; null for none.
const OpisModelu* opisModelu(int typ);
// The start-up model (type 0): the root before any model is chosen.
const OpisModelu& opisModeluStartowego();
// The model taken when the user chooses none.
const OpisModelu& opisModeluDomyslnego();
// The model whose panel gives `kod` in bits 7-5 of its answers' type byte;
// null for none.
const OpisModelu* opisModeluZKodu(int kod);
// True for a model a panel reports in its answers. These are the models the
// settings file remembers and a configuration file's model field names.
bool czyModelZglaszany(int typ);

// The panel root: which model the configuration is for, the firmware version
// the panel reported and whether there are unsaved changes.
class Centrala {
public:
    Centrala();
    virtual ~Centrala();
    Centrala(const Centrala&) = delete;
    Centrala& operator=(const Centrala&) = delete;

    virtual void ustalLimity() = 0;  // capacity table of the model
    virtual std::string podajNazweWyswietlana() const = 0;

    // The firmware version every gate reads. Gates differ by model, so the
    // firmware of a panel of another model never gates this configuration:
    // while the panel answering is of another model (its answers' headers
    // name it) this is WERSJA_BEZ_CENTRALI, as with no panel. The firmware is
    // a fact of the panel that reported it: it counts only while the answers
    // carry the type of the identification answer that reported it, so a
    // panel put on the cable in its place reads WERSJA_BEZ_CENTRALI until it
    // identifies itself.
    int podajWersje() const;
    // The firmware a panel of this root's model reported in its
    // identification, while that panel is the one answering; 0 otherwise.
    int podajWersjePanelu() const;
    // Parses the panel's identification answer ("KRX....Vd.d"); returns the new
    // version, or 0 (version unchanged) when the answer does not match. The
    // firmware is kept with `typOdpowiedzi`, the panel type in the header of
    // the answer that carried it (the two-argument form: the type the last
    // answer named).
    int ustalWersje(const uint8_t* odpowiedz, int dlugosc, int typOdpowiedzi);
    int ustalWersje(const uint8_t* odpowiedz, int dlugosc)
    {
        return ustalWersje(odpowiedz, dlugosc, podajTypWykryty());
    }
    // The panel on the cable as its answers describe it, read in one piece
    // (the worker writes it, the GUI thread reads it).
    struct StanPanelu {
        int typWykryty = 0;            // the type the last answer's header named; 0 none yet
        int typWersji = 0;             // the type of the identification answer that reported `wersja`
        int wersja = 0;                // as reported; WERSJA_BEZ_CENTRALI before any report
        bool zidentyfikowana = false;  // `wersja` is of the panel answering now
    };
    StanPanelu podajStanPanelu() const;
    // The panel firmware the configuration was last checked against
    // (niezgodnosciNowejWersji); 0 for none. GUI thread only.
    int podajWersjeSprawdzona() const { return wersjaSprawdzona; }
    void ustalWersjeSprawdzona(int w) { wersjaSprawdzona = w; }
    static constexpr int WERSJA_BEZ_CENTRALI = 40;
    static std::string podajWersjeProgramu() { return "4.1.01.00"; }
    static int podajWersjePliku(const char* tekst);

    int podajTyp() const { return typ; }
    // False for the start root (type 0), which any chosen model replaces
    // without a question.
    bool czyModelWybrany() const { return typ != 0; }
    int czyRozszerzona() const { return rozszerzona ? 1 : 0; }
    int podajTypWykryty() const { return podajStanPanelu().typWykryty; }
    // An answer whose header names another type than the panel that
    // reported the firmware comes from another panel: that firmware no
    // longer counts until the panel identifies itself.
    void ustalTypWykryty(int t);
    // Takes over what the panel reported to the root this one replaces: its
    // type and firmware version, as one piece. The panel does not change with the model the
    // program works on; whether its firmware gates the new root is decided by
    // podajWersje. A root no panel has answered passes nothing on.
    void przejmijPanel(const Centrala& poprzednia);
    int podajTypDomyslny() const { return typDomyslny; }
    void ustalTypDomyslny(int t);

    static uint8_t podajNrFunkcjiOdczytu() { return 222; }
    static int kodujZapytanie(uint8_t* bufor, uint8_t funkcja);
    static std::string podajNazweTypuCentrali(int t);
    static int podajTypCentrali(const std::string& nazwa);

    int czyNazwa(const std::string& tekst) const { return tekst == nazwa ? 1 : 0; }
    std::string podajNazwe() const { return nazwa; }

    bool czyEdycjaBiw() const { return zasady.edycjaBiw; }
    bool czyZmianaModelu() const { return zasady.zmianaModelu; }
    bool czyDeklaracjaLinii() const { return zasady.deklaracjaLinii; }
    bool czyDrugiPakietLiniowy() const { return zasady.drugiPakietLiniowy; }
    bool czyPracaWSieci() const { return zasady.pracaWSieci; }
    // True for a zone that offers only the coincidence variants (and starts
    // with one of them).
    bool czyStrefaKoincydencji(int numer) const { return numer >= 1 && numer <= zasady.strefKoincydencji; }
    bool czyDlugaListaTypow() const { return zasady.dlugaListaTypow; }
    bool czyPakietyBiw() const { return zasady.pakietyBiw; }
    bool czyUrzadzenia7043() const { return zasady.urzadzenia7043; }
    bool czyByn1Zamontowany() const { return zasady.byn1Zamontowany; }

    void ustalZmiany(uint8_t z) { zmiany = z; }
    uint8_t czyZmiany() const { return zmiany; }

    // Copies a text replacing & < > by their entities and every C0 control byte
    // other than TAB, LF and CR by a blank, so that the XML stays well formed.
    static std::string kodujXML(const std::string& zrodlo);

    int utworzKonfiguracje();
    int usunKonfiguracje();

    void uruchomUslugi();
    void zakonczUslugi();

protected:
    // Takes the name, the layouts and the rules of the model's description.
    void ustalOpis(const OpisModelu& opis);
    // Sets the 18 counts, then the bases and the shared limits.
    static void ustalLiczby(const LiczbyModelu& l);

    int rozszerzona = 0;
    int wersjaSprawdzona = 0;
    int typ = 0;
    int typDomyslny = 0;
    // StanPanelu packed into one word, so that the type and the firmware it
    // belongs to are always read and written together.
    std::atomic<uint64_t> stanPanelu;
    uint8_t zmiany = 0;
    std::string nazwa;
    ZasadyModelu zasady;
    bool skonfigurowana = false;
};

class Vardo7000 : public Centrala {
public:
    Vardo7000();
    void ustalLimity() override;
    std::string podajNazweWyswietlana() const override { return {}; }
};

// The remaining models differ only in their descriptions (katalogModeli).
class CentralaRozszerzona : public Centrala {
public:
    void ustalLimity() override;
    std::string podajNazweWyswietlana() const override;

protected:
    explicit CentralaRozszerzona(int typ);
    const OpisModelu& opis;
};

// clang-format off
class Vardo7500 : public CentralaRozszerzona { public: Vardo7500(); };
class Vardo7900 : public CentralaRozszerzona { public: Vardo7900(); };
class Vardo7300 : public CentralaRozszerzona { public: Vardo7300(); };
class Vardo7100 : public CentralaRozszerzona { public: Vardo7100(); };
class ZevTelva : public CentralaRozszerzona { public: ZevTelva(); };
class ZevTelva_79 : public CentralaRozszerzona { public: ZevTelva_79(); };
class ZevTelva_76 : public CentralaRozszerzona { public: ZevTelva_76(); };
class ZevTelva_71 : public CentralaRozszerzona { public: ZevTelva_71(); };
// clang-format on

// Creates the model class of a type code (0, 3 to 10); null for any other code.
Centrala* utworzCentrale(int typ);

// Switches the root to the model of type code t (3 to 10). Returns 0, or 1
// when t has no model class (the current root stays).
int zmienCentrale(int t);

// The root of the current configuration.
extern Centrala* centrala;
