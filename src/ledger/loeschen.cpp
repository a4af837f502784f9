/*
 * Maps grid rows to table slots by counting matching records in slot order, and removes a slot by
 * moving the last occupied record into it.
 */
#include "ledger/loeschen.h"

#include "ledger/buchungstabelle.h"

namespace verdalo {

std::size_t SlotDerZeile(const Kontobuch& k, int zeile, bool geplant) {
    int gefunden = 0;
    for (std::size_t i = 1; i <= k.Anzahl; ++i) {
        std::uint8_t art = k.Buchungen[i].Satzart;
        // The executed grid counts start balances and executed bookings together.
        bool passt = geplant ? art == SatzGeplant : (art == SatzStartwert || art == SatzGetaetigt);
        if (passt && ++gefunden == zeile) return i;
    }
    return 0;
}

bool SlotEntfernen(Kontobuch& k, std::size_t slot) {
    if (slot < 1 || slot > k.Anzahl) return false;
    // Slot order is not kept; when slot equals Anzahl the record is copied onto itself and then
    // freed.
    k.Buchungen[slot] = k.Buchungen[k.Anzahl];
    k.Buchungen[k.Anzahl] = FreierSatz();
    --k.Anzahl;
    return true;
}

}  // namespace verdalo
