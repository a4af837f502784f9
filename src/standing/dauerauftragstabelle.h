#pragma once
// The content of the standing orders grid, computed from the table and the settings;
// the standing orders window only displays it. Texts are UTF-8.

#include "ledger/tabelleninhalt.h"

namespace verdalo {

struct Kontobuch;
struct Einstellungen;

// Row 0 holds the titles, then one row per standing order in table order (grid row r is
// the r-th standing order); without orders one empty data row.
GridInhalt DauerauftragsTabelle(const Kontobuch& k, const Einstellungen& e);

}  // namespace verdalo
