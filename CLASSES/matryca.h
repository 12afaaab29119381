// Zone matrices: the set of zones that activates an output, one flag per zone
// of the configuration (zones 1..N, N = liczbaStref, at most 1024).
// MatrycaStref78 is the plain matrix; MatrycaStref78_64 adds the rule of the
// newer panels that all zones of one output lie within 64 consecutive zones,
// with the window (first zone + 64 flags) that their panel records carry.
#pragma once

#include <cstdint>

class MatrycaStref {
public:
    static constexpr int MAKS_STREF = 1024;
    static constexpr int ROZMIAR_OKNA = 64;

    virtual ~MatrycaStref() = default;

    // Copies N flags (non-zero = set). 0, or 1 when refused (nothing changed).
    virtual int ustalStrefy(const uint8_t* flagi) = 0;
    // Loads a packed window: 64 flags for zones first..first+63, first zone as
    // high and low byte (0 = no zone). 0, or 1 when refused.
    virtual int ustalZOkna(const uint8_t* okno, uint8_t hi, uint8_t lo) = 0;
    virtual void zerujStrefy() = 0;
    virtual void wyczysc() = 0;
    // Sets (wartosc non-zero) or clears zone z; `nieuzywany` is not used.
    // 0, or 1 when z is outside 1..N or the zone may not be set.
    virtual int ustalStrefe(int z, int nieuzywany, int wartosc) = 0;
    virtual int przelaczStrefe(int z) = 0;
    virtual int czyStrefa(int z) const = 0;          // 0 outside 1..N
    virtual const uint8_t* podajStrefy() const = 0;  // MAKS_STREF flags, zone z at [z - 1]
    virtual int podajLiczbeStref() const = 0;
    virtual int podajLiczbeZaznaczonych() const = 0;
    virtual void ustalZakresDozwolony() = 0;
    virtual void ustalOkno() = 0;
    virtual int podajPierwszaStrefe() const = 0;  // lowest set zone, 0 when none
    virtual int czyDozwolona(int z) const = 0;    // 0 outside 1..N
    virtual int czyWOknie(int k) const = 0;       // 0 outside 0..63

protected:
    // N of the current model, bounded to 0..MAKS_STREF.
    static int liczba();
};

class MatrycaStref78 : public MatrycaStref {
public:
    MatrycaStref78();

    int ustalStrefy(const uint8_t* flagi) override;
    int ustalZOkna(const uint8_t*, uint8_t, uint8_t) override { return 0; }
    void zerujStrefy() override;
    void wyczysc() override { zerujStrefy(); }
    int ustalStrefe(int z, int nieuzywany, int wartosc) override;
    int przelaczStrefe(int z) override;
    int czyStrefa(int z) const override;
    const uint8_t* podajStrefy() const override { return strefy; }
    int podajLiczbeStref() const override;
    int podajLiczbeZaznaczonych() const override { return podajLiczbeStref(); }
    void ustalZakresDozwolony() override {}
    void ustalOkno() override {}
    int podajPierwszaStrefe() const override { return 0; }
    int czyDozwolona(int) const override { return 0; }
    int czyWOknie(int) const override { return 0; }

protected:
    // Lowest / highest set zone, 0 when none.
    int najnizsza() const;
    int najwyzsza() const;

    uint8_t strefy[MAKS_STREF];
};

class MatrycaStref78_64 : public MatrycaStref78 {
public:
    MatrycaStref78_64();

    // Refused (1) when the set zones do not fit in 64 consecutive zones.
    int ustalStrefy(const uint8_t* flagi) override;
    int ustalZOkna(const uint8_t* okno, uint8_t hi, uint8_t lo) override;
    void zerujStrefy() override;
    // Setting a zone outside the allowed range is refused (1); clearing is
    // always allowed.
    int ustalStrefe(int z, int nieuzywany, int wartosc) override;
    int przelaczStrefe(int z) override;
    void ustalZakresDozwolony() override;
    void ustalOkno() override;
    int podajPierwszaStrefe() const override { return najnizsza(); }
    int czyDozwolona(int z) const override;
    int czyWOknie(int k) const override;

private:
    void przelicz();

    uint8_t okno[ROZMIAR_OKNA];
    uint8_t dozwolone[MAKS_STREF];
};
