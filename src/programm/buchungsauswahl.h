#pragma once
// Which row of a booking grid the user should see: the newest booking after an account is
// opened, the booking just entered, changed or moved after a change.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "programm/tabellensortierung.h"

namespace verdalo {

struct Kontobuch;
struct Einstellungen;
struct TBuchung;

struct Gridzeile {
    Tabellenart tabelle = Tabellenart::Getaetigt;
    int zeile = 0;  // 1 = first data row
};

// The row that shows a slot: start balance and executed bookings in the executed grid,
// planned bookings in the planned grid; nullopt for standing orders and free slots.
std::optional<Gridzeile> ZeileDesSlots(const Kontobuch& k, std::size_t slot);

// The newest booking of a grid: its last row in ascending order, its first in descending
// order; 0 when the grid has no booking.
int NeuesteZeile(const Kontobuch& k, const Einstellungen& e, Tabellenart t);

// Where a booking is shown, the first one equal to it; nullopt when the table has none.
std::optional<Gridzeile> ZeileDerBuchung(const Kontobuch& k, const TBuchung& b);

// What the grids showed, small enough to keep: a fingerprint of each record, sorted.
struct Buchungsabdruck {
    std::vector<std::uint64_t> saetze;
};
Buchungsabdruck AbdruckNehmen(const Kontobuch& k);

// The booking that `nachher` holds and `vorher` did not (new, changed, moved), where it is
// shown now; nullopt when there is none (a deletion). Of several, the last one of the
// executed grid is taken, else the last one of the planned grid.
std::optional<Gridzeile> GeaenderteBuchung(const Buchungsabdruck& vorher, const Kontobuch& nachher);
std::optional<Gridzeile> GeaenderteBuchung(const Kontobuch& vorher, const Kontobuch& nachher);

}  // namespace verdalo
