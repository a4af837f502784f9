#pragma once
// The program's settings, named by their value names in the settings store.

#include <cstdint>
#include <string>

namespace verdalo {

class Registry;

struct Einstellungen {
    // Global values
    std::int32_t Tab1ZeiAbst = 18;
    std::int32_t Tab2ZeiAbst = 18;
    std::int32_t StartB = 3;
    std::int32_t KorrV = 0;
    std::int32_t KorrH = 0;
    bool StatusAN = true;
    bool SummeGan = true;
    bool SummeZan = true;
    bool SummeLan = true;
    std::string FontName = "Arial";
    std::string Tabellenformat;  // the start password as earlier versions kept it, reversibly
    std::int32_t FontSize = 9;
    bool Autospeichern = false;  // start password switched on
    std::string AusstellOrt;
    std::string Pfad;            // data directory with trailing separator
    std::string Passworthash;    // the start password, salted and hashed (settings/passwort.h)

    // Per-account values
    double LM = 0;               // first day not yet examined by the standing-order pass
    double Zinsen = 2;
    double Sollzinsen = 9;
    double Eurokurs = 1.95583;
    std::string Waehrung = "DM";
    bool Sort1 = true;
    bool Sort2 = true;
    std::string SortBy = "normal";
    bool BuchungsdatAn = false;
    bool AuszugsdatAn = true;
    bool SummeB = true;
    bool SummeBD = true;
    std::string Kontoinhaber;
    std::string Kontobezeichnung;
    std::string Institut;
    std::string Kontonummer;
    std::string Bankleitzahl;
    std::int32_t WAuszugsdatum = 75;
    std::int32_t WWertdatum = 100;
    std::int32_t WBuchungsart = 50;
    std::int32_t WAbsender = 150;
    std::int32_t WBuchungsdatum = 75;
    std::int32_t WVerwendungszweck = 150;
    std::int32_t WSollhaben = 25;
    std::int32_t WBetrag = 100;
    std::int32_t WKontostand = 100;
    std::int32_t WBuchungsart2 = 50;
    std::int32_t WAbsender2 = 150;
    std::int32_t WVerwendungszweck2 = 150;
    std::int32_t WSollhaben2 = 25;
    std::int32_t WBetrag2 = 100;
    std::int32_t WKontostand2 = 100;
    bool EURBetrag = false;
    bool EURKontostand = false;
    bool DMKontostand = true;
    bool DMBetrag = true;
    bool Wert20 = true;          // value "20": form size 20 rather than 24
    bool TabGepan = true;
};

// The four currency check boxes of the main window.
struct Waehrungsanzeige {
    bool RBDMBetrag = true;
    bool RBEURBetrag = false;
    bool RBDMKontostand = true;
    bool RBEURKontostand = false;
};
Waehrungsanzeige AnzeigeAusEinstellungen(const Einstellungen& e);

// Key of an account's values: the program key, "\", then the account file's full path as
// one key part (a backslash in it written as %5C, "%" as %25).
// With no account open this is the program key itself.
std::string KontoSchluessel(const std::string& kontodatei);

// The outcome of reading or writing the store; on failure the reason, naming the file.
struct Speicherergebnis {
    bool ok = true;
    std::string grund;
    explicit operator bool() const { return ok; }
};

// Reading: every value by itself with its default, so one bad value does not spoil the
// others. The globals (and "Datei" into `datei`, when given); false when the program key
// cannot be read (then the globals stay as they were).
Speicherergebnis GlobaleEinstellungenLesen(Einstellungen& e, std::string* datei, Registry& r);
// The per-account values under the key of `kontodatei`; a key that cannot be read is skipped.
void KontoEinstellungenLesen(Einstellungen& e, const std::string& kontodatei, Registry& r);

// Writing, each key in one transaction. The globals with "Datei" := kontodatei; false when
// the program key cannot be written.
Speicherergebnis GlobaleEinstellungenSchreiben(const Einstellungen& e, const std::string& kontodatei, Registry& r);
// The per-account values; false when the account key cannot be written.
Speicherergebnis KontoEinstellungenSchreiben(const Einstellungen& e, const std::string& kontodatei, Registry& r);
// The account holder data alone: Kontoinhaber, Kontonummer, Bankleitzahl, Institut and
// Kontobezeichnung under the key of `kontodatei`, AusstellOrt in the program key, all in one
// transaction; false (nothing written) when that fails.
Speicherergebnis KontoinhaberSchreiben(const Einstellungen& e, const std::string& kontodatei, Registry& r);
// Only "Datei"; false when that fails.
Speicherergebnis DateiSchreiben(const std::string& kontodatei, Registry& r);
// Only the password, "Passworthash" and "Tabellenformat" together; false when that fails.
bool PasswortSchreiben(const Einstellungen& e, Registry& r);

}  // namespace verdalo
