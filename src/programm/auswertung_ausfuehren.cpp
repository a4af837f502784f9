/*
 * Runs the evaluation window's steps against the program state: the search, the title set-up of
 * its print dialog, the check for hits and the printout. The print path goes check first, then
 * draw, and AuswertungsdruckOk chains the two. Both steps build the hit test from the same
 * Suchauswahl, so they select the same bookings.
 */
#include "programm/auswertung_ausfuehren.h"

#include "programm/fehlermeldung.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"

namespace verdalo {

Auswertung AuswertungSuchen(const Programmzustand& z, const Suchauswahl& s) {
    // The currency boxes come from the state's current display, so a search reflects whatever the
    // main window last set.
    return AuswertungErstellen(z, z.einstellungen, z.anzeige, s);
}

void AuswertungsdruckVorbereiten(Programmzustand& z, Umgebung& u, Auswertungsdruckwahl& w) {
    if (auto t = DrucktitelLesen(u.registry, z.Kontodatei)) {
        w.titel1 = t->titel1;
        w.titel2 = t->titel2;
    } else {
        // Only the report is made; the dialog's titles keep whatever text they already held.
        FehlerMelden(z, u.plattform, 533, "Registry-Fehler");
    }
}

bool AuswertungsdruckPruefen(Programmzustand& z, Umgebung& u, const Suchauswahl& s) {
    const Treffertest test = TreffertestFuer(s);
    // An empty test means neither mode was chosen; this returns quietly, with no error number.
    if (!test) return false;
    if (AuswertungHatTreffer(z, s, test)) return true;
    FehlerMelden(z, u.plattform, 531, "Keine Daten zum Ausdrucken gefunden!");
    return false;
}

void AuswertungsdruckZeichnen(const Programmzustand& z, const Suchauswahl& s, const Auswertungsdruckwahl& w,
                              Druckflaeche& f) {
    // The hit test is rebuilt from the selection rather than passed in, so drawing alone still
    // matches what AuswertungsdruckPruefen accepted.
    AuswertungDrucken(f, z, z.einstellungen, z.Kontodatei, s, TreffertestFuer(s), w);
}

bool AuswertungsdruckOk(Programmzustand& z, Umgebung& u, const Suchauswahl& s, const Auswertungsdruckwahl& w,
                        Druckflaeche& f) {
    if (!AuswertungsdruckPruefen(z, u, s)) return false;
    AuswertungsdruckZeichnen(z, s, w, f);
    return true;
}

}  // namespace verdalo
