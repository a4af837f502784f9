#include "ui/programmfenster.h"

#include <gtest/gtest.h>

#include <QAction>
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
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "ui/fehler_dialog.h"
#include "ui/hilfefenster.h"
#include "ui/info_fenster.h"
#include "ui/konten_fenster.h"
#include "ui/main_window.h"

namespace verdalo {
namespace {

using namespace test;

class AlleFenster : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    Programmfenster p{kontext};
};

TEST_F(AlleFenster, JedesFensterGehoertZumHauptfenster) {
    const std::vector<QWidget*> dialoge{&p.hilfe(),     &p.fehler(),    &p.info(),       &p.start(),
                                        &p.optionen(),  &p.startwert(), &p.bearbeiten(), &p.eingeben(),
                                        &p.monthly(),   &p.konten()};
    for (QWidget* d : dialoge) EXPECT_EQ(d->parentWidget(), &p.haupt()) << d->metaObject()->className();
}

TEST_F(AlleFenster, VerbundenZeigtDasHauptfensterSeineDialoge) {
    p.verbinden();
    TMainForm& haupt = p.haupt();
    haupt.FormShow();
    haupt.Optionen1->trigger();
    haupt.ber1->trigger();
    emit haupt.KontenMenu->aboutToShow();
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TStartF", "TOptionenF", "TInfoF", "TKontenF"}));
}

TEST_F(AlleFenster, HilfeAusDerFehlermeldungGehtUeberDiePlattform) {
    p.fehler().SpeedButton3->click();
    EXPECT_EQ(t.plattform.hilfeThemen, (std::vector<std::string>{"Fehlernr"}));
}

}  // namespace
}  // namespace verdalo
