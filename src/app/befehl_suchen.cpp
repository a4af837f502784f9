/*
 * Implements two commands. suchen prints the result table of a search over the bookings, and
 * auswertung-drucken prints the same evaluation through DruckAusgeben. Both use Zerlegen, whose
 * druck flag admits the print options --pdf, --liste and --eur; suchen reports those as unknown.
 * Each command parses first, then opens the account, then runs the search.
 */
#include <sstream>

#include "app/befehl.h"
#include "app/druckausgabe.h"
#include "app/konsolen_plattform.h"
#include "app/tabellen_ausgabe.h"
#include "programm/auswertung_ausfuehren.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmzustand.h"

namespace verdalo {

namespace {

// What both evaluation commands take: the account, the term, the mode and the fields.
struct Suchangaben {
    Suchauswahl suche;
    Druckausgabe ausgabe;
    bool eur = false;
};

// w[0] is the command word and appears in every message, so each command reports errors under its
// own name.
Suchangaben Zerlegen(const std::vector<std::string>& w, bool druck) {
    const std::string befehl = w[0];
    if (w.size() < 3 || w[1].starts_with("--"))
        throw Bedienfehler("Aufruf: verdalo-cli " + befehl + " KONTODATEI BEGRIFF [Optionen]");
    Suchangaben a;
    a.suche.Suchstring = w[2];
    // Without --felder, all three fields are searched.
    a.suche.CBBuchungsart = a.suche.CBAbsender = a.suche.CBVerwendung = true;
    for (std::size_t i = 3; i < w.size(); ++i) {
        const std::string& o = w[i];
        if (o == "--exakt") {
            // Exact and containing match are two radio buttons, so setting one clears the other.
            a.suche.RBexakt = true;
            a.suche.RBmit = false;
        } else if (o == "--felder") {
            if (i + 1 >= w.size()) throw Bedienfehler("Die Option --felder erwartet einen Wert.");
            // --felder replaces the default instead of adding to it: all three fields are cleared
            // and only the listed ones are set. An empty value selects none and a trailing comma
            // adds nothing, but an empty item between commas, as in "art,,zweck", is refused.
            a.suche.CBBuchungsart = a.suche.CBAbsender = a.suche.CBVerwendung = false;
            std::stringstream s(w[++i]);
            for (std::string feld; std::getline(s, feld, ',');) {
                if (feld == "art") a.suche.CBBuchungsart = true;
                else if (feld == "empfaenger") a.suche.CBAbsender = true;
                else if (feld == "zweck") a.suche.CBVerwendung = true;
                else throw Bedienfehler("Unbekanntes Feld „" + feld + "“ für --felder (art, empfaenger, zweck).");
            }
        } else if (druck && DruckausgabeOption(w, i, a.ausgabe)) {
            // --pdf DATEI or --liste, taken
        } else if (druck && o == "--eur") {
            a.eur = true;
        } else {
            throw Bedienfehler("Unbekannte Option „" + o + "“ für " + befehl + ". Hilfe: verdalo-cli --help");
        }
    }
    // Only the printing command must name an output.
    if (druck) DruckausgabePruefen(a.ausgabe, befehl);
    return a;
}

class Suchen final : public Befehl {
public:
    std::string name() const override { return "suchen"; }
    std::string hilfe() const override {
        return "  suchen KONTODATEI BEGRIFF [--exakt] [--felder art,empfaenger,zweck]\n"
               "      Sucht wie das Fenster „Auswertungen der Buchungen ...“: ohne --exakt jede Buchung,\n"
               "      deren Feld den Begriff enthält (Groß-/Kleinschreibung egal), mit --exakt nur\n"
               "      gleiche Felder. Gibt die Zeilen der Ergebnistabelle aus, Titelzeile zuerst, mit\n"
               "      der Summe in der letzten Zeile. Ohne --felder wird in allen drei Feldern gesucht.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        const Suchangaben a = Zerlegen(w, false);
        ProgrammpfadMerken(k.zustand, k.umgebung);
        if (!BekanntesKontoOeffnen(k.zustand, k.umgebung, w[1]) || k.plattform.gescheitert()) return 1;
        ZeilenAusgeben(k.aus, AuswertungSuchen(k.zustand, a.suche).grid);
        return 0;
    }
};

class Auswertungsdruck final : public Befehl {
public:
    std::string name() const override { return "auswertung-drucken"; }
    std::string hilfe() const override {
        return "  auswertung-drucken KONTODATEI BEGRIFF [--exakt] [--felder ...] (--pdf DATEI | --liste) [--eur]\n"
               "      Druckt die Auswertung wie der Dialog „Drucken einer erstellten Auswertung“, mit --pdf\n"
               "      in eine PDF-Datei, mit --liste als Zeichenliste (wie bei drucken).\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        const Suchangaben a = Zerlegen(w, true);
        ProgrammpfadMerken(k.zustand, k.umgebung);
        if (!BekanntesKontoOeffnen(k.zustand, k.umgebung, w[1]) || k.plattform.gescheitert()) return 1;
        Auswertungsdruckwahl wahl;
        AuswertungsdruckVorbereiten(k.zustand, k.umgebung, wahl);
        // The EUR choice is applied after AuswertungsdruckVorbereiten, so the command-line choice
        // comes last.
        wahl.RBEUR = a.eur;
        // The callback's result is passed back to DruckAusgeben; a false result from it gives
        // status 1.
        const bool gedruckt = DruckAusgeben(a.ausgabe, k.aus, [&](Druckflaeche& f) {
            return AuswertungsdruckOk(k.zustand, k.umgebung, a.suche, wahl, f);
        });
        if (!gedruckt) return 1;
        return k.plattform.gescheitert() ? 1 : 0;
    }
};

}  // namespace

std::unique_ptr<Befehl> SuchenBefehl() { return std::make_unique<Suchen>(); }
std::unique_ptr<Befehl> AuswertungDruckenBefehl() { return std::make_unique<Auswertungsdruck>(); }

}  // namespace verdalo
