/*
 * Drives opening, creating and reopening account files end to end against a Testumgebung. A
 * fixture writes one account file and its registry keys, and each test calls the opening functions
 * and checks the program state, the file on disk, the registry and the account directory. File
 * dialog and yes/no answers are queued on the test platform in advance and used in call order. A
 * failed opening is expected to leave the account that was open untouched. The last tests delete a
 * booking by grid row and check that the file is rewritten, or that the table stays as it was when
 * writing fails.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "basis/fehler.h"
#include "ledger/kontenverzeichnis.h"
#include "ledger/kontodatei.h"
#include "platform/atomare_datei.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmlauf.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// Each test gets a fresh Testumgebung; z is the program state inside it, and giro is a path in the
// test directory.
class KontoOeffnen : public ::testing::Test {
protected:
    Testumgebung t;
    Programmzustand& z = t.zustand;
    std::string giro = t.verzeichnis.datei("giro.vrd");

    void SetUp() override {
        // The clock is fixed, so the standing order's due day of 10.12. lies between the stored
        // last examination and today on every run.
        t.uhr.stellen(Mittag(2026, 12, 12));
        Programmzustand konto;
        TabelleSetzen(konto, {Satz(SatzGetaetigt, Tag(2026, 12, 1), 50000, '-', 2026, 5, "Bäcker"),
                              Satz(SatzStartwert, DatumStartwert, 1000000, '+', 1960, 1),
                              Satz(SatzDauerauftrag, Tag(2026, 12, 10), 20000, '-', 1, 10, "Verein", "Beitrag")});
        // Only the file is written; z stays empty, so every test has to open the account through
        // the code under test.
        KontodateiSpeichern(konto, giro);
        // The account was last examined on 09.12.; the order is due on the 10th.
        t.registry.schreiben(KontoSchluessel(giro), "LM", Registrywert::Double(Tag(2026, 12, 9)));
        t.registry.schreiben(KontoSchluessel(giro), "Waehrung", Registrywert::Zeichenkette("EUR"));
        t.registry.schreiben(KontoSchluessel(giro), "Kontobezeichnung", Registrywert::Zeichenkette("Girokonto"));
    }

    // Reads the file the main key remembers as the last account, or an empty string when none is
    // stored.
    std::string GemerkteDatei() {
        auto w = t.registry.lesen(HauptSchluessel, "Datei");
        return w ? w->text : "";
    }
};

TEST_F(KontoOeffnen, BekanntesKontoMitVollemPfad) {
    auto a = BekanntesKontoOeffnen(z, t.umgebung, giro);
    ASSERT_TRUE(a);
    // A successful opening reports no general error.
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
    EXPECT_EQ(z.Kontodatei, giro);
    EXPECT_EQ(GemerkteDatei(), giro);
    EXPECT_EQ(z.einstellungen.Waehrung, "EUR");
    // Sorted: start balance first; the standing order created the planned booking of 10.01.
    ASSERT_EQ(z.Anzahl, 4);
    EXPECT_EQ(z.Buchungen[1].Satzart, SatzStartwert);
    EXPECT_EQ(z.Buchungen[3].Satzart, SatzGeplant);
    EXPECT_EQ(a->StringGrid2.zeilen.zelle(1, 0), "10.01.2027");
    // The added planned booking is also in the file, so opening wrote the account back.
    EXPECT_EQ(KontodateiLesen(giro).anzahl, 4);
    EXPECT_EQ(a->summen.ESumme, "95,00 EUR");
    // The directory knows the account with its balance.
    auto k = KontenLaden(t.umgebung.pfade.kontenverzeichnis());
    ASSERT_EQ(k.KontenTabelle.size(), 1u);
    EXPECT_EQ(k.KontenTabelle[0].Dateiname.text(), giro);
    EXPECT_EQ(k.KontenTabelle[0].Kontobezeichnung.text(), "Girokonto");
    // The balance 1000000 − 50000 = 950000, the same value shown as 95,00 EUR, so the planned
    // booking does not count in it.
    EXPECT_EQ(k.KontenTabelle[0].Kontostand, 950000);

    // Opening again adds nothing: the day is examined, the directory entry refreshed.
    ASSERT_TRUE(BekanntesKontoOeffnen(z, t.umgebung, giro));
    EXPECT_EQ(z.Anzahl, 4);
    EXPECT_EQ(KontenLaden(t.umgebung.pfade.kontenverzeichnis()).KontenTabelle.size(), 1u);
}

TEST_F(KontoOeffnen, DateinameOhneVerzeichnisLiegtImDatenverzeichnis) {
    // Called first, so that a bare file name resolves to the same file as the full giro path.
    ProgrammpfadMerken(z, t.umgebung);
    ASSERT_TRUE(BekanntesKontoOeffnen(z, t.umgebung, "giro.vrd"));
    EXPECT_EQ(z.Kontodatei, giro);
}

TEST_F(KontoOeffnen, UnlesbareDateiLaesstDasOffeneKontoStehen) {
    ASSERT_TRUE(BekanntesKontoOeffnen(z, t.umgebung, giro));
    const Programmzustand vorher = z;
    auto kaputt = t.verzeichnis.datei("kaputt.vrd");
    std::vector<std::uint8_t> bytes(140, 0);
    bytes[66] = 200;  // purpose length beyond 50
    Schreiben(kaputt, bytes);
    // A corrupt file and a missing one must both fail alike. The open account, its records, its
    // currency and the remembered file stay as they were, and the error text names the file.
    for (const std::string& datei : {kaputt, t.verzeichnis.datei("weg.vrd")}) {
        EXPECT_FALSE(BekanntesKontoOeffnen(z, t.umgebung, datei));
        ASSERT_FALSE(t.plattform.allgemeineFehler.empty());
        EXPECT_NE(t.plattform.allgemeineFehler.back().find(datei), std::string::npos);
        EXPECT_EQ(z.Kontodatei, giro);
        EXPECT_EQ(z.Anzahl, vorher.Anzahl);
        EXPECT_EQ(z.einstellungen.Waehrung, "EUR");
        for (std::size_t i = 1; i <= z.Anzahl; ++i) EXPECT_EQ(z.Buchungen[i], vorher.Buchungen[i]);
        EXPECT_EQ(GemerkteDatei(), giro);
    }
    // The failed attempts add no directory entry.
    EXPECT_EQ(KontenLaden(t.umgebung.pfade.kontenverzeichnis()).KontenTabelle.size(), 1u);
}

TEST_F(KontoOeffnen, UeberDialog) {
    // The first dialog call is cancelled and the second returns giro.
    t.plattform.dateiAntworten = {std::nullopt, giro};
    EXPECT_FALSE(KontoOeffnenUeberDialog(z, t.umgebung));  // cancelled
    EXPECT_TRUE(z.Kontodatei.empty());
    ASSERT_TRUE(KontoOeffnenUeberDialog(z, t.umgebung));
    EXPECT_EQ(z.Kontodatei, giro);
    // Both calls showed the dialog; the first is checked for title, filter and default extension.
    ASSERT_EQ(t.plattform.dialoge.size(), 2u);
    EXPECT_EQ(t.plattform.dialoge[0].titel, "Kontodatei öffnen ...");
    EXPECT_EQ(t.plattform.dialoge[0].filter, "Verdalo - Kontodateien|*.kb; *.vrd");
    EXPECT_EQ(t.plattform.dialoge[0].standardEndung, "vrd");
}

TEST_F(KontoOeffnen, GrossgeschriebenesKbWirdNichtUmgewandelt) {
    // A ".KB" file is read as an account file of the current format.
    std::filesystem::copy_file(giro, t.verzeichnis.datei("alt.KB"));
    t.plattform.dateiAntworten = {t.verzeichnis.datei("alt.KB")};
    ASSERT_TRUE(KontoOeffnenUeberDialog(z, t.umgebung));
    EXPECT_EQ(z.Kontodatei, t.verzeichnis.datei("alt.KB"));
    EXPECT_FALSE(std::filesystem::exists(t.verzeichnis.datei("alt.vrd")));
}

TEST_F(KontoOeffnen, KbOhneBegleitdateiMeldetFehlerUndOeffnetNichts) {
    // An empty file with a lower-case .kb extension is treated as an old file that needs a
    // companion .kb2, which is named in the one error shown.
    Schreiben(t.verzeichnis.datei("alt.kb"), {});
    t.plattform.dateiAntworten = {t.verzeichnis.datei("alt.kb")};
    EXPECT_FALSE(KontoOeffnenUeberDialog(z, t.umgebung));
    ASSERT_EQ(t.plattform.allgemeineFehler.size(), 1u);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("alt.kb2"), std::string::npos);
    EXPECT_TRUE(z.Kontodatei.empty());
}

// "verdalo alt.kb" from the file manager converts as the open dialog does.
TEST_F(KontoOeffnen, AltdateiVonAussenWirdUmgewandelt) {
    Schreiben(t.verzeichnis.datei("alt.kb"), {});
    // A path passed from outside fails the same way, and the normal account still opens
    // afterwards.
    EXPECT_FALSE(BekanntesKontoOeffnen(z, t.umgebung, t.verzeichnis.datei("alt.kb")));
    ASSERT_EQ(t.plattform.allgemeineFehler.size(), 1u);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("alt.kb2"), std::string::npos);
    ASSERT_TRUE(BekanntesKontoOeffnen(z, t.umgebung, giro));
    EXPECT_EQ(z.Kontodatei, giro);
}

// "giro" typed where giro.vrd exists: the file is emptied only after a Yes.
TEST_F(KontoOeffnen, NeuesKontoLeertEineVorhandeneDateiNurNachNachfrage) {
    const auto vorher = Lesen(giro);
    ASSERT_FALSE(vorher.empty());
    // Both the full name and the name without ".vrd" refer to the existing giro.vrd. Answering No
    // leaves its bytes unchanged, and the question says the file exists.
    for (const std::string& eingabe : {giro, giro.substr(0, giro.size() - 4)}) {
        t.plattform.dateiAntworten.push_back(eingabe);
        t.plattform.antworten.push_back(false);
        EXPECT_FALSE(NeuesKontoAnlegen(z, t.umgebung));
        EXPECT_EQ(Lesen(giro), vorher) << eingabe;
        ASSERT_FALSE(t.plattform.fragen.empty());
        EXPECT_NE(t.plattform.fragen.back().find("gibt es schon"), std::string::npos);
    }
    EXPECT_TRUE(z.Kontodatei.empty());
    t.plattform.dateiAntworten.push_back(giro.substr(0, giro.size() - 4));
    t.plattform.antworten.push_back(true);
    // After a Yes the existing file is emptied to zero bytes and becomes the open account.
    ASSERT_TRUE(NeuesKontoAnlegen(z, t.umgebung));
    EXPECT_EQ(z.Kontodatei, giro);
    EXPECT_TRUE(Lesen(giro).empty());
    // A new name is created without a question.
    const std::size_t fragen = t.plattform.fragen.size();
    t.plattform.dateiAntworten.push_back(t.verzeichnis.datei("neu"));
    ASSERT_TRUE(NeuesKontoAnlegen(z, t.umgebung));
    // A name without an extension gets ".vrd" appended.
    EXPECT_EQ(z.Kontodatei, t.verzeichnis.datei("neu.vrd"));
    EXPECT_EQ(t.plattform.fragen.size(), fragen);
}

TEST_F(KontoOeffnen, NeuesKontoUebernimmtDieKontoeinstellungenDesVorigen) {
    // giro is opened first, so that its EUR setting is what the new account inherits.
    ASSERT_TRUE(BekanntesKontoOeffnen(z, t.umgebung, giro));
    auto neu = t.verzeichnis.datei("spar.vrd");
    t.plattform.dateiAntworten = {neu};
    auto a = NeuesKontoAnlegen(z, t.umgebung);
    ASSERT_TRUE(a);
    EXPECT_EQ(t.plattform.dialoge.back().titel, "Neue Kontodateien anlegen");
    EXPECT_EQ(z.Kontodatei, neu);
    EXPECT_EQ(z.Anzahl, 0);
    EXPECT_EQ(Lesen(neu).size(), 0u);
    EXPECT_EQ(GemerkteDatei(), neu);
    // The currency is copied to the new account's own registry key.
    EXPECT_EQ(t.registry.lesen(KontoSchluessel(neu), "Waehrung")->text, "EUR");
    // Stringgrid1 reports two rows although the new account holds no records.
    EXPECT_EQ(a->Stringgrid1.zeilen.zeilen(), 2u);
}

TEST_F(KontoOeffnen, LetztesKontoBeimStart) {
    // LetztesKontoOeffnen opens the file named in z.Kontodatei.
    z.Kontodatei = giro;
    ASSERT_TRUE(LetztesKontoOeffnen(z, t.umgebung));
    EXPECT_EQ(z.Anzahl, 4);

    // A last account that is gone: no message, no account open.
    z.Kontodatei = t.verzeichnis.datei("geloescht.vrd");
    // A missing last account fails silently and clears the open file and the records.
    EXPECT_FALSE(LetztesKontoOeffnen(z, t.umgebung));
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
    EXPECT_TRUE(t.plattform.fehler.empty());
    EXPECT_TRUE(z.Kontodatei.empty());
    EXPECT_EQ(z.Anzahl, 0);
}

// A process killed while writing leaves a whole copy of the account beside it. Opening an
// account that is only looked at, and so not written again, removes it all the same.
TEST_F(KontoOeffnen, OeffnenRaeumtTempDateienGetoeteterProzesseWeg) {
    z.Kontodatei = giro;
    ASSERT_TRUE(LetztesKontoOeffnen(z, t.umgebung));  // books the due order and writes
    // The child exits at once, so after waitpid its pid belongs to a process that has ended,
    // unlike the pid of this test.
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    ASSERT_GT(kind, 0);
    ::waitpid(kind, nullptr, 0);
    const std::filesystem::path ordner = std::filesystem::path(giro).parent_path();
    const auto tot = ordner / (".giro.vrd.verdalo-" + std::to_string(kind) + "-AbC123");
    const auto lebt = ordner / (".giro.vrd.verdalo-" + std::to_string(::getpid()) + "-XyZ789");
    // Both temp copies follow the naming with the pid after "verdalo-". Only the copy of the ended
    // process may be removed.
    for (const auto& p : {tot, lebt}) std::ofstream(p) << "Kopie";
    // A snapshot, to show that the second opening does not rewrite the file.
    const auto vorher = DateiLesen(giro);

    ASSERT_TRUE(LetztesKontoOeffnen(z, t.umgebung));
    EXPECT_EQ(DateiLesen(giro), vorher);  // nothing was due: the file was only read
    EXPECT_FALSE(std::filesystem::exists(tot));
    EXPECT_TRUE(std::filesystem::exists(lebt));
}

TEST_F(KontoOeffnen, NichtGeoeffnetesLetztesKontoBleibtFuerDenNaechstenStartGemerkt) {
    // A folder on a disk that is not mounted today.
    const std::string entfernt = t.verzeichnis.datei("usb/giro.vrd");
    t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(entfernt));
    ProgrammStarten(z, t.umgebung);
    EXPECT_FALSE(LetztesKontoWiederOeffnen(z, t.umgebung));
    // Ending after the failed opening keeps the path that could not be opened, instead of clearing
    // it.
    ProgrammBeenden(z, t.umgebung, {750, 525});
    EXPECT_EQ(GemerkteDatei(), entfernt);

    // Once another account is opened, that one is the last account.
    ASSERT_TRUE(BekanntesKontoOeffnen(z, t.umgebung, giro));
    ProgrammBeenden(z, t.umgebung, {750, 525});
    EXPECT_EQ(GemerkteDatei(), giro);
}

}  // namespace
}  // namespace verdalo

#include "ledger/loeschen.h"

namespace verdalo {
namespace {

using namespace test;

// Slots hold start balance, A, B, P and D in that order. SlotDerZeile maps an executed row (false)
// or a planned row (true) to its slot, and 0 means no slot: executed rows 1 to 3 are slots 1 to 3,
// planned row 1 is slot 4, and the rows past either grid's end are 0.
TEST(Loeschen, ZeileFindetIhrenSlotUndLoeschenSchreibtDieDatei) {
    Testumgebung t;
    Programmzustand& z = t.zustand;
    z.Kontodatei = t.verzeichnis.datei("k.vrd");
    TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 100, '+'), Satz(SatzGetaetigt, Tag(2026, 1, 1), 1, '+', 2026, 1, "A"),
                      Satz(SatzGetaetigt, Tag(2026, 1, 2), 2, '+', 2026, 2, "B"), Satz(SatzGeplant, Tag(2026, 3, 1), 3, '+', 0, 1, "P"),
                      Satz(SatzDauerauftrag, Tag(2026, 1, 1), 4, '+', 1, 1, "D")});
    EXPECT_EQ(SlotDerZeile(z, 1, false), 1u);
    EXPECT_EQ(SlotDerZeile(z, 3, false), 3u);
    EXPECT_EQ(SlotDerZeile(z, 4, false), 0u);
    EXPECT_EQ(SlotDerZeile(z, 1, true), 4u);
    EXPECT_EQ(SlotDerZeile(z, 2, true), 0u);

    // Deleting slot 2 (A) closes the gap in order. The start balance's empty sender gives the
    // leading comma, the last slot is freed, and the file is written with four records.
    BuchungLoeschen(z, SlotDerZeile(z, 2, false));
    ASSERT_EQ(z.Anzahl, 4);
    std::string namen;
    for (std::size_t i = 1; i <= z.Anzahl; ++i) namen += z.Buchungen[i].Absender.text() + ",";
    EXPECT_EQ(namen, ",B,P,D,");
    EXPECT_EQ(z.Buchungen[5], FreierSatz());
    EXPECT_EQ(KontodateiLesen(z.Kontodatei).anzahl, 4);
}

TEST(Loeschen, NichtSchreibbareDateiLaesstDieTabelleStehen) {
    Testumgebung t;
    Programmzustand& z = t.zustand;
    // Writing fails because the folder is missing. BuchungLoeschen throws DateiFehler and leaves
    // the table as it was, checked up to slot 3, one past Anzahl.
    z.Kontodatei = t.verzeichnis.datei("fehlt/k.vrd");  // folder does not exist
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(2026, 1, 1), 1, '+', 2026, 1, "A"),
                      Satz(SatzGetaetigt, Tag(2026, 1, 2), 2, '+', 2026, 2, "B")});
    const Programmzustand vorher = z;
    EXPECT_THROW(BuchungLoeschen(z, 1), DateiFehler);
    EXPECT_EQ(z.Anzahl, 2);
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(z.Buchungen[i], vorher.Buchungen[i]);
}

}  // namespace
}  // namespace verdalo
