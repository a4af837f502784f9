/*
 * Drives the interest window and the main window's interest button through Qt events on a small
 * account, and checks the texts they show. The fixture fills the table with bookings stored out of
 * value-date order, sets SortBy to normal in the registry and the settings, and shows the window.
 * The window sorts by value date while open and restores the user's order on closing. Errors,
 * messages and help topics land in the test platform's lists, and TestFensterfuehrung answers
 * dialogs from queued actions and records their names. The expected amounts follow from 548 a day
 * on +1000,00 at 2 % and -1233 a day on -500,00 at 9 %.
 */
#include "interest/zinsen_fenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>

#include "ledger/kontodatei.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "support/qt_testhilfen.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"

namespace verdalo {
namespace {

using namespace test;

// 1000,00 in ten-thousandths.
constexpr std::int64_t Tausend = 10'000'000;

// Stored out of value-date order: the window computes in value-date order while it is open.
std::vector<TBuchung> Buchungen() {
    // From 15 March the balance is +1000,00 and from 1 July -500,00; the standing order dated 1
    // April does not count.
    return {Satz(SatzStartwert, DatumStartwert, 0, '+', 1960, 1),
            Satz(SatzGetaetigt, Tag(2026, 7, 1), 15 * Tausend / 10, '-', 2026, 1),
            Satz(SatzGetaetigt, Tag(2026, 3, 15), Tausend, '+', 2026, 2),
            Satz(SatzDauerauftrag, Tag(2026, 4, 1), 5 * Tausend, '-', 1, 1)};
}

QDate Datum(int j, int m, int t) { return QDate(j, m, t); }

void Klicken(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

class Zinsfenster : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    // The context joins the test state, environment and window handling, and the dialog is built
    // on it.
    Fensterkontext k{t.zustand, t.umgebung, fenster};
    TZinsenF f{k};

    void SetUp() override {
        TabelleSetzen(t.zustand, Buchungen());
        t.zustand.Kontodatei = t.verzeichnis.datei("giro.vrd");
        t.registry.schreiben(KontoSchluessel(t.zustand.Kontodatei), "SortBy", Registrywert::Zeichenkette("normal"));
        t.zustand.einstellungen.SortBy = "normal";
        f.show();  // FormShow
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    // Month m from 1 to 12 maps to index m - 1 of the field arrays.
    QString Haben(int m) const { return f.ZHaben[static_cast<std::size_t>(m - 1)]->text(); }
    QString Soll(int m) const { return f.ZSoll[static_cast<std::size_t>(m - 1)]->text(); }
};

TEST_F(Zinsfenster, OpensWithTodayFirstBookingAndTheMonthsOfThisYear) {
    EXPECT_EQ(f.windowTitle(), "Geld, das es von der Bank gibt ...");
    EXPECT_EQ(f.Label19->text(),
              "Für den Habenzins wird der im Optionsmenü eingegebene Wert 2 % benutzt, für den Sollzins 9 %.");
    EXPECT_EQ(f.DTPbis->date(), Datum(2026, 12, 12));
    // The start date is the value date of the first booking.
    EXPECT_EQ(f.DTPvon->date(), Datum(2026, 3, 15));
    EXPECT_EQ(f.LJahr->text(), "2026");
    struct Zeile {
        int monat;
        const char *haben, *soll;
    } zeilen[] = {{1, "0,00 DM", "0,00 DM"}, {2, "0,00 DM", "0,00 DM"},  {3, "0,93 DM", "0,00 DM"},
                  {6, "1,64 DM", "0,00 DM"}, {7, "0,00 DM", "-3,82 DM"}, {12, "0,00 DM", "-3,82 DM"}};
    // March earns 17 days at 548, 9316, shown as 0,93; June earns 30 days, 1,64. July and December
    // have 31 days at -1233, -3,82.
    for (auto z : zeilen) {
        EXPECT_EQ(Haben(z.monat), z.haben) << z.monat;
        EXPECT_EQ(Soll(z.monat), z.soll) << z.monat;
    }
    // Over the default period from 15 March to 12 December, 108 credit days make 59184 and 165
    // debit days -203445, together -14,43.
    EXPECT_EQ(f.STZins->text(), "-14,43 DM");
    EXPECT_TRUE(f.ZHaben[0]->isReadOnly());
    EXPECT_EQ(f.ZSoll[11]->objectName(), "ZDecS");
    // Value-date order while open.
    EXPECT_EQ(t.zustand.Buchungen[2].Wertdatum, Tag(2026, 3, 15));
}

TEST_F(Zinsfenster, ClosingBringsTheUsersOrderBack) {
    // While the window is open, the setting stands at wd.
    ASSERT_EQ(t.zustand.einstellungen.SortBy, "wd");
    Klicken(f.SBSchliessen);
    EXPECT_EQ(t.zustand.einstellungen.SortBy, "normal");
    EXPECT_EQ(t.zustand.Buchungen[2].Auszugsnr, 1);  // statement order again
    EXPECT_TRUE(t.plattform.fehler.empty());
}

TEST_F(Zinsfenster, YearButtonsRecomputeTheMonths) {
    // SpeedButton2 goes back a year, and all of 2025 lies before the first booking.
    Klicken(f.SpeedButton2);
    EXPECT_EQ(f.LJahr->text(), "2025");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(Haben(m), "0,00 DM") << m;
    Klicken(f.SpeedButton1);
    Klicken(f.SpeedButton1);
    EXPECT_EQ(f.LJahr->text(), "2027");
    // In 2027 the balance is -500,00 for all of January.
    EXPECT_EQ(Soll(1), "-3,82 DM");
    EXPECT_EQ(f.STZins->text(), "-14,43 DM");  // the period stays
}

TEST_F(Zinsfenster, PeriodCheckAndTotal) {
    f.DTPvon->setDate(Datum(2026, 4, 1));
    EXPECT_EQ(f.STZins->text(), "-15,36 DM");  // 91 * 0,0548 - 165 * 0,1233
    // An end before the start, picked in the calendar: error 461, the total stays.
    emit f.DTPbis->calendarWidget()->clicked(Datum(2026, 3, 31));
    EXPECT_EQ(f.DTPbis->date(), Datum(2026, 3, 31));
    ASSERT_EQ(t.plattform.fehler.size(), 1u);
    EXPECT_EQ(t.plattform.fehler[0].nummer, 461);
    EXPECT_EQ(t.plattform.fehler[0].text, "Ungültiger Zeitraum!");
    EXPECT_EQ(f.STZins->text(), "-15,36 DM");
    // One day is a valid period.
    f.DTPvon->setDate(Datum(2026, 3, 31));
    EXPECT_EQ(f.STZins->text(), "0,05 DM");
    // Before the first booking: zero, unless exactly its whole month.
    f.DTPvon->setDate(Datum(2026, 3, 1));
    // 1 to 31 March is the whole month of the first booking, so its 17 days count.
    EXPECT_EQ(f.STZins->text(), "0,93 DM");
    f.DTPvon->setDate(Datum(2026, 2, 28));
    EXPECT_EQ(f.STZins->text(), "0,00 DM");
    // The valid periods add no further error.
    EXPECT_EQ(t.plattform.fehler.size(), 1u);
}

TEST_F(Zinsfenster, EuroAndARefusedEurokurs) {
    Klicken(f.RBEUR);
    EXPECT_EQ(Haben(5), "0,87 EUR");  // 1,6988 / 1,95583
    // The total -14,4261 divided by 1,95583 is -7,3759, shown as -7,38.
    EXPECT_EQ(f.STZins->text(), "-7,38 EUR");
    Klicken(f.RBDM);
    EXPECT_EQ(Haben(5), "1,70 DM");

    t.zustand.einstellungen.Eurokurs = 0;
    Klicken(f.RBEUR);
    // The refused rate is reported as a message, not as a numbered error.
    ASSERT_EQ(t.plattform.meldungen.size(), 1u);
    EXPECT_NE(t.plattform.meldungen[0].find("Eurokurs"), std::string::npos);
    EXPECT_EQ(Haben(5), "1,70 DM");  // kept
    EXPECT_EQ(f.STZins->text(), "0,00 EUR");
}

TEST_F(Zinsfenster, HelpOpensItsTopic) {
    Klicken(f.SpeedButton3);
    EXPECT_EQ(t.plattform.hilfeThemen, (std::vector<std::string>{"ZinsB"}));
}

// The main window's button: red "MOMENT !" while the window is prepared, then back.
class Zinsknopf : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    // The program window is built only in Starten, after the account file and registry keys exist.
    std::unique_ptr<Programmfenster> programm;
    std::string pfad = t.verzeichnis.datei("giro.vrd");

    // Saves the records as the account file, points the registry at it and opens the main window.
    // The queued action accepts the start window, and gezeigt is cleared so that only later
    // dialogs are recorded.
    void Starten(const std::vector<TBuchung>& saetze) {
        Programmzustand z;
        TabelleSetzen(z, saetze);
        KontodateiSpeichern(z, pfad);
        t.registry.schreiben(KontoSchluessel(pfad), "LM", Registrywert::Double(Tag(2026, 12, 13)));
        t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(pfad));
        programm = std::make_unique<Programmfenster>(kontext);
        programm->verbinden();
        fenster.aktionen.push_back([](QDialog&) { return QDialog::Accepted; });  // the start window
        programm->haupt().FormShow();
        programm->haupt().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&programm->haupt()));
        fenster.gezeigt.clear();
    }
};

TEST_F(Zinsknopf, RedWhilePreparingThenTheWindowOpens) {
    Starten(Buchungen());
    QPushButton* knopf = programm->haupt().SpeedButton1;
    ASSERT_TRUE(knopf->isEnabled());
    QString waehrend;
    QColor farbe;
    // The action runs when the interest dialog is due, so it reads the button's text and colour at
    // that moment; it then shows the dialog, checks July and closes it.
    fenster.aktionen.push_back([&](QDialog& d) {
        waehrend = knopf->text();
        farbe = knopf->palette().color(QPalette::ButtonText);
        d.show();  // FormShow
        auto& z = dynamic_cast<TZinsenF&>(d);
        EXPECT_EQ(z.ZSoll[6]->text(), "-3,82 DM");
        // A screenshot is saved only when VERDALO_BILDER names a directory.
        if (const char* ordner = std::getenv("VERDALO_BILDER"); ordner && *ordner) {
            QDir().mkpath(ordner);
            z.grab().save(QDir(ordner).filePath("zinsen.png"));
        }
        Klicken(z.SBSchliessen);
        return QDialog::Rejected;
    });
    Klicken(knopf);
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TZinsenF"}));
    EXPECT_EQ(waehrend, "MOMENT !");
    EXPECT_EQ(farbe, QColor(Qt::red));
    EXPECT_EQ(knopf->text(), "Zinsberechnung");
    EXPECT_EQ(knopf->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

TEST_F(Zinsknopf, WithoutBookingsError348AndNoWindow) {
    // The table holds only the start record, so there is no booking to compute from.
    Starten({Satz(SatzStartwert, DatumStartwert, Tausend, '+', 1960, 1)});
    Klicken(programm->haupt().SpeedButton1);
    EXPECT_TRUE(fenster.gezeigt.empty());
    ASSERT_EQ(t.plattform.fehler.size(), 1u);
    EXPECT_EQ(t.plattform.fehler[0].nummer, 348);
    EXPECT_EQ(programm->haupt().SpeedButton1->text(), "Zinsberechnung");
}

}  // namespace
}  // namespace verdalo
