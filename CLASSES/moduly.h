// Output modules of a JAV 9000 control unit: eight BEK modules with one relay
// output each, one BUV module and four BOJ modules with two relays (PK1, PK2)
// each. Plain value holders owned by their Jav90 unit; the zones that activate
// an output are rows of the assignment table (owner kinds 113 and 114). Their
// relay output is also the relay of a JAV 7000 unit.
#pragma once

#include <cstdint>
#include <string>

#include "komunikat.h"
#include "kryteria.h"

// One relay output of a control unit or module: activation variant, k of a
// k-of-n zone criterion and the two 32-character messages the panel shows for
// it.
class WyjscieModulu {
public:
    WyjscieModulu() : kryterium(kryteriaPrzekaznika()) {}

    // 0 stored; 1 refused (outside 0..8, or 7/8 on older panel firmware).
    int ustalWariant(int wariant);
    // A record's variant: a refused one leaves the criterion as a new output
    // holds it (KryteriumKzN::przyjmijWariant).
    int przyjmijWariant(int wariant);
    // Stores k while the variant is 7 or 8, else 1; always 0.
    int ustalLiczbeStrefK(int k) { return kryterium.ustalLiczbeStrefK(k); }
    int podajLiczbeStrefK() const { return kryterium.podajLiczbeStrefK(); }
    // 128 (zones) for variants 2, 3, 5, 6, 7, 8, else 0; also sets the k-of-n
    // flag (variants 7 and 8).
    int podajRodzajZrodla() { return kryterium.podajRodzajZrodla(); }
    int czyKryteriumKzN() const { return kryterium.czyKryteriumKzN(); }
    // The variant used (given when non-zero, else the stored one); its
    // criterion text into `tekst` when given.
    int podajOpisKryterium(std::string* tekst, int v) const { return kryterium.podajOpisKryterium(tekst, v); }
    int podajWariant() const { return kryterium.podajWariant(); }
    const KryteriumKzN& podajKryterium() const { return kryterium; }

    // Messages are fixed 32-byte fields: at most 32 bytes are taken and a
    // shorter text is padded with blanks; getters give all 32 bytes.
    int ustalKomUszk(const std::string& tekst)
    {
        komUszk.ustal(tekst);
        return 0;
    }
    int ustalKomAlm(const std::string& tekst)
    {
        komAlm.ustal(tekst);
        return 0;
    }
    std::string podajKomUszk() const { return komUszk.podaj(); }
    std::string podajKomAlm() const { return komAlm.podaj(); }
    Komunikat<32>& komunikatUszk() { return komUszk; }
    Komunikat<32>& komunikatAlm() { return komAlm; }
    const Komunikat<32>& komunikatUszk() const { return komUszk; }
    const Komunikat<32>& komunikatAlm() const { return komAlm; }

private:
    KryteriumKzN kryterium;
    Komunikat<32> komUszk;
    Komunikat<32> komAlm;
};

// "<tech_alarm_message>" and "<fault_message>" of a relay output.
void xmlKomunikaty(std::string& t, const WyjscieModulu& w);

class ModulBek {
public:
    ModulBek(int numer, int nrJav90);

    int ustalWariant(int v) { return wyjscie.ustalWariant(v); }
    int ustalLiczbeStrefK(int k) { return wyjscie.ustalLiczbeStrefK(k); }
    int podajLiczbeStrefK() const { return wyjscie.podajLiczbeStrefK(); }
    int podajRodzajZrodla() { return wyjscie.podajRodzajZrodla(); }
    int czyKryteriumKzN() const { return wyjscie.czyKryteriumKzN(); }
    int podajOpisKryterium(std::string* tekst, int v) const { return wyjscie.podajOpisKryterium(tekst, v); }
    int ustalKomUszk(const std::string& t) { return wyjscie.ustalKomUszk(t); }
    int ustalKomAlm(const std::string& t) { return wyjscie.ustalKomAlm(t); }
    std::string podajKomUszk() const { return wyjscie.podajKomUszk(); }
    std::string podajKomAlm() const { return wyjscie.podajKomAlm(); }

    // 0 stored when 0 <= strefa <= liczbaStref, else 1.
    int ustalStrefe(int strefa);
    int podajStrefe() const { return int(strefa); }
    int podajNumer() const { return int(numer); }
    int podajNrJav90() const { return int(nrJav90); }
    // "BEK n".
    std::string podajNazwe() const;

    WyjscieModulu& podajWyjscie() { return wyjscie; }
    const WyjscieModulu& podajWyjscie() const { return wyjscie; }

private:
    uint32_t numer;
    uint32_t nrJav90;
    uint32_t strefa;
    WyjscieModulu wyjscie;
};

// A module with two relays PK1 and PK2 (the common part of BUV and BOJ).
class ModulPk {
public:
    static constexpr int LICZBA_PK = 2;


    int ustalWariantPk1(int v) { return pk[0].ustalWariant(v); }
    int ustalWariantPk2(int v) { return pk[1].ustalWariant(v); }
    int ustalLiczbeStrefKPk1(int k) { return pk[0].ustalLiczbeStrefK(k); }
    int ustalLiczbeStrefKPk2(int k) { return pk[1].ustalLiczbeStrefK(k); }
    int podajLiczbeStrefKPk1() const { return pk[0].podajLiczbeStrefK(); }
    int podajLiczbeStrefKPk2() const { return pk[1].podajLiczbeStrefK(); }
    int podajRodzajZrodlaPk1() { return pk[0].podajRodzajZrodla(); }
    int podajRodzajZrodlaPk2() { return pk[1].podajRodzajZrodla(); }
    int czyKryteriumKzNPk1() const { return pk[0].czyKryteriumKzN(); }
    int czyKryteriumKzNPk2() const { return pk[1].czyKryteriumKzN(); }
    int podajOpisKryteriumPk1(std::string* t, int v) const { return pk[0].podajOpisKryterium(t, v); }
    int podajOpisKryteriumPk2(std::string* t, int v) const { return pk[1].podajOpisKryterium(t, v); }
    int ustalKomUszkPk1(const std::string& t) { return pk[0].ustalKomUszk(t); }
    int ustalKomUszkPk2(const std::string& t) { return pk[1].ustalKomUszk(t); }
    int ustalKomAlmPk1(const std::string& t) { return pk[0].ustalKomAlm(t); }
    int ustalKomAlmPk2(const std::string& t) { return pk[1].ustalKomAlm(t); }
    std::string podajKomUszkPk1() const { return pk[0].podajKomUszk(); }
    std::string podajKomUszkPk2() const { return pk[1].podajKomUszk(); }
    std::string podajKomAlmPk1() const { return pk[0].podajKomAlm(); }
    std::string podajKomAlmPk2() const { return pk[1].podajKomAlm(); }

    int podajNumer() const { return int(numer); }
    int podajNrJav90() const { return int(nrJav90); }
    // The module's kind, with its number where the unit has several ("BOJ n",
    // "BUV").
    std::string podajNazwe() const;

    // Relay 1 (PK1) or 2 (PK2); any other number gives PK1.
    WyjscieModulu& podajPk(int nr) { return pk[nr == 2 ? 1 : 0]; }
    const WyjscieModulu& podajPk(int nr) const { return pk[nr == 2 ? 1 : 0]; }

protected:
    // The kind's name; default messages: text ids with the module number
    // (when `zNumerem`) and the relay number as arguments.
    ModulPk(const char* rodzaj, int numer, int nrJav90, int idUszk, int idAlm, bool zNumerem);

private:
    const char* rodzaj;
    bool zNumerem;
    uint32_t numer;
    uint32_t nrJav90;
    WyjscieModulu pk[LICZBA_PK];
};

class ModulBuv : public ModulPk {
public:
    ModulBuv(int numer, int nrJav90);
};

class ModulBoj : public ModulPk {
public:
    ModulBoj(int numer, int nrJav90);
};
