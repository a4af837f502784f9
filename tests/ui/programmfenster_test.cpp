/*
 * Checks how the program's window set is built and wired together through the AlleFenster fixture:
 * every dialog is a child of the main window, the main window's actions and menus show dialogs
 * once connected, dialogs are built on first use and only once, a dialog built after connecting
 * still refreshes the main grids, and help from the error dialog goes through the platform. Shown
 * windows are recorded by class name in the test window manager, so most tests compare that list.
 */
#include "ui/programmfenster.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <string>
#include <vector>

#include "entry/daten_bearbeiten_dialog.h"
#include "entry/daten_eingeben_dialog.h"
#include "entry/startwert_dialog.h"
#include "settings/optionen_dialog.h"
#include "settings/start_fenster.h"
#include "standing/monthly_window.h"
#include "ledger/kontodatei.h"
#include "settings/einstellungen.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "ui/fehler_dialog.h"
#include "ui/hilfefenster.h"
#include "ui/info_fenster.h"
#include "ui/konten_fenster.h"
#include "ui/main_window.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

using namespace test;

class AlleFenster : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    // Members are initialised in declaration order, so the context, built from t's state and
    // environment and from fenster, must come after them, and p after the context it is given.
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    Programmfenster p{kontext};
};

TEST_F(AlleFenster, JedesFensterGehoertZumHauptfenster) {
    // Calling each accessor is what builds the dialog, so this list also builds all ten before
    // their parents are checked.
    const std::vector<QWidget*> dialoge{&p.hilfe(),     &p.fehler(),    &p.info(),       &p.start(),
                                        &p.optionen(),  &p.startwert(), &p.bearbeiten(), &p.eingeben(),
                                        &p.monthly(),   &p.konten()};
    // The class name in the failure message tells which dialog has the wrong parent.
    for (QWidget* d : dialoge) EXPECT_EQ(d->parentWidget(), &p.haupt()) << d->metaObject()->className();
}

TEST_F(AlleFenster, VerbundenZeigtDasHauptfensterSeineDialoge) {
    // Without verbinden the triggers below would reach no dialog.
    p.verbinden();
    TMainForm& haupt = p.haupt();
    // With the registry untouched, FormShow itself shows the start window, which is why TStartF
    // heads the expected list.
    haupt.FormShow();
    haupt.Optionen1->trigger();
    haupt.ber1->trigger();
    // Emitting aboutToShow stands for the user opening the accounts menu, which shows TKontenF.
    emit haupt.KontenMenu->aboutToShow();
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TStartF", "TOptionenF", "TInfoF", "TKontenF"}));
}

// Start-up builds only what it shows; the rest is built on first use, once.
TEST_F(AlleFenster, FensterEntstehenErstWennSieGebrauchtWerden) {
    // A start-window duration of zero keeps FormShow from showing the start window, so nothing is
    // built at start-up.
    t.registry.schreiben(HauptSchluessel, "StartB", Registrywert::Zahl(0));
    p.verbinden();
    p.haupt().FormShow();
    EXPECT_TRUE(fenster.gezeigt.empty()) << "no start window of no duration without a password";
    // No QDialog child exists yet, so FormShow built none of the other windows either.
    EXPECT_TRUE(p.haupt().findChildren<QDialog*>().isEmpty());
    EXPECT_FALSE(p.imStartfensterBeendet());
    p.haupt().Optionen1->trigger();
    p.haupt().Optionen1->trigger();
    // Two triggers show the options dialog twice but build it once.
    EXPECT_EQ(p.haupt().findChildren<QDialog*>().size(), 1);
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TOptionenF", "TOptionenF"}));
}

TEST_F(AlleFenster, MitPasswortErscheintDasStartfensterAuchOhneDauer) {
    t.registry.schreiben(HauptSchluessel, "StartB", Registrywert::Zahl(0));
    // With Autospeichern set to 1 the start window is shown even though StartB is zero.
    t.registry.schreiben(HauptSchluessel, "Autospeichern", Registrywert::Zahl(1));
    p.verbinden();
    p.haupt().FormShow();
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TStartF"}));
}

// A window built after the connection still refills the main window's grids.
TEST_F(AlleFenster, SpaeterGebautesFensterIstAngeschlossen) {
    const std::string pfad = t.verzeichnis.datei("giro.vrd");
    {
        Programmzustand z;
        TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(2026, 1, 2), 10000)});
        // The file is written before connecting so that FormShow opens it through the Datei
        // registry value.
        KontodateiSpeichern(z, pfad);
    }
    t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(pfad));
    p.verbinden();
    p.haupt().FormShow();
    ASSERT_EQ(t.zustand.Kontodatei, pfad);
    TabelleSetzen(t.zustand, {Satz(SatzGetaetigt, Tag(2026, 1, 2), 10000), Satz(SatzGetaetigt, Tag(2026, 1, 3), 20000)});
    // The eingeben dialog is built only here, after verbinden, yet its signal must still refill
    // the grid with the added 03.01.2026 booking.
    emit p.eingeben().TabellenGeaendert();
    const TImpStringgrid& g = *p.haupt().Stringgrid1;
    bool gezeigt = false;
    for (int r = 1; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) gezeigt = gezeigt || g.Cells(c, r) == QStringLiteral("03.01.2026");
    EXPECT_TRUE(gezeigt);
}

TEST_F(AlleFenster, HilfeAusDerFehlermeldungGehtUeberDiePlattform) {
    // SpeedButton3 of the error dialog asks the platform for the help topic "Fehlernr".
    p.fehler().SpeedButton3->click();
    EXPECT_EQ(t.plattform.hilfeThemen, (std::vector<std::string>{"Fehlernr"}));
}

}  // namespace
}  // namespace verdalo
