#include "programm/dauerauftraege_ausfuehren.h"

#include <algorithm>
#include <vector>

#include "basis/datum.h"
#include "basis/fehler.h"
#include "ledger/kontodatei.h"
#include "ledger/sortierung.h"
#include "platform/plattform.h"
#include "platform/uhr.h"
#include "programm/einstellungen_zustand.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "standing/dauerauftraege.h"

namespace verdalo {

namespace {

const char* const TabelleVollText =
    "Die Buchungstabelle ist voll: Ein Konto kann höchstens 2500 Buchungen aufnehmen.\n"
    "Die übrigen fälligen Daueraufträge werden als geplante Buchungen eingetragen, sobald "
    "wieder Platz ist. Bitte löschen Sie Buchungen, die Sie nicht mehr benötigen.";

}  // namespace

void DauerauftraegeAusfuehren(Programmzustand& z, Umgebung& u) {
    double& lm = z.einstellungen.LM;
    const double lmVorher = lm;
    const std::uint16_t anzahlVorher = z.Anzahl;
    if (lm == 0) lm = MonatZurueck(u.uhr.heute());

    // Each order adds at most one booking a day, so these slots are all a day can touch.
    const std::size_t auftraege = AnzahlDauerauftraege(z);
    std::vector<TBuchung> sicherung;
    bool voll = false;
    while (u.uhr.jetzt() >= lm) {
        const std::uint16_t anzahlTag = z.Anzahl;
        const std::size_t platz = std::min<std::size_t>(auftraege, MaxBuchungen - anzahlTag);
        sicherung.clear();
        for (std::size_t i = 1; i <= platz; ++i) sicherung.push_back(z.Buchungen[anzahlTag + i]);
        if (!DauerauftraegePruefen(z, lm)) {
            // A day is booked completely or not at all, so the next pass can redo it.
            for (std::size_t i = 1; i <= sicherung.size(); ++i) z.Buchungen[anzahlTag + i] = sicherung[i - 1];
            z.Anzahl = anzahlTag;
            voll = true;
            break;
        }
        lm += 1;
    }

    EinstellungenSchreiben(z, u.registry, u.plattform);
    if (z.Anzahl != anzahlVorher) {
        // Sorted first, so that the file keeps its group order.
        BuchungenSortieren(z, z.einstellungen);
        try {
            KontodateiSpeichern(z, z.Kontodatei);
        } catch (const VerdaloFehler&) {
            // The bookings did not reach the file, so the next pass must create them again.
            lm = lmVorher;
            EinstellungenSchreiben(z, u.registry, u.plattform);
            throw;
        }
    }
    if (voll) u.plattform.meldung(TabelleVollText);
}

}  // namespace verdalo
