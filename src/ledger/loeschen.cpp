#include "ledger/loeschen.h"

#include "ledger/kontodatei.h"
#include "ledger/programmzustand.h"
#include "ledger/sortierung.h"

namespace verdalo {

std::size_t SlotDerZeile(const Programmzustand& z, int zeile, bool geplant) {
    int gefunden = 0;
    for (std::size_t i = 1; i <= z.Anzahl; ++i) {
        std::uint8_t art = z.Buchungen[i].Satzart;
        bool passt = geplant ? art == SatzGeplant : (art == SatzStartwert || art == SatzGetaetigt);
        if (passt && ++gefunden == zeile) return i;
    }
    return 0;
}

void BuchungLoeschen(Programmzustand& z, std::size_t slot, bool sortieren) {
    if (slot < 1 || slot > z.Anzahl) return;
    const TBuchung geloescht = z.Buchungen[slot];
    const TBuchung letzter = z.Buchungen[z.Anzahl];
    z.Buchungen[slot] = letzter;
    z.Buchungen[z.Anzahl] = FreierSatz();
    --z.Anzahl;
    try {
        KontodateiSpeichern(z, z.Kontodatei);
    } catch (...) {
        ++z.Anzahl;
        z.Buchungen[z.Anzahl] = letzter;
        z.Buchungen[slot] = geloescht;
        throw;
    }
    if (sortieren) BuchungenSortieren(z);
}

}  // namespace verdalo
