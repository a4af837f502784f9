/*
 * Tests the booking file, a sequence of 140-byte records loaded into a table whose slots are
 * numbered from 1 and which holds at most 2500 records. The fixture gives each test a fresh
 * Testumgebung, its program state z and a path giro.vrd inside a temporary directory.
 * TabelleSetzen puts records into z, and KontodateiSpeichern writes them. KontodateiLesen returns
 * a count and a table, and KontodateiLaden loads into z, leaving z untouched when it throws. Other
 * tests cover appending or overwriting one record, keeping the old file when a write breaks off,
 * and emptying the table.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include "basis/fehler.h"
#include "ledger/kontodatei.h"
#include "basis/zeichensatz.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

class Kontodatei : public ::testing::Test {
protected:
    Testumgebung t;
    Programmzustand& z = t.zustand;
    std::string datei = t.verzeichnis.datei("giro.vrd");

    // One record of each kind: start value, completed, planned and standing order. The rent
    // record's texts pass through Utf8ZuCp1252 so that the round trip can be checked with the
    // reverse conversion.
    std::vector<TBuchung> Beispiele() {
        TBuchung start = Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1);
        TBuchung miete = Satz(SatzGetaetigt, Tag(2026, 3, 1), 8500000, '-', 2026, 3, Utf8ZuCp1252("Vermieter – Haus").text,
                              Utf8ZuCp1252("Miete März 50 €").text, "\xDC" "B");
        TBuchung geplant = Satz(SatzGeplant, Tag(2026, 12, 24), 123400, '+', 0, 1, "Oma", "Geschenk");
        TBuchung dauer = Satz(SatzDauerauftrag, Tag(2026, 1, 15), 50000, '-', 1, 15, "Sparkasse", "Sparen");
        return {start, miete, geplant, dauer};
    }
};

TEST_F(Kontodatei, SpeichernUndLadenErgibtDieselbeTabelle) {
    TabelleSetzen(z, Beispiele());
    KontodateiSpeichern(z, datei);
    auto roh = Lesen(datei);
    // Four records with no header: 4 * 140 = 560 bytes.
    ASSERT_EQ(roh.size(), 4u * 140);
    // Texts are stored substituted: the plain purpose is not in the file.
    std::string inhalt(roh.begin(), roh.end());
    EXPECT_EQ(inhalt.find("Miete"), std::string::npos);

    auto g = KontodateiLesen(datei);
    ASSERT_EQ(g.anzahl, 4);
    // Slots 1..4 of the loaded table must equal the saved slots.
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(g.tabelle[i], z.Buchungen[i]) << i;
    EXPECT_EQ(Cp1252ZuUtf8(g.tabelle[2].Verwendungszweck.text()), "Miete März 50 €");
    EXPECT_EQ(Cp1252ZuUtf8(g.tabelle[2].Absender.text()), "Vermieter – Haus");
    // Slots above the count are free.
    EXPECT_EQ(g.tabelle[5], FreierSatz());
}

TEST_F(Kontodatei, LeereTabelleGibtLeereDateiUndUmgekehrt) {
    TabelleSetzen(z, {});
    KontodateiSpeichern(z, datei);
    EXPECT_EQ(Lesen(datei).size(), 0u);
    EXPECT_EQ(KontodateiLesen(datei).anzahl, 0);
}

TEST_F(Kontodatei, RestHinterDemLetztenSatzWirdNichtGelesen) {
    TabelleSetzen(z, Beispiele());
    KontodateiSpeichern(z, datei);
    auto roh = Lesen(datei);
    roh.resize(roh.size() - 1);  // 3 records and 139 bytes
    Schreiben(datei, roh);
    // The 139 bytes left over are not a whole record and are ignored, so only 3 complete records
    // count.
    EXPECT_EQ(KontodateiLesen(datei).anzahl, 3);
}

TEST_F(Kontodatei, FehlgeschlagenesLadenLaesstAllesWieEsWar) {
    TabelleSetzen(z, Beispiele());
    z.Kontodatei = "/vorher/offen.vrd";
    // A full copy of the state, compared after every failed load below.
    const Programmzustand vorher = z;

    // Too many records, a damaged length byte, a missing file.
    Schreiben(t.verzeichnis.datei("gross.vrd"), std::vector<std::uint8_t>(2501 * 140, 0));
    auto kaputt = std::vector<std::uint8_t>(2 * 140, 0);
    kaputt[140 + 35] = 31;  // second record: sender length 31 of 30
    Schreiben(t.verzeichnis.datei("kaputt.vrd"), kaputt);
    struct Fall {
        std::string datei;
        std::string erwartet;
    } faelle[] = {
        {t.verzeichnis.datei("gross.vrd"), "2501 Buchungen"},
        {t.verzeichnis.datei("kaputt.vrd"), "Buchung 2"},
        {t.verzeichnis.datei("fehlt.vrd"), "existiert nicht"},
    };
    for (const auto& f : faelle) {
        try {
            KontodateiLaden(z, t.umgebung, f.datei);
            ADD_FAILURE() << f.datei;
        } catch (const VerdaloFehler& e) {
            std::string text = e.what();
            EXPECT_NE(text.find(f.datei), std::string::npos) << text;
            EXPECT_NE(text.find(f.erwartet), std::string::npos) << text;
        }
        // Count, open file name and the first five slots must be unchanged after each failed load,
        // whatever the error was.
        EXPECT_EQ(z.Anzahl, vorher.Anzahl);
        EXPECT_EQ(z.Kontodatei, vorher.Kontodatei);
        for (std::size_t i = 1; i <= 5; ++i) EXPECT_EQ(z.Buchungen[i], vorher.Buchungen[i]);
    }
}

TEST_F(Kontodatei, VolleDateiMit2500SaetzenWirdGeladen) {
    // 2500 records is the largest table, and it must load in full.
    std::vector<TBuchung> viele(2500, Satz(SatzGetaetigt, Tag(2026, 1, 1), 100, '+', 2026, 1));
    TabelleSetzen(z, viele);
    KontodateiSpeichern(z, datei);
    EXPECT_EQ(KontodateiLesen(datei).anzahl, 2500);
}

TEST_F(Kontodatei, AnhaengenVerlaengertOhneDieAnderenZuAendern) {
    std::vector<TBuchung> sieben;
    for (int i = 1; i <= 7; ++i) sieben.push_back(Satz(SatzGetaetigt, Tag(2026, 1, i), i * 100, '+', 2026, 1));
    TabelleSetzen(z, sieben);
    KontodateiSpeichern(z, datei);
    auto vorher = Lesen(datei);

    TBuchung neu = Satz(SatzGeplant, Tag(2026, 5, 1), 999, '-', 0, 1, "Neu", "Zweck");
    // Position 0 appends: the file grows from 7 * 140 to 8 * 140 bytes, and the first 980 bytes
    // stay unchanged.
    SatzAnhaengen(0, neu, datei);
    auto nachher = Lesen(datei);
    ASSERT_EQ(nachher.size(), 8u * 140);
    EXPECT_TRUE(std::equal(vorher.begin(), vorher.end(), nachher.begin()));
    EXPECT_EQ(KontodateiLesen(datei).tabelle[8], neu);

    // Position n overwrites record n and keeps the length.
    SatzAnhaengen(2, neu, datei);
    auto g = KontodateiLesen(datei);
    EXPECT_EQ(g.anzahl, 8);
    EXPECT_EQ(g.tabelle[2], neu);
    EXPECT_EQ(g.tabelle[3], sieben[2]);
}

TEST_F(Kontodatei, AnhaengenAnFehlendeDateiMeldetDieDatei) {
    try {
        // Appending to a missing file must throw a DateiFehler naming it and must not create the
        // file.
        SatzAnhaengen(0, FreierSatz(), t.verzeichnis.datei("fehlt.vrd"));
        FAIL();
    } catch (const DateiFehler& e) {
        EXPECT_NE(std::string(e.what()).find("fehlt.vrd"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(t.verzeichnis.datei("fehlt.vrd")));
}

// A write that fails after some bytes (file size limit) leaves the old file intact.
TEST_F(Kontodatei, AbgebrochenesSpeichernLaesstDieAlteDateiStehen) {
    TabelleSetzen(z, Beispiele());
    KontodateiSpeichern(z, datei);
    auto vorher = Lesen(datei);

    // 2000 records need 280000 bytes, far above the 1000-byte limit set below, while the old
    // 560-byte file is under it.
    std::vector<TBuchung> viele(2000, Satz(SatzGetaetigt, Tag(2026, 1, 1), 100, '+', 2026, 1));
    TabelleSetzen(z, viele);
    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    auto altSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit knapp = alt;
    knapp.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    bool geworfen = false;
    try {
        KontodateiSpeichern(z, datei);
    } catch (const DateiFehler& e) {
        geworfen = true;
        EXPECT_NE(std::string(e.what()).find("giro.vrd"), std::string::npos);
    }
    // Both the limit and the signal handler are restored before the checks that follow.
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, altSignal);
    EXPECT_TRUE(geworfen);
    EXPECT_EQ(Lesen(datei), vorher);
    // No temporary file is left behind.
    for (auto& e : std::filesystem::directory_iterator(t.verzeichnis.pfad()))
        EXPECT_EQ(e.path().filename(), "giro.vrd");
}

TEST_F(Kontodatei, TabelleLeerenSetztAlleSlotsFreiUndLaesstAnzahl) {
    TabelleSetzen(z, Beispiele());
    TabelleLeeren(z);
    // TabelleLeeren frees the slots but leaves the count at 4.
    EXPECT_EQ(z.Anzahl, 4);
    // Slot 2500, the last slot, is checked along with slots 1, 2 and 4, so the clearing must reach
    // beyond the old count.
    for (std::size_t i : {1u, 2u, 4u, 2500u}) {
        const TBuchung& b = z.Buchungen[i];
        EXPECT_EQ(b.Satzart, SatzFrei);
        EXPECT_EQ(b.SollHaben, '+');
        EXPECT_EQ(b.Betrag, 0);
        EXPECT_TRUE(b.Absender.leer());
    }
}

}  // namespace
}  // namespace verdalo
