/*
 * Adds up the signed amounts of the booking table's slots 1 to Anzahl by record kind and turns the
 * results into the texts of the sum panels. SummenBerechnen gives the sums and their texts,
 * SaldoGetaetigt the executed sum alone, and LaufenderKontostand the balance after each executed
 * row, lined up with the rows of the executed grid.
 */
#include "ledger/summen.h"

#include <algorithm>

#include "basis/datum.h"
#include "ledger/buchungstabelle.h"
#include "settings/einstellungen.h"
#include "basis/zahlenformat.h"

namespace verdalo {

namespace {
bool IstGetaetigt(const TBuchung& b) { return b.Satzart == SatzStartwert || b.Satzart == SatzGetaetigt; }
}  // namespace

Summenanzeige SummenBerechnen(const Kontobuch& z, const Einstellungen& e, const Waehrungsanzeige& anzeige, double jetzt) {
    Summenanzeige s;
    const auto& t = z.Buchungen;
    for (std::size_t i = 1; i <= z.Anzahl; ++i) {
        const TBuchung& b = t[i];
        if (IstGetaetigt(b)) s.getaetigt += b.vorzeichenBetrag();
        if (b.Satzart == SatzGeplant) s.geplant += b.vorzeichenBetrag();
        // Every record except a standing order that is value-dated up to now counts, planned ones
        // included: a planned booking dated yesterday is in heute and geplant but not in
        // getaetigt.
        if (b.Satzart != SatzDauerauftrag && b.Wertdatum <= jetzt) s.heute += b.vorzeichenBetrag();
    }
    s.gesamt = s.getaetigt + s.geplant;

    // Latest value date; among equal dates the first slot wins.
    std::size_t spaetester = 1;
    for (std::size_t i = 1; i <= z.Anzahl; ++i)
        if (t[i].Satzart != SatzDauerauftrag && t[i].Wertdatum > t[spaetester].Wertdatum) spaetester = i;

    Waehrungsangabe w{e.Waehrung, e.Eurokurs};
    bool euro = anzeige.RBEURBetrag;
    auto text = [&](std::int64_t v) { return euro ? EuroBetragText(v, w) : BasisBetragText(v, w); };
    s.ESumme = text(s.getaetigt);
    s.ESumme2 = text(s.geplant);
    s.LSummeGes = "Kontostand am " + DatumText(t[spaetester].Wertdatum) + ":";
    s.EGesSumme = text(s.gesamt);
    // The total line shows only when the table holds more than one record.
    s.gesamtSichtbar = z.Anzahl > 1;
    s.STSummeH = text(s.heute);
    return s;
}

std::int64_t SaldoGetaetigt(const Kontobuch& k) {
    std::int64_t summe = 0;
    for (std::size_t i = 1; i <= k.Anzahl; ++i)
        if (IstGetaetigt(k.Buchungen[i])) summe += k.Buchungen[i].vorzeichenBetrag();
    return summe;
}

std::vector<std::int64_t> LaufenderKontostand(const Kontobuch& z, const Einstellungen& e) {
    std::vector<std::int64_t> salden;
    const auto& t = z.Buchungen;
    std::int64_t saldo = 0;
    if (e.Sort1) {
        for (std::size_t i = 1; i <= z.Anzahl; ++i)
            if (IstGetaetigt(t[i])) salden.push_back(saldo += t[i].vorzeichenBetrag());
    } else {
        // Accumulated from the oldest booking, which stands in the bottom row.
        for (std::size_t i = z.Anzahl; i >= 1; --i)
            if (IstGetaetigt(t[i])) salden.push_back(saldo += t[i].vorzeichenBetrag());
        // Example: rows from top to bottom +10, -5, start balance 100 give 100, 95, 105 from the
        // bottom; reversed, the top row gets 105.
        std::reverse(salden.begin(), salden.end());
    }
    return salden;
}

}  // namespace verdalo
