#pragma once
// The font of the booking grids, as the user chose it in the options.

#include <QFont>

namespace verdalo {

struct Einstellungen;

QFont Tabellenschrift(const Einstellungen& e);

}  // namespace verdalo
