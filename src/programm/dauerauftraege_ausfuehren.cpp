#include "programm/dauerauftraege_ausfuehren.h"

#include <algorithm>
#include <vector>

#include "basis/datum.h"
#include "basis/fehler.h"
#include "ledger/kontodatei.h"
#include "ledger/sortierung.h"
#include "platform/plattform.h"
#include "platform/registry.h"
#include "platform/uhr.h"
#include "programm/alles_oder_nichts.h"
#include "programm/einstellungen_zustand.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "settings/einstellungen.h"
#include "standing/dauerauftraege.h"

namespace verdalo {

namespace {

const char* const TabelleVollText =
    "Die Buchungstabelle ist voll: Ein Konto kann höchstens 2500 Buchungen aufnehmen.\n"
    "Die übrigen fälligen Daueraufträge werden als geplante Buchungen eingetragen, sobald "
    "wieder Platz ist. Bitte löschen Sie Buchungen, die Sie nicht mehr benötigen.";

std::string LmNichtGespeichertText(const Umgebung& u, const std::string& grund) {
    return "Die fälligen Daueraufträge wurden diesmal nicht eingetragen, weil sich Verdalo in der "
           "Einstellungsdatei " + DateiText(u.registry.datei().string()) +
           " nicht merken kann, bis zu welchem Tag sie eingetragen sind; sonst würden sie bei jedem Öffnen "
           "erneut gebucht.\n\n" + grund +
           "\n\nBitte prüfen Sie, ob die Datei beschreibbar ist und der Datenträger Platz hat. Beim nächsten "
           "Öffnen des Kontos werden die Daueraufträge nachgeholt.";
}

}  // namespace

void DauerauftraegeAusfuehren(Programmzustand& z, Umgebung& u) {
    AllesOderNichts sicherung(z);
    double& lm = z.einstellungen.LM;
    const std::uint16_t anzahlVorher = z.Anzahl;
    if (lm == 0) lm = MonatZurueck(u.uhr.heute());

    // Each order adds at most one booking a day, so these slots are all a day can touch.
    const std::size_t auftraege = AnzahlDauerauftraege(z);
    std::vector<TBuchung> tagessicherung;
    bool voll = false;
    while (u.uhr.jetzt() >= lm) {
        const std::uint16_t anzahlTag = z.Anzahl;
        const std::size_t platz = std::min<std::size_t>(auftraege, MaxBuchungen - anzahlTag);
        tagessicherung.assign(&z.Buchungen[anzahlTag + 1], &z.Buchungen[anzahlTag + 1] + platz);
        if (!DauerauftraegePruefen(z, lm, anzahlVorher)) {
            // A day is booked completely or not at all, so the next pass can redo it.
            std::copy(tagessicherung.begin(), tagessicherung.end(), &z.Buchungen[anzahlTag + 1]);
            z.Anzahl = anzahlTag;
            voll = true;
            break;
        }
        lm += 1;
    }

    const bool neueBuchungen = z.Anzahl != anzahlVorher;
    if (neueBuchungen) {
        // The file first, LM after it: a crash in between repeats the pass, which then finds
        // the bookings in the file and skips them.
        BuchungenSortieren(z, z.einstellungen);
        try {
            KontodateiSpeichern(z, z.Kontodatei);
        } catch (const VerdaloFehler&) {
            // The bookings did not reach the file: LM stays, so the next pass creates them.
            sicherung.zuruecksetzen();
            EinstellungenSchreiben(z, u.registry, u.plattform);
            throw;
        }
    }
    try {
        u.registry.schreiben(KontoSchluessel(z.Kontodatei), "LM", Registrywert::Double(lm));
    } catch (const RegistryFehler& f) {
        if (neueBuchungen) {
            // Without LM the same instalments would be booked again at every start.
            const std::string grund = f.what();
            sicherung.zuruecksetzen();
            KontodateiSpeichern(z, z.Kontodatei);
            u.plattform.meldung(LmNichtGespeichertText(u, grund));
            return;
        }
    }
    sicherung.bestaetigen();
    EinstellungenSchreiben(z, u.registry, u.plattform);
    if (voll) u.plattform.meldung(TabelleVollText);
}

}  // namespace verdalo
