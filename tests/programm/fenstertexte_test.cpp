/*
 * Checks the texts built from bookings and accounts. These are the input window title for each
 * mode, the delete question that names the booking's date, sender and amount, and the account list
 * rows that format each balance in the currency the registry holds for that account.
 */
#include "programm/fenstertexte.h"

#include <gtest/gtest.h>

#include "basis/zeichensatz.h"
#include "entry/eingabe.h"
#include "ledger/kontenverzeichnis.h"
#include "platform/registry.h"
#include "programm/kontenliste.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

TEST(Fenstertexte, EingabeFenstertitelSagtWasEingegebenWird) {
    EXPECT_EQ(EingabeFenstertitel(ModusGetaetigt), "Daten eingeben ...");
    EXPECT_EQ(EingabeFenstertitel(ModusGeplant), "Geplante Buchung eingeben ...");
    // A standing order shares the title of an executed booking; only the planned mode has its own
    // title.
    EXPECT_EQ(EingabeFenstertitel(ModusDauerauftrag), "Daten eingeben ...");
}

TEST(Fenstertexte, LoeschFrageNenntDieBuchung) {
    Einstellungen e;
    e.Eurokurs = 2;
    const std::string frage = "Wollen Sie wirklich den aktuellen Datensatz löschen?\n\n";
    struct Fall {
        TBuchung satz;
        Waehrungsanzeige anzeige;
        std::string text;
    };
    // Amounts are stored in ten-thousandths, so 500000 shows as 50,00. With Eurokurs 2 the euro
    // figure is the DM value halved: 123,46 DM gives 61,73 EUR, and 100000 (10,00 DM) gives 5,00
    // EUR. The sender is stored as CP1252 and comes back as UTF-8. An empty sender is named by a
    // fixed phrase, and the start balance shows "Startwert" in place of its date and name.
    const Fall faelle[] = {
        {Satz(SatzGetaetigt, Tag(2026, 12, 1), 500000, '-', 2026, 5, Utf8ZuCp1252("Bäcker").text, "Brot"), {}, "01.12.2026 · Bäcker · -50,00 DM"},
        {Satz(SatzGeplant, Tag(2026, 12, 24), 1234600, '+', 0, 1, "Oma"), {true, true, true, false},
         "24.12.2026 · Oma · 123,46 DM = 61,73 EUR"},
        {Satz(SatzGetaetigt, Tag(2026, 1, 2), 100000, '+'), {false, true, true, false},
         "02.01.2026 · ohne Empfänger/Absender · 5,00 EUR"},
        {Satz(SatzStartwert, DatumStartwert, 10000000, '+'), {}, "Startwert · 1.000,00 DM"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(LoeschFrage(f.satz, e, f.anzeige), frage + f.text);
}

TEST(Kontenliste, KontostandMitDerWaehrungDesKontos) {
    Testumgebung t;
    // The second file name holds a non-ASCII letter, so the currency lookup by file name must
    // match it exactly.
    const std::string giro = t.verzeichnis.datei("giro.vrd"), spar = t.verzeichnis.datei("spär.vrd");
    const auto datei = t.umgebung.pfade.kontenverzeichnis();
    KontoEintragen(datei, giro, "123", "Girokonto Müller", 12345678900);
    KontoEintragen(datei, spar, "", "Sparbuch", -50000);
    t.registry.schreiben(KontoSchluessel(spar), "Waehrung", Registrywert::Zeichenkette("EUR"));
    // The rows follow the order in which the accounts were entered.
    const auto zeilen = KontenlisteZeilen(KontenLaden(datei), t.registry);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].kontobezeichnung, "Girokonto Müller");
    EXPECT_EQ(zeilen[0].kontonummer, "123");
    // Nothing stored for the account: the default base currency.
    EXPECT_EQ(zeilen[0].kontostand, "1.234.567,90 DM");
    EXPECT_EQ(zeilen[0].dateiname, giro);
    // Only the second account has a stored currency, and its -50000 shows as -5,00 EUR.
    EXPECT_EQ(zeilen[1].kontostand, "-5,00 EUR");
    EXPECT_EQ(zeilen[1].dateiname, spar);
}

}  // namespace
}  // namespace verdalo
