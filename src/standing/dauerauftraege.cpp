#include "standing/dauerauftraege.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "ledger/datum.h"
#include "ledger/fehler.h"
#include "ledger/kontodatei.h"
#include "ledger/programmzustand.h"
#include "ledger/sortierung.h"
#include "ledger/umgebung.h"
#include "platform/plattform.h"
#include "platform/uhr.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

// The date one month after the examined day, as the schedule compares it.
std::optional<double> Vergleichsdatum(const Kalendertag& t) {
    if (t.monat == 1 && t.tag > 28) return DatumBilden(t.jahr, 3, 1);
    if (t.monat == 12) return DatumBilden(t.jahr + 1, 1, t.tag);
    if (t.tag == 31) return DatumBilden(t.jahr, t.monat + 1, 30);
    return DatumBilden(t.jahr, t.monat + 1, t.tag);
}

bool IntervallPasst(const TBuchung& auftrag, unsigned folgemonat, unsigned tag) {
    auto erste = KalendertagVon(auftrag.Wertdatum);
    if (!erste) return false;
    switch (auftrag.Auszugsjahr) {
        case 1:
            return true;
        case 2:
        case 3:
        case 6:
            return (static_cast<int>(folgemonat) - static_cast<int>(erste->monat)) % auftrag.Auszugsjahr == 0;
        case 12:
            // Every year, in the month and on the day of the first execution.
            return folgemonat == erste->monat && tag == erste->tag;
        default:
            return false;
    }
}

std::size_t AnzahlDauerauftraege(const Programmzustand& z) {
    std::size_t n = 0;
    for (std::size_t i = 1; i <= z.Anzahl; ++i)
        if (z.Buchungen[i].Satzart == SatzDauerauftrag) ++n;
    return n;
}

const char* const TabelleVollText =
    "Die Buchungstabelle ist voll: Ein Konto kann höchstens 2500 Buchungen aufnehmen.\n"
    "Die übrigen fälligen Daueraufträge werden als geplante Buchungen eingetragen, sobald "
    "wieder Platz ist. Bitte löschen Sie Buchungen, die Sie nicht mehr benötigen.";

}  // namespace

bool GeplanteBuchungAnlegen(Programmzustand& z, const TBuchung& auftrag, unsigned monat, int jahr) {
    auto wert = DatumBilden(jahr, monat, auftrag.Auszugsnr);
    if (!wert) {
        // 30 February and the like fall on the first of the next month.
        wert = monat >= 12 ? DatumBilden(jahr + 1, 1, 1) : DatumBilden(jahr, monat + 1, 1);
        if (!wert) return true;
    }
    if (z.Anzahl >= MaxBuchungen) return false;
    ++z.Anzahl;
    TBuchung& neu = z.Buchungen[z.Anzahl];
    neu.Satzart = SatzGeplant;
    neu.Wertdatum = *wert;
    neu.Buchungsart = auftrag.Buchungsart;
    neu.Absender = auftrag.Absender;
    neu.Verwendungszweck = auftrag.Verwendungszweck;
    neu.SollHaben = auftrag.SollHaben;
    neu.Betrag = auftrag.Betrag;
    return true;
}

bool DauerauftragPruefen(Programmzustand& z, const TBuchung& auftrag, double tag) {
    if (auftrag.Satzart != SatzDauerauftrag) return true;
    auto t = KalendertagVon(tag);
    if (!t || auftrag.Auszugsnr != t->tag) return true;
    auto c = Vergleichsdatum(*t);
    if (!c || *c + 1 < auftrag.Wertdatum) return true;
    const bool jahreswechsel = t->monat == 12;
    const unsigned folgemonat = jahreswechsel ? 1 : t->monat + 1;
    if (!IntervallPasst(auftrag, folgemonat, t->tag)) return true;
    return GeplanteBuchungAnlegen(z, auftrag, folgemonat, jahreswechsel ? t->jahr + 1 : t->jahr);
}

bool DauerauftraegePruefen(Programmzustand& z, double tag) {
    const std::uint16_t anzahl = z.Anzahl;
    for (std::size_t i = 1; i <= anzahl; ++i) {
        const TBuchung auftrag = z.Buchungen[i];
        if (!DauerauftragPruefen(z, auftrag, tag)) return false;
    }
    return true;
}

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
        BuchungenSortieren(z);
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

bool DauerauftragNachholen(Programmzustand& z, const TBuchung& auftrag, double heute) {
    const double tag0 = std::floor(heute);
    for (double tag = tag0 - 31; tag < tag0; tag += 1)
        if (!DauerauftragPruefen(z, auftrag, tag)) return false;
    return true;
}

}  // namespace verdalo
