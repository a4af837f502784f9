/*
 * Converts between the stored settings and the plain-data state of the options dialog's controls,
 * in both directions. OptionenLaden turns each setting into the text or button state its control
 * shows. OptionenUebernehmen parses those back and, through the Schritte helper, collects every
 * failed conversion in an OptionenErgebnis instead of stopping at the first. The sort key is a
 * short string in the settings and a Sortierschluessel in the fields. The two small functions at
 * the end decide which keys the dialog offers when statement data are switched on or off.
 */
#include "settings/optionen.h"

#include <cmath>
#include <optional>

#include "basis/zahlenformat.h"
#include "settings/einstellungen.h"
#include "settings/passwort.h"

namespace verdalo {

Optionenfelder OptionenLaden(const Einstellungen& e) {
    Optionenfelder f;
    // The second argument of ZahlFest is the only difference between these calls: 2 for the
    // interest rates, 6 for the euro rate.
    f.EZinsen = ZahlFest(e.Zinsen, 2);
    f.ESollzinsen = ZahlFest(e.Sollzinsen, 2);
    f.EWaehrung = e.Waehrung;
    f.EEurokurs = ZahlFest(e.Eurokurs, 6);
    f.EStartbild = std::to_string(e.StartB);
    f.RBStatuszAn = e.StatusAN;
    f.RBAuszugsdatAn = e.AuszugsdatAn;
    f.RBBuchungsdatAn = e.BuchungsdatAn;
    f.RBKontostTabAn = e.SummeB;
    f.RBKontostDruAn = e.SummeBD;
    f.RBSummeGetAn = e.SummeGan;
    f.RBSummeGepAn = e.SummeZan;
    f.EZeilenabGet = std::to_string(e.Tab1ZeiAbst);
    f.RBSortGetAuf = e.Sort1;
    f.EZeilenabGep = std::to_string(e.Tab2ZeiAbst);
    f.RBSortGepAuf = e.Sort2;
    f.RBTabGepan = e.TabGepan;
    f.EHorKorr = std::to_string(e.KorrH);
    f.EVerKorr = std::to_string(e.KorrV);
    // The password-protection pair is read from e.Autospeichern, and OptionenUebernehmen writes it
    // back to the same member.
    f.RBPWan = e.Autospeichern;
    // Only its hash is stored: the fields stay empty until a new password is typed.
    f.EPW1.clear();
    f.EPW2.clear();
    // Any string other than "wd" or "ad" selects Auszugsnummer, including the "normal" that
    // OptionenUebernehmen writes and an empty string. So "normal" -> Auszugsnummer -> "normal"
    // round-trips.
    f.sortierung = e.SortBy == "wd"   ? Sortierschluessel::Wertdatum
                   : e.SortBy == "ad" ? Sortierschluessel::Auszugsdatum
                                      : Sortierschluessel::Auszugsnummer;
    return f;
}

namespace {

// Collects the errors of the steps; a failed step leaves its setting alone.
class Schritte {
public:
    explicit Schritte(OptionenErgebnis& erg) : erg_(erg) {}

    // Text that does not parse, a non-finite value, or, with nurPositiv, a value of 0 or below is
    // reported as vorsatz + text. For example, an EEurokurs of "0" gives "Ungültiger Betrag: 0".
    void zahl(const std::string& text, double& ziel, int nummer, const std::string& vorsatz,
              Optionenfeld feld, bool nurPositiv = false) {
        auto w = ZahlLesen(text);
        // A value beyond the range of a double cannot be kept either.
        if (w && std::isfinite(static_cast<double>(*w)) && (!nurPositiv || *w > 0))
            ziel = static_cast<double>(*w);
        else
            fehler(nummer, vorsatz + text, feld);
    }
    void ganzzahl(const std::string& text, std::int32_t& ziel, int nummer,
                  const std::string& vorsatz, const std::string& nachsatz, Optionenfeld feld) {
        // The message is vorsatz, the rejected text, then nachsatz, so the user sees exactly what
        // was typed.
        if (auto w = GanzzahlLesen(text))
            ziel = *w;
        else
            fehler(nummer, vorsatz + text + nachsatz, feld);
    }

private:
    // Any error also clears schliessen, so the dialog stays open while the other settings are
    // still taken over.
    void fehler(int nummer, std::string text, Optionenfeld feld) {
        erg_.fehler.push_back({nummer, std::move(text), feld});
        erg_.schliessen = false;
    }
    OptionenErgebnis& erg_;
};

constexpr const char* NurGanzeZahlen = ". Bitte nur ganze Zahlen eingeben!";

}  // namespace

OptionenErgebnis OptionenUebernehmen(const Optionenfelder& f, Einstellungen& e) {
    OptionenErgebnis erg;
    Schritte s(erg);

    // Set before the password comparison and independent of its outcome, so switching protection
    // on or off sticks even when the two entries differ.
    e.Autospeichern = f.RBPWan;
    if (!PasswortUebernehmen(f.EPW1, f.EPW2, e)) {
        erg.passwortVerschieden = true;
        erg.schliessen = false;
    }
    e.Waehrung = f.EWaehrung;
    // Every euro amount is divided by the rate, so it must be above 0.
    s.zahl(f.EEurokurs, e.Eurokurs, 9999, "Ungültiger Betrag: ", Optionenfeld::EEurokurs, true);
    s.zahl(f.EZinsen, e.Zinsen, 371, "Ungültiger Zinssatz: ", Optionenfeld::EZinsen);
    s.zahl(f.ESollzinsen, e.Sollzinsen, 379999, "Ungültiger Zinssatz: ", Optionenfeld::ESollzinsen);
    e.SummeGan = f.RBSummeGetAn;
    e.SummeZan = f.RBSummeGepAn;
    s.ganzzahl(f.EStartbild, e.StartB, 372, "Ungültiger Anzeigedauer: ", "", Optionenfeld::EStartbild);
    e.StatusAN = f.RBStatuszAn;
    e.BuchungsdatAn = f.RBBuchungsdatAn;
    e.AuszugsdatAn = f.RBAuszugsdatAn;
    e.SummeB = f.RBKontostTabAn;
    e.SummeBD = f.RBKontostDruAn;
    s.ganzzahl(f.EHorKorr, e.KorrH, 990, "Ungültiger Eingabewert: ", NurGanzeZahlen, Optionenfeld::EHorKorr);
    s.ganzzahl(f.EVerKorr, e.KorrV, 991, "Ungültiger Eingabewert: ", NurGanzeZahlen, Optionenfeld::EVerKorr);
    // An unreadable row height silently becomes 18 and is never added to erg.fehler, so it can
    // never block closing.
    e.Tab1ZeiAbst = GanzzahlLesen(f.EZeilenabGet).value_or(18);
    e.Tab2ZeiAbst = GanzzahlLesen(f.EZeilenabGep).value_or(18);
    e.Sort1 = f.RBSortGetAuf;
    e.Sort2 = f.RBSortGepAuf;
    // Writes the string that OptionenLaden reads back; Auszugsnummer is stored as "normal".
    switch (f.sortierung) {
        case Sortierschluessel::Auszugsnummer: e.SortBy = "normal"; break;
        case Sortierschluessel::Auszugsdatum: e.SortBy = "ad"; break;
        case Sortierschluessel::Wertdatum: e.SortBy = "wd"; break;
    }
    e.TabGepan = f.RBTabGepan;
    return erg;
}

// With statement data off, only Wertdatum returns true; with them on, all three keys return true.
bool SortierungWaehlbar(Sortierschluessel s, bool auszugsdatAn) {
    return auszugsdatAn || s == Sortierschluessel::Wertdatum;
}

// Switching statement data on resets the key to Auszugsnummer, and switching them off forces
// Wertdatum.
Sortierschluessel SortierungNachUmschalten(bool auszugsdatAn) {
    return auszugsdatAn ? Sortierschluessel::Auszugsnummer : Sortierschluessel::Wertdatum;
}

}  // namespace verdalo
