/*
 * Checks the interest code against a plain reference that recomputes every day's balance by
 * walking the booking table from its first record, and against worked numbers for single days,
 * months, years and free periods. Amounts are integers in ten-thousandths, so Tausend stands for
 * 1000,00, and one day at 2 % on it rounds to 548. Buch places the records in positions 1 to
 * Anzahl. The random test compares the one-pass Kontostandsgang and the period sums with the
 * reference, on tables in stored order and in value-date order. The display tests follow the same
 * numbers into two-decimal texts in DM and in euros.
 */
#include "interest/zinsen2.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <chrono>
#include <cmath>
#include <random>

#include "interest/zinsanzeige.h"
#include "ledger/sortierung.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// The reference: every day walks the bookings from the start, as the program always did.
std::int64_t EinfacherStand(const Kontobuch& k, double d) {
    // Positions start at 1, and leading records whose Satzart is not 0, 1 or 2 are passed over
    // before the walk starts.
    std::size_t p = 1;
    while (p <= k.Anzahl && k.Buchungen[p].Satzart != 0 && k.Buchungen[p].Satzart != 1 && k.Buchungen[p].Satzart != 2) ++p;
    std::int64_t s = 0;
    // The walk stops at the first record with a later value date. Records behind it count only
    // once d reaches that date, whatever their own date.
    for (; p <= k.Anzahl && k.Buchungen[p].Wertdatum <= d; ++p)
        if (k.Buchungen[p].Satzart != SatzDauerauftrag) s += k.Buchungen[p].vorzeichenBetrag();
    return s;
}

std::int64_t EinfacherTageszins(std::int64_t b, double satz, bool haben) {
    // Credit interest needs a positive balance and debit interest a negative one; the other side
    // and zero both give 0.
    if (haben ? b <= 0 : b >= 0) return 0;
    double f = satz / 36500;
    // llrint rounds in the current mode, which is half to even under the default: 10'000'000 * 2 /
    // 36500 = 547,95 gives 548, 0,5 gives 0 and 2,5 gives 2.
    return std::llrint(static_cast<long double>(b) * f);
}

double Letzter(double d) {
    using namespace std::chrono;
    // Builds the day number of the last day of d's month through year_month_day_last; for February
    // 2024 that is the 29th.
    auto t = *KalendertagVon(d);
    year_month_day_last l{year{t.jahr}, month_day_last{month{t.monat}}};
    return *DatumBilden(t.jahr, t.monat, static_cast<unsigned>(l.day()));
}

std::int64_t EinfacherZeitraum(const Kontobuch& k, double satz, bool haben, double s, double e) {
    // f becomes the value date of the first record of type 1 or 2, and stays 0 when there is none.
    double f = 0;
    for (std::size_t p = 1; p <= k.Anzahl; ++p)
        if (k.Buchungen[p].Satzart == 1 || k.Buchungen[p].Satzart == 2) {
            f = k.Buchungen[p].Wertdatum;
            break;
        }
    std::int64_t sum = 0;
    // The condition d >= f ends the loop at once when the period starts before f, so such a period
    // yields 0 even if it reaches past f.
    for (double d = s; d <= e && d >= f; ++d) sum += EinfacherTageszins(EinfacherStand(k, d), satz, haben);
    auto kf = *KalendertagVon(f);
    // First-month rule: a period that is exactly the calendar month of f is summed again from g to
    // that month's end, so it earns from the first booking on instead of yielding 0.
    if (s == *DatumBilden(kf.jahr, kf.monat, 1) && e == Letzter(f)) {
        // g is the value date of position 1, or of position 2 when position 1 has type 0.
        double g = k.Buchungen[1].Satzart != 0 ? k.Buchungen[1].Wertdatum : k.Buchungen[2].Wertdatum;
        sum = 0;
        for (double d = g; d <= Letzter(g); ++d) sum += EinfacherTageszins(EinfacherStand(k, d), satz, haben);
    }
    return sum;
}

// Copies the records into positions 1, 2, ... in the given order and counts them in Anzahl;
// nothing is sorted.
Kontobuch Buch(const std::vector<TBuchung>& saetze) {
    Kontobuch k;
    for (const auto& s : saetze) k.Buchungen[++k.Anzahl] = s;
    return k;
}

// A start record with balance 0, so only the bookings make interest.
const TBuchung Start0 = Satz(SatzStartwert, DatumStartwert, 0);
constexpr std::int64_t Tausend = 10'000'000;  // 1000,00
constexpr std::int64_t TagZweiProzent = 548;  // 1000,00 * 2 / 36500 = 0,0548

TEST(Kontostand, WalkEndsAtFirstLaterBookingAndSkipsStandingOrders) {
    // Positions as stored: the planned booking on 02.01. lies behind a later executed one.
    Kontobuch k = Buch({Satz(SatzStartwert, DatumStartwert, 50000), Satz(SatzGetaetigt, Tag(2026, 1, 5), 10000),
                        Satz(SatzGetaetigt, Tag(2026, 1, 10), 3000, '-'), Satz(SatzGeplant, Tag(2026, 1, 2), 7000),
                        Satz(SatzDauerauftrag, Tag(2026, 1, 1), 999999)});
    struct Fall {
        unsigned tag;
        std::int64_t stand;
    } faelle[] = {{1, 50000}, {4, 50000}, {5, 60000}, {9, 60000}, {10, 64000}, {31, 64000}};
    // On the 9th the walk stops at the booking of the 10th, so the 7000 dated the 2nd is not yet
    // counted. On the 10th it is: 50000 + 10000 - 3000 + 7000 = 64000. The 999999 standing order
    // never counts, and 30 February throws.
    for (auto f : faelle) EXPECT_EQ(KontostandAm(k, 2026, 1, f.tag), f.stand) << f.tag;
    EXPECT_THROW(KontostandAm(k, 2026, 2, 30), ZinsFehler);
}

TEST(Tageszins, RoundsEachDayHalvesToEven) {
    struct Fall {
        std::int64_t stand;
        double satz;
        std::int64_t haben, soll;
    } faelle[] = {
        {Tausend, 2, TagZweiProzent, 0},
        {0, 2, 0, 0},
        {-Tausend, 9, 0, -2466},  // -2465,75
        {1, 18250, 0, 0},         // 0,5 -> 0
        {3, 18250, 2, 0},         // 1,5 -> 2
        {5, 18250, 2, 0},         // 2,5 -> 2
        {-5, 18250, 0, -2},
        {Tausend, -1, -274, 0},   // a negative credit rate as given
    };
    // The expected halves depend on round-to-nearest, so the test stops if another mode is set.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    for (auto f : faelle) {
        EXPECT_EQ(HabenzinsAufStand(f.stand, f.satz), f.haben) << f.stand << " " << f.satz;
        EXPECT_EQ(SollzinsAufStand(f.stand, f.satz), f.soll) << f.stand << " " << f.satz;
    }
    // A product beyond the 64-bit range is a ZinsFehler.
    EXPECT_THROW(HabenzinsAufStand(MaxBetrag * 2500, 1e6), ZinsFehler);
}

TEST(Zeitraum, ThousandForJanuaryAtTwoPercent) {
    Kontobuch k = Buch({Start0, Satz(SatzGetaetigt, Tag(2025, 12, 31), Tausend)});
    Einstellungen e;
    EXPECT_EQ(HabenzinsenZeitraum(k, e, 2026, 1, 1, 2026, 1, 31), 31 * TagZweiProzent);  // 1,6988
    EXPECT_EQ(SollzinsenZeitraum(k, e, 2026, 1, 1, 2026, 1, 31), 0);
    Zinsanzeige a;
    MonatszinsenAnzeigen(a, k, e, 2026, false);
    // The display rounds 16988 ten-thousandths to two decimals, giving 1,70.
    EXPECT_EQ(a.haben[0], "1,70 DM");
    EXPECT_EQ(a.soll[0], "0,00 DM");
}

TEST(Zeitraum, BalanceZeroGivesNoInterest) {
    Kontobuch k = Buch({Start0, Satz(SatzGetaetigt, Tag(2026, 1, 1), Tausend),
                        Satz(SatzGetaetigt, Tag(2026, 1, 11), Tausend, '-'),
                        Satz(SatzGetaetigt, Tag(2026, 1, 21), Tausend)});
    Einstellungen e;
    // 1..10 and 21..31 earn, 11..20 stand at 0.
    EXPECT_EQ(HabenzinsenZeitraum(k, e, 2026, 1, 1, 2026, 1, 31), 21 * TagZweiProzent);
    EXPECT_EQ(SollzinsenZeitraum(k, e, 2026, 1, 1, 2026, 1, 31), 0);
}

// The month of the first booking counts from that booking on; earlier months are zero.
TEST(Monatstabelle, FirstMonthRule) {
    struct Fall {
        const char* name;
        double erste;
        int jahr;
        std::array<int, 12> tage;  // days earning 0,0548 in each month
    } faelle[] = {
        {"Mitte März", Tag(2026, 3, 15), 2026, {0, 0, 17, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {"Dezember", Tag(2025, 12, 10), 2025, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 22}},
        {"Jahr danach", Tag(2025, 12, 10), 2026, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {"Februar, kein Schaltjahr", Tag(2026, 2, 10), 2026, {0, 19, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        // 1 to 28 February is not the whole month: no first-month rule in a leap year.
        {"Februar im Schaltjahr", Tag(2024, 2, 10), 2024, {0, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {"1. Februar im Schaltjahr", Tag(2024, 2, 1), 2024, {0, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {"Jahr davor", Tag(2026, 3, 15), 2025, {}},
    };
    Einstellungen e;
    // Months before the first booking's month are 0, and the month of 15 March counts 15 to 31, 17
    // days. In the expected values February always ends on the 28th. A first booking on 10
    // February 2026 gives 19 days through the first-month rule, and one on 1 February 2024 gives
    // 28. For 10 February 2024 the period 1 to 28 is not the whole month, so it gives 0.
    for (const auto& f : faelle) {
        Kontobuch k = Buch({Start0, Satz(SatzGetaetigt, f.erste, Tausend)});
        // Each month's entry carries haben and soll separately.
        auto z = MonatszinsenBerechnen(k, e, f.jahr);
        for (int m = 0; m < 12; ++m) {
            EXPECT_EQ(z[m].haben, f.tage[m] * TagZweiProzent) << f.name << " Monat " << m + 1;
            EXPECT_EQ(z[m].soll, 0) << f.name << " Monat " << m + 1;
        }
    }
}

TEST(Gesamtzins, LeapDayCountsAndStartBeforeFirstBookingGivesZero) {
    Kontobuch k = Buch({Start0, Satz(SatzGetaetigt, Tag(2024, 2, 10), Tausend)});
    Einstellungen e;
    struct Fall {
        double von, bis;
        std::int64_t zins;
    } faelle[] = {
        {Tag(2024, 2, 10), Tag(2024, 2, 29), 20 * TagZweiProzent},  // 29 February included
        {Tag(2024, 2, 10), Tag(2024, 2, 10), TagZweiProzent},       // one day
        {Tag(2024, 2, 9), Tag(2024, 12, 31), 0},                    // before the first booking
        {Tag(2024, 2, 1), Tag(2024, 2, 29), 20 * TagZweiProzent},   // exactly its whole month
        {Tag(2024, 2, 1), Tag(2024, 2, 28), 0},
        {Tag(2024, 3, 1) + 0.75, Tag(2024, 3, 31) + 0.25, 31 * TagZweiProzent},  // time ignored
    };
    // The fourth and fifth rows differ only in the end day. 1 to 29 February 2024 is the whole
    // month of the first booking and earns its 20 days from the 10th, while 1 to 28 February
    // starts before that booking and earns nothing.
    for (auto f : faelle) EXPECT_EQ(GesamtzinsBerechnen(k, e, f.von, f.bis), f.zins) << DatumText(f.von);
}

TEST(Gesamtzins, NegativeBalancesGiveNegativeDebit) {
    Kontobuch k = Buch({Start0, Satz(SatzGetaetigt, Tag(2026, 1, 1), Tausend, '-'),
                        Satz(SatzGetaetigt, Tag(2026, 1, 16), 2 * Tausend)});
    Einstellungen e;  // 2 % credit, 9 % debit
    // From 1 to 15 January the balance is -1000,00 at 9 %, -2466 a day. From the 16th it is
    // +1000,00 at 2 %, 548 a day for 16 days.
    EXPECT_EQ(SollzinsenZeitraum(k, e, 2026, 1, 1, 2026, 1, 31), 15 * -2466);
    EXPECT_EQ(HabenzinsenZeitraum(k, e, 2026, 1, 1, 2026, 1, 31), 16 * TagZweiProzent);
    EXPECT_EQ(GesamtzinsBerechnen(k, e, Tag(2026, 1, 1), Tag(2026, 1, 31)), 16 * 548 - 15 * 2466);
    Zinsanzeige a;
    MonatszinsenAnzeigen(a, k, e, 2026, false);
    EXPECT_EQ(a.soll[0], "-3,70 DM");  // -3,699
    GesamtzinsenAnzeigen(a, k, e, Tag(2026, 1, 1), Tag(2026, 1, 31), false);
    EXPECT_EQ(a.STZins, "-2,82 DM");  // 0,8768 - 3,699
}

TEST(Anzeige, EuroDividesForDisplayOnly) {
    Kontobuch k = Buch({Start0, Satz(SatzGetaetigt, Tag(2025, 1, 1), 100 * Tausend)});
    Einstellungen e;
    // Without the euro switch the amount is shown with Waehrung as its unit.
    e.Waehrung = "DM";
    Zinsanzeige a;
    MonatszinsenAnzeigen(a, k, e, 2026, false);
    EXPECT_EQ(a.haben[0], "169,86 DM");  // 31 * 5,4795
    // The euro switch divides only the shown sum of 1698645 ten-thousandths by the Eurokurs.
    MonatszinsenAnzeigen(a, k, e, 2026, true);
    EXPECT_EQ(a.haben[0], "86,85 EUR");  // 169,8645 / 1,95583
    GesamtzinsenAnzeigen(a, k, e, Tag(2026, 1, 1), Tag(2026, 1, 31), true);
    EXPECT_EQ(a.STZins, "86,85 EUR");
    e.Waehrung = "Euro";
    GesamtzinsenAnzeigen(a, k, e, Tag(2026, 1, 1), Tag(2026, 1, 31), false);
    EXPECT_EQ(a.STZins, "169,86 Euro");
}

TEST(Anzeige, EurokursNotAboveZeroIsRefused) {
    Kontobuch k = Buch({Start0, Satz(SatzGetaetigt, Tag(2025, 1, 1), Tausend)});
    // Zero, a negative and a NaN rate are all refused, but only when euros are asked for.
    for (double kurs : {0.0, -1.95583, double(NAN)}) {
        Einstellungen e;
        e.Eurokurs = kurs;
        EXPECT_FALSE(EurokursFehler(e, false));
        ASSERT_TRUE(EurokursFehler(e, true));
        EXPECT_NE(EurokursFehler(e, true)->find("Eurokurs"), std::string::npos);
        Zinsanzeige a;
        a.haben[0] = "alt";
        // With a refused rate the month fields keep their old text, while the total shows zero in
        // euros.
        MonatszinsenAnzeigen(a, k, e, 2026, true);
        EXPECT_EQ(a.haben[0], "alt");
        GesamtzinsenAnzeigen(a, k, e, Tag(2026, 1, 1), Tag(2026, 1, 31), true);
        EXPECT_EQ(a.STZins, "0,00 EUR");
    }
}

TEST(Anzeige, ImpossibleYearKeepsFieldsAndTotalShowsZero) {
    Kontobuch k = Buch({Start0, Satz(SatzGetaetigt, Tag(2025, 1, 1), Tausend)});
    Einstellungen e;
    Zinsanzeige a;
    a.haben.fill("alt");
    // Year 10000 leaves the month fields as they were, and a NaN start date below gives a zero
    // total.
    MonatszinsenAnzeigen(a, k, e, 10000, false);
    EXPECT_EQ(a.haben[11], "alt");
    GesamtzinsenAnzeigen(a, k, e, NAN, Tag(2026, 1, 1), false);
    EXPECT_EQ(a.STZins, "0,00 DM");
}

TEST(Anzeige, RateNoticeAndPeriodCheck) {
    Einstellungen e;
    EXPECT_EQ(Zinssatzhinweis(e),
              "Für den Habenzins wird der im Optionsmenü eingegebene Wert 2 % benutzt, für den Sollzins 9 %.");
    e.Zinsen = 2.5;
    e.Sollzinsen = 11.75;
    EXPECT_EQ(Zinssatzhinweis(e),
              "Für den Habenzins wird der im Optionsmenü eingegebene Wert 2,5 % benutzt, für den Sollzins 11,75 %.");
    // Only the day counts: 0.1 and 0.9 of a day do not make the end lie before the start.
    EXPECT_TRUE(ZeitraumGueltig(Tag(2026, 3, 1), Tag(2026, 3, 1) + 0.1));
    EXPECT_TRUE(ZeitraumGueltig(Tag(2026, 3, 1) + 0.9, Tag(2026, 3, 1)));
    EXPECT_FALSE(ZeitraumGueltig(Tag(2026, 3, 2), Tag(2026, 3, 1)));
}

TEST(Zeitraum, SumBeyondSixtyFourBitsIsAnError) {
    // The start balance is 2000 times MaxBetrag at a rate of 1000 %. A month's sum still fits in
    // 64 bits, but the sum for ten years does not.
    Kontobuch k = Buch({Satz(SatzStartwert, DatumStartwert, MaxBetrag * 2000),
                        Satz(SatzGetaetigt, Tag(2000, 1, 1), MaxBetrag)});
    Einstellungen e;
    e.Zinsen = 1000;
    EXPECT_THROW(HabenzinsenZeitraum(k, e, 2000, 1, 1, 2009, 12, 31), ZinsFehler);
    auto z = MonatszinsenBerechnen(k, e, 2000);
    EXPECT_TRUE(z[0].haben.has_value());  // one month still fits
}

// The one pass gives every day's balance and every sum of the plain walk.
TEST(Kontostandsgang, MatchesPlainWalkOnRandomTables) {
    // A fixed seed makes every run draw the same tables.
    std::mt19937 zufall(20261213);
    const double basis = Tag(2020, 1, 1);
    for (int runde = 0; runde < 150; ++runde) {
        const int n = std::uniform_int_distribution<int>(1, 40)(zufall);
        std::vector<TBuchung> saetze;
        // In about one round of four there is no start record, so the first record may be a
        // booking of any type.
        if (zufall() % 4 != 0)
            saetze.push_back(Satz(SatzStartwert, DatumStartwert, std::uniform_int_distribution<std::int64_t>(-5, 5)(zufall) * Tausend));
        const std::uint8_t arten[] = {SatzGetaetigt, SatzGetaetigt, SatzGeplant, SatzDauerauftrag};
        // Half the bookings are executed, a quarter planned and a quarter standing orders. They
        // fall on the 801 days from basis, are at most 3000,00, and about one in three is
        // negative.
        for (int i = 0; i < n; ++i)
            saetze.push_back(Satz(arten[zufall() % 4], basis + std::uniform_int_distribution<int>(0, 800)(zufall),
                                  std::uniform_int_distribution<std::int64_t>(1, 30'000'000)(zufall),
                                  zufall() % 3 == 0 ? '-' : '+'));
        Kontobuch k = Buch(saetze);
        bool gemischt = runde % 3 == 0;  // stored order, or value-date order
        if (!gemischt) {
            Einstellungen s;
            s.SortBy = "wd";
            BuchungenSortieren(k, s);
        }
        // Tables for which ErsteBuchungWertdatum finds no date are skipped, as the dereference
        // below needs one.
        if (!ErsteBuchungWertdatum(k)) continue;

        Kontostandsgang gang(k);
        // Days are asked in rising order, from three days before the earliest possible value date
        // to four days after the latest, so the pass only moves forward.
        for (double d = basis - 3; d < basis + 805; ++d) ASSERT_EQ(gang.stand(d), EinfacherStand(k, d)) << runde;
        EXPECT_EQ(gang.stand(basis + 100), EinfacherStand(k, basis + 100));  // backwards starts again

        Einstellungen e;
        e.Zinsen = std::uniform_real_distribution<double>(0, 12)(zufall);
        e.Sollzinsen = std::uniform_real_distribution<double>(0, 20)(zufall);
        for (int p = 0; p < 8; ++p) {
            // Periods may start up to 40 days before the earliest possible booking and run up to
            // 400 days.
            double s = basis + std::uniform_int_distribution<int>(-40, 800)(zufall);
            double t = s + std::uniform_int_distribution<int>(0, 400)(zufall);
            if (p == 0) {  // the whole month of the first booking
                auto f = *KalendertagVon(*ErsteBuchungWertdatum(k));
                s = *DatumBilden(f.jahr, f.monat, 1);
                t = Letzter(s);
            }
            auto a = *KalendertagVon(s), b = *KalendertagVon(t);
            // The period functions take year, month and day as 16-bit numbers.
            auto j = [](const Kalendertag& x) { return static_cast<std::uint16_t>(x.jahr); };
            auto m = [](const Kalendertag& x) { return static_cast<std::uint16_t>(x.monat); };
            auto d = [](const Kalendertag& x) { return static_cast<std::uint16_t>(x.tag); };
            EXPECT_EQ(HabenzinsenZeitraum(k, e, j(a), m(a), d(a), j(b), m(b), d(b)), EinfacherZeitraum(k, e.Zinsen, true, s, t))
                << runde << " " << DatumText(s) << " " << DatumText(t);
            EXPECT_EQ(SollzinsenZeitraum(k, e, j(a), m(a), d(a), j(b), m(b), d(b)),
                      EinfacherZeitraum(k, e.Sollzinsen, false, s, t))
                << runde << " " << DatumText(s) << " " << DatumText(t);
        }
    }
}

}  // namespace
}  // namespace verdalo
