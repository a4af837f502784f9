#pragma once
// The ways to choose the account to work on: a known account, the open dialog, a new
// account file, and the last account at start-up.

#include <optional>
#include <string>

#include "ledger/kontodatei.h"
#include "ledger/tabelleninhalt.h"

namespace verdalo {

struct Programmzustand;
struct Umgebung;

// Puts a table that was read into the state, then runs the standing-order catch-up.
void KontodateiUebernehmen(Programmzustand& z, Umgebung& u, GeleseneKontodatei gelesen);
// Replaces the table by the file's content, then runs the standing-order catch-up.
// A failed read leaves table, Anzahl and Kontodatei exactly as before.
void KontodateiLaden(Programmzustand& z, Umgebung& u, const std::string& pfad);

// Both grids, the running balance and the sums of the open account; keeps SummeGetaetigt
// and SummeGeplant. `jetzt` is date and time.
Tabellenanzeige TabellenFuellen(Programmzustand& z, double jetzt);

// Writes "Pfad" (the data directory) into the program key; error 341 when that fails.
void ProgrammpfadMerken(Programmzustand& z, Umgebung& u);

// Opens a known account: a bare file name is looked up in the data directory ("Pfad"),
// a path is taken as it is. Remembers it as the last account, reads its settings, loads
// it with the standing-order catch-up, sorts, fills and updates its directory entry.
// An unexpected failure is shown as the general error; when the file cannot be read,
// the open account, its table and settings stay as they were. nullopt: nothing opened.
std::optional<Tabellenanzeige> BekanntesKontoOeffnen(Programmzustand& z, Umgebung& u, const std::string& datei);

// Asks for a file with the open dialog; a name ending in "kb" is converted first.
std::optional<Tabellenanzeige> KontoOeffnenUeberDialog(Programmzustand& z, Umgebung& u);

// A file the user chose: a name ending in "kb" is converted first, then opened.
std::optional<Tabellenanzeige> GewaehlteDateiOeffnen(Programmzustand& z, Umgebung& u, const std::string& datei);

// Asks for a new file with the save dialog, writes the settings under its key, creates
// the empty file and loads it. The caller then shows the start balance dialog and the
// account holder data.
std::optional<Tabellenanzeige> NeuesKontoAnlegen(Programmzustand& z, Umgebung& u);

// Start-up: reopens the account named by "Datei". Any failure is silent; nullopt then.
std::optional<Tabellenanzeige> LetztesKontoOeffnen(Programmzustand& z, Umgebung& u);
// The last account stays unopened this time: no account is open, and "Datei" still names it,
// so the next start opens it again.
void LetztesKontoZurueckstellen(Programmzustand& z);

// Updates the directory entry of the open account; failures are shown as general error.
void KontoverzeichnisAktualisieren(Programmzustand& z, Umgebung& u);

// A file name without an extension gets ".vrd".
std::string MitKontoEndung(const std::string& datei);

// Full, normalised path of a file as it is stored in "Datei" and the settings keys.
std::string VollerPfad(const std::string& datei);

}  // namespace verdalo
