#pragma once
// The program-wide state: one object created in main() and handed to every window and
// core function that needs it.

#include <cstdint>
#include <string>

#include "ledger/buchungstabelle.h"
#include "settings/einstellungen.h"

namespace verdalo {

// The four currency check boxes of the main window.
struct Waehrungsanzeige {
    bool RBDMBetrag = true;
    bool RBEURBetrag = false;
    bool RBDMKontostand = true;
    bool RBEURKontostand = false;
};

struct Programmzustand {
    Buchungstabelle Buchungen;
    std::uint16_t Anzahl = 0;
    std::string Kontodatei;  // full path of the open account file, empty when none

    Einstellungen einstellungen;
    Waehrungsanzeige anzeige;
    bool RB20 = true;        // payment forms: form size 20 (else 24)

    std::int32_t Fehlernummer = 0;
    std::string Fehlertext;

    std::int64_t SummeGetaetigt = 0;
    std::int64_t SummeGeplant = 0;
};

}  // namespace verdalo
