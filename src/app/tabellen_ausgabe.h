#pragma once
// Both booking tables and the sums as verdalo-cli prints them: cells separated by TAB.

#include <ostream>

#include "ledger/tabelleninhalt.h"

namespace verdalo {

void ZeilenAusgeben(std::ostream& aus, const GridInhalt& g);
void TabellenAusgeben(std::ostream& aus, const Tabellenanzeige& a);

}  // namespace verdalo
