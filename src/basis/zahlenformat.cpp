/*
 * Writes and reads German number texts through a small decimal form. Runden takes the value's 18
 * significant digits from std::to_chars and rounds them as a digit string; Fest and Exponentform
 * print that form, and ZahlLesen turns a typed text into C notation for std::from_chars. Amounts
 * are 64-bit integers in ten-thousandths of the base currency. The amount texts divide by 10000,
 * and by the euro rate for euro, with an integer path for base amounts below a billion.
 */
#include "basis/zahlenformat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace verdalo {

namespace {

// Digits and exponent are kept as text so that rounding works on decimal digits, not on binary
// floating point; 1234,5 is ziffern "12345" with exponent 4.
struct Dezimal {
    bool negativ = false;
    std::string ziffern;  // without leading zeros; empty means zero
    int exponent = 0;     // value = 0.ziffern * 10^exponent
};

// The value's 18 significant digits, then rounded half away from zero to at most
// `stellen` significant digits and at most `nachkomma` decimals.
Dezimal Runden(long double wert, int stellen, int nachkomma) {
    Dezimal d;
    // Zero, infinities and NaN all give the empty form, which prints as zero.
    if (wert == 0 || !std::isfinite(wert)) return d;
    d.negativ = wert < 0;
    char puffer[64];
    // 17 digits after the point give one leading digit plus 17, so 1234,5 becomes
    // "1.23450000000000000e+03".
    auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::scientific, 17);
    std::string s(puffer, ergebnis.ptr);
    auto e = s.find('e');
    std::string mantisse = s.substr(0, 1) + s.substr(2, e - 2);
    int exp10 = std::atoi(s.c_str() + e + 1);
    d.ziffern = mantisse;
    // The text means d.ddd times 10^e, while the form means 0.dddd times 10^(e+1), so e = 3 gives
    // exponent 4.
    d.exponent = exp10 + 1;
    // Digits to keep are the significant-digit limit or the digits up to the last decimal,
    // whichever is less: 1234,5 with 11 and 2 keeps min(11, 4 + 2) = 6. Below zero, even the first
    // digit lies more than one place past the last decimal, so the value rounds to zero.
    int behalten = std::min(stellen, d.exponent + nachkomma);
    if (behalten < 0) return Dezimal{};
    if (behalten < static_cast<int>(d.ziffern.size())) {
        // Only the first dropped digit decides, and it works on the magnitude, so halves go away
        // from zero for both signs.
        bool auf = d.ziffern[behalten] >= '5';
        d.ziffern.resize(behalten);
        if (auf) {
            int i = behalten - 1;
            for (; i >= 0; --i) {
                if (d.ziffern[i] == '9') {
                    d.ziffern[i] = '0';
                } else {
                    ++d.ziffern[i];
                    break;
                }
            }
            // Here the carry ran through every digit. 999,96 to one decimal keeps "9999", becomes
            // "0000" and gets a leading 1 with exponent 4, giving 1000,0. The extra digit is
            // dropped again when it would exceed the significant-digit limit.
            if (i < 0) {
                d.ziffern.insert(d.ziffern.begin(), '1');
                ++d.exponent;
                if (static_cast<int>(d.ziffern.size()) > stellen) d.ziffern.pop_back();
            }
        }
    }
    while (!d.ziffern.empty() && d.ziffern.back() == '0') d.ziffern.pop_back();
    // With every digit gone the value is zero, and resetting the form also clears the sign.
    if (d.ziffern.empty()) d = Dezimal{};
    return d;
}

// Integer digits are the first `exponent` digits, padded with zeros. Decimals come from the
// positions after them, and positions before the first digit read as zero: ziffern "5" with
// exponent -1 and two decimals gives "0,05".
std::string Fest(const Dezimal& d, int nachkomma, bool tausender) {
    std::string ganz, bruch;
    int n = static_cast<int>(d.ziffern.size());
    for (int i = 0; i < d.exponent; ++i) ganz += i < n ? d.ziffern[i] : '0';
    if (ganz.empty()) ganz.push_back('0');
    for (int i = 0; i < nachkomma; ++i) {
        int pos = d.exponent + i;
        bruch += (pos >= 0 && pos < n) ? d.ziffern[pos] : '0';
    }
    if (tausender) {
        std::string mit;
        int zaehler = 0;
        // Walking from the right, a dot goes in after every third digit unless it is the leading
        // one: "1234567" becomes "1.234.567".
        for (int i = static_cast<int>(ganz.size()) - 1; i >= 0; --i) {
            mit.insert(mit.begin(), ganz[i]);
            if (++zaehler % 3 == 0 && i > 0) mit.insert(mit.begin(), '.');
        }
        ganz = mit;
    }
    // A value that rounded to zero has no digits and so shows no "-0".
    std::string text = (d.negativ && !d.ziffern.empty() ? "-" : "") + ganz;
    if (nachkomma > 0) text += "," + bruch;
    return text;
}

// The exponent has at least two digits: ziffern "15" with exponent 13 prints "1,5E+12".
std::string Exponentform(const Dezimal& d) {
    std::string text = d.negativ ? "-" : "";
    text += d.ziffern.substr(0, 1);
    if (d.ziffern.size() > 1) {
        text += ',';
        text += d.ziffern.substr(1);
    }
    int e = d.exponent - 1;
    text += e < 0 ? "E-" : "E+";
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02d", std::abs(e));
    return text + puffer;
}

std::string_view Beschnitten(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

}  // namespace

std::string ZahlFormatieren(long double wert, int nachkomma, int praezision) {
    Dezimal d = Runden(wert, praezision, nachkomma);
    // More integer digits than significant digits cannot be shown fixed. Rounding again with 1000
    // decimals leaves only the significant-digit limit in force.
    if (d.exponent > praezision) return Exponentform(Runden(wert, praezision, 1000));
    return Fest(d, nachkomma, true);
}

std::string ZahlFest(long double wert, int nachkomma) {
    // 18 significant digits, so in practice only the number of decimals limits the text.
    return Fest(Runden(wert, 18, nachkomma), nachkomma, false);
}

// The scan copies the text into C notation, the decimal comma becoming a point. A dot, a second
// comma or anything after the exponent leaves characters unread, and the text is refused: "1.234"
// gives no value, while ",5" and "5," do.
std::optional<long double> ZahlLesen(std::string_view text) {
    text = Beschnitten(text);
    if (text.empty()) return std::nullopt;
    std::string c;
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-') c += text[i++];
    bool ziffer = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') c += text[i++], ziffer = true;
    if (i < text.size() && text[i] == ',') {
        c += '.';
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') c += text[i++], ziffer = true;
    }
    // A number needs at least one digit before or after the comma; a lone sign or comma is no
    // number.
    if (!ziffer) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) c += text[i++];
        bool expZiffer = false;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') c += text[i++], expZiffer = true;
        if (!expZiffer) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // from_chars reads the C notation whatever the process locale, and must use it all.
    long double wert = 0;
    // A leading plus is skipped, as std::from_chars accepts only a minus sign.
    const char* anfang = c.data() + (c[0] == '+' ? 1 : 0);
    auto [ende, fehler] = std::from_chars(anfang, c.data() + c.size(), wert);
    // A value too large fails with an error code from from_chars; a value that is not finite is
    // refused as well.
    if (fehler != std::errc() || ende != c.data() + c.size() || !std::isfinite(wert)) return std::nullopt;
    return wert;
}

std::optional<std::int32_t> GanzzahlLesen(std::string_view text) {
    text = Beschnitten(text);
    if (text.empty()) return std::nullopt;
    std::size_t i = 0;
    bool negativ = false;
    if (text[0] == '+' || text[0] == '-') negativ = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    // Digits build up in 64 bits and stop once past 2147483648, so nothing overflows. That bound
    // lets "-2147483648" through, while "+2147483648" is refused by the final range check.
    long long wert = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        wert = wert * 10 + (text[i] - '0');
        if (wert > 2147483648LL) return std::nullopt;
    }
    if (negativ) wert = -wert;
    if (wert > 2147483647LL || wert < -2147483648LL) return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

namespace {

// Below a billion an amount has at most eleven digits in cents, so the general rounding
// (its exact decimal digits, halves away from zero) can be done on the integer; printouts
// write thousands of amounts.
std::optional<std::string> CentText(std::int64_t betrag) {
    // Betrag is in ten-thousandths, so ±10^13 is a billion units, where this path ends.
    if (betrag <= -10'000'000'000'000 || betrag >= 10'000'000'000'000) return std::nullopt;
    const bool negativ = betrag < 0;
    const std::int64_t betragOhne = negativ ? -betrag : betrag;
    // Cents come from the magnitude, the last two digits rounding half up: 12345 gives 123 and so
    // "1,23", while 12350 gives 124 and so "1,24".
    std::int64_t cent = betragOhne / 100 + (betragOhne % 100 >= 50 ? 1 : 0);
    char puffer[32];
    char* p = puffer + sizeof puffer;
    *--p = static_cast<char>('0' + cent % 10);
    *--p = static_cast<char>('0' + cent / 10 % 10);
    *--p = ',';
    std::int64_t ganz = cent / 100;
    int stellen = 0;
    // The do-while still writes "0" for a zero integer part.
    do {
        if (stellen > 0 && stellen % 3 == 0) *--p = '.';
        *--p = static_cast<char>('0' + ganz % 10);
        ganz /= 10;
        ++stellen;
    } while (ganz > 0);
    // No minus sign appears when the amount rounds to zero cents: -49 gives "0,00".
    if (negativ && cent > 0) *--p = '-';
    return std::string(p, puffer + sizeof puffer);
}

}  // namespace

std::string BasisBetragText(std::int64_t betrag, const Waehrungsangabe& w) {
    if (auto text = CentText(betrag)) return *text + " " + w.waehrung;
    // At a billion units and above, the general formatter takes over, with its exponent form past
    // eleven integer digits.
    return ZahlFormatieren(static_cast<long double>(betrag) / 10000.0L) + " " + w.waehrung;
}

std::string EuroBetragText(std::int64_t betrag, const Waehrungsangabe& w) {
    // The rate is base units per euro, so dividing by it gives euro: 12345000 is 1234,50 base
    // units and about 631,19 EUR at 1.95583.
    return ZahlFormatieren(static_cast<long double>(betrag) / static_cast<long double>(w.eurokurs) /
                           10000.0L) +
           " EUR";
}

std::string BetragText(std::int64_t betrag, bool basis, bool euro, const Waehrungsangabe& w) {
    if (basis && euro) return BasisBetragText(betrag, w) + " = " + EuroBetragText(betrag, w);
    if (basis) return BasisBetragText(betrag, w);
    return EuroBetragText(betrag, w);
}

std::int64_t BetragAusEingabe(long double zahl, bool inEuro, double eurokurs) {
    // Euro input is first multiplied by the rate: 100 EUR at 1.95583 gives 1955830. nearbyintl
    // rounds in the current floating-point rounding mode, which by default is to nearest with ties
    // to even.
    long double wert = inEuro ? zahl * static_cast<long double>(eurokurs) * 10000.0L : zahl * 10000.0L;
    return static_cast<std::int64_t>(std::nearbyintl(wert));
}

}  // namespace verdalo
