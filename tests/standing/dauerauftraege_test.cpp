/*
 * Tests the standing-order logic. DauerauftragPruefen examines one day for one order and appends
 * at most one planned booking, whose value date lies one month later. GeplanteBuchungAnlegen fills
 * the next slot from the order. DauerauftragNachholen re-examines the 31 days before today after
 * an order is entered or changed. DauerauftraegeAusfuehren runs after loading: it examines every
 * day from the stored LM up to today, sorts the table, saves the file and stores the new LM under
 * the account's registry key. The tests trace the schedule day by day and what happens when the
 * table of MaxBuchungen slots is full.
 */
#include "standing/dauerauftraege.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basis/datum.h"
#include "basis/fehler.h"
#include "ledger/kontodatei.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using test::Mittag;
using test::Satz;
using test::TabelleSetzen;
using test::Tag;
using test::Testumgebung;

// Satz puts the interval and the order day in the fields where executed bookings keep Auszugsjahr
// and Auszugsnr (compare 1990 and 42 in the copy test), and it puts the first execution in the
// value date.
TBuchung Auftrag(std::uint16_t intervall, std::uint16_t tag, double ersteAusfuehrung,
                 const std::string& absender = "Vermieter", std::int64_t betrag = 6500000) {
    return Satz(SatzDauerauftrag, ersteAusfuehrung, betrag, '-', intervall, tag, absender, "Miete", "ÜB");
}

// Value dates of the planned bookings in slots 1..Anzahl, ascending, as text.
std::vector<std::string> GeplanteDaten(const Programmzustand& z) {
    std::vector<double> tage;
    for (std::size_t i = 1; i <= z.Anzahl; ++i)
        if (z.Buchungen[i].Satzart == SatzGeplant) tage.push_back(z.Buchungen[i].Wertdatum);
    std::sort(tage.begin(), tage.end());
    std::vector<std::string> texte;
    for (double t : tage) texte.push_back(DatumText(t));
    return texte;
}

std::size_t Zaehlen(const Programmzustand& z, std::uint8_t art) {
    std::size_t n = 0;
    for (std::size_t i = 1; i <= z.Anzahl; ++i)
        if (z.Buchungen[i].Satzart == art) ++n;
    return n;
}

// Removes a record the way the main window does: the last record moves into its slot.
void SatzLoeschen(Programmzustand& z, std::size_t slot) {
    // When slot equals Anzahl, the record is copied onto itself and then freed, which still
    // removes it. Resetting the last slot with FreierSatz leaves nothing of the moved record
    // beyond Anzahl.
    z.Buchungen[slot] = z.Buchungen[z.Anzahl];
    z.Buchungen[z.Anzahl] = FreierSatz();
    --z.Anzahl;
}

std::optional<double> GespeichertesLM(Testumgebung& t) {
    // LM is read under the key of the account file. An absent value gives nullopt, so a test can
    // tell an LM that was never stored from a stored one.
    auto w = t.registry.lesen(KontoSchluessel(t.zustand.Kontodatei), "LM");
    return w ? w->alsDouble() : std::nullopt;
}

// ---- The schedule: which examined day creates which planned booking ----

struct Fahrplan {
    const char* name;
    TBuchung auftrag;
    double von, bis;  // examined days, inclusive
    std::vector<std::pair<std::string, std::string>> erwartet;  // examined day -> value date
};

TEST(DauerauftragPruefen, ErzeugtGeplanteBuchungenNachFahrplan) {
    // An examined day equal to the order day creates the booking for the same day of the next
    // month, if that month lies in the order's interval sequence counted from the first execution
    // and the value date is not too early. Example: first execution 15.06, so examining 15.03 and
    // 15.04 gives nothing and 15.05 gives 15.06. A value date one day before the first execution
    // still counts; two days before does not. A missing day such as 30.02 becomes 01.03. Interval
    // 5 and interval 0 create nothing.
    const std::vector<Fahrplan> faelle = {
        {"monatlich, erste Ausführung im Folgemonat", Auftrag(1, 15, Tag(1999, 4, 15)), Tag(1999, 3, 10),
         Tag(1999, 3, 20), {{"15.03.1999", "15.04.1999"}}},
        {"monatlich, erste Ausführung erst im Juni", Auftrag(1, 15, Tag(1999, 6, 15)), Tag(1999, 3, 1),
         Tag(1999, 5, 31), {{"15.05.1999", "15.06.1999"}}},
        // Orders from files written elsewhere may start on another day than their own.
        {"erste Ausführung einen Tag nach dem Vergleichsdatum", Auftrag(1, 15, Tag(1999, 4, 16)),
         Tag(1999, 3, 1), Tag(1999, 3, 31), {{"15.03.1999", "15.04.1999"}}},
        {"erste Ausführung zwei Tage nach dem Vergleichsdatum", Auftrag(1, 15, Tag(1999, 4, 17)),
         Tag(1999, 3, 1), Tag(1999, 4, 30), {{"15.04.1999", "15.05.1999"}}},
        {"alle 3 Monate ab Januar", Auftrag(3, 10, Tag(2000, 1, 10)), Tag(1999, 11, 1), Tag(2000, 3, 31),
         {{"10.12.1999", "10.01.2000"}, {"10.03.2000", "10.04.2000"}}},
        {"alle 2 Monate ab Februar", Auftrag(2, 5, Tag(2000, 2, 5)), Tag(2000, 1, 1), Tag(2000, 12, 31),
         {{"05.01.2000", "05.02.2000"},
          {"05.03.2000", "05.04.2000"},
          {"05.05.2000", "05.06.2000"},
          {"05.07.2000", "05.08.2000"},
          {"05.09.2000", "05.10.2000"},
          {"05.11.2000", "05.12.2000"}}},
        {"alle 6 Monate ab Juli, über den Jahreswechsel", Auftrag(6, 1, Tag(2000, 7, 1)), Tag(2000, 1, 1),
         Tag(2001, 6, 30),
         {{"01.06.2000", "01.07.2000"}, {"01.12.2000", "01.01.2001"}, {"01.06.2001", "01.07.2001"}}},
        {"Tag 30: aus dem 30. Februar wird der 1. März, für den 30. März nichts",
         Auftrag(1, 30, Tag(2001, 1, 30)), Tag(2001, 1, 1), Tag(2001, 3, 31),
         {{"30.01.2001", "01.03.2001"}, {"30.03.2001", "30.04.2001"}}},
        {"Tag 29 im Schaltjahr", Auftrag(1, 29, Tag(2004, 1, 29)), Tag(2004, 1, 1), Tag(2004, 2, 29),
         {{"29.01.2004", "29.02.2004"}, {"29.02.2004", "29.03.2004"}}},
        {"Tag 31 aus einer fremden Datei fällt auf den Monatsersten danach",
         Auftrag(1, 31, Tag(2001, 1, 31)), Tag(2001, 1, 1), Tag(2001, 3, 31),
         {{"31.01.2001", "01.03.2001"}, {"31.03.2001", "01.05.2001"}}},
        {"jährlich, in jedem Jahr", Auftrag(12, 20, Tag(1999, 5, 20)), Tag(1999, 1, 1), Tag(2001, 12, 31),
         {{"20.04.1999", "20.05.1999"}, {"20.04.2000", "20.05.2000"}, {"20.04.2001", "20.05.2001"}}},
        {"jährlich im Januar, gebucht im Dezember davor", Auftrag(12, 10, Tag(2000, 1, 10)),
         Tag(1999, 11, 1), Tag(2001, 12, 31),
         {{"10.12.1999", "10.01.2000"}, {"10.12.2000", "10.01.2001"}, {"10.12.2001", "10.01.2002"}}},
        {"unbekanntes Intervall", Auftrag(5, 10, Tag(2000, 1, 10)), Tag(1999, 12, 1), Tag(2000, 12, 31), {}},
        {"Intervall 0", Auftrag(0, 10, Tag(2000, 1, 10)), Tag(1999, 12, 1), Tag(2000, 12, 31), {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Programmzustand z;
        TabelleSetzen(z, {f.auftrag});
        std::vector<std::pair<std::string, std::string>> erzeugt;
        // One call per day over the inclusive range. A new booking is read from slot Anzahl, where
        // it is appended, and each day may add at most one.
        for (double tag = f.von; tag <= f.bis; tag += 1) {
            const auto vorher = z.Anzahl;
            ASSERT_TRUE(DauerauftragPruefen(z, f.auftrag, tag));
            ASSERT_LE(z.Anzahl, vorher + 1);
            if (z.Anzahl > vorher)
                erzeugt.emplace_back(DatumText(tag), DatumText(z.Buchungen[z.Anzahl].Wertdatum));
        }
        EXPECT_EQ(erzeugt, f.erwartet);
    }
}

TEST(DauerauftragPruefen, NurSatzart4IstEinDauerauftrag) {
    // Every other record type, including the bare 3, succeeds without adding a record, although
    // the same record as a standing order would be due on the examined 15.03.
    const std::initializer_list<std::uint8_t> andereArten{SatzStartwert, SatzGetaetigt, SatzGeplant, 3, SatzFrei};
    for (std::uint8_t art : andereArten) {
        SCOPED_TRACE(static_cast<int>(art));
        TBuchung satz = Auftrag(1, 15, Tag(1999, 1, 15));
        satz.Satzart = art;
        Programmzustand z;
        TabelleSetzen(z, {satz});
        EXPECT_TRUE(DauerauftragPruefen(z, satz, Tag(1999, 3, 15)));
        EXPECT_EQ(z.Anzahl, 1);
    }
}

// ---- The planned booking itself ----

TEST(GeplanteBuchungAnlegen, KopiertTexteUndBetragUndLaesstUebrigeFelderDesPlatzes) {
    Programmzustand z;
    TBuchung auftrag = Auftrag(1, 15, Tag(1999, 4, 15), "Hausverwaltung Kühn", 123456789);
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(1999, 1, 4), 10000), auftrag});
    // Slot 3, the first free one, is preloaded with a filled free record, so the test can see
    // which fields the new booking overwrites.
    TBuchung alt = Satz(SatzFrei, Tag(1990, 1, 1), 7, '+', 1990, 42);
    alt.Auszugsdatum = Tag(1991, 2, 2);
    alt.Buchungsdatum = Tag(1992, 3, 3);
    z.Buchungen[3] = alt;

    ASSERT_TRUE(GeplanteBuchungAnlegen(z, auftrag, 4, 1999));

    // Type, value date (the order day in the given month and year), texts, sign and amount come
    // from the order. Auszugsjahr, Auszugsnr and both other dates keep the slot's old values, so
    // the order's interval and day are not carried over.
    ASSERT_EQ(z.Anzahl, 3);
    const TBuchung& neu = z.Buchungen[3];
    EXPECT_EQ(neu.Satzart, SatzGeplant);
    EXPECT_EQ(neu.Wertdatum, Tag(1999, 4, 15));
    EXPECT_EQ(neu.Buchungsart.text(), "ÜB");
    EXPECT_EQ(neu.Absender.text(), "Hausverwaltung Kühn");
    EXPECT_EQ(neu.Verwendungszweck.text(), "Miete");
    EXPECT_EQ(neu.SollHaben, '-');
    EXPECT_EQ(neu.Betrag, 123456789);
    EXPECT_EQ(neu.Auszugsjahr, 1990);
    EXPECT_EQ(neu.Auszugsnr, 42);
    EXPECT_EQ(neu.Auszugsdatum, Tag(1991, 2, 2));
    EXPECT_EQ(neu.Buchungsdatum, Tag(1992, 3, 3));
}

TEST(GeplanteBuchungAnlegen, NichtExistierenderTagWirdZumErstenDesFolgemonats) {
    struct Fall {
        std::uint16_t tag;
        unsigned monat;
        int jahr;
        const char* erwartet;
    };
    // A missing day goes to the first of the next month, not to the day reached by counting on:
    // 30.02.2001 gives 01.03 rather than 02.03, and 31.11 gives 01.12. A 29.02 exists only in
    // 2004, and days that exist stay as they are.
    for (const Fall& f : {Fall{30, 2, 2001, "01.03.2001"}, Fall{29, 2, 2001, "01.03.2001"},
                          Fall{29, 2, 2004, "29.02.2004"}, Fall{31, 11, 2001, "01.12.2001"},
                          Fall{31, 12, 2001, "31.12.2001"}, Fall{30, 4, 2001, "30.04.2001"}}) {
        SCOPED_TRACE(f.erwartet);
        Programmzustand z;
        ASSERT_TRUE(GeplanteBuchungAnlegen(z, Auftrag(1, f.tag, Tag(2000, 1, 1)), f.monat, f.jahr));
        EXPECT_EQ(DatumText(z.Buchungen[1].Wertdatum), f.erwartet);
    }
}

TEST(GeplanteBuchungAnlegen, VolleTabelleBleibtUnveraendert) {
    Programmzustand z;
    // With all MaxBuchungen slots taken, both the direct call and an examination that is due
    // (01.01.2000 for 01.02.2000) return false, and the count stays.
    std::vector<TBuchung> saetze(MaxBuchungen, Satz(SatzGetaetigt, Tag(2000, 1, 1), 100));
    TabelleSetzen(z, saetze);
    EXPECT_FALSE(GeplanteBuchungAnlegen(z, Auftrag(1, 1, Tag(2000, 1, 1)), 2, 2000));
    EXPECT_EQ(z.Anzahl, MaxBuchungen);
    EXPECT_EQ(Zaehlen(z, SatzGeplant), 0u);
    EXPECT_FALSE(DauerauftragPruefen(z, Auftrag(1, 1, Tag(2000, 1, 1)), Tag(2000, 1, 1)));
}

// ---- The catch-up after entering or changing an order ----

TEST(DauerauftragNachholen, PrueftDie31TageVorHeute) {
    struct Fall {
        const char* name;
        TBuchung auftrag;
        double heute;
        std::vector<std::string> erwartet;
    };
    // The catch-up examines the 31 days before today, not today itself. At 01.04.2001 it starts at
    // 01.03, whose booking is 01.04. At 02.04 it starts at 02.03, so 01.04 is the only due day,
    // giving 01.05. An order first executed today, 15.03, is caught by examining 15.02.
    const std::vector<Fall> faelle = {
        // Today itself was examined by the pass at loading, so the catch-up leaves it out.
        {"am eigenen Ausführungstag eingegeben", Auftrag(1, 15, Tag(1999, 4, 15)), Mittag(1999, 3, 15), {}},
        {"erste Ausführung heute", Auftrag(1, 15, Tag(1999, 3, 15)), Mittag(1999, 3, 15), {"15.03.1999"}},
        {"heute minus 31 Tage gehört dazu", Auftrag(1, 1, Tag(2001, 1, 1)), Mittag(2001, 4, 1), {"01.04.2001"}},
        {"heute minus 32 Tage nicht mehr", Auftrag(1, 1, Tag(2001, 1, 1)), Mittag(2001, 4, 2), {"01.05.2001"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Programmzustand z;
        TabelleSetzen(z, {f.auftrag});
        EXPECT_TRUE(DauerauftragNachholen(z, f.auftrag, f.heute));
        EXPECT_EQ(GeplanteDaten(z), f.erwartet);
    }
}

TEST(DauerauftragNachholen, JedeAenderungHoltErneutNach) {
    Programmzustand z;
    TBuchung auftrag = Auftrag(1, 15, Tag(1999, 3, 15));
    TabelleSetzen(z, {auftrag});
    // The catch-up keeps no record of earlier runs: both runs examine 15.03 and each adds a
    // booking for 15.04, so the duplicate stays.
    ASSERT_TRUE(DauerauftragNachholen(z, auftrag, Mittag(1999, 3, 20)));
    ASSERT_TRUE(DauerauftragNachholen(z, auftrag, Mittag(1999, 3, 25)));
    EXPECT_EQ(GeplanteDaten(z), (std::vector<std::string>{"15.04.1999", "15.04.1999"}));
}

TEST(DauerauftragNachholen, MeldetVolleTabelleUndBehaeltDasBisherige) {
    Programmzustand z;
    // MaxBuchungen - 2 executed bookings plus the order leave exactly one free slot.
    std::vector<TBuchung> saetze(MaxBuchungen - 2, Satz(SatzGetaetigt, Tag(2001, 1, 1), 100));
    TBuchung auftrag = Auftrag(1, 1, Tag(2001, 1, 1));
    saetze.push_back(auftrag);
    TabelleSetzen(z, saetze);
    // Due on 01.04 and 01.05: the first fits, the second does not.
    EXPECT_FALSE(DauerauftragNachholen(z, auftrag, Mittag(2001, 5, 2)));
    EXPECT_EQ(z.Anzahl, MaxBuchungen);
    // The booking made before the table filled is kept, because the catch-up does not undo earlier
    // days when a later one fails.
    EXPECT_EQ(GeplanteDaten(z), (std::vector<std::string>{"01.05.2001"}));
}

// ---- The pass after loading ----

class DauerauftraegeAusfuehrenTest : public ::testing::Test {
protected:
    // Each test here uses an account file in the temporary folder, which the pass writes and under
    // whose key LM is stored.
    void SetUp() override { t.zustand.Kontodatei = t.verzeichnis.datei("giro.vrd"); }

    void Ausfuehren() { DauerauftraegeAusfuehren(t.zustand, t.umgebung); }

    Testumgebung t;
    // Declared after t, so the reference binds to a state that is already built.
    Programmzustand& z = t.zustand;
};

TEST_F(DauerauftraegeAusfuehrenTest, BuchtFaelligeTageBisHeuteUndSpeichert) {
    TBuchung auftrag = Auftrag(1, 15, Tag(1999, 4, 15));
    TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 100000, '+', 1960, 1),
                      Satz(SatzGetaetigt, Tag(1999, 3, 2), 25000, '-', 1999, 3, "Bäcker"), auftrag});
    // With LM 10.03 and now 20.03 at noon, days 10.03 to 20.03 are examined and the 15th gives
    // 15.04. LM becomes 21.03, the first day not yet examined, both in memory and in the registry.
    z.einstellungen.LM = Tag(1999, 3, 10);
    t.uhr.stellen(Mittag(1999, 3, 20));

    Ausfuehren();

    EXPECT_EQ(GeplanteDaten(z), std::vector<std::string>{"15.04.1999"});
    EXPECT_EQ(z.Anzahl, 4);
    EXPECT_EQ(z.einstellungen.LM, Tag(1999, 3, 21));
    EXPECT_EQ(GespeichertesLM(t), Tag(1999, 3, 21));
    EXPECT_TRUE(t.plattform.meldungen.empty());

    // Sorted: the planned booking comes before the standing order.
    std::vector<std::uint8_t> arten;
    for (std::size_t i = 1; i <= z.Anzahl; ++i) arten.push_back(z.Buchungen[i].Satzart);
    EXPECT_EQ(arten, (std::vector<std::uint8_t>{SatzStartwert, SatzGetaetigt, SatzGeplant, SatzDauerauftrag}));

    // The file holds the sorted table, in group order.
    GeleseneKontodatei datei = KontodateiLesen(z.Kontodatei);
    ASSERT_EQ(datei.anzahl, 4);
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(datei.tabelle[i], z.Buchungen[i]) << i;
    EXPECT_EQ(datei.tabelle[4], auftrag);

    // Loading again on the same day examines nothing.
    const auto dateiVorher = test::Lesen(z.Kontodatei);
    // With LM 21.03 beyond today nothing is examined, and the file's bytes are unchanged, so the
    // pass does not rewrite it.
    Ausfuehren();
    EXPECT_EQ(z.Anzahl, 4);
    EXPECT_EQ(z.einstellungen.LM, Tag(1999, 3, 21));
    EXPECT_EQ(test::Lesen(z.Kontodatei), dateiVorher);
}

TEST_F(DauerauftraegeAusfuehrenTest, OhneNeueBuchungBleibtDieDateiUnberuehrt) {
    // The first execution is 15.06, so nothing is due in March. The file is never written, yet LM
    // still advances and is stored.
    TabelleSetzen(z, {Auftrag(1, 15, Tag(1999, 6, 15))});
    z.einstellungen.LM = Tag(1999, 3, 10);
    t.uhr.stellen(Mittag(1999, 3, 20));

    Ausfuehren();

    EXPECT_EQ(z.Anzahl, 1);
    EXPECT_FALSE(std::filesystem::exists(z.Kontodatei));
    EXPECT_EQ(GespeichertesLM(t), Tag(1999, 3, 21));
}

TEST_F(DauerauftraegeAusfuehrenTest, NichtGespeicherteBuchungenWerdenBeimNaechstenLaufErneutAngelegt) {
    // The folder is missing, so saving throws DateiFehler and the stored LM stays 10.03; the next
    // run examines 15.03 again instead of losing that booking.
    z.Kontodatei = (t.verzeichnis.pfad() / "fehlt" / "giro.vrd").string();
    TabelleSetzen(z, {Auftrag(1, 15, Tag(1999, 4, 15))});
    z.einstellungen.LM = Tag(1999, 3, 10);
    t.uhr.stellen(Mittag(1999, 3, 20));

    EXPECT_THROW(Ausfuehren(), DateiFehler);
    EXPECT_EQ(GespeichertesLM(t), Tag(1999, 3, 10));

    // Once the folder exists, a new load books the same day again.
    std::filesystem::create_directory(t.verzeichnis.pfad() / "fehlt");
    // Resetting the table drops whatever the failed run left in memory, so the file's count of 2
    // is the order plus this run's single booking.
    TabelleSetzen(z, {Auftrag(1, 15, Tag(1999, 4, 15))});
    Ausfuehren();
    EXPECT_EQ(GeplanteDaten(z), std::vector<std::string>{"15.04.1999"});
    EXPECT_EQ(KontodateiLesen(z.Kontodatei).anzahl, 2);
    EXPECT_EQ(GespeichertesLM(t), Tag(1999, 3, 21));
}

TEST_F(DauerauftraegeAusfuehrenTest, HeuteWirdAbMitternachtGeprueft) {
    TabelleSetzen(z, {Auftrag(1, 15, Tag(1999, 1, 15))});
    z.einstellungen.LM = Tag(1999, 3, 15);
    // At 00:00 on 15.03 with LM 15.03, today is examined from its first moment: 15.03 gives 15.04
    // and LM becomes 16.03.
    t.uhr.stellen(Tag(1999, 3, 15));  // 00:00

    Ausfuehren();

    EXPECT_EQ(GeplanteDaten(z), std::vector<std::string>{"15.04.1999"});
    EXPECT_EQ(z.einstellungen.LM, Tag(1999, 3, 16));
}

TEST_F(DauerauftraegeAusfuehrenTest, ErsterLaufBeginntEinenMonatZurueck) {
    struct Fall {
        double jetzt;
        std::uint16_t tagVorStart, tagStart;  // order days: the day before the start and the start day
        std::vector<std::string> erwartet;
    };
    // LM 0 means no earlier run, so the pass starts on the same day one month back, or on the last
    // day of a shorter month. Orders on the day before the start and on the start day show the
    // boundary. At 15.01.2001 the start is 15.12.2000, so day 15 books 15.01 and 15.02, and day 14
    // books only 14.02 because 14.12 lies before the start.
    const std::vector<Fall> faelle = {
        // January: the same day of December of the previous year.
        {Mittag(2001, 1, 15), 14, 15, {"15.01.2001", "14.02.2001", "15.02.2001"}},
        // 31 March: back to the last day of February.
        {Mittag(2001, 3, 31), 27, 28, {"28.03.2001", "27.04.2001", "28.04.2001"}},
        {Mittag(2004, 3, 31), 28, 29, {"29.03.2004", "28.04.2004", "29.04.2004"}},
        {Mittag(2001, 7, 20), 19, 20, {"20.07.2001", "19.08.2001", "20.08.2001"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(DatumText(f.jetzt));
        Testumgebung te;
        te.zustand.Kontodatei = te.verzeichnis.datei("neu.vrd");
        TabelleSetzen(te.zustand,
                      {Auftrag(1, f.tagVorStart, Tag(1990, 1, 1)), Auftrag(1, f.tagStart, Tag(1990, 1, 1))});
        te.uhr.stellen(f.jetzt);
        ASSERT_EQ(te.zustand.einstellungen.LM, 0.0);

        DauerauftraegeAusfuehren(te.zustand, te.umgebung);

        EXPECT_EQ(GeplanteDaten(te.zustand), f.erwartet);
        EXPECT_EQ(te.zustand.einstellungen.LM, std::floor(f.jetzt) + 1);
        EXPECT_EQ(GespeichertesLM(te), std::floor(f.jetzt) + 1);
    }
}

// A table of 2499 records: executed bookings and the given standing orders.
std::vector<TBuchung> FastVoll(const std::vector<TBuchung>& auftraege) {
    // Every record except the given orders is an executed booking, which leaves one slot free.
    std::vector<TBuchung> saetze(MaxBuchungen - 1 - auftraege.size(), Satz(SatzGetaetigt, Tag(2001, 1, 2), 100));
    saetze.insert(saetze.end(), auftraege.begin(), auftraege.end());
    return saetze;
}

void ZweiGetaetigteLoeschen(Programmzustand& z) {
    // Removes the first two executed bookings found from slot 1 onward. Each removal moves the
    // last record forward, so the freed slots end up at the top.
    for (int n = 0; n < 2; ++n) {
        std::size_t i = 1;
        while (z.Buchungen[i].Satzart != SatzGetaetigt) ++i;
        SatzLoeschen(z, i);
    }
}

TEST_F(DauerauftraegeAusfuehrenTest, VolleTabelleBehaeltFruehereTageUndHoltDenRestSpaeterNach) {
    // Orders on days 10 and 12, LM 09.05, now 13.05. The 10th fills the free slot and the 12th
    // fails, so the pass stops with LM 12.05 and that day unexamined. It saves what was booked and
    // shows one message with the three phrases checked below.
    TabelleSetzen(z, FastVoll({Auftrag(1, 10, Tag(2001, 1, 10), "A"), Auftrag(1, 12, Tag(2001, 1, 12), "B")}));
    z.einstellungen.LM = Tag(2001, 5, 9);
    t.uhr.stellen(Mittag(2001, 5, 13));

    Ausfuehren();

    // 10.05 fills the last slot, 12.05 finds no room.
    EXPECT_EQ(z.Anzahl, MaxBuchungen);
    EXPECT_EQ(GeplanteDaten(z), std::vector<std::string>{"10.06.2001"});
    EXPECT_EQ(z.einstellungen.LM, Tag(2001, 5, 12));
    EXPECT_EQ(GespeichertesLM(t), Tag(2001, 5, 12));
    EXPECT_EQ(KontodateiLesen(z.Kontodatei).anzahl, MaxBuchungen);
    ASSERT_EQ(t.plattform.meldungen.size(), 1u);
    EXPECT_NE(t.plattform.meldungen[0].find("voll"), std::string::npos);
    EXPECT_NE(t.plattform.meldungen[0].find("2500"), std::string::npos);
    EXPECT_NE(t.plattform.meldungen[0].find("sobald wieder Platz ist"), std::string::npos);

    // The user frees room; the next pass books 12.05 once and goes on.
    ZweiGetaetigteLoeschen(z);
    // The next day, with two slots freed, days 12.05 to 14.05 are examined. B's booking for 12.06
    // is made once, and no second message comes. The count is MaxBuchungen - 1: two removals and
    // one new booking.
    t.uhr.stellen(Mittag(2001, 5, 14));
    Ausfuehren();

    EXPECT_EQ(GeplanteDaten(z), (std::vector<std::string>{"10.06.2001", "12.06.2001"}));
    EXPECT_EQ(z.Anzahl, MaxBuchungen - 1);
    EXPECT_EQ(z.einstellungen.LM, Tag(2001, 5, 15));
    EXPECT_EQ(t.plattform.meldungen.size(), 1u);
    EXPECT_EQ(KontodateiLesen(z.Kontodatei).anzahl, MaxBuchungen - 1);
}

TEST_F(DauerauftraegeAusfuehrenTest, VolleTabelleNimmtDenAngebrochenenTagGanzZurueck) {
    // Both orders fall on the 10th. A's booking fits and B's does not, so the pass takes A's back
    // too and restores the last slot. LM stays 10.05, nothing new is kept, and the file is never
    // written.
    TabelleSetzen(z, FastVoll({Auftrag(1, 10, Tag(2001, 1, 10), "A"), Auftrag(1, 10, Tag(2001, 1, 10), "B")}));
    const TBuchung letzterPlatz = z.Buchungen[MaxBuchungen];
    z.einstellungen.LM = Tag(2001, 5, 9);
    t.uhr.stellen(Mittag(2001, 5, 13));

    Ausfuehren();

    // A's booking of 10.05 fitted, B's did not: neither stays.
    EXPECT_EQ(z.Anzahl, MaxBuchungen - 1);
    EXPECT_EQ(Zaehlen(z, SatzGeplant), 0u);
    EXPECT_EQ(z.Buchungen[MaxBuchungen], letzterPlatz);
    EXPECT_EQ(z.einstellungen.LM, Tag(2001, 5, 10));
    EXPECT_EQ(GespeichertesLM(t), Tag(2001, 5, 10));
    EXPECT_FALSE(std::filesystem::exists(z.Kontodatei));
    EXPECT_EQ(t.plattform.meldungen.size(), 1u);

    // With the clock still at 13.05 and room freed, days 10.05 to 13.05 are examined. Both orders
    // book 10.06, LM becomes 14.05, and no further message comes.
    ZweiGetaetigteLoeschen(z);
    Ausfuehren();

    std::vector<std::string> absender;
    for (std::size_t i = 1; i <= z.Anzahl; ++i)
        if (z.Buchungen[i].Satzart == SatzGeplant) absender.push_back(z.Buchungen[i].Absender.text());
    std::sort(absender.begin(), absender.end());
    EXPECT_EQ(absender, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(GeplanteDaten(z), (std::vector<std::string>{"10.06.2001", "10.06.2001"}));
    EXPECT_EQ(z.einstellungen.LM, Tag(2001, 5, 14));
    EXPECT_EQ(t.plattform.meldungen.size(), 1u);
}

}  // namespace
}  // namespace verdalo
