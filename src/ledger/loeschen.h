#pragma once
// Deleting a booking shown in one of the two grids.

#include <cstddef>

namespace verdalo {

struct Programmzustand;

// The slot shown in row `zeile` (1-based) of the executed grid (start balance and executed
// bookings) or of the planned grid; 0 when there is no such row.
std::size_t SlotDerZeile(const Programmzustand& z, int zeile, bool geplant);

// The last occupied slot moves into the deleted one; the file is rewritten and the table
// sorted (unless told not to). When the file cannot be written the table stays as it was
// (the error is thrown).
void BuchungLoeschen(Programmzustand& z, std::size_t slot, bool sortieren = true);

}  // namespace verdalo
