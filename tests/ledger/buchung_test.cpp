/*
 * Pins the 140-byte record layout of a booking, the signed amount, the self-inverse text
 * scrambling and fixed-capacity texts. It also covers conversion between UTF-8 and Windows-1252
 * and the day-number dates. Each text field is stored as a length byte followed by its characters,
 * and decoding reads only up to that length.
 */
#include <gtest/gtest.h>

#include "ledger/buchung.h"
#include "basis/bytes.h"
#include "basis/datum.h"
#include "basis/fehler.h"
#include "basis/zeichensatz.h"

namespace verdalo {
namespace {

// A booking with every field set and a two-character Buchungsart, so the bytes after it can be
// checked.
TBuchung Beispiel() {
    TBuchung b;
    b.Satzart = SatzGetaetigt;
    b.Auszugsjahr = 1998;
    b.Auszugsnr = 12;
    b.Auszugsdatum = 36000;
    b.Wertdatum = 36001.0;
    b.Buchungsart.setzen("\xDC" "B");  // "ÜB" in Windows-1252
    b.Absender.setzen("Stadtwerke");
    b.Verwendungszweck.setzen("Strom");
    b.Buchungsdatum = 36002;
    b.SollHaben = '-';
    b.Betrag = 15000;
    return b;
}

TEST(Buchung, FelderStehenAnIhrenOffsets) {
    SatzBytes s = SatzKodieren(Beispiel());
    // The type sits at 0, statement year and number as 16-bit values at 2 and 4, and the dates as
    // doubles at 8, 16 and 120. The texts with their length bytes start at 24, 35 and 66, the sign
    // sits at 128 and the amount as 64-bit at 132.
    ASSERT_EQ(s.size(), 140u);
    EXPECT_EQ(s[0], SatzGetaetigt);
    EXPECT_EQ(s[1], 0);
    EXPECT_EQ(bytes::LeseU16(&s[2]), 1998);
    EXPECT_EQ(bytes::LeseU16(&s[4]), 12);
    EXPECT_EQ(bytes::LeseDouble(&s[8]), 36000.0);
    EXPECT_EQ(bytes::LeseDouble(&s[16]), 36001.0);
    // The three text fields hold 10, 30 and 50 characters, in bytes 25 to 34, 36 to 65 and 67 to
    // 116.
    EXPECT_EQ(s[24], 2);
    EXPECT_EQ(s[25], 0xDC);
    EXPECT_EQ(s[35], 10);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s[36]), 10), "Stadtwerke");
    EXPECT_EQ(s[66], 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s[67]), 5), "Strom");
    EXPECT_EQ(bytes::LeseDouble(&s[120]), 36002.0);
    EXPECT_EQ(s[128], '-');
    EXPECT_EQ(bytes::LeseI64(&s[132]), 15000);
    // Reserved bytes and the bytes after each text are zero.
    for (std::size_t i : {1u, 6u, 7u, 117u, 118u, 119u, 129u, 130u, 131u}) EXPECT_EQ(s[i], 0) << i;
    // Byte 27 follows the two characters of Buchungsart.
    EXPECT_EQ(s[27], 0);
}

TEST(Buchung, DekodierenIgnoriertReservierteBytesUndRestNachDerLaenge) {
    TBuchung b = Beispiel();
    SatzBytes s = SatzKodieren(b);
    s[1] = 0x55;
    s[117] = 0x66;
    s[40 + 10] = 'X';  // behind the length of "Stadtwerke"
    EXPECT_EQ(SatzDekodieren(s.data()), b);
}

TEST(Buchung, ZuLangeLaengeIstEinBereichsfehler) {
    SatzBytes s = SatzKodieren(Beispiel());
    for (std::size_t offset : {24u, 35u, 66u}) {
        SatzBytes kaputt = s;
        // 60 exceeds each of the capacities 10, 30 and 50.
        kaputt[offset] = 60;
        EXPECT_THROW(SatzDekodieren(kaputt.data()), BereichsFehler) << offset;
    }
}

TEST(Buchung, BetragMitVorzeichen) {
    TBuchung b = Beispiel();
    b.SollHaben = '+';
    EXPECT_EQ(b.vorzeichenBetrag(), 15000);
    // Only '+' counts as positive; any other sign, even a blank or a zero byte, makes the amount
    // negative.
    for (char c : {'-', '?', ' ', '\0'}) {
        b.SollHaben = c;
        EXPECT_EQ(b.vorzeichenBetrag(), -15000);
    }
}

TEST(Verwuerfeln, IstSelbstinversUndLaesstLeerzeichenStehen) {
    TBuchung b = Beispiel();
    b.Verwendungszweck.setzen(Utf8ZuCp1252("Miete März – 50 €").text);
    TBuchung v = b;
    TexteVerwuerfeln(v);
    EXPECT_NE(v.Verwendungszweck.text(), b.Verwendungszweck.text());
    EXPECT_EQ(v.Verwendungszweck.laenge, b.Verwendungszweck.laenge);
    // 'M' (77) becomes 523 - 77 = 446 mod 256 = 190; the blank stays a blank.
    EXPECT_EQ(v.Verwendungszweck.zeichen[0], 190);
    EXPECT_EQ(v.Verwendungszweck.zeichen[5], ' ');
    // Twice is the identity, since 523 - (523 - c) is c again modulo 256. The text holds no 0xEB,
    // which would turn into a blank and stay one.
    TexteVerwuerfeln(v);
    EXPECT_EQ(v, b);
}

TEST(Verwuerfeln, EUmlautPunktKommtAlsLeerzeichenZurueck) {
    // 0xEB maps onto the blank, and blanks are not substituted back.
    EXPECT_EQ(TextVerwuerfeln("\xEB"), " ");
    EXPECT_EQ(TextVerwuerfeln(" "), " ");
    // 0x85 and 0x86 swap, so they survive.
    EXPECT_EQ(TextVerwuerfeln("\x85"), "\x86");
    EXPECT_EQ(TextVerwuerfeln(TextVerwuerfeln("\x85")), "\x85");
}

TEST(FesterText, SchneidetAufKapazitaet) {
    // 13 characters go into a capacity of 10, and the rest is cut.
    FesterText<10> t("0123456789ABC");
    EXPECT_EQ(t.laenge, 10);
    EXPECT_EQ(t.text(), "0123456789");
}

TEST(Zeichensatz, Windows1252JenseitsLatin1HinUndZurueck) {
    const std::string utf8 = "€ – „Zitat“ … Œuvre ™ Ÿ ß äöü";
    auto cp = Utf8ZuCp1252(utf8);
    EXPECT_FALSE(cp.ersetzt);
    // € becomes 0x80 and the dash 0x96, at index 2 after the blank.
    EXPECT_EQ(static_cast<unsigned char>(cp.text[0]), 0x80);
    EXPECT_EQ(static_cast<unsigned char>(cp.text[2]), 0x96);
    EXPECT_EQ(Cp1252ZuUtf8(cp.text), utf8);
    // Every byte survives the way through UTF-8.
    std::string alle;
    // Bytes 1 to 255; byte 0 is left out.
    for (int i = 1; i < 256; ++i) alle += static_cast<char>(i);
    EXPECT_EQ(Utf8ZuCp1252(Cp1252ZuUtf8(alle)).text, alle);
}

TEST(Zeichensatz, UnbekannteZeichenWerdenFragezeichen) {
    auto cp = Utf8ZuCp1252("a\xE2\x82\xBF" "b\xFF");  // bitcoin sign, then a broken byte
    EXPECT_TRUE(cp.ersetzt);
    EXPECT_EQ(cp.text, "a?b?");
}

TEST(Zeichensatz, TextFuerFeldMeldetWasNichtGespeichertWerdenKann) {
    auto ohne = TextFuerFeld("Miete März", 50, "Verwendungszweck");
    EXPECT_TRUE(ohne.hinweise.empty());
    EXPECT_EQ(ohne.cp1252, "Miete M\xE4rz");

    auto zoe = TextFuerFeld("Zoë", 30, "Absender/Empfänger");
    // ë is 0xEB in Windows-1252, the byte the scrambling turns into a blank for good. The field
    // gets e instead, with a hint naming the character.
    EXPECT_EQ(zoe.cp1252, "Zoe");
    ASSERT_EQ(zoe.hinweise.size(), 1u);
    EXPECT_NE(zoe.hinweise[0].find("„ë“"), std::string::npos);

    auto lang = TextFuerFeld("ÜberweisungX", 10, "Art");
    // 12 characters are cut to 10, with a hint.
    EXPECT_EQ(lang.cp1252, "\xDC" "berweisun");
    ASSERT_EQ(lang.hinweise.size(), 1u);
    EXPECT_NE(lang.hinweise[0].find("gekürzt"), std::string::npos);
}

TEST(Datum, TagesnummernUndText) {
    // Day numbers count from 30.12.1899 as 0, so 1.1.1960 is 21916.
    EXPECT_EQ(*DatumBilden(1960, 1, 1), 21916.0);
    EXPECT_EQ(*DatumBilden(1899, 12, 30), 0.0);
    EXPECT_EQ(DatumText(21916.0), "01.01.1960");
    EXPECT_EQ(DatumText(0.0), "30.12.1899");
    EXPECT_EQ(DatumText(*DatumBilden(1998, 12, 31)), "31.12.1998");
    // NaN and far-off day numbers give an empty text.
    EXPECT_EQ(DatumText(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(DatumText(1e12), "");
    EXPECT_FALSE(DatumBilden(1999, 2, 29));
    EXPECT_EQ(*DatumLesen("1.3.2000"), *DatumBilden(2000, 3, 1));
    for (const char* falsch : {"", "31.02.2000", "1.1.99", "a.b.cccc", "01.01.2000x"})
        EXPECT_FALSE(DatumLesen(falsch)) << falsch;
    EXPECT_EQ(DatumText(MonatZurueck(*DatumBilden(2027, 1, 15))), "15.12.2026");
    // A day missing in the earlier month moves to that month's last day, so 31 March 2028 gives 29
    // February.
    EXPECT_EQ(DatumText(MonatZurueck(*DatumBilden(2028, 3, 31))), "29.02.2028");
}

// Outside 1900..9999 a typed date is refused; January of year 1 once crashed the pass.
TEST(Datum, NurDatenVon1900Bis9999) {
    EXPECT_TRUE(DatumLesen("01.01.1900"));
    EXPECT_TRUE(DatumLesen("31.12.9999"));
    for (const char* falsch : {"31.12.1899", "01.01.0001", "01.01.0000"}) EXPECT_FALSE(DatumLesen(falsch)) << falsch;
    // January of year 1 has no month before it and comes back unchanged.
    EXPECT_EQ(MonatZurueck(*DatumBilden(1, 1, 15)), *DatumBilden(1, 1, 15));
    EXPECT_TRUE(DatumImBereich(*DatumBilden(1960, 1, 1)));
    EXPECT_FALSE(DatumImBereich(0.0));
    EXPECT_FALSE(DatumImBereich(1e300));
}

}  // namespace
}  // namespace verdalo
