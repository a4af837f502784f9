/*
 * Implements the kontodaten command. It writes the given account details into the payment form,
 * saves them and prints six values from the settings. Every option is parsed into a pair of member
 * pointer and text before the account is opened. The pairs are then applied to a form that
 * ZahlungsfensterZeigen has filled, and KontodatenSpeichern stores the form. With no options
 * nothing is saved and only the current values are printed.
 */
#include <optional>

#include "app/befehl.h"
#include "app/konsolen_plattform.h"
#include "basis/zeichensatz.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmzustand.h"
#include "programm/zahlungsverkehr.h"

namespace verdalo {

namespace {

using Kontofeld = std::string Zahlungsformular::*;
// Maps an option to a Zahlungsformular member; here --blz is the account's own bank code, not the
// recipient's as in formular.
struct Kontooption {
    const char* option;
    Kontofeld feld;
};
const Kontooption Kontooptionen[] = {
    {"--inhaber", &Zahlungsformular::EKontoinhaber}, {"--kontonummer", &Zahlungsformular::EKontonummer},
    {"--blz", &Zahlungsformular::EBankleitzahl},     {"--institut", &Zahlungsformular::EInstitut},
    {"--ort", &Zahlungsformular::EeigenerOrt},       {"--bezeichnung", &Zahlungsformular::EKontobezeichnung},
};

class Kontodaten final : public Befehl {
public:
    std::string name() const override { return "kontodaten"; }
    std::string hilfe() const override {
        return "  kontodaten KONTODATEI [--inhaber T] [--kontonummer T] [--blz T] [--institut T] [--ort T]\n"
               "          [--bezeichnung T]\n"
               "      Öffnet das Konto wie „anzeigen“, speichert die angegebenen Kontodaten wie die Seite\n"
               "      „Kontodaten“ des Fensters „Überweisungen/Schecks drucken“ (Kontoinhaber,\n"
               "      Kontonummer, Bankleitzahl, Institut, Ausstellort, Kontobezeichnung; auch im\n"
               "      Kontenverzeichnis) und gibt alle sechs aus, eine Zeile „Name: Wert“ je Feld. --blz\n"
               "      ohne --institut trägt die Bank zur Bankleitzahl als Institut ein.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        if (w.size() < 2 || w[1].starts_with("--"))
            throw Bedienfehler("Aufruf: verdalo-cli kontodaten KONTODATEI [Optionen] (siehe verdalo-cli --help)");
        std::vector<std::pair<Kontofeld, std::string>> gegeben;
        bool blz = false, institut = false;
        for (std::size_t i = 2; i < w.size(); ++i) {
            const std::string& o = w[i];
            const Kontooption* option = nullptr;
            // The option names in the table are distinct, so the scan without break finds at most
            // one.
            for (const Kontooption& ko : Kontooptionen)
                if (o == ko.option) option = &ko;
            if (!option) throw Bedienfehler("Unbekannte Option „" + o + "“ für kontodaten. Hilfe: verdalo-cli --help");
            if (i + 1 >= w.size()) throw Bedienfehler("Die Option " + o + " erwartet einen Wert.");
            // The pairs keep their order, so a repeated option applies its last text.
            gegeben.emplace_back(option->feld, w[++i]);
            blz = blz || o == "--blz";
            institut = institut || o == "--institut";
        }

        Programmzustand& z = k.zustand;
        ProgrammpfadMerken(z, k.umgebung);
        if (!BekanntesKontoOeffnen(z, k.umgebung, w[1]) || k.plattform.gescheitert()) return 1;
        Zahlungsformular f;
        ZahlungsfensterZeigen(z, k.umgebung, f);
        if (!gegeben.empty()) {
            for (const auto& [feld, text] : gegeben) f.*feld = text;
            // The bank is looked up from the BLZ only when no --institut is given. This runs after
            // all texts are set, so a given institute is kept.
            if (blz && !institut) KontoBankleitzahlVerlassen(z, k.umgebung, f);
            if (k.plattform.gescheitert()) return 1;
            // A failed save prints the reason from Speicherergebnis and gives status 1.
            if (Speicherergebnis erg = KontodatenSpeichern(z, k.umgebung, f); !erg) {
                k.err << "Fehler: Die Kontodaten konnten nicht gespeichert werden.\n" << erg.grund << '\n';
                return 1;
            }
        }
        const Einstellungen& e = z.einstellungen;
        // The output is read from the settings, not from the form, in this fixed order; each value
        // passes through OhneSteuerzeichen.
        const std::pair<const char*, const std::string*> zeilen[] = {
            {"Kontoinhaber", &e.Kontoinhaber}, {"Kontonummer", &e.Kontonummer},   {"Bankleitzahl", &e.Bankleitzahl},
            {"Institut", &e.Institut},         {"AusstellOrt", &e.AusstellOrt}, {"Kontobezeichnung", &e.Kontobezeichnung},
        };
        for (const auto& [name, wert] : zeilen) k.aus << name << ": " << OhneSteuerzeichen(*wert) << '\n';
        return k.plattform.gescheitert() ? 1 : 0;
    }
};

}  // namespace

std::unique_ptr<Befehl> KontodatenBefehl() { return std::make_unique<Kontodaten>(); }

}  // namespace verdalo
