#pragma once
// The booking sort as the program always did it: a plain selection sort with exchange at
// every level (quadratic). Kept in the tests as the reference whose slot order the
// production sort (ledger/sortierung) has to reproduce exactly.

#include "ledger/sortierung.h"

namespace verdalo::test {

Gruppengrenzen BuchungenSortierenReferenz(Kontobuch& k, const Einstellungen& e);

}  // namespace verdalo::test
