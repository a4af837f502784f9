// The bank code search window, used through its controls on the small list daten/blz.asc
// copied into the data directory. With VERDALO_BILDER set to a folder, the window with a
// result is saved there as blz_suche.png.

#include "payments/blz_suche_fenster.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "support/qt_testhilfen.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

namespace fs = std::filesystem;

// Members are built in declaration order, so the environment and window guide exist before the
// context, and the context before the window. The grid reference and the signal spy are taken from
// the finished window, and the spy records every BLZGewaehlt emission with its arguments for the
// whole test.
class BlzSuchfenster : public ::testing::Test {
protected:
    test::Testumgebung t;
    test::TestFensterfuehrung fenster;
    Fensterkontext k{t.zustand, t.umgebung, fenster};
    TBLZSucheF f{k};
    TImpStringgrid& g = *f.StringGrid1;
    QSignalSpy gewaehlt{&f, &TBLZSucheF::BLZGewaehlt};

    void SetUp() override {
        // The list is copied before show(), so it is in place for the first search. copy_file with
        // default options throws if the target already exists.
        fs::copy_file(fs::path(VERDALO_BLZ_TESTDATEN) / "blz.asc", t.umgebung.pfade.daten / "blz.asc");
        f.show();  // FormShow
        // An ASSERT in SetUp stops the test if the window is never exposed, so the clicks and keys
        // below always reach a visible window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    // Fills both fields and clicks Button1 ("Suchen"), the way a user starts a search. The matches
    // replace the grid rows.
    void Suchen(const QString& name, const QString& ort) {
        f.EBankname->setText(name);
        f.EOrt->setText(ort);
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    }
    // Row r as its four cells: code, name, postcode, town. Row 0 holds the titles.
    QStringList Zeile(int r) const { return {g.Cells(0, r), g.Cells(1, r), g.Cells(2, r), g.Cells(3, r)}; }
    // Column 0 of every row after the title row, including the trailing empty row the window
    // keeps. So n matches give n+1 entries ending in "".
    QStringList Codes() const {
        QStringList c;
        for (int r = 1; r < g.RowCount(); ++r) c << g.Cells(0, r);
        return c;
    }
    // Selecting the row first makes currentIndex point at it. The double click then goes to the
    // centre of that cell in the viewport, where an item view takes its mouse events.
    void Doppelklicken(int zeile) {
        g.setRow(zeile);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.currentIndex()).center());
    }
};

// Pads on the right with blanks up to breite; leftJustified does not cut a longer text. For
// example, "Köln" at 29 becomes "Köln" followed by 25 blanks.
QString Feld(const QString& text, int breite) { return text.leftJustified(breite, ' '); }

TEST_F(BlzSuchfenster, OpensEmptyWithItsTextsTitlesAndWidths) {
    EXPECT_EQ(f.windowTitle(), "Bankleitzahlen finden - leicht gemacht ...");
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(f.LUeberschrift->text(), "Bankleitzahlsuchsystem");
    EXPECT_EQ(f.LHinweis->text(),
              "Bitte geben Sie den Bankname und den Ort ein, und klicken Sie dann auf Suchen. Dann einfach in der "
              "unteren Tabelle die gewünschte Bank per Doppelklick auswählen!");
    EXPECT_EQ(f.LBankname->text(), "Bankname");
    EXPECT_EQ(f.LOrt->text(), "Ort");
    EXPECT_EQ(f.Button1->text(), "Suchen");
    EXPECT_EQ(f.Button2->text(), "Schließen");

    ASSERT_EQ(g.ColCount(), 4);
    EXPECT_EQ(Zeile(0), (QStringList{"Bankleitzahl", "Bankname", "PLZ", "Ort"}));
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(Zeile(1), (QStringList{"", "", "", ""}));
    EXPECT_EQ(g.DefaultRowHeight(), 18);
    // 64, 250, 40, 120, or what a title needs to be read in full.
    const int breiten[] = {64, 250, 40, 120};
    // Each column is checked on its own, and the streamed index names the failing one.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(g.ColWidths(c),
                  std::max(breiten[c], g.fontMetrics().horizontalAdvance(g.Cells(c, 0)) + TImpStringgrid::TextZugabe))
            << c;

    // Every showing starts empty again.
    Suchen("bank", "");
    f.hide();
    f.show();
    EXPECT_EQ(f.EBankname->text(), "");
    EXPECT_EQ(f.EOrt->text(), "");
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(Zeile(1), (QStringList{"", "", "", ""}));
}

TEST_F(BlzSuchfenster, SuchenListsTheMatchesInFileOrderAndOneEmptyRow) {
    // Lower-case "köln" matches "Köln", so the comparison ignores case for the umlaut too.
    Suchen("bank", "köln");
    ASSERT_EQ(g.RowCount(), 3);
    // Name and town come back padded to the list's field widths of 58 and 29; code and postcode
    // come back unpadded.
    EXPECT_EQ(Zeile(1), (QStringList{"37020500", Feld("Bank für Sozialwirtschaft", 58), "50667", Feld("Köln", 29)}));
    EXPECT_EQ(Zeile(2), (QStringList{"", "", "", ""}));
    // A cell is never cut: its column grows.
    EXPECT_GE(g.ColWidths(1), g.fontMetrics().horizontalAdvance("Bank für Sozialwirtschaft"));

    Suchen("spark", "");
    // "spark" without a town gives four matches in file order. Two carry the same code, and both
    // are kept.
    EXPECT_EQ(Codes(), (QStringList{"12345678", "12345678", "37050198", "86055592", ""}));
    // With both fields empty only the empty row remains, and no error is reported.
    Suchen("", "");
    EXPECT_EQ(Codes(), (QStringList{""}));
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
}

TEST_F(BlzSuchfenster, EnterInEitherFieldSearches) {
    // Return in the name field searches just like Button1 and lists six codes.
    QTest::keyClicks(f.EBankname, "bank");
    QTest::keyClick(f.EBankname, Qt::Key_Return);
    EXPECT_EQ(Codes(), (QStringList{"10000000", "25010030", "37010050", "37020500", "60050101", "76050101", ""}));
    // The image is saved only when the variable is set and not empty. mkpath creates any missing
    // parent folders, and grab renders the window with its result shown.
    if (const char* ordner = std::getenv("VERDALO_BILDER"); ordner && *ordner) {
        QDir().mkpath(ordner);
        f.grab().save(QDir(ordner).filePath("blz_suche.png"));
    }
    // Upper-case "KÖLN" narrows the result to one code, and the keypad Enter searches like Return.
    f.EOrt->setText("KÖLN");
    QTest::keyClick(f.EOrt, Qt::Key_Enter);
    EXPECT_EQ(Codes(), (QStringList{"37010050", ""}));
    // Searching by key leaves the window open and picks nothing.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(gewaehlt.count(), 0);
}

TEST_F(BlzSuchfenster, DoubleClickOrEnterOnARowHandsItsCodeOverAndCloses) {
    // Rows 1 to 4 hold the four "spark" matches, so row 3 is 37050198.
    Suchen("spark", "");
    Doppelklicken(3);
    ASSERT_EQ(gewaehlt.count(), 1);
    EXPECT_EQ(gewaehlt.at(0).at(0).toString(), "37050198");
    EXPECT_FALSE(f.isVisible());
    // Picking a row emits its code and then closes the dialog as accepted.
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // Showing the window again empties it, so the search is repeated. Return on the focused grid
    // picks row 4 (86055592) the same way a double click does.
    f.show();
    Suchen("spark", "");
    g.setRow(4);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_EQ(gewaehlt.count(), 2);
    EXPECT_EQ(gewaehlt.at(1).at(0).toString(), "86055592");
    EXPECT_FALSE(f.isVisible());
}

TEST_F(BlzSuchfenster, TheEmptyRowPicksNothing) {
    // Before any search, row 1 is the only (empty) row. After four matches, row 5 is the empty
    // row. Neither pick emits or closes.
    Doppelklicken(1);  // before any search
    Suchen("spark", "");
    Doppelklicken(5);  // the last row
    EXPECT_EQ(gewaehlt.count(), 0);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(BlzSuchfenster, AnUnreadableListIsReportedAndTheGridKeepsItsRows) {
    Suchen("bank", "köln");
    const fs::path liste = t.umgebung.pfade.daten / "blz.asc";
    fs::remove(liste);
    // A directory under the list's name makes reading it fail.
    fs::create_directory(liste);
    Suchen("spark", "");
    // Exactly one general error names the path in German quotes and the library package.
    ASSERT_EQ(t.plattform.allgemeineFehler.size(), 1u);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("„" + liste.string() + "“ kann nicht gelesen werden"),
              std::string::npos);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("libktoblzcheck1v5"), std::string::npos);
    // The grid still shows the result of the first search.
    EXPECT_EQ(Codes(), (QStringList{"37020500", ""}));
    EXPECT_TRUE(f.isVisible());
}

TEST_F(BlzSuchfenster, F1OpensTheHelpAndSchliessenCloses) {
    // F1 pressed in a field opens the help topic "Scheck".
    QTest::keyClick(f.EOrt, Qt::Key_F1);
    EXPECT_EQ(t.plattform.hilfeThemen, (std::vector<std::string>{"Scheck"}));
    // Button2 closes the dialog as rejected and emits nothing.
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(gewaehlt.count(), 0);
}

}  // namespace
}  // namespace verdalo
