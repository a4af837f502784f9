#pragma once
// Puts the grid contents computed by the core into a TImpStringgrid.

#include <cstddef>
#include <optional>
#include <vector>

#include "ledger/tabelleninhalt.h"

class QFont;

namespace verdalo {

class TImpStringgrid;

// Columns (titles, widths, alignments, the grey balance column) and row height.
void SpaltenAnwenden(TImpStringgrid& grid, const GridInhalt& inhalt, const QFont& schrift);
// Columns and all rows.
void GridAnwenden(TImpStringgrid& grid, const GridInhalt& inhalt, const QFont& schrift);

// What each column needs, in the grid's font, so that its title and every cell can be read
// in full; titles with `mitPfeil` leave room for the sort arrow.
std::vector<int> Inhaltsbreiten(const TImpStringgrid& grid, const GridInhalt& inhalt, const std::vector<bool>& mitPfeil);

// Widths that fill the grid's visible width (programm/fenstermasse.h, SpaltenEinpassen) from
// the stored widths in `inhalt` and the measured needs. Sets the grid's minimum width to
// what shows every column in full and returns it.
int SpaltenbreitenEinpassen(TImpStringgrid& grid, const GridInhalt& inhalt, const std::vector<int>& inhaltsbreiten,
                     std::optional<std::size_t> festgehalten = std::nullopt);

}  // namespace verdalo
