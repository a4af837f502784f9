#pragma once
// Credit and debit interest estimated from day-end balances by value date (module Zinsen2).
// Pure functions over the bookings as they stand; the caller sorts them by value date
// ascending first ("wd", both directions ascending).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "basis/datum.h"
#include "basis/fehler.h"

namespace verdalo {

struct Kontobuch;
struct Einstellungen;

// An impossible date or an amount beyond 64 bits; ends the computation of one value.
class ZinsFehler : public BereichsFehler {
public:
    using BereichsFehler::BereichsFehler;
};

// Balance at the end of the day: from the first start balance, executed or planned booking
// on, the walk adds every booking up to the first one dated later than that day, which ends
// it even if later positions are earlier. Standing orders never count.
std::int64_t KontostandAm(const Kontobuch& k, std::uint16_t jahr, std::uint16_t monat, std::uint16_t tag);

// The interest of one day on the balance b: b times rate/36500, rounded to a whole
// ten-thousandth, halves to even. Credit only on b > 0, debit only on b < 0.
std::int64_t HabenzinsAufStand(std::int64_t b, double satz);
std::int64_t SollzinsAufStand(std::int64_t b, double satz);
std::int64_t HabenzinsTag(const Kontobuch& k, std::uint16_t jahr, std::uint16_t monat, std::uint16_t tag,
                          double satz);
std::int64_t SollzinsTag(const Kontobuch& k, std::uint16_t jahr, std::uint16_t monat, std::uint16_t tag,
                         double satz);

// The day-end balances of ascending days in one pass over the bookings, each equal to
// KontostandAm of that day. A day before the previous one starts the walk again.
class Kontostandsgang {
public:
    explicit Kontostandsgang(const Kontobuch& k);
    std::int64_t stand(double tag);

private:
    const Kontobuch& k_;
    std::size_t anfang_;
    std::size_t pos_;
    std::int64_t summe_ = 0;
    double letzterTag_;
};

// Sums of the daily interest from start to end (both included) with the rate `Zinsen`
// (credit) or `Sollzinsen` (debit). A start before the first executed or planned booking
// gives 0, except for exactly the whole month of that booking, which sums from the first
// booking to the end of its month. Without executed or planned bookings the result is 0.
// Throws ZinsFehler for an impossible date or a sum beyond 64 bits.
std::int64_t HabenzinsenZeitraum(const Kontobuch& k, const Einstellungen& e, std::uint16_t vonJahr,
                                 std::uint16_t vonMonat, std::uint16_t vonTag, std::uint16_t bisJahr,
                                 std::uint16_t bisMonat, std::uint16_t bisTag);
std::int64_t SollzinsenZeitraum(const Kontobuch& k, const Einstellungen& e, std::uint16_t vonJahr,
                                std::uint16_t vonMonat, std::uint16_t vonTag, std::uint16_t bisJahr,
                                std::uint16_t bisMonat, std::uint16_t bisTag);

// The Wertdatum of the first executed or planned booking in stored order.
std::optional<double> ErsteBuchungWertdatum(const Kontobuch& k);

// Credit and debit of each month of a year, January .. December, from the 1st to the 31st,
// 28th (February, leap years too), 30th or 31st. A value whose computation failed is empty.
struct Monatszins {
    std::optional<std::int64_t> haben;
    std::optional<std::int64_t> soll;
};
std::array<Monatszins, 12> MonatszinsenBerechnen(const Kontobuch& k, const Einstellungen& e, int jahr);

// Credit plus debit from `von` to `bis` (day numbers, time of day ignored). Throws ZinsFehler.
std::int64_t GesamtzinsBerechnen(const Kontobuch& k, const Einstellungen& e, double von, double bis);

}  // namespace verdalo
