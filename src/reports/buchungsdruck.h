#pragma once
// The printout of the booking tables: column positions, the two heading blocks and the
// whole print run, laid out against the drawing surface. Used by the print dialog and by
// verdalo-cli; the evaluation printout shares the geometry and the headings.

#include <cstdint>
#include <optional>
#include <string>

#include "basis/zahlenformat.h"
#include "platform/druck.h"

namespace verdalo {

struct Kontobuch;
struct Einstellungen;
class Registry;

inline constexpr const char* DruckTitelStandard1 = "Verdalo - Getätigte Buchungen";
inline constexpr const char* DruckTitelStandard2 = "Verdalo - Geplante Buchungen";
inline constexpr const char* DruckAuftragstitel = "Verdalo - Kontenübersicht";
// No row, sum or grand total starts lower than this below the top of a page.
inline constexpr int DruckSchwelle = 2500;

// The choices of the print dialog.
struct Druckauswahl {
    bool CBG = true;  // executed table
    bool CBZ = true;  // planned table
    bool CBDateiname = true;
    bool CBSeitenzahl = true;
    bool CBAuszugsdaten = true;
    bool CBAbsender = true;
    bool CBVerwendungszweck = true;
    bool CBBuchungsdatum = true;
    bool CBKontostand = true;
    bool RBEUR = false;  // amounts in euro, else in the base currency
    double von = 0;      // first value date (its time is ignored)
    double bis = 0;      // last value date, inclusive
    std::string titel1 = DruckTitelStandard1;
    std::string titel2 = DruckTitelStandard2;
};

// Column positions in 0.1 mm; a column not chosen has none.
struct Druckspalten {
    // executed table
    std::optional<int> auszug, auszugsdatum;
    int wertdatum = 0, buchungsart = 0;
    std::optional<int> absender, zweck, buchungsdatum;
    int vorzeichen = 0, betrag = 0;
    std::optional<int> kontostand;
    int h = 0;  // width of a date column
    // planned table
    int wertdatum2 = 0, buchungsart2 = 0;
    std::optional<int> absender2, zweck2;
    int vorzeichen2 = 0, betrag2 = 0;
    std::optional<int> kontostand2;
};

Druckspalten SpaltenBerechnen(const Druckauswahl& a);

// The earliest and latest value date among executed and planned bookings.
struct Druckzeitraum {
    double frueheste = 0;
    double spaeteste = 0;
};
std::optional<Druckzeitraum> ZeitraumErmitteln(const Kontobuch& k);

// What the dialog does on show with the column boxes: a column the settings switch off
// in the main window is unchecked; nothing is checked here.
void SpaltenwahlAnpassen(Druckauswahl& a, const Einstellungen& e);

// Whether a booking of that kind has its value date in the chosen period.
bool TabelleHatZeilen(const Kontobuch& k, std::uint8_t satzart, const Druckauswahl& a);

// The stored titles of an account ("Titel1", "Titel2"); nullopt when the key cannot be
// opened (then the dialog shows error 131).
struct Drucktitel {
    std::string titel1 = DruckTitelStandard1;
    std::string titel2 = DruckTitelStandard2;
};
std::optional<Drucktitel> DrucktitelLesen(Registry& r, const std::string& kontodatei);
// false when the key cannot be written (error 133).
bool DrucktitelSchreiben(Registry& r, const std::string& kontodatei, const Drucktitel& t);

// The whole print run onto the surface. `druckeG`/`druckeZ`: the tables that are printed
// (the dialog clears a flag when its table has no row in the period). `frueheste`: the
// earliest value date kept when the dialog was shown (the start balance rule).
struct Druckauftrag {
    const Kontobuch& konto;
    const Druckauswahl& auswahl;
    Waehrungsangabe waehrung;
    std::string kontodatei;
    double frueheste = 0;
    bool druckeG = true;
    bool druckeZ = true;
};
void TabellenDrucken(Druckflaeche& f, const Druckauftrag& auftrag);

// The print run as the dialog's OK starts it: the flags follow the boxes, cleared for a
// table without a row in the period.
void BuchungenDrucken(Druckflaeche& f, const Kontobuch& k, const Druckauswahl& a, const Einstellungen& e,
                      const std::string& kontodatei, double frueheste);

}  // namespace verdalo
