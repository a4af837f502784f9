/*
 * Builds the grid content of the standing orders window from a fixed plan of eight columns, each
 * giving title, width, alignment and boldness. Row 0 repeats the titles. Each standing order in
 * slot order then becomes one row of texts converted from Windows-1252 for display. The row height
 * comes from Tab1ZeiAbst, and amounts are prefixed with the currency from the settings.
 */
#include "standing/dauerauftragstabelle.h"

#include <array>
#include <cstdint>
#include <string>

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
    int breite;
    A ausrichtung;
    bool fett;
};

// The widths add up to 720 pixels, the figure the standing orders window sizes itself for.
constexpr std::array<Spaltenplan, 8> Spalten = {{
    {"Ausführungstag", 95, A::Mitte, false},
    {"alle ... Monate", 70, A::Mitte, false},
    {"1. Ausführungstag", 90, A::Mitte, false},
    {"Buchungsart", 75, A::Mitte, false},
    {"Absender", 140, A::Links, false},
    {"Verwendungszweck", 140, A::Links, false},
    {"+/-", 20, A::Mitte, true},
    {"Betrag", 90, A::Rechts, false},
}};

// Currency first and only seven significant digits, unlike the booking grids.
std::string BetragText(std::int64_t betrag, const std::string& waehrung) {
    // Betrag is stored in ten-thousandths: 123450 stands for 12.345 before formatting.
    return waehrung + " " + ZahlFormatieren(static_cast<long double>(betrag) / 10000, 2, 7);
}

}  // namespace

GridInhalt DauerauftragsTabelle(const Kontobuch& z, const Einstellungen& e) {
    GridInhalt g;
    g.zeilenhoehe = e.Tab1ZeiAbst;
    std::vector<std::string> titel;
    for (const auto& p : Spalten) {
        GridSpalte s;
        s.titel = p.titel;
        s.titelAusrichtung = A::Mitte;
        s.zellAusrichtung = p.ausrichtung;
        s.breite = p.breite;
        s.fett = p.fett;
        g.spalten.push_back(s);
        titel.push_back(p.titel);
    }
    // Placing the title row first makes grid row r the r-th standing order.
    g.zeilen = Zellentabelle::AusZeilen({titel});

    for (std::size_t i = 1; i <= z.Anzahl; ++i) {
        const TBuchung& b = z.Buchungen[i];
        // Planned bookings and other records share the table but get no row here.
        if (b.Satzart != SatzDauerauftrag) continue;
        g.zeilen.zeileAnhaengen({
            std::to_string(b.Auszugsnr) + ". im Monat",
            std::to_string(b.Auszugsjahr),
            DatumText(b.Wertdatum),
            Cp1252ZuAnzeige(b.Buchungsart.text()),
            Cp1252ZuAnzeige(b.Absender.text()),
            Cp1252ZuAnzeige(b.Verwendungszweck.text()),
            Cp1252ZuAnzeige(std::string(1, b.SollHaben)),
            BetragText(b.Betrag, e.Waehrung),
        });
    }
    // The blank data row is what the window's empty-table check looks for in cell (0, 1).
    if (g.zeilen.zeilen() == 1) g.zeilen.leereZeileAnhaengen();
    return g;
}

}  // namespace verdalo
