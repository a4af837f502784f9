/*
 * Builds a template from the editor's fields and stores it in the template file. Mode VorlageNeu
 * appends it and VorlageAendern replaces one 1-based row; the file's new list, the stored row and
 * the notes are returned.
 */
#include "payments/vorlagen_editor_modell.h"

#include "basis/fehler.h"
#include "payments/vorlagen.h"

namespace verdalo {

VorlageGespeichert VorlageSpeichern(const std::string& datei, int modus, std::size_t zeile,
                                    const Ueberweisungsfelder& felder, const TUeberwVorlage& alt) {
    VorlageAusFormular neu = VorlageAusFeldern(felder);
    VorlageGespeichert g;
    g.hinweise = std::move(neu.hinweise);
    if (modus == VorlageNeu) {
        g.liste = VorlageHinzufuegen(datei, neu.vorlage);
        // Appended last, so its 1-based row is the new length: 4 templates before give row 5.
        g.zeile = g.liste.size();
    } else if (modus == VorlageAendern) {
        neu.vorlage.reserviert = alt.reserviert;
        g.liste = VorlageErsetzen(datei, zeile, neu.vorlage);
        g.zeile = zeile;
    } else {
        throw BereichsFehler("Unbekannter Vorlagenmodus " + std::to_string(modus) + "; es wurde nichts gespeichert.");
    }
    return g;
}

}  // namespace verdalo
