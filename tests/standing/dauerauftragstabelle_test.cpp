/*
 * Tests DauerauftragsTabelle, which turns the standing orders in the table into grid content. The
 * grid has eight fixed columns with titles, widths and alignments, a row 0 repeating the titles,
 * and then one row per standing order in table order, leaving out every other record type. Row
 * height comes from Tab1ZeiAbst, and amounts carry the currency from the settings. A parametrized
 * test covers amount formatting, and a last test covers a table without orders.
 */
#include <gtest/gtest.h>

#include "standing/dauerauftragstabelle.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;
using Zeile = std::vector<std::string>;

// The day comes first in this parameter list but reaches Satz after the interval, so both land in
// the same fields as for any standing order.
TBuchung Auftrag(std::uint16_t tag, std::uint16_t intervall, double erste, std::int64_t betrag, char sh,
                 const std::string& absender, const std::string& zweck, const std::string& art) {
    return Satz(SatzDauerauftrag, erste, betrag, sh, intervall, tag, absender, zweck, art);
}

TEST(DauerauftragsTabelle, SpaltenTitelUndZellenInTabellenreihenfolge) {
    Programmzustand z;
    z.einstellungen.Tab1ZeiAbst = 23;
    z.einstellungen.Waehrung = "DM";
    // Texts in the records are Windows-1252: "Müller", "Miete März", "ÜB".
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(2026, 1, 5), 10000, '+', 2026, 1, "nicht", "sichtbar"),
                      Auftrag(20, 3, Tag(2026, 1, 20), 6500000, '-', "M\xFCller", "Miete M\xE4rz", "\xDC" "B"),
                      Satz(SatzGeplant, Tag(2026, 2, 1), 10000, '+', 0, 0, "auch", "nicht"),
                      Auftrag(5, 1, Tag(2025, 12, 5), 125000, '+', "Arbeitgeber", "Lohn", "LAS")});

    const GridInhalt g = DauerauftragsTabelle(z, z.einstellungen);

    struct Spalte {
        const char* titel;
        int breite;
        Ausrichtung zelle;
        bool fett;
    };
    const Spalte erwartet[] = {
        {"Ausführungstag", 95, Ausrichtung::Mitte, false},   {"alle ... Monate", 70, Ausrichtung::Mitte, false},
        {"1. Ausführungstag", 90, Ausrichtung::Mitte, false}, {"Buchungsart", 75, Ausrichtung::Mitte, false},
        {"Absender", 140, Ausrichtung::Links, false},         {"Verwendungszweck", 140, Ausrichtung::Links, false},
        {"+/-", 20, Ausrichtung::Mitte, true},                {"Betrag", 90, Ausrichtung::Rechts, false},
    };
    ASSERT_EQ(g.spalten.size(), std::size(erwartet));
    for (std::size_t i = 0; i < g.spalten.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.spalten[i].titel, erwartet[i].titel);
        EXPECT_EQ(g.spalten[i].breite, erwartet[i].breite);
        EXPECT_EQ(g.spalten[i].zellAusrichtung, erwartet[i].zelle);
        EXPECT_EQ(g.spalten[i].titelAusrichtung, Ausrichtung::Mitte);
        EXPECT_EQ(g.spalten[i].fett, erwartet[i].fett);
        EXPECT_FALSE(g.spalten[i].grau);
    }
    EXPECT_EQ(g.zeilenhoehe, 23);
    ASSERT_EQ(g.zeilen.zeilen(), 3u);
    // The order on day 20 comes before the one on day 5 although it is executed later, because
    // rows follow the table, not the dates. Amounts are in ten-thousandths, so 6500000 gives
    // 650,00. The sign sits in its own column, not in the amount.
    EXPECT_EQ(g.zeilen.zeile(0), (Zeile{"Ausführungstag", "alle ... Monate", "1. Ausführungstag", "Buchungsart",
                                         "Absender", "Verwendungszweck", "+/-", "Betrag"}));
    EXPECT_EQ(g.zeilen.zeile(1), (Zeile{"20. im Monat", "3", "20.01.2026", "ÜB", "Müller", "Miete März", "-",
                                         "DM 650,00"}));
    EXPECT_EQ(g.zeilen.zeile(2), (Zeile{"5. im Monat", "1", "05.12.2025", "LAS", "Arbeitgeber", "Lohn", "+",
                                         "DM 12,50"}));
}

struct Betragsfall {
    std::int64_t betrag;
    const char* waehrung;
    const char* text;
};

class DauerauftragsBetrag : public ::testing::TestWithParam<Betragsfall> {};

TEST_P(DauerauftragsBetrag, SiebenGueltigeStellen) {
    const auto& f = GetParam();
    Programmzustand z;
    z.einstellungen.Waehrung = f.waehrung;
    TabelleSetzen(z, {Auftrag(1, 1, Tag(2026, 1, 1), f.betrag, '+', "", "", "")});
    const GridInhalt g = DauerauftragsTabelle(z, z.einstellungen);
    ASSERT_EQ(g.zeilen.zeilen(), 2u);
    // Cell 7 of row 1 is the amount of the only order.
    EXPECT_EQ(g.zeilen.zelle(1, 7), f.text);
}

// Amounts keep seven significant digits. 123456,78 is rounded to 123.456,80; 12345678 needs eight
// digits and switches to exponent form; 9.999.999,00 still fits.
INSTANTIATE_TEST_SUITE_P(Faelle, DauerauftragsBetrag,
                         ::testing::Values(Betragsfall{1234567800, "DM", "DM 123.456,80"},
                                           Betragsfall{125000, "DM", "DM 12,50"},
                                           Betragsfall{123456780000, "DM", "DM 1,234568E+07"},
                                           Betragsfall{99999990000, "EUR", "EUR 9.999.999,00"},
                                           Betragsfall{0, "DM", "DM 0,00"}));

TEST(DauerauftragsTabelle, OhneDauerauftraegeEineLeereZeile) {
    // Without a standing order the grid still has its header and one row of eight empty cells,
    // whether or not other records are present.
    for (bool mitAnderenSaetzen : {false, true}) {
        SCOPED_TRACE(mitAnderenSaetzen);
        Programmzustand z;
        if (mitAnderenSaetzen)
            TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 10000), Satz(SatzGeplant, Tag(2026, 3, 1), 5)});
        const GridInhalt g = DauerauftragsTabelle(z, z.einstellungen);
        ASSERT_EQ(g.zeilen.zeilen(), 2u);
        EXPECT_EQ(g.zeilen.spalten(), 8u);
        EXPECT_EQ(g.zeilen.zeile(1), Zeile(8));
    }
}

}  // namespace
}  // namespace verdalo
