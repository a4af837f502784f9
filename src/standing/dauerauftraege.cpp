/*
 * Turns the standing orders kept in a Kontobuch, records of Satzart SatzDauerauftrag in slots
 * 1..Anzahl, into planned bookings of SatzGeplant appended after the last slot. An order is
 * examined on the day whose day of month equals its Auszugsnr, and then books for the following
 * month. It does so only when the comparison date has reached its Wertdatum, its first execution,
 * and its interval in Auszugsjahr fits that month. Duplicate checks compare the new booking with
 * the planned bookings of a slot prefix (bestand) or of the whole table. Both catch-up functions
 * walk the 31 days before today.
 */
#include "standing/dauerauftraege.h"

#include <cmath>
#include <optional>

#include "basis/datum.h"
#include "ledger/buchungstabelle.h"

namespace verdalo {

namespace {

// The date one month after the examined day, as the schedule compares it.
std::optional<double> Vergleichsdatum(const Kalendertag& t) {
    // January 29 to 31 maps to 1 March because February may lack those days; December wraps the
    // year; day 31 becomes the 30th, so 31 March gives 30 April.
    if (t.monat == 1 && t.tag > 28) return DatumBilden(t.jahr, 3, 1);
    if (t.monat == 12) return DatumBilden(t.jahr + 1, 1, t.tag);
    if (t.tag == 31) return DatumBilden(t.jahr, t.monat + 1, 30);
    return DatumBilden(t.jahr, t.monat + 1, t.tag);
}

bool IntervallPasst(const TBuchung& auftrag, unsigned folgemonat, unsigned tag) {
    auto erste = KalendertagVon(auftrag.Wertdatum);
    if (!erste) return false;
    // Auszugsjahr holds the interval in months; any value other than 1, 2, 3, 6 or 12 is never
    // due.
    switch (auftrag.Auszugsjahr) {
        case 1:
            return true;
        case 2:
        case 3:
        case 6:
            // First execution in March with interval 3: September gives 6 % 3 == 0 and is due;
            // January gives -2 % 3 == -2 and is not; a negative multiple such as -6 still gives 0.
            return (static_cast<int>(folgemonat) - static_cast<int>(erste->monat)) % auftrag.Auszugsjahr == 0;
        case 12:
            // Every year, in the month and on the day of the first execution.
            return folgemonat == erste->monat && tag == erste->tag;
        default:
            return false;
    }
}

}  // namespace

bool GeplanteBuchungAnlegen(Kontobuch& z, const TBuchung& auftrag, unsigned monat, int jahr,
                            std::size_t bestand) {
    // Auszugsnr is the day of month of the execution.
    auto wert = DatumBilden(jahr, monat, auftrag.Auszugsnr);
    if (!wert) {
        // 30 February and the like fall on the first of the next month.
        wert = monat >= 12 ? DatumBilden(jahr + 1, 1, 1) : DatumBilden(jahr, monat + 1, 1);
        if (!wert) return true;
    }
    // The fields a planned booking takes from its order; the slot keeps the others.
    auto faelligeFelder = [&](TBuchung& b) {
        b.Satzart = SatzGeplant;
        b.Wertdatum = *wert;
        b.Buchungsart = auftrag.Buchungsart;
        b.Absender = auftrag.Absender;
        b.Verwendungszweck = auftrag.Verwendungszweck;
        b.SollHaben = auftrag.SollHaben;
        b.Betrag = auftrag.Betrag;
    };
    // Only slots 1..bestand are searched, so bookings appended during the current pass are not
    // compared.
    if (bestand > 0) {
        TBuchung faellig;
        faelligeFelder(faellig);
        if (GeplanteBuchungVorhanden(z, faellig, bestand)) return true;
    }
    // A full table returns false before anything is written.
    if (z.Anzahl >= MaxBuchungen) return false;
    ++z.Anzahl;
    // The slot after the last receives only the order's fields; its other fields stay as they
    // were.
    faelligeFelder(z.Buchungen[z.Anzahl]);
    return true;
}

bool DauerauftragPruefen(Kontobuch& z, const TBuchung& auftrag, double tag, std::size_t bestand) {
    // Records that are not standing orders are passed over, not treated as failures.
    if (auftrag.Satzart != SatzDauerauftrag) return true;
    auto t = KalendertagVon(tag);
    if (!t || auftrag.Auszugsnr != t->tag) return true;
    auto c = Vergleichsdatum(*t);
    // The extra day lets the order become due one month ahead: first execution 15 May, examined 15
    // April, compares 15 May + 1 with 15 May and books May; examined 15 March, it does not.
    if (!c || *c + 1 < auftrag.Wertdatum) return true;
    const bool jahreswechsel = t->monat == 12;
    const unsigned folgemonat = jahreswechsel ? 1 : t->monat + 1;
    if (!IntervallPasst(auftrag, folgemonat, t->tag)) return true;
    return GeplanteBuchungAnlegen(z, auftrag, folgemonat, jahreswechsel ? t->jahr + 1 : t->jahr, bestand);
}

bool DauerauftraegePruefen(Kontobuch& z, double tag, std::size_t bestand) {
    // Anzahl is read once, so planned bookings appended during the loop are not examined
    // themselves.
    const std::uint16_t anzahl = z.Anzahl;
    for (std::size_t i = 1; i <= anzahl; ++i) {
        const TBuchung auftrag = z.Buchungen[i];
        if (!DauerauftragPruefen(z, auftrag, tag, bestand)) return false;
    }
    return true;
}

bool DauerauftragNachholen(Kontobuch& z, const TBuchung& auftrag, double heute) {
    // floor drops the time of day; the days run from tag0 - 31 to tag0 - 1, so today is left out,
    // and bestand 0 means no duplicate check.
    const double tag0 = std::floor(heute);
    for (double tag = tag0 - 31; tag < tag0; tag += 1)
        if (!DauerauftragPruefen(z, auftrag, tag)) return false;
    return true;
}

namespace {

bool GleicheGeplanteBuchung(const TBuchung& a, const TBuchung& b) {
    return a.Satzart == SatzGeplant && b.Satzart == SatzGeplant && a.Wertdatum == b.Wertdatum &&
           a.Buchungsart == b.Buchungsart && a.Absender == b.Absender && a.Verwendungszweck == b.Verwendungszweck &&
           a.SollHaben == b.SollHaben && a.Betrag == b.Betrag;
}

}  // namespace

bool GeplanteBuchungVorhanden(const Kontobuch& z, const TBuchung& faellig) {
    return GeplanteBuchungVorhanden(z, faellig, z.Anzahl);
}

bool GeplanteBuchungVorhanden(const Kontobuch& z, const TBuchung& faellig, std::size_t bestand) {
    // Bounded by Anzahl too, so a bestand larger than the table reads no slot past the last.
    for (std::size_t i = 1; i <= bestand && i <= z.Anzahl; ++i)
        if (GleicheGeplanteBuchung(z.Buchungen[i], faellig)) return true;
    return false;
}

bool NachholenOhneDoppelte(Kontobuch& z, const TBuchung& auftrag, double heute) {
    // GeplanteBuchungAnlegen writes slot Anzahl + 1, so with Anzahl 0 the due booking lands in
    // slot 1 of this scratch table.
    Kontobuch probe;  // one due booking at a time is formed here first
    const double tag0 = std::floor(heute);
    for (double tag = tag0 - 31; tag < tag0; tag += 1) {
        probe.Anzahl = 0;
        // Clearing slot 1 keeps the fields the booking does not set from carrying over from the
        // previous day.
        probe.Buchungen[1] = FreierSatz();
        DauerauftragPruefen(probe, auftrag, tag);
        if (probe.Anzahl == 0) continue;
        const TBuchung& faellig = probe.Buchungen[1];
        // Checked against the whole table, including bookings added earlier in this loop.
        if (GeplanteBuchungVorhanden(z, faellig)) continue;
        if (z.Anzahl >= MaxBuchungen) return false;
        ++z.Anzahl;
        z.Buchungen[z.Anzahl] = faellig;
    }
    return true;
}

std::size_t AnzahlDauerauftraege(const Kontobuch& z) {
    std::size_t n = 0;
    for (std::size_t i = 1; i <= z.Anzahl; ++i)
        if (z.Buchungen[i].Satzart == SatzDauerauftrag) ++n;
    return n;
}

}  // namespace verdalo
