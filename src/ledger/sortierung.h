#pragma once
// The one order in which the booking table is read: start balance and executed bookings,
// then planned bookings, then standing orders, each group by its own key.

#include <cstddef>

namespace verdalo {

struct Kontobuch;
struct Einstellungen;

struct Gruppengrenzen {
    std::size_t ErsteGetaetigt = 0, LetzteGetaetigt = 0;
    std::size_t ErsteGeplant = 0, LetzteGeplant = 0;
    std::size_t ErsterDauerauftrag = 0, LetzterDauerauftrag = 0;
};

// Sorts at every level into exactly the slot order of a plain selection sort with exchange,
// whose exchanges decide the order of equal keys, which the program has always shown. It computes that order in O(n log n) instead of running the quadratic procedure.
Gruppengrenzen BuchungenSortieren(Kontobuch& k, const Einstellungen& e);

}  // namespace verdalo
