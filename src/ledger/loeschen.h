#pragma once
// Which slot a grid row shows, and taking a booking out of the table.

#include <cstddef>

namespace verdalo {

struct Kontobuch;

// The slot shown in row `zeile` (1-based) of the executed grid (start balance and executed
// bookings) or of the planned grid; 0 when there is no such row.
std::size_t SlotDerZeile(const Kontobuch& k, int zeile, bool geplant);

// The last occupied slot moves into the removed one; that slot becomes free, Anzahl - 1.
// A slot outside 1..Anzahl: false, nothing changes.
bool SlotEntfernen(Kontobuch& k, std::size_t slot);

}  // namespace verdalo
