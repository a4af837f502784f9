/*
 * Implements the formular command. It fills one of three payment forms, then prints the form,
 * prints its receipt, or prints and books it. Zerlegen turns the words into Formularangaben and
 * checks each option against the chosen form's Feldoptionen table. Ausfuellen lets the window
 * logic fill the defaults and lays the given texts over them. ausfuehren opens the account, fills
 * the form and hands a drawing callback to DruckAusgeben. Usage errors are thrown by Zerlegen
 * before the account is opened.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "app/befehl.h"
#include "app/druckausgabe.h"
#include "app/konsolen_plattform.h"
#include "basis/zahlenformat.h"
#include "payments/formulardruck.h"
#include "payments/quittungsdruck.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmzustand.h"
#include "programm/zahlungsverkehr.h"

namespace verdalo {

namespace {

// The form named by the third word; it selects the option table, the print routine and the booking
// routine.
enum class Form { Ueberweisung, Verrechnungsscheck, Euroscheck };

// Gives the form with its accusative article for the message about an option of another form; any
// value other than the first two gets the Euroscheck text.
const char* FormName(Form form) {
    switch (form) {
        case Form::Ueberweisung: return "die Überweisung";
        case Form::Verrechnungsscheck: return "den Verrechnungsscheck";
        default: return "den Euroscheck";
    }
}

using Textfeld = std::string Zahlungsformular::*;
// Ties one command-line option to a text field of Zahlungsformular through a member pointer, so
// one loop in Ausfuellen can fill every form.
struct Feldoption {
    const char* option;
    Textfeld feld;
    bool scheckText = false;  // the cheque's field turns what is typed into upper case
};

// The field options of each form, named after the window's fields.
const std::vector<Feldoption>& Feldoptionen(Form form) {
    using Z = Zahlungsformular;
    // The tables are function-local statics built on the first call. The same option name, such as
    // --waehrung or --betrag, points to a different field in each form, so an option means
    // whatever the chosen form makes of it.
    static const std::vector<Feldoption> ueberweisung = {
        {"--empfaenger", &Z::EEmpfaenger},
        {"--kontonr", &Z::EKontonr},
        {"--blz", &Z::EBLZ},
        {"--bank", &Z::EBank},
        {"--waehrung", &Z::EDMEUR},
        {"--betrag", &Z::EBetrag},
        {"--zweck1", &Z::EVerwendung1},
        {"--zweck2", &Z::EVerwendung2},
        {"--auftraggeber", &Z::EAuftraggeber},
        {"--eigene-kontonr", &Z::EEigeneKontonr},
        {"--auftraggeber-bank", &Z::EAuftraggeberBank},
        {"--auftraggeber-blz", &Z::EAuftraggeberBLZ},
        {"--ausfuehrungsdatum", &Z::EAusfuehrungsdatum},
    };
    // Only the cheques' currency and amount set scheckText.
    static const std::vector<Feldoption> verrechnungsscheck = {
        {"--waehrung", &Z::xEDMEUR, true}, {"--betrag", &Z::xEBetrag, true}, {"--empfaenger1", &Z::EEmpfaenger1},
        {"--empfaenger2", &Z::EEmpfaenger2}, {"--empfaenger3", &Z::EEmpfaenger3}, {"--empfaenger4", &Z::EEmpfaenger4},
        {"--ort", &Z::EOrt},                 {"--datum", &Z::EDatum},
    };
    static const std::vector<Feldoption> euroscheck = {
        {"--waehrung", &Z::EWaehrungE, true}, {"--betrag", &Z::EBetragE, true}, {"--empfaenger", &Z::EEmpfaengerE},
        {"--ort", &Z::EOrtE},                 {"--datum", &Z::EDatumE},
    };
    switch (form) {
        case Form::Ueberweisung: return ueberweisung;
        case Form::Verrechnungsscheck: return verrechnungsscheck;
        default: return euroscheck;
    }
}

// Every field option of any form, to tell an unknown option from one of another form.
bool IrgendeineFeldoption(const std::string& o) {
    // --nummer is in no table because Zerlegen handles it on its own, so it is listed here by
    // hand. Without this, --nummer on a cheque would get the unknown-option message instead of the
    // other-form message.
    if (o == "--nummer") return true;
    for (Form form : {Form::Ueberweisung, Form::Verrechnungsscheck, Form::Euroscheck})
        for (const Feldoption& f : Feldoptionen(form))
            if (o == f.option) return true;
    return false;
}

// Everything Zerlegen gathers. werte holds only options from the chosen form's table, and a
// repeated option keeps its last text.
struct Formularangaben {
    Form form = Form::Ueberweisung;
    Druckausgabe ausgabe;
    bool quittung = false, buchen = false, vorlageSpeichern = false, anschrift = false;
    // Set only by --nummer; Ausfuellen applies it after the window's defaults.
    std::optional<int> nummer;
    std::map<std::string, std::string> werte;  // option -> text as given
};

int NummerLesen(const std::string& text) {
    auto n = GanzzahlLesen(text);
    // Accepts only numbers that FormularnummerGueltig allows, and refuses any text containing a
    // space even if GanzzahlLesen reads it, so " 20" is rejected.
    if (!n || !FormularnummerGueltig(*n) || text.find(' ') != std::string::npos)
        throw Bedienfehler("--nummer erwartet eine Formularnummer: 5, 18, 20, 24 oder 51, nicht „" + text + "“.");
    return *n;
}

Formularangaben Zerlegen(const std::vector<std::string>& w) {
    Formularangaben a;
    // w[0] is the command word, w[1] the account file and w[2] the form; neither of the last two
    // may start with "--".
    if (w.size() < 3 || w[1].starts_with("--") || w[2].starts_with("--"))
        throw Bedienfehler("Aufruf: verdalo-cli formular KONTODATEI ueberweisung|verrechnungsscheck|euroscheck "
                           "(--pdf DATEI | --liste) [Optionen] (siehe verdalo-cli --help)");
    if (w[2] == "ueberweisung") a.form = Form::Ueberweisung;
    else if (w[2] == "verrechnungsscheck") a.form = Form::Verrechnungsscheck;
    else if (w[2] == "euroscheck") a.form = Form::Euroscheck;
    else
        throw Bedienfehler("Unbekanntes Formular „" + w[2] + "“: ueberweisung, verrechnungsscheck oder euroscheck.");
    // Options start at w[3]. The wert lambda shares i and steps over the value it returns, so the
    // loop does not read that value again as an option.
    for (std::size_t i = 3; i < w.size(); ++i) {
        const std::string& o = w[i];
        auto wert = [&]() -> const std::string& {
            // A value-taking option as the last word is an error, not an empty value.
            if (i + 1 >= w.size()) throw Bedienfehler("Die Option " + o + " erwartet einen Wert.");
            return w[++i];
        };
        // Print output options are tried first, so --pdf and --liste never reach the form checks
        // below.
        if (DruckausgabeOption(w, i, a.ausgabe)) continue;
        if (o == "--quittung") a.quittung = true;
        else if (o == "--buchen") a.buchen = true;
        else if (o == "--vorlage-speichern") a.vorlageSpeichern = true;
        else if (o == "--anschrift" && a.form == Form::Ueberweisung) a.anschrift = true;
        else if (o == "--nummer" && a.form == Form::Ueberweisung) a.nummer = NummerLesen(wert());
        else if (std::any_of(Feldoptionen(a.form).begin(), Feldoptionen(a.form).end(),
                             [&](const Feldoption& f) { return o == f.option; }))
            a.werte[o] = wert();
        else if (o == "--anschrift" || IrgendeineFeldoption(o))
            throw Bedienfehler("Die Option " + o + " gibt es nicht für " + FormName(a.form) + ".");
        else
            throw Bedienfehler("Unbekannte Option „" + o + "“ für formular. Hilfe: verdalo-cli --help");
    }
    DruckausgabePruefen(a.ausgabe, "formular");
    // zeichnen takes the receipt path before the booking path, so --buchen with --quittung would
    // never book; the pair is refused here instead.
    if (a.quittung && a.buchen)
        throw Bedienfehler("--quittung druckt nur die Quittung, gebucht wird das Formular: --buchen ohne --quittung.");
    // Saving a template needs a booked transfer; ausfuehren hands the flag on as CBUeberwSave.
    if (a.vorlageSpeichern && (a.form != Form::Ueberweisung || !a.buchen))
        throw Bedienfehler("--vorlage-speichern speichert eine Überweisung nach ihrer Buchung als Vorlage und "
                           "gilt nur für ueberweisung zusammen mit --buchen.");
    return a;
}

// The fields as the window fills them, then the given texts typed over them. A name chosen
// from the remembered recipients brings its remembered data, as choosing it in the list does.
void Ausfuellen(const Formularangaben& a, Programmzustand& z, Umgebung& u, Zahlungsformular& f) {
    // Runs first; the form number and every given text are applied after it.
    ZahlungsfensterZeigen(z, u, f);
    if (a.nummer) FormularnummerWaehlen(z, u, f, *a.nummer);
    auto gegeben = [&](const char* o) { return a.werte.count(o) != 0; };
    // std::find compares whole strings, so only an exact match with a remembered name selects it.
    auto gemerkt = [](const std::vector<std::string>& liste, const std::string& name) {
        return std::find(liste.begin(), liste.end(), name) != liste.end();
    };
    // The recipient is set and matched before the general loop. Data brought in from a remembered
    // recipient is therefore overwritten by any field given explicitly; the loop then sets the
    // recipient again to the same text.
    if (a.form == Form::Ueberweisung && gegeben("--empfaenger")) {
        f.EEmpfaenger = a.werte.at("--empfaenger");
        if (gemerkt(f.EEmpfaengerListe, f.EEmpfaenger)) UeberweisungsempfaengerWaehlen(z, u, f);
    }
    if (a.form == Form::Verrechnungsscheck && gegeben("--empfaenger1")) {
        f.EEmpfaenger1 = a.werte.at("--empfaenger1");
        if (gemerkt(f.EEmpfaenger1Liste, f.EEmpfaenger1)) ScheckempfaengerWaehlen(z, u, f);
    }
    for (const Feldoption& o : Feldoptionen(a.form))
        if (gegeben(o.option)) f.*o.feld = o.scheckText ? ScheckText(a.werte.at(o.option)) : a.werte.at(o.option);
    if (a.anschrift) f.CBAnschriftweitergabe = true;
    // Looks up the bank only when a BLZ is given without a bank name, and only after all fields
    // are set, so a given --bank is kept.
    if (a.form == Form::Ueberweisung && gegeben("--blz") && !gegeben("--bank")) BankleitzahlVerlassen(z, u, f);
}

class FormularDrucken final : public Befehl {
public:
    std::string name() const override { return "formular"; }
    std::string hilfe() const override {
        return "  formular KONTODATEI ueberweisung|verrechnungsscheck|euroscheck (--pdf DATEI | --liste)\n"
               "          [--quittung] [--buchen] [--vorlage-speichern] [FELDER]\n"
               "      Füllt ein Zahlungsformular wie das Fenster „Überweisungen/Schecks drucken“ aus und\n"
               "      druckt es mit --pdf in eine PDF-Datei, mit --liste als Zeichenliste (wie bei drucken;\n"
               "      mit der Druckkorrektur der Optionen). Nicht angegebene Felder füllt es wie das\n"
               "      Fenster: Kontodaten des Kontos, heutiges Datum, bei einem gemerkten Empfänger dessen\n"
               "      Daten, die Bank zur Bankleitzahl.\n"
               "        --quittung           druckt die Quittung statt des Formulars\n"
               "        --buchen             bucht das Formular wie „Drucken“ im Fenster als geplante Buchung\n"
               "                             und merkt den Empfänger; ist der Betrag keine Zahl oder die\n"
               "                             Buchungstabelle voll, wird nichts gedruckt und nichts gebucht\n"
               "        --vorlage-speichern  speichert die gebuchte Überweisung zusätzlich als Vorlage\n"
               "      Felder der Überweisung: --nummer 5|18|20|24|51 (Formularnummer, Standard 20),\n"
               "        --empfaenger, --kontonr, --blz, --bank, --waehrung (Standard DM), --betrag, --zweck1,\n"
               "        --zweck2, --auftraggeber, --eigene-kontonr, --auftraggeber-bank, --auftraggeber-blz,\n"
               "        --ausfuehrungsdatum, --anschrift (Anschrift weitergeben); ein Feld, das die\n"
               "        Formularnummer nicht druckt, wird angenommen und nicht gedruckt.\n"
               "      Felder des Verrechnungsschecks: --waehrung, --betrag, --empfaenger1 bis --empfaenger4,\n"
               "        --ort, --datum. Felder des Euroschecks: --waehrung, --betrag, --empfaenger, --ort,\n"
               "        --datum. Währung und Betrag der Schecks werden in Großbuchstaben übernommen.\n"
               "      Gebucht wird mit dem Betrag in der Kontowährung; bei der Währung „EUR“ mit dem\n"
               "      Eurokurs des Kontos umgerechnet.\n";
    }
    // Returns 1 when the account cannot be opened, when the platform reports failure after filling
    // or printing, or when DruckAusgeben fails. Usage errors come from Zerlegen as Bedienfehler.
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        const Formularangaben a = Zerlegen(w);
        Programmzustand& z = k.zustand;
        ProgrammpfadMerken(z, k.umgebung);
        if (!BekanntesKontoOeffnen(z, k.umgebung, w[1]) || k.plattform.gescheitert()) return 1;

        Zahlungsformular f;
        // Set before Ausfuellen so the form already carries the template choice into the booking.
        f.CBUeberwSave = a.vorlageSpeichern;
        Ausfuellen(a, z, k.umgebung, f);
        if (k.plattform.gescheitert()) return 1;

        // Answers false when nothing was printed (the reason is told already).
        auto zeichnen = [&](Druckflaeche& d) -> bool {
            // Receipt path: prints the chosen form's receipt, without print correction and without
            // booking.
            if (a.quittung) {
                switch (a.form) {
                    case Form::Ueberweisung: UeberweisungsquittungDrucken(d, f); break;
                    case Form::Verrechnungsscheck: VerrechnungsscheckquittungDrucken(d, f); break;
                    case Form::Euroscheck: EuroscheckquittungDrucken(d, f); break;
                }
                return true;
            }
            if (!a.buchen) {
                // Without booking, the form is drawn with the print correction taken from the
                // settings.
                const Druckkorrektur korrektur = KorrekturAus(z.einstellungen);
                switch (a.form) {
                    case Form::Ueberweisung: UeberweisungDrucken(d, f, korrektur); break;
                    case Form::Verrechnungsscheck: VerrechnungsscheckDrucken(d, f, korrektur); break;
                    case Form::Euroscheck: EuroscheckDrucken(d, f, korrektur); break;
                }
                return true;
            }
            // Booking path: one routine draws and books together and reports through
            // Formulardruck. The switch covers all three forms, so r is always assigned.
            Formulardruck r;
            switch (a.form) {
                case Form::Ueberweisung: r = UeberweisungDruckenUndBuchen(z, k.umgebung, f, d); break;
                case Form::Verrechnungsscheck: r = VerrechnungsscheckDruckenUndBuchen(z, k.umgebung, f, d); break;
                case Form::Euroscheck: r = EuroscheckDruckenUndBuchen(z, k.umgebung, f, d); break;
            }
            // The notes go to the error stream whether or not the booking succeeded.
            for (const auto& h : r.hinweise) k.err << "Hinweis: " << h << '\n';
            // The command line answers the question to print anyway with No.
            return r.gebucht;
        };
        // A false result from DruckAusgeben ends with status 1.
        if (!DruckAusgeben(a.ausgabe, k.aus, zeichnen)) return 1;
        return k.plattform.gescheitert() ? 1 : 0;
    }
};

}  // namespace

// Returns a new command object; the class itself stays in the anonymous namespace.
std::unique_ptr<Befehl> FormularBefehl() { return std::make_unique<FormularDrucken>(); }

}  // namespace verdalo
