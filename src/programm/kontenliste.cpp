/*
 * Turns each account directory entry into a row of display texts, converting the stored names and
 * showing the balance, kept in ten-thousandths, with the currency from that account's own
 * settings.
 */
#include "programm/kontenliste.h"

#include "basis/fehler.h"
#include "basis/zahlenformat.h"
#include "basis/zeichensatz.h"
#include "ledger/kontenverzeichnis.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

// A settings read that throws VerdaloFehler yields the default currency, so one unreadable account
// leaves the rest of the list intact.
std::string Waehrung(const std::string& kontodatei, Registry& r) {
    Einstellungen e;
    try {
        KontoEinstellungenLesen(e, kontodatei, r);
    } catch (const VerdaloFehler&) {
        return Einstellungen{}.Waehrung;
    }
    return e.Waehrung;
}

}  // namespace

std::vector<Kontenzeile> KontenlisteZeilen(const Kontenverzeichnis& v, Registry& r) {
    std::vector<Kontenzeile> zeilen;
    for (const TKontoEintrag& k : v.KontenTabelle) {
        Kontenzeile z;
        z.kontobezeichnung = Cp1252ZuAnzeige(k.Kontobezeichnung.text());
        z.kontonummer = Cp1252ZuAnzeige(k.Kontonummer.text());
        z.dateiname = Cp1252ZuAnzeige(k.Dateiname.text());
        // Eight significant digits, as the directory has always shown its balances.
        z.kontostand = ZahlFormatieren(static_cast<long double>(k.Kontostand) / 10000, 2, 8) + " " +
                       Waehrung(z.dateiname, r);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

}  // namespace verdalo
