#pragma once
// Puts the grid contents computed by the core into a TImpStringgrid.

#include "ledger/tabelleninhalt.h"

class QFont;

namespace verdalo {

class TImpStringgrid;

// Columns (titles, widths, alignments, the grey balance column) and row height.
void SpaltenAnwenden(TImpStringgrid& grid, const GridInhalt& inhalt, const QFont& schrift);
// Columns and all rows.
void GridAnwenden(TImpStringgrid& grid, const GridInhalt& inhalt, const QFont& schrift);

}  // namespace verdalo
