/*
 * Turns the results of zinsen2 into the texts the interest window shows. Numbers appear in general
 * format with a decimal comma, amounts in DM or in euro through the currency settings, and a
 * period is checked by calendar day. Each monthly value and the total are formatted in their own
 * guard. A ZinsFehler from computing, or from an invalid euro rate, leaves a month field as it was
 * and turns the total into zero text.
 */
#include "interest/zinsanzeige.h"

#include <charconv>
#include <cmath>

#include "basis/datum.h"
#include "basis/zahlenformat.h"
#include "interest/zinsen2.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

// General format with up to 11 significant digits and a decimal comma.
std::string ZahlAllgemein(double wert) {
    char puffer[64];
    // At most 11 significant digits in general form: 2.5 gives "2.5" and 0.00001 gives "1e-05",
    // which the loop below turns into "2,5" and "1E-05".
    auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 11);
    std::string s(puffer, r.ptr);
    for (char& c : s) {
        if (c == '.') c = ',';
        if (c == 'e') c = 'E';
    }
    return s;
}

std::string Betragstext(std::int64_t betrag, const Einstellungen& e, bool eur) {
    const Waehrungsangabe w{e.Waehrung, e.Eurokurs};
    if (!eur) return BasisBetragText(betrag, w);
    // Checked here as well, so a euro amount is never computed from a rate of 0, from a negative
    // rate or from a non-finite one. The throw is caught by both callers below.
    if (EurokursFehler(e, eur)) throw ZinsFehler("Ungültiger Eurokurs");
    return EuroBetragText(betrag, w);
}

int Datumszahl(double datum) {
    auto t = KalendertagVon(datum);
    // For example, 2 March 2024 gives 20240302, so comparing these numbers compares calendar days
    // and ignores the time of day. A day number that is no calendar day gives 0.
    return t ? t->jahr * 10000 + static_cast<int>(t->monat) * 100 + static_cast<int>(t->tag) : 0;
}

}  // namespace

std::string Zinssatzhinweis(const Einstellungen& e) {
    return "Für den Habenzins wird der im Optionsmenü eingegebene Wert " + ZahlAllgemein(e.Zinsen) +
           " % benutzt, für den Sollzins " + ZahlAllgemein(e.Sollzinsen) + " %.";
}

std::optional<std::string> EurokursFehler(const Einstellungen& e, bool eur) {
    // NaN fails e.Eurokurs > 0, so NaN is refused as well. In DM mode no rate is checked at all.
    if (!eur || (e.Eurokurs > 0 && std::isfinite(e.Eurokurs))) return std::nullopt;
    return "Ungültiger Eurokurs " + ZahlAllgemein(e.Eurokurs) +
           ": Euro-Beträge lassen sich nur mit einem Eurokurs größer als 0 berechnen. "
           "Bitte den Eurokurs in den Optionen ändern.";
}

void MonatszinsenAnzeigen(Zinsanzeige& a, const Kontobuch& k, const Einstellungen& e, int jahr, bool eur) {
    const auto z = MonatszinsenBerechnen(k, e, jahr);
    for (std::size_t m = 0; m < 12; ++m) {
        try {
            if (z[m].haben) a.haben[m] = Betragstext(*z[m].haben, e, eur);
        } catch (const ZinsFehler&) {
        }
        try {
            if (z[m].soll) a.soll[m] = Betragstext(*z[m].soll, e, eur);
        } catch (const ZinsFehler&) {
        }
    }
}

void GesamtzinsenAnzeigen(Zinsanzeige& a, const Kontobuch& k, const Einstellungen& e, double von, double bis,
                          bool eur) {
    try {
        a.STZins = Betragstext(GesamtzinsBerechnen(k, e, von, bis), e, eur);
    } catch (const ZinsFehler&) {
        a.STZins = eur ? "0,00 EUR" : "0,00 DM";
    }
}

bool ZeitraumGueltig(double von, double bis) { return Datumszahl(bis) >= Datumszahl(von); }

}  // namespace verdalo
