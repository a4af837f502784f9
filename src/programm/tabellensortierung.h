#pragma once
// Sorting from the booking grids: a click on a column title chooses the order, as the
// options dialog would, and the title of the order's key shows its direction.

#include <optional>
#include <string>

namespace verdalo {

struct Einstellungen;
struct Programmzustand;
struct Umgebung;

enum class Tabellenart { Getaetigt, Geplant };

// Which title shows the sort arrow, pointing up for ascending order.
struct Sortierpfeil {
    std::string titel;
    bool aufsteigend = true;
};

// The executed grid sorts by "Auszugsnr." (SortBy "normal"), "Auszugsdatum" ("ad") or
// "Wertdatum" ("wd"); the planned grid only by "Wertdatum".
bool TitelSortierbar(Tabellenart t, const std::string& titel);

// The title of the current key and its direction (Sort1 for the executed, Sort2 for the
// planned grid).
Sortierpfeil SortierpfeilFuer(const Einstellungen& e, Tabellenart t);

// What a click on a title does to the settings: another key becomes SortBy; the current
// key's title turns the grid's direction round. False when the title does not sort.
bool SortierungNachTitelWaehlen(Einstellungen& e, Tabellenart t, const std::string& titel);

// The whole step behind the click: the choice, the table sorted, every setting written
// as the options dialog writes them. False when nothing changed.
bool NachTitelSortieren(Programmzustand& z, Umgebung& u, Tabellenart t, const std::string& titel);

}  // namespace verdalo
