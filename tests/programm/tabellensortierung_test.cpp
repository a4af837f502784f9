/*
 * Tests what a click on a column title of the executed or the planned grid does to the sort
 * settings, where the sort arrow goes, and that NachTitelSortieren sorts the rows and writes the
 * settings. The executed grid has three sort keys, stored in SortBy with its direction in Sort1;
 * the planned grid sorts by value date only, with its direction in Sort2.
 */
#include "programm/tabellensortierung.h"

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;
using T = Tabellenart;

// Each case gives the grid, the clicked title and the settings before, then whether anything
// changed and the settings after.
TEST(Tabellensortierung, EinKlickAufDenTitelWaehltSchluesselOderRichtung) {
    struct Fall {
        T tabelle;
        const char* titel;
        std::string sortByVorher;
        bool sort1Vorher, sort2Vorher;
        bool geaendert;
        std::string sortBy;
        bool sort1, sort2;
    };
    const Fall faelle[] = {
        // Another key: the key changes, the direction stays.
        {T::Getaetigt, "Wertdatum", "normal", true, true, true, "wd", true, true},
        {T::Getaetigt, "Auszugsdatum", "wd", false, true, true, "ad", false, true},
        {T::Getaetigt, "Auszugsnr.", "ad", true, true, true, "normal", true, true},
        // The title of the current key turns the executed direction round.
        {T::Getaetigt, "Wertdatum", "wd", true, true, true, "wd", false, true},
        {T::Getaetigt, "Auszugsdatum", "ad", false, false, true, "ad", true, false},
        {T::Getaetigt, "Auszugsnr.", "normal", true, true, true, "normal", false, true},
        {T::Getaetigt, "Auszugsnr.", "", true, true, true, "", false, true},  // empty sorts as "normal"
        // The planned grid sorts by value date only: each click turns its direction.
        {T::Geplant, "Wertdatum", "ad", true, true, true, "ad", true, false},
        {T::Geplant, "Wertdatum", "ad", true, false, true, "ad", true, true},
        // Other titles do nothing.
        {T::Getaetigt, "Betrag", "normal", true, true, false, "normal", true, true},
        {T::Getaetigt, "Verwendungszweck", "wd", true, true, false, "wd", true, true},
        {T::Geplant, "Auszugsdatum", "wd", true, true, false, "wd", true, true},
        {T::Geplant, "Betrag", "wd", true, true, false, "wd", true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.titel) + " nach " + f.sortByVorher);
        Einstellungen e;
        e.SortBy = f.sortByVorher;
        e.Sort1 = f.sort1Vorher;
        e.Sort2 = f.sort2Vorher;
        // TitelSortierbar must agree with whether a click changed anything, so it can tell the
        // view which titles react.
        EXPECT_EQ(SortierungNachTitelWaehlen(e, f.tabelle, f.titel), f.geaendert);
        EXPECT_EQ(TitelSortierbar(f.tabelle, f.titel), f.geaendert);
        EXPECT_EQ(e.SortBy, f.sortBy);
        EXPECT_EQ(e.Sort1, f.sort1);
        EXPECT_EQ(e.Sort2, f.sort2);
    }
}

TEST(Tabellensortierung, DerPfeilStehtAmTitelDesSchluessels) {
    struct Fall {
        std::string sortBy;
        bool sort1;
        const char* titel;
    };
    // An empty or unknown key puts the arrow on "Auszugsnr.", as for "normal".
    const Fall faelle[] = {{"normal", true, "Auszugsnr."}, {"", false, "Auszugsnr."},   {"xyz", true, "Auszugsnr."},
                           {"ad", false, "Auszugsdatum"},  {"wd", true, "Wertdatum"}};
    for (const Fall& f : faelle) {
        Einstellungen e;
        e.SortBy = f.sortBy;
        e.Sort1 = f.sort1;
        // Opposite directions for the two grids show that each arrow reads its own flag.
        e.Sort2 = !f.sort1;
        const Sortierpfeil p = SortierpfeilFuer(e, T::Getaetigt);
        EXPECT_EQ(p.titel, f.titel);
        EXPECT_EQ(p.aufsteigend, f.sort1);
        const Sortierpfeil q = SortierpfeilFuer(e, T::Geplant);
        // The planned grid's arrow is always at value date, in Sort2's direction.
        EXPECT_EQ(q.titel, "Wertdatum");
        EXPECT_EQ(q.aufsteigend, !f.sort1);
    }
}

TEST(Tabellensortierung, KlickSortiertUndSpeichertWieDerOptionsdialog) {
    Testumgebung t;
    Programmzustand& z = t.zustand;
    z.Kontodatei = t.verzeichnis.datei("giro.vrd");
    // Statement 1 has the latest value date, statement 3 the earliest.
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(2026, 3, 1), 1, '+', 2026, 1),
                      Satz(SatzGetaetigt, Tag(2026, 2, 1), 2, '+', 2026, 2),
                      Satz(SatzGetaetigt, Tag(2026, 1, 1), 3, '+', 2026, 3),
                      Satz(SatzGeplant, Tag(2026, 5, 1), 4), Satz(SatzGeplant, Tag(2026, 4, 1), 5)});
    const std::string k = KontoSchluessel(z.Kontodatei);

    // The first click changes only the key; the stored direction is 1, ascending, so the earliest
    // value date (amount 3) comes first.
    ASSERT_TRUE(NachTitelSortieren(z, t.umgebung, T::Getaetigt, "Wertdatum"));
    EXPECT_EQ(z.Buchungen[1].Betrag, 3);
    EXPECT_EQ(z.Buchungen[3].Betrag, 1);
    EXPECT_EQ(t.registry.lesen(k, "SortBy")->text, "wd");
    EXPECT_EQ(t.registry.lesen(k, "Sort1")->ganzzahl, 1);
    // The other settings are written with them, as the options dialog does.
    EXPECT_TRUE(t.registry.lesen(k, "Waehrung"));
    // The account is also stored as the last file.
    EXPECT_EQ(t.registry.lesen(HauptSchluessel, "Datei")->text, z.Kontodatei);

    // A second click on the current key turns the direction: Sort1 becomes 0 and the latest date
    // (amount 1) leads.
    ASSERT_TRUE(NachTitelSortieren(z, t.umgebung, T::Getaetigt, "Wertdatum"));
    EXPECT_EQ(z.Buchungen[1].Betrag, 1);
    EXPECT_EQ(t.registry.lesen(k, "Sort1")->ganzzahl, 0);

    // Sort2 0 is descending: 1 May (amount 4) comes before 1 April (amount 5).
    ASSERT_TRUE(NachTitelSortieren(z, t.umgebung, T::Geplant, "Wertdatum"));
    EXPECT_EQ(z.Buchungen[4].Betrag, 4);
    EXPECT_EQ(z.Buchungen[5].Betrag, 5);
    EXPECT_EQ(t.registry.lesen(k, "Sort2")->ganzzahl, 0);

    // A title that does not sort changes and writes nothing.
    t.registry.schreiben(k, "Sort2", Registrywert::Zahl(1));
    EXPECT_FALSE(NachTitelSortieren(z, t.umgebung, T::Getaetigt, "Betrag"));
    EXPECT_EQ(t.registry.lesen(k, "Sort2")->ganzzahl, 1);
    EXPECT_TRUE(t.plattform.fehler.empty());
}

}  // namespace
}  // namespace verdalo
