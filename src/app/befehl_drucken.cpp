/*
 * Implements the drucken command, which prints the booking tables like the print dialog, either
 * into a PDF or as a list of drawing commands on standard output. Zerlegen reads the words into
 * Druckangaben, the account is opened as in anzeigen, DruckdialogVorbereiten fills a Druckauswahl
 * with the dialog's defaults, and the options are laid over it. DruckAusgeben then runs
 * DruckdialogOk on the chosen output while a SortierungAufZeit object is alive. Usage errors throw
 * Bedienfehler; a failed open, a failed print or a failure on the platform gives exit code 1.
 */
#include <sstream>

#include "app/befehl.h"
#include "app/druckausgabe.h"
#include "app/konsolen_plattform.h"
#include "basis/datum.h"
#include "programm/buchungen_drucken.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmzustand.h"
#include "programm/sortierung_auf_zeit.h"

namespace verdalo {

namespace {

// The parsed options; von and bis stay empty unless given, so the dialog's range is kept.
struct Druckangaben {
    Druckausgabe ausgabe;
    std::optional<double> von, bis;
    std::string nur;
    std::vector<std::string> ohne;
    bool eur = false, ohneDateiname = false, ohneSeitenzahl = false;
};

// Returns the day number DatumLesen produces; text that does not parse is a usage error naming the
// option.
double DatumOption(const std::string& option, const std::string& text) {
    auto d = DatumLesen(text);
    if (!d) throw Bedienfehler("Ungültiges Datum für " + option + ": " + text + " (erwartet TT.MM.JJJJ).");
    return *d;
}

// Reads from the third word on, after the command and the account file.
Druckangaben Zerlegen(const std::vector<std::string>& w) {
    Druckangaben a;
    for (std::size_t i = 2; i < w.size(); ++i) {
        const std::string& o = w[i];
        auto wert = [&]() -> const std::string& {
            if (i + 1 >= w.size()) throw Bedienfehler("Die Option " + o + " erwartet einen Wert.");
            return w[++i];
        };
        // The output options are offered to DruckausgabeOption first; when it accepts the word the
        // loop moves to the next index.
        if (DruckausgabeOption(w, i, a.ausgabe)) continue;
        if (o == "--von") a.von = DatumOption(o, wert());
        else if (o == "--bis") a.bis = DatumOption(o, wert());
        else if (o == "--nur") {
            a.nur = wert();
            // Only these two exact words are accepted, so "geplant" is refused.
            if (a.nur != "getaetigte" && a.nur != "geplante")
                throw Bedienfehler("--nur erwartet getaetigte oder geplante, nicht „" + a.nur + "“.");
        } else if (o == "--ohne") {
            // Splits on commas, so "absender,zweck" gives two names; repeated --ohne options add
            // to the list, and the names are checked only in SpaltenAbwaehlen, after the account
            // is opened.
            std::stringstream s(wert());
            for (std::string spalte; std::getline(s, spalte, ',');) a.ohne.push_back(spalte);
        } else if (o == "--eur") a.eur = true;
        else if (o == "--ohne-dateiname") a.ohneDateiname = true;
        else if (o == "--ohne-seitenzahl") a.ohneSeitenzahl = true;
        else throw Bedienfehler("Unbekannte Option „" + o + "“ für drucken. Hilfe: verdalo-cli --help");
    }
    // Checks the collected output choice once every option has been read.
    DruckausgabePruefen(a.ausgabe, "drucken");
    return a;
}

// Only switches columns off; a column not named keeps the setting DruckdialogVorbereiten gave it,
// and an unknown name, an empty one included, throws.
void SpaltenAbwaehlen(Druckauswahl& a, const std::vector<std::string>& ohne) {
    for (const auto& s : ohne) {
        if (s == "auszugsdaten") a.CBAuszugsdaten = false;
        else if (s == "absender") a.CBAbsender = false;
        else if (s == "zweck") a.CBVerwendungszweck = false;
        else if (s == "buchungsdatum") a.CBBuchungsdatum = false;
        else if (s == "kontostand") a.CBKontostand = false;
        else
            throw Bedienfehler("Unbekannte Spalte „" + s +
                               "“ für --ohne (auszugsdaten, absender, zweck, buchungsdatum, kontostand).");
    }
}

class Drucken final : public Befehl {
public:
    std::string name() const override { return "drucken"; }
    std::string hilfe() const override {
        return "  drucken KONTODATEI (--pdf DATEI | --liste) [--von TT.MM.JJJJ] [--bis TT.MM.JJJJ]\n"
               "          [--nur getaetigte|geplante] [--ohne SPALTE,...] [--eur] [--ohne-dateiname]\n"
               "          [--ohne-seitenzahl]\n"
               "      Druckt die Buchungstabellen wie der Dialog „Daten Drucken ...“: mit --pdf in eine\n"
               "      PDF-Datei (A4 hoch; eine vorhandene Datei wird nur ersetzt, wenn sie ein PDF ist),\n"
               "      mit --liste als Zeichenliste auf die Standardausgabe (ein Befehl je Zeile, Maße in\n"
               "      0,1 mm). SPALTE: auszugsdaten, absender, zweck, buchungsdatum, kontostand.\n"
               "      Ohne --von/--bis: alle Wertdaten der Buchungen.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        // The second word must be the account file, not an option.
        if (w.size() < 2 || w[1].starts_with("--"))
            throw Bedienfehler("Aufruf: verdalo-cli drucken KONTODATEI (--pdf DATEI | --liste) [Optionen]");
        const Druckangaben d = Zerlegen(w);
        ProgrammpfadMerken(k.zustand, k.umgebung);
        auto anzeige = BekanntesKontoOeffnen(k.zustand, k.umgebung, w[1]);
        if (!anzeige || k.plattform.gescheitert()) return 1;

        // The dialog prints in the user's order, ascending.
        SortierungAufZeit aufsteigend(k.zustand, k.umgebung, true, true);
        Druckauswahl a;
        // Prepared before the options are applied, so the options override the dialog's defaults;
        // start is handed on to DruckdialogOk.
        const Druckdialogstart start = DruckdialogVorbereiten(k.zustand, k.umgebung, a);
        SpaltenAbwaehlen(a, d.ohne);
        // Without --von or --bis the range stays as prepared, which the help text gives as all
        // value dates of the bookings.
        if (d.von) a.von = *d.von;
        if (d.bis) a.bis = *d.bis;
        // --nur getaetigte clears CBZ and --nur geplante clears CBG; without --nur both keep their
        // prepared values.
        if (d.nur == "getaetigte") a.CBZ = false;
        if (d.nur == "geplante") a.CBG = false;
        a.RBEUR = d.eur;
        a.CBDateiname = !d.ohneDateiname;
        a.CBSeitenzahl = !d.ohneSeitenzahl;
        // The callback lets the same DruckdialogOk draw onto whichever surface DruckAusgeben
        // provides for PDF or list.
        const bool gedruckt = DruckAusgeben(d.ausgabe, k.aus, [&](Druckflaeche& f) {
            return DruckdialogOk(k.zustand, k.umgebung, a, start, f);
        });
        if (!gedruckt) return 1;
        // A failure reported on the platform while printing also gives exit code 1.
        return k.plattform.gescheitert() ? 1 : 0;
    }
};

}  // namespace

std::unique_ptr<Befehl> DruckenBefehl() { return std::make_unique<Drucken>(); }

}  // namespace verdalo
