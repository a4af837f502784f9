/*
 * Runs the command-line entry point in memory and checks the buchen command end to end through the
 * account file it writes. Each test gets a fresh temporary home and an account file with a
 * starting value and one completed booking. Every run passes a fixed today, 15.12.2026. The tests
 * then read the file back or run anzeigen. Amounts are stored in ten-thousandths of the account
 * currency: 10000000 is shown as 1000,00 DM and 855000 as 85,50 DM.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/cli.h"
#include "ledger/kontodatei.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

class CliBuchen : public ::testing::Test {
protected:
    TempVerzeichnis home;
    std::string pfad;

    void SetUp() override {
        // The overwrite flag 1 replaces any home left by the environment, so settings and registry
        // values land in this test's temporary directory only.
        setenv("VERDALO_HOME", home.pfad().c_str(), 1);
        pfad = home.datei("giro.vrd");
        Programmzustand z;
        // These two records are the file's records 1 and 2, so each booking a test adds becomes
        // record 3, 4 and so on.
        TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1),
                          Satz(SatzGetaetigt, Tag(2026, 12, 9), 855000, '-', 2026, 12, "Stadtwerke", "Strom", "EC")});
        KontodateiSpeichern(z, pfad);
    }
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
    Ergebnis Buchen(std::vector<std::string> optionen) {
        // A fixed today makes default dates and due standing orders reproducible; the options
        // follow the path so that each case adds only its own.
        std::vector<std::string> args = {"--heute", "15.12.2026", "buchen", pfad};
        args.insert(args.end(), optionen.begin(), optionen.end());
        return Lauf(args);
    }
};

TEST_F(CliBuchen, GetaetigteBuchungErscheintInDerAnzeigeUndDasAuszugsdatumWirdGemerkt) {
    auto r = Buchen({"--auszugsnr", "13", "--auszugsjahr", "2026", "--auszugsdatum", "14.12.2026", "--wertdatum",
                     "11.12.2026", "--art", "ÜB", "--empfaenger", "Vermieter", "--zweck", "Miete Dezember", "--soll",
                     "--betrag", "650"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.aus, "Getätigte Buchung hinzugefügt.\n");
    EXPECT_EQ(r.err, "");
    auto a = Lauf({"--heute", "15.12.2026", "anzeigen", pfad});
    ASSERT_EQ(a.code, 0) << a.err;
    // The second line's balance follows from the first: 914,50 - 650,00 = 264,50 DM, with --betrag
    // 650 and --soll making it a debit.
    EXPECT_NE(a.aus.find("12 / 2026\t09.12.2026\t09.12.2026\tEC\tStadtwerke\tStrom\t-\t85,50 DM\t914,50 DM\n"
                         "13 / 2026\t14.12.2026\t11.12.2026\tÜB\tVermieter\tMiete Dezember\t-\t650,00 DM\t264,50 DM\n"),
              std::string::npos)
        << a.aus;
    // The statement date is remembered: the next booking of statement 13 finds it.
    auto zweite = Buchen({"--auszugsnr", "13", "--wertdatum", "12.12.2026", "--betrag", "1"});
    ASSERT_EQ(zweite.code, 0) << zweite.err;
    auto datei = KontodateiLesen(pfad);
    ASSERT_EQ(datei.anzahl, 4);
    // Record 4 got no --auszugsdatum and no --auszugsjahr, yet carries the 14.12.2026 and the 2026
    // of the first booking of statement 13; without --soll it is a credit ('+').
    EXPECT_EQ(datei.tabelle[4].Auszugsdatum, Tag(2026, 12, 14));
    EXPECT_EQ(datei.tabelle[4].Auszugsjahr, 2026);
    EXPECT_EQ(datei.tabelle[4].SollHaben, '+');
}

TEST_F(CliBuchen, UngueltigeEingabeAendertNichts) {
    // Past the last examined day, so that opening the account books nothing.
    ASSERT_EQ(Lauf({"registry", "setzen", KontoSchluessel(pfad), "LM", "datum", "16.12.2026"}).code, 0);
    // The file's content before any case; every rejected booking must leave it exactly so, since
    // each case runs against the same file.
    const auto vorher = Lesen(pfad);
    struct Fall {
        std::vector<std::string> optionen;
        const char* meldung;
    } faelle[] = {
        {{"--auszugsnr", "1", "--betrag", "12a"}, "Fehler 164: Unzulässiger Betrag: 12a\n"},
        {{"--auszugsnr", "x", "--betrag", "1"}, "Fehler 172: Unzulässige Auszugsnummer: x\n"},
        {{"--auszugsnr", "1", "--auszugsjahr", "zwei", "--betrag", "1"}, "Fehler 174: Unzulässiges Auszugsjahr: zwei\n"},
        {{"--modus", "2", "--wertdatum", "30.02.2027", "--betrag", "1"}, "Fehler 169: Unzulässiges Wertdatum: 30.02.2027\n"},
        {{"--modus", "4", "--auszugsnr", "31", "--betrag", "1"},
         "Fehler 175: Unzulässiger Ausführungstag: 31 Bitte geben Sie einen Wert zwischen 1 und 30 ein.\n"},
    };
    for (const Fall& f : faelle) {
        auto r = Buchen(f.optionen);
        EXPECT_EQ(r.code, 1) << f.meldung;
        EXPECT_EQ(r.err, f.meldung);
        EXPECT_EQ(r.aus, "");
        EXPECT_EQ(Lesen(pfad), vorher) << f.meldung;
    }
    auto unbekannt = Buchen({"--betrag", "1", "--farbe", "rot"});
    // Unknown options and an unaccepted mode end with code 2, apart from the code 1 of invalid
    // values, and still write nothing.
    EXPECT_EQ(unbekannt.code, 2);
    EXPECT_NE(unbekannt.err.find("Unbekannte Option „--farbe“"), std::string::npos) << unbekannt.err;
    EXPECT_EQ(Lauf({"--heute", "15.12.2026", "buchen", pfad, "--modus", "3"}).code, 2);
    EXPECT_EQ(Lesen(pfad), vorher);
}

TEST_F(CliBuchen, DauerauftragTraegtFaelligeAusfuehrungenSofortEin) {
    ASSERT_EQ(Lauf({"registry", "setzen", KontoSchluessel(pfad), "LM", "datum", "16.12.2026"}).code, 0);
    // Execution day 20 entered on the 15th: the first execution becomes 20.12., which fell
    // due (one month ahead) on 20.11. and is caught up at once.
    auto r = Buchen({"--modus", "4", "--auszugsnr", "20", "--auszugsjahr", "alle 3 Monate", "--empfaenger",
                     "Versicherung", "--soll", "--betrag", "120"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.aus, "Dauerauftrag hinzugefügt; 1 fällige Ausführung als geplante Buchung eingetragen.\n");
    auto datei = KontodateiLesen(pfad);
    ASSERT_EQ(datei.anzahl, 4);
    bool auftrag = false, geplant = false;
    for (std::size_t i = 1; i <= datei.anzahl; ++i) {
        const TBuchung& b = datei.tabelle[i];
        if (b.Satzart == SatzDauerauftrag) {
            auftrag = true;
            // The interval text "alle 3 Monate" is stored as 3 in Auszugsjahr of the standing
            // order record.
            EXPECT_EQ(b.Auszugsjahr, 3);
            EXPECT_EQ(b.Auszugsnr, 20);
            EXPECT_EQ(b.Wertdatum, Tag(2026, 12, 20));
        }
        if (b.Satzart == SatzGeplant) {
            geplant = true;
            EXPECT_EQ(b.Wertdatum, Tag(2026, 12, 20));
            EXPECT_EQ(b.Absender.text(), "Versicherung");
            // The catch-up booking is a debit because of --soll: 120 becomes -1200000 in
            // ten-thousandths.
            EXPECT_EQ(b.vorzeichenBetrag(), -1200000);
        }
    }
    EXPECT_TRUE(auftrag);
    EXPECT_TRUE(geplant);
    // A given first execution is moved onto the execution day.
    auto zweiter = Buchen({"--modus", "4", "--auszugsnr", "20", "--wertdatum", "02.03.2027", "--betrag", "5"});
    ASSERT_EQ(zweiter.code, 0) << zweiter.err;
    EXPECT_EQ(zweiter.aus, "Dauerauftrag hinzugefügt.\n");
    // The order on 02.03.2027 lies in the future, so nothing is due and the message has no
    // catch-up part; its record 5 follows the order and catch-up of records 3 and 4.
    EXPECT_EQ(KontodateiLesen(pfad).tabelle[5].Wertdatum, Tag(2027, 3, 20));
}

TEST_F(CliBuchen, EuroBetragWirdInDieKontowaehrungUmgerechnet) {
    struct Fall {
        std::vector<std::string> optionen;
        std::int64_t betrag;
    } faelle[] = {
        {{"--modus", "2", "--betrag", "10,00", "--eur"}, 195583},
        {{"--modus", "2", "--betrag", "10,00"}, 100000},
    };
    // The two fixture records; each case appends one more to the same file, so the cases must run
    // in this order.
    std::uint16_t n = 2;
    for (const Fall& f : faelle) {
        auto r = Buchen(f.optionen);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.aus, "Geplante Buchung hinzugefügt.\n");
        auto datei = KontodateiLesen(pfad);
        ASSERT_EQ(datei.anzahl, ++n);
        EXPECT_EQ(datei.tabelle[n].Betrag, f.betrag);
        EXPECT_EQ(datei.tabelle[n].Wertdatum, Tag(2026, 12, 15));  // today by default
    }
}

TEST_F(CliBuchen, LangeTexteWerdenMitHinweisGekuerzt) {
    auto r = Buchen({"--modus", "2", "--zweck", std::string(55, 'z'), "--betrag", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Too long a text is a note, not an error: the code stays 0 and only the first 50 characters
    // are stored in record 3.
    EXPECT_EQ(r.err, "Hinweis: Verwendungszweck: Der Text ist länger als 50 Zeichen und wird gekürzt.\n");
    EXPECT_EQ(KontodateiLesen(pfad).tabelle[3].Verwendungszweck.text(), std::string(50, 'z'));
}

}  // namespace
}  // namespace verdalo
