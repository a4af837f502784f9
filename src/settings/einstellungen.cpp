#include "settings/einstellungen.h"

#include "ledger/fehler.h"
#include "ledger/fehlermeldung.h"
#include "ledger/programmzustand.h"
#include "platform/registry.h"

namespace verdalo {

std::string KontoSchluessel(const std::string& kontodatei) {
    return std::string(HauptSchluessel) + "\\" + kontodatei;
}

namespace {

// Reads single values by the store's reading rules: a missing value or one of another
// type takes the default, each value on its own.
class Leser {
public:
    Leser(Registry& r, std::string schluessel) : r_(r), schluessel_(std::move(schluessel)) {}

    void ganzzahl(const char* name, std::int32_t& ziel, std::int32_t standard) {
        auto w = lesen(name);
        ziel = w && w->typ == Werttyp::Ganzzahl ? w->ganzzahl : standard;
    }
    void schalter(const char* name, bool& ziel, bool standard) {
        auto w = lesen(name);
        ziel = w && w->typ == Werttyp::Ganzzahl ? w->ganzzahl != 0 : standard;
    }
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
    Schreiber(Registry& r, std::string schluessel) : r_(r), schluessel_(std::move(schluessel)) {}
    void ganzzahl(const char* name, std::int32_t v) { r_.schreiben(schluessel_, name, Registrywert::Zahl(v)); }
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
bool SchluesselOeffnen(Registry& r, const std::string& schluessel) {
    try {
        r.schluesselAnlegen(schluessel);
        return true;
    } catch (const RegistryFehler&) {
        return false;
    }
}

bool SchluesselLesbar(Registry& r, const std::string& schluessel) {
    try {
        r.schluesselExistiert(schluessel);
        return true;
    } catch (const RegistryFehler&) {
        return false;
    }
}

void GlobaleLesen(Einstellungen& e, std::string& kontodatei, Leser& l) {
    l.ganzzahl("Tab1ZeiAbst", e.Tab1ZeiAbst, 18);
    l.ganzzahl("Tab2ZeiAbst", e.Tab2ZeiAbst, 18);
    l.ganzzahl("StartB", e.StartB, 3);
    l.ganzzahl("KorrH", e.KorrH, 0);
    l.ganzzahl("KorrV", e.KorrV, 0);
    l.schalter("StatusAN", e.StatusAN, true);
    l.schalter("SummeGan", e.SummeGan, true);
    l.schalter("SummeZan", e.SummeZan, true);
    l.schalter("SummeLan", e.SummeLan, true);
    l.text("Pfad", e.Pfad, e.Pfad);
    l.text("Datei", kontodatei);
    l.text("FontName", e.FontName, "Arial");
    if (e.FontName.empty()) e.FontName = "Arial";
    l.ganzzahl("FontSize", e.FontSize, 9);
    l.schalter("Autospeichern", e.Autospeichern, false);
    // The password has no default: another type leaves it as it was.
    if (auto w = l.lesen("Tabellenformat"); !w)
        e.Tabellenformat.clear();
    else if (w->typ == Werttyp::Text)
        e.Tabellenformat = w->text;
    l.text("AusstellOrt", e.AusstellOrt);
}

void KontoLesen(Einstellungen& e, Leser& l) {
    l.zahl("LM", e.LM, 0);
    l.schalter("BuchungsdatAN", e.BuchungsdatAn, false);
    l.schalter("SummeB", e.SummeB, true);
    l.zahl("Zinsen", e.Zinsen, 2);
    l.zahl("Sollzinsen", e.Sollzinsen, 9);
    l.zahl("Eurokurs", e.Eurokurs, 1.95583);
    l.text("Waehrung", e.Waehrung, "DM");
    if (e.Waehrung.empty()) e.Waehrung = "DM";
    l.schalter("SummeBD", e.SummeBD, true);
    l.schalter("Sort1", e.Sort1, true);
    l.schalter("Sort2", e.Sort2, true);
    l.schalter("TabGepan", e.TabGepan, true);
    l.text("Kontonummer", e.Kontonummer);
    l.text("Kontoinhaber", e.Kontoinhaber);
    l.text("Kontobezeichnung", e.Kontobezeichnung);
    l.text("Bankleitzahl", e.Bankleitzahl);
    l.text("Institut", e.Institut);
    l.text("SortBy", e.SortBy, "normal");
    l.schalter("AuszugsdatAN", e.AuszugsdatAn, true);
    // Without statement data there is no statement order to sort by.
    if (!e.AuszugsdatAn) e.SortBy = "wd";
    l.ganzzahl("WAuszugsdatum", e.WAuszugsdatum, 75);
    l.ganzzahl("WWertdatum", e.WWertdatum, 100);
    l.ganzzahl("WBuchungsart", e.WBuchungsart, 50);
    l.ganzzahl("WAbsender", e.WAbsender, 150);
    l.ganzzahl("WBuchungsdatum", e.WBuchungsdatum, 75);
    l.ganzzahl("WVerwendungszweck", e.WVerwendungszweck, 150);
    l.ganzzahl("WSollHaben", e.WSollhaben, 25);
    l.ganzzahl("WBetrag", e.WBetrag, 100);
    l.ganzzahl("WKontostand", e.WKontostand, 100);
    l.ganzzahl("WBuchungsart2", e.WBuchungsart2, 50);
    l.ganzzahl("WAbsender2", e.WAbsender2, 150);
    l.ganzzahl("WVerwendungszweck2", e.WVerwendungszweck2, 150);
    l.ganzzahl("WSollHaben2", e.WSollhaben2, 25);
    l.ganzzahl("WBetrag2", e.WBetrag2, 100);
    l.ganzzahl("WKontostand2", e.WKontostand2, 100);
    l.schalter("EURBetrag", e.EURBetrag, false);
    l.schalter("EURKontostand", e.EURKontostand, false);
    l.schalter("DMBetrag", e.DMBetrag, true);
    l.schalter("DMKontostand", e.DMKontostand, true);
    l.schalter("20", e.Wert20, true);
}

void GlobaleSchreiben(const Einstellungen& e, const std::string& kontodatei, Schreiber& s) {
    s.ganzzahl("Tab1ZeiAbst", e.Tab1ZeiAbst);
    s.ganzzahl("Tab2ZeiAbst", e.Tab2ZeiAbst);
    s.ganzzahl("StartB", e.StartB);
    s.ganzzahl("KorrV", e.KorrV);
    s.ganzzahl("KorrH", e.KorrH);
    s.text("Datei", kontodatei);
    s.schalter("StatusAN", e.StatusAN);
    s.schalter("SummeGan", e.SummeGan);
    s.schalter("SummeZan", e.SummeZan);
    s.schalter("SummeLan", e.SummeLan);
    s.text("FontName", e.FontName);
    s.text("Tabellenformat", e.Tabellenformat);
    s.ganzzahl("FontSize", e.FontSize);
    s.schalter("Autospeichern", e.Autospeichern);
    s.text("AusstellOrt", e.AusstellOrt);
}

void KontoSchreiben(const Einstellungen& e, Schreiber& s) {
    s.zahl("LM", e.LM);
    s.zahl("Zinsen", e.Zinsen);
    s.zahl("Sollzinsen", e.Sollzinsen);
    s.zahl("Eurokurs", e.Eurokurs);
    s.text("Waehrung", e.Waehrung);
    s.schalter("Sort1", e.Sort1);
    s.schalter("Sort2", e.Sort2);
    s.text("SortBy", e.SortBy);
    s.schalter("BuchungsdatAn", e.BuchungsdatAn);
    s.schalter("AuszugsdatAn", e.AuszugsdatAn);
    s.schalter("SummeB", e.SummeB);
    s.schalter("SummeBD", e.SummeBD);
    s.text("Kontoinhaber", e.Kontoinhaber);
    s.text("Kontobezeichnung", e.Kontobezeichnung);
    s.text("Institut", e.Institut);
    s.text("Kontonummer", e.Kontonummer);
    s.text("Bankleitzahl", e.Bankleitzahl);
    s.ganzzahl("WAuszugsdatum", e.WAuszugsdatum);
    s.ganzzahl("WWertdatum", e.WWertdatum);
    s.ganzzahl("WBuchungsart", e.WBuchungsart);
    s.ganzzahl("WAbsender", e.WAbsender);
    s.ganzzahl("WBuchungsdatum", e.WBuchungsdatum);
    s.ganzzahl("WVerwendungszweck", e.WVerwendungszweck);
    s.ganzzahl("WSollhaben", e.WSollhaben);
    s.ganzzahl("WBetrag", e.WBetrag);
    s.ganzzahl("WKontostand", e.WKontostand);
    s.ganzzahl("WBuchungsart2", e.WBuchungsart2);
    s.ganzzahl("WAbsender2", e.WAbsender2);
    s.ganzzahl("WVerwendungszweck2", e.WVerwendungszweck2);
    s.ganzzahl("WSollhaben2", e.WSollhaben2);
    s.ganzzahl("WBetrag2", e.WBetrag2);
    s.ganzzahl("WKontostand2", e.WKontostand2);
    s.schalter("EURBetrag", e.EURBetrag);
    s.schalter("EURKontostand", e.EURKontostand);
    s.schalter("DMKontostand", e.DMKontostand);
    s.schalter("DMBetrag", e.DMBetrag);
    s.schalter("20", e.Wert20);
    s.schalter("TabGepan", e.TabGepan);
}

}  // namespace

void EinstellungenLesen(Programmzustand& z, Registry& r, Plattform& p) {
    Einstellungen& e = z.einstellungen;
    if (SchluesselLesbar(r, HauptSchluessel)) {
        Leser l(r, HauptSchluessel);
        GlobaleLesen(e, z.Kontodatei, l);
    } else {
        FehlerMelden(z, p, 312, "Registry-Fehler");
    }
    std::string konto = KontoSchluessel(z.Kontodatei);
    if (SchluesselLesbar(r, konto)) {
        Leser l(r, konto);
        KontoLesen(e, l);
    }
    z.anzeige.RBEURBetrag = e.EURBetrag;
    z.anzeige.RBDMBetrag = e.DMBetrag;
    z.anzeige.RBEURKontostand = e.EURKontostand;
    z.anzeige.RBDMKontostand = e.DMKontostand;
    z.RB20 = e.Wert20;
}

void EinstellungenSchreiben(Programmzustand& z, Registry& r, Plattform& p) {
    const Einstellungen& e = z.einstellungen;
    try {
        if (!SchluesselOeffnen(r, HauptSchluessel)) throw RegistryFehler("");
        Registry::Transaktion t(r);
        Schreiber s(r, HauptSchluessel);
        GlobaleSchreiben(e, z.Kontodatei, s);
        t.bestaetigen();
    } catch (const RegistryFehler&) {
        FehlerMelden(z, p, 311, "Registry-Fehler");
    }
    try {
        std::string konto = KontoSchluessel(z.Kontodatei);
        if (!SchluesselOeffnen(r, konto)) return;
        Registry::Transaktion t(r);
        Schreiber s(r, konto);
        KontoSchreiben(e, s);
        t.bestaetigen();
    } catch (const RegistryFehler&) {
        // An account key that cannot be written is skipped without a message.
    }
}

void DateiMerken(Programmzustand& z, Registry& r, Plattform& p) {
    try {
        r.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(z.Kontodatei));
    } catch (const RegistryFehler&) {
        FehlerMelden(z, p, 313, "Registry-Fehler");
    }
}

}  // namespace verdalo
