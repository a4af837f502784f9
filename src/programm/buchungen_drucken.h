#pragma once
// Printing the booking tables, step by step as the print dialog does it: the set-up on
// show (columns the settings switch off, stored titles, the period of all bookings), and
// the print run on OK.

#include <optional>

#include "reports/buchungsdruck.h"

namespace verdalo {

struct Programmzustand;
struct Umgebung;

// What the dialog keeps from its show.
struct Druckdialogstart {
    double frueheste = 0;  // for the start balance rule
    bool TabGepan = true;  // CBZ enabled
};

// FormShow: adjusts the column boxes, reads the titles (error 131 when the account key
// cannot be opened; the titles then stay) and sets the period to the earliest and latest
// value date (today when there is no booking).
Druckdialogstart DruckdialogVorbereiten(Programmzustand& z, Umgebung& u, Druckauswahl& a);

// ETitel1Exit: stores both titles; error 133 when that fails.
bool DrucktitelMerken(Programmzustand& z, Umgebung& u, const Druckauswahl& a);

// OK before printing: stores the titles; error 132 and false when no table is chosen.
bool DruckdialogBestaetigen(Programmzustand& z, Umgebung& u, const Druckauswahl& a);

// The print run with the dialog's choices onto a surface.
void DruckdialogDrucken(const Programmzustand& z, const Druckauswahl& a, const Druckdialogstart& s, Druckflaeche& f);

// OK as a whole: DruckdialogBestaetigen, then the print run; false when nothing was printed.
bool DruckdialogOk(Programmzustand& z, Umgebung& u, const Druckauswahl& a, const Druckdialogstart& s,
                   Druckflaeche& f);

}  // namespace verdalo
