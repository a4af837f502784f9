// The print dialog through its controls: the set-up on show, the errors, the preview on OK
// and the PDF file. With VERDALO_BILDER set to a folder, the dialog is also saved there as
// a PNG and the PDF is kept there, to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <fstream>

#include "ledger/kontodatei.h"
#include "reports/drucker_dialog.h"
#include "reports/druckerwahl.h"
#include "settings/einstellungen.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "support/qt_testhilfen.h"
#include "fenster/qtext.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// Each test gets a fresh environment. Dialogs opened through kontext go to fenster, which records
// their names in gezeigt and answers each with the next queued action from aktionen.
class DruckerDialog : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    // Members are built in declaration order, so kontext must come after t and fenster, whose
    // members it refers to.
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};

    void SetUp() override {
        t.zustand.Kontodatei = t.verzeichnis.datei("giro.vrd");
        t.zustand.einstellungen.BuchungsdatAn = true;
        // The start row, 50 executed rows from 2 Jan 2026 with every third one a credit, and one
        // planned row on 1 Mar 2026 give the period 2 Jan to 1 Mar. With the start row there are
        // 51 executed rows, which print on two pages.
        std::vector<TBuchung> s{Satz(SatzStartwert, DatumStartwert, 25000000)};
        for (int i = 0; i < 50; ++i)
            s.push_back(Satz(SatzGetaetigt, Tag(2026, 1, 2) + i, 123450 + i, i % 3 ? '-' : '+', 2026, i / 10 + 1,
                             W("Bäckerei Müller & Söhne"), W("Brötchen, Kuchen und Getränke für Weihnachten"),
                             "LS"));
        s.push_back(Satz(SatzGeplant, Tag(2026, 3, 1), 9500000, '-', 0, 0, W("Vermieter"), W("Miete März"), "DA"));
        TabelleSetzen(t.zustand, s);
    }

    // Waits until the window is exposed so that clicks and grabs reach a painted dialog.
    std::unique_ptr<TDruckerDialogF> Zeigen() {
        auto d = std::make_unique<TDruckerDialogF>(kontext);
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        return d;
    }

    static const char* Bilder() {
        const char* ordner = std::getenv("VERDALO_BILDER");
        // An unset or empty variable both give nullptr, so callers test only the pointer.
        return ordner && *ordner ? ordner : nullptr;
    }
};

TEST_F(DruckerDialog, BeimZeigenZeitraumTitelUndSpaltenNachEinstellungen) {
    t.zustand.einstellungen.AuszugsdatAn = false;
    t.zustand.einstellungen.TabGepan = false;
    auto d = Zeigen();
    EXPECT_EQ(d->DateTimePicker1->date(), QDate(2026, 1, 2));
    EXPECT_EQ(d->DateTimePicker2->date(), QDate(2026, 3, 1));
    EXPECT_EQ(d->ETitel1->text(), QStringLiteral("Verdalo - Getätigte Buchungen"));
    EXPECT_FALSE(d->CBAuszugsdaten->isChecked());
    EXPECT_TRUE(d->CBBuchungsdatum->isChecked());
    // With TabGepan off, the planned table stays checked but cannot be changed, and its title
    // cannot be edited.
    EXPECT_FALSE(d->CBZ->isEnabled());
    EXPECT_TRUE(d->CBZ->isChecked());
    EXPECT_FALSE(d->ETitel2->isEnabled());
    // Unchecking the executed table also locks its title.
    d->CBG->click();
    EXPECT_FALSE(d->ETitel1->isEnabled());
    // Without a printer the dialog says that preview and PDF still work.
    EXPECT_EQ(d->LKeinDrucker->isVisible(), QPrinterInfo::availablePrinterNames().isEmpty());
    if (const char* ordner = Bilder()) {
        QDir().mkpath(ordner);
        d->grab().save(QDir(ordner).filePath("drucker_dialog.png"));
    }
}

TEST_F(DruckerDialog, OhneTabelleFehler132UndKeineVorschau) {
    auto d = Zeigen();
    d->CBG->click();
    d->CBZ->click();
    // Button2 is OK; with no table chosen it stops before any preview is shown and leaves the
    // dialog open.
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    ASSERT_EQ(t.plattform.fehler.size(), 1u);
    EXPECT_EQ(t.plattform.fehler[0].nummer, 132);
    EXPECT_EQ(t.plattform.fehler[0].text, "Keine Tabelle zum Drucken ausgewählt");
    EXPECT_TRUE(fenster.gezeigt.empty());
    EXPECT_TRUE(d->isVisible());
}

TEST_F(DruckerDialog, OkZeigtDieSeitenInDerVorschauUndMerktDieTitel) {
    auto d = Zeigen();
    d->ETitel1->setText(QStringLiteral("Girokonto 2026"));
    int seiten = 0;
    fenster.aktionen.push_back([&](QDialog& v) {
        seiten = dynamic_cast<Druckvorschau&>(v).seitenzahl();
        if (const char* ordner = Bilder()) {
            QDir().mkpath(ordner);
            v.show();
            QApplication::processEvents();
            v.grab().save(QDir(ordner).filePath("druckvorschau.png"));
            QTest::mouseClick(dynamic_cast<Druckvorschau&>(v).BSeitenbreite, Qt::LeftButton);
            v.grab().save(QDir(ordner).filePath("druckvorschau_seitenbreite.png"));
        }
        // The preview's result is whatever printing into vorschau.pdf returns; on success the
        // dialog closes and the title is stored.
        return AusDerVorschauDrucken(v, QText(t.verzeichnis.datei("vorschau.pdf")));
    });
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    ASSERT_EQ(fenster.gezeigt.size(), 1u);
    EXPECT_EQ(fenster.gezeigt[0], QStringLiteral("Druckvorschau"));
    EXPECT_EQ(seiten, 2);  // 51 executed rows
    EXPECT_FALSE(d->isVisible());
    // The title is read back from the registry under the account file, where OK stored it.
    auto titel = DrucktitelLesen(t.registry, t.zustand.Kontodatei);
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->titel1, "Girokonto 2026");
    EXPECT_TRUE(t.plattform.fehler.empty());
    EXPECT_TRUE(t.plattform.meldungen.empty());
}

TEST_F(DruckerDialog, VorschauOhneDruckenWirdGesagtUndDerDialogBleibt) {
    auto d = Zeigen();
    // A rejected preview counts as nothing printed; a message says so and the dialog stays.
    fenster.aktionen.push_back([](QDialog&) { return QDialog::Rejected; });
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    ASSERT_EQ(t.plattform.meldungen.size(), 1u);
    EXPECT_NE(t.plattform.meldungen[0].find("nichts gedruckt"), std::string::npos);
    EXPECT_TRUE(d->isVisible());
}

// Without a printer the preview "prints" into a PDF; its file dialog cancelled, the preview
// still closes as accepted, but nothing was printed.
TEST_F(DruckerDialog, VorschauOhneGeschriebeneDateiGiltNichtAlsGedruckt) {
    // With a printer installed, the preview would print to it instead of a PDF, so the test does
    // not apply.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    auto d = Zeigen();
    fenster.aktionen.push_back([](QDialog&) { return QDialog::Accepted; });
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    ASSERT_EQ(t.plattform.meldungen.size(), 1u);
    EXPECT_NE(t.plattform.meldungen[0].find("nichts gedruckt"), std::string::npos);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(DruckerDialog, DruckerEigenschaftenGeltenFuerDenNaechstenDruck) {
    auto d = Zeigen();
    // The first queued action answers the page setup dialog by turning the printer to landscape;
    // the second reads the orientation the preview's printer then has.
    fenster.aktionen.push_back([](QDialog& einrichten) {
        dynamic_cast<QPageSetupDialog&>(einrichten).printer()->setPageOrientation(QPageLayout::Landscape);
        return QDialog::Accepted;
    });
    QPageLayout::Orientation inDerVorschau = QPageLayout::Portrait;
    fenster.aktionen.push_back([&](QDialog& v) {
        inDerVorschau = dynamic_cast<Druckvorschau&>(v).printer()->pageLayout().orientation();
        return AusDerVorschauDrucken(v, QText(t.verzeichnis.datei("quer.pdf")));
    });
    // Opening the setup before OK is what makes the queued actions meet their dialogs in the
    // expected order.
    d->GBDrucker->Button1Click();
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"PrinterSetupDialog1", "Druckvorschau"}));
    EXPECT_EQ(inDerVorschau, QPageLayout::Landscape);
}

TEST_F(DruckerDialog, AlsPdfSpeichernSchreibtDieSeiten) {
    const std::string pdf = Bilder() ? QDir(Bilder()).filePath("buchungen.pdf").toStdString()
                                     : t.verzeichnis.datei("buchungen.pdf");
    if (Bilder()) QDir().mkpath(Bilder());
    // The queued answer is the path the file dialog returns; exactly one file dialog must be
    // asked.
    t.plattform.dateiAntworten.push_back(pdf);
    auto d = Zeigen();
    QTest::mouseClick(d->BPdf, Qt::LeftButton);
    ASSERT_EQ(t.plattform.dialoge.size(), 1u);
    std::ifstream datei(pdf, std::ios::binary);
    std::string kopf(4, '\0');
    datei.read(kopf.data(), 4);
    // Only the first four bytes are checked, which is enough to tell that a PDF was written.
    EXPECT_EQ(kopf, "%PDF");
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(t.plattform.meldungen.empty());
}

TEST_F(DruckerDialog, PdfInNichtBeschreibbareDateiWirdGemeldet) {
    // The folder "fehlt" is never created, so writing fails; a message reports it and the dialog
    // stays open.
    t.plattform.dateiAntworten.push_back(t.verzeichnis.datei("fehlt/buchungen.pdf"));
    auto d = Zeigen();
    QTest::mouseClick(d->BPdf, Qt::LeftButton);
    ASSERT_EQ(t.plattform.meldungen.size(), 1u);
    EXPECT_NE(t.plattform.meldungen[0].find("Der Druck ist fehlgeschlagen"), std::string::npos);
    EXPECT_TRUE(d->isVisible());
}

// The main window's print button opens the dialog with the bookings sorted ascending and
// afterwards sorts by the stored settings again.
TEST(HauptfensterDrucken, KnopfOeffnetDenDialogAufsteigendSortiert) {
    Testumgebung t;
    TestFensterfuehrung fenster;
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    const std::string pfad = t.verzeichnis.datei("giro.vrd");
    {
        Programmzustand z;
        TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 10000000), Satz(SatzGetaetigt, Tag(2026, 12, 1), 500000),
                          Satz(SatzGetaetigt, Tag(2026, 12, 2), 250000)});
        KontodateiSpeichern(z, pfad);
    }
    // LM, the descending sort and the main key's Datei make FormShow open this account sorted
    // newest first.
    t.registry.schreiben(KontoSchluessel(pfad), "LM", Registrywert::Double(Tag(2026, 12, 13)));
    t.registry.schreiben(KontoSchluessel(pfad), "Sort1", Registrywert::Zahl(0));  // newest first
    t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(pfad));
    Programmfenster programm(kontext);
    programm.verbinden();
    TMainForm& w = programm.haupt();
    w.FormShow();
    ASSERT_EQ(t.zustand.Kontodatei, pfad);
    ASSERT_TRUE(w.SBDatenDrucken->isEnabled());
    ASSERT_TRUE(w.Drucken1->isEnabled());
    // Index 2 is read before, during and after the dialog; in the dialog it must hold 1 Dec 2026,
    // and afterwards the same date as before.
    const double erste = t.zustand.Buchungen[2].Wertdatum;
    double imDialog = 0;
    fenster.aktionen.push_back([&](QDialog&) {
        imDialog = t.zustand.Buchungen[2].Wertdatum;
        return QDialog::Rejected;
    });
    // Windows recorded while the main window was set up are cleared, so only the print dialog
    // counts.
    fenster.gezeigt.clear();
    w.SBDatenDrucken->click();
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TDruckerDialogF"}));
    EXPECT_EQ(imDialog, Tag(2026, 12, 1));
    EXPECT_EQ(t.zustand.Buchungen[2].Wertdatum, erste);
    // Sort1 stays false, which is the stored 0, so the ascending order used while printing never
    // reached the settings.
    EXPECT_FALSE(t.zustand.einstellungen.Sort1);
}

}  // namespace
}  // namespace verdalo
