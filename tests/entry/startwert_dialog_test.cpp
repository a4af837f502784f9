/*
 * Drives the starting-balance dialog through real Qt key and mouse events, then checks the
 * in-memory state and the records read back from the account file. Each test gets a fresh
 * environment whose account file is written once in SetUp, so the file stays as written there
 * unless the dialog saves. The cases cover labels and initial focus, saving with either sign,
 * rejected input, closing, a full table, the currency choice for an account without bookings, and
 * the F1 help topic.
 */
#include "entry/startwert_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <vector>

#include "entry/eingabe.h"
#include "basis/datum.h"
#include "ledger/kontodatei.h"
#include "programm/programmzustand.h"
#include "settings/einstellungen.h"
#include "platform/registry.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

class StartwertTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Writing the account file now means every later read finds it, and a test that expects no
        // records sees exactly this first save.
        u.zustand.Kontodatei = u.verzeichnis.datei("giro.vrd");
        KontodateiSpeichern(u.zustand, u.zustand.Kontodatei);
    }

    TStartWertEingebenF& oeffnen() {
        // show on a widget that is already visible does nothing, so hiding first makes each call a
        // fresh opening. Reopening after a close depends on this to find the amount field cleared.
        dialog.hide();
        dialog.show();
        // Making the dialog the active window lets the focus land in it, so key clicks reach the
        // amount field.
        QApplication::setActiveWindow(&dialog);
        return dialog;
    }

    // Reads the saved records back, so the tests check what reached the disk and not only
    // u.zustand.
    std::vector<TBuchung> aufDerPlatte() { return test::SaetzeDerDatei(u.zustand.Kontodatei); }

    test::Testumgebung u;
    test::TestFensterfuehrung fenster;
    // kontext binds u.zustand, u.umgebung and fenster, and dialog is built from kontext. Members
    // are initialized in declaration order, so these two must stay below the members they use.
    Fensterkontext kontext{u.zustand, u.umgebung, fenster};
    TStartWertEingebenF dialog{kontext};
};

// The '+' row is preselected and the focus starts in the amount field, which the key-driven tests
// rely on.
TEST_F(StartwertTest, Beschriftungen) {
    TStartWertEingebenF& d = oeffnen();
    EXPECT_EQ(d.objectName(), "TStartWertEingebenF");
    EXPECT_EQ(d.windowTitle(), "Startguthaben eingeben ...");
    EXPECT_EQ(d.Label1->text(), "Startguthaben");
    EXPECT_EQ(d.EBetrag->toolTip(), "Hier könne Sie den Betrag eingeben.");
    EXPECT_EQ(d.BEingeben->text(), "Startwert speichern");
    EXPECT_TRUE(d.BEingeben->isDefault());
    EXPECT_EQ(d.BAbbrechen->text(), "Schließen");
    EXPECT_EQ(d.ESollHaben->count(), 2);
    EXPECT_EQ(d.ESollHaben->item(0)->text(), "+");
    EXPECT_EQ(d.ESollHaben->item(1)->text(), "-");
    EXPECT_TRUE(d.ESollHaben->item(0)->isSelected());
    EXPECT_EQ(QApplication::focusWidget(), d.EBetrag);
}

// The expectations show amounts stored scaled by ten thousand, with a comma as the decimal
// separator: "1500" gives 1500 × 10000 = 15000000, and "250,5" gives 250.5 × 10000 = 2505000.
TEST_F(StartwertTest, StartguthabenWirdAngelegt) {
    struct Fall {
        const char* betrag;
        int zeile;  // of ESollHaben
        char sollHaben;
        std::int64_t erwartet;
    };
    const Fall faelle[] = {{"1500", 0, '+', 15000000}, {"250,5", 1, '-', 2505000}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.betrag);
        // Clearing the table and saving it before each case leaves exactly one record afterwards,
        // whatever the previous case stored.
        test::TabelleSetzen(u.zustand, {});
        KontodateiSpeichern(u.zustand, u.zustand.Kontodatei);
        TStartWertEingebenF& d = oeffnen();
        QSignalSpy geaendert(&d, &TStartWertEingebenF::TabellenGeaendert);
        d.ESollHaben->setCurrentRow(f.zeile);
        QTest::keyClicks(d.EBetrag, f.betrag);
        QTest::keyClick(d.EBetrag, Qt::Key_Return);  // the default button

        EXPECT_TRUE(u.plattform.fehler.empty());
        // A successful save hides the dialog and emits TabellenGeaendert exactly once.
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(geaendert.count(), 1);
        auto saetze = aufDerPlatte();
        ASSERT_EQ(saetze.size(), 1u);
        const TBuchung& b = saetze[0];
        EXPECT_EQ(b.Satzart, SatzStartwert);
        // The start record gets statement year 1960, number 1, DatumStartwert in all three dates,
        // and empty texts.
        EXPECT_EQ(b.Auszugsjahr, 1960);
        EXPECT_EQ(b.Auszugsnr, 1);
        EXPECT_EQ(b.Auszugsdatum, DatumStartwert);
        EXPECT_EQ(b.Wertdatum, DatumStartwert);
        EXPECT_EQ(b.Buchungsdatum, DatumStartwert);
        EXPECT_TRUE(b.Buchungsart.leer() && b.Absender.leer() && b.Verwendungszweck.leer());
        EXPECT_EQ(b.SollHaben, f.sollHaben);
        EXPECT_EQ(b.Betrag, f.erwartet);
        EXPECT_EQ(u.zustand.Anzahl, 1);
        // Buchungen is indexed from 1, so the only booking sits at index 1 while Anzahl is 1.
        EXPECT_EQ(u.zustand.Buchungen[1], b);
    }
}

// Letters fail with error 431, and the message quotes the input. The dialog stays open with the
// focus back in the amount field, and neither the table nor the file changes; the same opening
// then accepts a corrected amount.
TEST_F(StartwertTest, BuchstabenSindFehler431DannGehtEs) {
    TStartWertEingebenF& d = oeffnen();
    QTest::keyClicks(d.EBetrag, "abc");
    QTest::mouseClick(d.BEingeben, Qt::LeftButton);
    ASSERT_EQ(u.plattform.fehler.size(), 1u);
    EXPECT_EQ(u.plattform.fehler[0].nummer, 431);
    EXPECT_EQ(u.plattform.fehler[0].text, "Unzulässiger Betrag: abc");
    EXPECT_EQ(QApplication::focusWidget(), d.EBetrag);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(u.zustand.Anzahl, 0);
    EXPECT_TRUE(aufDerPlatte().empty());

    // setText replaces the rejected "abc", whereas keyClicks would append to it.
    d.EBetrag->setText("1500");
    QTest::mouseClick(d.BEingeben, Qt::LeftButton);
    auto saetze = aufDerPlatte();
    ASSERT_EQ(saetze.size(), 1u);
    EXPECT_EQ(saetze[0].Betrag, 15000000);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(StartwertTest, SchliessenFuegtNichtsHinzu) {
    TStartWertEingebenF& d = oeffnen();
    QTest::keyClicks(d.EBetrag, "1500");
    QTest::mouseClick(d.BAbbrechen, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(u.zustand.Anzahl, 0);
    EXPECT_TRUE(aufDerPlatte().empty());

    // The next opening starts with an empty amount.
    oeffnen();
    EXPECT_EQ(d.EBetrag->text(), "");
}

TEST_F(StartwertTest, VolleTabelleWirdGemeldet) {
    // MaxBuchungen copies fill the table in memory only. The file still holds SetUp's save without
    // records, so an empty file afterwards shows the dialog wrote nothing.
    test::TabelleSetzen(u.zustand, std::vector<TBuchung>(MaxBuchungen, test::Satz(1, test::Tag(1999, 1, 4), 1)));
    TStartWertEingebenF& d = oeffnen();
    QTest::keyClicks(d.EBetrag, "1500");
    QTest::mouseClick(d.BEingeben, Qt::LeftButton);
    // A full table is reported as a message, not as an error, and the dialog stays open.
    EXPECT_EQ(u.plattform.meldungen, std::vector<std::string>{TabelleVollMeldung});
    EXPECT_EQ(u.zustand.Anzahl, MaxBuchungen);
    EXPECT_TRUE(aufDerPlatte().empty());
    EXPECT_TRUE(d.isVisible());
}

// A new account in 2026 keeps euros unless the user continues old D-Mark records.
TEST_F(StartwertTest, NeuesKontoWaehltSeineWaehrung) {
    struct Fall {
        bool dmark;
        const char* waehrung;
        double kurs;
    };
    for (const Fall& f : {Fall{false, "EUR", 1.0}, Fall{true, "DM", 1.95583}}) {
        SCOPED_TRACE(f.waehrung);
        // Anzahl 0 plus a save gives the empty account for which the currency group is shown.
        u.zustand.Anzahl = 0;
        KontodateiSpeichern(u.zustand, u.zustand.Kontodatei);
        // These foreign values make sure the stored currency and rate come from the radio choice.
        u.zustand.einstellungen.Waehrung = "XYZ";
        u.zustand.einstellungen.Eurokurs = 7;
        TStartWertEingebenF& d = oeffnen();
        ASSERT_TRUE(d.GBWaehrung->isVisible());
        // Euro is checked on opening, whatever Waehrung held before.
        EXPECT_TRUE(d.RBEuro->isChecked());
        if (f.dmark) QTest::mouseClick(d.RBDMark, Qt::LeftButton);
        d.EBetrag->setText("250,00");
        QTest::mouseClick(d.BEingeben, Qt::LeftButton);
        EXPECT_EQ(u.zustand.einstellungen.Waehrung, f.waehrung);
        EXPECT_EQ(u.zustand.einstellungen.Eurokurs, f.kurs);
        // The chosen currency is also written to the registry under the account's key.
        auto gespeichert = u.registry.lesen(KontoSchluessel(u.zustand.Kontodatei), "Waehrung");
        ASSERT_TRUE(gespeichert);
        EXPECT_EQ(gespeichert->text, f.waehrung);
        EXPECT_EQ(aufDerPlatte().size(), 1u);
    }
    // With VERDALO_BILDER set, the dialog of a new account is saved to look at.
    if (const char* ordner = std::getenv("VERDALO_BILDER")) {
        // The loop left one booking, so Anzahl drops to 0 for the picture and returns to 1 for the
        // check below.
        u.zustand.Anzahl = 0;
        TStartWertEingebenF& neu = oeffnen();
        neu.grab().save(QString::fromUtf8(ordner) + "/startwert_neues_konto.png");
        u.zustand.Anzahl = 1;
    }
    // With bookings the currency is the options' business.
    TStartWertEingebenF& d = oeffnen();
    // With one booking the currency group stays hidden.
    EXPECT_FALSE(d.GBWaehrung->isVisible());
    u.zustand.einstellungen.Waehrung = "DM";
}

// F1 on the focused widget asks the platform for the help topic "DatenEin".
TEST_F(StartwertTest, F1ZeigtDieHilfeZurEingabe) {
    oeffnen();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(u.plattform.hilfeThemen, std::vector<std::string>{"DatenEin"});
}

}  // namespace
}  // namespace verdalo
