#include "app/cli.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/konsolen_plattform.h"
#include "entry/eingabe.h"
#include "import/altdatei.h"
#include "basis/datum.h"
#include "basis/fehler.h"
#include "programm/fehlermeldung.h"
#include "programm/konto_oeffnen.h"
#include "programm/buchen.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "basis/zahlenformat.h"
#include "platform/pfade.h"
#include "platform/registry.h"
#include "platform/uhr.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

const char* const Hilfetext =
    "Verdalo – Kontobuch auf der Kommandozeile\n"
    "\n"
    "Aufruf: verdalo-cli [--heute TT.MM.JJJJ] BEFEHL ...\n"
    "\n"
    "Befehle:\n"
    "  anzeigen KONTODATEI\n"
    "      Öffnet das Konto wie das Programm (merkt es als zuletzt geöffnetes Konto, liest\n"
    "      seine Einstellungen, bucht fällige Daueraufträge als geplante Buchungen, sortiert,\n"
    "      aktualisiert das Kontenverzeichnis) und gibt beide Tabellen und die Summen aus.\n"
    "      Ein Dateiname ohne Verzeichnis wird im Datenverzeichnis gesucht.\n"
    "  buchen KONTODATEI [OPTIONEN]\n"
    "      Öffnet das Konto wie „anzeigen“ und fügt eine Buchung hinzu, mit denselben\n"
    "      Prüfungen und Fehlernummern wie der Dialog „Daten eingeben ...“. Bei einem\n"
    "      Fehler wird nichts gebucht. Optionen:\n"
    "        --modus 1|2|4        1 getätigte Buchung (Standard), 2 geplante Buchung,\n"
    "                             4 Dauerauftrag\n"
    "        --auszugsnr NR       Kontoauszugsnummer; beim Dauerauftrag der\n"
    "                             Ausführungstag im Monat (1 bis 30)\n"
    "        --auszugsjahr JAHR   Jahr des Kontoauszugs (Standard: dieses Jahr); beim\n"
    "                             Dauerauftrag die Ausführung: „jeden Monat“ (Standard),\n"
    "                             „alle 2 Monate“, „alle 3 Monate“, „alle 6 Monate“,\n"
    "                             „alle 12 Monate“\n"
    "        --auszugsdatum DATUM Kontoauszugsdatum (Standard: das zu Jahr und Nummer\n"
    "                             gemerkte Datum, sonst heute)\n"
    "        --wertdatum DATUM    Wertdatum (Standard: heute); beim Dauerauftrag die erste\n"
    "                             Ausführung, die auf den Ausführungstag gelegt wird\n"
    "                             (Standard: der Ausführungstag in diesem Monat)\n"
    "        --buchungsdatum DATUM  Buchungsdatum (Standard: das Wertdatum)\n"
    "        --art TEXT           Art/Kategorie (höchstens 10 Zeichen)\n"
    "        --empfaenger TEXT    Empfänger/Absender (höchstens 30 Zeichen)\n"
    "        --zweck TEXT         Verwendungszweck (höchstens 50 Zeichen)\n"
    "        --betrag ZAHL        Betrag mit Dezimalkomma, z. B. 85,50\n"
    "        --soll               Soll (-); ohne diese Option Haben (+)\n"
    "        --eur                der Betrag ist in Euro und wird mit dem Eurokurs des\n"
    "                             Kontos in die Kontowährung umgerechnet\n"
    "      Auszugsnummer, -jahr und -datum gelten nur für getätigte Buchungen mit\n"
    "      eingeschaltetem Kontoauszugsdatum, das Buchungsdatum nur, wenn es in den\n"
    "      Optionen eingeschaltet ist. Für einen neuen Dauerauftrag werden die Ausführungen,\n"
    "      die in den letzten 31 Tagen fällig wurden, sofort als geplante Buchungen\n"
    "      eingetragen.\n"
    "  konvertieren ALTDATEI\n"
    "      Wandelt eine Kontodatei im alten Format (Endung „kb“, mit Begleitdatei „kb2“) in\n"
    "      eine neue Kontodatei um und gibt deren Pfad aus.\n"
    "  registry zeigen SCHLÜSSEL\n"
    "      Listet Unterschlüssel und Werte (Name, Typ, Wert) eines Schlüssels.\n"
    "  registry setzen SCHLÜSSEL NAME TYP WERT\n"
    "      Schreibt einen Wert. TYP: integer, string, double (Zahl mit Punkt),\n"
    "      datum (TT.MM.JJJJ).\n"
    "  registry loeschen SCHLÜSSEL [NAME]\n"
    "      Löscht einen Wert oder, ohne NAME, den Schlüssel mit allem darunter.\n"
    "\n"
    "Schlüssel werden wie im Programm geschrieben, z. B. SOFTWARE\\Quendar\\Verdalo oder\n"
    "SOFTWARE\\Quendar\\Verdalo\\/home/anna/konten/giro.vrd.\n"
    "\n"
    "Optionen:\n"
    "  --heute TT.MM.JJJJ   legt „heute“ fest (12 Uhr mittags dieses Tages)\n"
    "  --help               zeigt diese Hilfe\n"
    "\n"
    "Einstellungen und Datenverzeichnis: $XDG_CONFIG_HOME/verdalo und $XDG_DATA_HOME/verdalo;\n"
    "VERDALO_HOME legt beide in einen Ordner.\n";

struct Aufruf {
    std::optional<double> heute;
    std::vector<std::string> worte;
};

class Bedienfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Aufruf Zerlegen(const std::vector<std::string>& args) {
    Aufruf a;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--heute") {
            if (i + 1 >= args.size()) throw Bedienfehler("--heute erwartet ein Datum (TT.MM.JJJJ).");
            auto d = DatumLesen(args[++i]);
            if (!d) throw Bedienfehler("Ungültiges Datum für --heute: " + args[i] + " (erwartet TT.MM.JJJJ).");
            a.heute = *d + 0.5;
        } else {
            a.worte.push_back(args[i]);
        }
    }
    return a;
}

void ZeilenAusgeben(std::ostream& aus, const GridInhalt& g) {
    for (const auto& zeile : g.zeilen) {
        for (std::size_t i = 0; i < zeile.size(); ++i) aus << (i ? "\t" : "") << zeile[i];
        aus << '\n';
    }
}

int Anzeigen(const std::vector<std::string>& w, Programmzustand& z, Umgebung& u, KonsolenPlattform& p,
             std::ostream& aus) {
    if (w.size() != 2) throw Bedienfehler("Aufruf: verdalo-cli anzeigen KONTODATEI");
    ProgrammpfadMerken(z, u);
    auto anzeige = BekanntesKontoOeffnen(z, u, w[1]);
    if (!anzeige || p.gescheitert()) return 1;
    aus << "[Getätigte Buchungen]\n";
    ZeilenAusgeben(aus, anzeige->Stringgrid1);
    aus << "[Geplante Buchungen]\n";
    ZeilenAusgeben(aus, anzeige->StringGrid2);
    aus << "[Summen]\n";
    const Summenanzeige& s = anzeige->summen;
    if (anzeige->PSummeG) aus << "ESumme: " << s.ESumme << '\n';
    if (anzeige->PSummeZ) aus << "ESumme2: " << s.ESumme2 << '\n';
    if (anzeige->PSummeL && s.gesamtSichtbar) aus << s.LSummeGes << ' ' << s.EGesSumme << '\n';
    aus << s.LSummeH << ' ' << s.STSummeH << '\n';
    return 0;
}

struct Buchungsangaben {
    std::uint8_t modus = ModusGetaetigt;
    std::optional<std::string> auszugsnr, auszugsjahr, auszugsdatum, wertdatum, buchungsdatum;
    std::string art, empfaenger, zweck, betrag;
    bool soll = false, eur = false;
};

Buchungsangaben BuchenZerlegen(const std::vector<std::string>& w) {
    Buchungsangaben b;
    std::optional<std::string> modus;
    const std::pair<const char*, std::optional<std::string>*> mitWert[] = {
        {"--modus", &modus},           {"--auszugsnr", &b.auszugsnr},     {"--auszugsjahr", &b.auszugsjahr},
        {"--auszugsdatum", &b.auszugsdatum}, {"--wertdatum", &b.wertdatum}, {"--buchungsdatum", &b.buchungsdatum}};
    const std::pair<const char*, std::string*> texte[] = {
        {"--art", &b.art}, {"--empfaenger", &b.empfaenger}, {"--zweck", &b.zweck}, {"--betrag", &b.betrag}};
    for (std::size_t i = 2; i < w.size(); ++i) {
        const std::string& o = w[i];
        auto wert = [&]() -> const std::string& {
            if (i + 1 >= w.size()) throw Bedienfehler("Die Option " + o + " erwartet einen Wert.");
            return w[++i];
        };
        bool erkannt = false;
        for (auto [name, ziel] : mitWert)
            if (o == name) *ziel = wert(), erkannt = true;
        for (auto [name, ziel] : texte)
            if (o == name) *ziel = wert(), erkannt = true;
        if (o == "--soll") b.soll = erkannt = true;
        if (o == "--eur") b.eur = erkannt = true;
        if (!erkannt)
            throw Bedienfehler("Unbekannte Option „" + o + "“ für buchen. Hilfe: verdalo-cli --help");
    }
    if (modus) {
        if (*modus == "1") b.modus = ModusGetaetigt;
        else if (*modus == "2") b.modus = ModusGeplant;
        else if (*modus == "4") b.modus = ModusDauerauftrag;
        else throw Bedienfehler("--modus erwartet 1 (getätigt), 2 (geplant) oder 4 (Dauerauftrag), nicht „" + *modus + "“.");
    }
    return b;
}

// Fills the fields as the dialog would show them, with the given options typed over them.
// nullopt after an error that the dialog reports on leaving a field (shown already).
std::optional<Eingabefelder> FelderVorbereiten(const Buchungsangaben& b, Programmzustand& z, Umgebung& u) {
    const double heute = u.uhr.heute();
    const std::string heuteText = DatumText(heute);
    Eingabefelder f;
    f.EBuchungsart = b.art;
    f.EAbsender = b.empfaenger;
    f.EVerwendungszweck = b.zweck;
    f.EBetrag = b.betrag;
    f.haben = !b.soll;
    f.euro = b.eur;
    f.EAuszugsnr = b.auszugsnr.value_or("");
    f.EWertdatum = b.wertdatum.value_or(heuteText);
    if (b.modus == ModusDauerauftrag) {
        f.EAuszugsjahr = b.auszugsjahr.value_or(Intervalltexte[0]);
        auto vorschlag = AusfuehrungstagPruefen(f.EAuszugsnr, heute);
        auto tag = GanzzahlLesen(f.EAuszugsnr);
        if (!tag || *tag < 1 || *tag > 30 || (!b.wertdatum && !vorschlag)) {
            FehlerMelden(z, u.plattform, 175, AusfuehrungstagFehlertext(f.EAuszugsnr));
            return std::nullopt;
        }
        if (!b.wertdatum)
            f.EWertdatum = DatumText(*vorschlag);
        else if (auto ausgerichtet = ErsteAusfuehrungAusrichten(f.EWertdatum, f.EAuszugsnr))
            f.EWertdatum = *ausgerichtet;
        return f;
    }
    auto jahr = KalendertagVon(heute);
    f.EAuszugsjahr = b.auszugsjahr.value_or(jahr ? std::to_string(jahr->jahr) : "");
    f.EBuchungsdatum = b.buchungsdatum.value_or(f.EWertdatum);
    if (b.auszugsdatum) {
        f.EAuszugsdatum = *b.auszugsdatum;
    } else {
        f.EAuszugsdatum = heuteText;
        if (b.modus == ModusGetaetigt && z.einstellungen.AuszugsdatAn) {
            try {
                if (auto gemerkt = AuszugsdatumNachschlagen(u.registry, z.Kontodatei, f.EAuszugsjahr, f.EAuszugsnr))
                    f.EAuszugsdatum = DatumText(*gemerkt);
            } catch (const RegistryFehler&) {
                FehlerMelden(z, u.plattform, 161, "Registry Fehler");
            }
        }
    }
    return f;
}

int Buchen(const std::vector<std::string>& w, Programmzustand& z, Umgebung& u, KonsolenPlattform& p,
           std::ostream& aus, std::ostream& err) {
    if (w.size() < 2 || w[1].rfind("--", 0) == 0)
        throw Bedienfehler("Aufruf: verdalo-cli buchen KONTODATEI [OPTIONEN] (siehe verdalo-cli --help)");
    const Buchungsangaben b = BuchenZerlegen(w);
    ProgrammpfadMerken(z, u);
    if (!BekanntesKontoOeffnen(z, u, w[1]) || p.gescheitert()) return 1;

    auto felder = FelderVorbereiten(b, z, u);
    if (!felder) return 1;
    Umwandlung e = EingabeUebernehmen(z, u, b.modus, *felder, FreierSatz());
    if (e.fehler) {
        FehlerMelden(z, p, e.fehler->nummer, e.fehler->text);
        return 1;
    }
    const std::uint16_t anzahlVorher = z.Anzahl;
    NeueBuchungHinzufuegen(z, u, *e.satz);
    for (const auto& h : e.hinweise) err << "Hinweis: " << h << '\n';

    switch (b.modus) {
        case ModusGetaetigt: aus << "Getätigte Buchung hinzugefügt.\n"; break;
        case ModusGeplant: aus << "Geplante Buchung hinzugefügt.\n"; break;
        default: {
            const int nachgeholt = z.Anzahl - anzahlVorher - 1;
            aus << "Dauerauftrag hinzugefügt";
            if (nachgeholt == 1) aus << "; 1 fällige Ausführung als geplante Buchung eingetragen";
            if (nachgeholt > 1) aus << "; " << nachgeholt << " fällige Ausführungen als geplante Buchungen eingetragen";
            aus << ".\n";
        }
    }
    return 0;
}

int Konvertieren(const std::vector<std::string>& w, std::ostream& aus) {
    if (w.size() != 2) throw Bedienfehler("Aufruf: verdalo-cli konvertieren ALTDATEI");
    std::string pfad = VollerPfad(w[1]);
    if (pfad.size() < 2 || pfad.compare(pfad.size() - 2, 2, "kb") != 0)
        throw Bedienfehler("Die Datei " + DateiText(pfad) +
                           " ist keine Kontodatei im alten Format (ihr Name endet nicht auf „kb“).");
    aus << AltDateiKonvertieren(pfad) << '\n';
    return 0;
}

std::string TypName(Werttyp t) {
    switch (t) {
        case Werttyp::Ganzzahl: return "integer";
        case Werttyp::Text: return "string";
        case Werttyp::Binaer: return "binary";
    }
    return "?";
}

std::string WertText(const Registrywert& w) {
    switch (w.typ) {
        case Werttyp::Ganzzahl: return std::to_string(w.ganzzahl);
        case Werttyp::Text: return w.text;
        case Werttyp::Binaer: {
            std::string s;
            char hex[4];
            for (auto b : w.binaer) {
                std::snprintf(hex, sizeof hex, "%s%02X", s.empty() ? "" : " ", b);
                s += hex;
            }
            if (auto d = w.alsDouble()) {
                char zahl[64];
                std::snprintf(zahl, sizeof zahl, "%.17g", *d);
                s += std::string(" (double ") + zahl;
                if (auto datum = DatumText(*d); !datum.empty() && *d == static_cast<double>(static_cast<long long>(*d)))
                    s += ", datum " + datum;
                s += ")";
            }
            return s;
        }
    }
    return {};
}

int RegistryBefehl(const std::vector<std::string>& w, Registry& r, std::ostream& aus) {
    const std::string verb = w.size() > 1 ? w[1] : "";
    if (verb == "zeigen" && w.size() == 3) {
        aus << "[Unterschlüssel]\n";
        for (const auto& name : r.unterschluessel(w[2])) aus << name << '\n';
        aus << "[Werte]\n";
        for (const auto& [name, wert] : r.werte(w[2]))
            aus << name << '\t' << TypName(wert.typ) << '\t' << WertText(wert) << '\n';
        return 0;
    }
    if (verb == "setzen" && w.size() == 6) {
        const std::string& typ = w[4];
        const std::string& text = w[5];
        Registrywert wert;
        if (typ == "integer") {
            char* ende = nullptr;
            errno = 0;
            long long v = std::strtoll(text.c_str(), &ende, 10);
            if (text.empty() || *ende != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
                throw Bedienfehler("Ungültige ganze Zahl: " + text);
            wert = Registrywert::Zahl(static_cast<std::int32_t>(v));
        } else if (typ == "string") {
            wert = Registrywert::Zeichenkette(text);
        } else if (typ == "double") {
            char* ende = nullptr;
            double v = std::strtod(text.c_str(), &ende);
            if (text.empty() || *ende != '\0') throw Bedienfehler("Ungültige Zahl (mit Punkt schreiben): " + text);
            wert = Registrywert::Double(v);
        } else if (typ == "datum") {
            auto d = DatumLesen(text);
            if (!d) throw Bedienfehler("Ungültiges Datum (TT.MM.JJJJ): " + text);
            wert = Registrywert::Double(*d);
        } else {
            throw Bedienfehler("Unbekannter Typ „" + typ + "“; erlaubt sind integer, string, double, datum.");
        }
        r.schreiben(w[2], w[3], wert);
        return 0;
    }
    if (verb == "loeschen" && (w.size() == 3 || w.size() == 4)) {
        bool geloescht = w.size() == 4 ? r.wertLoeschen(w[2], w[3]) : r.schluesselLoeschen(w[2]);
        if (!geloescht)
            throw Bedienfehler(w.size() == 4 ? "Der Wert „" + w[3] + "“ existiert unter „" + w[2] + "“ nicht."
                                             : "Der Schlüssel „" + w[2] + "“ existiert nicht.");
        return 0;
    }
    throw Bedienfehler(
        "Aufruf: verdalo-cli registry zeigen SCHLÜSSEL | setzen SCHLÜSSEL NAME TYP WERT | loeschen SCHLÜSSEL [NAME]");
}

}  // namespace

int CliAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& err) {
    try {
        Aufruf a = Zerlegen(argumente);
        if (a.worte.empty() || a.worte[0] == "--help" || a.worte[0] == "-h" || a.worte[0] == "hilfe") {
            aus << Hilfetext;
            return a.worte.empty() ? 2 : 0;
        }
        const std::string& befehl = a.worte[0];
        Pfade pfade = PfadeErmitteln();
        Registry registry(pfade.registryDatei());
        KonsolenPlattform plattform(err);
        std::unique_ptr<Uhr> uhr;
        if (a.heute)
            uhr = std::make_unique<FesteUhr>(*a.heute);
        else
            uhr = std::make_unique<SystemUhr>();
        Umgebung u{registry, plattform, *uhr, pfade};
        auto zustand = std::make_unique<Programmzustand>();

        if (befehl == "anzeigen") return Anzeigen(a.worte, *zustand, u, plattform, aus);
        if (befehl == "buchen") return Buchen(a.worte, *zustand, u, plattform, aus, err);
        if (befehl == "konvertieren") return Konvertieren(a.worte, aus);
        if (befehl == "registry") return RegistryBefehl(a.worte, registry, aus);
        throw Bedienfehler("Unbekannter Befehl „" + befehl + "“. Hilfe: verdalo-cli --help");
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
