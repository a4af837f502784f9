/*
 * Checks how bookings are mapped to rows of the executed and planned grids. ZeileDesSlots and
 * ZeileDerBuchung find a record's row, NeuesteZeile picks the newest row for the sort direction,
 * and GeaenderteBuchung compares the state before and after an edit to find the row to select.
 * Every test starts from Beispiel, whose records sit in slots 1 to 5 in the order given, and
 * re-sorts with BuchungenSortieren where the order matters.
 */
#include "programm/buchungsauswahl.h"

#include <gtest/gtest.h>

#include "ledger/sortierung.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;
using T = Tabellenart;

// A start balance, two executed rents, one planned rent and one standing order; the standing order
// shows in neither grid.
Programmzustand Beispiel() {
    Programmzustand z;
    TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 1000, '+', 1960, 1),
                      Satz(SatzGetaetigt, Tag(2026, 1, 5), 1, '-', 2026, 1, "Miete"),
                      Satz(SatzGetaetigt, Tag(2026, 2, 5), 2, '-', 2026, 2, "Miete"),
                      Satz(SatzGeplant, Tag(2026, 3, 5), 3, '-', 0, 1, "Miete"),
                      Satz(SatzDauerauftrag, Tag(2026, 1, 5), 4, '-', 1, 5, "Miete")});
    return z;
}

TEST(Buchungsauswahl, ZeileDesSlots) {
    const Programmzustand z = Beispiel();
    struct Fall {
        std::size_t slot;
        std::optional<Gridzeile> zeile;
    };
    // Unsorted, slots 1 to 3 are the executed rows in slot order and the planned booking in slot 4
    // is planned row 1. The standing order in slot 5 and the slots 0 and 6 beyond either end have
    // no row.
    const Fall faelle[] = {{1, Gridzeile{T::Getaetigt, 1}}, {3, Gridzeile{T::Getaetigt, 3}},
                           {4, Gridzeile{T::Geplant, 1}},   {5, std::nullopt},
                           {0, std::nullopt},               {6, std::nullopt}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.slot);
        const auto z1 = ZeileDesSlots(z, f.slot);
        ASSERT_EQ(z1.has_value(), f.zeile.has_value());
        if (!z1) continue;
        EXPECT_EQ(z1->tabelle, f.zeile->tabelle);
        EXPECT_EQ(z1->zeile, f.zeile->zeile);
    }
}

TEST(Buchungsauswahl, ZeileDerBuchungNachDemSortieren) {
    Programmzustand z = Beispiel();
    // Copied before sorting, because sorting moves records between slots and the January booking
    // must then be found by its content.
    const TBuchung januar = z.Buchungen[2];
    Einstellungen e;
    e.Sort1 = false;
    BuchungenSortieren(z, e);
    auto g = ZeileDerBuchung(z, januar);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->tabelle, T::Getaetigt);
    EXPECT_EQ(g->zeile, 2);  // February, January, start balance
    // After sorting, whatever record now sits in slot 3 is found in row 3.
    EXPECT_EQ(ZeileDerBuchung(z, z.Buchungen[3])->zeile, 3);
    EXPECT_FALSE(ZeileDerBuchung(z, z.Buchungen[5]));  // the standing order is in no grid
    // A booking that is not in the table has no row.
    EXPECT_FALSE(ZeileDerBuchung(z, Satz(SatzGetaetigt, Tag(2000, 1, 1), 1)));
}

TEST(Buchungsauswahl, NeuesteZeileFolgtDerRichtung) {
    const Programmzustand z = Beispiel();
    Einstellungen e;
    e.Sort1 = true;
    e.Sort2 = false;
    EXPECT_EQ(NeuesteZeile(z, e, T::Getaetigt), 3);  // ascending: the last row
    EXPECT_EQ(NeuesteZeile(z, e, T::Geplant), 1);
    e.Sort1 = false;
    EXPECT_EQ(NeuesteZeile(z, e, T::Getaetigt), 1);  // descending: the first row
    // An empty book has no rows and yields 0 instead of a row number.
    EXPECT_EQ(NeuesteZeile(Kontobuch{}, e, T::Getaetigt), 0);
}

TEST(Buchungsauswahl, GeaenderteBuchungNachNeuAendernVerschiebenLoeschen) {
    const Programmzustand vorher = Beispiel();
    Einstellungen e;

    // New: appended and sorted in between.
    Programmzustand neu = vorher;
    // Appended in the slot after Anzahl, then sorted with default settings. Row 3 puts it after
    // the start balance and the rent of 5 January, which is ascending order.
    neu.Buchungen[++neu.Anzahl] = Satz(SatzGetaetigt, Tag(2026, 1, 20), 7, '+', 2026, 1, "Oma");
    BuchungenSortieren(neu, e);
    auto g = GeaenderteBuchung(vorher, neu);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->tabelle, T::Getaetigt);
    EXPECT_EQ(g->zeile, 3);

    // Changed in place: its row, whichever byte of the record changed; the amount is stored
    // last, across the end of the record.
    for (int stelle = 0; stelle < 8; ++stelle) {
        Programmzustand geaendert = vorher;
        // Each step adds a value that changes a different byte of the 64-bit amount (the amount is
        // 2, so no carry spreads), so a comparison that skipped any byte of the record would miss
        // one of the eight cases.
        geaendert.Buchungen[2].Betrag += std::int64_t{1} << (8 * stelle);
        g = GeaenderteBuchung(vorher, geaendert);
        ASSERT_TRUE(g) << "Byte " << stelle;
        // Nothing was re-sorted, so the changed January booking is still row 2.
        EXPECT_EQ(g->zeile, 2);
    }

    // A planned booking moved into the executed ones.
    Programmzustand verschoben = vorher;
    // With another type and statement 2026/3 it leaves the planned grid and sorts after the start
    // balance and both rents in the executed one, hence row 4.
    verschoben.Buchungen[4].Satzart = SatzGetaetigt;
    verschoben.Buchungen[4].Auszugsjahr = 2026;
    verschoben.Buchungen[4].Auszugsnr = 3;
    BuchungenSortieren(verschoben, e);
    g = GeaenderteBuchung(vorher, verschoben);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->tabelle, T::Getaetigt);
    EXPECT_EQ(g->zeile, 4);

    // A new planned booking.
    Programmzustand geplant = vorher;
    // Dated 1 February, it sorts before the planned booking of 5 March and so becomes planned row
    // 1.
    geplant.Buchungen[++geplant.Anzahl] = Satz(SatzGeplant, Tag(2026, 2, 1), 8, '-');
    BuchungenSortieren(geplant, e);
    g = GeaenderteBuchung(vorher, geplant);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->tabelle, T::Geplant);
    EXPECT_EQ(g->zeile, 1);

    // A second equal booking is new too.
    Programmzustand doppelt = vorher;
    // An exact copy of the February rent must still be reported. Only the table is checked,
    // because the two equal records cannot be told apart.
    doppelt.Buchungen[++doppelt.Anzahl] = vorher.Buchungen[3];
    BuchungenSortieren(doppelt, e);
    g = GeaenderteBuchung(vorher, doppelt);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->tabelle, T::Getaetigt);

    // Deleting or a new standing order shows nothing new.
    Programmzustand geloescht = vorher;
    // Deletion is imitated by moving the last record into the gap and freeing the last slot.
    geloescht.Buchungen[2] = geloescht.Buchungen[geloescht.Anzahl];
    geloescht.Buchungen[geloescht.Anzahl--] = FreierSatz();
    EXPECT_FALSE(GeaenderteBuchung(vorher, geloescht));
    Programmzustand dauerauftrag = vorher;
    // A standing order appears in no grid, so there is no row to select.
    dauerauftrag.Buchungen[++dauerauftrag.Anzahl] = Satz(SatzDauerauftrag, Tag(2026, 1, 1), 9, '-', 1, 1);
    EXPECT_FALSE(GeaenderteBuchung(vorher, dauerauftrag));
    // Identical states yield nothing.
    EXPECT_FALSE(GeaenderteBuchung(vorher, vorher));
}

}  // namespace
}  // namespace verdalo
