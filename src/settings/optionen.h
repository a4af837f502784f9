#pragma once
// The options dialog without its window: what its controls show when it opens, and how
// "OK" turns their texts and buttons into settings, step by step in a fixed order.

#include <string>
#include <vector>

namespace verdalo {

struct Einstellungen;

// Key of the executed table, one radio button each on the sheet "Sortierung".
enum class Sortierschluessel { Auszugsnummer, Auszugsdatum, Wertdatum };

// The dialog's controls: edit texts (UTF-8) and whether the "on" button of a pair is checked.
struct Optionenfelder {
    std::string EZinsen, ESollzinsen, EWaehrung, EEurokurs;
    std::string EStartbild;
    bool RBStatuszAn = true;
    bool RBAuszugsdatAn = true;
    bool RBBuchungsdatAn = false;
    bool RBKontostTabAn = true;
    bool RBKontostDruAn = true;
    bool RBSummeGetAn = true;
    bool RBSummeGepAn = true;
    std::string EZeilenabGet;
    bool RBSortGetAuf = true;
    std::string EZeilenabGep;
    bool RBSortGepAuf = true;
    bool RBTabGepan = true;
    std::string EHorKorr, EVerKorr;
    bool RBPWan = false;
    std::string EPW1, EPW2;  // a new password, twice; both empty keep the stored one
    Sortierschluessel sortierung = Sortierschluessel::Auszugsnummer;
};

// The edits that can hold an invalid number.
enum class Optionenfeld { EEurokurs, EZinsen, ESollzinsen, EStartbild, EHorKorr, EVerKorr };

struct Optionenfehler {
    int nummer;
    std::string text;
    Optionenfeld feld;
};

struct OptionenErgebnis {
    std::vector<Optionenfehler> fehler;   // in the order the steps found them
    bool passwortVerschieden = false;    // the two password fields differ
    bool schliessen = true;              // false after any error or a password mismatch
};

// The controls as the settings fill them when the dialog opens.
Optionenfelder OptionenLaden(const Einstellungen& e);

// "OK" without the window: stores every convertible field into the settings. An invalid
// number keeps its setting's previous value and the remaining steps still run; an invalid
// row height becomes 18 without an error.
OptionenErgebnis OptionenUebernehmen(const Optionenfelder& f, Einstellungen& e);

// Without statement data only the value date can order the executed table.
bool SortierungWaehlbar(Sortierschluessel s, bool auszugsdatAn);
// The key chosen when statement data are switched on or off.
Sortierschluessel SortierungNachUmschalten(bool auszugsdatAn);

}  // namespace verdalo
