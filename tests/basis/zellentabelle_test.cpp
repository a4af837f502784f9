/*
 * Tests Zellentabelle against a plain model, a vector of string rows. Random sequences of row
 * appends, cell writes, self-copies, resizes, clearing and compaction must leave table and model
 * identical. Writes outside the table are included and must be ignored. Copies must be independent
 * of the original, and a moved-from table must be empty and usable again.
 */
#include "basis/zellentabelle.h"

#include <gtest/gtest.h>

#include <random>

namespace verdalo {
namespace {

using Zeilen = std::vector<std::vector<std::string>>;

// The plain picture of the same table: a vector of rows of strings.
void Vergleichen(const Zellentabelle& t, const Zeilen& z, std::size_t spalten) {
    ASSERT_EQ(t.zeilen(), z.size());
    ASSERT_EQ(t.spalten(), spalten);
    for (std::size_t r = 0; r < z.size(); ++r) {
        EXPECT_EQ(t.zeile(r), z[r]) << "Zeile " << r;
        EXPECT_EQ(t.zelle(r, spalten), "");  // beyond the columns
    }
    EXPECT_EQ(t.zelle(z.size(), 0), "");  // beyond the rows
}

TEST(Zellentabelle, ZufaelligeAenderungenWieInEinerTabelleVonTexten) {
    std::mt19937 zufall(20261213);
    const std::vector<std::string> texte = {"", "1", "01.02.2003", "-1.234,56 DM", "Verwendungszweck Nummer 17",
                                            "Überweisung an Müller", std::string(40, 'x')};
    auto text = [&] { return texte[zufall() % texte.size()]; };
    for (int runde = 0; runde < 200; ++runde) {
        std::size_t spalten = 1 + zufall() % 6;
        Zellentabelle t(0, spalten);
        Zeilen z;
        for (int schritt = 0; schritt < 300; ++schritt) {
            switch (zufall() % 7) {
                // A row may have up to spalten + 1 cells. The model pads or cuts it to the column
                // count, and the table must do the same.
                case 0: case 1: {  // a row, sometimes too short or too long
                    std::vector<std::string> zeile(zufall() % (spalten + 2));
                    for (auto& s : zeile) s = text();
                    t.zeileAnhaengen(zeile);
                    zeile.resize(spalten);
                    z.push_back(zeile);
                    break;
                }
                case 2: case 3: {  // a cell, also outside the table
                    const std::size_t r = zufall() % (z.size() + 1), c = zufall() % (spalten + 1);
                    const std::string s = text();
                    t.setzen(r, c, s);
                    // An out-of-range write leaves the model untouched, so the table must ignore
                    // it too.
                    if (r < z.size() && c < spalten) z[r][c] = s;
                    break;
                }
                case 4: {  // a cell takes another cell's text
                    if (z.empty()) break;
                    // The source cell may be the target itself. The model copies the text first,
                    // and the table must cope with reading from the cell it writes.
                    const std::size_t r = zufall() % z.size(), c = zufall() % spalten;
                    const std::size_t r2 = zufall() % z.size(), c2 = zufall() % spalten;
                    t.setzen(r, c, t.zelle(r2, c2));
                    z[r][c] = std::string(z[r2][c2]);
                    break;
                }
                case 5: {
                    const std::size_t zeilen = zufall() % (z.size() + 3);
                    spalten = 1 + zufall() % 6;
                    // Rows and columns change at once. New cells in the model are empty strings.
                    t.groesseAendern(zeilen, spalten);
                    z.resize(zeilen);
                    for (auto& zeile : z) zeile.resize(spalten);
                    break;
                }
                case 6:
                    if (zufall() % 4 == 0) {
                        const std::size_t ab = zufall() % (z.size() + 1);
                        // Rows from ab onward stay in place but become empty at the current width.
                        t.leeren(ab);
                        for (std::size_t r = ab; r < z.size(); ++r) z[r] = std::vector<std::string>(spalten);
                    } else {
                        // Compaction must not change any cell as seen through zelle.
                        t.verdichten();
                    }
                    break;
            }
        }
        SCOPED_TRACE(runde);
        Vergleichen(t, z, spalten);
        // Stops after the first failing round to keep the output short.
        if (HasFailure()) return;
    }
}

TEST(Zellentabelle, KopieUndUebergabe) {
    Zellentabelle t = Zellentabelle::AusZeilen({{"Wertdatum", "Betrag"}, {"01.01.2026"}, {"a", "b", "c"}});
    Vergleichen(t, {{"Wertdatum", "Betrag", ""}, {"01.01.2026", "", ""}, {"a", "b", "c"}}, 3);
    Zellentabelle kopie = t;
    kopie.setzen(0, 0, "Datum");
    // Writing to the copy must leave the original unchanged.
    EXPECT_EQ(t.zelle(0, 0), "Wertdatum");
    EXPECT_FALSE(kopie == t);
    Zellentabelle uebernommen = std::move(t);
    EXPECT_EQ(uebernommen.zelle(2, 2), "c");
    // What was given away is an empty table that can be filled again.
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.zelle(0, 0), "");
    t.groesseAendern(1, 2);
    t.setzen(0, 1, "neu");
    Vergleichen(t, {{"", "neu"}}, 2);
}

}  // namespace
}  // namespace verdalo
