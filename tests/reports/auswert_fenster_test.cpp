// The evaluation window and its print dialog through their controls, opened from the main
// window as the user opens them. With VERDALO_BILDER set to a folder, both windows are
// saved there as PNG and the printout as PDF, to look at.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>

#include "ledger/kontodatei.h"
#include "reports/auswert_drucken_dialog.h"
#include "reports/auswert_fenster.h"
#include "settings/einstellungen.h"
#include "support/qt_testhilfen.h"
#include "fenster/qtext.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

using namespace test;

const char* Bilder() {
    const char* ordner = std::getenv("VERDALO_BILDER");
    // Null when the variable is unset or empty, so the tests skip saving pictures.
    return ordner && *ordner ? ordner : nullptr;
}

class Auswertungsfenster : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    // Refers to `t` and `fenster`, so it must stay declared after them.
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    std::unique_ptr<Programmfenster> programm;

    void SetUp() override {
        const std::string pfad = t.verzeichnis.datei("giro.vrd");
        {
            // The records are saved from a separate state, so the fixture's state gets the account
            // only by the main window loading it.
            Programmzustand z;
            std::vector<TBuchung> s{Satz(SatzStartwert, DatumStartwert, 250000000)};
            // 30 weekly rent bookings of 950,00 each from 2 January, four to a statement number.
            for (int i = 0; i < 30; ++i)
                s.push_back(Satz(SatzGetaetigt, Tag(2026, 1, 2) + 7 * i, 9500000, '-', 2026, i / 4 + 1,
                                 W("Hausverwaltung Müller"), W("Miete für die Wohnung Lindenstraße 3"), "DA"));
            s.push_back(Satz(SatzGetaetigt, Tag(2026, 1, 3), 123456780, '+', 2026, 1, W("Firma Schäfer GmbH"),
                             W("Gehalt Januar"), W("ÜB")));
            // One planned rent booking of 950,00, which searches for rent also find.
            s.push_back(Satz(SatzGeplant, Tag(2026, 12, 20), 9500000, '-', 0, 0, W("Hausverwaltung Müller"),
                             W("Miete Dezember"), "DA"));
            TabelleSetzen(z, s);
            KontodateiSpeichern(z, pfad);
        }
        t.registry.schreiben(KontoSchluessel(pfad), "LM", Registrywert::Double(Tag(2026, 12, 13)));
        // Naming the account file under the main key makes the main window load it when shown; the
        // assertion below checks that it did.
        t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(pfad));
        programm = std::make_unique<Programmfenster>(kontext);
        programm->verbinden();
        programm->haupt().FormShow();
        ASSERT_EQ(t.zustand.Kontodatei, pfad);
        // Clears the record of shown windows, so each test sees only the windows it opens.
        fenster.gezeigt.clear();
    }

    // Opens the evaluation window from the main window's button and acts in it.
    void Oeffnen(std::function<void(TAuswertF&)> handeln) {
        // The action is queued before the click that opens the window, so it is waiting when the
        // window is shown.
        fenster.aktionen.push_back(Bedienen<TAuswertF>(handeln));
        programm->haupt().SBGrafik->click();
    }
};

TEST_F(Auswertungsfenster, SuchknopfOeffnetLeeresFensterImLayoutDesHauptgitters) {
    ASSERT_TRUE(programm->haupt().SBGrafik->isEnabled());
    const TImpStringgrid& haupt = *programm->haupt().Stringgrid1;
    Oeffnen([&](TAuswertF& f) {
        EXPECT_TRUE(f.Suchstring->text().isEmpty());
        EXPECT_TRUE(f.RBmit->isChecked());
        EXPECT_FALSE(f.CBBuchungsart->isChecked() || f.CBAbsender->isChecked() || f.CBVerwendung->isChecked());
        // The running balance column of the main grid is left out.
        ASSERT_EQ(f.Stringgrid1->ColCount(), haupt.ColCount() - 1);
        for (int i = 0; i < f.Stringgrid1->ColCount(); ++i) EXPECT_EQ(f.Stringgrid1->Cells(i, 0), haupt.Cells(i, 0));
        // Before any search, the grid holds the title row and one empty row.
        EXPECT_EQ(f.Stringgrid1->RowCount(), 2);
    });
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TAuswertF"}));
}

TEST_F(Auswertungsfenster, StartFindetTrefferMitSummeUndNachExaktSucheWiederEnthalten) {
    Oeffnen([&](TAuswertF& f) {
        QTest::keyClicks(f.Suchstring, QStringLiteral("miete"));
        f.CBVerwendung->click();
        QTest::mouseClick(f.BSTART, Qt::LeftButton);
        // After the search the button shows START again.
        EXPECT_EQ(f.BSTART->text(), QStringLiteral("START"));
        // 31 hits (30 executed, 1 planned), an empty row and the sum row.
        ASSERT_EQ(f.Stringgrid1->RowCount(), 1 + 31 + 2);
        const int letzte = f.Stringgrid1->ColCount() - 1;
        EXPECT_EQ(f.Stringgrid1->Cells(letzte - 2, 33), QStringLiteral("SUMME:"));
        // 31 hits of 950,00 each debited give 29.450,00 as the negative sum.
        EXPECT_EQ(f.Stringgrid1->Cells(letzte, 33), QStringLiteral("-29.450,00 DM"));
        if (const char* ordner = Bilder()) {
            QDir().mkpath(ordner);
            f.grab().save(QDir(ordner).filePath("auswertung.png"));
        }
        // Switching to exact before closing; the reopening below shows that neither the mode nor
        // the grid is kept.
        f.RBexakt->click();
    });
    Oeffnen([&](TAuswertF& f) {
        EXPECT_TRUE(f.RBmit->isChecked());
        EXPECT_FALSE(f.RBexakt->isChecked());
        EXPECT_EQ(f.Stringgrid1->RowCount(), 2);
    });
}

TEST_F(Auswertungsfenster, DruckenWiederholtDieSucheInDerVorschau) {
    int seiten = 0;
    Oeffnen([&](TAuswertF& f) {
        f.Suchstring->setText(QStringLiteral("müller"));
        f.CBAbsender->click();
        // Printed with the controls as they stand, searched on screen or not.
        fenster.aktionen.push_back(Bedienen<TAuswertDruckenDialogF>([&](TAuswertDruckenDialogF& d) {
            EXPECT_EQ(d.ETitel1->text(), QStringLiteral("Verdalo - Getätigte Buchungen"));
            if (const char* ordner = Bilder()) d.grab().save(QDir(ordner).filePath("auswertung_drucken.png"));
            // Queued from within the dialog's action, so it waits for the preview that printing
            // opens.
            fenster.aktionen.push_back([&](QDialog& v) {
                seiten = dynamic_cast<Druckvorschau&>(v).seitenzahl();
                // The preview prints into a PDF in the temporary directory.
                return AusDerVorschauDrucken(v, QText(t.verzeichnis.datei("auswertung_vorschau.pdf")));
            });
            QTest::mouseClick(d.Button2, Qt::LeftButton);
            // The dialog closes once printing has started.
            EXPECT_FALSE(d.isVisible());
        }));
        QTest::mouseClick(f.BDrucken, Qt::LeftButton);
    });
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TAuswertF", "TAuswertDruckenDialogF", "Druckvorschau"}));
    EXPECT_EQ(seiten, 2);  // 30 executed hits; the planned block has no room left on page 1
    EXPECT_TRUE(t.plattform.fehler.empty());
    EXPECT_TRUE(t.plattform.meldungen.empty());
}

TEST_F(Auswertungsfenster, OhneTrefferFehler531UndKeineVorschau) {
    Oeffnen([&](TAuswertF& f) {
        QTest::keyClicks(f.Suchstring, QStringLiteral("Urlaub"));
        f.CBVerwendung->click();
        fenster.aktionen.push_back(Bedienen<TAuswertDruckenDialogF>(
            [&](TAuswertDruckenDialogF& d) { QTest::mouseClick(d.Button2, Qt::LeftButton); }));
        QTest::mouseClick(f.BDrucken, Qt::LeftButton);
    });
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TAuswertF", "TAuswertDruckenDialogF"}));
    ASSERT_EQ(t.plattform.fehler.size(), 1u);
    EXPECT_EQ(t.plattform.fehler[0].nummer, 531);
}

TEST_F(Auswertungsfenster, AlsPdfSpeichern) {
    // The PDF goes to the picture folder if one is set, otherwise to the temporary directory.
    const std::string pdf = Bilder() ? QDir(Bilder()).filePath("auswertung.pdf").toStdString()
                                     : t.verzeichnis.datei("auswertung.pdf");
    // Scripted answer for the file dialog that the PDF button opens.
    t.plattform.dateiAntworten.push_back(pdf);
    Oeffnen([&](TAuswertF& f) {
        QTest::keyClicks(f.Suchstring, QStringLiteral("Miete"));
        f.CBVerwendung->click();
        fenster.aktionen.push_back(Bedienen<TAuswertDruckenDialogF>(
            [&](TAuswertDruckenDialogF& d) { QTest::mouseClick(d.BPdf, Qt::LeftButton); }));
        QTest::mouseClick(f.BDrucken, Qt::LeftButton);
    });
    const auto inhalt = Lesen(pdf);
    ASSERT_GT(inhalt.size(), 4u);
    // Every PDF file starts with "%PDF".
    EXPECT_EQ(std::string(inhalt.begin(), inhalt.begin() + 4), "%PDF");
    EXPECT_TRUE(t.plattform.meldungen.empty());
}

}  // namespace
}  // namespace verdalo
