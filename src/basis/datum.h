#pragma once
// Dates are day numbers since 30.12.1899 held in a double, entered and shown as dd.mm.yyyy.

#include <optional>
#include <string>
#include <string_view>

namespace verdalo {

struct Kalendertag {
    int jahr = 0;
    unsigned monat = 0;
    unsigned tag = 0;
    friend bool operator==(const Kalendertag&, const Kalendertag&) = default;
};

// 1.1.1960 is day 21916.
std::optional<double> DatumBilden(int jahr, unsigned monat, unsigned tag);
// The calendar day of a day number (its whole-day part); nullopt outside 1..9999 or for NaN.
std::optional<Kalendertag> KalendertagVon(double datum);
// "dd.mm.yyyy"; empty when the value is no representable date.
std::string DatumText(double datum);
// Reads "d.m.yyyy" (one or two digits for day and month, four for the year), only dates
// from 01.01.1900 to 31.12.9999: what the program can show and compute with.
std::optional<double> DatumLesen(std::string_view text);
inline constexpr int KleinstesJahr = 1900;
inline constexpr int GroesstesJahr = 9999;
// Whether a day number lies in that range.
bool DatumImBereich(double datum);

inline constexpr double DatumStartwert = 21916.0;  // 01.01.1960

// Same day of the previous month, clamped to that month's last day.
double MonatZurueck(double datum);

}  // namespace verdalo
