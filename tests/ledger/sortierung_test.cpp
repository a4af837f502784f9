/*
 * Checks BuchungenSortieren. A table of named cases covers the grouping by record kind, each
 * SortBy mode, ascending and descending order, and ties. A randomised test compares the resulting
 * slot order with Referenz, a selection sort with its exchanges written out here. Each case fills
 * slots from 1 upward, sorts with its settings and reads the sender names back, so the names serve
 * as record identities.
 */
#include <gtest/gtest.h>

#include <random>

#include "ledger/sortierung.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// Builds a record with amount 100 and sign '+'. jahr and nr act as the statement year and number,
// as the cases' expected orders show, and ad is set afterwards as the statement date.
TBuchung Mit(std::uint8_t art, const std::string& name, double wd, std::uint16_t jahr = 2000, std::uint16_t nr = 1,
             double ad = 0) {
    TBuchung b = Satz(art, wd, 100, '+', jahr, nr, name);
    b.Auszugsdatum = ad;
    return b;
}

// Slots run from 1 to Anzahl and slot 0 is not read. An empty table gives an empty string, which
// the "leer" case expects.
std::string Namen(const Programmzustand& z) {
    std::string s;
    for (std::size_t i = 1; i <= z.Anzahl; ++i) {
        if (i > 1) s += ',';
        s += z.Buchungen[i].Absender.text();
    }
    return s;
}

struct Sortierfall {
    const char* name;
    std::string sortBy;
    bool sort1, sort2;
    std::vector<TBuchung> saetze;
    std::string erwartet;
};

class Sortierung : public ::testing::TestWithParam<Sortierfall> {};

TEST_P(Sortierung, ErgibtDieErwarteteReihenfolge) {
    const auto& f = GetParam();
    Programmzustand z;
    z.einstellungen.SortBy = f.sortBy;
    z.einstellungen.Sort1 = f.sort1;
    z.einstellungen.Sort2 = f.sort2;
    TabelleSetzen(z, f.saetze);
    BuchungenSortieren(z, z.einstellungen);
    EXPECT_EQ(Namen(z), f.erwartet);
}

// Value dates ten apart in ascending order. Only their order, and the tie-break they give in the
// key, matter.
const double T1 = 36000, T2 = 36010, T3 = 36020;
// Year 1960 gives Start the lowest key, so it sorts first ascending and last descending in the
// cases below.
const TBuchung Start = Mit(SatzStartwert, "S", DatumStartwert, 1960, 1, DatumStartwert);

// In nummer_1000_ueberlappt, year*1000+number is 1999000 for both records, so the value-date term
// decides: 0.36 beats 0.3601. In dauerauftraege_nach_tag, standing orders ascend by number despite
// both flags being false. The exchanges swap 1 with 15a, then 3 with 15a, which leaves 15b ahead
// of 15a.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Sortierung,
    ::testing::Values(
        Sortierfall{"leer", "normal", true, true, {}, ""},
        Sortierfall{"einer", "normal", true, true, {Mit(SatzGeplant, "A", T1)}, "A"},
        Sortierfall{"gruppen", "normal", true, true,
                    {Mit(SatzDauerauftrag, "D", T1, 1, 5), Mit(SatzGeplant, "P", T1), Mit(SatzGetaetigt, "G", T1), Start},
                    "S,G,P,D"},
        Sortierfall{"nur_geplante", "normal", true, true,
                    {Mit(SatzGeplant, "B", T2), Mit(SatzGeplant, "A", T1), Mit(SatzGeplant, "C", T3)}, "A,B,C"},
        Sortierfall{"geplant_absteigend", "normal", true, false,
                    {Mit(SatzGeplant, "B", T2), Mit(SatzGeplant, "A", T1), Mit(SatzGeplant, "C", T3)}, "C,B,A"},
        Sortierfall{"normal_jahr_vor_nummer", "normal", true, true,
                    {Mit(SatzGetaetigt, "1/1999", T1, 1999, 1), Mit(SatzGetaetigt, "3/1998", T2, 1998, 3)},
                    "3/1998,1/1999"},
        Sortierfall{"normal_gleicher_auszug_nach_wertdatum", "normal", true, true,
                    {Mit(SatzGetaetigt, "spaet", T2, 1998, 5), Mit(SatzGetaetigt, "frueh", T1, 1998, 5)},
                    "frueh,spaet"},
        Sortierfall{"nummer_1000_ueberlappt", "normal", true, true,
                    {Mit(SatzGetaetigt, "1000/1998", T2, 1998, 1000), Mit(SatzGetaetigt, "0/1999", T1, 1999, 0)},
                    "0/1999,1000/1998"},
        Sortierfall{"normal_absteigend_startwert_ans_ende", "normal", false, true,
                    {Start, Mit(SatzGetaetigt, "a", T1, 2000, 1), Mit(SatzGetaetigt, "b", T1, 2000, 2)}, "b,a,S"},
        Sortierfall{"leerer_sortby_wie_normal", "", true, true,
                    {Mit(SatzGetaetigt, "2", T1, 2000, 2), Mit(SatzGetaetigt, "1", T2, 2000, 1)}, "1,2"},
        Sortierfall{"unbekannter_sortby_wie_normal", "xyz", true, true,
                    {Mit(SatzGetaetigt, "2", T1, 2000, 2), Mit(SatzGetaetigt, "1", T2, 2000, 1)}, "1,2"},
        Sortierfall{"wertdatum_auf", "wd", true, true,
                    {Mit(SatzGetaetigt, "c", T3, 2000, 1), Start, Mit(SatzGetaetigt, "a", T1, 2000, 3)}, "S,a,c"},
        Sortierfall{"wertdatum_ab", "wd", false, true,
                    {Mit(SatzGetaetigt, "c", T3, 2000, 1), Start, Mit(SatzGetaetigt, "a", T1, 2000, 3)}, "c,a,S"},
        Sortierfall{"auszugsdatum_auf", "ad", true, true,
                    {Mit(SatzGetaetigt, "x", T1, 2000, 1, T3), Mit(SatzGetaetigt, "y", T3, 2000, 2, T1), Start},
                    "S,y,x"},
        Sortierfall{"auszugsdatum_ab", "ad", false, true,
                    {Mit(SatzGetaetigt, "x", T1, 2000, 1, T3), Mit(SatzGetaetigt, "y", T3, 2000, 2, T1), Start},
                    "x,y,S"},
        Sortierfall{"dauerauftraege_nach_tag", "normal", false, false,
                    {Mit(SatzDauerauftrag, "15a", T1, 1, 15), Mit(SatzDauerauftrag, "1", T1, 1, 1),
                     Mit(SatzDauerauftrag, "15b", T1, 1, 15), Mit(SatzDauerauftrag, "3", T1, 1, 3)},
                    "1,3,15b,15a"},
        // Equal keys: the exchanges decide, the sort is not stable.
        Sortierfall{"gleiche_schluessel_5_5_4", "wd", true, true,
                    {Mit(SatzGetaetigt, "A", T2), Mit(SatzGetaetigt, "B", T2), Mit(SatzGetaetigt, "C", T1)}, "C,B,A"},
        Sortierfall{"satzart_1_1_0", "wd", true, true,
                    {Mit(SatzGetaetigt, "x", T1), Mit(SatzGetaetigt, "y", T1), Mit(SatzStartwert, "s", T1)},
                    "s,y,x"}),
    [](const auto& info) { return std::string(info.param.name); });

// The plain procedure, comparing copies of the records as they are exchanged.
void Referenz(Programmzustand& z) {
    // Each pass keeps the first of equal best records, because only a strictly better one replaces
    // it, and exchanges it into slot p. This exchange is what reorders equal records. a == 0 marks
    // a group that gruppe did not find.
    auto sortieren = [&](std::size_t a, std::size_t b, auto besser) {
        if (a == 0) return;
        for (std::size_t p = a; p + 1 <= b; ++p) {
            TBuchung best = z.Buchungen[p];
            std::size_t bestpos = p;
            for (std::size_t q = p + 1; q <= b; ++q)
                if (besser(z.Buchungen[q], best)) best = z.Buchungen[q], bestpos = q;
            z.Buchungen[bestpos] = z.Buchungen[p];
            z.Buchungen[p] = best;
        }
    };
    std::size_t n = z.Anzahl;
    // The kinds are ordered first so that each group lies in one run of slots.
    if (n > 1) sortieren(1, n, [](const TBuchung& x, const TBuchung& y) { return x.Satzart < y.Satzart; });
    // Returns the first and last slot of the run whose kind lies in min..max, or {0, 0} when none
    // matches. Extending while the next kind is at most max relies on the kind sort above.
    auto gruppe = [&](int min, int max) -> std::pair<std::size_t, std::size_t> {
        for (std::size_t i = 1; i <= n; ++i)
            if (z.Buchungen[i].Satzart >= min && z.Buchungen[i].Satzart <= max) {
                std::size_t l = i;
                while (l < n && z.Buchungen[l + 1].Satzart <= max) ++l;
                return {i, l};
            }
        return {0, 0};
    };
    // SortBy is never read here, so only the normal ordering is reproduced.
    auto [g1, g2] = gruppe(0, 1);
    auto [p1, p2] = gruppe(2, 2);
    auto [d1, d2] = gruppe(4, 4);
    bool auf = z.einstellungen.Sort1;
    // The year dominates the number, and the value date breaks ties in the fifth decimal. For
    // example, year 1998, number 3 and value date 36010 give 1998003.3601.
    auto key = [](const TBuchung& b) {
        return static_cast<double>(static_cast<long double>(b.Auszugsjahr) * 1000 + b.Auszugsnr +
                                   static_cast<long double>(b.Wertdatum) * 0.00001L);
    };
    sortieren(g1, g2, [&](const TBuchung& x, const TBuchung& y) { return auf ? key(x) < key(y) : key(x) > key(y); });
    bool auf2 = z.einstellungen.Sort2;
    sortieren(p1, p2, [&](const TBuchung& x, const TBuchung& y) {
        return auf2 ? x.Wertdatum < y.Wertdatum : x.Wertdatum > y.Wertdatum;
    });
    sortieren(d1, d2, [](const TBuchung& x, const TBuchung& y) { return x.Auszugsnr < y.Auszugsnr; });
}

TEST(SortierungZufall, GleicheSlotfolgeWieDasSchlichteVerfahren) {
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 12; ++runde) {
        Programmzustand a;
        // Over the 12 rounds Sort1 alternates and Sort2 is set every third round, so all four
        // combinations occur.
        a.einstellungen.Sort1 = runde % 2 == 0;
        a.einstellungen.Sort2 = runde % 3 == 0;
        std::vector<TBuchung> saetze;
        std::size_t n = runde < 10 ? 300 : 2500;
        // Kinds 0 and 1 share the first group and make up four of the seven draws.
        const std::uint8_t arten[] = {0, 1, 1, 1, 2, 2, 4};
        for (std::size_t i = 0; i < n; ++i) {
            // Few distinct keys, so that many records compare equal.
            TBuchung b = Satz(arten[zufall() % 7], 36000 + zufall() % 4, 1, '+', 1998 + zufall() % 2,
                              static_cast<std::uint16_t>(zufall() % 3), std::to_string(i));
            // Standing orders get a number from 1 to 3, so their sort by number meets ties.
            if (b.Satzart == SatzDauerauftrag) b.Auszugsnr = static_cast<std::uint16_t>(1 + zufall() % 3);
            saetze.push_back(b);
        }
        TabelleSetzen(a, saetze);
        // A copy taken before sorting, so both procedures start from the same slots.
        Programmzustand b = a;
        BuchungenSortieren(a, a.einstellungen);
        Referenz(b);
        // Names are unique draw indices, so equal strings mean the same record in each slot, not
        // merely equal keys.
        ASSERT_EQ(Namen(a), Namen(b)) << "Runde " << runde;
    }
}

}  // namespace
}  // namespace verdalo
