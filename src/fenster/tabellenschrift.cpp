#include "fenster/tabellenschrift.h"

#include "fenster/qtext.h"
#include "settings/einstellungen.h"

namespace verdalo {

QFont Tabellenschrift(const Einstellungen& e) {
    QFont f(QText(e.FontName));
    // Without a usable size in the store, the grids keep the default of 9 points.
    f.setPointSize(e.FontSize > 0 ? e.FontSize : 9);
    return f;
}

}  // namespace verdalo
