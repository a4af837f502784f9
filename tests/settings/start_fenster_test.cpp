/*
 * Checks the start dialog TStartF, which reads its wait (StartB), its protection flag (held in
 * Autospeichern) and the password hash from the shared settings through the window context.
 * Without a wait and without protection it closes accepted at once. With a wait it closes on the
 * tick after the last second. With protection, only the right password or Beenden closes it. The
 * last test runs the dialog from the program window, with TestFensterfuehrung answering it through
 * a queued action.
 */
#include "settings/start_fenster.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "ledger/kontodatei.h"
#include "platform/registry.h"
#include "programm/programmzustand.h"
#include "settings/einstellungen.h"
#include "settings/passwort.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using E = Einstellungen;

class StartFensterTest : public ::testing::Test {
protected:
    // Writes the three settings before building the window, so the window sees them. An empty
    // password leaves the hash empty instead of hashing an empty string. processEvents lets
    // anything queued on show run, which is why the first test already finds the window hidden.
    // Each call replaces, and so destroys, the previous window.
    TStartF& oeffnen(std::int32_t startB, bool schutz, const std::string& passwort = {}) {
        Einstellungen& e = u.zustand.einstellungen;
        e.StartB = startB;
        e.Autospeichern = schutz;
        e.Passworthash = passwort.empty() ? std::string() : PasswortHashen(passwort);
        fenster = std::make_unique<TStartF>(kontext);
        fenster->show();
        QCoreApplication::processEvents();
        return *fenster;
    }

    test::Testumgebung u;
    test::TestFensterfuehrung fuehrung;
    // Members are built in declaration order, so u and fuehrung exist before kontext is built from
    // them.
    Fensterkontext kontext{u.zustand, u.umgebung, fuehrung};
    std::unique_ptr<TStartF> fenster;
};

TEST_F(StartFensterTest, OhneWartezeitUndOhnePasswortSofortZu) {
    TStartF& s = oeffnen(0, false);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.result(), QDialog::Accepted);
}

// Timer1Timer is called directly instead of waiting on the 1000 ms timer. With StartB 3 the first
// three ticks keep the window open, and the fourth closes it and stops the timer.
TEST_F(StartFensterTest, SchliesstBeimVierterTickNachDreiSekunden) {
    TStartF& s = oeffnen(3, false);
    EXPECT_EQ(s.windowTitle(), "Verdalo");
    EXPECT_FALSE(s.Edit1->isVisible());
    EXPECT_TRUE(s.Timer1->isActive());
    EXPECT_EQ(s.Timer1->interval(), 1000);
    for (int tick = 1; tick <= 3; ++tick) {
        s.Timer1Timer();
        EXPECT_TRUE(s.isVisible()) << "Tick " << tick;
    }
    s.Timer1Timer();
    EXPECT_FALSE(s.isVisible());
    EXPECT_FALSE(s.Timer1->isActive());
    EXPECT_EQ(s.result(), QDialog::Accepted);
}

TEST_F(StartFensterTest, OhnePasswortLaesstEsSichVorzeitigSchliessen) {
    TStartF& s = oeffnen(3, false);
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

TEST_F(StartFensterTest, MitPasswortBleibtEsBisZumRichtigenPasswort) {
    TStartF& s = oeffnen(0, true, "SESAM");
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.LPasswort->isVisible());
    EXPECT_EQ(s.LPasswort->text(), "Passwort-Schutz, bitte das Passwort eingeben:");
    EXPECT_EQ(s.Button1->text(), "Starten");
    EXPECT_EQ(s.Edit1->echoMode(), QLineEdit::Password);

    // With protection and no wait, ten ticks, close() and Escape all leave the window open;
    // close() returning false means the close was refused.
    for (int tick = 1; tick <= 10; ++tick) s.Timer1Timer();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.close());
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_TRUE(s.isVisible());

    EXPECT_FALSE(s.LFalsch->isVisible());
    // A wrong entry keeps the window open and shows LFalsch inside it, and the test platform
    // records no message and no error.
    QTest::keyClicks(s.Edit1, "sesa");
    QTest::mouseClick(s.Button1, Qt::LeftButton);
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.passwortGegeben());
    // Said in the window itself, no message box in the way.
    EXPECT_TRUE(s.LFalsch->isVisible());
    EXPECT_EQ(s.LFalsch->text(), "Das Passwort ist falsch. Bitte versuchen Sie es noch einmal.");
    EXPECT_TRUE(u.plattform.meldungen.empty());
    EXPECT_TRUE(u.plattform.fehler.empty());

    // Appending a lowercase m gives SESAM in the field, so the field turns typed letters into
    // capitals; the later test that types sesam relies on the same.
    QTest::keyClicks(s.Edit1, "m");
    EXPECT_EQ(s.Edit1->text(), "SESAM");
    QTest::mouseClick(s.Button1, Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(s.passwortGegeben());
    EXPECT_EQ(s.result(), QDialog::Accepted);
}

TEST_F(StartFensterTest, BeendenNurMitPasswortSchutzZuSehen) {
    struct Fall {
        std::int32_t startB;
        bool schutz;
    };
    // The cases are a wait without protection, protection without a wait, and both. Beenden is
    // visible exactly when protection is on.
    for (const Fall fall : {Fall{3, false}, Fall{0, true}, Fall{5, true}}) {
        SCOPED_TRACE(testing::Message() << fall.startB << " " << fall.schutz);
        TStartF& s = oeffnen(fall.startB, fall.schutz, fall.schutz ? "SESAM" : "");
        EXPECT_EQ(s.BBeenden->text(), "Beenden");
        EXPECT_EQ(s.BBeenden->isVisible(), fall.schutz);
        EXPECT_FALSE(s.LFalsch->isVisible());
        EXPECT_FALSE(s.beendet());
    }
}

TEST_F(StartFensterTest, BeendenSchliesstOhnePasswortUndMeldetEsDemBesitzer) {
    // The wrong password first makes LFalsch visible, so its reset on the second show can be
    // checked. Beenden closes with Rejected and leaves passwortGegeben false.
    TStartF& s = oeffnen(0, true, "SESAM");
    QTest::keyClicks(s.Edit1, "falsch");
    QTest::mouseClick(s.Button1, Qt::LeftButton);
    ASSERT_TRUE(s.isVisible());
    QTest::mouseClick(s.BBeenden, Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(s.beendet());
    EXPECT_FALSE(s.passwortGegeben());
    EXPECT_EQ(s.result(), QDialog::Rejected);

    // Shown again (a new start): the choice of the last time is gone.
    s.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(s.beendet());
    EXPECT_FALSE(s.LFalsch->isVisible());
}

TEST_F(StartFensterTest, PasswortDerAltenFormWirdBeimRichtigenStartZumHash) {
    // The password exists only in the old form, held in Tabellenformat and written to the
    // registry, while Passworthash stays empty. After the right entry, the stored Tabellenformat
    // is empty and the stored hash accepts SESAM; the in-memory settings carry the same hash.
    Einstellungen& e = u.zustand.einstellungen;
    e.Autospeichern = true;
    e.StartB = 0;
    e.Tabellenformat = PasswortVerwuerfeln("SESAM");
    ASSERT_TRUE(GlobaleEinstellungenSchreiben(e, "", u.registry));
    fenster = std::make_unique<TStartF>(kontext);
    fenster->show();
    QTest::keyClicks(fenster->Edit1, "sesam");
    QTest::mouseClick(fenster->Button1, Qt::LeftButton);
    ASSERT_TRUE(fenster->passwortGegeben());
    E gespeichert;
    ASSERT_TRUE(GlobaleEinstellungenLesen(gespeichert, nullptr, u.registry));
    EXPECT_EQ(gespeichert.Tabellenformat, "");
    EXPECT_TRUE(PasswortRichtig("SESAM", gespeichert));
    EXPECT_EQ(e.Passworthash, gespeichert.Passworthash);
}

// The owner of the start window: after "Beenden" the main window opens no account, loads
// nothing, and the program's event loop ends at once.
TEST_F(StartFensterTest, NachBeendenOeffnetDasHauptfensterNichtsUndDasProgrammEndet) {
    // An account file with one start record, and saved settings that name it and set a password,
    // give the main window something it would open if the start dialog allowed it.
    const std::string konto = u.verzeichnis.datei("giro.vrd");
    {
        Programmzustand z;
        test::TabelleSetzen(z, {test::Satz(SatzStartwert, DatumStartwert, 10000, '+', 1960, 1)});
        KontodateiSpeichern(z, konto);
    }
    Einstellungen e;
    e.Autospeichern = true;
    e.Passworthash = PasswortHashen("SESAM");
    ASSERT_TRUE(GlobaleEinstellungenSchreiben(e, konto, u.registry));

    Programmfenster programm(kontext);
    programm.verbinden();
    // Queued before FormShow, this is what fuehrung runs when the main window shows the start
    // dialog: it clicks Beenden and returns the dialog's result.
    fuehrung.aktionen.push_back([](QDialog& d) {
        auto& start = dynamic_cast<TStartF&>(d);
        start.show();
        QTest::mouseClick(start.BBeenden, Qt::LeftButton);
        return start.result();
    });
    TMainForm& haupt = programm.haupt();
    haupt.FormShow();

    // Only the start dialog was shown. No account is open, the table is empty, the account folder
    // was never created and no Breite value was written.
    EXPECT_EQ(fuehrung.gezeigt, std::vector<QString>{"TStartF"});
    EXPECT_FALSE(haupt.kontoOffen());
    EXPECT_EQ(u.zustand.Anzahl, 0u);
    EXPECT_FALSE(std::filesystem::exists(u.umgebung.pfade.kontenverzeichnis()));
    EXPECT_FALSE(u.registry.lesen(HauptSchluessel, "Breite"));
    // The loop ends in its first pass. What this posts runs in that pass and posts the end
    // with code 7 for the next one, which only comes when FormShow asked for no end.
    auto* app = QCoreApplication::instance();
    QMetaObject::invokeMethod(app, [app] {
        QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(7); }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    // The result is 0 rather than 7, so FormShow had already asked the loop to end, and the loop
    // stopped before the queued exit(7) could run.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    QCoreApplication::processEvents();  // the late end finds no loop left to end
}

}  // namespace
}  // namespace verdalo
