/*
 * Checks SummenBerechnen, which turns the records into formatted totals and panel labels, and
 * LaufenderKontostand, which gives a running balance per row of the first group. Amounts are
 * stored as ten-thousandths, so 10000000 prints as 1.000,00 DM.
 */
#include <gtest/gtest.h>

#include "ledger/summen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

const double Heute = Mittag(2026, 12, 12);

TEST(Summen, OhneBuchungenAllesNullUndGesamtVerborgen) {
    Programmzustand z;
    auto s = SummenBerechnen(z, z.einstellungen, z.anzeige, Heute);
    EXPECT_EQ(s.ESumme, "0,00 DM");
    EXPECT_EQ(s.ESumme2, "0,00 DM");
    EXPECT_EQ(s.STSummeH, "0,00 DM");
    EXPECT_EQ(s.LSummeH, "Heutiger Kontostand:");
    EXPECT_FALSE(s.gesamtSichtbar);
    EXPECT_EQ(s.getaetigt, 0);
}

TEST(Summen, ZukuenftigeBuchungZaehltNichtFuerHeute) {
    Programmzustand z;
    TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 10000000, '+'),
                      Satz(SatzGetaetigt, Tag(2026, 12, 13), 2500000, '-'),
                      Satz(SatzGeplant, Tag(2026, 12, 12), 500000, '+'),  // today counts
                      Satz(SatzGeplant, Tag(2027, 1, 5), 100000, '-'),
                      Satz(SatzDauerauftrag, Tag(2026, 1, 1), 99990000, '+')});
    auto s = SummenBerechnen(z, z.einstellungen, z.anzeige, Heute);
    // No total includes the standing order. ESumme counts the executed record dated tomorrow:
    // 10000000 − 2500000. STSummeH stops at today, so the start plus today's planned 500000 gives
    // 1.050,00. EGesSumme is 750 + 40.
    EXPECT_EQ(s.getaetigt, 7500000);
    EXPECT_EQ(s.geplant, 400000);
    EXPECT_EQ(s.ESumme, "750,00 DM");
    EXPECT_EQ(s.ESumme2, "40,00 DM");
    EXPECT_EQ(s.STSummeH, "1.050,00 DM");
    EXPECT_EQ(s.EGesSumme, "790,00 DM");
    // The label names the latest value date among records that are not standing orders.
    EXPECT_EQ(s.LSummeGes, "Kontostand am 05.01.2027:");
    EXPECT_TRUE(s.gesamtSichtbar);
}

TEST(Summen, LetztesWertdatumUeberspringtDauerauftraegeUndGleicheDaten) {
    Programmzustand z;
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(2026, 5, 1), 1, '+'), Satz(SatzGeplant, Tag(2026, 5, 1), 1, '+'),
                      Satz(SatzDauerauftrag, Tag(2030, 1, 1), 1, '+')});
    EXPECT_EQ(SummenBerechnen(z, z.einstellungen, z.anzeige, Heute).LSummeGes, "Kontostand am 01.05.2026:");
}

TEST(Summen, EuroNurNachDemEuroKaestchen) {
    Programmzustand z;
    // 1.955,83 DM must come out as exactly 1.000,00 EUR at the default euro rate.
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(2026, 1, 1), 19558300, '+'), Satz(SatzGetaetigt, Tag(2026, 1, 2), 0)});
    z.anzeige.RBEURBetrag = true;
    z.anzeige.RBDMBetrag = true;  // both ticked: the sums still show euro only
    auto s = SummenBerechnen(z, z.einstellungen, z.anzeige, Heute);
    EXPECT_EQ(s.ESumme, "1.000,00 EUR");
    EXPECT_EQ(s.STSummeH, "1.000,00 EUR");
    // With the euro box off, the stored amount is printed with the currency named in the settings.
    z.einstellungen.Waehrung = "ATS";
    z.anzeige.RBEURBetrag = false;
    EXPECT_EQ(SummenBerechnen(z, z.einstellungen, z.anzeige, Heute).ESumme, "1.955,83 ATS");
}

TEST(Summen, LaufenderKontostandAufUndAbsteigend) {
    Programmzustand z;
    // Already in sorted order: ascending slots oldest first, descending newest first.
    TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 1000000, '+'), Satz(SatzGetaetigt, Tag(2026, 1, 1), 250000, '-'),
                      Satz(SatzGetaetigt, Tag(2026, 1, 2), 100000, '+'), Satz(SatzGeplant, Tag(2026, 2, 1), 5, '+')});
    // Planned records get no entry, so four records give three balances: 1000000, then −250000,
    // then +100000.
    EXPECT_EQ(LaufenderKontostand(z, z.einstellungen), (std::vector<std::int64_t>{1000000, 750000, 850000}));
    z.einstellungen.Sort1 = false;
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(2026, 1, 2), 100000, '+'), Satz(SatzGetaetigt, Tag(2026, 1, 1), 250000, '-'),
                      Satz(SatzStartwert, DatumStartwert, 1000000, '+')});
    // The bottom row holds the oldest booking; each row shows the balance after it.
    EXPECT_EQ(LaufenderKontostand(z, z.einstellungen), (std::vector<std::int64_t>{850000, 750000, 1000000}));
}

}  // namespace
}  // namespace verdalo
