/*
 * Checks the German number handling. ZahlFormatieren writes thousands dots, a decimal comma, two
 * places and at most eleven significant digits before switching to exponent form. Amount texts
 * turn integer ten-thousandths into base currency and EUR. Typed input is converted back to units
 * with halves going to the even neighbour. ZahlLesen and GanzzahlLesen reject anything but a plain
 * German number. A fixture repeats the key checks under a German C locale to show that it has no
 * effect. A random sweep proves that the shortcut in BasisBetragText writes the same text as the
 * general rounding, and DatumText covers its valid range.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <random>
#include <string>
#include <vector>

#include "basis/datum.h"
#include "basis/zahlenformat.h"

namespace verdalo {
namespace {

TEST(Zahlenformat, DeutscheSchreibweise) {
    struct Fall {
        long double wert;
        const char* text;
    } faelle[] = {
        {0, "0,00"},
        {1234.5L, "1.234,50"},
        {-1234.5L, "-1.234,50"},
        {999.995L, "1.000,00"},
        {0.005L, "0,01"},
        {-0.001L, "0,00"},
        {1000000, "1.000.000,00"},
        {1.005L, "1,01"},  // halves away from zero after 18 digits
        {123456789.125L, "123.456.789,13"},
        {12345678901.25L, "12.345.678.901,00"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ZahlFormatieren(f.wert), f.text) << static_cast<double>(f.wert);
    // Eleven significant digits: beyond nine integer digits the decimals are cut.
    EXPECT_EQ(ZahlFormatieren(1234567890.55L), "1.234.567.890,60");
    EXPECT_EQ(ZahlFormatieren(99999999999.0L), "99.999.999.999,00");
    // Twelve integer digits switch to exponent form with eleven significant digits.
    EXPECT_EQ(ZahlFormatieren(123456789012.0L), "1,2345678901E+11");
}

TEST(Zahlenformat, BetragTexte) {
    Waehrungsangabe dm{"DM", 1.95583};
    // 12345000 / 10000 = 1.234,50 in the base currency.
    EXPECT_EQ(BasisBetragText(12345000, dm), "1.234,50 DM");
    // 19558300 / 10000 / 1,95583 = 1.000,00 EUR.
    EXPECT_EQ(EuroBetragText(19558300, dm), "1.000,00 EUR");
    // 1.234,50 / 1,95583 ≈ 631,19 EUR.
    EXPECT_EQ(BetragText(12345000, true, true, dm), "1.234,50 DM = 631,19 EUR");
    Waehrungsangabe zwei{"DM", 2};
    EXPECT_EQ(BetragText(1000000, true, true, zwei), "100,00 DM = 50,00 EUR");
    EXPECT_EQ(BetragText(1000000, false, true, zwei), "50,00 EUR");
    EXPECT_EQ(BetragText(1000000, true, false, zwei), "100,00 DM");
    // With both flags false, the amount is still shown in EUR.
    EXPECT_EQ(BetragText(1000000, false, false, zwei), "50,00 EUR");
}

TEST(Zahlenformat, EingabeInBasisUndEuro) {
    // true means the input is in EUR: 10 × 1,95583 = 19,5583, which is stored as 195583.
    EXPECT_EQ(BetragAusEingabe(10.0L, true, 1.95583), 195583);
    EXPECT_EQ(BetragAusEingabe(12.34L, true, 2), 246800);
    // false means base currency: 1,5 becomes 15000 units with no conversion.
    EXPECT_EQ(BetragAusEingabe(1.5L, false, 2), 15000);
    // An exact half goes to the even neighbour.
    EXPECT_EQ(BetragAusEingabe(0.00005L, false, 2), 0);
    // 0.5 units rounds to 0 and 1.5 units rounds to 2, both even.
    EXPECT_EQ(BetragAusEingabe(0.00015L, false, 2), 2);
}

TEST(Zahlenformat, ZahlenLesen) {
    EXPECT_EQ(*ZahlLesen(" 12,5 "), 12.5L);
    EXPECT_EQ(*ZahlLesen("-3"), -3.0L);
    EXPECT_EQ(*ZahlLesen("1,5E2"), 150.0L);
    EXPECT_EQ(*ZahlLesen(",5"), 0.5L);
    // A dot, a second comma, a bare sign or a bare exponent all reject the input.
    for (const char* falsch : {"", "12a", "1.234,56", "1,2,3", "e5", "-", "1E"})
        EXPECT_FALSE(ZahlLesen(falsch)) << falsch;
    EXPECT_EQ(*GanzzahlLesen(" -42 "), -42);
    EXPECT_EQ(*GanzzahlLesen("2147483647"), 2147483647);
    EXPECT_EQ(*GanzzahlLesen("-2147483648"), -2147483647 - 1);
    // The range is that of a 32-bit int, so 2147483648 is refused.
    for (const char* falsch : {"", "2147483648", "1,5", "x", "+"}) EXPECT_FALSE(GanzzahlLesen(falsch)) << falsch;
}

// The program runs with the C library's locale set from the environment (Qt does that), so
// reading and writing numbers must not depend on it.
class DeutschesGebietsschema : public ::testing::Test {
protected:
    // The locale in effect is captured when the fixture is constructed, so TearDown can restore
    // it.
    std::string vorher = std::setlocale(LC_ALL, nullptr);
    void SetUp() override {
        // The fixture stops the test if the system cannot set the German locale.
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "Das Gebietsschema de_DE.UTF-8 fehlt (scripts/abhaengigkeiten.sh legt es an).";
    }
    void TearDown() override { std::setlocale(LC_ALL, vorher.c_str()); }
};

TEST_F(DeutschesGebietsschema, ZahlenBehaltenIhreNachkommastellen) {
    EXPECT_EQ(*ZahlLesen("1523,45"), 1523.45L);
    EXPECT_EQ(*ZahlLesen("25,50"), 25.5L);
    EXPECT_EQ(*ZahlLesen("1,95583"), 1.95583L);
    EXPECT_EQ(*ZahlLesen("-0,5E1"), -5.0L);
    // "1e400000" overflows and is rejected rather than read as infinity.
    for (const char* falsch : {"1523.45", "12,5x", "1,5 x", "1e400000"}) EXPECT_FALSE(ZahlLesen(falsch)) << falsch;
    EXPECT_EQ(ZahlFormatieren(1234.5L), "1.234,50");
    EXPECT_EQ(ZahlFormatieren(123456789012.0L), "1,2345678901E+11");
    EXPECT_EQ(ZahlFest(1523.45L, 2), "1523,45");
    // 25,50 × 1,95583 = 49,873665, which is 498736.65 units and rounds to 498737.
    EXPECT_EQ(BetragAusEingabe(*ZahlLesen("25,50"), true, 1.95583), 498737);
}

}  // namespace
}  // namespace verdalo

namespace verdalo {
namespace {

// Amounts below a billion take a shortcut past the general rounding; it must write the
// same text, halves and the sign of what rounds to zero included.
TEST(Zahlenformat, BetragTextWieDieAllgemeineRundung) {
    const Waehrungsangabe dm;
    std::vector<std::int64_t> werte = {0, 100, -100, 9900, 100000, -123456700, 999999999999900, -999999999999900,
                                       1000000000000000, -1000000000000000, 9999999999900, -9999999999900,
                                       10000000000000, 12345678901200, 50, -50, 49, -49, -30, 149, 150, 195583,
                                       9999999999950, -9999999999950, 9999999999949};
    // A fixed seed makes every run test the same values.
    std::mt19937_64 zufall(20261213);
    for (int i = 0; i < 20000; ++i) {
        // w starts with up to 19 digits and is divided by ten 16 - stellen times, which leaves at
        // most stellen + 3 digits.
        const auto stellen = static_cast<int>(zufall() % 16);
        std::int64_t w = static_cast<std::int64_t>(zufall() % 10'000'000'000'000'000ull);
        for (int s = stellen; s < 16; ++s) w /= 10;
        // Multiples of 100 give whole cents, and the raw values below exercise the sub-cent
        // halves.
        werte.push_back((zufall() % 2 ? w : -w) * 100);
        werte.push_back(zufall() % 2 ? w : -w);
    }
    for (std::int64_t w : werte)
        ASSERT_EQ(BasisBetragText(w, dm), ZahlFormatieren(static_cast<long double>(w) / 10000.0L) + " DM") << w;
}

TEST(Datum, TextMitFuehrendenNullen) {
    EXPECT_EQ(DatumText(DatumBilden(2026, 3, 7).value()), "07.03.2026");
    // Serial 0 is the epoch date shown here, and the next two lines are the lowest and highest
    // serials that still give text.
    EXPECT_EQ(DatumText(0), "30.12.1899");
    EXPECT_EQ(DatumText(-693593.0), "01.01.0001");
    EXPECT_EQ(DatumText(2958465.0), "31.12.9999");
    // One day past the highest serial gives an empty string.
    EXPECT_EQ(DatumText(2958466.0), "");
}

}  // namespace
}  // namespace verdalo
