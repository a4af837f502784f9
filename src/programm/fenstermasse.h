#pragma once
// Sizes of the main window and of the booking grids' columns, as rules on plain numbers:
// the windows measure (screen, fonts) and apply what comes out.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "programm/programmlauf.h"

namespace verdalo {

// What the program has always opened with; a first start never opens smaller.
inline constexpr Fenstergroesse KleinsteStartgroesse{750, 525};

// Without a stored size: two thirds of the available screen, at least KleinsteStartgroesse,
// never more than the screen.
Fenstergroesse StandardFenstergroesse(Fenstergroesse verfuegbar);
// A stored size never beyond the available screen (it may come from a larger screen).
Fenstergroesse FenstergroesseBegrenzen(Fenstergroesse g, Fenstergroesse verfuegbar);
// The main window's size at start: the stored one within the screen, else the default.
Fenstergroesse StartFenstergroesse(const Fenstergroesse& gelesen, Fenstergroesse verfuegbar);

// Room for a window's title beside the window manager's icon and buttons.
int TitelMindestbreite(int titelTextbreite);

// One column of a booking grid, as the window measured it.
struct Spaltenbedarf {
    int gewuenscht = 0;    // the stored width
    int inhalt = 0;        // what the title and the widest cell need to be read in full
    bool dehnbar = false;  // a free text: takes the room that is left, gives way last
};

struct Spalteneinpassung {
    std::vector<int> breiten;
    int mindestbreite = 0;  // the narrowest grid that still shows every column in full
};

// A free-text column never gets narrower than this.
inline constexpr int MindestbreiteTextspalte = 80;

// "Absender/Empfänger" and "Verwendungszweck" are the columns that stretch.
bool SpalteDehnbar(const std::string& titel);

// Widths that fill `verfuegbar` exactly when it lies between the columns' minimum and
// whatever they can take: every column gets at least its content; room to spare goes to
// the free-text columns in proportion to their stored widths; a shortage is taken first
// from what the other columns have beyond their content, then from the free texts.
// `festgehalten`: the column the user has just sized keeps its stored width as far as the
// others still fit; the free texts give way to it first.
Spalteneinpassung SpaltenEinpassen(const std::vector<Spaltenbedarf>& spalten, int verfuegbar,
                                   std::optional<std::size_t> festgehalten = std::nullopt);

}  // namespace verdalo
