#pragma once
// The program-wide state: one object created in main() and handed to every window and
// use case that needs it. The document (Buchungen, Anzahl) is its base, so the functions
// that work on the bookings alone take it without the rest.

#include <cstdint>
#include <memory>
#include <string>

#include "ledger/buchungstabelle.h"
#include "settings/einstellungen.h"

namespace verdalo {

class Dateisperre;

struct Programmzustand : Kontobuch {
    std::string Kontodatei;  // full path of the open account file, empty when none
    // The last account when it could not be opened at start-up (a disk not mounted, say):
    // it stays remembered for the next start until another account is opened.
    std::string DateiNichtGeoeffnet;
    // Held while the account is open, so that no other program writes into it meanwhile.
    std::shared_ptr<Dateisperre> kontosperre;
    bool kontenverzeichnisGemeldet = false;  // a broken account directory is reported once

    Einstellungen einstellungen;
    Waehrungsanzeige anzeige;
    bool RB20 = true;        // payment forms: form size 20 (else 24)

    std::int32_t Fehlernummer = 0;
    std::string Fehlertext;

    std::int64_t SummeGetaetigt = 0;
    std::int64_t SummeGeplant = 0;
};

}  // namespace verdalo
