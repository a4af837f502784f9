#pragma once
// TImpStringgrid: the program's string grid. Row 0 is the fixed title row (shown as the
// header), the cells live in plain string storage behind a model, and each column carries
// its display settings in a TImpColumn.

#include <QAbstractItemDelegate>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basis/zellentabelle.h"
#include "widgets/imp_inplace_edit.h"

namespace verdalo {

class TImpStringgrid;
class TImpColumn;

// Unassigned properties follow their defaults; assigning one sets its flag.
class TImpColumnTitle {
public:
    TImpColumnTitle() = default;
    TImpColumnTitle(const TImpColumnTitle&) = delete;
    TImpColumnTitle& operator=(const TImpColumnTitle&) = delete;

    Qt::Alignment Alignment() const;  // default: left
    void setAlignment(Qt::Alignment a);
    QString Caption() const;  // default: the text of the column's cell in row 0
    void setCaption(const QString& c);
    QColor Color() const;  // default: the grid's fixed colour
    void setColor(const QColor& c);
    QFont Font() const;  // default: the column's font
    void setFont(const QFont& f);

private:
    friend class TImpColumn;
    void geaendert() const;
    void zuruecksetzen();

    TImpColumn* spalte_ = nullptr;
    std::optional<Qt::Alignment> alignment_;
    std::optional<QString> caption_;
    std::optional<QColor> color_;
    std::optional<QFont> font_;
};

class TImpColumn {
public:
    // grid may be null: the properties then follow the application's defaults.
    explicit TImpColumn(TImpStringgrid* grid, int index);
    TImpColumn(const TImpColumn&) = delete;
    TImpColumn& operator=(const TImpColumn&) = delete;

    Qt::Alignment Alignment() const;  // default: left
    void setAlignment(Qt::Alignment a);
    TImpColumnButtonStyle ButtonStyle() const { return buttonStyle_; }
    void setButtonStyle(TImpColumnButtonStyle s) { buttonStyle_ = s; }
    QColor Color() const;  // default: the grid's colour, followed while unassigned
    void setColor(const QColor& c);
    int DropDownRows() const { return dropDownRows_; }
    void setDropDownRows(int n) { dropDownRows_ = n; }
    QFont Font() const;  // default: the grid's font
    void setFont(const QFont& f);
    QColor FontColor() const;  // text colour of the cells; default: the grid's text colour
    void setFontColor(const QColor& c);
    QStringList& PickList() { return pickList_; }
    const QStringList& PickList() const { return pickList_; }
    bool ReadOnly() const;
    void setReadOnly(bool r);
    TImpColumnTitle& Title() { return title_; }
    const TImpColumnTitle& Title() const { return title_; }
    int Width() const;  // default: the grid's DefaultColWidth; does not size the grid's column
    void setWidth(int w);
    // Clears every assigned flag (also the title's), the pick list and the button style.
    void ResetToDefaults();

    TImpStringgrid* grid() const { return grid_; }
    int index() const { return index_; }

private:
    friend class TImpColumnTitle;
    void geaendert() const;

    TImpStringgrid* grid_;
    int index_;
    TImpColumnButtonStyle buttonStyle_ = TImpColumnButtonStyle::cbsNone;
    int dropDownRows_ = 7;
    QStringList pickList_;
    std::optional<Qt::Alignment> alignment_;
    std::optional<QColor> color_;
    std::optional<QColor> fontColor_;
    std::optional<QFont> font_;
    std::optional<bool> readOnly_;
    std::optional<int> width_;
    TImpColumnTitle title_;
};

class TImpStringgrid : public QTableView {
    Q_OBJECT
public:
    explicit TImpStringgrid(QWidget* parent = nullptr);
    ~TImpStringgrid() override;

    // Columns and rows as in a classic string grid; row 0 is the fixed title row.
    int ColCount() const;
    void setColCount(int n);  // at least 1; keeps Columns in step
    int RowCount() const;     // including the title row
    void setRowCount(int n);  // at least 1 (the title row)
    // Cells outside the grid read as empty; writes to them are ignored.
    QString Cells(int col, int row) const;
    void setCells(int col, int row, const QString& text);
    // Replaces all rows at once (row 0 = titles); texts in UTF-8. Fast path for big tables.
    // RowCount becomes the number of rows (at least 1); ColCount grows to the widest row.
    // The current cell and the scroll position are kept where the new size allows.
    void Fuellen(const std::vector<std::vector<std::string>>& zeilen);
    void Fuellen(const Zellentabelle& zeilen);
    // The same, taking the table over; `zeilen` is empty afterwards.
    void Fuellen(Zellentabelle&& zeilen);
    void ZeilenLeeren();  // empties every cell below the title row

    int ColWidths(int col) const;
    void setColWidths(int col, int breite);
    int DefaultColWidth() const { return defaultColWidth_; }
    void setDefaultColWidth(int breite);  // also resizes every column
    int DefaultRowHeight() const;
    void setDefaultRowHeight(int hoehe);  // every row and the title row

    int Row() const;  // selected row (1-based data rows; 0 when none)
    void setRow(int row);
    int Col() const;  // current column (0-based; 0 when there is no current cell)

    std::vector<std::unique_ptr<TImpColumn>>& Columns() { return columns_; }
    TImpColumn& Column(int i) { return *columns_.at(static_cast<std::size_t>(i)); }

    // Options of a classic string grid.
    void setEditing(bool an);        // in-place editing
    bool Editing() const { return editing_; }
    void setTabs(bool an);           // Tab moves between cells and appends rows
    bool Tabs() const { return tabs_; }

    QColor Color() const { return color_; }
    void setColor(const QColor& c);
    QColor FixedColor() const { return fixedColor_; }

    bool EditorMode() const { return state() == EditingState; }  // the in-place editor is open
    // The last in-place editor created (null once it is deleted).
    TImpGridInplaceEdit* InplaceEditor() const { return editor_; }

    // Makes `row` the current row, selects it and scrolls it into view.
    void ZeileZeigen(int row);
    // Clicks on the titles report TitelGeklickt.
    void setTitelKlickbar(bool an);
    // The sort arrow in a column's title (up: ascending); -1 shows none.
    void setSortierpfeil(int col, bool aufsteigend);
    int SortierpfeilSpalte() const { return pfeilSpalte_; }
    bool SortierpfeilAufsteigend() const { return pfeilAufsteigend_; }
    // Width a title needs to show a sort arrow beside its text.
    int SortierpfeilBreite() const;
    // Width the cells' text positions around a text (left inset, right margin, grid line).
    static constexpr int TextZugabe = 7;

signals:
    void OnTooMuchrows(verdalo::TImpStringgrid* grid);
    void OnNewRow(verdalo::TImpStringgrid* grid);
    void OnElippsisclicked(verdalo::TImpStringgrid* grid, int col, int row);
    void OnPicklistDropdown(QWidget* editor, int col, int row, QStringList& liste);
    // After the user released the mouse on the grid (also after resizing a column).
    void MausLosgelassen();
    void Doppelklick();
    // Keys on the grid while no cell is being edited; a key whose signal has no receiver
    // does what it does in any table.
    void EingabeTaste();   // Enter
    void LoeschTaste();    // Delete (Entf)
    void EinfuegeTaste();  // Insert (Einfg)
    void TitelGeklickt(int col);
    // The user dragged a column's border (reported while dragging).
    void SpalteGezogen(int col);
    // The room for the columns changed (the grid was resized, a scroll bar came or went).
    void SichtbreiteGeaendert();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class TImpColumn;
    friend class TImpColumnTitle;
    class Modell;
    class Zeichner;
    class Kopfzeile;

    void spalteGeaendert(int col);
    void aktuelleZelleSichern();
    void tabTaste();
    bool befehlstaste(QKeyEvent* e);
    void kontextmenueUeberTastatur();
    QColor gitterFarbe() const;
    TImpColumn* spalte(int col) const;

    Modell* modell_ = nullptr;
    std::vector<std::unique_ptr<TImpColumn>> columns_;
    int defaultColWidth_ = 64;
    bool editing_ = false;
    bool tabs_ = false;
    bool zeilenUeberschritten_ = false;
    QColor color_;
    QColor fixedColor_;
    QPointer<TImpGridInplaceEdit> editor_;
    int pfeilSpalte_ = -1;
    bool pfeilAufsteigend_ = true;
};

}  // namespace verdalo
