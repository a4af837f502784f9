/*
 * Builds UTF-8 texts for the booking windows: the entry dialog's title by mode, and a deletion
 * question naming the booking by value date, counterpart and signed amount, formatted with the
 * account's currency and euro rate.
 */
#include "programm/fenstertexte.h"

#include "basis/datum.h"
#include "basis/zahlenformat.h"
#include "basis/zeichensatz.h"
#include "entry/eingabe.h"
#include "ledger/buchung.h"
#include "settings/einstellungen.h"

namespace verdalo {

std::string EingabeFenstertitel(std::uint8_t modus) {
    return modus == ModusGeplant ? "Geplante Buchung eingeben ..." : "Daten eingeben ...";
}

std::string LoeschFrage(const TBuchung& b, const Einstellungen& e, const Waehrungsanzeige& w) {
    const Waehrungsangabe waehrung{e.Waehrung, e.Eurokurs};
    const std::string betrag = BetragText(b.vorzeichenBetrag(), w.RBDMBetrag, w.RBEURBetrag, waehrung);
    std::string welche;
    // A start balance is named by that word and its amount alone, with no date or counterpart.
    if (b.Satzart == SatzStartwert) {
        welche = "Startwert · " + betrag;
    } else {
        const std::string absender = Cp1252ZuAnzeige(b.Absender.text());
        welche = DatumText(b.Wertdatum) + " · " + (absender.empty() ? "ohne Empfänger/Absender" : absender) +
                 " · " + betrag;
    }
    return "Wollen Sie wirklich den aktuellen Datensatz löschen?\n\n" + welche;
}

}  // namespace verdalo
