/*
 * Drives the booking print dialog against the program state. DruckdialogVorbereiten must run
 * first: it fills the dialog's choices and returns the Druckdialogstart that printing later needs.
 * DruckdialogOk then stores the titles, rejects a run with no table chosen, and prints using the
 * earliest date kept from the set-up.
 */
#include "programm/buchungen_drucken.h"

#include "platform/uhr.h"
#include "programm/fehlermeldung.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"

namespace verdalo {

Druckdialogstart DruckdialogVorbereiten(Programmzustand& z, Umgebung& u, Druckauswahl& a) {
    Druckdialogstart s;
    s.TabGepan = z.einstellungen.TabGepan;
    // Column boxes are adjusted to the settings before the titles and period are filled in.
    SpaltenwahlAnpassen(a, z.einstellungen);
    if (auto t = DrucktitelLesen(u.registry, z.Kontodatei)) {
        a.titel1 = t->titel1;
        a.titel2 = t->titel2;
    } else {
        // On failure the titles keep the texts they had; showing the dialog goes on.
        FehlerMelden(z, u.plattform, 131, "Registry-Fehler");
    }
    if (auto zeitraum = ZeitraumErmitteln(z)) {
        a.von = zeitraum->frueheste;
        a.bis = zeitraum->spaeteste;
    } else {
        // With no booking to span, both ends of the period fall on today.
        a.von = a.bis = u.uhr.heute();
    }
    // Taken from a.von after it was set, so it is the earliest value date, or today for an empty
    // account.
    s.frueheste = a.von;
    return s;
}

bool DrucktitelMerken(Programmzustand& z, Umgebung& u, const Druckauswahl& a) {
    if (DrucktitelSchreiben(u.registry, z.Kontodatei, Drucktitel{a.titel1, a.titel2})) return true;
    FehlerMelden(z, u.plattform, 133, "Registry Fehler");
    return false;
}

bool DruckdialogBestaetigen(Programmzustand& z, Umgebung& u, const Druckauswahl& a) {
    // The titles are stored even when no table is chosen; a failure to store them is reported
    // there but does not stop the print.
    DrucktitelMerken(z, u, a);
    // CBG and CBZ are the two table boxes; at least one must be ticked.
    if (a.CBG || a.CBZ) return true;
    FehlerMelden(z, u.plattform, 132, "Keine Tabelle zum Drucken ausgewählt");
    return false;
}

void DruckdialogDrucken(const Programmzustand& z, const Druckauswahl& a, const Druckdialogstart& s, Druckflaeche& f) {
    BuchungenDrucken(f, z, a, z.einstellungen, z.Kontodatei, s.frueheste);
}

bool DruckdialogOk(Programmzustand& z, Umgebung& u, const Druckauswahl& a, const Druckdialogstart& s,
                   Druckflaeche& f) {
    if (!DruckdialogBestaetigen(z, u, a)) return false;
    DruckdialogDrucken(z, a, s, f);
    return true;
}

}  // namespace verdalo
