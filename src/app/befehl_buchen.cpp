/*
 * Implements the buchen command, which adds one booking with the checks of the data-entry dialog.
 * Zerlegen turns the words into Buchungsangaben, the account is opened as in anzeigen,
 * FelderAusfuellen builds the dialog's field values from the mode's defaults and the options, and
 * NeueBuchungEingeben checks and books them. Errors go through FehlerMelden to the console
 * platform with the dialog's error numbers and end with exit code 1; a malformed call throws
 * Bedienfehler before the account is opened.
 */
#include <optional>
#include <utility>

#include "app/befehl.h"
#include "app/konsolen_plattform.h"
#include "basis/datum.h"
#include "basis/fehler.h"
#include "basis/zahlenformat.h"
#include "entry/eingabe.h"
#include "platform/registry.h"
#include "platform/uhr.h"
#include "programm/buchen.h"
#include "programm/fehlermeldung.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"

namespace verdalo {

namespace {

// The parsed options. The optional fields separate "not given", which keeps the dialog's default,
// from a given value; the plain strings are always written into their fields.
struct Buchungsangaben {
    std::uint8_t modus = ModusGetaetigt;
    std::optional<std::string> auszugsnr, auszugsjahr, auszugsdatum, wertdatum, buchungsdatum;
    std::string art, empfaenger, zweck, betrag;
    // soll false means Haben (+); eur marks the amount as euro, to be converted with the account's
    // rate.
    bool soll = false, eur = false;
};

// Reads from the third word on, because the first is the command and the second the account file.
Buchungsangaben Zerlegen(const std::vector<std::string>& w) {
    Buchungsangaben b;
    std::optional<std::string> modus;
    // Options that take a value, each paired with the member it fills; the mode is collected as
    // text and checked after the loop.
    const std::pair<const char*, std::optional<std::string>*> mitWert[] = {
        {"--modus", &modus},           {"--auszugsnr", &b.auszugsnr},     {"--auszugsjahr", &b.auszugsjahr},
        {"--auszugsdatum", &b.auszugsdatum}, {"--wertdatum", &b.wertdatum}, {"--buchungsdatum", &b.buchungsdatum}};
    const std::pair<const char*, std::string*> texte[] = {
        {"--art", &b.art}, {"--empfaenger", &b.empfaenger}, {"--zweck", &b.zweck}, {"--betrag", &b.betrag}};
    for (std::size_t i = 2; i < w.size(); ++i) {
        const std::string& o = w[i];
        // Consumes the next word as the value and advances i past it, so the loop's own increment
        // lands on the following option; a missing value throws.
        auto wert = [&]() -> const std::string& {
            if (i + 1 >= w.size()) throw Bedienfehler("Die Option " + o + " erwartet einen Wert.");
            return w[++i];
        };
        bool erkannt = false;
        // Both tables are scanned in full for every word; an option given twice keeps its last
        // value.
        for (auto [name, ziel] : mitWert)
            if (o == name) *ziel = wert(), erkannt = true;
        for (auto [name, ziel] : texte)
            if (o == name) *ziel = wert(), erkannt = true;
        // --soll and --eur are flags and take no value.
        if (o == "--soll") b.soll = erkannt = true;
        if (o == "--eur") b.eur = erkannt = true;
        if (!erkannt)
            throw Bedienfehler("Unbekannte Option „" + o + "“ für buchen. Hilfe: verdalo-cli --help");
    }
    // Only the texts 1, 2 and 4 are accepted; without --modus the mode stays ModusGetaetigt.
    if (modus) {
        if (*modus == "1") b.modus = ModusGetaetigt;
        else if (*modus == "2") b.modus = ModusGeplant;
        else if (*modus == "4") b.modus = ModusDauerauftrag;
        else throw Bedienfehler("--modus erwartet 1 (getätigt), 2 (geplant) oder 4 (Dauerauftrag), nicht „" + *modus + "“.");
    }
    return b;
}

// The dialog's fields: its defaults for the mode, the given options typed over them, then
// what the dialog does when those fields are left. nullopt after an error reported there.
std::optional<Eingabefelder> FelderAusfuellen(const Buchungsangaben& b, Programmzustand& z, Umgebung& u) {
    // Today's date is read once and used for the defaults and for the execution-day proposal.
    const double heute = u.uhr.heute();
    Eingabefelder f = EingabefelderVorbelegen(b.modus, z.einstellungen, heute);
    // These four texts are always overwritten, with an empty string when the option was missing.
    f.EBuchungsart = b.art;
    f.EAbsender = b.empfaenger;
    f.EVerwendungszweck = b.zweck;
    f.EBetrag = b.betrag;
    // Haben unless --soll was given.
    f.haben = !b.soll;
    f.euro = b.eur;
    // value_or keeps the dialog's default when the option was not given.
    f.EAuszugsnr = b.auszugsnr.value_or(f.EAuszugsnr);
    f.EAuszugsjahr = b.auszugsjahr.value_or(f.EAuszugsjahr);
    f.EWertdatum = b.wertdatum.value_or(f.EWertdatum);

    // For a standing order EAuszugsnr holds the day of the month and EWertdatum the first
    // execution.
    if (b.modus == ModusDauerauftrag) {
        auto vorschlag = AusfuehrungstagPruefen(f.EAuszugsnr, heute);
        auto tag = GanzzahlLesen(f.EAuszugsnr);
        // Refused when the day is not a whole number from 1 to 30, or when no value date was given
        // and AusfuehrungstagPruefen offers no proposal; "31" fails the range, while "15" passes
        // it.
        if (!tag || *tag < 1 || *tag > 30 || (!b.wertdatum && !vorschlag)) {
            FehlerMelden(z, u.plattform, FehlerEingabeAusfuehrungstag, AusfuehrungstagFehlertext(f.EAuszugsnr));
            return std::nullopt;
        }
        // Without --wertdatum the proposal becomes the first execution; with it,
        // ErsteAusfuehrungAusrichten may move the given date, and when it returns nothing the
        // typed date stays.
        if (!b.wertdatum)
            f.EWertdatum = DatumText(*vorschlag);
        else if (auto ausgerichtet = ErsteAusfuehrungAusrichten(f.EWertdatum, f.EAuszugsnr))
            f.EWertdatum = *ausgerichtet;
        // A standing order returns here, so booking date and statement date are never set for it.
        return f;
    }
    // The booking date, when asked for, defaults to the value date.
    f.EBuchungsdatum = b.buchungsdatum.value_or(f.EWertdatum);
    // A given statement date always wins; the lookup runs only for executed bookings while the
    // statement date is switched on.
    if (b.auszugsdatum) {
        f.EAuszugsdatum = *b.auszugsdatum;
    } else if (b.modus == ModusGetaetigt && z.einstellungen.AuszugsdatAn) {
        // A registry failure is reported, but the function goes on and returns the fields with the
        // statement date left at its default.
        try {
            if (auto gemerkt = AuszugsdatumNachschlagen(u.registry, z.Kontodatei, f.EAuszugsjahr, f.EAuszugsnr))
                f.EAuszugsdatum = DatumText(*gemerkt);
        } catch (const RegistryFehler&) {
            FehlerMelden(z, u.plattform, FehlerEingabeAuszugsdatumNachschlagen, "Registry Fehler");
        }
    }
    return f;
}

class Buchen final : public Befehl {
public:
    std::string name() const override { return "buchen"; }
    std::string hilfe() const override {
        return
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
               "      eingetragen.\n";
    }
    int ausfuehren(const std::vector<std::string>& w, CliKontext& k) override {
        // The second word must be the account file; an option in its place is a usage error, which
        // also lets Zerlegen start at the third word.
        if (w.size() < 2 || w[1].rfind("--", 0) == 0)
            throw Bedienfehler("Aufruf: verdalo-cli buchen KONTODATEI [OPTIONEN] (siehe verdalo-cli --help)");
        // Parsing before opening means a bad option throws before the account is opened or
        // recorded.
        const Buchungsangaben b = Zerlegen(w);
        Programmzustand& z = k.zustand;
        ProgrammpfadMerken(z, k.umgebung);
        // Opening fails either by returning nothing or by a failure reported on the platform; both
        // give exit code 1.
        if (!BekanntesKontoOeffnen(z, k.umgebung, w[1]) || k.plattform.gescheitert()) return 1;

        auto felder = FelderAusfuellen(b, z, k.umgebung);
        if (!felder) return 1;
        Eingabeergebnis e = NeueBuchungEingeben(z, k.umgebung, b.modus, *felder);
        // The error is reported first; whether the booking was added alone decides the exit code.
        if (e.fehler) FehlerMelden(z, k.plattform, e.fehler->nummer, e.fehler->text);
        if (!e.hinzugefuegt) return 1;
        // Notes go to the error stream, so standard output holds only the result line.
        for (const auto& h : e.hinweise) k.err << "Hinweis: " << h << '\n';

        // For a standing order e.nachgeholt counts the due executions entered at once as planned
        // bookings: 0 adds nothing to the line, 1 the singular, and 3, for example, gives "; 3
        // fällige Ausführungen als geplante Buchungen eingetragen".
        switch (b.modus) {
            case ModusGetaetigt: k.aus << "Getätigte Buchung hinzugefügt.\n"; break;
            case ModusGeplant: k.aus << "Geplante Buchung hinzugefügt.\n"; break;
            default:
                k.aus << "Dauerauftrag hinzugefügt";
                if (e.nachgeholt == 1) k.aus << "; 1 fällige Ausführung als geplante Buchung eingetragen";
                if (e.nachgeholt > 1)
                    k.aus << "; " << e.nachgeholt << " fällige Ausführungen als geplante Buchungen eingetragen";
                k.aus << ".\n";
        }
        return 0;
    }
};

}  // namespace

std::unique_ptr<Befehl> BuchenBefehl() { return std::make_unique<Buchen>(); }

}  // namespace verdalo
