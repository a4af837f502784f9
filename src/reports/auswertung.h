#pragma once
// Evaluations: the bookings whose type, sender/recipient or purpose match a search term,
// in the layout of the main window's executed grid, with their signed sum.

#include <cstdint>
#include <string>
#include <string_view>

#include "ledger/tabelleninhalt.h"

namespace verdalo {

struct Kontobuch;
struct Einstellungen;
struct TBuchung;
struct Waehrungsanzeige;

// The controls of the evaluation window the search reads.
struct Suchauswahl {
    std::string Suchstring;  // UTF-8, as typed
    bool RBmit = true;       // contains mode
    bool RBexakt = false;    // equals mode
    bool CBBuchungsart = false;
    bool CBAbsender = false;
    bool CBVerwendung = false;
};

// Upper-casing of the contains mode on Windows-1252 text: a-z and ä ö ü only; ß and
// accented letters stay as they are.
std::string GrossSchreibung(std::string_view cp1252);

// Whether a record is a hit under the controls (standing orders never are).
bool TrefferExakt(const TBuchung& b, const Suchauswahl& s);
bool TrefferEnthalten(const TBuchung& b, const Suchauswahl& s);

using Treffertest = bool (*)(const TBuchung&, const Suchauswahl&);
// The test the chosen mode stands for; nullptr when neither mode is chosen.
Treffertest TreffertestFuer(const Suchauswahl& s);

// The result grid: the executed grid's columns (without the running balance when the
// main window shows one), the hit rows, then an empty row and the sum row.
struct Auswertung {
    GridInhalt grid;
    std::size_t treffer = 0;
    std::int64_t summe = 0;
};
Auswertung AuswertungErstellen(const Kontobuch& k, const Einstellungen& e, const Waehrungsanzeige& w,
                               const Suchauswahl& s);

// The window's width: the executed grid's width plus 20, less its balance column when
// shown, less 15 when that grid counts a scroll bar in its width; never wider than the
// screen's free width `hoechstens`.
int AuswertungsfensterBreite(int gridBreite, int letzteSpalteBreite, bool SummeB, bool gridRollt, int hoechstens);

}  // namespace verdalo
