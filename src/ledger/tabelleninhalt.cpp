/*
 * Builds the display content of the executed and planned booking grids from the booking table and
 * the settings. Column plans give each column's title, alignment and width setting; Aufbauen turns
 * a plan into grid columns, and TabellenFuellen fills the rows and attaches the sums. Executed
 * bookings and the start balance go to Stringgrid1, planned bookings to StringGrid2, and other
 * record kinds to neither. The Spaltenbreiten...Merken functions rebuild the same plans to map
 * resized widths back to the settings, so a plan must match the columns on screen.
 */
#include "ledger/tabelleninhalt.h"

#include "basis/datum.h"
#include "ledger/buchungstabelle.h"
#include "settings/einstellungen.h"
#include "basis/zahlenformat.h"
#include "basis/zeichensatz.h"

namespace verdalo {

namespace {

using A = Ausrichtung;

struct Spaltenplan {
    const char* titel;
    A ausrichtung;
    // Points to the width field in the settings, which Aufbauen reads and the
    // Spaltenbreiten...Merken functions write; nullptr gives GridStandardSpaltenbreite (64).
    std::int32_t Einstellungen::*breite;  // nullptr: grid default
};

// The executed grid's columns in order, after the settings.
std::vector<Spaltenplan> Spalten1(const Einstellungen& e) {
    std::vector<Spaltenplan> s;
    if (e.AuszugsdatAn) {
        s.push_back({"Auszugsnr.", A::Mitte, nullptr});
        s.push_back({"Auszugsdatum", A::Mitte, &Einstellungen::WAuszugsdatum});
    }
    s.push_back({"Wertdatum", A::Mitte, &Einstellungen::WWertdatum});
    s.push_back({"Art", A::Mitte, &Einstellungen::WBuchungsart});
    s.push_back({"Absender/Empfänger", A::Links, &Einstellungen::WAbsender});
    s.push_back({"Verwendungszweck", A::Links, &Einstellungen::WVerwendungszweck});
    if (e.BuchungsdatAn) s.push_back({"Buchungsdatum", A::Mitte, &Einstellungen::WBuchungsdatum});
    s.push_back({"+/-", A::Mitte, &Einstellungen::WSollhaben});
    s.push_back({"Betrag", A::Rechts, &Einstellungen::WBetrag});
    if (e.SummeB) s.push_back({"Kontostand", A::Rechts, &Einstellungen::WKontostand});
    return s;
}

// The planned grid: titles centred; the cells keep amounts right and texts left.
std::vector<Spaltenplan> Spalten2(const Einstellungen& e) {
    std::vector<Spaltenplan> s = {
        {"Wertdatum", A::Mitte, nullptr},
        {"Art", A::Mitte, &Einstellungen::WBuchungsart2},
        {"Absender/Empfänger", A::Links, &Einstellungen::WAbsender2},
        {"Verwendungszweck", A::Links, &Einstellungen::WVerwendungszweck2},
        {"+/-", A::Mitte, &Einstellungen::WSollhaben2},
        {"Betrag", A::Rechts, &Einstellungen::WBetrag2},
    };
    if (e.SummeB) s.push_back({"Kontostand", A::Rechts, &Einstellungen::WKontostand2});
    return s;
}

std::vector<GridSpalte> Aufbauen(const std::vector<Spaltenplan>& plan, const Einstellungen& e, bool titelMittig) {
    std::vector<GridSpalte> spalten;
    for (const auto& p : plan) {
        GridSpalte s;
        s.titel = p.titel;
        s.zellAusrichtung = p.ausrichtung;
        // The executed grid's titles follow their cells' alignment; the planned grid centres every
        // title.
        s.titelAusrichtung = titelMittig ? A::Mitte : p.ausrichtung;
        s.breite = p.breite ? e.*(p.breite) : GridStandardSpaltenbreite;
        // The balance column is recognised by its title, so a different title loses the grey
        // styling.
        s.grau = s.titel == "Kontostand";
        spalten.push_back(s);
    }
    return spalten;
}

// Row 0 becomes the titles; the data rows keep their texts in the columns that remain.
void TitelzeileSetzen(GridInhalt& g) {
    const std::size_t n = g.spalten.size();
    // At least one row is kept so that row 0 exists for the titles; existing data rows stay.
    g.zeilen.groesseAendern(std::max<std::size_t>(g.zeilen.zeilen(), 1), n);
    for (std::size_t c = 0; c < n; ++c) g.zeilen.setzen(0, c, g.spalten[c].titel);
}

std::string Text(const FesterText<10>& t) { return Cp1252ZuAnzeige(t.text()); }
std::string Text(const FesterText<30>& t) { return Cp1252ZuAnzeige(t.text()); }
std::string Text(const FesterText<50>& t) { return Cp1252ZuAnzeige(t.text()); }

std::string Vorzeichen(char c) { return Cp1252ZuAnzeige(std::string(1, c)); }

int Summe(const std::vector<GridSpalte>& s, std::size_t ohneLetzte) {
    int breite = 0;
    // The sum of the widths of all but the last ohneLetzte columns is the left edge of the column
    // ohneLetzte places from the end.
    for (std::size_t i = 0; i + ohneLetzte < s.size(); ++i) breite += s[i].breite;
    return breite;
}

}  // namespace

void Spaltenlayout1(const Einstellungen& e, GridInhalt& g, Tabellenanzeige& a) {
    g.spalten = Aufbauen(Spalten1(e), e, false);
    g.zeilenhoehe = e.Tab1ZeiAbst;
    TitelzeileSetzen(g);
    a.kontostandBoxenSichtbar = e.SummeB;
    // Example with widths 80, 60, 150, 200, 30, 90, 100 and the balance column: the balance boxes
    // start at 610 + 25 = 635 and the amount boxes at 520 + 25 = 545. Without the balance column,
    // both boxes are placed at Summe(g.spalten, 1) + 25, over the amount column.
    a.PKontostandLinks = Summe(g.spalten, 1) + 25;
    a.PBetragLinks = Summe(g.spalten, e.SummeB ? 2 : 1) + 25;
}

void Spaltenlayout2(const Einstellungen& e, GridInhalt& g) {
    g.spalten = Aufbauen(Spalten2(e), e, true);
    g.zeilenhoehe = e.Tab2ZeiAbst;
    TitelzeileSetzen(g);
}

Tabellenanzeige TabellenFuellen(const Kontobuch& z, const Einstellungen& e, const Waehrungsanzeige& an,
                                const std::string& kontodatei, double jetzt) {
    Tabellenanzeige a;
    a.waehrung = e.Waehrung;
    a.PSummeG = e.SummeGan;
    a.PSummeZ = e.SummeZan;
    a.PSummeL = e.SummeLan;
    a.fontName = e.FontName;
    a.fontSize = e.FontSize;
    a.gruppe1Titel = "Getätigte Buchungen - " + kontodatei;

    Spaltenlayout1(e, a.Stringgrid1, a);
    Spaltenlayout2(e, a.StringGrid2);
    const std::size_t spalten1 = a.Stringgrid1.spalten.size();

    Waehrungsangabe w{e.Waehrung, e.Eurokurs};
    auto betrag = [&](std::int64_t v) { return BetragText(v, an.RBDMBetrag, an.RBEURBetrag, w); };
    // Index of the amount column: before the balance column when it exists.
    const std::size_t betragSpalte = spalten1 - (e.SummeB ? 2 : 1);

    // The balance stands in the row it belongs to; each row is written once.
    const std::vector<std::int64_t> salden =
        e.SummeB ? LaufenderKontostand(z, e) : std::vector<std::int64_t>{};
    std::size_t geplant = 0;
    for (std::size_t i = 1; i <= z.Anzahl; ++i) geplant += z.Buchungen[i].Satzart == SatzGeplant;
    a.Stringgrid1.zeilen.reservieren(2 + z.Anzahl - geplant);
    a.StringGrid2.zeilen.reservieren(2 + geplant);
    std::size_t zeile1 = 0;
    std::vector<std::string> r;
    r.reserve(spalten1);
    for (std::size_t i = 1; i <= z.Anzahl; ++i) {
        const TBuchung& b = z.Buchungen[i];
        r.clear();
        if (b.Satzart == SatzGetaetigt) {
            if (e.AuszugsdatAn) {
                r.push_back(std::to_string(b.Auszugsnr) + " / " + std::to_string(b.Auszugsjahr));
                r.push_back(DatumText(b.Auszugsdatum));
            }
            r.push_back(DatumText(b.Wertdatum));
            r.push_back(Text(b.Buchungsart));
            r.push_back(Text(b.Absender));
            r.push_back(Text(b.Verwendungszweck));
            if (e.BuchungsdatAn) r.push_back(DatumText(b.Buchungsdatum));
            r.push_back(Vorzeichen(b.SollHaben));
            r.push_back(betrag(b.Betrag));
        } else if (b.Satzart == SatzStartwert) {
            // The start balance row is blank except for its label in the first column; with the
            // balance column it gets its balance below, like any executed row.
            r.resize(spalten1);
            r[0] = "Startwert";
            // Without the balance column the start balance shows as a signed amount.
            if (!e.SummeB) r[betragSpalte] = BasisBetragText(b.vorzeichenBetrag(), w);
        } else if (b.Satzart == SatzGeplant) {
            r = {DatumText(b.Wertdatum), Text(b.Buchungsart), Text(b.Absender), Text(b.Verwendungszweck),
                 Vorzeichen(b.SollHaben), betrag(b.Betrag)};
            // Planned rows go straight into the second grid and take no running balance, so zeile1
            // is not advanced.
            a.StringGrid2.zeilen.zeileAnhaengen(r);
            continue;
        } else {
            // Standing orders and every other record kind appear in neither grid.
            continue;
        }
        r.resize(spalten1);
        // zeile1 counts the rows added to the executed grid, which are exactly the rows
        // LaufenderKontostand produced a balance for, so salden[zeile1] belongs to this row.
        if (e.SummeB && zeile1 < salden.size())
            r[spalten1 - 1] = BetragText(salden[zeile1], an.RBDMKontostand, an.RBEURKontostand, w);
        ++zeile1;
        a.Stringgrid1.zeilen.zeileAnhaengen(r);
    }
    // A grid holding only its titles gets one empty data row, as GridInhalt expects.
    if (a.Stringgrid1.zeilen.zeilen() == 1) a.Stringgrid1.zeilen.leereZeileAnhaengen();
    if (a.StringGrid2.zeilen.zeilen() == 1) a.StringGrid2.zeilen.leereZeileAnhaengen();
    a.Stringgrid1.zeilen.verdichten();
    a.StringGrid2.zeilen.verdichten();

    a.summen = SummenBerechnen(z, e, an, jetzt);
    return a;
}

void Spaltenbreiten1Merken(Einstellungen& e, const std::vector<int>& breiten) {
    // The plan is rebuilt from the current settings, so breiten must come in the plan's column
    // order. Widths are taken only up to the shorter of the two, and columns without a width
    // setting are left alone.
    auto plan = Spalten1(e);
    // The first column is skipped, as it always has been.
    for (std::size_t i = 1; i < plan.size() && i < breiten.size(); ++i)
        if (plan[i].breite) e.*(plan[i].breite) = breiten[i];
}

void Spaltenbreiten2Merken(Einstellungen& e, const std::vector<int>& breiten) {
    auto plan = Spalten2(e);
    // Index 0 is the planned Wertdatum column, which has no width setting; every later plan entry
    // has one, so each of them is written.
    for (std::size_t i = 1; i < plan.size() && i < breiten.size(); ++i) e.*(plan[i].breite) = breiten[i];
}

}  // namespace verdalo
