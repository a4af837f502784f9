/*
 * Checks three functions. BetragInWorten writes each leading decimal digit as a German word
 * between asterisks and stops at the first other character. BetragInWortenZweizeilig splits those
 * words over two lines. BetragInWortenHinweis returns a message quoting the words when they do not
 * name the whole amount.
 */
#include "payments/betrag_in_worten.h"

#include <gtest/gtest.h>

namespace verdalo {
namespace {

struct WorteFall {
    const char* betrag;
    const char* worte;
    const char* zeile1;  // crossed cheque
    const char* zeile2;
};

TEST(BetragInWorten, ZiffernBisZumErstenFremdenZeichen) {
    // Line one takes at most three digit words. Line two starts with an asterisk even when no
    // digit is left.
    const WorteFall faelle[] = {
        {"1234,56", "*eins*zwei*drei*vier*", "*eins*zwei*drei*", "*vier*"},
        {"0", "*null*", "*null*", "*"},
        {"", "*", "*", "*"},
        {",50", "*", "*", "*"},
        {" 12", "*", "*", "*"},
        {"-12", "*", "*", "*"},
        {"+12", "*", "*", "*"},
        {"1.234,56", "*eins*", "*eins*", "*"},
        {"123", "*eins*zwei*drei*", "*eins*zwei*drei*", "*"},
        {"0123456789", "*null*eins*zwei*drei*vier*fuenf*sechs*sieben*acht*neun*", "*null*eins*zwei*",
         "*drei*vier*fuenf*sechs*sieben*acht*neun*"},
        {"12 EUR", "*eins*zwei*", "*eins*zwei*", "*"},
        {"5e3", "*fuenf*", "*fuenf*", "*"},
        {"\xC2\xB9" "2", "*", "*", "*"},  // a superscript one is no digit
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(BetragInWorten(f.betrag), f.worte) << f.betrag;
        const auto z = BetragInWortenZweizeilig(f.betrag);
        EXPECT_EQ(z.zeile1, f.zeile1) << f.betrag;
        EXPECT_EQ(z.zeile2, f.zeile2) << f.betrag;
    }
}

TEST(BetragInWorten, LangeBetraegeWerdenNichtGekuerzt) {
    const std::string worte = BetragInWorten("7777777");
    EXPECT_EQ(worte, "*sieben*sieben*sieben*sieben*sieben*sieben*sieben*");
    // Each nine adds neun and an asterisk, five bytes, after the leading asterisk: 1 + 1000 * 5.
    EXPECT_EQ(BetragInWorten(std::string(1000, '9')).size(), 1 + 1000 * 5u);
}

TEST(BetragInWorten, HinweisWennDieWorteNichtDenGanzenBetragNennen) {
    // A trailing comma with nothing after it still counts as the whole amount.
    for (const char* gut : {"1234,56", "0", "12", "12,", "7777777"}) EXPECT_FALSE(BetragInWortenHinweis(gut)) << gut;
    for (const char* schlecht : {"", ",50", " 12", "-12", "1.234,56", "12 EUR", "12.50"}) {
        const auto h = BetragInWortenHinweis(schlecht);
        ASSERT_TRUE(h) << schlecht;
        EXPECT_NE(h->find("„" + BetragInWorten(schlecht) + "“"), std::string::npos) << *h;
    }
}

}  // namespace
}  // namespace verdalo
