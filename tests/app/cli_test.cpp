/*
 * Runs CliAusfuehren in-process, with string streams standing in for stdout and stderr, in a fresh
 * home directory per test. Konto writes an account with one record of each kind. The tests then
 * check the exact tab-separated output of anzeigen, how per-account and global registry values
 * change that output, and the text format of the registry subcommands. They also check that
 * failures print German messages to stderr only and leave a damaged store untouched. Several tests
 * first set registry values through the CLI itself, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/cli.h"
#include "ledger/kontodatei.h"
#include "basis/zeichensatz.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

class Cli : public ::testing::Test {
protected:
    TempVerzeichnis home;

    void SetUp() override { setenv("VERDALO_HOME", home.pfad().c_str(), 1); }
    void TearDown() override { unsetenv("VERDALO_HOME"); }

    struct Ergebnis {
        int code;
        std::string aus, err;
    };
    Ergebnis Lauf(std::vector<std::string> args) {
        std::ostringstream aus, err;
        int code = CliAusfuehren(args, aus, err);
        return {code, aus.str(), err.str()};
    }
    // The four records are passed unsorted: a completed booking, the start value, a planned
    // booking and a standing order. The output below shows them sorted by kind.
    std::string Konto() {
        std::string pfad = home.datei("giro.vrd");
        Programmzustand z;
        // Texts are converted from UTF-8 to CP1252 before storing. The output shows them back in
        // UTF-8, so anzeigen converts on the way out. 855000 ten-thousandths is 85,50.
        TBuchung strom = Satz(SatzGetaetigt, Tag(2026, 12, 9), 855000, '-', 2026, 12,
                              Utf8ZuCp1252("Stadtwerke – Süd").text, Utf8ZuCp1252("Strom €").text, "EC");
        // The statement date is set separately because Satz takes no statement date.
        strom.Auszugsdatum = Tag(2026, 12, 10);
        TabelleSetzen(z, {strom, Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1),
                          Satz(SatzGeplant, Tag(2026, 12, 24), 1000000, '+', 0, 1, "Oma", "Geschenk", "BAR"),
                          Satz(SatzDauerauftrag, Tag(2026, 12, 15), 200000, '-', 1, 15, "Verein", "Beitrag", "LAS")});
        KontodateiSpeichern(z, pfad);
        return pfad;
    }
};

TEST_F(Cli, AnzeigenGibtTabellenUndSummenAus) {
    std::string pfad = Konto();
    // Last examined on the 14th: the order of the 15th books its January instalment.
    auto r0 = Lauf({"registry", "setzen", KontoSchluessel(pfad), "LM", "datum", "14.12.2026"});
    ASSERT_EQ(r0.code, 0) << r0.err;
    // --heute fixes today, so the sums and the date of the standing order do not depend on the
    // real clock.
    auto r = Lauf({"--heute", "15.12.2026", "anzeigen", pfad});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Worked through: 1.000,00 minus 85,50 gives 914,50. Planned +100,00 and the standing order
    // -20,00 give ESumme2 80,00 and 994,50 at the last planned date. Planned rows leave the
    // Kontostand column empty.
    EXPECT_EQ(r.aus,
              "[Getätigte Buchungen]\n"
              "Auszugsnr.\tAuszugsdatum\tWertdatum\tArt\tAbsender/Empfänger\tVerwendungszweck\t+/-\tBetrag\tKontostand\n"
              "Startwert\t\t\t\t\t\t\t\t1.000,00 DM\n"
              "12 / 2026\t10.12.2026\t09.12.2026\tEC\tStadtwerke – Süd\tStrom €\t-\t85,50 DM\t914,50 DM\n"
              "[Geplante Buchungen]\n"
              "Wertdatum\tArt\tAbsender/Empfänger\tVerwendungszweck\t+/-\tBetrag\tKontostand\n"
              "24.12.2026\tBAR\tOma\tGeschenk\t+\t100,00 DM\t\n"
              "15.01.2027\tLAS\tVerein\tBeitrag\t-\t20,00 DM\t\n"
              "[Summen]\n"
              "ESumme: 914,50 DM\n"
              "ESumme2: 80,00 DM\n"
              "Kontostand am 15.01.2027: 994,50 DM\n"
              "Heutiger Kontostand: 914,50 DM\n");
    // Remembered as the last account, with the next day to examine.
    auto reg = Lauf({"registry", "zeigen", "SOFTWARE\\Quendar\\Verdalo"});
    // The program key remembers the last account shown in its Datei value.
    EXPECT_NE(reg.aus.find("Datei\tstring\t" + pfad + "\n"), std::string::npos) << reg.aus;
    auto lm = Lauf({"registry", "zeigen", KontoSchluessel(pfad)});
    // LM moves on to the day after --heute.
    EXPECT_NE(lm.aus.find("datum 16.12.2026"), std::string::npos) << lm.aus;
    // The directory entry exists.
    EXPECT_EQ(Lesen(home.datei("konten.cb")).size(), 324u);
}

TEST_F(Cli, AnzeigenFolgtDenEinstellungen) {
    std::string pfad = Konto();
    std::string k = KontoSchluessel(pfad);
    // Per-account values written through the CLI, followed by the global SummeZan. All of them are
    // read again by the next anzeigen.
    for (auto [name, wert] : {std::pair{"SummeB", "0"}, {"AuszugsdatAn", "0"}, {"EURBetrag", "1"}, {"DMBetrag", "0"}})
        ASSERT_EQ(Lauf({"registry", "setzen", k, name, "integer", wert}).code, 0);
    ASSERT_EQ(Lauf({"registry", "setzen", "SOFTWARE\\Quendar\\Verdalo", "SummeZan", "integer", "0"}).code, 0);
    ASSERT_EQ(Lauf({"registry", "setzen", k, "Eurokurs", "double", "2"}).code, 0);
    ASSERT_EQ(Lauf({"registry", "setzen", k, "LM", "datum", "16.12.2026"}).code, 0);
    auto r = Lauf({"--heute", "15.12.2026", "anzeigen", pfad});
    ASSERT_EQ(r.code, 0) << r.err;
    // With Eurokurs 2 and EUR display, 85,50 becomes 42,75. With AuszugsdatAn 0 the row no longer
    // starts with the statement columns.
    EXPECT_NE(r.aus.find("09.12.2026\tEC\tStadtwerke – Süd\tStrom €\t-\t42,75 EUR\n"), std::string::npos) << r.aus;
    // The start value is still shown in DM, with five tabs instead of eight because columns were
    // dropped.
    EXPECT_NE(r.aus.find("Startwert\t\t\t\t\t1.000,00 DM\n"), std::string::npos) << r.aus;
    // 914,50 / 2 = 457,25. With SummeZan 0 the line for the second sum is gone.
    EXPECT_NE(r.aus.find("ESumme: 457,25 EUR\n"), std::string::npos);
    EXPECT_EQ(r.aus.find("ESumme2:"), std::string::npos);
}

TEST_F(Cli, FehlerGehenMitDeutscherMeldungAufStandardfehler) {
    struct Fall {
        std::vector<std::string> args;
        const char* meldung;
    } faelle[] = {
        {{"anzeigen", home.datei("fehlt.vrd")}, "fehlt.vrd"},
        {{"--heute", "31.02.2026", "anzeigen", "x.vrd"}, "Ungültiges Datum"},
        {{"unbekannt"}, "Unbekannter Befehl"},
        {{"konvertieren", home.datei("a.vrd")}, "alten Format"},
        {{"registry", "setzen", "A", "B", "integer", "12x"}, "Ungültige ganze Zahl"},
        {{"registry", "setzen", "A", "B", "bool", "1"}, "Unbekannter Typ"},
        {{"registry", "loeschen", "A", "fehlt"}, "existiert"},
    };
    // Every case must exit with a non-zero code, contain its message fragment on stderr and write
    // nothing to stdout.
    for (const auto& f : faelle) {
        auto r = Lauf(f.args);
        EXPECT_NE(r.code, 0) << f.args[0];
        EXPECT_NE(r.err.find(f.meldung), std::string::npos) << r.err;
        EXPECT_EQ(r.aus, "");
    }
}

TEST_F(Cli, HilfeIstDeutsch) {
    auto r = Lauf({"--help"});
    EXPECT_EQ(r.code, 0);
    for (const char* wort : {"anzeigen KONTODATEI", "konvertieren ALTDATEI", "registry setzen", "--heute TT.MM.JJJJ"})
        EXPECT_NE(r.aus.find(wort), std::string::npos) << wort;
}

// Each subcommand works on the key given as a single backslash-separated string.
TEST_F(Cli, RegistrySetzenZeigenLoeschen) {
    const std::string k = "SOFTWARE\\Quendar\\Verdalo\\/home/anna/konten/giro.vrd";
    ASSERT_EQ(Lauf({"registry", "setzen", k, "Waehrung", "string", "Mark"}).code, 0);
    ASSERT_EQ(Lauf({"registry", "setzen", k, "Tab1ZeiAbst", "integer", "-7"}).code, 0);
    ASSERT_EQ(Lauf({"registry", "setzen", k, "Eurokurs", "double", "1.95583"}).code, 0);
    ASSERT_EQ(Lauf({"registry", "setzen", k, "LM", "datum", "01.01.1960"}).code, 0);
    auto r = Lauf({"registry", "zeigen", k});
    // Values of type double and datum are stored as eight binary bytes. zeigen prints those bytes
    // followed by the value they hold; for a datum that is both the serial number and the date
    // text.
    EXPECT_EQ(r.aus,
              "[Unterschlüssel]\n"
              "[Werte]\n"
              "Waehrung\tstring\tMark\n"
              "Tab1ZeiAbst\tinteger\t-7\n"
              "Eurokurs\tbinary\t25 92 E8 65 14 4B FF 3F (double 1.95583)\n"
              "LM\tbinary\t00 00 00 00 00 67 D5 40 (double 21916, datum 01.01.1960)\n");
    auto oben = Lauf({"registry", "zeigen", "SOFTWARE\\Quendar\\Verdalo"});
    // The account key appears as a subkey of the program key, named by the path.
    EXPECT_EQ(oben.aus, "[Unterschlüssel]\n/home/anna/konten/giro.vrd\n[Werte]\n");
    // Value names without regard to case.
    ASSERT_EQ(Lauf({"registry", "loeschen", k, "waehrung"}).code, 0);
    EXPECT_EQ(Lauf({"registry", "zeigen", k}).aus.find("Waehrung"), std::string::npos);
    // loeschen without a value name removes the whole key, which leaves the parent with no
    // subkeys.
    ASSERT_EQ(Lauf({"registry", "loeschen", k}).code, 0);
    EXPECT_EQ(Lauf({"registry", "zeigen", "SOFTWARE\\Quendar\\Verdalo"}).aus, "[Unterschlüssel]\n[Werte]\n");
}

TEST_F(Cli, BeschaedigteEinstellungsdateiWirdGemeldetUndNichtErsetzt) {
    // 4096 'x' bytes are not an SQLite database. The error must name the file, and the file must
    // keep exactly these bytes.
    Schreiben(home.datei("registry.sqlite3"), std::vector<std::uint8_t>(4096, 'x'));
    auto r = Lauf({"registry", "zeigen", "SOFTWARE"});
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("registry.sqlite3"), std::string::npos) << r.err;
    EXPECT_EQ(Lesen(home.datei("registry.sqlite3")), std::vector<std::uint8_t>(4096, 'x'));
}

}  // namespace
}  // namespace verdalo
