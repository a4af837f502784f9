// Column widths measured from the cells: every text of a measured column fits in full.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "fenster/qtext.h"
#include "fenster/tabellen_anzeige.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

TEST(Inhaltsbreiten, JederGemesseneTextPasstGanz) {
    GridInhalt g;
    g.spalten = {GridSpalte{"Wertdatum"}, GridSpalte{"Betrag"}, GridSpalte{"Kontostand"}};
    g.zeilen = Zellentabelle(0, 3);
    g.zeilen.zeileAnhaengen({"Wertdatum", "Betrag", "Kontostand"});
    // Kerned pairs, wide and narrow digits, a character beyond Latin-1, bold cells.
    const std::vector<std::vector<std::string>> zeilen = {
        {"01.01.2026", "1,11 DM", "111.111,11 DM"},
        {"28.08.2088", "88.888.888,88 DM", "-0,01 EUR"},
        {"11.11.1911", "AVAVAVAVAV To", "9.999,99 € = 5.112,92 EUR"},
    };
    for (const auto& z : zeilen) g.zeilen.zeileAnhaengen(z);
    for (bool fett : {false, true}) {
        for (auto& s : g.spalten) s.fett = fett;
        TImpStringgrid grid;
        GridAnwenden(grid, g, grid.font());
        const auto breiten = Inhaltsbreiten(grid, g, std::vector<bool>(3, false));
        QFont zelle = grid.font();
        zelle.setBold(fett);
        const QFontMetrics fm(zelle);
        for (std::size_t c = 0; c < 3; ++c)
            for (const auto& z : zeilen)
                EXPECT_GE(breiten[c], fm.horizontalAdvance(QText(z[c])) + TImpStringgrid::TextZugabe) << z[c];
    }
}

}  // namespace
}  // namespace verdalo
