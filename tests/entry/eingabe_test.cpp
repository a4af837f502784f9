/*
 * Tests how dialog input fields become booking records, and the table and file operations that
 * follow. Most tests start from GueltigeFelder, change some fields, and pass them to
 * EingabeUebernehmen for a new entry or to BearbeitungUebernehmen for an edit. Both return an
 * Umwandlung that holds either a record or an error with number, text and field, plus notes. The
 * Eingabe fixture shares one Testumgebung holding the program state, platform, registry, clock and
 * directory. Other tests cover suggestions, interval texts, amount conversion, execution days,
 * slot lookup per mode, remembered statement dates, and writing the account file after adding,
 * changing or deleting records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entry/eingabe.h"
#include "basis/zahlenformat.h"
#include "basis/datum.h"
#include "basis/fehler.h"
#include "ledger/kontodatei.h"
#include "basis/zeichensatz.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// Fields of a valid executed booking with statement data.
Eingabefelder GueltigeFelder() {
    // Every value here passes every check in mode 1. The amount "85,50" is stored with four
    // decimal places, so FelderJeModus expects 855000 (85.50 × 10000).
    Eingabefelder f;
    f.EAuszugsnr = "7";
    f.EAuszugsjahr = "1999";
    f.EAuszugsdatum = "05.03.1999";
    f.EWertdatum = "02.03.1999";
    f.EBuchungsart = "ÜB";
    f.EAbsender = "Stadtwerke";
    f.EVerwendungszweck = "Strom März";
    f.EBuchungsdatum = "03.03.1999";
    f.EBetrag = "85,50";
    return f;
}

// Compares every slot from 1 to MaxBuchungen, not only up to Anzahl. Leftover data in a freed slot
// therefore counts as a difference. Slots are 1-based.
bool GleicheTabelle(const Programmzustand& a, const Programmzustand& b) {
    if (a.Anzahl != b.Anzahl) return false;
    for (std::size_t i = 1; i <= MaxBuchungen; ++i)
        if (!(a.Buchungen[i] == b.Buchungen[i])) return false;
    return true;
}

// Counts only the used slots 1..Anzahl. Each comparison adds 0 or 1.
std::size_t ZahlDerArt(const Programmzustand& z, std::uint8_t art) {
    std::size_t n = 0;
    for (std::size_t i = 1; i <= z.Anzahl; ++i) n += z.Buchungen[i].Satzart == art;
    return n;
}

// Shared fixture. Each test gets a fresh Testumgebung, so state does not carry over between tests.
class Eingabe : public ::testing::Test {
protected:
    // t must be declared before z and u. Those references are bound to members of t during member
    // initialisation, which follows declaration order.
    Testumgebung t;
    Programmzustand& z = t.zustand;
    Umgebung& u = t.umgebung;

    // Turns the statement date and booking date settings on, so mode-1 cases read those fields
    // unless a case switches them off.
    void SetUp() override {
        z.Kontodatei = t.verzeichnis.datei("giro.vrd");
        z.einstellungen.AuszugsdatAn = true;
        z.einstellungen.BuchungsdatAn = true;
    }
    // Writes the table as the account file.
    void Speichern() { KontodateiSpeichern(z, z.Kontodatei); }
    // Reads the account file back, so tests check what was actually written and not only the table
    // in memory.
    GeleseneKontodatei Datei() { return KontodateiLesen(z.Kontodatei); }
};

// Each case breaks its own field and every field of the later steps, so the case's error
// must come first: the steps run in order and the first failure wins.
TEST_F(Eingabe, ErsterFehlerhafterSchrittGewinntMitNummerTextUndFeld) {
    // Each step carries the mode, a function that breaks its field, the expected error numbers for
    // a new entry and for an edit, and the shared text and field.
    struct Schritt {
        const char* name;
        std::uint8_t modus;
        std::function<void(Eingabefelder&)> verderben;
        int neu, aendern;
        std::string text;
        Feld feld;
    };
    // The list order is the order in which the checks are expected to run: year, number, statement
    // date, value date, booking date, amount. A bad year points to no field (Feld::Keins).
    const std::vector<Schritt> schritte = {
        {"Auszugsjahr", 1, [](Eingabefelder& f) { f.EAuszugsjahr = "19x9"; }, 174, 113,
         "Unzulässiges Auszugsjahr: 19x9", Feld::Keins},
        {"Auszugsnr", 1, [](Eingabefelder& f) { f.EAuszugsnr = "65536"; }, 172, 111,
         "Unzulässige Auszugsnummer: 65536", Feld::EAuszugsnr},
        {"Auszugsdatum", 1, [](Eingabefelder& f) { f.EAuszugsdatum = "31.02.1999"; }, 171, 110,
         "Unzulässiges Auszugsdatum: 31.02.1999", Feld::EAuszugsdatum},
        {"Wertdatum", 1, [](Eingabefelder& f) { f.EWertdatum = "  .  .    "; }, 169, 108,
         "Unzulässiges Wertdatum:   .  .    ", Feld::EWertdatum},
        {"Buchungsdatum", 1, [](Eingabefelder& f) { f.EBuchungsdatum = "1.13.1999"; }, 523, 104,
         "Unzulässiges Buchungsdatum: 1.13.1999", Feld::EBuchungsdatum},
        {"Betrag", 1, [](Eingabefelder& f) { f.EBetrag = "12a"; }, 164, 103, "Unzulässiger Betrag: 12a",
         Feld::EBetrag},
    };
    // Case i breaks its own field and all later ones. For example, i = 3 breaks the value date,
    // booking date and amount, yet only the value date error may come back.
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        Eingabefelder f = GueltigeFelder();
        for (std::size_t j = i; j < schritte.size(); ++j) schritte[j].verderben(f);
        const Schritt& s = schritte[i];
        Umwandlung neu = EingabeUebernehmen(z, u, s.modus, f, FreierSatz());
        ASSERT_TRUE(neu.fehler) << s.name;
        // A failed conversion returns no record alongside the error.
        EXPECT_FALSE(neu.satz) << s.name;
        EXPECT_EQ(neu.fehler->nummer, s.neu) << s.name;
        EXPECT_EQ(neu.fehler->text, s.text) << s.name;
        EXPECT_EQ(neu.fehler->feld, s.feld) << s.name;
        // The same broken fields go through the edit path. Text and field must match the new-entry
        // result; only the number differs.
        Umwandlung aendern = BearbeitungUebernehmen(z, u, s.modus, f, FreierSatz());
        ASSERT_TRUE(aendern.fehler) << s.name;
        EXPECT_EQ(aendern.fehler->nummer, s.aendern) << s.name;
        EXPECT_EQ(aendern.fehler->text, s.text) << s.name;
        EXPECT_EQ(aendern.fehler->feld, s.feld) << s.name;
    }
    // Conversion errors are returned to the caller. None of them may reach the platform's error
    // list.
    EXPECT_TRUE(t.plattform.fehler.empty());
}

TEST_F(Eingabe, FehlerDerModusabhaengigenSchritte) {
    struct Fall {
        const char* name;
        std::uint8_t modus;
        bool auszugsdatAn;
        std::function<void(Eingabefelder&)> setzen;
        int neu, aendern;
        std::string text;
        Feld feld;
    };
    // In mode 4 the statement number field holds the execution day. "31", "-1" and "x" are refused
    // whatever AuszugsdatAn says. With a valid day, a bad first execution date is reported as
    // "Datum", not "Wertdatum".
    const std::vector<Fall> faelle = {
        {"Ausführungstag 31", 4, true, [](Eingabefelder& f) { f.EAuszugsnr = "31"; }, 173, 112,
         "Unzulässiger Ausführungstag: 31", Feld::EAuszugsnr},
        {"Ausführungstag negativ", 4, false, [](Eingabefelder& f) { f.EAuszugsnr = "-1"; }, 173, 112,
         "Unzulässiger Ausführungstag: -1", Feld::EAuszugsnr},
        {"Ausführungstag Text", 4, true, [](Eingabefelder& f) { f.EAuszugsnr = "x"; }, 173, 112,
         "Unzulässiger Ausführungstag: x", Feld::EAuszugsnr},
        {"erste Ausführung", 4, true, [](Eingabefelder& f) { f.EAuszugsnr = "15", f.EWertdatum = "15.13.1999"; },
         170, 109, "Unzulässiges Datum: 15.13.1999", Feld::EWertdatum},
        // Without statement data the value date is read already for the statement date.
        {"Wertdatum ohne Auszugsdaten", 1, false,
         [](Eingabefelder& f) { f.EWertdatum = "x"; f.EBetrag = "x"; }, 169, 108, "Unzulässiges Wertdatum: x",
         Feld::EWertdatum},
        {"Wertdatum geplant", 2, true, [](Eingabefelder& f) { f.EWertdatum = "30.02.2000"; }, 169, 108,
         "Unzulässiges Wertdatum: 30.02.2000", Feld::EWertdatum},
        // Mode 2 ignores the statement fields and the booking date.
        {"geplant prüft Auszug nicht", 2, true,
         [](Eingabefelder& f) { f.EAuszugsjahr = f.EAuszugsnr = f.EAuszugsdatum = f.EBuchungsdatum = "?"; f.EBetrag = ""; },
         164, 103, "Unzulässiger Betrag: ", Feld::EBetrag},
    };
    for (const Fall& c : faelle) {
        // The setting stays changed after a case, so every case sets it explicitly.
        z.einstellungen.AuszugsdatAn = c.auszugsdatAn;
        Eingabefelder f = GueltigeFelder();
        c.setzen(f);
        // Both the new-entry and the edit path must fail on the same fields with the same text and
        // field.
        for (bool aendern : {false, true}) {
            Umwandlung e = aendern ? BearbeitungUebernehmen(z, u, c.modus, f, FreierSatz())
                                   : EingabeUebernehmen(z, u, c.modus, f, FreierSatz());
            ASSERT_TRUE(e.fehler) << c.name;
            EXPECT_EQ(e.fehler->nummer, aendern ? c.aendern : c.neu) << c.name;
            EXPECT_EQ(e.fehler->text, c.text) << c.name;
            EXPECT_EQ(e.fehler->feld, c.feld) << c.name;
        }
    }
}

TEST_F(Eingabe, FelderJeModus) {
    // The template holds distinctive statement and booking values. The expected records show which
    // modes keep them (mode 2 keeps 1111, the 1990 dates) and which take them from the fields.
    TBuchung vorlage = FreierSatz();
    vorlage.Auszugsjahr = 1111;
    vorlage.Auszugsnr = 22;
    vorlage.Auszugsdatum = Tag(1990, 1, 1);
    vorlage.Buchungsdatum = Tag(1990, 2, 2);
    struct Fall {
        const char* name;
        std::uint8_t modus;
        bool auszugsdatAn, buchungsdatAn;
        std::function<void(Eingabefelder&)> setzen;
        TBuchung erwartet;
    };
    // Builds the expected record. Texts are converted to CP1252 first, because records store that
    // code page while the fields hold UTF-8.
    auto satz = [&](std::uint8_t art, std::uint16_t jahr, std::uint16_t nr, double auszug, double wert,
                    double buchung, char sh, std::int64_t betrag) {
        TBuchung b = Satz(art, wert, betrag, sh, jahr, nr, "Stadtwerke", Utf8ZuCp1252("Strom März").text,
                          Utf8ZuCp1252("ÜB").text);
        b.Auszugsdatum = auszug;
        b.Buchungsdatum = buchung;
        return b;
    };
    // With both settings off, the statement number becomes 1 and both dates copy the value date
    // 02.03.1999, while haben = false gives '-'. In mode 2, "-3" becomes -30000 with sign '+'. In
    // mode 4 the year field holds the interval code ("alle 3 Monate" gives 3), and the unknown
    // "alle 4 Monate" gives 1.
    const std::vector<Fall> faelle = {
        {"getätigt mit allen Daten", 1, true, true, [](Eingabefelder&) {},
         satz(1, 1999, 7, Tag(1999, 3, 5), Tag(1999, 3, 2), Tag(1999, 3, 3), '+', 855000)},
        {"getätigt ohne Auszugs- und Buchungsdatum", 1, false, false,
         [](Eingabefelder& f) { f.EAuszugsnr = f.EAuszugsjahr = f.EAuszugsdatum = f.EBuchungsdatum = "x"; f.haben = false; },
         satz(1, 1999, 1, Tag(1999, 3, 2), Tag(1999, 3, 2), Tag(1999, 3, 2), '-', 855000)},
        {"geplant behält Auszug und Buchungsdatum", 2, true, true,
         [](Eingabefelder& f) { f.EBetrag = "-3"; },
         satz(2, 1111, 1, Tag(1990, 1, 1), Tag(1999, 3, 2), Tag(1990, 2, 2), '+', -30000)},
        {"Dauerauftrag", 4, true, true,
         [](Eingabefelder& f) { f.EAuszugsnr = "15"; f.EAuszugsjahr = "alle 3 Monate"; f.EWertdatum = "15.04.1999"; },
         satz(4, 3, 15, Tag(1990, 1, 1), Tag(1999, 4, 15), Tag(1990, 2, 2), '+', 855000)},
        {"Dauerauftrag mit freiem Intervalltext", 4, false, true,
         [](Eingabefelder& f) { f.EAuszugsnr = "0"; f.EAuszugsjahr = "alle 4 Monate"; },
         satz(4, 1, 0, Tag(1990, 1, 1), Tag(1999, 3, 2), Tag(1990, 2, 2), '+', 855000)},
    };
    for (const Fall& c : faelle) {
        z.einstellungen.AuszugsdatAn = c.auszugsdatAn;
        z.einstellungen.BuchungsdatAn = c.buchungsdatAn;
        Eingabefelder f = GueltigeFelder();
        c.setzen(f);
        for (bool aendern : {false, true}) {
            Umwandlung e = aendern ? BearbeitungUebernehmen(z, u, c.modus, f, vorlage)
                                   : EingabeUebernehmen(z, u, c.modus, f, vorlage);
            // Prints the error text when no record comes back, so a failing case shows why.
            ASSERT_TRUE(e.satz) << c.name << ": " << (e.fehler ? e.fehler->text : "");
            EXPECT_EQ(*e.satz, c.erwartet) << c.name;
            // All texts fit and can be stored, so no notes are expected.
            EXPECT_TRUE(e.hinweise.empty()) << c.name;
        }
    }
}

// 12,34 EUR at a rate of 2 is 24.68, stored as 246800. 10,00 EUR at 1.95583 is 19.5583, stored as
// 195583, exactly to four places.
TEST_F(Eingabe, BetragInEuroWirdMitDemKursInDieBasiswaehrungUmgerechnet) {
    z.einstellungen.Eurokurs = 2;
    Eingabefelder f = GueltigeFelder();
    f.EBetrag = "12,34";
    f.euro = true;
    EXPECT_EQ(EingabeUebernehmen(z, u, 1, f, FreierSatz()).satz->Betrag, 246800);
    z.einstellungen.Eurokurs = 1.95583;
    f.EBetrag = "10,00";
    EXPECT_EQ(BearbeitungUebernehmen(z, u, 2, f, FreierSatz()).satz->Betrag, 195583);
    // A number the record cannot hold is refused like any unreadable amount.
    f.EBetrag = "1e30";
    // 164 is the same number the amount step returns for unreadable text in a new entry.
    EXPECT_EQ(EingabeUebernehmen(z, u, 1, f, FreierSatz()).fehler->nummer, 164);
}

// In start-value mode only sign and amount come from the fields. Every other field of alt stays,
// although GueltigeFelder holds different values. Here 100 EUR at a rate of 2 is 200, stored as
// 2000000.
TEST_F(Eingabe, StartwertNurVorzeichenUndBetrag) {
    TBuchung alt = Satz(SatzStartwert, DatumStartwert, 15000000, '+', 1960, 1);
    Eingabefelder f = GueltigeFelder();
    f.EBetrag = "100";
    f.haben = false;
    f.euro = true;
    z.einstellungen.Eurokurs = 2;
    Umwandlung e = BearbeitungUebernehmen(z, u, ModusStartwert, f, alt);
    TBuchung erwartet = alt;
    erwartet.SollHaben = '-';
    erwartet.Betrag = 2000000;
    ASSERT_TRUE(e.satz);
    EXPECT_EQ(*e.satz, erwartet);
    f.EBetrag = "abc";
    e = BearbeitungUebernehmen(z, u, ModusStartwert, f, alt);
    ASSERT_TRUE(e.fehler);
    // Start-value editing has its own error number for the amount, separate from the 164 and 103
    // of the booking modes.
    EXPECT_EQ(e.fehler->nummer, 102);
    EXPECT_EQ(e.fehler->text, "Unzulässiger Betrag: abc");
    EXPECT_EQ(e.fehler->feld, Feld::EBetrag);
}

TEST_F(Eingabe, StartwertAusDemStartwertdialog) {
    // The first argument is the credit flag. "1500" becomes 15000000 on the fixed start date, with
    // statement year 1960 and number 1.
    Umwandlung e = StartwertUmwandeln(true, "1500");
    ASSERT_TRUE(e.satz);
    EXPECT_EQ(*e.satz, Satz(SatzStartwert, DatumStartwert, 15000000, '+', 1960, 1));
    // A typed minus sign stays in the amount (-25000). Without the credit flag a positive amount
    // is marked with the sign '-' instead.
    EXPECT_EQ(StartwertUmwandeln(false, "-2,5").satz->Betrag, -25000);
    EXPECT_EQ(StartwertUmwandeln(false, "2,5").satz->SollHaben, '-');
    Umwandlung f = StartwertUmwandeln(true, "zehn");
    ASSERT_TRUE(f.fehler);
    EXPECT_FALSE(f.satz);
    // The start-value dialog reports its own error number, different from editing a start value
    // (102).
    EXPECT_EQ(f.fehler->nummer, 431);
    EXPECT_EQ(f.fehler->text, "Unzulässiger Betrag: zehn");
    EXPECT_EQ(f.fehler->feld, Feld::EBetrag);
}

TEST_F(Eingabe, LangeTexteWerdenGekuerztUndUnspeicherbareZeichenGemeldet) {
    Eingabefelder f = GueltigeFelder();
    // 60 characters: 50 'a' followed by 10 'b'. Only the first 50 survive, so the stored text is
    // all 'a'.
    const std::string zweck = std::string(50, 'a') + "bbbbbbbbbb";
    f.EVerwendungszweck = zweck;
    // "ë" cannot be stored in the record's code page. It is stored as "e" and named in a note.
    f.EAbsender = "Zoë";
    Umwandlung e = EingabeUebernehmen(z, u, 1, f, FreierSatz());
    ASSERT_TRUE(e.satz);
    EXPECT_EQ(e.satz->Verwendungszweck.text(), std::string(50, 'a'));
    EXPECT_EQ(e.satz->Absender.text(), "Zoe");
    // Notes come in field order: the sender note first, then the purpose note.
    ASSERT_EQ(e.hinweise.size(), 2u);
    EXPECT_NE(e.hinweise[0].find("Empfänger/Absender"), std::string::npos) << e.hinweise[0];
    EXPECT_NE(e.hinweise[0].find("„ë“"), std::string::npos) << e.hinweise[0];
    EXPECT_NE(e.hinweise[1].find("Verwendungszweck"), std::string::npos) << e.hinweise[1];
    EXPECT_NE(e.hinweise[1].find("50 Zeichen"), std::string::npos) << e.hinweise[1];
}

TEST_F(Eingabe, AuszugsdatumWirdSofortGemerktUndNachgeschlagen) {
    Eingabefelder f = GueltigeFelder();
    f.EBetrag = "falsch";
    // Remembered under "19997" although the amount fails later.
    EXPECT_TRUE(EingabeUebernehmen(z, u, 1, f, FreierSatz()).fehler);
    // The value name is the year text followed by the number text ("1999" + "7"). It is stored
    // under a key derived from the account file path.
    auto wert = t.registry.lesen(KontoSchluessel(z.Kontodatei), "19997");
    ASSERT_TRUE(wert);
    EXPECT_EQ(wert->alsDouble(), Tag(1999, 3, 5));
    // Lookup takes the year and number as the texts typed into the dialog.
    EXPECT_EQ(AuszugsdatumNachschlagen(t.registry, z.Kontodatei, "1999", "7"), Tag(1999, 3, 5));
    EXPECT_EQ(AuszugsdatumNachschlagen(t.registry, z.Kontodatei, "1999", "8"), std::nullopt);
    // Another account does not see it; a value that holds no date is ignored.
    EXPECT_EQ(AuszugsdatumNachschlagen(t.registry, t.verzeichnis.datei("spar.vrd"), "1999", "7"), std::nullopt);
    t.registry.schreiben(KontoSchluessel(z.Kontodatei), "19998", Registrywert::Zahl(36000));
    EXPECT_EQ(AuszugsdatumNachschlagen(t.registry, z.Kontodatei, "1999", "8"), std::nullopt);
    // A later statement date of the same statement replaces the earlier one.
    AuszugsdatumMerken(t.registry, z.Kontodatei, 1999, 7, Tag(1999, 3, 6));
    EXPECT_EQ(AuszugsdatumNachschlagen(t.registry, z.Kontodatei, "1999", "7"), Tag(1999, 3, 6));
    // Mode 2 remembers nothing.
    EXPECT_TRUE(EingabeUebernehmen(z, u, 2, GueltigeFelder(), FreierSatz()).satz);
    // Only "19997" and the hand-written "19998" exist under this account. The mode-2 entry added
    // no third value.
    EXPECT_EQ(t.registry.werte(KontoSchluessel(z.Kontodatei)).size(), 2u);
}

TEST_F(Eingabe, UnbenutzbarerEinstellungsspeicherBeimMerken) {
    // The registry file lies in a directory that does not exist, so every write to it fails.
    Registry kaputt(t.verzeichnis.pfad() / "fehlt" / "registry.sqlite3");
    Umgebung ku{kaputt, t.plattform, t.uhr, u.pfade};
    Umwandlung neu = EingabeUebernehmen(z, ku, 1, GueltigeFelder(), FreierSatz());
    Umwandlung aendern = BearbeitungUebernehmen(z, ku, 1, GueltigeFelder(), FreierSatz());
    // Reported, and the conversion goes on.
    EXPECT_TRUE(neu.satz);
    EXPECT_TRUE(aendern.satz);
    // One error per call: the new entry and the edit report different numbers and texts.
    ASSERT_EQ(t.plattform.fehler.size(), 2u);
    EXPECT_EQ(t.plattform.fehler[0].nummer, 162);
    EXPECT_EQ(t.plattform.fehler[0].text, "Registry Fehler");
    EXPECT_EQ(t.plattform.fehler[1].nummer, 101);
    EXPECT_EQ(t.plattform.fehler[1].text, "Registry-Fehler");
    // Lookup does not report and go on; it throws RegistryFehler to the caller.
    EXPECT_THROW(AuszugsdatumNachschlagen(kaputt, z.Kontodatei, "1999", "7"), RegistryFehler);
}

TEST_F(Eingabe, VorschlaegeOhneDoppelteUndOhneFesteBuchungsarten) {
    // Records hold CP1252, so "Müller" is converted before it goes into the table. The suggestions
    // come back in UTF-8.
    const std::string mueller = Utf8ZuCp1252("Müller").text;
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(1999, 1, 1), 1, '+', 0, 0, "Oma", "Miete", "BAR"),
                      Satz(SatzGeplant, Tag(1999, 1, 2), 1, '+', 0, 0, "", "", "bar"),
                      Satz(SatzDauerauftrag, Tag(1999, 1, 3), 1, '+', 0, 0, mueller, "Miete", Utf8ZuCp1252("ÜB").text),
                      Satz(SatzGetaetigt, Tag(1999, 1, 4), 1, '+', 0, 0, mueller, "Strom", "Miete")});
    using L = std::vector<std::string>;
    // With Sort1 the walk starts at the last slot, so texts from newer slots come first; without
    // it the walk starts at slot 1. Duplicates appear once and empty texts are dropped. "BAR" and
    // "ÜB" are absent from the booking types while lowercase "bar" stays.
    z.einstellungen.Sort1 = true;
    Vorschlaege neueste = VorschlaegeErmitteln(z, z.einstellungen);
    EXPECT_EQ(neueste.Buchungsart, (L{"Miete", "bar"}));
    EXPECT_EQ(neueste.Absender, (L{"Müller", "Oma"}));
    EXPECT_EQ(neueste.Verwendungszweck, (L{"Strom", "Miete"}));
    z.einstellungen.Sort1 = false;
    Vorschlaege erste = VorschlaegeErmitteln(z, z.einstellungen);
    EXPECT_EQ(erste.Buchungsart, (L{"bar", "Miete"}));
    EXPECT_EQ(erste.Absender, (L{"Oma", "Müller"}));
    EXPECT_EQ(erste.Verwendungszweck, (L{"Miete", "Strom"}));
}

TEST_F(Eingabe, VorschlaegeAusDenNeuestenOderErstenSlots) {
    std::vector<TBuchung> saetze;
    // 60 records with senders A1 to A60, all on the same day.
    for (int i = 1; i <= 60; ++i) saetze.push_back(Satz(SatzGetaetigt, Tag(1999, 1, 1), 1, '+', 0, 0, "A" + std::to_string(i)));
    TabelleSetzen(z, saetze);
    z.einstellungen.Sort1 = true;
    auto neueste = VorschlaegeErmitteln(z, z.einstellungen).Absender;
    // Newest first yields 51 names, A60 down to A10. Oldest first yields 50, A1 up to A50.
    ASSERT_EQ(neueste.size(), 51u);
    EXPECT_EQ(neueste.front(), "A60");
    EXPECT_EQ(neueste.back(), "A10");
    z.einstellungen.Sort1 = false;
    auto erste = VorschlaegeErmitteln(z, z.einstellungen).Absender;
    ASSERT_EQ(erste.size(), 50u);
    EXPECT_EQ(erste.front(), "A1");
    EXPECT_EQ(erste.back(), "A50");
    // Fewer slots than candidates: the walk stops at slot 1.
    z.Anzahl = 3;
    z.einstellungen.Sort1 = true;
    EXPECT_EQ(VorschlaegeErmitteln(z, z.einstellungen).Absender, (std::vector<std::string>{"A3", "A2", "A1"}));
}

TEST(Intervall, TexteUndCodes) {
    const std::pair<const char*, std::uint16_t> paare[] = {
        {"jeden Monat", 1}, {"alle 2 Monate", 2}, {"alle 3 Monate", 3}, {"alle 6 Monate", 6}, {"alle 12 Monate", 12}};
    // Each known text maps to its code and back again.
    for (auto [text, code] : paare) {
        EXPECT_EQ(IntervallCode(text), code);
        EXPECT_EQ(IntervallText(code), text);
    }
    // Unknown texts, including a different capitalisation, fall back to code 1. An unknown code
    // falls back to the monthly text.
    EXPECT_EQ(IntervallCode("alle 4 Monate"), 1);
    EXPECT_EQ(IntervallCode("Jeden Monat"), 1);
    EXPECT_EQ(IntervallText(5), "jeden Monat");
}

TEST(Waehrungswechsel, BetragsfeldWirdUmgerechnet) {
    // Results are rounded to two decimals with a comma. For example, 1234567,891 × 2 = 2469135,782
    // gives "2469135,78", and 100 / 1.95583 = 51.129… gives "51,13".
    EXPECT_EQ(BetragInEuroText("24,68", 2), "12,34");
    EXPECT_EQ(BetragInBasisText("12,34", 2), "24,68");
    EXPECT_EQ(BetragInBasisText("1234567,891", 2), "2469135,78");
    EXPECT_EQ(BetragInEuroText("100", 1.95583), "51,13");
    EXPECT_EQ(BetragInEuroText("-10", 2), "-5,00");
    // Empty, blank and letter-containing texts are refused, and so is a text with a dot thousands
    // separator.
    for (const char* kein : {"", "  ", "12a", "1.234,50"}) {
        EXPECT_EQ(BetragInEuroText(kein, 2), std::nullopt) << kein;
        EXPECT_EQ(BetragInBasisText(kein, 2), std::nullopt) << kein;
    }
}

TEST_F(Eingabe, AusfuehrungstagMussImLaufendenMonatExistieren) {
    struct Fall {
        const char* tag;
        double heute;
        std::optional<double> vorschlag;
    } faelle[] = {
        {"15", Mittag(1999, 3, 20), Tag(1999, 3, 15)},
        {"1", Mittag(1999, 3, 20), Tag(1999, 3, 1)},
        {"30", Mittag(1999, 4, 1), Tag(1999, 4, 30)},
        {"29", Mittag(2000, 2, 10), Tag(2000, 2, 29)},
        {"0", Mittag(1999, 3, 20), std::nullopt},
        {"31", Mittag(1999, 3, 20), std::nullopt},
        {"x", Mittag(1999, 3, 20), std::nullopt},
        {"", Mittag(1999, 3, 20), std::nullopt},
        {"30", Mittag(2000, 2, 10), std::nullopt},
        {"29", Mittag(1999, 2, 10), std::nullopt},
    };
    for (const Fall& f : faelle) {
        // The clock is set before each check, because the result depends on the month of today's
        // date.
        t.uhr.stellen(f.heute);
        EXPECT_EQ(AusfuehrungstagPruefen(f.tag, t.uhr.heute()), f.vorschlag) << f.tag << " " << DatumText(f.heute);
    }
    // The error text names the allowed range 1 to 30.
    EXPECT_EQ(AusfuehrungstagFehlertext("31"),
              "Unzulässiger Ausführungstag: 31 Bitte geben Sie einen Wert zwischen 1 und 30 ein.");
}

TEST(ErsteAusfuehrung, FaelltAufDenAusfuehrungstag) {
    struct Fall {
        const char* wert;
        const char* tag;
        std::optional<std::string> ergebnis;
    } faelle[] = {
        {"02.05.1999", "15", "15.05.1999"},
        {"2.5.1999", "7", "07.05.1999"},
        {"02.05.1999", "x", "02.05.1999"},  // no number: the typed day stays
        {"02.05.1999", "", "02.05.1999"},
        {"02.02.1999", "30", "02.02.1999"},  // 30 February does not exist
        {"31.02.1999", "15", std::nullopt},
        {"  .  .    ", "15", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ErsteAusfuehrungAusrichten(f.wert, f.tag), f.ergebnis) << f.wert << " " << f.tag;
}

TEST_F(Eingabe, SlotDerZeileJeModus) {
    // With the slots in this order: slot 3 is the start value, slot 5 the executed record, slots 2
    // and 4 the planned records, and slots 1 and 6 the standing orders.
    TabelleSetzen(z, {Satz(SatzDauerauftrag, Tag(1999, 1, 15), 1), Satz(SatzGeplant, Tag(1999, 2, 1), 1),
                      Satz(SatzStartwert, DatumStartwert, 1), Satz(SatzGeplant, Tag(1999, 3, 1), 1),
                      Satz(SatzGetaetigt, Tag(1999, 1, 1), 1), Satz(SatzDauerauftrag, Tag(1999, 1, 20), 1)});
    struct Fall {
        std::uint8_t modus;
        int zeile;
        std::size_t slot;
    } faelle[] = {{1, 1, 3}, {1, 2, 5}, {0, 2, 5}, {1, 3, 0}, {2, 2, 4}, {3, 1, 2},
                  {4, 1, 1}, {4, 2, 6}, {4, 3, 0}, {4, 0, 0}};
    for (const Fall& f : faelle) EXPECT_EQ(SlotFuerModus(z, f.modus, f.zeile), f.slot) << int(f.modus) << "/" << f.zeile;
}

TEST_F(Eingabe, NeueBuchungWirdAngehaengtUndEinsortiert) {
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(1999, 3, 10), 1000, '+', 1999, 8),
                      Satz(SatzGeplant, Tag(1999, 4, 1), 2000)});
    // The file must exist first, because adding a record appends to it.
    Speichern();
    TBuchung neu = Satz(SatzGetaetigt, Tag(1999, 3, 2), 855000, '-', 1999, 7, "Stadtwerke");
    NeueBuchungHinzufuegen(z, u, neu);
    ASSERT_EQ(z.Anzahl, 3);
    // Sorting compares statement numbers before value dates. The new record is dated earlier but
    // is statement 7, so it moves to slot 1.
    EXPECT_EQ(z.Buchungen[1], neu);  // statement 7 sorts before statement 8
    auto datei = Datei();
    ASSERT_EQ(datei.anzahl, 3);
    EXPECT_EQ(datei.tabelle[3], neu);  // appended after the old records
    EXPECT_TRUE(t.plattform.meldungen.empty());
}

TEST_F(Eingabe, NachgeholteBuchungenEinesNeuenDauerauftragsStehenSofortInDerDatei) {
    t.uhr.stellen(Mittag(1999, 3, 20));
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(1999, 3, 10), 1000, '+', 1999, 8)});
    Speichern();
    // For a standing order the statement year field holds interval 1 and the number field holds
    // day 15.
    TBuchung auftrag = Satz(SatzDauerauftrag, Tag(1999, 3, 15), 50000, '-', 1, 15, "Verein", "Beitrag", "LAS");
    NeueBuchungHinzufuegen(z, u, auftrag);
    // Examined 17.02. to 19.03.: on 15.03. the instalment of 15.04. fell due.
    auto datei = Datei();
    Programmzustand gelesen;
    gelesen.Buchungen = datei.tabelle;
    gelesen.Anzahl = datei.anzahl;
    // Three records on disk: the executed one, the standing order and one caught-up planned
    // record. GleicheTabelle then shows the file matches memory slot for slot.
    ASSERT_EQ(datei.anzahl, 3);
    EXPECT_EQ(ZahlDerArt(gelesen, SatzDauerauftrag), 1u);
    ASSERT_EQ(ZahlDerArt(gelesen, SatzGeplant), 1u);
    EXPECT_TRUE(GleicheTabelle(gelesen, z));
    // The mode-2 row 1 lookup finds the only planned record. It copies the order's sender and
    // signed amount, with the value date moved one interval on.
    const TBuchung& geplant = z.Buchungen[SlotFuerModus(z, 2, 1)];
    EXPECT_EQ(geplant.Wertdatum, Tag(1999, 4, 15));
    EXPECT_EQ(geplant.Absender.text(), "Verein");
    EXPECT_EQ(geplant.vorzeichenBetrag(), -50000);
}

TEST_F(Eingabe, VolleTabelleAendertNichts) {
    // The table is completely full before anything is added.
    std::vector<TBuchung> saetze(MaxBuchungen, Satz(SatzGetaetigt, Tag(1999, 1, 1), 100, '+', 1999, 1));
    TabelleSetzen(z, saetze);
    Speichern();
    // The raw file and the whole state are copied, so the check covers both memory and disk.
    const auto dateiVorher = Lesen(z.Kontodatei);
    const Programmzustand vorher = z;
    try {
        NeueBuchungHinzufuegen(z, u, Satz(SatzGeplant, Tag(1999, 2, 1), 5));
        FAIL() << "keine Ausnahme";
    } catch (const BereichsFehler& f) {
        EXPECT_STREQ(f.what(), TabelleVollMeldung);
    }
    // Adding a start value is refused the same way as any other record.
    EXPECT_THROW(StartwertHinzufuegen(z, u, *StartwertUmwandeln(true, "1").satz), BereichsFehler);
    EXPECT_TRUE(TabelleVoll(z));
    EXPECT_TRUE(GleicheTabelle(z, vorher));
    EXPECT_EQ(Lesen(z.Kontodatei), dateiVorher);
    // The full-table message must contain each of these words.
    for (const char* wort : {"2500", "löschen", "neue Kontodatei", "nichts hinzugefügt"})
        EXPECT_NE(std::string(TabelleVollMeldung).find(wort), std::string::npos) << wort;
}

TEST_F(Eingabe, NachholenBisDieTabelleVollIstBehaeltDenAuftrag) {
    t.uhr.stellen(Mittag(1999, 3, 20));
    // One slot stays free. The standing order takes it, so the catch-up finds no room for the
    // planned record.
    std::vector<TBuchung> saetze(MaxBuchungen - 1, Satz(SatzGetaetigt, Tag(1999, 1, 1), 100, '+', 1999, 1));
    TabelleSetzen(z, saetze);
    Speichern();
    NeueBuchungHinzufuegen(z, u, Satz(SatzDauerauftrag, Tag(1999, 3, 15), 50000, '-', 1, 15));
    EXPECT_EQ(z.Anzahl, MaxBuchungen);
    EXPECT_EQ(ZahlDerArt(z, SatzDauerauftrag), 1u);
    EXPECT_EQ(Datei().anzahl, MaxBuchungen);
    // The order is kept and the file holds the full table. The missing room is reported with one
    // message containing "voll".
    ASSERT_EQ(t.plattform.meldungen.size(), 1u);
    EXPECT_NE(t.plattform.meldungen[0].find("voll"), std::string::npos);
}

TEST_F(Eingabe, FehlgeschlagenesSchreibenLaesstDieTabelleUnveraendert) {
    t.uhr.stellen(Mittag(1999, 3, 20));
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(1999, 3, 10), 1000, '+', 1999, 8),
                      Satz(SatzDauerauftrag, Tag(1999, 3, 15), 50000, '-', 1, 15, "Verein")});
    // The file lies in a missing directory and is never saved, so every write fails with
    // DateiFehler.
    z.Kontodatei = t.verzeichnis.datei("fehlt/giro.vrd");
    TBuchung geaendert = z.Buchungen[2];
    geaendert.Betrag = 60000;
    const std::vector<std::pair<const char*, std::function<void()>>> aktionen = {
        {"anhängen", [&] { NeueBuchungHinzufuegen(z, u, Satz(SatzGetaetigt, Tag(1999, 3, 2), 5, '+', 1999, 7)); }},
        {"Dauerauftrag mit Nachholen",
         [&] { NeueBuchungHinzufuegen(z, u, Satz(SatzDauerauftrag, Tag(1999, 3, 16), 5, '+', 1, 16)); }},
        {"ändern", [&] { BuchungAendern(z, u, 2, geaendert); }},
        {"Startwert", [&] { StartwertHinzufuegen(z, u, *StartwertUmwandeln(true, "1").satz); }},
        {"Dauerauftrag löschen", [&] { DauerauftragLoeschen(z, 1); }},
    };
    for (const auto& [name, aktion] : aktionen) {
        // The state is copied before each action, so a failed action must not leave even part of
        // its change in the table.
        const Programmzustand vorher = z;
        EXPECT_THROW(aktion(), DateiFehler) << name;
        EXPECT_TRUE(GleicheTabelle(z, vorher)) << name;
    }
}

TEST_F(Eingabe, ZweimalGeaenderterDauerauftragBuchtNichtDoppelt) {
    t.uhr.stellen(Mittag(1999, 3, 20));
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(1999, 3, 10), 1000, '+', 1999, 8),
                      Satz(SatzDauerauftrag, Tag(1999, 3, 15), 50000, '-', 1, 15, "Verein")});
    Speichern();
    TBuchung geaendert = z.Buchungen[2];
    geaendert.Betrag = 60000;
    // Raising the amount to 60000 catches up one instalment, and the planned record carries the
    // new amount.
    BuchungAendern(z, u, 2, geaendert);
    ASSERT_EQ(ZahlDerArt(z, SatzGeplant), 1u);
    EXPECT_EQ(z.Buchungen[SlotFuerModus(z, 2, 1)].Betrag, 60000);
    // Changed again (now the first execution): the same instalment is not booked again.
    geaendert.Wertdatum = Tag(1999, 2, 15);
    // The standing order is found by mode and row, because sorting after the first change may have
    // moved it.
    BuchungAendern(z, u, SlotFuerModus(z, 4, 1), geaendert);
    EXPECT_EQ(z.Anzahl, 3);
    EXPECT_EQ(ZahlDerArt(z, SatzGeplant), 1u);
    EXPECT_EQ(z.Buchungen[SlotFuerModus(z, 4, 1)], geaendert);
    auto datei = Datei();
    EXPECT_EQ(datei.anzahl, 3);
    // A different amount is a different booking and is added.
    geaendert.Betrag = 70000;
    BuchungAendern(z, u, SlotFuerModus(z, 4, 1), geaendert);
    EXPECT_EQ(ZahlDerArt(z, SatzGeplant), 2u);
    EXPECT_EQ(Datei().anzahl, 4);
}

TEST_F(Eingabe, AendernSchreibtDieGanzeDatei) {
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(1999, 3, 10), 1000, '+', 1999, 8),
                      Satz(SatzGetaetigt, Tag(1999, 3, 11), 2000, '+', 1999, 9)});
    Speichern();
    TBuchung geaendert = z.Buchungen[2];
    geaendert.Auszugsnr = 1;
    // Lowering the statement number to 1 re-sorts the table. Because the whole file is rewritten,
    // file slot 1 also holds the changed record.
    BuchungAendern(z, u, 2, geaendert);
    EXPECT_EQ(z.Buchungen[1], geaendert);  // now sorts first
    auto datei = Datei();
    ASSERT_EQ(datei.anzahl, 2);
    EXPECT_EQ(datei.tabelle[1], geaendert);
    // Slot 3 is beyond Anzahl = 2, so the change is refused with BereichsFehler.
    EXPECT_THROW(BuchungAendern(z, u, 3, geaendert), BereichsFehler);
}

TEST_F(Eingabe, StartwertWirdAngehaengtUndSortiertZuerst) {
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(1999, 3, 10), 1000, '+', 1999, 8)});
    Speichern();
    TBuchung start = *StartwertUmwandeln(true, "1500").satz;
    // In memory the start value sorts into slot 1, while in the file it is appended after the
    // existing record as slot 2.
    StartwertHinzufuegen(z, u, start);
    ASSERT_EQ(z.Anzahl, 2);
    EXPECT_EQ(z.Buchungen[1], start);
    auto datei = Datei();
    ASSERT_EQ(datei.anzahl, 2);
    EXPECT_EQ(datei.tabelle[2], start);
}

TEST_F(Eingabe, DauerauftragLoeschenOhneSortieren) {
    TabelleSetzen(z, {Satz(SatzDauerauftrag, Tag(1999, 1, 15), 1, '+', 1, 15),
                      Satz(SatzGetaetigt, Tag(1999, 3, 10), 1000, '+', 1999, 8),
                      Satz(SatzGetaetigt, Tag(1999, 3, 1), 2000, '+', 1999, 2)});
    Speichern();
    const TBuchung letzter = z.Buchungen[3];
    // Deleting takes no environment argument, yet it still writes the file, as the read-back below
    // shows.
    DauerauftragLoeschen(z, 1);
    ASSERT_EQ(z.Anzahl, 2);
    EXPECT_EQ(z.Buchungen[1], letzter);  // the last slot moved in, no sort
    // The vacated last slot is reset to a free record.
    EXPECT_EQ(z.Buchungen[3], FreierSatz());
    auto datei = Datei();
    ASSERT_EQ(datei.anzahl, 2);
    EXPECT_EQ(datei.tabelle[1], letzter);
}

}  // namespace
}  // namespace verdalo

namespace verdalo {
namespace {

TEST(BearbeitungsfelderAusSatz, ZeigtJeModusSeineFelder) {
    Einstellungen e;
    e.BuchungsdatAn = true;
    // The sender is given as CP1252 bytes and must come out of the fields as UTF-8 "Bäcker".
    TBuchung b = test::Satz(SatzGetaetigt, test::Tag(1999, 3, 2), 123450, '-', 1999, 7, "B\xE4" "cker", "Brot", "BAR");
    b.Auszugsdatum = test::Tag(1999, 3, 4);
    b.Buchungsdatum = test::Tag(1999, 3, 3);

    Eingabefelder f = BearbeitungsfelderAusSatz(b, ModusGetaetigt, e);
    EXPECT_EQ(f.EAuszugsnr, "7");
    EXPECT_EQ(f.EAuszugsdatum, "04.03.1999");
    EXPECT_EQ(f.EWertdatum, "02.03.1999");
    EXPECT_EQ(f.EBuchungsdatum, "03.03.1999");
    EXPECT_EQ(f.EAbsender, "Bäcker");
    // 123450 is 12.345, shown rounded to "12,35". The sign '-' clears the credit flag.
    EXPECT_EQ(f.EBetrag, "12,35");
    EXPECT_FALSE(f.haben);

    e.AuszugsdatAn = false;
    e.BuchungsdatAn = false;
    // With the statement setting off, the statement number and date stay empty; with the booking
    // date setting off, so does the booking date. The value date is always filled.
    f = BearbeitungsfelderAusSatz(b, ModusGeplant, e);
    EXPECT_EQ(f.EAuszugsnr, "");
    EXPECT_EQ(f.EAuszugsdatum, "");
    EXPECT_EQ(f.EBuchungsdatum, "");
    EXPECT_EQ(f.EWertdatum, "02.03.1999");

    TBuchung d = test::Satz(SatzDauerauftrag, test::Tag(1999, 1, 15), 7000, '+', 3, 15, "Versicherung");
    f = BearbeitungsfelderAusSatz(d, ModusDauerauftrag, e);
    // For a standing order, interval code 3 becomes the text "alle 3 Monate" in the year field,
    // and '+' sets the credit flag.
    EXPECT_EQ(f.EAuszugsnr, "15");  // the execution day, whatever the statement setting
    EXPECT_EQ(f.EAuszugsjahr, "alle 3 Monate");
    EXPECT_TRUE(f.haben);

    // The start balance: only sign and amount, without needless decimals.
    struct Fall {
        std::int64_t betrag;
        const char* text;
    } faelle[] = {{15000000, "1500"}, {15005000, "1500,5"}, {15000001, "1500,0001"}, {0, "0"}};
    // Amounts keep up to four decimals with trailing zeros dropped: 15005000 gives "1500,5" and
    // 15000001 gives "1500,0001". A start value shows no value date.
    for (const auto& fall : faelle) {
        TBuchung s = test::Satz(SatzStartwert, DatumStartwert, fall.betrag, '+', 1960, 1);
        f = BearbeitungsfelderAusSatz(s, ModusStartwert, e);
        EXPECT_EQ(f.EBetrag, fall.text);
        EXPECT_EQ(f.EWertdatum, "");
    }
}

}  // namespace
}  // namespace verdalo

namespace verdalo {
namespace {

TEST(EingabefelderVorbelegen, JederModusOeffnetMitSeinenFeldern) {
    // Only the day of this date matters: it fills the value date and, in mode 1, the year.
    const double heute = test::Mittag(2026, 12, 12);
    Einstellungen mitAuszug, ohneAuszug;
    ohneAuszug.AuszugsdatAn = false;
    struct Fall {
        std::uint8_t modus;
        const Einstellungen* e;
        const char *jahr, *auszugsdatum;
    };
    // The year and statement date are prefilled only in mode 1 with statement data on. Mode 4 puts
    // the default interval text into the year field, and mode 2 leaves both empty.
    const Fall faelle[] = {
        {ModusGetaetigt, &mitAuszug, "2026", "12.12.2026"},
        {ModusGetaetigt, &ohneAuszug, "", ""},
        {ModusGeplant, &mitAuszug, "", ""},
        {ModusDauerauftrag, &mitAuszug, "jeden Monat", ""},
    };
    for (const Fall& f : faelle) {
        Eingabefelder e = EingabefelderVorbelegen(f.modus, *f.e, heute);
        EXPECT_EQ(e.EWertdatum, "12.12.2026") << int(f.modus);
        EXPECT_EQ(e.EAuszugsjahr, f.jahr) << int(f.modus);
        EXPECT_EQ(e.EAuszugsdatum, f.auszugsdatum) << int(f.modus);
        EXPECT_EQ(e.EAuszugsnr, "");
        EXPECT_EQ(e.EBetrag, "");
        // Every mode opens as credit, in the base currency, with empty number and amount fields.
        EXPECT_TRUE(e.haben);
        EXPECT_FALSE(e.euro);
    }
}

}  // namespace
}  // namespace verdalo

namespace verdalo {
namespace {

// 10 EUR at 1.95583 is stored as 195583; the dialog shows "19,56". Editing anything else
// must not round the stored amount to whole cents.
TEST(BearbeitungUmwandeln, UnveraenderterBetragBleibtAufDasZehntausendstelGenau) {
    Einstellungen e;
    // 195583 cannot be shown exactly with two decimals, so the dialog text differs from the stored
    // amount.
    TBuchung alt = test::Satz(SatzGetaetigt, test::Tag(2026, 3, 1), 195583, '-', 2026, 3);
    for (std::uint8_t modus : {std::uint8_t(ModusStartwert), std::uint8_t(ModusGetaetigt), std::uint8_t(ModusGeplant),
                               std::uint8_t(ModusVerschieben), std::uint8_t(ModusDauerauftrag)}) {
        SCOPED_TRACE(int(modus));
        TBuchung satz = alt;
        // A standing order needs a valid execution day and interval, both set to 1 here.
        if (modus == ModusDauerauftrag) satz.Auszugsnr = 1, satz.Auszugsjahr = 1;
        Eingabefelder f = BearbeitungsfelderAusSatz(satz, modus, e);
        if (modus == ModusDauerauftrag) f.EAuszugsnr = "1";
        // The booking modes need a readable statement year in the field, so "2026" is put there.
        if (modus != ModusStartwert && modus != ModusDauerauftrag) f.EAuszugsjahr = "2026";
        const std::string gezeigt = f.EBetrag;
        f.EVerwendungszweck = "geändert";
        // The last argument is the amount text shown when the dialog opened. A field still equal
        // to it keeps alt's stored amount instead of being parsed again.
        auto erg = BearbeitungUmwandeln(e, modus, f, satz, gezeigt);
        ASSERT_TRUE(erg.satz) << (erg.fehler ? erg.fehler->text : "");
        EXPECT_EQ(erg.satz->Betrag, 195583);
        // A typed amount counts as typed, and so does the same text in euro.
        f.EBetrag = "19,57";
        // A retyped amount is parsed as entered: "19,57" gives 195700.
        EXPECT_EQ(BearbeitungUmwandeln(e, modus, f, satz, gezeigt).satz->Betrag, 195700);
        f.EBetrag = gezeigt;
        f.euro = true;
        // With the euro flag set, even unchanged text is read as a euro amount and converted at
        // the current rate.
        EXPECT_EQ(BearbeitungUmwandeln(e, modus, f, satz, gezeigt).satz->Betrag,
                  BetragAusEingabe(*ZahlLesen(gezeigt), true, e.Eurokurs));
    }
}

}  // namespace
}  // namespace verdalo
