/*
 * Tests the main window TMainForm inside Programmfenster. The areas are startup with and without
 * saved settings, the last account read directly or prefetched on another thread, an account named
 * on the command line, opening, creating and deleting, error numbers on empty grids, grid columns
 * that follow the settings, the currency display, the accounts menu, a broken settings store at
 * closing, enabled actions, and the mode each booking dialog opens in. The fixture writes account
 * files and registry values before Starten creates the window and calls FormShow. Dialogs are
 * wired only after verbinden. The fake platform consumes queued answers in order and records
 * messages, errors and questions.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <future>

#include "ledger/kontenverzeichnis.h"
#include "ledger/kontodatei.h"
#include "platform/dateisperre.h"
#include "platform/vorgemerkte_meldungen.h"
#include "programm/programmlauf.h"
#include "settings/einstellungen.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "entry/daten_bearbeiten_dialog.h"
#include "entry/daten_eingeben_dialog.h"
#include "ui/konten_fenster.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

using namespace test;

class Hauptfenster : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    // Refers to t and fenster, so it must stay declared after them.
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    std::unique_ptr<Programmfenster> programm;
    // Non-owning pointer into programm; it is only valid until programm is reset or replaced.
    TMainForm* w = nullptr;

    // Saves the given records as a new account file through a fresh Programmzustand, so the shared
    // test state stays untouched.
    std::string Konto(const std::string& name, const std::vector<TBuchung>& saetze) {
        std::string pfad = t.verzeichnis.datei(name);
        Programmzustand z;
        TabelleSetzen(z, saetze);
        KontodateiSpeichern(z, pfad);
        // Examined through today already, so opening books nothing.
        t.registry.schreiben(KontoSchluessel(pfad), "LM", Registrywert::Double(Tag(2026, 12, 13)));
        return pfad;
    }
    // Amounts are in ten-thousandths: the start value 10000000 is 1.000,00 DM. After -50,00 for
    // the baker and +25,00 from Oma, the executed sum is 975,00 DM. The planned -10,00 on 24.12.
    // gives 965,00 DM.
    std::string Beispielkonto() {
        return Konto("giro.vrd", {Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1),
                                  Satz(SatzGetaetigt, Tag(2026, 12, 1), 500000, '-', 2026, 5, "B\xE4" "cker", "Brot"),
                                  Satz(SatzGetaetigt, Tag(2026, 12, 2), 250000, '+', 2026, 6, "Oma", "Geschenk"),
                                  Satz(SatzGeplant, Tag(2026, 12, 24), 100000, '-', 0, 1, "Laden", "Baum")});
    }
    // The main window starts on its own; the dialogs are connected afterwards where a test needs them.
    // A 1024 x 768 screen unless a test chooses another.
    QSize bildschirm{1024, 768};
    void Starten() {
        programm = std::make_unique<Programmfenster>(kontext);
        w = &programm->haupt();
        // Replaced before FormShow, so the window sizes itself against bildschirm rather than the
        // real screen.
        w->verfuegbareFlaeche = [this] { return bildschirm; };
        w->FormShow();
    }
    // Beispielkonto() opened in a window of 900 x 600.
    void BeispielkontoGezeigt(const std::string& pfad);
    void LetztesKonto(const std::string& pfad) {
        t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(pfad));
    }
    QString Zelle(TImpStringgrid* g, int spalte, int zeile) { return g->Cells(spalte, zeile); }
};

// No registry values: default size 750 x 525, the welcome panel instead of both grids, and the
// status bar shows the test clock's date and time.
TEST_F(Hauptfenster, ErsterStartOhneEinstellungen) {
    Starten();
    EXPECT_EQ(w->windowTitle(), "Verdalo - Finanzverwaltung");
    EXPECT_EQ(w->size(), QSize(750, 525));
    EXPECT_FALSE(w->PWelcome->isHidden());
    EXPECT_TRUE(w->GroupBox1->isHidden());
    EXPECT_TRUE(w->GroupBox2->isHidden());
    EXPECT_TRUE(t.plattform.fehler.empty());
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
    EXPECT_EQ(w->StatusPanel[0]->text(), "12.12.2026");
    EXPECT_EQ(w->StatusPanel[1]->text(), "12:00:00");
    // The directory file exists now, empty.
    EXPECT_EQ(Lesen(t.umgebung.pfade.kontenverzeichnis().string()).size(), 0u);
}

TEST_F(Hauptfenster, LetztesKontoFehltZeigtWillkommenOhneMeldung) {
    // A stored last account whose file no longer exists must fall back to the welcome panel
    // without any error message.
    LetztesKonto(t.verzeichnis.datei("geloescht.vrd"));
    Starten();
    EXPECT_FALSE(w->PWelcome->isHidden());
    EXPECT_TRUE(w->GroupBox1->isHidden());
    EXPECT_TRUE(t.plattform.fehler.empty());
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
}

TEST_F(Hauptfenster, LetztesKontoWirdGeoeffnetUndGezeigt) {
    std::string pfad = Beispielkonto();
    LetztesKonto(pfad);
    t.registry.schreiben(HauptSchluessel, "Breite", Registrywert::Zahl(900));
    t.registry.schreiben(HauptSchluessel, "Hoehe", Registrywert::Zahl(600));
    Starten();
    BeispielkontoGezeigt(pfad);
}

// The program reads the settings and the last account on another thread while the window
// system starts; the window then shows what it would have read itself.
TEST_F(Hauptfenster, VorabGelesenesLetztesKontoWirdGezeigt) {
    std::string pfad = Beispielkonto();
    LetztesKonto(pfad);
    t.registry.schreiben(HauptSchluessel, "Breite", Registrywert::Zahl(900));
    t.registry.schreiben(HauptSchluessel, "Hoehe", Registrywert::Zahl(600));
    // StartB 0 means no start window, so FormShow goes straight to the prefetched account.
    t.registry.schreiben(HauptSchluessel, "StartB", Registrywert::Zahl(0));
    VorgemerkteMeldungen vorgemerkt;
    Umgebung ohneFenster{t.registry, vorgemerkt, t.uhr, t.umgebung.pfade};
    // The prefetch runs on another thread with a VorgemerkteMeldungen in place of the platform, so
    // any messages are only queued; get() waits for it to finish before any window exists.
    Startvorlauf vorlauf =
        std::async(std::launch::async, [&] { return StartOhneFenster(t.zustand, ohneFenster); }).get();
    ASSERT_TRUE(vorlauf.anzeige);
    programm = std::make_unique<Programmfenster>(kontext);
    w = &programm->haupt();
    w->verfuegbareFlaeche = [this] { return bildschirm; };
    // FormShow with the prefetched Startvorlauf must reach the same state as reading directly,
    // checked by the same helper. The empty queue then shows the prefetch produced no message.
    w->FormShow(std::move(vorlauf));
    BeispielkontoGezeigt(pfad);
    EXPECT_TRUE(vorgemerkt.leer());
}

// A double click on an account in the file manager starts "verdalo KONTODATEI": that account
// is shown, the last one is never read or locked, with or without a start window before.
TEST_F(Hauptfenster, KontoAusDemAufrufStattDesLetzten) {
    // Both without a start window (0) and with one (3), to show the named account wins either way.
    for (const int startB : {0, 3}) {
        SCOPED_TRACE("StartB " + std::to_string(startB));
        const std::string letztes = Beispielkonto();
        const std::string genannt =
            Konto("spar.vrd", {Satz(SatzGetaetigt, Tag(2026, 12, 3), 120000, '+', 2026, 1, "Zinsen", "Dezember")});
        LetztesKonto(letztes);
        t.registry.schreiben(HauptSchluessel, "StartB", Registrywert::Zahl(startB));
        // Another program works on the last account meanwhile.
        Dateisperre anderesProgramm(letztes, std::chrono::milliseconds(0));
        VorgemerkteMeldungen vorgemerkt;
        Umgebung ohneFenster{t.registry, vorgemerkt, t.uhr, t.umgebung.pfade};
        Startvorlauf vorlauf = std::async(std::launch::async, [&] {
                                   return StartOhneFenster(t.zustand, ohneFenster, Startkonto::AusDemAufruf);
                               }).get();
        EXPECT_EQ(vorlauf.startfensterZuerst, startB > 0);
        programm = std::make_unique<Programmfenster>(kontext);
        programm->verbinden();
        w = &programm->haupt();
        w->verfuegbareFlaeche = [this] { return bildschirm; };
        fenster.gezeigt.clear();
        w->FormShow(std::move(vorlauf));
        // With a start window configured, FormShow shows exactly one window before the account;
        // without one, none.
        EXPECT_EQ(fenster.gezeigt.size(), startB > 0 ? 1u : 0u);
        // Opening the named account is left to the caller, so the welcome panel is still up until
        // KontoAusVerzeichnisOeffnen.
        EXPECT_FALSE(w->PWelcome->isHidden());
        w->KontoAusVerzeichnisOeffnen(QString::fromStdString(genannt));
        EXPECT_TRUE(w->PWelcome->isHidden());
        EXPECT_EQ(w->GroupBox1->title(), QString::fromStdString("Getätigte Buchungen - " + genannt));
        EXPECT_EQ(Zelle(w->Stringgrid1, 4, 1), "Zinsen");
        EXPECT_TRUE(vorgemerkt.leer());
        EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
        EXPECT_EQ(t.zustand.Kontodatei, genannt);
        // Resetting the program and the state lets the next iteration start as from a fresh
        // launch; w points into the destroyed program until it is reassigned.
        programm.reset();
        t.zustand = Programmzustand{};
    }
}

// Four grid rows are the header plus the three executed records; the planned one is in
// StringGrid2. Column 8 holds the running balance, so row 3 shows 975,00 DM after Oma.
void Hauptfenster::BeispielkontoGezeigt(const std::string& pfad) {
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_TRUE(w->PWelcome->isHidden());
    EXPECT_FALSE(w->GroupBox1->isHidden());
    EXPECT_EQ(w->GroupBox1->title(), QString::fromStdString("Getätigte Buchungen - " + pfad));
    ASSERT_EQ(w->Stringgrid1->RowCount(), 4);
    EXPECT_EQ(Zelle(w->Stringgrid1, 0, 1), "Startwert");
    EXPECT_EQ(Zelle(w->Stringgrid1, 4, 2), "Bäcker");
    EXPECT_EQ(Zelle(w->Stringgrid1, 8, 3), "975,00 DM");
    EXPECT_EQ(Zelle(w->StringGrid2, 2, 1), "Laden");
    EXPECT_EQ(w->ESumme->text(), "975,00 DM");
    EXPECT_EQ(w->ESumme2->text(), "-10,00 DM");
    EXPECT_EQ(w->LSummeGes->text(), "Kontostand am 24.12.2026:");
    EXPECT_EQ(w->EGesSumme->text(), "965,00 DM");
    EXPECT_EQ(w->STSummeH->text(), "975,00 DM");
    auto k = KontenLaden(t.umgebung.pfade.kontenverzeichnis());
    ASSERT_EQ(k.KontenTabelle.size(), 1u);
    // The directory entry's balance 9750000 is the 975,00 DM above in stored units, so opening the
    // account updated the directory.
    EXPECT_EQ(k.KontenTabelle[0].Kontostand, 9750000);
}

TEST_F(Hauptfenster, OeffnenUndAnlegenUeberDieDialoge) {
    std::string pfad = Beispielkonto();
    Starten();
    // nullopt stands for a cancelled file dialog, so the welcome panel must stay.
    t.plattform.dateiAntworten = {std::nullopt};
    QTest::mouseClick(w->SBOeffnen, Qt::LeftButton);
    EXPECT_FALSE(w->PWelcome->isHidden());

    t.plattform.dateiAntworten = {pfad};
    QTest::mouseClick(w->SBOeffnen, Qt::LeftButton);
    EXPECT_TRUE(w->PWelcome->isHidden());
    EXPECT_EQ(w->Stringgrid1->RowCount(), 4);

    std::string neu = t.verzeichnis.datei("spar.vrd");
    t.plattform.dateiAntworten = {neu};
    // Creating spar.vrd switches to it. Each grid then has the header and one empty row, and the
    // account has no name yet.
    QTest::mouseClick(w->SBNeu, Qt::LeftButton);
    EXPECT_EQ(t.plattform.dialoge.back().titel, "Neue Kontodateien anlegen");
    EXPECT_TRUE(std::filesystem::exists(neu));
    EXPECT_EQ(w->Stringgrid1->RowCount(), 2);
    EXPECT_EQ(Zelle(w->Stringgrid1, 0, 1), "");
    EXPECT_EQ(w->StringGrid2->RowCount(), 2);
    EXPECT_EQ(t.zustand.Kontodatei, neu);
    EXPECT_TRUE(t.zustand.einstellungen.Kontobezeichnung.empty());
}

TEST_F(Hauptfenster, LoeschenFragtUndLoeschtNurBeiJa) {
    std::string pfad = Beispielkonto();
    LetztesKonto(pfad);
    Starten();
    // Anzahl counts every record, the planned one included: start, baker, Oma and the tree make 4.
    w->Stringgrid1->setRow(2);  // the baker
    t.plattform.antworten = {false};
    QTest::mouseClick(w->SBLoeschen, Qt::LeftButton);
    ASSERT_EQ(t.plattform.fragen.size(), 1u);
    // The question names the booking.
    EXPECT_EQ(t.plattform.fragen[0], "Wollen Sie wirklich den aktuellen Datensatz löschen?\n\n"
                                     "01.12.2026 · Bäcker · -50,00 DM");
    // After "No" both the state in memory and the saved file still hold 4 records.
    EXPECT_EQ(t.zustand.Anzahl, 4);
    EXPECT_EQ(KontodateiLesen(pfad).anzahl, 4);

    w->Stringgrid1->setRow(2);
    t.plattform.antworten = {true};
    QTest::mouseClick(w->SBLoeschen, Qt::LeftButton);
    EXPECT_EQ(t.zustand.Anzahl, 3);
    EXPECT_EQ(KontodateiLesen(pfad).anzahl, 3);
    EXPECT_EQ(w->Stringgrid1->RowCount(), 3);
    // After the confirmed delete, Oma moves up into the baker's row.
    EXPECT_EQ(Zelle(w->Stringgrid1, 4, 2), "Oma");

    w->StringGrid2->setRow(1);
    t.plattform.antworten = {true};
    QTest::mouseClick(w->SBDatenLoeschen2, Qt::LeftButton);
    EXPECT_EQ(t.zustand.Anzahl, 2);
    EXPECT_EQ(w->StringGrid2->RowCount(), 2);
    // Deleting the only planned record leaves StringGrid2 with the header and one empty row rather
    // than shrinking it.
    EXPECT_EQ(Zelle(w->StringGrid2, 0, 1), "");
}

TEST_F(Hauptfenster, FehlernummernBeiLeerenTabellen) {
    std::string pfad = Konto("leer.vrd", {Satz(SatzStartwert, DatumStartwert, 10000, '+', 1960, 1)});
    LetztesKonto(pfad);
    Starten();
    // Only the start balance: the executed grid has a row, the planned one is empty.
    QTest::mouseClick(w->SBDatenLoeschen2, Qt::LeftButton);
    w->SBDatenBearbeiten2Click();
    QTest::mouseDClick(w->StringGrid2->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    w->SpeedButton1Click();
    std::vector<int> nummern;
    for (const auto& f : t.plattform.fehler) nummern.push_back(f.nummer);
    // Order follows the calls: delete planned 345, edit planned 344, double click on planned 346,
    // SpeedButton1 348. Fehlernummer keeps the last one.
    EXPECT_EQ(nummern, (std::vector<int>{345, 344, 346, 348}));
    EXPECT_EQ(t.plattform.fehler[0].text, "Keine zu löschenden Daten! ");
    EXPECT_EQ(t.plattform.fehler[1].text, "Keine zu bearbeitenden Daten! ");
    EXPECT_EQ(t.plattform.fehler[2].text, "Keine zu verschiebenden Daten! ");
    EXPECT_EQ(t.plattform.fehler[3].text, "Keine Daten eingegeben");
    EXPECT_EQ(t.zustand.Fehlernummer, 348);

    // Without the start balance the executed grid is empty too.
    t.plattform.antworten = {true};
    // The first click deletes the start value after the queued yes. The second then finds nothing
    // (342), and the double click on the executed grid gives 343.
    QTest::mouseClick(w->SBLoeschen, Qt::LeftButton);
    t.plattform.fehler.clear();
    QTest::mouseClick(w->SBLoeschen, Qt::LeftButton);
    QTest::mouseDClick(w->Stringgrid1->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    nummern.clear();
    for (const auto& f : t.plattform.fehler) nummern.push_back(f.nummer);
    EXPECT_EQ(nummern, (std::vector<int>{342, 343}));

    // The start balance message.
    Programmzustand& z = t.zustand;
    // A start-value record is placed directly in the state, so the menu command only shows its
    // message.
    z.Buchungen[1] = Satz(SatzStartwert, DatumStartwert, 1, '+');
    z.Anzahl = 1;
    w->Startwerteingeben1Click();
    EXPECT_EQ(t.plattform.meldungen.back(), "Der Startwert ist schon eingegeben!");
}

TEST_F(Hauptfenster, SpaltenFolgenDenEinstellungen) {
    std::string pfad = Beispielkonto();
    LetztesKonto(pfad);
    std::string k = KontoSchluessel(pfad);
    // Written before Starten, so the first load reads these settings: statement date, booking date
    // and running balance all off leave 6 columns.
    for (const char* name : {"AuszugsdatAn", "BuchungsdatAn", "SummeB"}) t.registry.schreiben(k, name, Registrywert::Zahl(0));
    Starten();
    ASSERT_EQ(w->Stringgrid1->ColCount(), 6);
    QStringList titel;
    for (int i = 0; i < 6; ++i) titel << w->Stringgrid1->Cells(i, 0);
    EXPECT_EQ(titel, (QStringList{"Wertdatum", "Art", "Absender/Empfänger", "Verwendungszweck", "+/-", "Betrag"}));
    EXPECT_EQ(w->StringGrid2->ColCount(), 6);
    EXPECT_TRUE(w->PKontostand->isHidden());

    for (const char* name : {"AuszugsdatAn", "BuchungsdatAn", "SummeB"}) t.registry.schreiben(k, name, Registrywert::Zahl(1));
    // Settings changed while the account is open take effect only once MenuClick reopens it; then
    // 10 columns, the grey balance column last.
    w->MenuClick("giro.vrd");
    ASSERT_EQ(w->Stringgrid1->ColCount(), 10);
    EXPECT_EQ(w->Stringgrid1->Cells(9, 0), "Kontostand");
    EXPECT_EQ(w->Stringgrid1->Column(9).Color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(w->Stringgrid1->Column(8).Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(w->PKontostand->isHidden());
    EXPECT_EQ(w->StringGrid2->ColCount(), 7);
}

TEST_F(Hauptfenster, WaehrungskaestchenFuellenNeuUndMerkenSich) {
    std::string pfad = Beispielkonto();
    LetztesKonto(pfad);
    // A rate of 2.0 turns the baker's 50,00 DM into 25,00 EUR and the 975,00 DM sum into 487,50
    // EUR.
    t.registry.schreiben(KontoSchluessel(pfad), "Eurokurs", Registrywert::Double(2.0));
    Starten();
    w->RBEURBetrag->click();
    EXPECT_EQ(Zelle(w->Stringgrid1, 7, 2), "50,00 DM = 25,00 EUR");
    EXPECT_EQ(w->ESumme->text(), "487,50 EUR");
    EXPECT_TRUE(t.zustand.einstellungen.EURBetrag);
    // Closing stores the currency choice under the account's key and the window width under the
    // main key.
    w->close();
    EXPECT_EQ(t.registry.lesen(KontoSchluessel(pfad), "EURBetrag")->ganzzahl, 1);
    EXPECT_EQ(t.registry.lesen(HauptSchluessel, "Breite")->ganzzahl, w->width());
}

TEST_F(Hauptfenster, KontenMenueListetDieKontodateienUndZeigtDasVerzeichnis) {
    Beispielkonto();
    Konto("spar.vrd", {});
    // A non-account file in the same folder, to show the menu lists only the .vrd files.
    Schreiben(t.verzeichnis.datei("notiz.txt"), {});
    Starten();
    programm->verbinden();
    TKontenF& konten = programm->konten();
    QStringList namen;
    for (QAction* a : w->KontenMenu->actions()) namen << a->text();
    EXPECT_EQ(namen, (QStringList{"giro.vrd", "spar.vrd"}));
    // Opening the menu also shows the directory window, once.
    emit w->KontenMenu->aboutToShow();
    ASSERT_EQ(fenster.gezeigt.size(), 1u);
    EXPECT_EQ(fenster.gezeigt[0], "TKontenF");
    // Index 1 is spar.vrd in the listed order, and triggering it opens that account.
    w->KontenMenu->actions()[1]->trigger();
    EXPECT_EQ(t.zustand.Kontodatei, t.verzeichnis.datei("spar.vrd"));
    // The directory window opens an account through the main window.
    emit konten.kontoOeffnen(QString::fromStdString(t.verzeichnis.datei("giro.vrd")));
    EXPECT_EQ(t.zustand.Kontodatei, t.verzeichnis.datei("giro.vrd"));
    EXPECT_EQ(w->Stringgrid1->RowCount(), 4);
}

TEST_F(Hauptfenster, BeendenMitBeschaedigtemEinstellungsspeicherMeldet347) {
    Starten();
    // The store becomes unreadable while the program runs.
    std::vector<std::uint8_t> kaputt(4096, 'x');
    // The store is opened while intact and then overwritten with 4096 'x' bytes, so it breaks only
    // after opening.
    Registry defekt(t.verzeichnis.pfad() / "kaputt.sqlite3");
    Schreiben((t.verzeichnis.pfad() / "kaputt.sqlite3").string(), kaputt);
    Umgebung andere{defekt, t.plattform, t.uhr, t.umgebung.pfade};
    Fensterkontext k2{t.zustand, andere, fenster};
    TMainForm w2(k2);
    w2.close();
    std::vector<int> nummern;
    for (const auto& f : t.plattform.fehler) nummern.push_back(f.nummer);
    // Closing the second window reports 347 and then 311. The file still holds the broken bytes
    // afterwards, so it was not overwritten.
    EXPECT_EQ(nummern, (std::vector<int>{347, 311}));
    EXPECT_EQ(Lesen((t.verzeichnis.pfad() / "kaputt.sqlite3").string()), kaputt);
}

TEST_F(Hauptfenster, ZahlungsverkehrUndKontodatenErstMitOffenemKonto) {
    Starten();
    programm->verbinden();
    // Without an account the payment window would have no account to book to.
    EXPECT_TRUE(w->SBOptionen->isEnabled());
    // Without an open account, the options button stays enabled but shows no menu, and the
    // account-data commands do nothing.
    QTest::mouseClick(w->SBOptionen, Qt::LeftButton);
    EXPECT_FALSE(w->PopupMenu3->isVisible());
    EXPECT_FALSE(w->Kontodatenerfassenndern1->isEnabled());
    w->Kontodateninformationen1->trigger();
    EXPECT_TRUE(fenster.gezeigt.empty());

    // Writing the account file alone changes nothing; only MenuClick opens it and enables the
    // rest.
    Beispielkonto();
    w->MenuClick("giro.vrd");
    ASSERT_TRUE(w->kontoOffen());
    EXPECT_TRUE(w->Kontodatenerfassenndern1->isEnabled());
    for (QAction* a : w->PopupMenu3->actions()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(w->Suchen1->isEnabled());
    for (QPushButton* b : {w->SBGrafik, w->SBLoeschen, w->SBNeu, w->SBDatenNeu, w->SBAendern, w->SBDatenBNeu2,
                           w->SBDatenBearbeiten2, w->SBDatenVerschieben, w->SBDatenDrucken, w->SpeedButton1})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w->Monthly1->isEnabled());
}

// The booking windows, opened with their mode and the selected row.
class HauptfensterDialoge : public Hauptfenster {
protected:
    // Wires the booking dialogs into the main window, which Starten leaves out.
    void MitDialogen() { programm->verbinden(); }
};

TEST_F(HauptfensterDialoge, KnoepfeOeffnenDieDialogeImRichtigenModus) {
    LetztesKonto(Beispielkonto());
    Starten();
    MitDialogen();
    std::vector<int> modi;
    // Each shown dialog records its mode and returns Rejected, so nothing is booked. Edit dialogs
    // encode mode * 10 + row: 13 is mode 1 on row 3, 21 mode 2 on row 1, 31 mode 3 on row 1.
    auto merken = [&](QDialog& d) {
        if (auto* e = qobject_cast<TdatenEingebenF*>(&d)) modi.push_back(e->Eingabemodus);
        if (auto* b = qobject_cast<TDatenBearbeitenF*>(&d)) modi.push_back(b->Bearbeitungsmodus * 10 + b->Zeile);
        return static_cast<int>(QDialog::Rejected);
    };
    // One queued action per dialog opened by the five clicks that follow.
    for (int i = 0; i < 5; ++i) fenster.aktionen.push_back(merken);
    QTest::mouseClick(w->SBDatenNeu, Qt::LeftButton);
    QTest::mouseClick(w->SBDatenBNeu2, Qt::LeftButton);
    w->Stringgrid1->setRow(3);
    QTest::mouseClick(w->SBAendern, Qt::LeftButton);
    QTest::mouseClick(w->SBDatenBearbeiten2, Qt::LeftButton);
    QTest::mouseClick(w->SBDatenVerschieben, Qt::LeftButton);  // statement data on: with the dialog
    EXPECT_EQ(modi, (std::vector<int>{1, 2, 13, 21, 31}));
    EXPECT_EQ(fenster.gezeigt,
              (std::vector<QString>{"TdatenEingebenF", "TdatenEingebenF", "TDatenBearbeitenF", "TDatenBearbeitenF",
                                    "TDatenBearbeitenF"}));
    w->Monthly1->trigger();
    EXPECT_EQ(fenster.gezeigt.back(), "TMonthlyF");
    // A start balance exists: the message, no dialog.
    w->Startwerteingeben1Click();
    EXPECT_EQ(t.plattform.meldungen.back(), "Der Startwert ist schon eingegeben!");
    EXPECT_EQ(fenster.gezeigt.back(), "TMonthlyF");
}

TEST_F(HauptfensterDialoge, UebertragenOhneAuszugsdatenGehtOhneDialog) {
    std::string pfad = Beispielkonto();
    LetztesKonto(pfad);
    // With statement data off, moving a planned record needs no dialog: it becomes executed with
    // statement number 1, the value date's year, and both dates set to the value date.
    t.registry.schreiben(KontoSchluessel(pfad), "AuszugsdatAn", Registrywert::Zahl(0));
    Starten();
    MitDialogen();
    QTest::mouseClick(w->SBDatenVerschieben, Qt::LeftButton);
    EXPECT_TRUE(fenster.gezeigt.empty());
    EXPECT_EQ(w->StringGrid2->Cells(0, 1), "");
    EXPECT_EQ(w->Stringgrid1->RowCount(), 5);
    std::size_t verschoben = 0;
    // The moved record's new position is not fixed, so it is found by its sender.
    for (std::size_t i = 1; i <= t.zustand.Anzahl; ++i)
        if (t.zustand.Buchungen[i].Absender.text() == "Laden") verschoben = i;
    ASSERT_NE(verschoben, 0u);
    const TBuchung& b = t.zustand.Buchungen[verschoben];
    EXPECT_EQ(b.Satzart, SatzGetaetigt);
    EXPECT_EQ(b.Auszugsnr, 1);
    EXPECT_EQ(b.Auszugsjahr, 2026);
    EXPECT_EQ(b.Auszugsdatum, b.Wertdatum);
    EXPECT_EQ(b.Buchungsdatum, b.Wertdatum);
    // The saved file holds the same record at the same index, so the move was written through.
    EXPECT_EQ(KontodateiLesen(pfad).tabelle[verschoben], b);
}

TEST_F(HauptfensterDialoge, UebertragenMitBuchungsdatumZeigtDenDialog) {
    std::string pfad = Beispielkonto();
    LetztesKonto(pfad);
    t.registry.schreiben(KontoSchluessel(pfad), "AuszugsdatAn", Registrywert::Zahl(0));
    // Booking date on brings back the dialog in mode 3 even with statement data off, and the
    // planned record stays until the user confirms.
    t.registry.schreiben(KontoSchluessel(pfad), "BuchungsdatAn", Registrywert::Zahl(1));
    Starten();
    MitDialogen();
    QTest::mouseClick(w->SBDatenVerschieben, Qt::LeftButton);
    ASSERT_EQ(fenster.gezeigt, (std::vector<QString>{"TDatenBearbeitenF"}));
    EXPECT_EQ(programm->bearbeiten().Bearbeitungsmodus, 3);
    EXPECT_EQ(w->StringGrid2->Cells(2, 1), "Laden");  // nothing moved without the user
}

TEST_F(HauptfensterDialoge, NeuesKontoFragtNachDemStartwert) {
    Starten();
    MitDialogen();
    t.plattform.dateiAntworten = {t.verzeichnis.datei("neu.vrd")};
    // A new account first asks for its start value, then opens TUeberwF.
    QTest::mouseClick(w->SBNeu, Qt::LeftButton);
    // Then the holder data of the new account.
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TStartWertEingebenF", "TUeberwF"}));
}

}  // namespace
}  // namespace verdalo
