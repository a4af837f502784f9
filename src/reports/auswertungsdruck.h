#pragma once
// The printout of an evaluation: the executed hits with their sum, the planned hits with
// theirs and the grand total, on the pages of the booking printout.

#include <string>

#include "reports/auswertung.h"
#include "reports/buchungsdruck.h"

namespace verdalo {

// The dialog's choices: titles and currency. The columns follow the settings, so that the
// positions and the cells printed into them stay in step.
struct Auswertungsdruckwahl {
    bool RBEUR = false;
    std::string titel1 = DruckTitelStandard1;
    std::string titel2 = DruckTitelStandard2;
    bool CBDateiname = true;
    bool CBSeitenzahl = true;
};

// The column choice of the printout: statement and booking dates as the main window shows
// them, sender/recipient and purpose always, no running balance.
Druckauswahl AuswertungsSpalten(const Einstellungen& e, const Auswertungsdruckwahl& w);

// Whether an executed or planned booking is a hit (else there is nothing to print).
bool AuswertungHatTreffer(const Kontobuch& k, const Suchauswahl& suche, Treffertest test);

// False when no executed or planned booking is a hit (nothing is drawn then).
bool AuswertungDrucken(Druckflaeche& f, const Kontobuch& k, const Einstellungen& e, const std::string& kontodatei,
                       const Suchauswahl& suche, Treffertest test, const Auswertungsdruckwahl& w);

}  // namespace verdalo
