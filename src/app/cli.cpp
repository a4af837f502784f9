/*
 * Runs one verdalo-cli command and turns its outcome into an exit code. CliAusfuehren builds the
 * command list, takes out every --heute option, and answers an empty call or a help word with the
 * help text. Otherwise it picks the command named by the first remaining word. Only then does it
 * open the registry at the resolved paths and demand the password, before building the console
 * platform, the clock, the environment and a fresh program state for the command. Bedienfehler
 * ends with 2, any other VerdaloFehler or standard exception with 1, each with its message on
 * `err`.
 */
#include "app/cli.h"

#include <memory>
#include <optional>

#include "app/befehl.h"
#include "app/konsolen_plattform.h"
#include "app/passwortabfrage.h"
#include "basis/datum.h"
#include "basis/fehler.h"
#include "platform/pfade.h"
#include "platform/registry.h"
#include "platform/uhr.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"

namespace verdalo {

// The order of the pushes is the order in which the help lists the commands.
std::vector<std::unique_ptr<Befehl>> AlleBefehle() {
    std::vector<std::unique_ptr<Befehl>> b;
    b.push_back(AnzeigenBefehl());
    b.push_back(BankBefehl());
    b.push_back(BanksucheBefehl());
    b.push_back(BuchenBefehl());
    b.push_back(DruckenBefehl());
    b.push_back(AuswertungDruckenBefehl());
    b.push_back(FormularBefehl());
    b.push_back(KontodatenBefehl());
    b.push_back(KonvertierenBefehl());
    b.push_back(RegistryBefehl());
    b.push_back(SuchenBefehl());
    b.push_back(VorlagenBefehl());
    b.push_back(ZinsenBefehl());
    return b;
}

namespace {

// HilfeKopf and HilfeFuss frame the per-command help texts that Hilfetext puts between them.
const char* const HilfeKopf =
    "Verdalo – Kontobuch auf der Kommandozeile\n"
    "\n"
    "Aufruf: verdalo-cli [--heute TT.MM.JJJJ] BEFEHL ...\n"
    "\n"
    "Befehle:\n";

const char* const HilfeFuss =
    "\n"
    "Schlüssel werden wie im Programm geschrieben, z. B. SOFTWARE\\Quendar\\Verdalo oder\n"
    "SOFTWARE\\Quendar\\Verdalo\\/home/anna/konten/giro.vrd.\n"
    "\n"
    "Optionen:\n"
    "  --heute TT.MM.JJJJ   legt „heute“ fest (12 Uhr mittags dieses Tages)\n"
    "  --help               zeigt diese Hilfe\n"
    "\n"
    "Einstellungen und Datenverzeichnis: $XDG_CONFIG_HOME/verdalo und $XDG_DATA_HOME/verdalo;\n"
    "VERDALO_HOME legt beide in einen Ordner.\n"
    "\n"
    "Ist in den Optionen der Passwort-Schutz eingeschaltet, fragt jeder Befehl am Terminal nach\n"
    "dem Passwort; Skripte übergeben es in der Umgebungsvariablen VERDALO_PASSWORT.\n";

// Head, then each command's hilfe() in list order, then foot; the texts are joined as they are, so
// each hilfe() supplies its own line breaks.
std::string Hilfetext(const std::vector<std::unique_ptr<Befehl>>& befehle) {
    std::string text = HilfeKopf;
    for (const auto& b : befehle) text += b->hilfe();
    return text + HilfeFuss;
}

// heute is set only when --heute was given, and holds the day number at noon; worte keeps every
// other argument in order, with the command name first.
struct Aufruf {
    std::optional<double> heute;
    std::vector<std::string> worte;
};

// --heute is recognised anywhere, even after the command name, and a later one overrides an
// earlier one; every other word, unknown options included, passes through to the command.
Aufruf Zerlegen(const std::vector<std::string>& args) {
    Aufruf a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--heute") {
            // A trailing --heute with nothing after it is a usage error, not a silently ignored
            // option.
            if (i + 1 >= args.size()) throw Bedienfehler("--heute erwartet ein Datum (TT.MM.JJJJ).");
            auto d = DatumLesen(args[++i]);
            if (!d)
                throw Bedienfehler("Ungültiges Datum für --heute: " + args[i] +
                                   " (erwartet TT.MM.JJJJ, zwischen 01.01.1900 und 31.12.9999).");
            // Adding 0.5 moves to noon of that day: --heute 01.01.1960 reads as day 21916 and
            // becomes 21916.5.
            a.heute = *d + 0.5;
        } else {
            a.worte.push_back(args[i]);
        }
    }
    return a;
}

}  // namespace

int CliAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& err) {
    // The default prompt goes to the error stream, so the command's output on `aus` stays free of
    // it.
    return CliAusfuehren(argumente, aus, err, [&err] { return PasswortAmTerminal(err); });
}

int CliAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& err,
                  const Passworteingabe& passwort) {
    try {
        const auto befehle = AlleBefehle();
        Aufruf a = Zerlegen(argumente);
        // A call without a command prints the help but exits 2 as wrong usage; an explicit help
        // request exits 0.
        if (a.worte.empty() || a.worte[0] == "--help" || a.worte[0] == "-h" || a.worte[0] == "hilfe") {
            aus << Hilfetext(befehle);
            return a.worte.empty() ? 2 : 0;
        }
        Befehl* befehl = nullptr;
        // The loop does not stop at a match, so if two commands shared a name the later one in
        // AlleBefehle would be used.
        for (const auto& b : befehle)
            if (b->name() == a.worte[0]) befehl = b.get();
        if (!befehl) throw Bedienfehler("Unbekannter Befehl „" + a.worte[0] + "“. Hilfe: verdalo-cli --help");

        // The store is opened only once the command is known, so a misspelt command fails before
        // any settings are read or a password is asked.
        Pfade pfade = PfadeErmitteln();
        Registry registry(pfade.registryDatei());
        // The command line is no way around the program's password, for the store neither.
        PasswortVerlangen(registry, passwort);
        KonsolenPlattform plattform(err);
        // The fixed clock makes "today" the --heute day; uhr is declared before u, which holds a
        // reference to it, so it outlives the command's run.
        std::unique_ptr<Uhr> uhr;
        if (a.heute)
            uhr = std::make_unique<FesteUhr>(*a.heute);
        else
            uhr = std::make_unique<SystemUhr>();
        Umgebung u{registry, plattform, *uhr, pfade};
        // Each call starts from a fresh program state; nothing is carried over from an earlier
        // call of CliAusfuehren.
        auto zustand = std::make_unique<Programmzustand>();
        CliKontext k{*zustand, u, plattform, aus, err};
        // The command receives all words including its own name at worte[0], and its return value
        // is the exit code.
        return befehl->ausfuehren(a.worte, k);
    } catch (const Bedienfehler& f) {
        err << "Fehler: " << f.what() << '\n';
        return 2;
    } catch (const VerdaloFehler& f) {
        err << "Fehler: " << f.what() << '\n';
        return 1;
    } catch (const std::exception& f) {
        err << "Unerwarteter Fehler: " << f.what() << '\n';
        return 1;
    }
}

}  // namespace verdalo
