/*
 * Checks TabellenFuellen, which fills two grids. Stringgrid1 holds the start and executed records
 * and StringGrid2 the planned ones; standing orders appear in neither. The columns of Stringgrid1
 * follow AuszugsdatAn, BuchungsdatAn and SummeB. Widths, alignments, panel offsets, currency boxes
 * and odd input are tested one by one. The Merken functions write column widths back into the
 * settings.
 */
#include <gtest/gtest.h>

#include "ledger/tabelleninhalt.h"
#include "basis/zeichensatz.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;
using Zeile = std::vector<std::string>;

const double Heute = Mittag(2026, 12, 12);

// One record of each kind: a start of 1.000,00 DM, an executed −85,50 DM, a planned +100,00 DM and
// a standing order that no grid shows.
Programmzustand Beispielkonto() {
    Programmzustand z;
    z.Kontodatei = "/home/anna/giro.vrd";
    // Text enters the records as Windows-1252 and comes back from the cells as UTF-8. "\xDC" "B"
    // is split so that B is not read as part of the hex escape; 0xDC is Ü in Windows-1252, so the
    // cell reads ÜB.
    TBuchung strom = Satz(SatzGetaetigt, Tag(2026, 12, 9), 855000, '-', 2026, 12,
                          Utf8ZuCp1252("Stadtwerke – Süd").text, Utf8ZuCp1252("Strom €").text, "\xDC" "B");
    strom.Auszugsdatum = Tag(2026, 12, 10);
    strom.Buchungsdatum = Tag(2026, 12, 8);
    TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1), strom,
                      Satz(SatzGeplant, Tag(2026, 12, 24), 1000000, '+', 0, 1, "Oma", "Geschenk", "BAR"),
                      Satz(SatzDauerauftrag, Tag(2026, 1, 1), 5, '+', 1, 1, "nicht", "sichtbar")});
    return z;
}

Zeile Titel(const GridInhalt& g) { return g.zeilen.zeile(0); }

// The expected title row and the two data rows for one combination of the three column switches.
struct Spaltenfall {
    bool auszug, buchungsdatum, kontostand;
    Zeile titel;
    Zeile strom;  // the executed booking's row
    Zeile start;  // the start balance row
};

class Spaltensatz : public ::testing::TestWithParam<Spaltenfall> {};

TEST_P(Spaltensatz, SpaltenUndZellen) {
    const auto& f = GetParam();
    Programmzustand z = Beispielkonto();
    z.einstellungen.AuszugsdatAn = f.auszug;
    z.einstellungen.BuchungsdatAn = f.buchungsdatum;
    z.einstellungen.SummeB = f.kontostand;
    auto a = TabellenFuellen(z, Heute);
    // A title row, the start row and the executed row; the planned record and the standing order
    // stay out of this grid.
    ASSERT_EQ(a.Stringgrid1.zeilen.zeilen(), 3u);
    EXPECT_EQ(Titel(a.Stringgrid1), f.titel);
    EXPECT_EQ(a.Stringgrid1.zeilen.zeile(1), f.start);
    EXPECT_EQ(a.Stringgrid1.zeilen.zeile(2), f.strom);
    EXPECT_EQ(a.kontostandBoxenSichtbar, f.kontostand);
    // Only the balance column is grey.
    for (const auto& s : a.Stringgrid1.spalten) EXPECT_EQ(s.grau, s.titel == "Kontostand");

    Zeile titel2 = {"Wertdatum", "Art", "Absender/Empfänger", "Verwendungszweck", "+/-", "Betrag"};
    Zeile geplant = {"24.12.2026", "BAR", "Oma", "Geschenk", "+", "100,00 DM"};
    // SummeB adds a balance column to the planned grid as well, but its cell stays empty.
    if (f.kontostand) titel2.push_back("Kontostand"), geplant.push_back("");
    EXPECT_EQ(Titel(a.StringGrid2), titel2);
    ASSERT_EQ(a.StringGrid2.zeilen.zeilen(), 2u);
    EXPECT_EQ(a.StringGrid2.zeilen.zeile(1), geplant);
}

const Zeile S = {};
// The executed balance is 1.000,00 − 85,50 = 914,50 DM. The start row puts Startwert in the first
// column and its amount in the last, which is the balance column when SummeB is on, leaving Betrag
// empty there. The statement number prints as number / year.
INSTANTIATE_TEST_SUITE_P(
    AlleOptionen, Spaltensatz,
    ::testing::Values(
        Spaltenfall{false, false, false,
                    {"Wertdatum", "Art", "Absender/Empfänger", "Verwendungszweck", "+/-", "Betrag"},
                    {"09.12.2026", "ÜB", "Stadtwerke – Süd", "Strom €", "-", "85,50 DM"},
                    {"Startwert", "", "", "", "", "1.000,00 DM"}},
        Spaltenfall{false, false, true,
                    {"Wertdatum", "Art", "Absender/Empfänger", "Verwendungszweck", "+/-", "Betrag", "Kontostand"},
                    {"09.12.2026", "ÜB", "Stadtwerke – Süd", "Strom €", "-", "85,50 DM", "914,50 DM"},
                    {"Startwert", "", "", "", "", "", "1.000,00 DM"}},
        Spaltenfall{false, true, false,
                    {"Wertdatum", "Art", "Absender/Empfänger", "Verwendungszweck", "Buchungsdatum", "+/-", "Betrag"},
                    {"09.12.2026", "ÜB", "Stadtwerke – Süd", "Strom €", "08.12.2026", "-", "85,50 DM"},
                    {"Startwert", "", "", "", "", "", "1.000,00 DM"}},
        Spaltenfall{false, true, true,
                    {"Wertdatum", "Art", "Absender/Empfänger", "Verwendungszweck", "Buchungsdatum", "+/-", "Betrag",
                     "Kontostand"},
                    {"09.12.2026", "ÜB", "Stadtwerke – Süd", "Strom €", "08.12.2026", "-", "85,50 DM", "914,50 DM"},
                    {"Startwert", "", "", "", "", "", "", "1.000,00 DM"}},
        Spaltenfall{true, false, false,
                    {"Auszugsnr.", "Auszugsdatum", "Wertdatum", "Art", "Absender/Empfänger", "Verwendungszweck", "+/-",
                     "Betrag"},
                    {"12 / 2026", "10.12.2026", "09.12.2026", "ÜB", "Stadtwerke – Süd", "Strom €", "-", "85,50 DM"},
                    {"Startwert", "", "", "", "", "", "", "1.000,00 DM"}},
        Spaltenfall{true, false, true,
                    {"Auszugsnr.", "Auszugsdatum", "Wertdatum", "Art", "Absender/Empfänger", "Verwendungszweck", "+/-",
                     "Betrag", "Kontostand"},
                    {"12 / 2026", "10.12.2026", "09.12.2026", "ÜB", "Stadtwerke – Süd", "Strom €", "-", "85,50 DM",
                     "914,50 DM"},
                    {"Startwert", "", "", "", "", "", "", "", "1.000,00 DM"}},
        Spaltenfall{true, true, false,
                    {"Auszugsnr.", "Auszugsdatum", "Wertdatum", "Art", "Absender/Empfänger", "Verwendungszweck",
                     "Buchungsdatum", "+/-", "Betrag"},
                    {"12 / 2026", "10.12.2026", "09.12.2026", "ÜB", "Stadtwerke – Süd", "Strom €", "08.12.2026", "-",
                     "85,50 DM"},
                    {"Startwert", "", "", "", "", "", "", "", "1.000,00 DM"}},
        Spaltenfall{true, true, true,
                    {"Auszugsnr.", "Auszugsdatum", "Wertdatum", "Art", "Absender/Empfänger", "Verwendungszweck",
                     "Buchungsdatum", "+/-", "Betrag", "Kontostand"},
                    {"12 / 2026", "10.12.2026", "09.12.2026", "ÜB", "Stadtwerke – Süd", "Strom €", "08.12.2026", "-",
                     "85,50 DM", "914,50 DM"},
                    {"Startwert", "", "", "", "", "", "", "", "", "1.000,00 DM"}}));

TEST(Tabelleninhalt, BreitenAusrichtungenUndPanels) {
    Programmzustand z = Beispielkonto();
    z.einstellungen.BuchungsdatAn = true;
    // WAbsender sets the sender column width. BuchungsdatAn adds the column between purpose and
    // sign.
    z.einstellungen.WAbsender = 111;
    auto a = TabellenFuellen(z, Heute);
    std::vector<int> breiten;
    std::vector<Ausrichtung> titel, zellen;
    for (const auto& s : a.Stringgrid1.spalten) {
        breiten.push_back(s.breite);
        titel.push_back(s.titelAusrichtung);
        zellen.push_back(s.zellAusrichtung);
    }
    EXPECT_EQ(breiten, (std::vector<int>{64, 75, 100, 50, 111, 150, 75, 25, 100, 100}));
    using A = Ausrichtung;
    // Amounts are right-aligned, sender and purpose left, and all other columns centred.
    EXPECT_EQ(titel, (std::vector<A>{A::Mitte, A::Mitte, A::Mitte, A::Mitte, A::Links, A::Links, A::Mitte, A::Mitte,
                                     A::Rechts, A::Rechts}));
    EXPECT_EQ(zellen, titel);
    // Balance boxes right of all columns but the last, amount boxes right of all but the last two.
    EXPECT_EQ(a.PKontostandLinks, 64 + 75 + 100 + 50 + 111 + 150 + 75 + 25 + 100 + 25);
    EXPECT_EQ(a.PBetragLinks, 64 + 75 + 100 + 50 + 111 + 150 + 75 + 25 + 25);
    // Without the balance column the amount panel keeps the same left edge, 675.
    z.einstellungen.SummeB = false;
    a = TabellenFuellen(z, Heute);
    EXPECT_EQ(a.PBetragLinks, 64 + 75 + 100 + 50 + 111 + 150 + 75 + 25 + 25);

    for (const auto& s : a.StringGrid2.spalten) EXPECT_EQ(s.titelAusrichtung, A::Mitte);
    EXPECT_EQ(a.StringGrid2.spalten[0].breite, GridStandardSpaltenbreite);
    // The first group's title carries the account file path.
    EXPECT_EQ(a.gruppe1Titel, "Getätigte Buchungen - /home/anna/giro.vrd");
    EXPECT_EQ(a.Stringgrid1.zeilenhoehe, 18);
}

TEST(Tabelleninhalt, WaehrungskaestchenInZellenUndKontostand) {
    struct Fall {
        bool dmBetrag, eurBetrag, dmStand, eurStand;
        std::string betrag, stand;
    } faelle[] = {
        {true, false, true, false, "85,50 DM", "914,50 DM"},
        {false, true, false, true, "42,75 EUR", "457,25 EUR"},
        {true, true, true, true, "85,50 DM = 42,75 EUR", "914,50 DM = 457,25 EUR"},
        {false, false, false, false, "42,75 EUR", "457,25 EUR"},
    };
    for (const auto& f : faelle) {
        Programmzustand z = Beispielkonto();
        z.einstellungen.AuszugsdatAn = false;
        // A rate of 2 halves each amount: 85,50 DM is 42,75 EUR and 914,50 DM is 457,25 EUR.
        z.einstellungen.Eurokurs = 2;
        // Assigned in the order of the Fall fields: DM amount, euro amount, DM balance, euro
        // balance.
        z.anzeige = {f.dmBetrag, f.eurBetrag, f.dmStand, f.eurStand};
        auto a = TabellenFuellen(z, Heute);
        // With the statement columns off, column 5 is Betrag and column 6 the balance. With no box
        // ticked the euro value is shown.
        EXPECT_EQ(a.Stringgrid1.zeilen.zelle(2, 5), f.betrag);
        EXPECT_EQ(a.Stringgrid1.zeilen.zelle(2, 6), f.stand);
    }
}

TEST(Tabelleninhalt, LeeresKontoUndPanels) {
    Programmzustand z;
    z.einstellungen.SummeGan = false;
    z.einstellungen.SummeLan = false;
    auto a = TabellenFuellen(z, Heute);
    ASSERT_EQ(a.Stringgrid1.zeilen.zeilen(), 2u);
    // An empty account still yields one empty data row, as wide as the column set.
    EXPECT_EQ(a.Stringgrid1.zeilen.zeile(1), Zeile(a.Stringgrid1.spalten.size()));
    ASSERT_EQ(a.StringGrid2.zeilen.zeilen(), 2u);
    EXPECT_FALSE(a.PSummeG);
    // The Z panel stays visible with both switches off.
    EXPECT_TRUE(a.PSummeZ);
    EXPECT_FALSE(a.PSummeL);
}

TEST(Tabelleninhalt, StartwertErsteOderLetzteZeileUndSollStartwertOhneKontostand) {
    Programmzustand z = Beispielkonto();
    // A '-' sign on the start record prints its amount as negative.
    z.Buchungen[1].SollHaben = '-';
    z.einstellungen.SummeB = false;
    z.einstellungen.AuszugsdatAn = false;
    auto a = TabellenFuellen(z, Heute);
    EXPECT_EQ(a.Stringgrid1.zeilen.zelle(1, 0), "Startwert");
    EXPECT_EQ(a.Stringgrid1.zeilen.zelle(1, 5), "-1.000,00 DM");
    // The slot order decides the row: a descending table has the start balance last.
    std::swap(z.Buchungen[1], z.Buchungen[2]);
    a = TabellenFuellen(z, Heute);
    EXPECT_EQ(a.Stringgrid1.zeilen.zelle(2, 0), "Startwert");
}

TEST(Tabelleninhalt, UnformatierbaresDatumBleibtLeer) {
    Programmzustand z;
    // A value date of 1e12 cannot be formatted, and the cell is left empty.
    TabelleSetzen(z, {Satz(SatzGetaetigt, 1e12, 1, '+', 2026, 1)});
    z.einstellungen.AuszugsdatAn = false;
    auto a = TabellenFuellen(z, Heute);
    EXPECT_EQ(a.Stringgrid1.zeilen.zelle(1, 0), "");
}

TEST(Tabelleninhalt, SpaltenbreitenMerken) {
    Programmzustand z;
    z.einstellungen.BuchungsdatAn = true;
    // Auszugsnr., Auszugsdatum, Wertdatum, Art, Absender, Zweck, Buchungsdatum, +/-, Betrag, Kontostand
    Spaltenbreiten1Merken(z.einstellungen, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const auto& e = z.einstellungen;
    // The first width, that of the statement-number column, is not among the checked fields.
    EXPECT_EQ((std::vector<int>{e.WAuszugsdatum, e.WWertdatum, e.WBuchungsart, e.WAbsender, e.WVerwendungszweck,
                                e.WBuchungsdatum, e.WSollhaben, e.WBetrag, e.WKontostand}),
              (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The first width belongs to the value-date column and is not checked.
    Spaltenbreiten2Merken(z.einstellungen, {1, 12, 13, 14, 15, 16, 17});
    EXPECT_EQ((std::vector<int>{e.WBuchungsart2, e.WAbsender2, e.WVerwendungszweck2, e.WSollhaben2, e.WBetrag2,
                                e.WKontostand2}),
              (std::vector<int>{12, 13, 14, 15, 16, 17}));
}

}  // namespace
}  // namespace verdalo
