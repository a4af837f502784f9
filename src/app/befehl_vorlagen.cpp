/*
 * Implements vorlagen, which opens an account and prints its saved transfer templates as a table.
 * The table has a title row built from VorlagenSpalten, then one row per template from
 * VorlagenLesen, in the order it returns them.
 */
#include "app/befehl.h"
#include "app/konsolen_plattform.h"
#include "app/tabellen_ausgabe.h"
#include "payments/vorlagen.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmzustand.h"

namespace verdalo {

namespace {

class Vorlagen final : public Befehl {
public:
    std::string name() const override { return "vorlagen"; }
    std::string hilfe() const override {
        return "  vorlagen KONTODATEI\n"
               "      Öffnet das Konto wie anzeigen und gibt die Liste „Gespeicherte Überweisungen“\n"
               "      aus: Titelzeile, dann je Vorlage Empfänger, Kontonummer, Bankleitzahl, beide\n"
               "      Verwendungszwecke, Währung und Betrag, in der Reihenfolge der Vorlagendatei\n"
               "      (KONTODATEI mit der Endung .kk). Fehlt sie, wird sie leer angelegt.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        // Takes exactly the account file and no options.
        if (w.size() != 2) throw Bedienfehler("Aufruf: verdalo-cli vorlagen KONTODATEI");
        ProgrammpfadMerken(k.zustand, k.umgebung);
        if (!BekanntesKontoOeffnen(k.zustand, k.umgebung, w[1]) || k.plattform.gescheitert()) return 1;
        std::vector<std::string> titel;
        for (const VorlagenSpalte& s : VorlagenSpalten) titel.emplace_back(s.titel);
        GridInhalt liste;
        liste.zeilen = Zellentabelle::AusZeilen({titel});
        // Vorlagendatei derives the template file name from the account file; VorlagenZeile turns
        // each template into one row.
        for (const TUeberwVorlage& v : VorlagenLesen(Vorlagendatei(k.zustand.Kontodatei)))
            liste.zeilen.zeileAnhaengen(VorlagenZeile(v));
        ZeilenAusgeben(k.aus, liste);
        return 0;
    }
};

}  // namespace

std::unique_ptr<Befehl> VorlagenBefehl() { return std::make_unique<Vorlagen>(); }

}  // namespace verdalo
