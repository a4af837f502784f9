#pragma once
// German number texts (1.234,56): the one place that formats and reads them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verdalo {

// Thousands-separated fixed notation: the value is rounded to `praezision` significant
// digits (from its 18-digit decimal form, halves away from zero) and shown with
// `nachkomma` decimals. Beyond `praezision` integer digits it falls back to exponent form.
std::string ZahlFormatieren(long double wert, int nachkomma = 2, int praezision = 11);
// Fixed notation without thousands separators ("1234,50").
std::string ZahlFest(long double wert, int nachkomma);

// A decimal number as typed: optional sign, digits, optional decimal comma, optional exponent.
// Surrounding blanks are allowed, thousands separators are not.
std::optional<long double> ZahlLesen(std::string_view text);
// A whole number that fits 32 bits, optional sign, surrounding blanks allowed.
std::optional<std::int32_t> GanzzahlLesen(std::string_view text);

// Amount texts of the base currency and the euro.
struct Waehrungsangabe {
    std::string waehrung = "DM";   // name of the base currency
    double eurokurs = 1.95583;     // base units per euro
};
std::string BasisBetragText(std::int64_t betrag, const Waehrungsangabe& w);  // "1.234,50 DM"
std::string EuroBetragText(std::int64_t betrag, const Waehrungsangabe& w);   // "631,21 EUR"
// Both ticked: "base = euro"; base ticked: base; otherwise euro.
std::string BetragText(std::int64_t betrag, bool basis, bool euro, const Waehrungsangabe& w);

// Value typed in base currency or euro, times 10000, halves to even.
std::int64_t BetragAusEingabe(long double zahl, bool inEuro, double eurokurs);

}  // namespace verdalo
