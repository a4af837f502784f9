/*
 * Tests how settings are read from and written to a registry store. Global values go under the
 * program key, account values under a key built from the open account file's path, and the last
 * file goes under "Datei". Four tables list each field by stored name, member pointer, default and
 * scope, so the helpers can set, compare and check whole groups in loops. A fixture shares one
 * environment's registry, program state and recording platform between lesen and schreiben. Most
 * tests write changed values, tamper with single stored values, then read into fresh or preset
 * state; a parameterized suite covers fallbacks per value kind, and a derived fixture corrupts the
 * store file to check error numbers.
 */
#include "settings/einstellungen.h"
#include "programm/einstellungen_zustand.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "programm/programmzustand.h"
#include "platform/registry.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using E = Einstellungen;

// Every value of the two tables: name as written, field, default, and whether it is global.
struct GanzzahlFeld {
    const char* name;
    // Pointer to member, applied with .* to any Einstellungen, so one table entry serves for
    // setting, comparing and checking the same field.
    std::int32_t E::*feld;
    std::int32_t standard;
    // Decides whether the value is expected under the program key or the account key, and whether
    // ErwarteFehlend checks it when only account values must be missing.
    bool global;
};
struct SchalterFeld {
    const char* name;
    bool E::*feld;
    bool standard;
    bool global;
};
// No scope flag: the writing test passes false for every entry, so all double values are expected
// under the account key.
struct ZahlFeld {
    const char* name;
    double E::*feld;
    double standard;
};
// A missing string reads as empty unless the value also takes its default when empty;
// "standard" is what a value of another type reads as.
struct TextFeld {
    const char* name;
    std::string E::*feld;
    const char* standard;
    // What a missing value reads as; among the table entries it differs from standard only for
    // SortBy, which reads empty when missing but normal when stored with another type.
    const char* fehlend;
    bool global;
};

// These defaults are what the read tests expect when a value is missing or rejected, e.g. WBetrag
// falls back to 100.
const GanzzahlFeld GanzzahlFelder[] = {
    {"Tab1ZeiAbst", &E::Tab1ZeiAbst, 18, true},
    {"Tab2ZeiAbst", &E::Tab2ZeiAbst, 18, true},
    {"StartB", &E::StartB, 3, true},
    {"KorrV", &E::KorrV, 0, true},
    {"KorrH", &E::KorrH, 0, true},
    {"FontSize", &E::FontSize, 9, true},
    {"WAuszugsdatum", &E::WAuszugsdatum, 75, false},
    {"WWertdatum", &E::WWertdatum, 100, false},
    {"WBuchungsart", &E::WBuchungsart, 50, false},
    {"WAbsender", &E::WAbsender, 150, false},
    {"WBuchungsdatum", &E::WBuchungsdatum, 75, false},
    {"WVerwendungszweck", &E::WVerwendungszweck, 150, false},
    {"WSollhaben", &E::WSollhaben, 25, false},
    {"WBetrag", &E::WBetrag, 100, false},
    {"WKontostand", &E::WKontostand, 100, false},
    {"WBuchungsart2", &E::WBuchungsart2, 50, false},
    {"WAbsender2", &E::WAbsender2, 150, false},
    {"WVerwendungszweck2", &E::WVerwendungszweck2, 150, false},
    {"WSollhaben2", &E::WSollhaben2, 25, false},
    {"WBetrag2", &E::WBetrag2, 100, false},
    {"WKontostand2", &E::WKontostand2, 100, false},
};

// Wert20 is stored under the name "20"; it is the only entry in these tables whose stored name
// differs from its field name.
const SchalterFeld SchalterFelder[] = {
    {"StatusAN", &E::StatusAN, true, true},
    {"SummeGan", &E::SummeGan, true, true},
    {"SummeZan", &E::SummeZan, true, true},
    {"SummeLan", &E::SummeLan, true, true},
    {"Autospeichern", &E::Autospeichern, false, true},
    {"Sort1", &E::Sort1, true, false},
    {"Sort2", &E::Sort2, true, false},
    {"BuchungsdatAn", &E::BuchungsdatAn, false, false},
    {"AuszugsdatAn", &E::AuszugsdatAn, true, false},
    {"SummeB", &E::SummeB, true, false},
    {"SummeBD", &E::SummeBD, true, false},
    {"EURBetrag", &E::EURBetrag, false, false},
    {"EURKontostand", &E::EURKontostand, false, false},
    {"DMKontostand", &E::DMKontostand, true, false},
    {"DMBetrag", &E::DMBetrag, true, false},
    {"20", &E::Wert20, true, false},
    {"TabGepan", &E::TabGepan, true, false},
};

// LM defaults to 0, which the cases also expect for an LM stored as text, as NaN or as a far
// negative number.
const ZahlFeld ZahlFelder[] = {
    {"LM", &E::LM, 0},
    {"Zinsen", &E::Zinsen, 2},
    {"Sollzinsen", &E::Sollzinsen, 9},
    {"Eurokurs", &E::Eurokurs, 1.95583},
};

// Tabellenformat has no default and is covered on its own.
const TextFeld TextFelder[] = {
    {"FontName", &E::FontName, "Arial", "Arial", true},
    {"AusstellOrt", &E::AusstellOrt, "", "", true},
    {"Passworthash", &E::Passworthash, "", "", true},
    {"Waehrung", &E::Waehrung, "DM", "DM", false},
    // The order treats an empty SortBy as "normal".
    {"SortBy", &E::SortBy, "normal", "", false},
    {"Kontoinhaber", &E::Kontoinhaber, "", "", false},
    {"Kontobezeichnung", &E::Kontobezeichnung, "", "", false},
    {"Institut", &E::Institut, "", "", false},
    {"Kontonummer", &E::Kontonummer, "", "", false},
    {"Bankleitzahl", &E::Bankleitzahl, "", "", false},
};

// Every value away from its default. SortBy stays readable with AuszugsdatAn switched off.
Einstellungen AlleGeaendert() {
    Einstellungen e;
    // n runs on across the integer and double loops, so each changed value differs from its
    // default and from its neighbours: the first integer gets 18 + 100 + 1 = 119, and after 21
    // integers the first double, LM, gets 0 + 0.125 * 22 = 2.75.
    std::int32_t n = 1;
    for (const auto& f : GanzzahlFelder) e.*f.feld = f.standard + 100 + n++;
    // Flipping every switch also sets AuszugsdatAn to false, its default being true.
    for (const auto& f : SchalterFelder) e.*f.feld = !f.standard;
    for (const auto& f : ZahlFelder) e.*f.feld = f.standard + 0.125 * n++;
    // Non-ASCII characters in every text check that strings come back unchanged.
    for (const auto& f : TextFelder) e.*f.feld = std::string("Wert für ") + f.name + " – äöü";
    // Overrides the text loop: with AuszugsdatAn off, a stored SortBy reads back as wd, so only wd
    // survives a round trip.
    e.SortBy = "wd";
    // Tabellenformat has no table entry, so it is changed here on its own.
    e.Tabellenformat = "Ümlaut-Passwort";
    return e;
}

// Compares every table field plus Tabellenformat; wo and the field name label each failure, so a
// failing loop step names both the scenario and the value.
void ErwarteGleich(const Einstellungen& ist, const Einstellungen& soll, const std::string& wo) {
    for (const auto& f : GanzzahlFelder) EXPECT_EQ(ist.*f.feld, soll.*f.feld) << wo << ": " << f.name;
    for (const auto& f : SchalterFelder) EXPECT_EQ(ist.*f.feld, soll.*f.feld) << wo << ": " << f.name;
    // Doubles are compared exactly: a round trip must keep the value bit for bit, e.g. 2.75.
    for (const auto& f : ZahlFelder) EXPECT_EQ(ist.*f.feld, soll.*f.feld) << wo << ": " << f.name;
    for (const auto& f : TextFelder) EXPECT_EQ(ist.*f.feld, soll.*f.feld) << wo << ": " << f.name;
    EXPECT_EQ(ist.Tabellenformat, soll.Tabellenformat) << wo << ": Tabellenformat";
}

// Every value of the chosen kind reads as it does when missing from the store.
void ErwarteFehlend(const Einstellungen& e, bool auchGlobale, const std::string& wo) {
    for (const auto& f : GanzzahlFelder) {
        // With auchGlobale false, global values are skipped, since they are shared between
        // accounts and keep what was stored for another one.
        if (f.global && !auchGlobale) continue;
        EXPECT_EQ(e.*f.feld, f.standard) << wo << ": " << f.name;
    }
    for (const auto& f : SchalterFelder) {
        if (f.global && !auchGlobale) continue;
        EXPECT_EQ(e.*f.feld, f.standard) << wo << ": " << f.name;
    }
    // Doubles have no scope flag and are checked in both modes.
    for (const auto& f : ZahlFelder) EXPECT_EQ(e.*f.feld, f.standard) << wo << ": " << f.name;
    for (const auto& f : TextFelder) {
        if (f.global && !auchGlobale) continue;
        // Texts are compared with fehlend rather than standard, so SortBy must be empty here.
        EXPECT_EQ(e.*f.feld, f.fehlend) << wo << ": " << f.name;
    }
}

// Two distinct account paths, used to check that each account gets a key of its own.
const std::string Giro = "/home/anna/giro.vrd";
const std::string Spar = "/home/anna/spar.vrd";

class EinstellungenTest : public ::testing::Test {
protected:
    // Each test gets a fresh environment; the references below bind to its members, so u must stay
    // declared before them.
    test::Testumgebung u;
    Registry& reg = u.registry;
    Programmzustand& z = u.zustand;
    // Records the errors the settings functions report; most tests end by expecting none.
    test::AufzeichnendePlattform& p = u.plattform;

    // Both helpers act on the fixture's own state, registry and platform.
    void lesen() { EinstellungenLesen(z, reg, p); }
    void schreiben() { EinstellungenSchreiben(z, reg, p); }
};

TEST_F(EinstellungenTest, FreshInstallationReadsEveryDefault) {
    // Changed values in memory and an empty store prove that reading overwrites every field
    // instead of keeping what was in memory.
    z.einstellungen = AlleGeaendert();
    z.Kontodatei = Giro;
    // Check boxes and RB20 start opposite to what the defaults give, so the test sees lesen set
    // them from the read values.
    z.anzeige = {false, true, false, true};
    z.RB20 = false;

    lesen();

    const Einstellungen& e = z.einstellungen;
    ErwarteFehlend(e, true, "neu");
    EXPECT_EQ(e.Tab1ZeiAbst, 18);
    EXPECT_EQ(e.StartB, 3);
    EXPECT_EQ(e.FontName, "Arial");
    EXPECT_EQ(e.Eurokurs, 1.95583);
    EXPECT_EQ(e.Waehrung, "DM");
    EXPECT_EQ(e.WAbsender, 150);
    EXPECT_EQ(e.WSollhaben2, 25);
    EXPECT_EQ(e.Tabellenformat, "");
    // A missing Datei reads as an empty path, so no account is considered open.
    EXPECT_EQ(z.Kontodatei, "");
    EXPECT_TRUE(z.anzeige.RBDMBetrag);
    EXPECT_FALSE(z.anzeige.RBEURBetrag);
    EXPECT_TRUE(z.anzeige.RBDMKontostand);
    EXPECT_FALSE(z.anzeige.RBEURKontostand);
    EXPECT_TRUE(z.RB20);
    EXPECT_TRUE(p.fehler.empty());
}

TEST_F(EinstellungenTest, AccountKeyIsTheProgramKeyFollowedByThePath) {
    EXPECT_EQ(KontoSchluessel(Giro), "SOFTWARE\\Quendar\\Verdalo\\/home/anna/giro.vrd");
    // An empty path must normalize to the program key itself, which is where account values are
    // expected when no account is open.
    EXPECT_EQ(Registry::Normalisieren(KontoSchluessel("")), HauptSchluessel);
}

// A path is one key part whatever characters it holds: a\b.vrd and a\\b.vrd once shared a key.
TEST_F(EinstellungenTest, ZweiVerschiedenePfadeTeilenNieEinenSchluessel) {
    // Backslashes in a path are written as %5C, so a path never adds key levels.
    EXPECT_EQ(KontoSchluessel("C:\\Konten\\privat.vrd"), "SOFTWARE\\Quendar\\Verdalo\\C:%5CKonten%5Cprivat.vrd");
    // The third path is the escaped spelling of the first and the last ends in a backslash, so
    // escaping must keep even these apart.
    const std::vector<std::string> pfade = {"/k/a\\b.vrd", "/k/a\\\\b.vrd", "/k/a%5Cb.vrd", "/k/a/b.vrd", "/k/a\\"};
    for (std::size_t i = 0; i < pfade.size(); ++i)
        reg.schreiben(KontoSchluessel(pfade[i]), "Waehrung", Registrywert::Zeichenkette(std::to_string(i)));
    for (std::size_t i = 0; i < pfade.size(); ++i) {
        EXPECT_EQ(reg.lesen(KontoSchluessel(pfade[i]), "Waehrung")->text, std::to_string(i)) << pfade[i];
        // No path may create a subkey under another path's key, which would happen if a backslash
        // split it into levels.
        EXPECT_EQ(reg.unterschluessel(KontoSchluessel(pfade[i])).size(), 0u) << pfade[i];
    }
}

TEST_F(EinstellungenTest, WritingPutsGlobalAndAccountValuesIntoTheirKeys) {
    z.einstellungen = AlleGeaendert();
    z.Kontodatei = Giro;
    schreiben();
    ASSERT_TRUE(p.fehler.empty());

    const std::string konto = KontoSchluessel(Giro);
    // The account key is the program key's only subkey, listed by its path.
    EXPECT_EQ(reg.unterschluessel(HauptSchluessel), std::vector<std::string>{Giro});
    // pruefe checks that a value is in its own key and absent from the other one, which catches
    // values written to both.
    auto pruefe = [&](const char* name, bool global, const Registrywert& soll) {
        const std::string hier = global ? std::string(HauptSchluessel) : konto;
        const std::string dort = global ? konto : std::string(HauptSchluessel);
        EXPECT_EQ(reg.lesen(hier, name), soll) << name;
        EXPECT_FALSE(reg.lesen(dort, name)) << name;
    };
    for (const auto& f : GanzzahlFelder) pruefe(f.name, f.global, Registrywert::Zahl(z.einstellungen.*f.feld));
    for (const auto& f : SchalterFelder)
        pruefe(f.name, f.global, Registrywert::Zahl(z.einstellungen.*f.feld ? 1 : 0));
    // All doubles are account values.
    for (const auto& f : ZahlFelder) pruefe(f.name, false, Registrywert::Double(z.einstellungen.*f.feld));
    for (const auto& f : TextFelder)
        pruefe(f.name, f.global, Registrywert::Zeichenkette(z.einstellungen.*f.feld));
    pruefe("Tabellenformat", true, Registrywert::Zeichenkette("Ümlaut-Passwort"));
    // Datei records the open account under the program key.
    pruefe("Datei", true, Registrywert::Zeichenkette(Giro));
}

TEST_F(EinstellungenTest, WithNoAccountOpenAccountValuesGoIntoTheProgramKey) {
    z.einstellungen = AlleGeaendert();
    z.Kontodatei.clear();
    schreiben();

    // No account key is created when no file is open.
    EXPECT_TRUE(reg.unterschluessel(HauptSchluessel).empty());
    EXPECT_EQ(reg.lesen(HauptSchluessel, "Eurokurs"), Registrywert::Double(z.einstellungen.Eurokurs));
    EXPECT_EQ(reg.lesen(HauptSchluessel, "Waehrung"), Registrywert::Zeichenkette(z.einstellungen.Waehrung));
    EXPECT_EQ(reg.lesen(HauptSchluessel, "WKontostand2"), Registrywert::Zahl(z.einstellungen.WKontostand2));
    // Datei is still written, as an empty string, so the next read also opens no account.
    EXPECT_EQ(reg.lesen(HauptSchluessel, "Datei"), Registrywert::Zeichenkette(""));

    // A fresh state reads everything back from the program key alone.
    Programmzustand neu;
    EinstellungenLesen(neu, reg, p);
    ErwarteGleich(neu.einstellungen, z.einstellungen, "ohne Konto");
    EXPECT_TRUE(p.fehler.empty());
}

TEST_F(EinstellungenTest, WriteThenReadRestoresEveryValueOfAnAccount) {
    z.einstellungen = AlleGeaendert();
    // LM gets a value from test::Tag, so a real day value, not just 2.75, must survive as a
    // double.
    z.einstellungen.LM = test::Tag(2026, 3, 1);
    z.Kontodatei = Giro;
    schreiben();

    Programmzustand neu;
    // A second Registry opened on the same file reads back, so the values must have reached the
    // file, not just the first object.
    Registry andere(reg.datei());
    EinstellungenLesen(neu, andere, p);

    EXPECT_EQ(neu.Kontodatei, Giro);
    ErwarteGleich(neu.einstellungen, z.einstellungen, "Rundreise");
    EXPECT_TRUE(p.fehler.empty());
}

TEST_F(EinstellungenTest, ReadingTheWritersSpellingOfValueNames) {
    // The writer's spelling differs in case from the reader's for these four.
    const std::string konto = KontoSchluessel(Giro);
    reg.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(Giro));
    reg.schreiben(konto, "BuchungsdatAn", Registrywert::Zahl(1));
    reg.schreiben(konto, "AuszugsdatAn", Registrywert::Zahl(0));
    reg.schreiben(konto, "WSollhaben", Registrywert::Zahl(31));
    reg.schreiben(konto, "WSollhaben2", Registrywert::Zahl(32));
    // Reading must pick up values stored under these names, e.g. WSollhaben 31 instead of the
    // default 25.
    lesen();
    EXPECT_TRUE(z.einstellungen.BuchungsdatAn);
    EXPECT_FALSE(z.einstellungen.AuszugsdatAn);
    EXPECT_EQ(z.einstellungen.WSollhaben, 31);
    EXPECT_EQ(z.einstellungen.WSollhaben2, 32);
}

// One case: the key scope and name to store under, the stored value with its type, and the checks
// on the settings read afterwards.
struct Lesefall {
    const char* beschreibung;
    bool global;
    const char* name;
    Registrywert gespeichert;
    // The check is a function, so a case can also assert that a neighbouring value kept its stored
    // one.
    std::function<void(const Einstellungen&)> pruefen;
};

class EinstellungenLeseregelTest : public ::testing::TestWithParam<Lesefall> {};

// Each stored value is read into settings that hold something else, with all other values
// written correctly beforehand, so neither stale values nor spill-over go unnoticed.
TEST_P(EinstellungenLeseregelTest, ReadsByTheRules) {
    const Lesefall& fall = GetParam();
    // Each case builds its own environment, since parameterized tests do not use the fixture.
    test::Testumgebung u;
    u.zustand.einstellungen = AlleGeaendert();
    u.zustand.Kontodatei = Giro;
    EinstellungenSchreiben(u.zustand, u.registry, u.plattform);
    // The tampered value replaces the correct one written just before.
    u.registry.schreiben(fall.global ? std::string(HauptSchluessel) : KontoSchluessel(Giro), fall.name,
                         fall.gespeichert);

    Programmzustand neu;
    // Preset to the same changed values that are stored, so a read that skipped a rejected value
    // instead of falling back would fail against the default.
    neu.einstellungen = AlleGeaendert();
    // Preset apart from the stored value, so the Tabellenformat cases show whether a rejected
    // value keeps memory or reads the store.
    neu.einstellungen.Tabellenformat = "im Speicher";
    EinstellungenLesen(neu, u.registry, u.plattform);

    fall.pruefen(neu.einstellungen);
    EXPECT_TRUE(u.plattform.fehler.empty());
}

// Lets the cases compare neighbouring fields with the value stored for them.
const Einstellungen Geaendert = AlleGeaendert();

INSTANTIATE_TEST_SUITE_P(
    Einstellungen, EinstellungenLeseregelTest,
    ::testing::Values(
        Lesefall{"WaehrungLeer", false, "Waehrung", Registrywert::Zeichenkette(""),
                 [](const E& e) { EXPECT_EQ(e.Waehrung, "DM"); }},
        Lesefall{"WaehrungAlsZahl", false, "Waehrung", Registrywert::Zahl(1),
                 [](const E& e) { EXPECT_EQ(e.Waehrung, "DM"); }},
        Lesefall{"FontNameLeer", true, "FontName", Registrywert::Zeichenkette(""),
                 [](const E& e) { EXPECT_EQ(e.FontName, "Arial"); }},
        Lesefall{"EurokursAlsText", false, "Eurokurs", Registrywert::Zeichenkette("1,5"),
                 [](const E& e) {
                     // A text is not accepted for a double, even one holding a number; the default
                     // is used.
                     EXPECT_EQ(e.Eurokurs, 1.95583);
                     // Zinsen was stored correctly beforehand and must keep its changed value.
                     EXPECT_EQ(e.Zinsen, Geaendert.Zinsen);
                 }},
        Lesefall{"EurokursVierBytes", false, "Eurokurs", Registrywert::Bytes({0, 0, 0xc0, 0x3f}),
                 [](const E& e) { EXPECT_EQ(e.Eurokurs, 1.95583); }},
        Lesefall{"ZinsenAlsZahl", false, "Zinsen", Registrywert::Zahl(4),
                 [](const E& e) { EXPECT_EQ(e.Zinsen, 2.0); }},
        Lesefall{"LMAlsText", false, "LM", Registrywert::Zeichenkette("01.01.2026"),
                 [](const E& e) { EXPECT_EQ(e.LM, 0.0); }},
        Lesefall{"GanzzahlAlsText", true, "Tab1ZeiAbst", Registrywert::Zeichenkette("30"),
                 [](const E& e) {
                     // Integers accept no text, even one holding "30".
                     EXPECT_EQ(e.Tab1ZeiAbst, 18);
                     // The neighbouring integer keeps its stored value.
                     EXPECT_EQ(e.Tab2ZeiAbst, Geaendert.Tab2ZeiAbst);
                 }},
        Lesefall{"BreiteAlsDouble", false, "WBetrag", Registrywert::Double(120),
                 [](const E& e) { EXPECT_EQ(e.WBetrag, 100); }},
        Lesefall{"SchalterAlsText", true, "Autospeichern", Registrywert::Zeichenkette("1"),
                 [](const E& e) { EXPECT_FALSE(e.Autospeichern); }},
        Lesefall{"SchalterFuenf", true, "Autospeichern", Registrywert::Zahl(5),
                 [](const E& e) { EXPECT_TRUE(e.Autospeichern); }},
        Lesefall{"SchalterMinusEins", false, "EURBetrag", Registrywert::Zahl(-1),
                 [](const E& e) { EXPECT_TRUE(e.EURBetrag); }},
        Lesefall{"SchalterAlsBinaer", false, "EURKontostand", Registrywert::Bytes({1}),
                 [](const E& e) { EXPECT_FALSE(e.EURKontostand); }},
        Lesefall{"KontonummerAlsZahl", false, "Kontonummer", Registrywert::Zahl(12345),
                 [](const E& e) { EXPECT_EQ(e.Kontonummer, ""); }},
        Lesefall{"TabellenformatAlsZahl", true, "Tabellenformat", Registrywert::Zahl(3),
                 [](const E& e) { EXPECT_EQ(e.Tabellenformat, "im Speicher"); }},
        Lesefall{"TabellenformatText", true, "Tabellenformat", Registrywert::Zeichenkette("xyz"),
                 [](const E& e) { EXPECT_EQ(e.Tabellenformat, "xyz"); }},
        // Values out of any sensible range count as missing.
        Lesefall{"LMWeitVorDerZeit", false, "LM", Registrywert::Double(-1e300),
                 [](const E& e) { EXPECT_EQ(e.LM, 0.0); }},
        Lesefall{"LMKeineZahl", false, "LM", Registrywert::Double(std::numeric_limits<double>::quiet_NaN()),
                 [](const E& e) { EXPECT_EQ(e.LM, 0.0); }},
        Lesefall{"EurokursNull", false, "Eurokurs", Registrywert::Double(0),
                 [](const E& e) { EXPECT_EQ(e.Eurokurs, 1.95583); }},
        Lesefall{"EurokursNegativ", false, "Eurokurs", Registrywert::Double(-2),
                 [](const E& e) { EXPECT_EQ(e.Eurokurs, 1.95583); }},
        Lesefall{"BreiteRiesig", false, "WBetrag", Registrywert::Zahl(2000000000),
                 [](const E& e) {
                     // Two billion counts as out of range for a width, so the default 100 is used.
                     EXPECT_EQ(e.WBetrag, 100);
                     // The neighbouring width keeps its stored value.
                     EXPECT_EQ(e.WKontostand, Geaendert.WKontostand);
                 }},
        Lesefall{"BreiteNegativ", false, "WAbsender2", Registrywert::Zahl(-40),
                 [](const E& e) { EXPECT_EQ(e.WAbsender2, 150); }},
        Lesefall{"ZeilenabstandNull", true, "Tab1ZeiAbst", Registrywert::Zahl(0),
                 [](const E& e) { EXPECT_EQ(e.Tab1ZeiAbst, 18); }},
        Lesefall{"SchriftgroesseRiesig", true, "FontSize", Registrywert::Zahl(100000),
                 [](const E& e) { EXPECT_EQ(e.FontSize, 9); }},
        Lesefall{"TabellenformatLeer", true, "Tabellenformat", Registrywert::Zeichenkette(""),
                 [](const E& e) { EXPECT_EQ(e.Tabellenformat, ""); }}),
    [](const auto& info) { return std::string(info.param.beschreibung); });

TEST_F(EinstellungenTest, MissingValuesReadAsEmptyOrDefault) {
    z.einstellungen = AlleGeaendert();
    z.Kontodatei = Giro;
    schreiben();
    const std::string konto = KontoSchluessel(Giro);
    // Removes one value of each type from the account key; the ASSERT requires each one to have
    // been there.
    for (const char* name : {"Kontonummer", "Waehrung", "Eurokurs", "WBetrag", "TabGepan"})
        ASSERT_TRUE(reg.wertLoeschen(konto, name));
    ASSERT_TRUE(reg.wertLoeschen(HauptSchluessel, "Tabellenformat"));

    lesen();
    // Missing text reads as empty, while Waehrung takes its default DM.
    EXPECT_EQ(z.einstellungen.Kontonummer, "");
    EXPECT_EQ(z.einstellungen.Waehrung, "DM");
    EXPECT_EQ(z.einstellungen.Eurokurs, 1.95583);
    EXPECT_EQ(z.einstellungen.WBetrag, 100);
    // A missing TabGepan reads as its default true, not the stored false.
    EXPECT_TRUE(z.einstellungen.TabGepan);
    EXPECT_EQ(z.einstellungen.Tabellenformat, "");
    // A value left in place still reads as written, so deleting others did not clear the key.
    EXPECT_EQ(z.einstellungen.Kontoinhaber, AlleGeaendert().Kontoinhaber);
}

TEST_F(EinstellungenTest, SeveralBadValuesLeaveTheOthersIntact) {
    const Einstellungen soll = AlleGeaendert();
    z.einstellungen = soll;
    z.Kontodatei = Giro;
    schreiben();
    const std::string konto = KontoSchluessel(Giro);
    // Four wrong types spread over both keys, in one store at once.
    reg.schreiben(konto, "Eurokurs", Registrywert::Zeichenkette("kaputt"));
    reg.schreiben(konto, "WAbsender", Registrywert::Bytes({1}));
    reg.schreiben(konto, "Institut", Registrywert::Zahl(7));
    reg.schreiben(HauptSchluessel, "StartB", Registrywert::Zeichenkette("5"));

    Programmzustand neu;
    EinstellungenLesen(neu, reg, p);

    // Only the four damaged values fall back to their defaults; every other value must match what
    // was written.
    Einstellungen erwartet = soll;
    erwartet.Eurokurs = 1.95583;
    erwartet.WAbsender = 150;
    erwartet.Institut = "";
    erwartet.StartB = 3;
    ErwarteGleich(neu.einstellungen, erwartet, "schlechte Werte");
}

TEST_F(EinstellungenTest, WithoutStatementDataTheOrderIsByValueDate) {
    struct Fall {
        bool auszugsdatAn;
        Registrywert gespeichert;
        const char* gelesen;
    };
    // With AuszugsdatAn off, SortBy reads wd whatever is stored; with it on, a text is taken as
    // stored and a number falls back to normal.
    const Fall faelle[] = {
        {false, Registrywert::Zeichenkette("ad"), "wd"},
        {false, Registrywert::Zeichenkette("normal"), "wd"},
        {false, Registrywert::Zahl(2), "wd"},
        {true, Registrywert::Zeichenkette("ad"), "ad"},
        {true, Registrywert::Zeichenkette("wd"), "wd"},
        {true, Registrywert::Zahl(2), "normal"},
    };
    const std::string konto = KontoSchluessel(Giro);
    // Datei points to the account, so lesen reads from its key.
    reg.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(Giro));
    for (const auto& f : faelle) {
        reg.schreiben(konto, "AuszugsdatAn", Registrywert::Zahl(f.auszugsdatAn ? 1 : 0));
        reg.schreiben(konto, "SortBy", f.gespeichert);
        // Preset so that a read keeping the memory value would show in the comparison.
        z.einstellungen.SortBy = "vorher";
        lesen();
        EXPECT_EQ(z.einstellungen.SortBy, f.gelesen) << f.auszugsdatAn << " " << f.gelesen;
        EXPECT_EQ(z.einstellungen.AuszugsdatAn, f.auszugsdatAn);
    }
}

TEST_F(EinstellungenTest, CheckBoxesFollowTheCurrencyValues) {
    struct Fall {
        bool eurBetrag, dmBetrag, eurKontostand, dmKontostand, wert20;
    };
    const Fall faelle[] = {
        {true, false, false, true, false},
        {false, true, true, false, true},
        {true, true, true, true, false},
        {false, false, false, false, true},
    };
    const std::string konto = KontoSchluessel(Giro);
    reg.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(Giro));
    for (const auto& f : faelle) {
        reg.schreiben(konto, "EURBetrag", Registrywert::Zahl(f.eurBetrag));
        reg.schreiben(konto, "DMBetrag", Registrywert::Zahl(f.dmBetrag));
        reg.schreiben(konto, "EURKontostand", Registrywert::Zahl(f.eurKontostand));
        reg.schreiben(konto, "DMKontostand", Registrywert::Zahl(f.dmKontostand));
        reg.schreiben(konto, "20", Registrywert::Zahl(f.wert20));
        // Check boxes and RB20 start as the opposite of what will be read, so each case, including
        // both or neither currency checked, shows they are set from the values.
        z.anzeige = {!f.dmBetrag, !f.eurBetrag, !f.dmKontostand, !f.eurKontostand};
        z.RB20 = !f.wert20;
        lesen();
        EXPECT_EQ(z.anzeige.RBEURBetrag, f.eurBetrag);
        EXPECT_EQ(z.anzeige.RBDMBetrag, f.dmBetrag);
        EXPECT_EQ(z.anzeige.RBEURKontostand, f.eurKontostand);
        EXPECT_EQ(z.anzeige.RBDMKontostand, f.dmKontostand);
        EXPECT_EQ(z.RB20, f.wert20);
    }
}

TEST_F(EinstellungenTest, OpeningAnotherAccountReadsItsOwnValues) {
    z.einstellungen = AlleGeaendert();
    z.Kontodatei = Giro;
    schreiben();
    // Copy of the account's settings to compare after switching back.
    const Einstellungen giro = z.einstellungen;

    // The savings account has only two values of its own.
    const std::string spar = KontoSchluessel(Spar);
    reg.schreiben(spar, "Waehrung", Registrywert::Zeichenkette("EUR"));
    reg.schreiben(spar, "Eurokurs", Registrywert::Double(1.0));
    z.Kontodatei = Spar;
    // DateiMerken stores the new path as Datei, so the next lesen opens the savings account.
    DateiMerken(z, reg, p);
    lesen();

    EXPECT_EQ(z.Kontodatei, Spar);
    EXPECT_EQ(z.einstellungen.Waehrung, "EUR");
    EXPECT_EQ(z.einstellungen.Eurokurs, 1.0);
    // With its two own values reset to defaults, every other account value must read as missing,
    // so nothing from the first account leaks in.
    Einstellungen ohneEigene = z.einstellungen;
    ohneEigene.Waehrung = "DM";
    ohneEigene.Eurokurs = 1.95583;
    ErwarteFehlend(ohneEigene, false, "Sparkonto");
    // Global values are shared by both accounts.
    EXPECT_EQ(z.einstellungen.Tab1ZeiAbst, giro.Tab1ZeiAbst);
    EXPECT_EQ(z.einstellungen.FontName, giro.FontName);

    // Switching back must restore every value stored for the first account.
    z.Kontodatei = Giro;
    DateiMerken(z, reg, p);
    lesen();
    ErwarteGleich(z.einstellungen, giro, "zurück zum Girokonto");
    EXPECT_TRUE(p.fehler.empty());
}

TEST_F(EinstellungenTest, DateiMerkenWritesOnlyTheLastFile) {
    z.Kontodatei = Giro;
    DateiMerken(z, reg, p);
    auto werte = reg.werte(HauptSchluessel);
    // DateiMerken writes only Datei: no other value and no account key.
    ASSERT_EQ(werte.size(), 1u);
    EXPECT_EQ(werte[0].first, "Datei");
    EXPECT_EQ(werte[0].second, Registrywert::Zeichenkette(Giro));
    EXPECT_TRUE(reg.unterschluessel(HauptSchluessel).empty());
    EXPECT_TRUE(p.fehler.empty());
}

class EinstellungenBeschaedigtTest : public EinstellungenTest {
protected:
    // 4096 copies of one byte, which the tests expect the registry to reject as a store file.
    std::vector<std::uint8_t> muell = std::vector<std::uint8_t>(4096, 0x5a);

    // Runs before each test body, so every operation meets the damaged file.
    void SetUp() override { test::Schreiben(reg.datei().string(), muell); }

    // Checks that exactly one error with this number was reported and copied into the state, and
    // that the damaged file is left byte for byte as it was.
    void erwarteFehler(int nummer) {
        ASSERT_EQ(p.fehler.size(), 1u);
        EXPECT_EQ(p.fehler[0].nummer, nummer);
        // The short text first, then the reason naming the damaged file.
        const std::string text = p.fehler[0].text;
        EXPECT_EQ(text.rfind("Registry-Fehler\n\n", 0), 0u) << text;
        EXPECT_NE(text.find(reg.datei().string()), std::string::npos) << text;
        EXPECT_EQ(z.Fehlernummer, nummer);
        EXPECT_EQ(z.Fehlertext, text);
        EXPECT_EQ(test::Lesen(reg.datei().string()), muell);
    }
};

TEST_F(EinstellungenBeschaedigtTest, ReadingReports312AndKeepsTheValuesInMemory) {
    const Einstellungen vorher = AlleGeaendert();
    z.einstellungen = vorher;
    z.Kontodatei = Giro;
    lesen();
    erwarteFehler(312);
    // A failed read keeps every value in memory instead of taking defaults.
    ErwarteGleich(z.einstellungen, vorher, "beschädigt");
    EXPECT_EQ(z.Kontodatei, Giro);
    // The check boxes still follow the values in memory.
    EXPECT_EQ(z.anzeige.RBEURBetrag, vorher.EURBetrag);
    EXPECT_EQ(z.anzeige.RBDMKontostand, vorher.DMKontostand);
    EXPECT_EQ(z.RB20, vorher.Wert20);
}

TEST_F(EinstellungenBeschaedigtTest, WritingReports311Once) {
    z.einstellungen = AlleGeaendert();
    z.Kontodatei = Giro;
    schreiben();
    // Writing all values reports a single error, not one per value.
    erwarteFehler(311);
}

TEST_F(EinstellungenBeschaedigtTest, DateiMerkenReports313) {
    z.Kontodatei = Giro;
    DateiMerken(z, reg, p);
    // Each operation has its own number: 312 for reading, 311 for writing, 313 for remembering the
    // file.
    erwarteFehler(313);
}

TEST_F(EinstellungenTest, PasswortSchreibenSchreibtNurDasPasswort) {
    z.einstellungen = AlleGeaendert();
    z.Kontodatei = Giro;
    schreiben();
    Einstellungen e = z.einstellungen;
    e.Passworthash = "neuer Hash";
    e.Tabellenformat.clear();
    e.StartB = 99;  // not part of the password: stays as stored
    // Takes settings rather than the program state and returns whether storing succeeded.
    ASSERT_TRUE(PasswortSchreiben(e, reg));

    Programmzustand neu;
    EinstellungenLesen(neu, reg, p);
    Einstellungen erwartet = z.einstellungen;
    erwartet.Passworthash = "neuer Hash";
    // Tabellenformat is written along with the password, so clearing it in e clears it in the
    // store.
    erwartet.Tabellenformat.clear();
    // StartB reads back as the stored value, not 99, so no unrelated value was written.
    ErwarteGleich(neu.einstellungen, erwartet, "nach PasswortSchreiben");
    EXPECT_EQ(reg.lesen(HauptSchluessel, "Tabellenformat"), Registrywert::Zeichenkette(""));
}

}  // namespace
}  // namespace verdalo
