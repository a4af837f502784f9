/*
 * Overwrites Sort1/Sort2 and resorts for as long as the object lives; the destructor brings back
 * the stored settings and sorts again.
 */
#include "programm/sortierung_auf_zeit.h"

#include "ledger/sortierung.h"
#include "programm/einstellungen_zustand.h"
#include "platform/registry.h"

namespace verdalo {

SortierungAufZeit::SortierungAufZeit(Programmzustand& z, Umgebung& u, bool sort1, bool sort2) : z_(z), u_(u) {
    z.einstellungen.Sort1 = sort1;
    z.einstellungen.Sort2 = sort2;
    BuchungenSortieren(z, z.einstellungen);
}

SortierungAufZeit::~SortierungAufZeit() {
    // Rereading has to come before sorting, otherwise the table would keep the temporary
    // directions.
    KontoEinstellungenNeuLesen(z_, u_.registry, u_.plattform);
    BuchungenSortieren(z_, z_.einstellungen);
}

}  // namespace verdalo
