/*
 * Tests the evaluation without windows. TreffertestFuer turns a Suchauswahl into a match function,
 * or into null when no mode is chosen. AuswertungErstellen builds grid rows and a sum from the
 * records that match. AuswertungsfensterBreite derives the window width. AuswertungDrucken and its
 * checks write a print list. Records come from Mit, which fixes the date at 5 January 2026 and
 * converts texts to Windows-1252. Searches come from Suche, which always sets the two mode buttons
 * opposite each other. Printing goes into a DruckListe over a string stream, so the tests read the
 * text commands back line by line.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "basis/zeichensatz.h"
#include "platform/druck_liste.h"
#include "programm/auswertung_ausfuehren.h"
#include "reports/auswertung.h"
#include "reports/auswertungsdruck.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// Texts of records are Windows-1252.
std::string W(const char* utf8) { return Utf8ZuCp1252(utf8).text; }

// The texts are converted with W and passed as sender, purpose and booking type, in that order
// after statement year and number.
TBuchung Mit(std::uint8_t art, const char* buchungsart, const char* absender, const char* zweck,
             std::int64_t betrag = 10000, char sh = '-') {
    return Satz(art, Tag(2026, 1, 5), betrag, sh, 2026, 1, W(absender), W(zweck), W(buchungsart));
}

Suchauswahl Suche(const char* begriff, bool exakt, bool art, bool absender, bool zweck) {
    Suchauswahl s;
    s.Suchstring = begriff;
    s.RBexakt = exakt;
    // Exactly one mode is set; tests that need neither clear RBmit by hand.
    s.RBmit = !exakt;
    s.CBBuchungsart = art;
    s.CBAbsender = absender;
    s.CBVerwendung = zweck;
    return s;
}

TEST(Auswertung, GrossSchreibungAendertNurAzUndDieDreiUmlaute) {
    // é, ß, digits and the hyphen stay as they are, and "Ä" is already upper case.
    EXPECT_EQ(GrossSchreibung(W("miete äöü ß é Ä 1-z")), W("MIETE ÄÖÜ ß é Ä 1-Z"));
}

struct TrefferFall {
    const char* name;
    Suchauswahl suche;
    TBuchung satz;
    bool treffer;
};

TEST(Auswertung, TrefferRegeln) {
    // A standing order never matches, even when every field equals the search.
    const TBuchung dauerauftrag = Mit(SatzDauerauftrag, "DA", "Vermieter", "Miete");
    const TrefferFall faelle[] = {
        {"enthalten ohne Gross/Klein", Suche("miete", false, false, false, true), Mit(1, "", "", "Miete Januar"), true},
        {"enthalten GROSS", Suche("miete", false, false, false, true), Mit(1, "", "", "MIETE"), true},
        {"enthalten am Anfang", Suche("miete", false, false, false, true), Mit(1, "", "", "Mietezahlung"), true},
        {"exakt gleich", Suche("Miete", true, false, false, true), Mit(1, "", "", "Miete"), true},
        {"exakt klein", Suche("Miete", true, false, false, true), Mit(1, "", "", "miete"), false},
        {"exakt mit Leerzeichen", Suche("Miete", true, false, false, true), Mit(1, "", "", "Miete "), false},
        {"über findet ÜBERWEISUNG", Suche("über", false, true, false, false), Mit(1, "ÜBERWEISUNG", "", ""), true},
        {"strasse nicht Straße", Suche("strasse", false, true, true, true), Mit(1, "", "Straße", "Straße"), false},
        {"nur gewähltes Feld", Suche("miete", false, true, true, false), Mit(1, "", "", "Miete"), false},
        {"kein Feld gewählt", Suche("miete", false, false, false, false), Mit(1, "Miete", "Miete", "Miete"), false},
        {"Dauerauftrag nie", Suche("Miete", true, true, true, true), dauerauftrag, false},
        {"geplant ja", Suche("miete", false, false, false, true), Mit(SatzGeplant, "", "", "Miete"), true},
        {"enthalten leerer Begriff", Suche("", false, true, true, true), Mit(1, "", "", ""), false},
        {"exakt leerer Begriff trifft leere Felder", Suche("", true, true, false, false), Mit(0, "", "", ""), true},
        {"Zeichen ausserhalb Windows-1252", Suche("Miete€\u0141", false, false, false, true), Mit(1, "", "", "Miete"),
         false},
    };
    // A match function is built for each case, from its own selection.
    for (const auto& f : faelle) {
        const Treffertest test = TreffertestFuer(f.suche);
        ASSERT_NE(test, nullptr) << f.name;
        EXPECT_EQ(test(f.satz, f.suche), f.treffer) << f.name;
    }
    Suchauswahl keinModus = Suche("Miete", false, true, true, true);
    keinModus.RBmit = false;
    // With neither mode set, there is no match function at all.
    EXPECT_EQ(TreffertestFuer(keinModus), nullptr);
}

TEST(Auswertung, EineZeileJeBuchungSummeUndLeerzeileDavor) {
    Programmzustand k;
    TabelleSetzen(k, {Satz(SatzStartwert, 0, 50000000),
                      Mit(SatzGetaetigt, "Miete", "Vermieter", "Miete Januar", 1234567800, '+'),
                      Mit(SatzGeplant, "DA", "Vermieter", "Miete Februar", 10000, '-'),
                      Mit(SatzDauerauftrag, "DA", "Vermieter", "Miete", 10000, '-')});
    Einstellungen e;
    e.AuszugsdatAn = true;
    e.BuchungsdatAn = true;
    e.SummeB = true;
    // The standing order is never a hit, and the start record contains no "miete", which leaves
    // the executed and the planned record.
    const Auswertung a = AuswertungErstellen(k, e, Waehrungsanzeige{}, Suche("miete", false, true, true, true));
    ASSERT_EQ(a.treffer, 2u);
    // The executed credit is added and the planned debit subtracted.
    EXPECT_EQ(a.summe, 1234567800 - 10000);
    ASSERT_EQ(a.grid.zeilen.zeilen(), 5u);  // title, two hits, empty, sum
    const auto& g = a.grid.zeilen;
    // No running balance in the evaluation: the amount is the last column.
    EXPECT_EQ(a.grid.spalten.size(), g.spalten());
    EXPECT_EQ(g.zeile(1), (std::vector<std::string>{"1 / 2026", "05.01.2026", "05.01.2026", "Miete", "Vermieter",
                                                   "Miete Januar", "05.01.2026", "+", "123.456,78 DM"}));
    // A planned hit leaves the statement and booking date cells empty.
    EXPECT_EQ(g.zeile(2), (std::vector<std::string>{"", "", "05.01.2026", "DA", "Vermieter", "Miete Februar", "", "-",
                                                   "1,00 DM"}));
    // The empty row has one cell per column, all empty.
    EXPECT_EQ(g.zeile(3), std::vector<std::string>(9));
    EXPECT_EQ(g.zelle(4, 6), "SUMME:");
    // 123.456,78 less 1,00 gives 123.455,78.
    EXPECT_EQ(g.zelle(4, 8), "123.455,78 DM");
}

TEST(Auswertung, BetraegeNachDenWaehrungsboxenDesHauptfensters) {
    Programmzustand k;
    // 19558300 is 1.955,83 DM, which is exactly 1.000,00 EUR at the fixed DM/EUR rate.
    TabelleSetzen(k, {Mit(SatzGetaetigt, "", "", "Miete", 19558300, '-')});
    Einstellungen e;
    e.AuszugsdatAn = false;
    e.BuchungsdatAn = false;
    e.SummeB = false;
    const Suchauswahl s = Suche("Miete", true, false, false, true);
    struct Fall {
        bool dm, eur;
        const char *betrag, *summe;
    } faelle[] = {{true, false, "1.955,83 DM", "-1.955,83 DM"},
                  {false, true, "1.000,00 EUR", "-1.000,00 EUR"},
                  {true, true, "1.955,83 DM = 1.000,00 EUR", "-1.955,83 DM = -1.000,00 EUR"}};
    for (const auto& f : faelle) {
        Waehrungsanzeige w;
        w.RBDMBetrag = f.dm;
        w.RBEURBetrag = f.eur;
        const Auswertung a = AuswertungErstellen(k, e, w, s);
        // With the date columns and the sum option off, there are still four rows: title, hit,
        // empty row and sum.
        ASSERT_EQ(a.grid.zeilen.zeilen(), 4u);
        EXPECT_EQ(a.grid.zeilen.zeile(1).back(), f.betrag);
        // The sum cell carries the sign, while the hit cell shows the amount unsigned.
        EXPECT_EQ(a.grid.zeilen.zeile(3).back(), f.summe);
    }
}

TEST(Auswertung, OhneTrefferTitelUndEineLeereZeile) {
    Programmzustand k;
    TabelleSetzen(k, {Mit(SatzGetaetigt, "", "", "Strom")});
    const Auswertung a = AuswertungErstellen(k, Einstellungen{}, Waehrungsanzeige{}, Suche("miete", false, 1, 1, 1));
    EXPECT_EQ(a.treffer, 0u);
    ASSERT_EQ(a.grid.zeilen.zeilen(), 2u);
    // Even without hits, the empty row has as many cells as there are columns.
    EXPECT_EQ(a.grid.zeilen.zeile(1), std::vector<std::string>(a.grid.spalten.size()));
}

TEST(Auswertung, FensterbreiteNachHauptgitter) {
    // With the third argument true, the width is 120 less than the 920 it is otherwise.
    EXPECT_EQ(AuswertungsfensterBreite(900, 120, true, false, 1280), 800);
    EXPECT_EQ(AuswertungsfensterBreite(900, 120, false, false, 1280), 920);
    // With the fourth argument true as well, it is 15 less again, 785.
    EXPECT_EQ(AuswertungsfensterBreite(900, 120, true, true, 1280), 785);
    // Here the result equals the last argument, 1366, instead of growing with 2500.
    EXPECT_EQ(AuswertungsfensterBreite(2500, 120, false, false, 1366), 1366);
}

std::string Drucken(Programmzustand& k, const Suchauswahl& s, bool* gedruckt = nullptr) {
    std::ostringstream aus;
    DruckListe liste(aus);
    // Uses default settings and a fixed account path, with the match function built from the same
    // search.
    const bool ok = AuswertungDrucken(liste, k, Einstellungen{}, "/k/giro.vrd", s, TreffertestFuer(s),
                                      Auswertungsdruckwahl{});
    if (gedruckt) *gedruckt = ok;
    return aus.str();
}

TEST(Auswertungsdruck, GesamtsummeNurMitGeplantenTreffern) {
    Programmzustand k;
    TabelleSetzen(k, {Mit(SatzGetaetigt, "", "", "Brot", 500000, '-'), Mit(SatzGeplant, "", "", "Brot", 200000, '+')});
    const std::string beide = Drucken(k, Suche("brot", false, false, false, true));
    EXPECT_NE(beide.find("Gesamtsumme:"), std::string::npos);
    // The executed -50,00 and the planned +20,00 give a grand total of -30,00.
    EXPECT_NE(beide.find("\t-30,00 DM\n"), std::string::npos);

    TabelleSetzen(k, {Mit(SatzGetaetigt, "", "", "Brot", 500000, '-')});
    // Without a planned hit, no grand total is printed.
    EXPECT_EQ(Drucken(k, Suche("brot", false, false, false, true)).find("Gesamtsumme:"), std::string::npos);
}

TEST(Auswertungsdruck, KeinSummenblockUnterDerSchwelle) {
    Programmzustand k;
    std::vector<TBuchung> saetze;
    // 44 rows fill the first page to d 2500: its sum and the planned block go further down.
    for (int i = 0; i < 44; ++i) saetze.push_back(Mit(SatzGetaetigt, "", "", "Brot"));
    for (int i = 0; i < 43; ++i) saetze.push_back(Mit(SatzGeplant, "", "", "Brot"));
    TabelleSetzen(k, saetze);
    std::istringstream liste(Drucken(k, Suche("brot", false, false, false, true)));
    int hoechstens = 0;
    for (std::string zeile; std::getline(liste, zeile);) {
        std::istringstream z(zeile);
        std::string befehl, x, y;
        std::getline(z, befehl, '\t');
        std::getline(z, x, '\t');
        std::getline(z, y, '\t');
        // Y values are printed negative, so negating them gives the depth on the page; the test
        // keeps the deepest.
        if (befehl == "TEXT") hoechstens = std::max(hoechstens, -std::stoi(y));
    }
    EXPECT_LE(hoechstens, 2500);
}

TEST(Auswertungsdruck, OhneTrefferFehler531UndOhneModusStill) {
    Testumgebung t;
    TabelleSetzen(t.zustand, {Satz(SatzStartwert, 0, 10000), Mit(SatzDauerauftrag, "", "", "Miete")});
    std::ostringstream aus;
    DruckListe liste(aus);
    Suchauswahl s = Suche("Miete", true, true, true, true);
    // Only a standing order could match, and it never does, so nothing is found and error 531 is
    // reported.
    EXPECT_FALSE(AuswertungsdruckOk(t.zustand, t.umgebung, s, Auswertungsdruckwahl{}, liste));
    ASSERT_EQ(t.plattform.fehler.size(), 1u);
    EXPECT_EQ(t.plattform.fehler[0].nummer, 531);
    EXPECT_EQ(t.plattform.fehler[0].text, "Keine Daten zum Ausdrucken gefunden!");
    s.RBexakt = false;
    s.RBmit = false;
    // With no mode chosen, the check fails without any further error, and nothing is printed.
    EXPECT_FALSE(AuswertungsdruckOk(t.zustand, t.umgebung, s, Auswertungsdruckwahl{}, liste));
    EXPECT_EQ(t.plattform.fehler.size(), 1u);
    EXPECT_TRUE(aus.str().empty());
}

TEST(Auswertungsdruck, DefekterSpeicherFehler533TitelBleiben) {
    Testumgebung t;
    const auto datei = t.verzeichnis.pfad() / "kaputt.sqlite3";
    // Fills a settings file with 4096 identical bytes, so reading from it fails.
    Schreiben(datei.string(), std::vector<std::uint8_t>(4096, 'x'));
    Registry defekt(datei);
    // The environment uses the damaged store, with the other services taken from the test
    // environment.
    Umgebung u{defekt, t.plattform, t.uhr, t.umgebung.pfade};
    t.zustand.Kontodatei = t.verzeichnis.datei("giro.vrd");
    Auswertungsdruckwahl w;
    w.titel1 = "Vorher";
    AuswertungsdruckVorbereiten(t.zustand, u, w);
    // The title set before is kept when the settings cannot be read.
    EXPECT_EQ(w.titel1, "Vorher");
    ASSERT_EQ(t.plattform.fehler.size(), 1u);
    EXPECT_EQ(t.plattform.fehler[0].nummer, 533);
    EXPECT_EQ(t.plattform.fehler[0].text, "Registry-Fehler");
}

}  // namespace
}  // namespace verdalo
