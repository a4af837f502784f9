#pragma once
// Start-up and shut-down of the program, and the checks the main window's commands make
// before they open a window.

#include <optional>
#include <string>
#include <vector>

#include "ledger/tabelleninhalt.h"

namespace verdalo {

struct Programmzustand;
struct Umgebung;
struct Kontobuch;

struct Fenstergroesse {
    int breite = 750;
    int hoehe = 525;
    bool gespeichert = false;  // read from the store (else the defaults above)
};

// Before the start window: no account, settings read, the data directory written as
// "Pfad", and the window size of the last run (error 341 when the store fails).
Fenstergroesse ProgrammStarten(Programmzustand& z, Umgebung& u);

// Which account the start opens: the one open last ("Datei"), or none because the program
// was started with an account file, which the window then opens (an old file asks questions).
enum class Startkonto { Letztes, AusDemAufruf };

// After the start window (at once when none is shown): the account directory is loaded
// (created when missing; a damaged one is reported when an account's entry cannot be
// updated), then, for Startkonto::Letztes, the account named by "Datei" is opened again and
// its directory entry updated. nullopt when no account is open afterwards.
std::optional<Tabellenanzeige> NachDemStartfenster(Programmzustand& z, Umgebung& u, Startkonto konto);
// The second step alone.
std::optional<Tabellenanzeige> LetztesKontoWiederOeffnen(Programmzustand& z, Umgebung& u);

// Start-up as far as it needs no window, so that it can run while the window system starts:
// ProgrammStarten, then, unless a start window is due (it may ask for the password first),
// NachDemStartfenster.
struct Startvorlauf {
    Fenstergroesse groesse;
    bool startfensterZuerst = false;  // the account is opened after the start window
    Startkonto konto = Startkonto::Letztes;
    std::optional<Tabellenanzeige> anzeige;  // the last account, when it was opened
};
Startvorlauf StartOhneFenster(Programmzustand& z, Umgebung& u, Startkonto konto = Startkonto::Letztes);

// Shut-down: the window size (error 347 when the store fails), then every setting.
void ProgrammBeenden(Programmzustand& z, Umgebung& u, Fenstergroesse g);

// The items of the "Konten" menu: the account files (*.vrd, any letter case) of a
// directory, sorted by name without regard to case, at most 1001.
std::vector<std::string> KontendateienImVerzeichnis(const std::string& verzeichnis);

// Whether the table holds a start balance.
bool StartwertVorhanden(const Kontobuch& k);

// Before the interest window: true when there are executed or planned bookings; with an
// account but none of them error 348 is shown. No account or an empty one: false, silently.
bool ZinsberechnungMoeglich(Programmzustand& z, Umgebung& u, bool kontoOffen);

// The last step of a new account: the account holder data belong to the account before,
// so the new one starts without; its directory entry is written.
void NeuesKontoAbschliessen(Programmzustand& z, Umgebung& u);

}  // namespace verdalo
