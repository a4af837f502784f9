#pragma once
// The content of the two booking grids, computed from the sorted table and the settings;
// the main window only displays it. Texts are UTF-8.

#include <string>
#include <vector>

#include "basis/zellentabelle.h"
#include "ledger/summen.h"

namespace verdalo {

struct Kontobuch;
struct Einstellungen;
struct Waehrungsanzeige;

enum class Ausrichtung { Links, Rechts, Mitte };

inline constexpr int GridStandardSpaltenbreite = 64;

struct GridSpalte {
    std::string titel;
    Ausrichtung titelAusrichtung = Ausrichtung::Mitte;
    Ausrichtung zellAusrichtung = Ausrichtung::Mitte;
    int breite = GridStandardSpaltenbreite;
    bool grau = false;  // the running balance: grey with white text, title black
    bool fett = false;  // bold cells; the title keeps the grid's font
};

struct GridInhalt {
    std::vector<GridSpalte> spalten;
    // Row 0 holds the titles; a grid without data keeps one empty data row.
    Zellentabelle zeilen;
    int zeilenhoehe = 18;
};

struct Tabellenanzeige {
    std::string gruppe1Titel;  // "Getätigte Buchungen - <file>"
    GridInhalt Stringgrid1;
    GridInhalt StringGrid2;
    Summenanzeige summen;
    bool PSummeG = true, PSummeZ = true, PSummeL = true;
    bool kontostandBoxenSichtbar = true;  // RBDMKontostand / RBEURKontostand
    int PKontostandLinks = 0;             // left of the balance check boxes
    int PBetragLinks = 0;                 // left of the amount check boxes
    std::string waehrung;                 // caption of the base-currency boxes
    std::string fontName;
    int fontSize = 9;
};

// The columns of the executed grid and where the check box panels stand.
void Spaltenlayout1(const Einstellungen& e, GridInhalt& g, Tabellenanzeige& a);
void Spaltenlayout2(const Einstellungen& e, GridInhalt& g);

// Fills both grids, the running balance and the sums. `jetzt` is date and time.
Tabellenanzeige TabellenFuellen(const Kontobuch& k, const Einstellungen& e, const Waehrungsanzeige& w,
                                const std::string& kontodatei, double jetzt);

}  // namespace verdalo

namespace verdalo {
// After the user resized columns: widths of the grid's columns in their current order
// go into the width settings (executed grid by title, planned grid by position).
void Spaltenbreiten1Merken(Einstellungen& e, const std::vector<int>& breiten);
void Spaltenbreiten2Merken(Einstellungen& e, const std::vector<int>& breiten);
}  // namespace verdalo
