/*
 * Checks TImpStringgrid, a table view in which grid row 0 is the title row and grid rows 1 and up
 * are model rows 0 and up, together with its column objects, filling, mouse and key signals,
 * Tab-driven appending of rows, in-place editor, pick-list popup and drawing, and ends with
 * TTitelgruppe's shortened title. Each ImpStringgrid test gets a fresh 420×300 grid, shown and
 * exposed, whose model is watched by a QAbstractItemModelTester in fatal mode, so a model change
 * that breaks Qt's model rules aborts the test. The fixture's helpers take grid coordinates
 * (column, row) and subtract one from the row to reach the model index.
 */
#include "widgets/imp_stringgrid.h"

#include <gtest/gtest.h>

#include "support/qt_testhilfen.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <memory>

using namespace verdalo;


namespace {

// Row 0 holds "Titel c" and every other cell "Zelle c/r", so a cell's text names its own grid
// coordinates: Tabelle(2501, 10) puts "Zelle 9/2500" in column 9 of the last row.
std::vector<std::vector<std::string>> Tabelle(int zeilen, int spalten) {
    std::vector<std::vector<std::string>> t(static_cast<std::size_t>(zeilen));
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < spalten; ++c)
            t[static_cast<std::size_t>(r)].push_back(r == 0 ? "Titel " + std::to_string(c)
                                                            : "Zelle " + std::to_string(c) + "/" + std::to_string(r));
    return t;
}

class ImpStringgrid : public ::testing::Test {
protected:
    void SetUp() override {
        grid = std::make_unique<TImpStringgrid>();
        grid->resize(420, 300);
        // Every change the tests make runs under the model checker.
        tester = std::make_unique<QAbstractItemModelTester>(grid->model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        grid->show();
        // Tests that use visualRect, mouse positions or grab need real geometry, so an unexposed
        // window ends the test here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }

    QAbstractItemModel* modell() const { return grid->model(); }
    QString kopf(int spalte) const { return modell()->headerData(spalte, Qt::Horizontal).toString(); }
    // Grid row 1 is model row 0; grid row 0, the title, has no model index, so zurZelle(c, 0)
    // gives an invalid index.
    void zurZelle(int spalte, int zeile) { grid->setCurrentIndex(modell()->index(zeile - 1, spalte)); }
    // The last cell is where a Tab appends a row, which the Tab tests rely on.
    void zurLetztenZelle() { zurZelle(grid->ColCount() - 1, grid->RowCount() - 1); }
    QPoint mitte(int spalte, int zeile) const { return grid->visualRect(modell()->index(zeile - 1, spalte)).center(); }

    // Editing is switched on first because with it off no editor opens; the result is the grid's
    // InplaceEditor and may be null.
    TImpGridInplaceEdit* editorOeffnen(int spalte, int zeile) {
        grid->setEditing(true);
        const QModelIndex i = modell()->index(zeile - 1, spalte);
        grid->setCurrentIndex(i);
        grid->edit(i);
        return grid->InplaceEditor();
    }

    std::unique_ptr<TImpStringgrid> grid;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// --- columns and cells ------------------------------------------------------------------------

TEST_F(ImpStringgrid, ColCountKeepsTheColumnObjectsInStep) {
    // A new grid has five columns and five column objects.
    EXPECT_EQ(grid->ColCount(), 5);
    ASSERT_EQ(grid->Columns().size(), 5u);
    // The pointer is kept to prove the same object survives growing and shrinking.
    TImpColumn* zweite = &grid->Column(1);
    zweite->setAlignment(Qt::AlignRight);

    grid->setColCount(7);
    ASSERT_EQ(grid->Columns().size(), 7u);
    EXPECT_EQ(modell()->columnCount(), 7);
    // After growing, each column object's index matches its position.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(grid->Column(i).index(), i);

    grid->setColCount(3);
    ASSERT_EQ(grid->Columns().size(), 3u);
    EXPECT_EQ(modell()->columnCount(), 3);
    // The remaining columns are the same objects with their settings.
    EXPECT_EQ(&grid->Column(1), zweite);
    EXPECT_EQ(grid->Column(1).Alignment(), Qt::AlignRight);
    // Column() past the end throws std::out_of_range instead of returning a default.
    EXPECT_THROW(grid->Column(3), std::out_of_range);
}

TEST_F(ImpStringgrid, CellsRoundTripAndRowZeroIsTheHeader) {
    grid->setRowCount(4);
    struct Fall {
        int spalte, zeile;
        QString text;
    };
    // Row 0 cases write titles, the others data cells, including non-ASCII text and an ampersand.
    const Fall faelle[] = {{0, 0, "Wertdatum"}, {4, 0, "Betrag"}, {0, 1, "01.02.1999"}, {4, 3, "1.234,56 DM"},
                           {2, 2, "Müller & Söhne"}};
    for (const Fall& f : faelle) grid->setCells(f.spalte, f.zeile, f.text);
    for (const Fall& f : faelle) {
        EXPECT_EQ(grid->Cells(f.spalte, f.zeile), f.text);
        // Title cells are read back as header data, data cells from the model at row - 1.
        if (f.zeile == 0)
            EXPECT_EQ(kopf(f.spalte), f.text);
        else
            EXPECT_EQ(modell()->index(f.zeile - 1, f.spalte).data().toString(), f.text);
    }
    // Outside the grid: reads are empty, writes change nothing.
    grid->setCells(5, 1, "weg");
    grid->setCells(0, 4, "weg");
    EXPECT_EQ(grid->Cells(5, 1), "");
    EXPECT_EQ(grid->Cells(0, 4), "");
    // Neither out-of-range write added a row.
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(ImpStringgrid, RowCountCountsTheTitleRowAndShrinksToIt) {
    // RowCount counts the title row, so 1 means an empty model and current row 0.
    grid->setRowCount(1);
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(modell()->rowCount(), 0);
    EXPECT_EQ(grid->Row(), 0);
    grid->setCells(0, 0, "Titel");
    grid->setRowCount(3);
    EXPECT_EQ(modell()->rowCount(), 2);
    EXPECT_EQ(grid->Cells(0, 0), "Titel");
    EXPECT_EQ(grid->Row(), 1);  // a string grid always has a current cell
    // A row count below one is raised to one, the title row.
    grid->setRowCount(0);
    EXPECT_EQ(grid->RowCount(), 1);
}

TEST_F(ImpStringgrid, TitleCaptionOverridesTheCellTextUntilReset) {
    // The title caption starts from the row-0 cell text; once set explicitly it wins over later
    // cell writes, and ResetToDefaults drops it so the header shows the newest cell text "neu".
    grid->setCells(1, 0, "aus der Zelle");
    EXPECT_EQ(grid->Column(1).Title().Caption(), "aus der Zelle");
    grid->Column(1).Title().setCaption("Überschrift");
    EXPECT_EQ(kopf(1), "Überschrift");
    EXPECT_EQ(grid->Cells(1, 0), "aus der Zelle");
    grid->setCells(1, 0, "neu");
    EXPECT_EQ(kopf(1), "Überschrift");
    grid->Column(1).ResetToDefaults();
    EXPECT_EQ(kopf(1), "neu");
}

TEST_F(ImpStringgrid, ColumnColourFollowsTheGridUntilAssigned) {
    const QColor gelb(0xFF, 0xFF, 0xC0), grau(0x80, 0x80, 0x80), blau(0xC0, 0xE0, 0xFF);
    // An unassigned column colour follows each change of the grid colour, an assigned one is kept,
    // and the model's BackgroundRole gives the column's colour.
    grid->setColor(gelb);
    EXPECT_EQ(grid->Column(0).Color(), gelb);
    grid->Column(1).setColor(grau);
    grid->setColor(blau);
    EXPECT_EQ(grid->Column(0).Color(), blau);
    EXPECT_EQ(grid->Column(1).Color(), grau);
    EXPECT_EQ(modell()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), blau);
    EXPECT_EQ(modell()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), grau);
    grid->Column(1).ResetToDefaults();
    EXPECT_EQ(grid->Column(1).Color(), blau);
}

TEST_F(ImpStringgrid, ResetToDefaultsClearsEveryAssignedProperty) {
    TImpColumn& s = grid->Column(2);
    QFont fett = grid->font();
    fett.setBold(true);
    s.setAlignment(Qt::AlignRight);
    s.setColor(Qt::gray);
    s.setFontColor(Qt::white);
    s.setFont(fett);
    s.setReadOnly(true);
    s.setWidth(99);
    s.setButtonStyle(TImpColumnButtonStyle::cbsPicklist);
    s.PickList() << "a" << "b";
    s.Title().setAlignment(Qt::AlignHCenter);
    s.Title().setColor(Qt::red);
    s.Title().setFont(fett);

    // After the reset every property reads the grid's value again: colour, palette text colour,
    // font, DefaultColWidth, FixedColor for the title, left alignment, no button, empty pick list
    // and not read-only.
    s.ResetToDefaults();
    EXPECT_EQ(s.Alignment(), Qt::AlignLeft);
    EXPECT_EQ(s.Color(), grid->Color());
    EXPECT_EQ(s.FontColor(), grid->palette().color(QPalette::Text));
    EXPECT_EQ(s.Font(), grid->font());
    EXPECT_FALSE(s.ReadOnly());
    EXPECT_EQ(s.Width(), grid->DefaultColWidth());
    EXPECT_EQ(s.ButtonStyle(), TImpColumnButtonStyle::cbsNone);
    EXPECT_TRUE(s.PickList().isEmpty());
    EXPECT_EQ(s.Title().Alignment(), Qt::AlignLeft);
    EXPECT_EQ(s.Title().Color(), grid->FixedColor());
    EXPECT_EQ(s.Title().Font(), grid->font());
}

TEST_F(ImpStringgrid, UnassignedFontsFollowTheGridFont) {
    // The font may not be installed, so the checks compare with whatever grid->font() resolved to,
    // not with the requested family.
    QFont schrift("Liberation Serif", 14);
    grid->setFont(schrift);
    EXPECT_EQ(grid->Column(0).Font(), grid->font());
    EXPECT_EQ(grid->Column(0).Title().Font(), grid->font());
    EXPECT_EQ(modell()->index(0, 0).data(Qt::FontRole).value<QFont>(), grid->font());
}

TEST_F(ImpStringgrid, AlignmentRolesFollowColumnAndTitle) {
    EXPECT_EQ(modell()->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
    EXPECT_EQ(modell()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
    // A combined flag value is included to show alignment is passed through as a whole, not
    // reduced to one flag.
    const Qt::Alignment faelle[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                    Qt::AlignRight | Qt::AlignVCenter};
    for (const Qt::Alignment a : faelle) {
        grid->Column(3).setAlignment(a);
        // The title gets a different alignment in the AlignRight case, proving cell and title
        // alignment are kept apart.
        grid->Column(3).Title().setAlignment(a == Qt::AlignRight ? Qt::AlignHCenter : a);
        EXPECT_EQ(modell()->index(1, 3).data(Qt::TextAlignmentRole).toInt(), int(a));
        EXPECT_EQ(modell()->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  int(a == Qt::AlignRight ? Qt::AlignHCenter : a));
    }
}

TEST_F(ImpStringgrid, RowHeightAndColumnWidths) {
    grid->setDefaultRowHeight(18);
    EXPECT_EQ(grid->DefaultRowHeight(), 18);
    // Every row, not only the first, takes the default height.
    EXPECT_EQ(grid->rowHeight(2), 18);
    EXPECT_EQ(grid->horizontalHeader()->height(), 18);  // the title row is a row like the others

    grid->setColWidths(1, 123);
    EXPECT_EQ(grid->ColWidths(1), 123);
    EXPECT_EQ(grid->columnWidth(1), 123);
    // A column never set keeps the default width of 64.
    EXPECT_EQ(grid->ColWidths(0), 64);

    grid->Column(4).setWidth(50);
    // A new default width overrides every displayed width, including the one set with
    // setColWidths, while column 4 keeps its assigned Width of 50 as its property.
    grid->setDefaultColWidth(80);
    for (int c = 0; c < grid->ColCount(); ++c) EXPECT_EQ(grid->ColWidths(c), 80);
    EXPECT_EQ(grid->Column(0).Width(), 80);
    EXPECT_EQ(grid->Column(4).Width(), 50);
    grid->setColCount(6);
    // A column added later takes the current default width.
    EXPECT_EQ(grid->ColWidths(5), 80);
}

// --- filling ------------------------------------------------------------------------------------

TEST_F(ImpStringgrid, FuellenTakesABigTable) {
    grid->setColCount(10);
    // 2501 rows are the title plus 2500 data rows; one cell is replaced by non-ASCII text to check
    // it survives the conversion from std::string.
    auto t = Tabelle(2501, 10);
    t[1234][7] = "Überweisung an Jürgen Groß";
    grid->Fuellen(t);
    EXPECT_EQ(grid->RowCount(), 2501);
    EXPECT_EQ(grid->ColCount(), 10);
    EXPECT_EQ(modell()->rowCount(), 2500);
    EXPECT_EQ(kopf(9), "Titel 9");
    EXPECT_EQ(grid->Cells(0, 1), "Zelle 0/1");
    EXPECT_EQ(grid->Cells(9, 2500), "Zelle 9/2500");
    EXPECT_EQ(grid->Cells(7, 1234), "Überweisung an Jürgen Groß");
    // Model row 2499 is grid row 2500.
    EXPECT_EQ(modell()->index(2499, 9).data().toString(), "Zelle 9/2500");
}

TEST_F(ImpStringgrid, FuellenSizesTheGridToTheRows) {
    struct Fall {
        std::vector<std::vector<std::string>> zeilen;
        int rowCount, colCount;
    };
    const Fall faelle[] = {
        {{}, 1, 5},                                       // only the (empty) title row remains
        {{{"A", "B"}, {"1"}}, 2, 5},                      // short rows are padded, ColCount kept
        {{{"A"}, {"1", "2", "3", "4", "5", "6", "7"}}, 2, 7},  // a wide row adds columns
    };
    for (const Fall& f : faelle) {
        // Each case starts again from five columns, so ColCount changes come from Fuellen alone.
        grid->setColCount(5);
        grid->Fuellen(f.zeilen);
        EXPECT_EQ(grid->RowCount(), f.rowCount);
        EXPECT_EQ(grid->ColCount(), f.colCount);
        EXPECT_EQ(grid->Columns().size(), static_cast<std::size_t>(f.colCount));
        for (int r = 0; r < f.rowCount; ++r)
            for (int c = 0; c < f.colCount; ++c) {
                const auto ru = static_cast<std::size_t>(r), cu = static_cast<std::size_t>(c);
                // Cells beyond the given rows or beyond a short row must read empty.
                const bool da = ru < f.zeilen.size() && cu < f.zeilen[ru].size();
                EXPECT_EQ(grid->Cells(c, r), da ? QString::fromStdString(f.zeilen[ru][cu]) : QString());
            }
    }
}

TEST_F(ImpStringgrid, FuellenKeepsWidthsCurrentCellAndScrollPosition) {
    grid->setDefaultRowHeight(18);
    grid->Fuellen(Tabelle(200, 5));
    grid->setColWidths(2, 111);
    // Current cell is column 3, grid row 150, before the refill.
    zurZelle(3, 150);
    grid->verticalScrollBar()->setValue(40);

    // A refill with more rows keeps the set column width, the current cell and the scroll
    // position.
    grid->Fuellen(Tabelle(210, 5));
    EXPECT_EQ(grid->ColWidths(2), 111);
    EXPECT_EQ(grid->Row(), 150);
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 40);

    grid->Fuellen(Tabelle(20, 5));  // the old current row is gone: the last row takes over
    // Twenty rows leave grid rows 1 to 19, so the old row 150 falls back to row 19.
    EXPECT_EQ(grid->Row(), 19);
}

TEST_F(ImpStringgrid, ZeilenLeerenKeepsTitlesAndRows) {
    grid->Fuellen(Tabelle(4, 5));
    // Only data cells are emptied: row count and titles stay.
    grid->ZeilenLeeren();
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(2, 0), "Titel 2");
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(grid->Cells(c, r), "");
}

// --- mouse --------------------------------------------------------------------------------------

TEST_F(ImpStringgrid, ClickingACellSetsRowAndColAndReportsTheRelease) {
    grid->Fuellen(Tabelle(6, 5));
    QSignalSpy losgelassen(grid.get(), &TImpStringgrid::MausLosgelassen);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, mitte(2, 4));
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 2);
    // One click reports one release through MausLosgelassen.
    EXPECT_EQ(losgelassen.count(), 1);

    // setRow changes only the row; the column stays 2.
    grid->setRow(2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 2);
    grid->setRow(6);  // past the last row: ignored
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(ImpStringgrid, ResizingAColumnReportsTheReleaseWithTheNewWidth) {
    QHeaderView* kopfzeile = grid->horizontalHeader();
    const int alt = grid->ColWidths(0);
    int breiteBeimMelden = -1;
    QObject::connect(grid.get(), &TImpStringgrid::MausLosgelassen,
                     [&] { breiteBeimMelden = grid->ColWidths(0); });
    const int y = kopfzeile->height() / 2;
    // The press point is the last pixel of column 0's section, on its right border, where the
    // header starts a resize.
    const QPoint rand(kopfzeile->sectionViewportPosition(0) + alt - 1, y);
    QTest::mousePress(kopfzeile->viewport(), Qt::LeftButton, {}, rand);
    QTest::mouseMove(kopfzeile->viewport(), rand + QPoint(15, 0));
    QTest::mouseMove(kopfzeile->viewport(), rand + QPoint(30, 0));
    QTest::mouseRelease(kopfzeile->viewport(), Qt::LeftButton, {}, rand + QPoint(30, 0));
    EXPECT_EQ(grid->ColWidths(0), alt + 30);
    EXPECT_EQ(breiteBeimMelden, alt + 30);
}

TEST_F(ImpStringgrid, DoubleClickOnADataCellOnly) {
    grid->setDefaultRowHeight(18);
    grid->Fuellen(Tabelle(3, 5));
    struct Fall {
        QPoint wo;
        bool gemeldet;
    };
    // The second point is near the bottom of the viewport, below the two 18-pixel data rows, so it
    // hits no cell and no Doppelklick is reported.
    const Fall faelle[] = {{mitte(1, 2), true}, {QPoint(10, grid->viewport()->height() - 5), false}};
    for (const Fall& f : faelle) {
        QSignalSpy doppel(grid.get(), &TImpStringgrid::Doppelklick);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, f.wo);
        EXPECT_EQ(doppel.count(), f.gemeldet ? 1 : 0);
    }
    EXPECT_EQ(grid->InplaceEditor(), nullptr);  // editing is off
}

// --- titles, keys and the row in view -----------------------------------------------------------

TEST_F(ImpStringgrid, ADraggedBorderIsReportedASetWidthIsNot) {
    QSignalSpy gezogen(grid.get(), &TImpStringgrid::SpalteGezogen);
    grid->setColWidths(1, 90);
    grid->setDefaultColWidth(70);
    // Widths set in code, directly or through the default, emit no SpalteGezogen.
    EXPECT_EQ(gezogen.count(), 0);
    QHeaderView* kopfzeile = grid->horizontalHeader();
    const QPoint rand(kopfzeile->sectionViewportPosition(0) + grid->ColWidths(0) - 1, kopfzeile->height() / 2);
    QTest::mousePress(kopfzeile->viewport(), Qt::LeftButton, {}, rand);
    QTest::mouseMove(kopfzeile->viewport(), rand + QPoint(20, 0));
    QTest::mouseRelease(kopfzeile->viewport(), Qt::LeftButton, {}, rand + QPoint(20, 0));
    // The drag may be reported more than once; the last report must name column 0.
    ASSERT_GE(gezogen.count(), 1);
    EXPECT_EQ(gezogen.last().at(0).toInt(), 0);
}

TEST_F(ImpStringgrid, AClickOnATitleIsReportedAndSelectsNothing) {
    grid->Fuellen(Tabelle(6, 5));
    grid->setRow(4);
    QSignalSpy titel(grid.get(), &TImpStringgrid::TitelGeklickt);
    QHeaderView* kopfzeile = grid->horizontalHeader();
    const QPoint mitteTitel2(kopfzeile->sectionViewportPosition(2) + grid->ColWidths(2) / 2, kopfzeile->height() / 2);
    QTest::mouseClick(kopfzeile->viewport(), Qt::LeftButton, {}, mitteTitel2);
    EXPECT_EQ(titel.count(), 0);  // titles do not react unless asked to
    grid->setTitelKlickbar(true);
    QTest::mouseClick(kopfzeile->viewport(), Qt::LeftButton, {}, mitteTitel2);
    ASSERT_EQ(titel.count(), 1);
    EXPECT_EQ(titel.at(0).at(0).toInt(), 2);
    // Clicking a title keeps the current row and leaves a single selected index.
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 1);
}

TEST_F(ImpStringgrid, TheSortArrowTakesRoomInItsTitleOnly) {
    grid->Fuellen(Tabelle(3, 3));
    // -1 means no sort arrow is shown.
    EXPECT_EQ(grid->SortierpfeilSpalte(), -1);
    grid->setSortierpfeil(1, false);
    EXPECT_EQ(grid->SortierpfeilSpalte(), 1);
    EXPECT_FALSE(grid->SortierpfeilAufsteigend());
    EXPECT_GE(grid->SortierpfeilBreite(), 10);
    // The arrow is drawn right of the title: the title's other pixels are as before.
    grid->setColWidths(1, 120);
    const QImage mit = grid->horizontalHeader()->grab().toImage();
    // Column -1 removes the arrow, giving the image to compare with.
    grid->setSortierpfeil(-1, true);
    const QImage ohne = grid->horizontalHeader()->grab().toImage();
    // The compared band is the arrow's width ending 2 pixels before the right end of title 1.
    const int rechts = grid->horizontalHeader()->sectionViewportPosition(1) + 120 - 2;
    bool anders = false;
    for (int x = rechts - grid->SortierpfeilBreite(); x < rechts; ++x)
        for (int y = 0; y < mit.height(); ++y) anders = anders || mit.pixel(x, y) != ohne.pixel(x, y);
    EXPECT_TRUE(anders);
}

TEST_F(ImpStringgrid, EnterEntfEinfgAreReportedOnlyWhereSomeoneListens) {
    grid->Fuellen(Tabelle(4, 3));
    grid->setRow(2);
    struct Fall {
        Qt::Key taste;
        void (TImpStringgrid::*signal)();
    };
    // Return and keypad Enter both map to EingabeTaste.
    const Fall faelle[] = {{Qt::Key_Return, &TImpStringgrid::EingabeTaste},
                           {Qt::Key_Enter, &TImpStringgrid::EingabeTaste},
                           {Qt::Key_Delete, &TImpStringgrid::LoeschTaste},
                           {Qt::Key_Insert, &TImpStringgrid::EinfuegeTaste}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.taste);
        // Without a receiver the key is left to the window (a dialog's default button).
        QKeyEvent druck(QEvent::KeyPress, f.taste, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &druck);
        // The unaccepted event is passed on to the parent window.
        EXPECT_FALSE(druck.isAccepted());
        int gemeldet = 0;
        // The receiver is connected for one case only, so the next case starts again with none.
        auto verbindung = QObject::connect(grid.get(), f.signal, [&] { ++gemeldet; });
        QKeyEvent nochmal(QEvent::KeyPress, f.taste, Qt::NoModifier);
        QApplication::sendEvent(grid.get(), &nochmal);
        EXPECT_TRUE(nochmal.isAccepted());
        EXPECT_EQ(gemeldet, 1);
        QObject::disconnect(verbindung);
    }
    // None of these keys moved the current row.
    EXPECT_EQ(grid->Row(), 2);
}

TEST_F(ImpStringgrid, ShiftF10OpensTheContextMenuAtTheCurrentCell) {
    grid->Fuellen(Tabelle(4, 3));
    grid->setRow(3);
    // customContextMenuRequested is emitted only under this policy.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy menue(grid.get(), &QWidget::customContextMenuRequested);
    QTest::keyClick(grid.get(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(menue.count(), 1);
    // The reported point is the centre of the current cell in viewport coordinates.
    EXPECT_EQ(menue.at(0).at(0).toPoint(), grid->visualRect(grid->currentIndex()).center());
}

TEST_F(ImpStringgrid, ZeileZeigenSelectsAndScrollsAndAResizeKeepsItInView) {
    grid->setDefaultRowHeight(18);
    grid->Fuellen(Tabelle(101, 3));
    // Grid row 100 is model row 99, which must be selected, with the column set to 0.
    grid->ZeileZeigen(100);
    EXPECT_EQ(grid->Row(), 100);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(99, {}));
    auto imBlick = [&] { return grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())); };
    EXPECT_TRUE(imBlick());
    // Shrinking the grid scrolls so the current row stays visible.
    grid->resize(420, 150);
    QApplication::processEvents();
    EXPECT_TRUE(imBlick());
    // A row the user had scrolled away from stays away.
    grid->scrollToTop();
    grid->resize(420, 120);
    QApplication::processEvents();
    // After scrollToTop the resize does not scroll back to the current row.
    EXPECT_FALSE(imBlick());
}

TEST_F(ImpStringgrid, AResizeReportsTheNewRoom) {
    QSignalSpy breite(grid.get(), &TImpStringgrid::SichtbreiteGeaendert);
    grid->resize(500, 300);
    QApplication::processEvents();
    // At least one SichtbreiteGeaendert follows a resize.
    EXPECT_GE(breite.count(), 1);
}

// --- Tab key ------------------------------------------------------------------------------------

TEST_F(ImpStringgrid, TabMovesToTheNextCellAndShiftTabDoesTheSame) {
    // Without setTabs the Tab key does none of this, as the test after next shows.
    grid->setTabs(true);
    grid->setColCount(3);
    grid->setRowCount(4);
    struct Fall {
        int spalte, zeile;
        Qt::KeyboardModifiers mod;
        int nachSpalte, nachZeile;
    };
    // Tab from (0,1) goes to (1,1), from the last column (2,1) wraps to (0,2); Shift+Tab moves
    // forward the same way, (1,2) to (2,2) and (2,2) to (0,3).
    const Fall faelle[] = {{0, 1, Qt::NoModifier, 1, 1},
                           {2, 1, Qt::NoModifier, 0, 2},
                           {1, 2, Qt::ShiftModifier, 2, 2},
                           {2, 2, Qt::ShiftModifier, 0, 3}};
    for (const Fall& f : faelle) {
        zurZelle(f.spalte, f.zeile);
        QTest::keyClick(grid.get(), Qt::Key_Tab, f.mod);
        EXPECT_EQ(grid->Col(), f.nachSpalte);
        EXPECT_EQ(grid->Row(), f.nachZeile);
    }
    // The last move reached row 3 but pressed Tab from row 2, so no row was appended.
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(ImpStringgrid, TabInTheLastCellAppendsAnEmptyRow) {
    grid->setTabs(true);
    grid->setColCount(3);
    grid->setRowCount(3);
    QSignalSpy neu(grid.get(), &TImpStringgrid::OnNewRow);
    // The new row is emptied after the event, so what the handler writes there is gone.
    QObject::connect(grid.get(), &TImpStringgrid::OnNewRow,
                     [](TImpStringgrid* g) { g->setCells(0, g->RowCount() - 1, "vom Ereignis"); });
    zurLetztenZelle();
    QTest::keyClick(grid.get(), Qt::Key_Tab);
    EXPECT_EQ(grid->RowCount(), 4);
    ASSERT_EQ(neu.count(), 1);
    // The signal carries the grid itself.
    EXPECT_EQ(neu.at(0).at(0).value<TImpStringgrid*>(), grid.get());
    // The handler's text is gone because the new row is emptied after the signal.
    EXPECT_EQ(grid->Cells(0, 3), "");
    EXPECT_EQ(grid->Row(), 3);
    // The cursor moves to the first column of the new row.
    EXPECT_EQ(grid->Col(), 0);
}

TEST_F(ImpStringgrid, WithoutTabsTheTabKeyLeavesTheRowsAlone) {
    grid->setRowCount(3);
    zurLetztenZelle();
    QTest::keyClick(grid.get(), Qt::Key_Tab);
    // With Tab handling off, Tab in the last cell appends nothing.
    EXPECT_EQ(grid->RowCount(), 3);
}

TEST_F(ImpStringgrid, TooMuchRowsDependsOnTheGridHeight) {
    grid->setTabs(true);
    grid->setDefaultRowHeight(18);
    grid->setColCount(2);
    grid->setRowCount(3);
    // Three rows need (3 + 1) * (18 + 1) = 76 pixels.
    struct Fall {
        int hoehe;
        bool gemeldet;
    };
    // At 76 pixels the three rows fit and nothing is reported; at 75, one short, OnTooMuchrows
    // fires once. The row is appended either way.
    for (const Fall f : {Fall{76, false}, Fall{75, true}}) {
        // The row count is reset so both cases start from three rows.
        grid->setRowCount(3);
        grid->resize(300, f.hoehe);
        ASSERT_EQ(grid->height(), f.hoehe);
        QSignalSpy zuViele(grid.get(), &TImpStringgrid::OnTooMuchrows);
        zurLetztenZelle();
        QTest::keyClick(grid.get(), Qt::Key_Tab);
        EXPECT_EQ(zuViele.count(), f.gemeldet ? 1 : 0) << f.hoehe;
        EXPECT_EQ(grid->RowCount(), 4);
        // Reset the flag for the next case.
        grid->resize(300, 400);
        zurLetztenZelle();
        QTest::keyClick(grid.get(), Qt::Key_Tab);
    }
}

// At 75 pixels three Tabs grow the grid from 3 to 6 rows but report once. At 400 pixels the
// seventh row fits ((7 + 1) × 19 = 152) and nothing is reported, which rearms the signal; at 100
// pixels the next Tab reports again.
TEST_F(ImpStringgrid, TooMuchRowsFiresOncePerCrossing) {
    grid->setTabs(true);
    grid->setDefaultRowHeight(18);
    grid->setColCount(2);
    grid->setRowCount(3);
    grid->resize(300, 75);
    QSignalSpy zuViele(grid.get(), &TImpStringgrid::OnTooMuchrows);
    const auto tab = [&] {
        zurLetztenZelle();
        QTest::keyClick(grid.get(), Qt::Key_Tab);
    };
    tab();
    tab();
    tab();
    EXPECT_EQ(zuViele.count(), 1);
    EXPECT_EQ(grid->RowCount(), 6);
    grid->resize(300, 400);  // the rows fit again
    tab();
    EXPECT_EQ(zuViele.count(), 1);
    grid->resize(300, 100);
    tab();
    ASSERT_EQ(zuViele.count(), 2);
    EXPECT_EQ(zuViele.at(1).at(0).value<TImpStringgrid*>(), grid.get());
}

// Tab inside the editor commits the typed text, appends a row, moves to its first cell and opens a
// new editor there.
TEST_F(ImpStringgrid, TabInTheEditorCommitsAppendsAndEditsOn) {
    grid->setTabs(true);
    grid->setColCount(2);
    grid->setRowCount(2);
    QSignalSpy neu(grid.get(), &TImpStringgrid::OnNewRow);
    TImpGridInplaceEdit* ed = editorOeffnen(1, 1);
    ASSERT_NE(ed, nullptr);
    ed->setText("getippt");
    QTest::keyClick(ed, Qt::Key_Tab);
    EXPECT_EQ(grid->Cells(1, 1), "getippt");
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(neu.count(), 1);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_NE(grid->InplaceEditor(), ed);
}

// --- in-place editor ----------------------------------------------------------------------------

TEST_F(ImpStringgrid, EditorFollowsTheColumnSettings) {
    grid->Column(0).setReadOnly(true);
    grid->Column(1).setButtonStyle(TImpColumnButtonStyle::cbsEllipsis);
    grid->Column(2).setButtonStyle(TImpColumnButtonStyle::cbsPicklist);
    struct Fall {
        int spalte;
        bool nurLesen, knopf;
    };
    // Column 0 is read-only without button, columns 1 and 2 show a button, column 3 neither;
    // Escape closes each editor before the next case.
    for (const Fall f : {Fall{0, true, false}, Fall{1, false, true}, Fall{2, false, true}, Fall{3, false, false}}) {
        TImpGridInplaceEdit* ed = editorOeffnen(f.spalte, 1);
        ASSERT_NE(ed, nullptr);
        EXPECT_EQ(ed->isReadOnly(), f.nurLesen) << f.spalte;
        EXPECT_EQ(ed->Knopf()->isVisible(), f.knopf) << f.spalte;
        EXPECT_EQ(ed->EditStyle(), grid->Column(f.spalte).ButtonStyle());
        if (f.knopf) {
            // The button sits flush with the editor's right edge.
            EXPECT_EQ(ed->Knopf()->geometry().right(), ed->width() - 1);
        }
        QTest::keyClick(ed, Qt::Key_Escape);
    }
}

TEST_F(ImpStringgrid, EnterCommitsAndEscapeReverts) {
    // Return commits "neu", Escape restores "alt"; processEvents lets queued work from closing the
    // editor run before the cell is read.
    for (const auto& [taste, erwartet] : {std::pair{Qt::Key_Return, "neu"}, std::pair{Qt::Key_Escape, "alt"}}) {
        grid->setCells(0, 1, "alt");
        TImpGridInplaceEdit* ed = editorOeffnen(0, 1);
        ASSERT_NE(ed, nullptr);
        EXPECT_EQ(ed->text(), "alt");
        ed->setText("neu");
        QTest::keyClick(ed, taste);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->Cells(0, 1), erwartet);
        EXPECT_FALSE(grid->EditorMode());
    }
}

TEST_F(ImpStringgrid, SwitchingEditingOffClosesTheEditor) {
    TImpGridInplaceEdit* ed = editorOeffnen(0, 1);
    ASSERT_NE(ed, nullptr);
    ed->setText("behalten");
    grid->setEditing(false);
    EXPECT_FALSE(grid->EditorMode());
    // Switching editing off commits the typed text rather than dropping it.
    EXPECT_EQ(grid->Cells(0, 1), "behalten");
    // The model no longer marks cells editable.
    EXPECT_FALSE(modell()->flags(modell()->index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(ImpStringgrid, EllipsisFiresOnCtrlEnterAndOnAClickOnTheButton) {
    grid->Column(1).setButtonStyle(TImpColumnButtonStyle::cbsEllipsis);
    QSignalSpy ellipse(grid.get(), &TImpStringgrid::OnElippsisclicked);
    TImpGridInplaceEdit* ed = editorOeffnen(1, 2);
    ASSERT_NE(ed, nullptr);
    ed->setText("ungespeichert");

    QTest::keyClick(ed, Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(ellipse.count(), 1);
    EXPECT_EQ(ellipse.at(0).at(0).value<TImpStringgrid*>(), grid.get());
    // The signal reports column 1 and grid row 2, the row the editor was opened on.
    EXPECT_EQ(ellipse.at(0).at(1).toInt(), 1);
    EXPECT_EQ(ellipse.at(0).at(2).toInt(), 2);
    // The Enter was swallowed: still editing, nothing committed.
    EXPECT_TRUE(grid->EditorMode());
    EXPECT_EQ(ed->text(), "ungespeichert");
    EXPECT_EQ(grid->Cells(1, 2), "");

    QTest::mouseClick(ed->Knopf(), Qt::LeftButton);
    EXPECT_EQ(ellipse.count(), 2);
    // Pressed on the button, released beside it: no click.
    QTest::mousePress(ed->Knopf(), Qt::LeftButton);
    QTest::mouseRelease(ed->Knopf(), Qt::LeftButton, {}, QPoint(-5, ed->Knopf()->height() / 2));
    EXPECT_EQ(ellipse.count(), 2);
}

// Ctrl+Enter in a column without ellipsis button commits like a plain Enter and emits nothing.
TEST_F(ImpStringgrid, CtrlEnterWithoutEllipsisEndsTheEditingAsUsual) {
    QSignalSpy ellipse(grid.get(), &TImpStringgrid::OnElippsisclicked);
    TImpGridInplaceEdit* ed = editorOeffnen(0, 1);
    ASSERT_NE(ed, nullptr);
    ed->setText("fertig");
    QTest::keyClick(ed, Qt::Key_Return, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(ellipse.count(), 0);
    EXPECT_EQ(grid->Cells(0, 1), "fertig");
}

// --- pick list ----------------------------------------------------------------------------------

class ImpStringgridPickList : public ImpStringgrid {
protected:
    // Column 1 is made a pick list with the given entries and row limit, the editor opened at grid
    // cell (1,1), and its button pressed to drop the list.
    TImpGridInplaceEdit* aufklappen(const QStringList& eintraege, int dropDownRows = 7) {
        TImpColumn& s = grid->Column(1);
        s.setButtonStyle(TImpColumnButtonStyle::cbsPicklist);
        s.PickList() = eintraege;
        s.setDropDownRows(dropDownRows);
        TImpGridInplaceEdit* ed = editorOeffnen(1, 1);
        if (!ed) return nullptr;
        QTest::mousePress(ed->Knopf(), Qt::LeftButton);
        QCoreApplication::processEvents();  // lets the list lay out its items
        return ed;
    }

    // Gives n entries "Eintrag 0" up to "Eintrag n-1".
    static QStringList Eintraege(int n) {
        QStringList l;
        for (int i = 0; i < n; ++i) l << QString("Eintrag %1").arg(i);
        return l;
    }
};

TEST_F(ImpStringgridPickList, HeightShowsWholeItemsUpToDropDownRows) {
    struct Fall {
        int anzahl, hoehe, sichtbar;
    };
    // Items are 11 pixels high and the list adds 4: 3 items give 3 × 11 + 4 = 37, 12 items are cut
    // to 7 rows, 7 × 11 + 4 = 81, and an empty list is 4 high.
    for (const Fall f : {Fall{3, 37, 3}, Fall{12, 81, 7}, Fall{0, 4, 0}}) {
        TImpGridInplaceEdit* ed = aufklappen(Eintraege(f.anzahl));
        ASSERT_NE(ed, nullptr);
        ASSERT_TRUE(ed->ListeOffen());
        TPopupListbox* liste = ed->Liste();
        EXPECT_EQ(liste->count(), f.anzahl);
        EXPECT_EQ(liste->height(), f.hoehe) << f.anzahl;
        EXPECT_EQ(liste->viewport()->height(), f.sichtbar * 11);
        if (f.anzahl > 0) {
            EXPECT_EQ(liste->visualItemRect(liste->item(0)).height(), 11);
        }
        // A scroll range exists only when there are more items than the 7 drop-down rows.
        EXPECT_EQ(liste->verticalScrollBar()->maximum() > 0, f.anzahl > 7);
        // No item is preselected on opening.
        EXPECT_TRUE(liste->selectedItems().isEmpty());
        QTest::keyClick(ed, Qt::Key_Escape);
    }
}

TEST_F(ImpStringgridPickList, HandlerChangesOnlyItsCopy) {
    int spalte = -1, zeile = -1;
    QWidget* gemeldeterEditor = nullptr;
    // The handler gets the editor, grid column and row and a reference to a list; its changes show
    // in the popup while the column's PickList stays untouched.
    QObject::connect(grid.get(), &TImpStringgrid::OnPicklistDropdown,
                     [&](QWidget* ed, int c, int r, QStringList& liste) {
                         gemeldeterEditor = ed;
                         spalte = c;
                         zeile = r;
                         liste.removeFirst();
                         liste << "vom Ereignis";
                     });
    TImpGridInplaceEdit* ed = aufklappen({"Bar", "Scheck", "Überweisung"});
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(gemeldeterEditor, ed);
    EXPECT_EQ(spalte, 1);
    EXPECT_EQ(zeile, 1);
    TPopupListbox* liste = ed->Liste();
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->item(0)->text(), "Scheck");
    EXPECT_EQ(liste->item(2)->text(), "vom Ereignis");
    EXPECT_EQ(grid->Column(1).PickList(), QStringList({"Bar", "Scheck", "Überweisung"}));
}

TEST_F(ImpStringgridPickList, ReleaseInsideAcceptsUnlessReadOnly) {
    // In a read-only column a click on an item closes the list without changing the text;
    // otherwise "Scheck" is taken and Return commits it.
    for (const bool nurLesen : {false, true}) {
        grid->Column(1).setReadOnly(nurLesen);
        grid->setCells(1, 1, "vorher");
        TImpGridInplaceEdit* ed = aufklappen({"Bar", "Scheck", "Lastschrift"});
        ASSERT_NE(ed, nullptr);
        TPopupListbox* liste = ed->Liste();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
        EXPECT_FALSE(ed->ListeOffen()) << nurLesen;
        EXPECT_TRUE(liste->isHidden());
        EXPECT_EQ(ed->text(), nurLesen ? "vorher" : "Scheck");
        QTest::keyClick(ed, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->Cells(1, 1), nurLesen ? "vorher" : "Scheck");
    }
}

TEST_F(ImpStringgridPickList, ClickOutsideOrOnTheButtonClosesWithoutAccepting) {
    TImpGridInplaceEdit* ed = aufklappen({"Bar", "Scheck"});
    ASSERT_NE(ed, nullptr);
    ed->setText("vorher");
    TPopupListbox* liste = ed->Liste();
    liste->setCurrentRow(1);
    // A press outside the list, at negative coordinates, closes it without taking the current row.
    QTest::mousePress(liste, Qt::LeftButton, {}, QPoint(-10, -10));
    EXPECT_FALSE(ed->ListeOffen());
    EXPECT_EQ(ed->text(), "vorher");

    QTest::mousePress(ed->Knopf(), Qt::LeftButton);
    ASSERT_TRUE(ed->ListeOffen());
    liste->setCurrentRow(0);
    QTest::mousePress(ed->Knopf(), Qt::LeftButton);  // second click on the button
    EXPECT_FALSE(ed->ListeOffen());
    EXPECT_EQ(ed->text(), "vorher");
}

TEST_F(ImpStringgridPickList, KeyboardChoosesAndAccepts) {
    TImpGridInplaceEdit* ed = aufklappen({"Bar", "Scheck", "Lastschrift"});
    ASSERT_NE(ed, nullptr);
    TPopupListbox* liste = ed->Liste();
    QTest::keyClick(liste, Qt::Key_Down);  // nothing chosen yet: the first item
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_FALSE(ed->ListeOffen());
    EXPECT_EQ(ed->text(), "Scheck");

    // Alt+Down opens the list from the editor, F4 closes it again.
    QTest::keyClick(ed, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(ed->ListeOffen());
    QTest::keyClick(ed, Qt::Key_F4);
    EXPECT_FALSE(ed->ListeOffen());
}

TEST_F(ImpStringgridPickList, IncrementalSearch) {
    TImpGridInplaceEdit* ed = aufklappen({"Aachen", "Berlin", "Bonn", "Bremen", "Dresden"});
    ASSERT_NE(ed, nullptr);
    TPopupListbox* liste = ed->Liste();
    qint64 jetzt = 10000;
    // The injected clock, in milliseconds, lets the test control the pauses between keystrokes.
    liste->setUhr([&jetzt] { return jetzt; });
    const auto tippe = [&](const char* text, qint64 ms) {
        jetzt += ms;
        QTest::keyClicks(liste, text);
    };
    const auto gewaehlt = [&] {
        const auto l = liste->selectedItems();
        return l.isEmpty() ? QString() : l.first()->text();
    };
    tippe("bo", 0);
    EXPECT_EQ(liste->Suchtext(), "bo");
    EXPECT_EQ(gewaehlt(), "Bonn");
    tippe("r", 2000);  // not more than 2000 ms: the search goes on, finds nothing
    EXPECT_EQ(liste->Suchtext(), "bor");
    EXPECT_EQ(gewaehlt(), "Bonn");
    tippe("d", 2001);  // a longer pause starts anew
    EXPECT_EQ(liste->Suchtext(), "d");
    EXPECT_EQ(gewaehlt(), "Dresden");
    QTest::keyClick(liste, Qt::Key_Backspace);
    // Backspace on the single character empties the search.
    EXPECT_EQ(liste->Suchtext(), "");
    tippe("br", 0);
    EXPECT_EQ(gewaehlt(), "Bremen");
    QTest::keyClick(liste, Qt::Key_Escape);  // the first Escape only empties the search
    EXPECT_EQ(liste->Suchtext(), "");
    EXPECT_TRUE(ed->ListeOffen());
    tippe("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 0);
    // The search keeps at most 32 of the 40 typed characters.
    EXPECT_EQ(liste->Suchtext().size(), 32);
    QTest::keyClick(liste, Qt::Key_Backspace);
    QTest::keyClick(liste, Qt::Key_Escape);
    EXPECT_FALSE(ed->ListeOffen());
    // Nothing was accepted, so the editor text stays empty.
    EXPECT_EQ(ed->text(), "");
}

TEST_F(ImpStringgridPickList, WidenedToTheWidestItem) {
    const QString lang = "Dauerauftrag an die Stadtwerke Musterstadt GmbH";
    for (const bool breit : {false, true}) {
        TImpGridInplaceEdit* ed = aufklappen(breit ? QStringList{"kurz", lang} : QStringList{"a", "b"});
        ASSERT_NE(ed, nullptr);
        // With short items the list is as wide as the editor; with a long one it grows to that
        // item's text advance plus 10 and 4 pixels.
        const int erwartet = breit ? QFontMetrics(ed->font()).horizontalAdvance(lang) + 10 + 4 : ed->width();
        EXPECT_EQ(ed->Liste()->width(), erwartet);
        QTest::keyClick(ed, Qt::Key_Escape);
    }
}

TEST_F(ImpStringgridPickList, BelowTheEditorOrAboveAtTheBottomOfTheScreen) {
    const QRect schirm = grid->screen()->availableGeometry();
    for (const bool unten : {false, true}) {
        // The grid is placed near the top, or 80 pixels above the bottom of the available screen
        // area.
        grid->move(schirm.left() + 10, unten ? schirm.bottom() - 80 : schirm.top() + 10);
        QCoreApplication::processEvents();
        TImpGridInplaceEdit* ed = aufklappen(Eintraege(3));
        ASSERT_NE(ed, nullptr);
        const QRect liste = ed->Liste()->geometry();
        const QPoint oben = ed->mapToGlobal(QPoint(0, 0));
        EXPECT_EQ(liste.left(), oben.x());
        if (unten)
            EXPECT_EQ(liste.bottom() + 1, oben.y());
        else
            EXPECT_EQ(liste.top(), oben.y() + ed->height());
        QTest::keyClick(ed, Qt::Key_Escape);
    }
}

// --- drawing ------------------------------------------------------------------------------------

TEST_F(ImpStringgrid, DrawsColumnColoursAndTextInsets) {
    grid->setDefaultRowHeight(18);
    grid->setColCount(3);
    // Three columns of 110 pixels leave room for each text.
    for (int c = 0; c < 3; ++c) grid->setColWidths(c, 110);
    grid->Fuellen({{"Absender", "+/-", "Kontostand"}, {"Alpha", "+", "1.234,56 DM"}, {"Beta", "-", "99,00 DM"}});
    grid->Column(1).setAlignment(Qt::AlignHCenter);
    grid->Column(2).setAlignment(Qt::AlignRight);
    grid->Column(2).setColor(QColor(0x80, 0x80, 0x80));
    grid->Column(2).setFontColor(Qt::white);
    grid->Column(2).Title().setAlignment(Qt::AlignRight);
    grid->setCurrentIndex(QModelIndex());  // no focus frame, no highlight
    grid->clearSelection();
    const QImage bild = grid->grab().toImage();

    // The cell without its grid line (right and bottom pixel), in grid coordinates.
    const auto zelle = [&](int spalte, int zeile) {
        QRect r = grid->visualRect(modell()->index(zeile - 1, spalte)).adjusted(0, 0, -1, -1);
        r.moveTopLeft(grid->viewport()->mapTo(grid.get(), r.topLeft()));
        return r;
    };
    // Extent of the pixels that pass a test, within a rectangle.
    const auto ausdehnung = [&](const QRect& r, auto passt) {
        int links = INT_MAX, rechts = INT_MIN;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (passt(QColor(bild.pixel(x, y)))) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
        return std::pair{links, rechts};
    };
    // Any ink, however faintly antialiased, differs from the plain background.
    const auto aufGrau = [](const QColor& c) { return c.red() > 0x90; };
    // Ink on white shows as red below 0xF0; schwarz requires all three channels dark.
    const auto aufWeiss = [](const QColor& c) { return c.red() < 0xF0; };
    const auto schwarz = [](const QColor& c) { return c.red() < 0x60 && c.green() < 0x60 && c.blue() < 0x60; };
    // Where the ink of a text starts and ends when drawn at a pen position.
    const QFontMetrics fm(grid->font());
    const auto tinte = [&](const QString& t, int x) {
        // The tight bounding rectangle is relative to the pen position, so adding x gives the
        // ink's first and last pixel.
        const QRect b = fm.tightBoundingRect(t);
        return std::pair{x + b.left(), x + b.right()};
    };

    for (int zeile : {1, 2}) {
        // Left: 2 pixels right of the left edge.
        const QRect links = zelle(0, zeile);
        // Left-aligned text starts with the pen 2 pixels inside the cell.
        EXPECT_EQ(ausdehnung(links, aufWeiss).first, tinte(grid->Cells(0, zeile), links.left() + 2).first);
        // Centred on the middle.
        const QRect mitte = zelle(1, zeile);
        const QString zeichen = grid->Cells(1, zeile);
        // Centred text puts the pen at left + (width - advance) / 2.
        EXPECT_EQ(ausdehnung(mitte, aufWeiss),
                  tinte(zeichen, mitte.left() + (mitte.width() - fm.horizontalAdvance(zeichen)) / 2));
        // Right: grey background, white text ending 3 pixels before the right edge.
        const QRect grau = zelle(2, zeile);
        const QString betrag = grid->Cells(2, zeile);
        // A pixel at the cell's bottom left, below the text, shows the grey column colour was
        // painted.
        EXPECT_EQ(QColor(bild.pixel(grau.left() + 1, grau.bottom())), QColor(0x80, 0x80, 0x80));
        const int ende = grau.left() + grau.width() - 3;
        // Right-aligned text ends with the pen at right edge - 3 - advance.
        EXPECT_EQ(ausdehnung(grau, aufGrau).second, tinte(betrag, ende - fm.horizontalAdvance(betrag)).second);
    }
    // The title of the grey column is black on the title colour, not grey.
    QHeaderView* k = grid->horizontalHeader();
    const QRect titel(k->mapTo(grid.get(), QPoint(k->sectionViewportPosition(2), 0)),
                      QSize(k->sectionSize(2), k->height()));
    // The title of the grey column contains black ink.
    EXPECT_NE(ausdehnung(titel, schwarz).first, INT_MAX);
    // Inside a 2-pixel inset the title shows no pixel of the column's grey.
    EXPECT_EQ(ausdehnung(titel.adjusted(2, 2, -2, -2), [](const QColor& c) { return c == QColor(0x80, 0x80, 0x80); })
                  .first,
              INT_MAX);
}

}  // namespace

#include "widgets/titelgruppe.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// A long path in the title is shortened in the middle and never widens the box.
TEST(TTitelgruppe, LangerTitelWirdGekuerztUndMachtNichtBreit) {
    const QString titel = "Getätigte Buchungen - /home/benutzer/Dokumente/Finanzen/Konten/Girokonto/2026/"
                          "eine/sehr/tiefe/Ordnerstruktur/giro.vrd";
    TTitelgruppe gruppe(titel);
    auto* l = new QVBoxLayout(&gruppe);
    auto* inhalt = new QLabel("kurz", &gruppe);
    l->addWidget(inhalt);
    // The box's minimum width stays below the full title width, so a long title does not widen it.
    EXPECT_LT(gruppe.minimumSizeHint().width(), gruppe.fontMetrics().horizontalAdvance(titel));
    gruppe.resize(300, 100);
    gruppe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gruppe));
    // At 300 pixels the visible title keeps its start and its file name and is cut in the middle
    // with a U+2026 ellipsis, while title() still returns the whole text.
    const QString sichtbar = gruppe.sichtbarerTitel();
    EXPECT_TRUE(sichtbar.startsWith("Getätigte Buchungen"));
    EXPECT_TRUE(sichtbar.endsWith("giro.vrd"));
    EXPECT_TRUE(sichtbar.contains(QChar(0x2026)));
    EXPECT_EQ(gruppe.title(), titel);
    // Wide enough, the whole title shows.
    gruppe.resize(gruppe.fontMetrics().horizontalAdvance(titel) + 60, 100);
    EXPECT_EQ(gruppe.sichtbarerTitel(), titel);
}

}  // namespace
