#include "settings/start_fenster.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "programm/programmzustand.h"
#include "settings/passwort.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

class StartFensterTest : public ::testing::Test {
protected:
    TStartF& oeffnen(std::int32_t startB, bool schutz, const std::string& passwort = {}) {
        Einstellungen& e = u.zustand.einstellungen;
        e.StartB = startB;
        e.Autospeichern = schutz;
        e.Tabellenformat = PasswortVerwuerfeln(passwort);
        fenster = std::make_unique<TStartF>(kontext);
        fenster->show();
        QCoreApplication::processEvents();
        return *fenster;
    }

    test::Testumgebung u;
    test::TestFensterfuehrung fuehrung;
    Fensterkontext kontext{u.zustand, u.umgebung, fuehrung};
    std::unique_ptr<TStartF> fenster;
};

TEST_F(StartFensterTest, OhneWartezeitUndOhnePasswortSofortZu) {
    TStartF& s = oeffnen(0, false);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.result(), QDialog::Accepted);
}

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

    for (int tick = 1; tick <= 10; ++tick) s.Timer1Timer();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.close());
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_TRUE(s.isVisible());

    QTest::keyClicks(s.Edit1, "sesa");
    QTest::mouseClick(s.Button1, Qt::LeftButton);
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(s.passwortGegeben());
    EXPECT_TRUE(u.plattform.meldungen.empty());
    EXPECT_TRUE(u.plattform.fehler.empty());

    QTest::keyClicks(s.Edit1, "m");
    EXPECT_EQ(s.Edit1->text(), "SESAM");
    QTest::mouseClick(s.Button1, Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(s.passwortGegeben());
    EXPECT_EQ(s.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace verdalo
