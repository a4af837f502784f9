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

// A plain selection sort at every level; its exchanges decide the order of equal keys,
// which the program has always shown, so it is kept as it is.
Gruppengrenzen BuchungenSortieren(Kontobuch& k, const Einstellungen& e);

}  // namespace verdalo
