/*
 * Moves grid contents computed by the core into a TImpStringgrid and sizes its columns.
 * SpaltenAnwenden sets the font, column count, row height and each column's look; GridAnwenden
 * then fills the rows. Inhaltsbreiten measures what each column's title and cells need.
 * SpaltenbreitenEinpassen combines those needs with the stored widths through SpaltenEinpassen. It
 * writes back only the widths that changed, for columns the grid already has, so SpaltenAnwenden
 * must have run first.
 */
#include "fenster/tabellen_anzeige.h"

#include <QFont>
#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>
#include <array>

#include "fenster/qtext.h"
#include "programm/fenstermasse.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {

namespace {
// Mitte, and any value outside the listed cases, centres the text.
Qt::Alignment QtAusrichtung(Ausrichtung a) {
    switch (a) {
        case Ausrichtung::Links: return Qt::AlignLeft | Qt::AlignVCenter;
        case Ausrichtung::Rechts: return Qt::AlignRight | Qt::AlignVCenter;
        case Ausrichtung::Mitte: break;
    }
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

// The width the grid has for its columns: inside the frame, beside the vertical scroll bar.
// Before the grid is shown its viewport is not laid out yet; the scroll bar is then reckoned in.
int Sichtbreite(const TImpStringgrid& grid) {
    // Once the grid is shown, the viewport width is exact.
    if (grid.isVisible()) return grid.viewport()->width();
    // For example, a 500-pixel grid with a 1-pixel frame and a 15-pixel scroll bar has 483 pixels
    // for its columns.
    return grid.width() - 2 * grid.frameWidth() - grid.verticalScrollBar()->sizeHint().width();
}
}  // namespace

void SpaltenAnwenden(TImpStringgrid& grid, const GridInhalt& inhalt, const QFont& schrift) {
    const int n = static_cast<int>(inhalt.spalten.size());
    grid.setFont(schrift);
    grid.setColCount(n);
    grid.setDefaultRowHeight(inhalt.zeilenhoehe);
    for (int i = 0; i < n; ++i) {
        const GridSpalte& s = inhalt.spalten[static_cast<std::size_t>(i)];
        TImpColumn& c = grid.Column(i);
        // Reset first, so that a column reused from earlier contents keeps no grey colour or bold
        // font from them.
        c.ResetToDefaults();
        c.setAlignment(QtAusrichtung(s.zellAusrichtung));
        c.Title().setAlignment(QtAusrichtung(s.titelAusrichtung));
        c.Title().setCaption(QText(s.titel));
        if (s.grau) {
            c.setColor(QColor(0x80, 0x80, 0x80));
            c.setFontColor(Qt::white);
        }
        if (s.fett) {
            QFont f = schrift;
            f.setBold(true);
            c.setFont(f);
            // In a bold column, only the cells are bold; the title keeps the normal font.
            c.Title().setFont(schrift);
        }
        // This is the stored width; SpaltenbreitenEinpassen may replace it later.
        grid.setColWidths(i, s.breite);
    }
}

void GridAnwenden(TImpStringgrid& grid, const GridInhalt& inhalt, const QFont& schrift) {
    SpaltenAnwenden(grid, inhalt, schrift);
    grid.Fuellen(inhalt.zeilen);
}

std::vector<int> Inhaltsbreiten(const TImpStringgrid& grid, const GridInhalt& inhalt, const std::vector<bool>& mitPfeil) {
    std::vector<int> breiten;
    const int zugabe = TImpStringgrid::TextZugabe;
    for (std::size_t c = 0; c < inhalt.spalten.size(); ++c) {
        const GridSpalte& s = inhalt.spalten[c];
        QFont zelle = grid.font();
        zelle.setBold(s.fett);
        // Titles are measured in the grid's font, and cells in the same font made bold where the
        // column is bold.
        const QFontMetrics titel(grid.font()), fm(zelle);
        int breite = titel.horizontalAdvance(QText(s.titel)) + zugabe;
        // A mitPfeil shorter than the columns gives no arrow room to the columns beyond its end.
        if (c < mitPfeil.size() && mitPfeil[c]) breite += grid.SortierpfeilBreite();
        // A free text may be cut in its cell; the user widens its column when needed.
        if (!SpalteDehnbar(s.titel)) {
            // Thousands of amounts and dates: shaping each one took most of opening an
            // account. Their Latin-1 characters are added up from a table of advances, and
            // the widest text is shaped once to be exact.
            std::array<int, 256> vorschub{};
            // -1 marks a character not yet measured; each of the 256 codes is measured at most
            // once per column.
            vorschub.fill(-1);
            auto zeichenbreite = [&](char16_t u) {
                if (vorschub[u] < 0) vorschub[u] = fm.horizontalAdvance(QChar(u));
                return vorschub[u];
            };
            int breitesteSumme = -1;
            std::string_view breitester;
            // Rows are measured from index 1 on; row 0 is left out.
            for (std::size_t r = 1; r < inhalt.zeilen.zeilen(); ++r) {
                const std::string_view text = inhalt.zeilen.zelle(r, c);
                if (text.empty()) continue;
                // Straight from the UTF-8 bytes: ASCII and the two-byte Latin-1 letters.
                int summe = 0;
                for (std::size_t i = 0; i < text.size();) {
                    const auto b = static_cast<unsigned char>(text[i]);
                    if (b < 0x80) {
                        summe += zeichenbreite(b);
                        ++i;
                    } else if ((b == 0xC2 || b == 0xC3) && i + 1 < text.size()) {
                        // Only C2 and C3 lead bytes are decoded here, giving code points 0x80 to
                        // 0xFF, so the table index stays below 256. For example, "ä" (C3 A4) gives
                        // (0x03 << 6) | 0x24 = 0xE4. A lead byte with no byte after it falls to
                        // the else branch.
                        summe += zeichenbreite(static_cast<char16_t>(((b & 0x1F) << 6) |
                                                                     (static_cast<unsigned char>(text[i + 1]) & 0x3F)));
                        i += 2;
                    } else {
                        // Any other character makes Qt shape the whole text, and that exact width
                        // replaces the partial sum.
                        summe = fm.horizontalAdvance(QText(text));
                        break;
                    }
                }
                // With a strict comparison, the first of several equally wide texts is kept.
                if (summe > breitesteSumme) {
                    breitesteSumme = summe;
                    breitester = text;
                }
            }
            // Sums of single advances ignore kerning, so the widest text is shaped once and the
            // larger width wins. If every cell is empty, the title width alone stands.
            if (!breitester.empty())
                breite = std::max(breite, std::max(breitesteSumme, fm.horizontalAdvance(QText(breitester))) + zugabe);
        }
        breiten.push_back(breite);
    }
    return breiten;
}

int SpaltenbreitenEinpassen(TImpStringgrid& grid, const GridInhalt& inhalt, const std::vector<int>& inhaltsbreiten,
                     std::optional<std::size_t> festgehalten) {
    std::vector<Spaltenbedarf> bedarf;
    for (std::size_t c = 0; c < inhalt.spalten.size(); ++c) {
        const GridSpalte& s = inhalt.spalten[c];
        // A column with no entry in inhaltsbreiten counts as needing 0.
        bedarf.push_back({s.breite, c < inhaltsbreiten.size() ? inhaltsbreiten[c] : 0, SpalteDehnbar(s.titel)});
    }
    const Spalteneinpassung e = SpaltenEinpassen(bedarf, Sichtbreite(grid), festgehalten);
    // Widths are written only for columns the grid has, and only where they differ, so unchanged
    // columns cause no relayout.
    for (std::size_t c = 0; c < e.breiten.size() && static_cast<int>(c) < grid.ColCount(); ++c)
        if (grid.ColWidths(static_cast<int>(c)) != e.breiten[c]) grid.setColWidths(static_cast<int>(c), e.breiten[c]);
    // The core's minimum plus both frame sides and the scroll bar, the same allowance Sichtbreite
    // makes before the grid is shown.
    const int mindest = e.mindestbreite + 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    grid.setMinimumWidth(mindest);
    return mindest;
}

}  // namespace verdalo
