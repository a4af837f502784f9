/*
 * Searches the account's bookings for a term and turns the hits into grid rows with a signed sum.
 * The UTF-8 term is first converted to Windows-1252. Treffer then checks the ticked fields of each
 * record using the comparison that the chosen mode selects through TreffertestFuer.
 * AuswertungErstellen lays out the columns from the settings, appends one row per hit, an empty
 * row and a sum row. AuswertungsfensterBreite derives the window's width from the main grid.
 */
#include "reports/auswertung.h"

#include <algorithm>

#include "basis/datum.h"
#include "basis/zahlenformat.h"
#include "basis/zeichensatz.h"
#include "ledger/buchungstabelle.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

// The search term in the records' code page. A character Windows-1252 cannot hold
// cannot stand in a record either, so such a term finds nothing.
std::optional<std::string> Suchbegriff(const Suchauswahl& s) {
    auto c = Utf8ZuCp1252(s.Suchstring);
    // A character that had to be replaced on conversion, such as a Polish ł, makes the whole term
    // unusable, so every test with it returns false.
    if (c.ersetzt) return std::nullopt;
    return std::move(c.text);
}

template <typename Vergleich>
bool Treffer(const TBuchung& b, const Suchauswahl& s, Vergleich passt) {
    if (b.Satzart == SatzDauerauftrag || b.Satzart == SatzFrei) return false;
    // Only the ticked fields are compared, and one matching field is enough. With no box ticked,
    // no record matches.
    return (s.CBBuchungsart && passt(b.Buchungsart.text())) || (s.CBAbsender && passt(b.Absender.text())) ||
           (s.CBVerwendung && passt(b.Verwendungszweck.text()));
}

std::string Anzeige(const auto& festerText) { return Cp1252ZuAnzeige(festerText.text()); }

std::vector<std::string> TrefferZeile(const TBuchung& b, const Einstellungen& e, const Waehrungsanzeige& w,
                                      std::size_t spalten) {
    const bool getaetigt = b.Satzart == SatzGetaetigt;
    std::vector<std::string> r;
    if (e.AuszugsdatAn) {
        // Only executed records have statement data. Other records get empty cells so the
        // following columns stay in place.
        r.push_back(getaetigt ? std::to_string(b.Auszugsnr) + " / " + std::to_string(b.Auszugsjahr) : "");
        r.push_back(getaetigt ? DatumText(b.Auszugsdatum) : "");
    }
    r.push_back(DatumText(b.Wertdatum));
    r.push_back(Anzeige(b.Buchungsart));
    r.push_back(Anzeige(b.Absender));
    r.push_back(Anzeige(b.Verwendungszweck));
    if (e.BuchungsdatAn) r.push_back(getaetigt ? DatumText(b.Buchungsdatum) : "");
    r.push_back(Cp1252ZuAnzeige(std::string(1, b.SollHaben)));
    r.push_back(BetragText(b.Betrag, w.RBDMBetrag, w.RBEURBetrag, Waehrungsangabe{e.Waehrung, e.Eurokurs}));
    // Pads with empty strings or trims, so every hit row has exactly the grid's column count.
    r.resize(spalten);
    return r;
}

}  // namespace

std::string GrossSchreibung(std::string_view cp1252) {
    std::string t(cp1252);
    for (char& c : t) {
        const auto u = static_cast<unsigned char>(c);
        // In Windows-1252, 228, 246 and 252 are ä, ö and ü. Subtracting 32 gives Ä, Ö and Ü, so
        // "Müller" becomes "MÜLLER".
        if ((u >= 'a' && u <= 'z') || u == 228 || u == 246 || u == 252) c = static_cast<char>(u - 32);
    }
    return t;
}

bool TrefferExakt(const TBuchung& b, const Suchauswahl& s) {
    const auto begriff = Suchbegriff(s);
    if (!begriff) return false;
    // The comparison is byte-exact and case-sensitive. An empty term matches only empty fields.
    return Treffer(b, s, [&](std::string_view feld) { return feld == *begriff; });
}

bool TrefferEnthalten(const TBuchung& b, const Suchauswahl& s) {
    const auto begriff = Suchbegriff(s);
    // Without this check, find("") would succeed on every field and every record would be a hit.
    if (!begriff || begriff->empty()) return false;
    const std::string gross = GrossSchreibung(*begriff);
    return Treffer(b, s,
                   [&](std::string_view feld) { return GrossSchreibung(feld).find(gross) != std::string::npos; });
}

Treffertest TreffertestFuer(const Suchauswahl& s) {
    // When both modes are set, the exact comparison wins.
    if (s.RBexakt) return TrefferExakt;
    if (s.RBmit) return TrefferEnthalten;
    return nullptr;
}

Auswertung AuswertungErstellen(const Kontobuch& k, const Einstellungen& e, const Waehrungsanzeige& w,
                               const Suchauswahl& s) {
    Auswertung a;
    Tabellenanzeige unbenutzt;
    Spaltenlayout1(e, a.grid, unbenutzt);
    if (e.SummeB) {
        // The balance column is last. Dropping it also resizes the row table so rows and columns
        // stay in step.
        a.grid.spalten.pop_back();
        a.grid.zeilen.groesseAendern(a.grid.zeilen.zeilen(), a.grid.spalten.size());
    }
    const std::size_t spalten = a.grid.spalten.size();
    if (const Treffertest test = TreffertestFuer(s)) {
        // Records are numbered from 1 to Anzahl.
        for (std::size_t i = 1; i <= k.Anzahl; ++i) {
            const TBuchung& b = k.Buchungen[i];
            if (!test(b, s)) continue;
            a.grid.zeilen.zeileAnhaengen(TrefferZeile(b, e, w, spalten));
            // The sum is signed, so expenses lower it.
            a.summe += b.vorzeichenBetrag();
            ++a.treffer;
        }
    }
    // The empty row is always added. With no hits the grid ends there and has no sum row.
    a.grid.zeilen.leereZeileAnhaengen();
    if (a.treffer == 0) return a;
    std::vector<std::string> summe(spalten);
    // "SUMME:" goes three columns left of the amount. With fewer than three columns only the
    // amount is written.
    if (spalten >= 3) summe[spalten - 3] = "SUMME:";
    summe[spalten - 1] =
        BetragText(a.summe, w.RBDMBetrag, w.RBEURBetrag, Waehrungsangabe{e.Waehrung, e.Eurokurs});
    a.grid.zeilen.zeileAnhaengen(summe);
    return a;
}

int AuswertungsfensterBreite(int gridBreite, int letzteSpalteBreite, bool SummeB, bool gridRollt, int hoechstens) {
    int breite = gridBreite + 20;
    if (SummeB) breite -= letzteSpalteBreite;
    if (gridRollt) breite -= 15;
    // A maximised main window on a wide screen would push the window past the screen edge.
    return std::min(breite, hoechstens);
}

}  // namespace verdalo
