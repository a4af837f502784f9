// A new user's first month, through the real windows: create an account, enter the start
// balance, executed and planned bookings and a standing order, move, edit and delete, then
// close and start again.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "entry/daten_bearbeiten_dialog.h"
#include "entry/daten_eingeben_dialog.h"
#include "entry/startwert_dialog.h"

#include <QRadioButton>
#include "ledger/kontodatei.h"
#include "standing/monthly_window.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

using namespace test;

struct Programm {
    Testumgebung& t;
    TestFensterfuehrung fenster;
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    Programmfenster programmfenster{kontext};
    TMainForm& haupt = programmfenster.haupt();

    explicit Programm(Testumgebung& umgebung) : t(umgebung) {
        programmfenster.verbinden();
        haupt.FormShow();
    }
};


void Soll(QListWidget* liste) { liste->setCurrentRow(1); }

QStringList Spalte(TImpStringgrid* g, int spalte) {
    QStringList s;
    for (int r = 1; r < g->RowCount(); ++r) s << g->Cells(spalte, r);
    return s;
}

TEST(NeuerBenutzer, ErsterMonatUndWiederOeffnen) {
    Testumgebung t;
    t.uhr.stellen(Mittag(2026, 12, 12));
    const std::string datei = t.verzeichnis.datei("giro.vrd");
    {
        Programm p(t);
        // New account with its start balance, continued from D-Mark records.
        p.fenster.aktionen.push_back(Bedienen<TStartWertEingebenF>([](TStartWertEingebenF& d) {
            EXPECT_TRUE(d.RBEuro->isChecked());
            QTest::mouseClick(d.RBDMark, Qt::LeftButton);
            d.EBetrag->setText("1500");
            QTest::mouseClick(d.BEingeben, Qt::LeftButton);
        }));
        t.plattform.dateiAntworten = {datei};
        QTest::mouseClick(p.haupt.SBNeu, Qt::LeftButton);
        ASSERT_EQ(t.zustand.Anzahl, 1);

        // An executed booking of statement 12, and a planned one.
        p.fenster.aktionen.push_back(Bedienen<TdatenEingebenF>([](TdatenEingebenF& d) {
            d.EAuszugsnr->setText("12");
            d.EAuszugsdatum->setText("10.12.2026");
            d.EWertdatum->setText("09.12.2026");
            d.EAbsender->setEditText("Bäcker Süß");
            d.EVerwendungszweck->setEditText("Brötchen – Dezember");
            Soll(d.ESollHaben);
            d.EBetrag->setText("12,50");
            QTest::mouseClick(d.BDatenHinzufuegenClose, Qt::LeftButton);
        }));
        QTest::mouseClick(p.haupt.SBDatenNeu, Qt::LeftButton);
        p.fenster.aktionen.push_back(Bedienen<TdatenEingebenF>([](TdatenEingebenF& d) {
            d.EWertdatum->setText("24.12.2026");
            d.EAbsender->setEditText("Weihnachtsmarkt");
            Soll(d.ESollHaben);
            d.EBetrag->setText("40");
            QTest::mouseClick(d.BDatenHinzufuegenClose, Qt::LeftButton);
        }));
        QTest::mouseClick(p.haupt.SBDatenBNeu2, Qt::LeftButton);

        // A standing order for the rent on the 1st, monthly from January.
        p.fenster.aktionen.push_back(Bedienen<TMonthlyF>([&p](TMonthlyF& m) {
            p.fenster.aktionen.push_front(Bedienen<TdatenEingebenF>([](TdatenEingebenF& d) {
                d.EAuszugsnr->setText("1");
                d.EWertdatum->setText("01.01.2027");
                d.EAbsender->setEditText("Vermieter");
                d.EVerwendungszweck->setEditText("Miete");
                Soll(d.ESollHaben);
                d.EBetrag->setText("800");
                QTest::mouseClick(d.BDatenHinzufuegenClose, Qt::LeftButton);
            }));
            QTest::mouseClick(m.SBDatenNeu, Qt::LeftButton);
            EXPECT_EQ(m.Stringgrid1->Cells(0, 1), "1. im Monat");
            QTest::mouseClick(m.SpeedButton1, Qt::LeftButton);
        }));
        p.haupt.Monthly1->trigger();
        // Entering the order booked its January instalment at once.
        EXPECT_EQ(Spalte(p.haupt.StringGrid2, 2), (QStringList{"Weihnachtsmarkt", "Vermieter"}));

        // Move the planned booking: the user enters statement 13 in the move dialog.
        p.haupt.StringGrid2->setRow(1);
        p.fenster.aktionen.push_back(Bedienen<TDatenBearbeitenF>([](TDatenBearbeitenF& d) {
            EXPECT_EQ(d.windowTitle(), "Daten verschieben ...");
            d.EAuszugsnr->setText("13");
            d.EAuszugsdatum->setText("28.12.2026");
            QTest::mouseClick(d.BDatenHinzufuegen, Qt::LeftButton);
        }));
        QTest::mouseClick(p.haupt.SBDatenVerschieben, Qt::LeftButton);
        EXPECT_EQ(Spalte(p.haupt.StringGrid2, 2), (QStringList{"Vermieter"}));
        EXPECT_EQ(Spalte(p.haupt.Stringgrid1, 4), (QStringList{"", "Bäcker Süß", "Weihnachtsmarkt"}));

        // Edit the baker's amount, then delete the market booking again.
        p.haupt.Stringgrid1->setRow(2);
        p.fenster.aktionen.push_back(Bedienen<TDatenBearbeitenF>([](TDatenBearbeitenF& d) {
            EXPECT_EQ(d.EBetrag->text(), "12,50");
            d.EBetrag->setText("13,75");
            QTest::mouseClick(d.BDatenHinzufuegen, Qt::LeftButton);
        }));
        QTest::mouseClick(p.haupt.SBAendern, Qt::LeftButton);
        p.haupt.Stringgrid1->setRow(3);
        t.plattform.antworten = {true};
        QTest::mouseClick(p.haupt.SBLoeschen, Qt::LeftButton);
        EXPECT_TRUE(t.plattform.fehler.empty()) << t.plattform.fehler[0].nummer << t.plattform.fehler[0].text;
        EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
        p.haupt.close();
    }

    // Next start: the same account, read back from the file.
    Programmzustand frisch;
    t.zustand = std::move(frisch);
    Programm p(t);
    EXPECT_EQ(t.zustand.Kontodatei, datei);
    EXPECT_EQ(KontodateiLesen(datei).anzahl, t.zustand.Anzahl);
    EXPECT_EQ(Spalte(p.haupt.Stringgrid1, 0), (QStringList{"Startwert", "12 / 2026"}));
    EXPECT_EQ(Spalte(p.haupt.Stringgrid1, 4), (QStringList{"", "Bäcker Süß"}));
    EXPECT_EQ(Spalte(p.haupt.Stringgrid1, 5), (QStringList{"", "Brötchen – Dezember"}));
    EXPECT_EQ(Spalte(p.haupt.Stringgrid1, 7), (QStringList{"", "13,75 DM"}));
    EXPECT_EQ(Spalte(p.haupt.Stringgrid1, 8), (QStringList{"1.500,00 DM", "1.486,25 DM"}));
    // The rent of January was booked as planned when the order was entered.
    EXPECT_EQ(Spalte(p.haupt.StringGrid2, 0), (QStringList{"01.01.2027"}));
    EXPECT_EQ(Spalte(p.haupt.StringGrid2, 3), (QStringList{"Miete"}));
    EXPECT_EQ(p.haupt.STSummeH->text(), "1.486,25 DM");
    EXPECT_EQ(p.haupt.EGesSumme->text(), "686,25 DM");
}

}  // namespace
}  // namespace verdalo
