/*
 * Implements zinsen, which estimates credit and debit interest for an account. Options are parsed
 * and checked first. Then the account is opened, and ZinsberechnungMoeglich or EurokursFehler can
 * stop the run. After that, value-date sorting is set up, missing dates and year get defaults, and
 * the period is checked. The monthly figures for one year and the total for the period go into a
 * Zinsanzeige and are printed as tab-separated lines.
 */
#include <optional>

#include "app/befehl.h"
#include "app/konsolen_plattform.h"
#include "basis/datum.h"
#include "basis/zahlenformat.h"
#include "interest/zinsanzeige.h"
#include "interest/zinsen2.h"
#include "platform/uhr.h"
#include "programm/fehlermeldung.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmlauf.h"
#include "programm/programmzustand.h"
#include "programm/sortierung_auf_zeit.h"
#include "programm/umgebung.h"

namespace verdalo {

namespace {

class Zinsen final : public Befehl {
public:
    std::string name() const override { return "zinsen"; }
    std::string hilfe() const override {
        return "  zinsen KONTODATEI [--jahr JJJJ] [--von TT.MM.JJJJ] [--bis TT.MM.JJJJ] [--eur]\n"
               "      Öffnet das Konto wie „anzeigen“ und schätzt Haben- und Sollzinsen wie das\n"
               "      Fenster der Zinsberechnung: der Hinweis auf die Zinssätze, die Zinsen jedes\n"
               "      Monats des Jahres (Standard: dieses Jahr) und der Gesamtzinsbetrag von --von\n"
               "      (Standard: die erste getätigte oder geplante Buchung) bis --bis (Standard:\n"
               "      heute). --eur zeigt die Beträge in Euro.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        if (w.size() < 2 || w[1].rfind("--", 0) == 0)
            throw Bedienfehler("Aufruf: verdalo-cli zinsen KONTODATEI [--jahr JJJJ] [--von TT.MM.JJJJ] "
                               "[--bis TT.MM.JJJJ] [--eur]");
        std::optional<int> jahr;
        std::optional<double> von, bis;
        bool eur = false;
        // --eur takes no value; --jahr, --von and --bis each take one, and a repeated option keeps
        // its last value.
        for (std::size_t i = 2; i < w.size(); ++i) {
            const std::string& o = w[i];
            if (o == "--eur") {
                eur = true;
                continue;
            }
            if (o != "--jahr" && o != "--von" && o != "--bis")
                throw Bedienfehler("Unbekannte Option „" + o + "“ für zinsen. Hilfe: verdalo-cli --help");
            if (i + 1 >= w.size()) throw Bedienfehler("Die Option " + o + " erwartet einen Wert.");
            const std::string& wert = w[++i];
            if (o == "--jahr") {
                auto j = GanzzahlLesen(wert);
                // The year must lie between KleinstesJahr and GroesstesJahr.
                if (!j || *j < KleinstesJahr || *j > GroesstesJahr)
                    throw Bedienfehler("Ungültiges Jahr für --jahr: " + wert + " (erwartet 1900 bis 9999).");
                jahr = *j;
            } else {
                // One branch serves both dates by choosing which optional to write.
                auto d = DatumLesen(wert);
                if (!d)
                    throw Bedienfehler("Ungültiges Datum für " + o + ": " + wert +
                                       " (erwartet TT.MM.JJJJ, zwischen 01.01.1900 und 31.12.9999).");
                (o == "--von" ? von : bis) = *d;
            }
        }

        ProgrammpfadMerken(k.zustand, k.umgebung);
        auto anzeige = BekanntesKontoOeffnen(k.zustand, k.umgebung, w[1]);
        if (!anzeige || k.plattform.gescheitert()) return 1;
        Programmzustand& z = k.zustand;
        if (!ZinsberechnungMoeglich(z, k.umgebung, true)) return 1;
        if (auto f = EurokursFehler(z.einstellungen, eur)) {
            k.err << "Fehler: " << *f << '\n';
            return 1;
        }

        // Value-date order for the computation, as the window sets it while it is open.
        z.einstellungen.SortBy = "wd";
        SortierungAufZeit reihenfolge(z, k.umgebung, true, true);
        const double heute = k.umgebung.uhr.heute();
        // Defaults are filled only now, because they need the opened account and today's date;
        // --von defaults to the value date of the first booking.
        if (!von) von = ErsteBuchungWertdatum(z);
        if (!bis) bis = heute;
        // If today cannot be split into a calendar day, the year falls back to KleinstesJahr.
        if (!jahr) jahr = KalendertagVon(heute) ? KalendertagVon(heute)->jahr : KleinstesJahr;
        // The period is checked after the defaults, so a --von later than today with no --bis is
        // refused as well.
        if (!ZeitraumGueltig(*von, *bis)) {
            FehlerMelden(z, k.plattform, ZeitraumFehlernummer, ZeitraumFehlertext);
            return 1;
        }

        Zinsanzeige a;
        MonatszinsenAnzeigen(a, z, z.einstellungen, *jahr, eur);
        GesamtzinsenAnzeigen(a, z, z.einstellungen, *von, *bis, eur);
        k.aus << Zinssatzhinweis(z.einstellungen) << '\n';
        // Twelve lines, indexed 0 to 11: month name, then credit and debit interest.
        for (std::size_t m = 0; m < 12; ++m) k.aus << Monatsnamen[m] << '\t' << a.haben[m] << '\t' << a.soll[m] << '\n';
        k.aus << "Gesamtzinsbetrag von " << DatumText(*von) << " bis " << DatumText(*bis) << ": " << a.STZins << '\n';
        return 0;
    }
};

}  // namespace

std::unique_ptr<Befehl> ZinsenBefehl() { return std::make_unique<Zinsen>(); }

}  // namespace verdalo
