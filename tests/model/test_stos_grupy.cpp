/*
 * Checks how the assignment table walks its owner groups, when asking a panel for them and when
 * writing them out. The helpers build the expected list of groups from the element counts, and the
 * tests compare it with the requests or records the table really gives. A pass starts with a
 * reset, encodes or decodes at the cursor, steps chunk by chunk with zwiekszPolozenie and, when
 * that gives 0, moves to the next group with zwiekszNrPodbloku. The class-wide transfer flags are
 * shared state that decides which groups take part, so cases set them afresh before resetting the
 * cursor. The last test drives the chunk steps by hand to cover answers that are refused, unseen
 * or contradictory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>

#include "rodzajeprzypisan.h"
#include "test_stos_pomoc.h"

using namespace stos_pomoc;

namespace {

// Owner kinds in the order of the walk.
enum Blok {
    QEL,
    QAM,
    HUP,
    HIB,
    LS,
    PK,
    JAV,
    BEK,
    PRZEKAZNIKI,
    WUD,
    // Must stay last: the loops cast 0 to BLOKOW - 1 back to Blok, and pozycjaRodzaju returns it
    // for a kind it does not know.
    BLOKOW
};

// The read requests (position 0) of every group of one kind, in walk order.
std::vector<Rekord> grupy(Blok b)
{
    std::vector<Rekord> w;
    // For kinds with one group per element. A request is seven bytes: kind, second subindex, 0,
    // element number from 1, subindex, then the first row wanted as high and low byte. QEL 3 gives
    // {kind, 0, 0, 3, 0, 0, 0}.
    auto proste = [&](uint8_t rodzaj, int liczba) {
        for (int n = 1; n <= liczba; ++n)
            w.push_back({rodzaj, 0, 0, uint8_t(n), 0, 0, 0});
    };
    switch (b) {
    case QEL: proste(WLASCICIEL_QEL, liczbaQel); break;
    case QAM:
        // Each QAM has eight groups, told apart by byte 4, and all eight of one module come before
        // the next module.
        for (int n = 1; n <= liczbaQam; ++n)
            for (int k = 1; k <= 8; ++k)
                w.push_back({WLASCICIEL_QAM, 0, 0, uint8_t(n), uint8_t(k), 0, 0});
        break;
    case HUP: proste(WLASCICIEL_HUP, liczbaHup); break;
    case HIB: proste(WLASCICIEL_HIB, liczbaHib); break;
    case LS: proste(WLASCICIEL_LS, liczbaLs); break;
    case PK: proste(WLASCICIEL_PK, liczbaPk); break;
    case JAV: proste(WLASCICIEL_JAV, liczbaJav); break;
    case BEK:
        // The BEK module number goes in byte 1, unlike the QAM and WUD subindex in byte 4.
        for (int n = 1; n <= liczbaJav90; ++n)
            for (int m = 1; m <= 8; ++m)
                w.push_back({WLASCICIEL_BEK, uint8_t(m), 0, uint8_t(n), 0, 0, 0});
        break;
    case PRZEKAZNIKI:
        // These groups use both subindexes, m in byte 1 and r in byte 4, which makes 5 x 2 = 10
        // per JAV 9000. They form a block of their own, so the BEK groups of every JAV 9000 come
        // before the first of them.
        for (int n = 1; n <= liczbaJav90; ++n)
            for (int m = 1; m <= 5; ++m)
                for (int r = 1; r <= 2; ++r)
                    w.push_back({WLASCICIEL_PRZEKAZNIK_JAV90, uint8_t(m), 0, uint8_t(n), uint8_t(r), 0, 0});
        break;
    case WUD:
        for (int n = 1; n <= liczbaWud; ++n)
            for (int p = 1; p <= 6; ++p)
                w.push_back({WLASCICIEL_WUD, 0, 0, uint8_t(n), uint8_t(p), 0, 0});
        break;
    default: break;
    }
    return w;
}

// The whole kinds of `pelne`, and only the first group of the kinds in `pierwsza`.
std::vector<Rekord> oczekiwane(std::set<Blok> pelne, std::set<Blok> pierwsza = {})
{
    std::vector<Rekord> w;
    // Going through the kinds by number keeps the walk order whatever the sets hold. A kind in
    // `pierwsza` is cut to one group even if it is in `pelne` too.
    for (int b = 0; b < BLOKOW; ++b) {
        std::vector<Rekord> g = grupy(Blok(b));
        if (pierwsza.count(Blok(b)))
            g.resize(1);
        else if (!pelne.count(Blok(b)))
            continue;
        w.insert(w.end(), g.begin(), g.end());
    }
    return w;
}

std::set<Blok> wszystkie()
{
    std::set<Blok> w;
    for (int b = 0; b < BLOKOW; ++b)
        w.insert(Blok(b));
    return w;
}

std::set<Blok> bez(std::set<Blok> s, std::initializer_list<Blok> usun)
{
    // The set came by value, so the caller's copy stays whole; erasing a kind that is not in it
    // does nothing.
    for (Blok b : usun)
        s.erase(b);
    return s;
}

void wylacz(Blok b)
{
    // BEK and PRZEKAZNIKI share the one flag of Jav90, so switching off either switches off both.
    // Expected lists have to drop the two together.
    switch (b) {
    case QEL: Qel::ustalDoTransmisji(0); break;
    case QAM: Qam::ustalDoTransmisji(0); break;
    case HUP: Hup::ustalDoTransmisji(0); break;
    case HIB: Hib::ustalDoTransmisji(0); break;
    case LS: Ls::ustalDoTransmisji(0); break;
    case PK: Pk::ustalDoTransmisji(0); break;
    case JAV: Jav::ustalDoTransmisji(0); break;
    case BEK:
    case PRZEKAZNIKI: Jav90::ustalDoTransmisji(0); break;
    case WUD: Wud::ustalDoTransmisji(0); break;
    default: break;
    }
}

// The walk position of an owner kind (HIB/HOF types 81..88 as one).
int pozycjaRodzaju(int rodzaj)
{
    // The entries must stand in the order of Blok, because the index found here is cast back to
    // Blok by the caller.
    const int kolejnosc[] = {WLASCICIEL_QEL, WLASCICIEL_QAM, WLASCICIEL_HUP, WLASCICIEL_HIB, WLASCICIEL_LS, WLASCICIEL_PK, WLASCICIEL_JAV, WLASCICIEL_BEK, WLASCICIEL_PRZEKAZNIK_JAV90, WLASCICIEL_WUD};
    if (czyWlascicielHib(rodzaj))
        rodzaj = WLASCICIEL_HIB;
    for (int i = 0; i < BLOKOW; ++i)
        if (kolejnosc[i] == rodzaj)
            return i;
    return BLOKOW;
}

// The groups of a write pass, as read requests of their first chunk.
std::vector<Rekord> grupyZapisu(Stos& s)
{
    std::vector<Rekord> w;
    // Bytes 11 and 12 of a record hold the number of its first row, so both are zero only in a
    // group's first chunk. A group of 130 rows written as chunks at 0, 64 and 128 is thus listed
    // once. The pass starts where the cursor stands, so the caller resets it first.
    for (const Rekord& r : zapiszWszystko(s))
        if (r[11] == 0 && r[12] == 0)
            w.push_back({r[0], r[1], 0, r[3], r[4], 0, 0});
    return w;
}

TEST(StosGrupy, ReadWalkVisitsEveryGroupOnEveryModel)
{
    for (int typ : {4, 3, 5, 6}) {
        Srodowisko env(typ);
        ustawFlagiWlascicieli(1);
        // A panel without records answers each request with an empty group, so every group takes
        // exactly one request.
        const std::vector<Rekord> q = czytajWszystko(*stos, Panel({}));
        EXPECT_EQ(q, oczekiwane(wszystkie())) << typ;
        // Counts the groups without the helper's loops: 18 per JAV 9000 is 8 BEK modules plus 5 x
        // 2 relay groups.
        EXPECT_EQ(q.size(), size_t(liczbaQel + 8 * liczbaQam + liczbaHup + liczbaHib + liczbaLs + liczbaPk +
                                   liczbaJav + 18 * liczbaJav90 + 6 * liczbaWud));
    }
}

TEST(StosGrupy, FullWalkWithAKindOff)
{
    struct Przypadek {
        const char* nazwa;
        Blok wylaczony;
        std::vector<Rekord> grupy;
    };
    Srodowisko env(4);
    ustawFlagiWlascicieli(1);
    const Przypadek przypadki[] = {
        // The flag is tested only when a group is left: the first group of an
        // unselected kind still goes.
        {"HUP off", HUP, oczekiwane(bez(wszystkie(), {HUP}), {HUP})},
        {"QAM off", QAM, oczekiwane(bez(wszystkie(), {QAM}), {QAM})},
        {"QEL off", QEL, oczekiwane(bez(wszystkie(), {QEL}), {QEL})},
        // Without JAV 9000 the walk ends after JAV 7000, WUD included.
        {"JAV 9000 off", BEK, oczekiwane({QEL, QAM, HUP, HIB, LS, PK, JAV})},
        {"WUD off", WUD, oczekiwane(bez(wszystkie(), {WUD}))},
    };
    for (const auto& p : przypadki) {
        // wylacz only clears a flag, so without this the kind switched off by the previous case
        // would stay off.
        ustawFlagiWlascicieli(1);
        wylacz(p.wylaczony);
        EXPECT_EQ(czytajWszystko(*stos, Panel({})), p.grupy) << p.nazwa;
        // The read pass has left the cursor at the end of the walk; the write pass needs it back
        // at the first group.
        stos->zerujPolozenie();
        EXPECT_EQ(grupyZapisu(*stos), p.grupy) << p.nazwa << " (file save)";
    }
}

TEST(StosGrupy, WriteOfChosenClassesSendsOnlyTheirGroups)
{
    struct Przypadek {
        const char* nazwa;
        std::set<Blok> wylaczone;
        std::set<Blok> grupy;
    };
    Srodowisko env(4);
    ustawFlagiWlascicieli(1);
    // Unlike the full walk, this one sends not even the first group of an unselected kind, and WUD
    // is still reached when JAV 9000 is off.
    const Przypadek przypadki[] = {
        {"every class", {}, wszystkie()},
        {"HUP off", {HUP}, bez(wszystkie(), {HUP})},
        {"QEL off", {QEL}, bez(wszystkie(), {QEL})},
        {"JAV 9000 off, WUD on", {BEK}, bez(wszystkie(), {BEK, PRZEKAZNIKI})},
        {"only WUD", bez(wszystkie(), {WUD}), {WUD}},
        {"only QAM", bez(wszystkie(), {QAM}), {QAM}},
    };
    for (const auto& p : przypadki) {
        ustawFlagiWlascicieli(1);
        for (Blok b : p.wylaczone)
            wylacz(b);
        // The flags have to be set before this reset. zapiszWszystko encodes a record before its
        // first step, so with only WUD chosen the cursor must already lead to the first WUD group.
        stos->zerujPolozenieZapisu();
        EXPECT_EQ(stos->czyDoTransmisji(), 1) << p.nazwa;
        EXPECT_EQ(grupyZapisu(*stos), oczekiwane(p.grupy)) << p.nazwa;
    }
    // With no owner class chosen the table takes no part in the write; the
    // plain reset (file, XML, read) makes it take part again.
    ustawFlagiWlascicieli(0);
    stos->zerujPolozenieZapisu();
    EXPECT_EQ(stos->czyDoTransmisji(), 0);
    stos->zerujPolozenie();
    EXPECT_EQ(stos->czyDoTransmisji(), 1);
}

TEST(StosGrupy, WriteOfChosenClassesCarriesTheirRowsOnly)
{
    Srodowisko env(4);
    ustawFlagiWlascicieli(1);
    ustawKryteria();
    Stos& s = *stos;
    s.zeruj();
    // Rows of a QEL, a HUP, a BEK module and a WUD output; HUP 1 takes two chunks.
    ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, 5, 0, 0), 0);
    for (int z = 1; z <= 70; ++z)
        ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_HUP, 1, 0, ZRODLO_STREFY, z, 1, 0), 0);
    // The last argument is the second subindex, here BEK module 8, which travels in byte 1 of the
    // record. It is the module ustawKryteria gives a variant.
    ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_BEK, 1, 0, ZRODLO_STREFY, 9, 2, 8), 0);
    ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_WUD, 1, 2, ZRODLO_STREFY, 12, 0, 0), 0);

    // Every class chosen: the very records of the plain walk.
    s.zerujPolozenie();
    // The reference for the cases below: a narrower write may leave records out but must not alter
    // the ones it sends.
    const std::vector<Rekord> pelny = zapiszWszystko(s);
    s.zerujPolozenieZapisu();
    EXPECT_EQ(zapiszWszystko(s), pelny);

    struct Przypadek {
        const char* nazwa;
        std::set<Blok> wylaczone;
        std::vector<int> rodzaje;  // owner kinds whose rows are sent
    };
    const Przypadek przypadki[] = {
        {"HUP off", {HUP}, {WLASCICIEL_QEL, WLASCICIEL_BEK, WLASCICIEL_WUD}},
        {"JAV 9000 off", {BEK, PRZEKAZNIKI}, {WLASCICIEL_QEL, WLASCICIEL_HUP, WLASCICIEL_WUD}},
        {"only HUP", bez(wszystkie(), {HUP}), {WLASCICIEL_HUP}},
    };
    for (const auto& p : przypadki) {
        ustawFlagiWlascicieli(1);
        for (Blok b : p.wylaczone)
            wylacz(b);
        s.zerujPolozenieZapisu();
        // Kinds whose rows were sent, in sending order, with neighbouring repeats merged: the two
        // chunks of HUP 1 give one entry.
        std::vector<int> wyslane;
        for (const Rekord& r : zapiszWszystko(s)) {
            // Only chosen kinds, and each of their records as the plain walk has it.
            EXPECT_EQ(p.wylaczone.count(Blok(pozycjaRodzaju(r[0]))), 0u) << p.nazwa << " " << int(r[0]);
            EXPECT_NE(std::find(pelny.begin(), pelny.end(), r), pelny.end()) << p.nazwa;
            // Byte 13 is the number of rows in the record. Empty groups are sent as well, with 0
            // there, and must not count as rows sent.
            if (r[13] > 0 && (wyslane.empty() || wyslane.back() != r[0]))
                wyslane.push_back(r[0]);
        }
        EXPECT_EQ(wyslane, p.rodzaje) << p.nazwa;
    }
}

TEST(StosGrupy, ProgressDescriptionIsReadWhileTheWalkRuns)
{
    Srodowisko env(4);
    ustawFlagiWlascicieli(1);
    Stos& s = *stos;
    std::atomic<bool> koniec{false};
    const std::string poczatek = s.podajNazwe() + ": ";
    // Needs no atomic: only the polling thread changes it, and it is read after join.
    int zle = 0;
    // The GUI thread polls the text while the worker walks the groups.
    std::thread gui([&] {
        while (!koniec.load()) {
            const std::string t = s.podajOpis();
            // An empty text is allowed because the reset at the start of each pass clears the
            // description. Anything else must begin with the whole prefix, so a half-written text
            // would be counted.
            if (!t.empty() && t.rfind(poczatek, 0) != 0)
                ++zle;
        }
    });
    for (int przebieg = 0; przebieg < 20; ++przebieg) {
        s.zerujPolozenie();
        while (s.zwiekszNrPodbloku()) {
        }
    }
    // Must come before join, which would otherwise wait for a loop that never ends.
    koniec = true;
    gui.join();
    EXPECT_EQ(zle, 0);
    // The last step returns 0 but still sets the text for the group it leaves, and that text
    // remains after the walk.
    EXPECT_EQ(s.podajOpis(), poczatek + "WUD 9000 nr 100; Nr 6");
}

TEST(StosGrupy, WriteAndReadBackEveryGroup)
{
    Srodowisko env(4);
    ustawFlagiWlascicieli(1);
    ustawKryteria();
    Stos& s = *stos;
    s.zeruj();
    struct Wlasciciel {
        int rodzaj, nr, podindeks, podindeks2, wierszy, rodzajZ;
    };
    // The row counts lie around the 64-row limit of a chunk: 64 rows fit one record, 65 need two
    // and 130 need three. Several entries are the last element or subindex of their kind, such as
    // QAM 100 output 8 and WUD output 6.
    const Wlasciciel wlasciciele[] = {
        {WLASCICIEL_QEL, 1, 0, 0, 65, ZRODLO_STREFY},
        {WLASCICIEL_QAM, 100, 8, 0, 3, ZRODLO_STREFY},
        {WLASCICIEL_HUP, 1, 0, 0, 1, ZRODLO_STREFY},
        {WLASCICIEL_HIB, 1, 0, 0, 130, ZRODLO_STREFY},
        {WLASCICIEL_LS, 1, 0, 0, 2, ZRODLO_STREFY},
        {WLASCICIEL_PK, 2, 0, 0, 64, ZRODLO_STREFY},
        {WLASCICIEL_JAV, 1, 0, 0, 1, ZRODLO_STREFY},
        {WLASCICIEL_BEK, 1, 0, 8, 2, ZRODLO_STREFY},
        {WLASCICIEL_PRZEKAZNIK_JAV90, 1, 2, 4, 1, ZRODLO_STREFY},
        {WLASCICIEL_PRZEKAZNIK_JAV90, 1, 1, 5, 1, ZRODLO_STREFY},
        {WLASCICIEL_WUD, 1, 2, 0, 3, ZRODLO_STREFY},
        {WLASCICIEL_WUD, 1, 6, 0, 1, ZRODLO_STREFY},
        {WLASCICIEL_QEL, 2, 0, 0, 2, ZRODLO_QEL},
    };
    // Rows of the owners interleaved, as editors add them over time.
    for (int i = 0; i < 130; ++i) {
        // Each round adds one row to every owner that still needs one, so an owner's rows lie
        // scattered and the write has to gather them.
        for (const auto& w : wlasciciele) {
            if (i < w.wierszy) {
                const int dodatek = w.rodzajZ == ZRODLO_STREFY ? i % 32 : 1 + i;
                // The source number is 1 + ((i * 7) % 1024). The largest i, 129, gives 904, so the
                // remainder never wraps and an owner's sources are all different.
                ASSERT_EQ(s.dodajPrzypisanie(w.rodzaj, w.nr, w.podindeks, w.rodzajZ, 1 + i * 7 % 1024,
                                             dodatek, w.podindeks2),
                          0);
            }
        }
    }
    // Has to be taken now, because czytajWszystko empties the table before it reads.
    const std::vector<Wiersz> przed = wiersze(s);

    s.zerujPolozenie();
    const std::vector<Rekord> rekordy = zapiszWszystko(s);
    EXPECT_EQ(rekordy.size(), oczekiwane(wszystkie()).size() + 1 + 2);  // 65 and 130 rows; 64 fit one
    for (const Rekord& r : rekordy)
        ASSERT_LE(r[13], 64);

    // czytajWszystko stops at the first answer that is not taken, so equal counts below also show
    // that every record was accepted.
    const std::vector<Rekord> zapytania = czytajWszystko(s, Panel(rekordy));
    EXPECT_EQ(zapytania.size(), rekordy.size());
    // The 130-row HIB group is read in three chunks.
    const Rekord trzeci{81, 0, 0, 1, 0, 0, 128};
    EXPECT_NE(std::find(zapytania.begin(), zapytania.end(), trzeci), zapytania.end());
    EXPECT_EQ(s.podajLiczbeWierszy(), int(przed.size()));
    for (const auto& w : wlasciciele) {
        std::vector<uint32_t> a(2 * size_t(w.wierszy)), b(2 * size_t(w.wierszy));
        // Holds just this owner's rows, in the order they were first added. Comparing owner by
        // owner keeps the result independent of where other owners' rows lie, which reading group
        // by group may change. podajPrzypisania fills two numbers per row, hence the buffers of
        // twice the row count.
        Stos wzor;
        for (const Wiersz& r : przed)
            if (std::get<0>(r) == uint32_t(w.rodzaj) && std::get<1>(r) == uint32_t(w.nr) &&
                std::get<2>(r) == uint32_t(w.podindeks) && std::get<6>(r) == uint32_t(w.podindeks2))
                wzor.dodajPrzypisanie(w.rodzaj, w.nr, w.podindeks, std::get<3>(r), std::get<4>(r),
                                      std::get<5>(r), w.podindeks2);
        ASSERT_EQ(wzor.podajPrzypisania(w.rodzaj, w.nr, w.podindeks, w.podindeks2, a.data()), w.wierszy);
        ASSERT_EQ(s.podajPrzypisania(w.rodzaj, w.nr, w.podindeks, w.podindeks2, b.data()), w.wierszy)
            << w.rodzaj << "/" << w.nr;
        EXPECT_EQ(a, b) << w.rodzaj << "/" << w.nr;
    }
    // Written again, the table gives the same records.
    s.zerujPolozenie();
    EXPECT_EQ(zapiszWszystko(s), rekordy);
}

TEST(StosGrupy, ProgressDescription)
{
    Srodowisko env(4);
    ustawFlagiWlascicieli(1);
    Stos& s = *stos;
    s.zerujPolozenie();
    EXPECT_EQ(s.podajOpis(), "");
    // Description after leaving the group named by the request.
    std::vector<std::pair<Rekord, std::string>> opisy;
    do {
        Rekord q(7);
        // The request is taken before the step, since the step sets the description of the group
        // it leaves.
        s.kodujZapytanie(q.data(), 0);
        const bool dalej = s.zwiekszNrPodbloku() != 0;
        // Stored before the loop can end, or the text of the very last group, WUD 100 number 6,
        // would be lost.
        opisy.emplace_back(q, s.podajOpis());
        if (!dalej)
            break;
    } while (true);
    // \xF1 is a single byte, the Windows-1250 form of the last letter, not UTF-8. The escape ends
    // at the colon, which is not a hex digit.
    const std::string stos_ = "Stos przypisa\xF1: ";
    const std::pair<Rekord, std::string> przypadki[] = {
        {{64, 0, 0, 3, 0, 0, 0}, stos_ + "QEL nr 3"},
        {{65, 0, 0, 1, 1, 0, 0}, stos_ + "QAM nr 1"},
        {{65, 0, 0, 2, 8, 0, 0}, stos_ + "QAM nr 2"},  // the next element sets none
        {{80, 0, 0, 2, 0, 0, 0}, stos_ + "HUP nr 2"},
        {{81, 0, 0, 1, 0, 0, 0}, stos_ + "HIB/HOF nr 1"},
        {{130, 0, 0, 1, 0, 0, 0}, stos_ + "LS nr 1"},
        {{129, 0, 0, 1, 0, 0, 0}, stos_ + "PK nr 1"},
        {{96, 0, 0, 5, 0, 0, 0}, stos_ + "JAV 7000 nr 5"},
        {{113, 3, 0, 1, 0, 0, 0}, stos_ + "JAV 9000 nr 1; BEK 3"},
        {{114, 2, 0, 7, 1, 0, 0}, stos_ + "JAV 9000 nr 7; BOJD 2"},
        {{103, 0, 0, 1, 4, 0, 0}, stos_ + "WUD 9000 nr 1; Nr 4"},
        {{103, 0, 0, 100, 6, 0, 0}, stos_ + "WUD 9000 nr 100; Nr 6"},
    };
    for (const auto& p : przypadki) {
        auto it = std::find_if(opisy.begin(), opisy.end(), [&](const auto& o) { return o.first == p.first; });
        ASSERT_NE(it, opisy.end());
        EXPECT_EQ(it->second, p.second);
    }
}

}  // namespace

// Every way a chunk of a read can end, at every place in its group: taken,
// refused for its content, passed over unseen (no answer ever reached it), or
// contradicting the group's first chunk. The step after it asks for the chunk
// that follows, with the rows of the taken chunks and no others; a
// contradicted group is asked again from its first chunk, emptied.
TEST(StosGrupy, EveryWayAChunkEndsStepsToTheChunkAfterIt)
{
    Srodowisko env(4);
    ustawKryteria();
    Stos& s = *stos;
    enum Koniec {
        PRZYJETY,
        ODRZUCONY,
        NIEWIDZIANY,
        SPRZECZNY
    };
    // Indexed by Koniec, so the order must match the enum.
    const char* nazwy[] = {"taken", "refused", "unseen", "contradicting"};
    // One part-filled chunk, one exactly full, and three chunks of 64, 64 and 22 rows.
    for (int wiersze : {5, 64, 150}) {
        s.zeruj();
        for (int k = 0; k < wiersze; ++k)
            ASSERT_EQ(s.dodajPrzypisanie(WLASCICIEL_QEL, 1, 0, ZRODLO_STREFY, k + 1, k % 4, 0), 0);
        s.zerujPolozenie();
        // Written while the table holds all the rows; the cases below empty the table and read
        // them back from here.
        const Panel panel(zapiszWszystko(s));
        // The request expected once the walk has left QEL 1.
        const Rekord QEL2{WLASCICIEL_QEL, 0, 0, 2, 0, 0, 0};
        for (int pol = 0; pol < wiersze; pol += 64)
            for (Koniec koniec : {PRZYJETY, ODRZUCONY, NIEWIDZIANY, SPRZECZNY}) {
                if (koniec == SPRZECZNY && pol == 0)
                    continue;  // the first chunk sets the group's total
                SCOPED_TRACE(std::to_string(wiersze) + " rows, chunk at " + std::to_string(pol) + ", " +
                             nazwy[koniec]);
                s.zeruj();
                Rekord q(Stos::DLUGOSC_ZAPYTANIA);
                // Takes the chunks before `pol` normally, so that the one under test is met with
                // exactly `pol` rows in the table.
                for (int p = 0; p < pol; p += 64) {
                    s.kodujZapytanie(q.data(), 0);
                    const Rekord r = panel(q);
                    ASSERT_EQ(s.dekodujBlok(r.data(), int(r.size())), 0);
                    ASSERT_EQ(s.zwiekszPolozenie(), 1);
                }
                s.kodujZapytanie(q.data(), 0);
                ASSERT_EQ(q, (Rekord{WLASCICIEL_QEL, 0, 0, 1, 0, uint8_t(pol >> 8), uint8_t(pol)}));
                Rekord r = panel(q);
                // Kept from the untouched answer, because the contradicting case may lower byte 13
                // below.
                const int n = r[13];
                // Only a row's content is spoilt, not the header, so ocenBlok still sees the chunk
                // at the cursor and it is dekodujBlok that refuses it.
                if (koniec == ODRZUCONY)
                    r[14] = 0x07;  // zone 7 x 256 + x
                // Each forged record agrees with itself and differs only from the total the first
                // chunk gave. With 150 rows, the full chunk at 64 claims 214 in all. The chunk at
                // 128 claims 149 and carries 21 rows, matching 149 - 128, with the two bytes of
                // the dropped row cut off.
                if (koniec == SPRZECZNY && n == 64) {
                    r[10] = uint8_t(wiersze + 64);  // 64 more, n the same
                } else if (koniec == SPRZECZNY) {
                    r[10] = uint8_t(wiersze - 1);  // one less, as is n
                    r[13] = uint8_t(n - 1);
                    r.resize(r.size() - 2);
                }
                const Stos::Blok ocena = s.ocenBlok(r.data(), r.size());
                EXPECT_EQ(ocena, koniec == SPRZECZNY ? Stos::Blok::Sprzeczny : Stos::Blok::Kursora);
                // An unseen chunk is never decoded, and a contradicting one must not be, since its
                // group is restarted instead.
                if (koniec == PRZYJETY || koniec == ODRZUCONY) {
                    EXPECT_EQ(s.dekodujBlok(r.data(), int(r.size())), koniec == ODRZUCONY ? Stos::WPISY_ODRZUCONE : 0);
                }
                if (koniec == SPRZECZNY) {
                    s.zacznijGrupeOdNowa();
                    EXPECT_TRUE(s.czyPowtorkaGrupy());
                    s.kodujZapytanie(q.data(), 0);
                    EXPECT_EQ(q, (Rekord{WLASCICIEL_QEL, 0, 0, 1, 0, 0, 0}));
                    EXPECT_EQ(s.podajLiczbePrzypisan(WLASCICIEL_QEL, 1, 0, 0), 0);
                    // Read again up to the chunk that contradicted, then on.
                    for (int p = 0; p <= pol; p += 64) {
                        EXPECT_TRUE(s.czyPowtorkaGrupy());
                        s.kodujZapytanie(q.data(), 0);
                        const Rekord dobry = panel(q);
                        ASSERT_EQ(s.ocenBlok(dobry.data(), dobry.size()), Stos::Blok::Kursora);
                        ASSERT_EQ(s.dekodujBlok(dobry.data(), int(dobry.size())), 0);
                        // No step after the last chunk read again: the cursor has to rest on
                        // `pol`, as it does for the other endings, when the common step below is
                        // made.
                        if (p < pol) {
                            ASSERT_EQ(s.zwiekszPolozenie(), 1);
                        }
                    }
                    // The repeat ends only when the chunk that contradicted has been taken; until
                    // then each chunk still counts as part of it.
                    EXPECT_FALSE(s.czyPowtorkaGrupy());
                }
                // The step after the chunk, as the engine and the file take it.
                if (s.zwiekszPolozenie() == 0) {
                    ASSERT_EQ(s.zwiekszNrPodbloku(), 1);
                }
                s.kodujZapytanie(q.data(), 0);
                // The step goes on only if the group's total is known. With 150 rows, a refused
                // first chunk still leads to the chunk at 64, but an unseen first chunk leaves the
                // total unknown and the walk goes to QEL 2. Past the first chunk the total is
                // already held, so an unseen chunk no longer ends the group.
                const bool dalej = pol + 64 < wiersze && !(koniec == NIEWIDZIANY && pol == 0);
                const Rekord nastepny{WLASCICIEL_QEL, 0, 0, 1, 0, uint8_t((pol + 64) >> 8), uint8_t(pol + 64)};
                EXPECT_EQ(q, dalej ? nastepny : QEL2);
                // A contradicted chunk counts too, because its good copy was taken in the repeat.
                // For the chunk at 64 of 150 rows, taken or contradicting leaves 128 rows, refused
                // or unseen leaves 64.
                const bool wlasne = koniec == PRZYJETY || koniec == SPRZECZNY;
                EXPECT_EQ(s.podajLiczbePrzypisan(WLASCICIEL_QEL, 1, 0, 0), pol + (wlasne ? n : 0));
                // The whole table must hold no more than QEL 1 does, so no row has strayed to
                // another owner.
                EXPECT_EQ(s.podajLiczbeWierszy(), pol + (wlasne ? n : 0));
            }
    }
}
