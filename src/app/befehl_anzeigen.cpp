/*
 * Implements the anzeigen command, which opens an account the way the program does and prints its
 * tables and totals. It checks that exactly one file name follows, records the program path, opens
 * the account through BekanntesKontoOeffnen and prints the returned display with TabellenAusgeben.
 * AnzeigenBefehl hands a new instance to the command list.
 */
#include "app/befehl.h"
#include "app/konsolen_plattform.h"
#include "app/tabellen_ausgabe.h"
#include "programm/konto_oeffnen.h"

namespace verdalo {

namespace {

class Anzeigen final : public Befehl {
public:
    std::string name() const override { return "anzeigen"; }
    std::string hilfe() const override {
        return "  anzeigen KONTODATEI\n"
               "      Öffnet das Konto wie das Programm (merkt es als zuletzt geöffnetes Konto, liest\n"
               "      seine Einstellungen, bucht fällige Daueraufträge als geplante Buchungen, sortiert,\n"
               "      aktualisiert das Kontenverzeichnis) und gibt beide Tabellen und die Summen aus.\n"
               "      Ein Dateiname ohne Verzeichnis wird im Datenverzeichnis gesucht.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        if (w.size() != 2) throw Bedienfehler("Aufruf: verdalo-cli anzeigen KONTODATEI");
        ProgrammpfadMerken(k.zustand, k.umgebung);
        auto anzeige = BekanntesKontoOeffnen(k.zustand, k.umgebung, w[1]);
        // A failure reported on the console platform also ends with exit code 1, even when a
        // display came back.
        if (!anzeige || k.plattform.gescheitert()) return 1;
        TabellenAusgeben(k.aus, *anzeige);
        return 0;
    }
};

}  // namespace

std::unique_ptr<Befehl> AnzeigenBefehl() { return std::make_unique<Anzeigen>(); }

}  // namespace verdalo
