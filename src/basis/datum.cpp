/*
 * Converts between the program's day numbers and calendar dates with std::chrono, and reads and
 * writes dd.mm.yyyy text. DatumBilden and KalendertagVon do the conversion through a fixed offset
 * from the chrono epoch. DatumText, DatumLesen, DatumImBereich and MonatZurueck are built on those
 * two.
 */
#include "basis/datum.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace verdalo {

namespace {
using namespace std::chrono;
// sys_days counts from 1.1.1970, which is day 25569 of the program's calendar.
constexpr long long Versatz1970 = 25569;

// An empty part is rejected, so "1..2024" fails even though it has no wrong characters.
bool Ziffern(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

// year_month_day::ok() rejects impossible days such as 30.02.
std::optional<double> DatumBilden(int jahr, unsigned monat, unsigned tag) {
    if (jahr < 1 || jahr > 9999) return std::nullopt;
    year_month_day ymd{year{jahr}, month{monat}, day{tag}};
    if (!ymd.ok()) return std::nullopt;
    // Worked example: 01.01.1960 is 3653 days before 01.01.1970, so -3653 + 25569 = 21916.
    return static_cast<double>(sys_days{ymd}.time_since_epoch().count() + Versatz1970);
}

std::optional<Kalendertag> KalendertagVon(double datum) {
    if (!std::isfinite(datum)) return std::nullopt;
    // floor drops the time of day, also for negative numbers: -0.5 becomes -1, the day before day
    // 0.
    double ganz = std::floor(datum);
    // 01.01.0001 .. 31.12.9999
    if (ganz < -693593.0 || ganz > 2958465.0) return std::nullopt;
    sys_days tage{days{static_cast<long long>(ganz) - Versatz1970}};
    year_month_day ymd{tage};
    return Kalendertag{static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day())};
}

std::string DatumText(double datum) {
    auto k = KalendertagVon(datum);
    if (!k) return {};
    // Printouts and grids write thousands of dates: no printf.
    const auto ziffer = [](unsigned n) { return static_cast<char>('0' + n % 10); };
    const auto jahr = static_cast<unsigned>(k->jahr);
    return {ziffer(k->tag / 10), ziffer(k->tag),      '.',
            ziffer(k->monat / 10), ziffer(k->monat),  '.',
            ziffer(jahr / 1000), ziffer(jahr / 100),  ziffer(jahr / 10), ziffer(jahr)};
}

std::optional<double> DatumLesen(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Only the first two dots split the text; a third dot stays in the year part and fails the
    // digit check.
    auto p1 = text.find('.');
    if (p1 == std::string_view::npos) return std::nullopt;
    auto p2 = text.find('.', p1 + 1);
    if (p2 == std::string_view::npos) return std::nullopt;
    auto t = text.substr(0, p1), m = text.substr(p1 + 1, p2 - p1 - 1), j = text.substr(p2 + 1);
    // "1.2.2024" is accepted, "01.02.24" (two-digit year) and "001.02.2024" are not.
    if (!Ziffern(t) || !Ziffern(m) || !Ziffern(j) || t.size() > 2 || m.size() > 2 || j.size() != 4)
        return std::nullopt;
    // With at most four digits, stoi cannot fail here.
    const int jahr = std::stoi(std::string(j));
    // Years before 1900 are refused here; DatumBilden enforces the upper bound 9999.
    if (jahr < KleinstesJahr) return std::nullopt;
    return DatumBilden(jahr, static_cast<unsigned>(std::stoi(std::string(m))),
                       static_cast<unsigned>(std::stoi(std::string(t))));
}

bool DatumImBereich(double datum) {
    auto k = KalendertagVon(datum);
    return k && k->jahr >= KleinstesJahr && k->jahr <= GroesstesJahr;
}

// 31.03.2024 becomes 29.02.2024, because the day is clamped to February's last day; subtracting a
// month from January yields December of the year before.
double MonatZurueck(double datum) {
    auto k = KalendertagVon(datum);
    if (!k) return datum;
    year_month ym = year{k->jahr} / month{k->monat} - months{1};
    year_month_day_last letzter{ym.year(), month_day_last{ym.month()}};
    unsigned tag = std::min(k->tag, static_cast<unsigned>(letzter.day()));
    // When the previous month cannot be built, e.g. before year 1, the date is returned unchanged.
    return DatumBilden(static_cast<int>(ym.year()), static_cast<unsigned>(ym.month()), tag).value_or(datum);
}

}  // namespace verdalo
