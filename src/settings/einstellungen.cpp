/*
 * Reads and writes the program settings in a Registry store: global values under HauptSchluessel,
 * per-account values under a key that KontoSchluessel builds from the account file path. Two
 * tables, GlobaleWerte and KontoWerte, pair each value name with a member pointer of
 * Einstellungen, and Lesen and Schreiben pick the Leser or Schreiber method by the member's type.
 * Reading falls back, value by value, to the default of a fresh Einstellungen and then
 * range-checks numbers. Writing puts each key in a Registry transaction and turns a RegistryFehler
 * into a Speicherergebnis.
 */
#include "settings/einstellungen.h"

#include <type_traits>
#include <variant>

#include "basis/datum.h"
#include "basis/fehler.h"
#include "platform/registry.h"

namespace verdalo {

// Each character is mapped on its own, so a "%5C" already in a path becomes "%255C" and the
// mapping can be undone. For example, "C:\K\a%b" becomes "C:%5CK%5Ca%25b".
std::string KontoSchluessel(const std::string& kontodatei) {
    // The path is one key part whatever it holds: a backslash would split it and two would
    // collapse, so it and the escape character are written as %5C and %25. Paths without
    // them keep the key they always had.
    std::string teil;
    for (char c : kontodatei) {
        if (c == '\\')
            teil += "%5C";
        else if (c == '%')
            teil += "%25";
        else
            teil += c;
    }
    return std::string(HauptSchluessel) + "\\" + teil;
}

namespace {

// Reads single values by the store's reading rules: a missing value or one of another
// type takes the default, each value on its own.
class Leser {
public:
    // Keeps the store and the key; every method reads a single value under that key.
    Leser(Registry& r, std::string schluessel) : r_(r), schluessel_(std::move(schluessel)) {}

    // Only a stored integer counts; any other type, or a missing value, gives the default.
    void ganzzahl(const char* name, std::int32_t& ziel, std::int32_t standard) {
        auto w = lesen(name);
        ziel = w && w->typ == Werttyp::Ganzzahl ? w->ganzzahl : standard;
    }
    // Any nonzero integer reads as true.
    void schalter(const char* name, bool& ziel, bool standard) {
        auto w = lesen(name);
        ziel = w && w->typ == Werttyp::Ganzzahl ? w->ganzzahl != 0 : standard;
    }
    // alsDouble decides which stored types convert; where it gives nothing, the default is used.
    void zahl(const char* name, double& ziel, double standard) {
        auto w = lesen(name);
        auto d = w ? w->alsDouble() : std::nullopt;
        ziel = d ? *d : standard;
    }
    // A missing string reads as empty, one of another type as the default.
    void text(const char* name, std::string& ziel, const std::string& standard = {}) {
        auto w = lesen(name);
        if (!w)
            ziel.clear();
        else
            ziel = w->typ == Werttyp::Text ? w->text : standard;
    }

    // A RegistryFehler while reading counts as a missing value, so one broken value falls back
    // alone instead of stopping the whole read.
    std::optional<Registrywert> lesen(const char* name) {
        try {
            return r_.lesen(schluessel_, name);
        } catch (const RegistryFehler&) {
            return std::nullopt;
        }
    }

private:
    Registry& r_;
    std::string schluessel_;
};

class Schreiber {
public:
    // Write errors are not caught here. They reach the public functions below, which turn them
    // into a failed result.
    Schreiber(Registry& r, std::string schluessel) : r_(r), schluessel_(std::move(schluessel)) {}
    void ganzzahl(const char* name, std::int32_t v) { r_.schreiben(schluessel_, name, Registrywert::Zahl(v)); }
    // Stored as the integer 1 or 0, which schalter in Leser reads back as nonzero or zero.
    void schalter(const char* name, bool v) { ganzzahl(name, v ? 1 : 0); }
    void zahl(const char* name, double v) { r_.schreiben(schluessel_, name, Registrywert::Double(v)); }
    void text(const char* name, const std::string& v) {
        r_.schreiben(schluessel_, name, Registrywert::Zeichenkette(v));
    }

private:
    Registry& r_;
    std::string schluessel_;
};

// The key must be reachable (an intact store); keys are created when missing.
Speicherergebnis Fehlschlag(const RegistryFehler& f) { return {false, f.what()}; }

// Creates the key when it is missing. A RegistryFehler becomes a failed result with its message.
Speicherergebnis SchluesselOeffnen(Registry& r, const std::string& schluessel) {
    try {
        r.schluesselAnlegen(schluessel);
        return {};
    } catch (const RegistryFehler& f) {
        return Fehlschlag(f);
    }
}

// Only a thrown RegistryFehler counts as failure; the value returned by the call plays no part.
Speicherergebnis SchluesselLesbar(Registry& r, const std::string& schluessel) {
    try {
        r.schluesselExistiert(schluessel);
        return {};
    } catch (const RegistryFehler& f) {
        return Fehlschlag(f);
    }
}

// Every value with its name and field; the defaults are those of a fresh Einstellungen.
using Feld = std::variant<std::int32_t Einstellungen::*, bool Einstellungen::*, double Einstellungen::*,
                          std::string Einstellungen::*>;
// One table row: the stored value name and the Einstellungen member it fills or is written from.
struct Wert {
    const char* name;
    Feld feld;
};

using E = Einstellungen;
// In the order they are written. Names are compared without regard to case, so the
// spellings the program reads ("AuszugsdatAN", "WSollHaben") find these values.
const Wert GlobaleWerte[] = {
    {"Tab1ZeiAbst", &E::Tab1ZeiAbst}, {"Tab2ZeiAbst", &E::Tab2ZeiAbst}, {"StartB", &E::StartB},
    {"KorrV", &E::KorrV},             {"KorrH", &E::KorrH},             {"StatusAN", &E::StatusAN},
    {"SummeGan", &E::SummeGan},       {"SummeZan", &E::SummeZan},       {"SummeLan", &E::SummeLan},
    {"FontName", &E::FontName},       {"Tabellenformat", &E::Tabellenformat},
    {"FontSize", &E::FontSize},       {"Autospeichern", &E::Autospeichern}, {"AusstellOrt", &E::AusstellOrt},
    {"Passworthash", &E::Passworthash},
};

// The value named "20" fills Wert20.
const Wert KontoWerte[] = {
    {"LM", &E::LM},
    {"Zinsen", &E::Zinsen},
    {"Sollzinsen", &E::Sollzinsen},
    {"Eurokurs", &E::Eurokurs},
    {"Waehrung", &E::Waehrung},
    {"Sort1", &E::Sort1},
    {"Sort2", &E::Sort2},
    {"SortBy", &E::SortBy},
    {"BuchungsdatAn", &E::BuchungsdatAn},
    {"AuszugsdatAn", &E::AuszugsdatAn},
    {"SummeB", &E::SummeB},
    {"SummeBD", &E::SummeBD},
    {"Kontoinhaber", &E::Kontoinhaber},
    {"Kontobezeichnung", &E::Kontobezeichnung},
    {"Institut", &E::Institut},
    {"Kontonummer", &E::Kontonummer},
    {"Bankleitzahl", &E::Bankleitzahl},
    {"WAuszugsdatum", &E::WAuszugsdatum},
    {"WWertdatum", &E::WWertdatum},
    {"WBuchungsart", &E::WBuchungsart},
    {"WAbsender", &E::WAbsender},
    {"WBuchungsdatum", &E::WBuchungsdatum},
    {"WVerwendungszweck", &E::WVerwendungszweck},
    {"WSollhaben", &E::WSollhaben},
    {"WBetrag", &E::WBetrag},
    {"WKontostand", &E::WKontostand},
    {"WBuchungsart2", &E::WBuchungsart2},
    {"WAbsender2", &E::WAbsender2},
    {"WVerwendungszweck2", &E::WVerwendungszweck2},
    {"WSollhaben2", &E::WSollhaben2},
    {"WBetrag2", &E::WBetrag2},
    {"WKontostand2", &E::WKontostand2},
    {"EURBetrag", &E::EURBetrag},
    {"EURKontostand", &E::EURKontostand},
    {"DMKontostand", &E::DMKontostand},
    {"DMBetrag", &E::DMBetrag},
    {"20", &E::Wert20},
    {"TabGepan", &E::TabGepan},
};

// The defaults instance is built once. The visit picks the reader at compile time by member type,
// so &E::FontSize, an int32, goes to ganzzahl with default 9.
void Lesen(Einstellungen& e, Leser& l, const Wert& w) {
    static const Einstellungen standard;
    std::visit(
        [&](auto feld) {
            using T = std::remove_reference_t<decltype(e.*feld)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                l.ganzzahl(w.name, e.*feld, standard.*feld);
            else if constexpr (std::is_same_v<T, bool>)
                l.schalter(w.name, e.*feld, standard.*feld);
            else if constexpr (std::is_same_v<T, double>)
                l.zahl(w.name, e.*feld, standard.*feld);
            else
                l.text(w.name, e.*feld, standard.*feld);
        },
        w.feld);
}

void Schreiben(const Einstellungen& e, Schreiber& s, const Wert& w) {
    std::visit(
        [&](auto feld) {
            using T = std::remove_cvref_t<decltype(e.*feld)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                s.ganzzahl(w.name, e.*feld);
            else if constexpr (std::is_same_v<T, bool>)
                s.schalter(w.name, e.*feld);
            else if constexpr (std::is_same_v<T, double>)
                s.zahl(w.name, e.*feld);
            else
                s.text(w.name, e.*feld);
        },
        w.feld);
}

// A value a store from elsewhere (or a damaged one) holds outside any sensible range counts
// as missing: an LM of -1e300 would make the catch-up loop forever, a rate of 0 would book
// every euro amount as 0, huge widths would overflow.
template <typename T>
void ImBereich(T& wert, T standard, T von, T bis) {
    // Written as a negated range test, so NaN, for which every comparison is false, is also
    // replaced: a NaN Zinsen becomes 2.
    if (!(wert >= von && wert <= bis)) wert = standard;
}

void GlobaleBereiche(Einstellungen& e) {
    const Einstellungen s;
    ImBereich(e.Tab1ZeiAbst, s.Tab1ZeiAbst, 1, 200);
    ImBereich(e.Tab2ZeiAbst, s.Tab2ZeiAbst, 1, 200);
    ImBereich(e.StartB, s.StartB, 0, 3600);
    ImBereich(e.KorrV, s.KorrV, -1000, 1000);
    ImBereich(e.KorrH, s.KorrH, -1000, 1000);
    ImBereich(e.FontSize, s.FontSize, 1, 200);
}

void KontoBereiche(Einstellungen& e) {
    const Einstellungen s;
    // An LM of 0 is kept as not set. Any other value must pass DatumImBereich.
    if (e.LM != 0 && !DatumImBereich(e.LM)) e.LM = s.LM;
    ImBereich(e.Zinsen, s.Zinsen, -100.0, 1000.0);
    ImBereich(e.Sollzinsen, s.Sollzinsen, -100.0, 1000.0);
    // Strictly above 0, so a rate of 0 or below falls back to 1.95583.
    if (!(e.Eurokurs > 0 && e.Eurokurs < 1e6)) e.Eurokurs = s.Eurokurs;
    // All fifteen column widths share the range 0 to 3000.
    for (std::int32_t Einstellungen::*breite :
         {&Einstellungen::WAuszugsdatum, &Einstellungen::WWertdatum, &Einstellungen::WBuchungsart,
          &Einstellungen::WAbsender, &Einstellungen::WBuchungsdatum, &Einstellungen::WVerwendungszweck,
          &Einstellungen::WSollhaben, &Einstellungen::WBetrag, &Einstellungen::WKontostand,
          &Einstellungen::WBuchungsart2, &Einstellungen::WAbsender2, &Einstellungen::WVerwendungszweck2,
          &Einstellungen::WSollhaben2, &Einstellungen::WBetrag2, &Einstellungen::WKontostand2})
        ImBereich(e.*breite, s.*breite, 0, 3000);
}

void GlobaleLesen(Einstellungen& e, std::string& kontodatei, Leser& l) {
    // The password has no default: another type leaves it as it was.
    const std::string passwort = e.Tabellenformat;
    // Looked up before the loop, because text() would replace a value of another type with the
    // empty default. A missing value still clears the password, since only a present one of
    // another type is restored.
    const auto gespeichertesPasswort = l.lesen("Tabellenformat");
    for (const Wert& w : GlobaleWerte) Lesen(e, l, w);
    if (gespeichertesPasswort && gespeichertesPasswort->typ != Werttyp::Text) e.Tabellenformat = passwort;
    // A font name that is missing or stored empty becomes "Arial".
    if (e.FontName.empty()) e.FontName = Einstellungen{}.FontName;
    GlobaleBereiche(e);
    // The current Pfad is its own default, so a value of another type keeps it, while a missing
    // one clears it.
    l.text("Pfad", e.Pfad, e.Pfad);
    // A missing "Datei", or one of another type, reads as empty.
    l.text("Datei", kontodatei);
}

void KontoLesen(Einstellungen& e, Leser& l) {
    for (const Wert& w : KontoWerte) Lesen(e, l, w);
    // An empty currency, whether missing or stored empty, becomes "DM".
    if (e.Waehrung.empty()) e.Waehrung = Einstellungen{}.Waehrung;
    KontoBereiche(e);
    // Without statement data there is no statement order to sort by.
    if (!e.AuszugsdatAn) e.SortBy = "wd";
}

// "Datei" is written first, inside the same transaction as the table values.
void GlobaleSchreiben(const Einstellungen& e, const std::string& kontodatei, Schreiber& s) {
    s.text("Datei", kontodatei);
    for (const Wert& w : GlobaleWerte) Schreiben(e, s, w);
}

void KontoSchreiben(const Einstellungen& e, Schreiber& s) {
    for (const Wert& w : KontoWerte) Schreiben(e, s, w);
}

}  // namespace

Waehrungsanzeige AnzeigeAusEinstellungen(const Einstellungen& e) {
    return {e.DMBetrag, e.EURBetrag, e.DMKontostand, e.EURKontostand};
}

// When the key cannot be read, e and *datei are left untouched; datei is filled only after a full
// read.
Speicherergebnis GlobaleEinstellungenLesen(Einstellungen& e, std::string* datei, Registry& r) {
    if (auto lesbar = SchluesselLesbar(r, HauptSchluessel); !lesbar) return lesbar;
    Leser l(r, HauptSchluessel);
    std::string gelesen;
    GlobaleLesen(e, gelesen, l);
    if (datei) *datei = gelesen;
    return {};
}

// An unreadable account key is skipped quietly, and e keeps the values it already had.
void KontoEinstellungenLesen(Einstellungen& e, const std::string& kontodatei, Registry& r) {
    std::string konto = KontoSchluessel(kontodatei);
    if (!SchluesselLesbar(r, konto)) return;
    Leser l(r, konto);
    KontoLesen(e, l);
}

Speicherergebnis GlobaleEinstellungenSchreiben(const Einstellungen& e, const std::string& kontodatei, Registry& r) {
    try {
        // The key is opened or created before the transaction begins. bestaetigen is reached only
        // when every write succeeds; any RegistryFehler becomes a failed result.
        if (auto offen = SchluesselOeffnen(r, HauptSchluessel); !offen) return offen;
        Registry::Transaktion t(r);
        Schreiber s(r, HauptSchluessel);
        GlobaleSchreiben(e, kontodatei, s);
        t.bestaetigen();
        return {};
    } catch (const RegistryFehler& f) {
        return Fehlschlag(f);
    }
}

Speicherergebnis KontoEinstellungenSchreiben(const Einstellungen& e, const std::string& kontodatei, Registry& r) {
    try {
        std::string konto = KontoSchluessel(kontodatei);
        if (auto offen = SchluesselOeffnen(r, konto); !offen) return offen;
        Registry::Transaktion t(r);
        Schreiber s(r, konto);
        KontoSchreiben(e, s);
        t.bestaetigen();
        return {};
    } catch (const RegistryFehler& f) {
        return Fehlschlag(f);
    }
}

// Writes to two keys, the account key and the program key, inside one transaction.
Speicherergebnis KontoinhaberSchreiben(const Einstellungen& e, const std::string& kontodatei, Registry& r) {
    try {
        const std::string konto = KontoSchluessel(kontodatei);
        Registry::Transaktion t(r);
        Schreiber k(r, konto);
        k.text("Kontoinhaber", e.Kontoinhaber);
        k.text("Kontonummer", e.Kontonummer);
        k.text("Bankleitzahl", e.Bankleitzahl);
        k.text("Institut", e.Institut);
        k.text("Kontobezeichnung", e.Kontobezeichnung);
        Schreiber g(r, HauptSchluessel);
        g.text("AusstellOrt", e.AusstellOrt);
        t.bestaetigen();
        return {};
    } catch (const RegistryFehler& f) {
        return Fehlschlag(f);
    }
}

// A single write, with no transaction and without creating the key first.
Speicherergebnis DateiSchreiben(const std::string& kontodatei, Registry& r) {
    try {
        r.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(kontodatei));
        return {};
    } catch (const RegistryFehler& f) {
        return Fehlschlag(f);
    }
}

// Unlike the others, it reports only true or false; the error text is dropped.
bool PasswortSchreiben(const Einstellungen& e, Registry& r) {
    try {
        if (!SchluesselOeffnen(r, HauptSchluessel)) return false;
        Registry::Transaktion t(r);
        Schreiber s(r, HauptSchluessel);
        s.text("Passworthash", e.Passworthash);
        s.text("Tabellenformat", e.Tabellenformat);
        t.bestaetigen();
        return true;
    } catch (const RegistryFehler&) {
        return false;
    }
}

}  // namespace verdalo
