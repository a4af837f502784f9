/*
 * Writes both booking grids and the sum lines as text sections: one line per grid row, a TAB
 * between cells.
 */
#include "app/tabellen_ausgabe.h"

namespace verdalo {

void ZeilenAusgeben(std::ostream& aus, const GridInhalt& g) {
    for (std::size_t r = 0; r < g.zeilen.zeilen(); ++r) {
        // The TAB goes before every cell but the first, so a row a, b, c becomes "a\tb\tc" with no
        // trailing TAB.
        for (std::size_t c = 0; c < g.zeilen.spalten(); ++c) aus << (c ? "\t" : "") << g.zeilen.zelle(r, c);
        aus << '\n';
    }
}

void TabellenAusgeben(std::ostream& aus, const Tabellenanzeige& a) {
    aus << "[Getätigte Buchungen]\n";
    ZeilenAusgeben(aus, a.Stringgrid1);
    aus << "[Geplante Buchungen]\n";
    ZeilenAusgeben(aus, a.StringGrid2);
    aus << "[Summen]\n";
    const Summenanzeige& s = a.summen;
    // Each sum line appears only when its flag in the display is set, the total only when it is
    // also visible; the last line is always written.
    if (a.PSummeG) aus << "ESumme: " << s.ESumme << '\n';
    if (a.PSummeZ) aus << "ESumme2: " << s.ESumme2 << '\n';
    if (a.PSummeL && s.gesamtSichtbar) aus << s.LSummeGes << ' ' << s.EGesSumme << '\n';
    aus << s.LSummeH << ' ' << s.STSummeH << '\n';
}

}  // namespace verdalo
