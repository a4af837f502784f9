/*
 * Implements a string grid on top of QTableView: a nested table model keeps all cells in one UTF-8
 * table whose row 0 holds the titles, shows rows 1 and up as model rows, and serves row 0 through
 * headerData. A delegate paints the cells and builds the in-place editor, and a header subclass
 * paints the title row and reports column resizes made by the user. TImpColumn and TImpColumnTitle
 * hold optional per-column settings that fall back to the grid's, and each setter runs geaendert,
 * which reaches the model's spalteGeaendert so views repaint. Public methods take grid rows (data
 * rows from 1) and subtract one for model rows; columns_ is grown before the model gets new
 * columns.
 */
#include "widgets/imp_stringgrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QContextMenuEvent>
#include <QStyleOptionHeader>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <qdrawutil.h>

namespace verdalo {

namespace {

// The grid starts with five columns and five table rows, one of them the title row, so the view
// sees four data rows.
constexpr int StartSpalten = 5;
constexpr int StartZeilen = 5;
constexpr int StartZeilenhoehe = 24;

// Text placement of a classic string grid: left at left + inset, right ending 3 pixels before the
// right edge, centred on the middle; vertically from the top unless asked otherwise.
void TextZeichnen(QPainter* p, const QRect& r, const QString& text, Qt::Alignment a, int inset) {
    // An empty text returns before any font metrics are built.
    if (text.isEmpty()) return;
    const QFontMetrics fm(p->font());
    // Left alignment is the default: any alignment without a right or centre flag starts at left +
    // inset.
    int x = r.x() + inset;
    // Only a right or centred text needs its width: measuring shapes the text once more.
    if (a & Qt::AlignRight)
        x = r.x() + r.width() - 3 - fm.horizontalAdvance(text);
    else if (a & Qt::AlignHCenter)
        x = r.x() + (r.width() - fm.horizontalAdvance(text)) / 2;
    // drawText takes a baseline, so the ascent is added. With r.y = 0, inset 2 and ascent 11 the
    // baseline is 13; vertically centred in a 24-pixel cell with a font height of 15, it is (24 -
    // 15) / 2 + 11 = 15.
    int y = r.y() + inset + fm.ascent();
    if (a & Qt::AlignVCenter)
        y = r.y() + (r.height() - fm.height()) / 2 + fm.ascent();
    else if (a & Qt::AlignBottom)
        y = r.y() + r.height() - inset - fm.descent();
    // Drawing at a point neither clips nor elides, so callers set a clip rectangle first.
    p->drawText(x, y, text);
}

// An empty QVariant cannot convert to QColor, so a role the model leaves unset yields the fallback
// colour.
QColor FarbeOder(const QVariant& v, const QColor& sonst) {
    return v.canConvert<QColor>() ? v.value<QColor>() : sonst;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Model: the cells in one table of UTF-8 texts, row 0 = titles, turned into QString when
// shown: a full account holds some 22,000 cells, of which a screen shows a few hundred.

class TImpStringgrid::Modell : public QAbstractTableModel {
public:
    // The model's QObject parent is the grid, so Qt deletes it with the grid.
    explicit Modell(TImpStringgrid* grid)
        : QAbstractTableModel(grid), grid_(grid), zellen_(StartZeilen, StartSpalten) {}

    // Rows and columns of the grid, the title row included; the table is the only count.
    int zeilen() const { return static_cast<int>(zellen_.zeilen()); }
    int spalten() const { return static_cast<int>(zellen_.spalten()); }

    // Model rows leave out the title row: a table of 5 rows gives 4 model rows. The table is flat,
    // so any valid parent has no children.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : zeilen() - 1; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : spalten(); }

    QVariant data(const QModelIndex& i, int role) const override {
        // checkIndex rejects invalid indexes and indexes from another model, so the roles below
        // never read outside the table.
        if (!checkIndex(i, CheckIndexOption::IndexIsValid)) return {};
        // spalte returns nullptr when no column object exists for the index; the style roles then
        // stay empty and the painter uses its fallbacks.
        const TImpColumn* s = grid_->spalte(i.column());
        switch (role) {
            case Qt::DisplayRole:
            // Model row r is table row r + 1, because table row 0 holds the titles.
            case Qt::EditRole: return zelle(i.column(), i.row() + 1);
            case Qt::TextAlignmentRole:
                // The alignment travels as an int; the painter turns it back into Qt::Alignment.
                return s ? QVariant(static_cast<int>(s->Alignment())) : QVariant();
            case Qt::BackgroundRole: return s ? QVariant(s->Color()) : QVariant();
            case Qt::ForegroundRole: return s ? QVariant(s->FontColor()) : QVariant();
            case Qt::FontRole: return s ? QVariant(s->Font()) : QVariant();
            default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        // Only the horizontal header is served; the vertical header is hidden by the grid.
        if (o != Qt::Horizontal || section < 0 || section >= spalten()) return {};
        const TImpColumn* s = grid_->spalte(section);
        switch (role) {
            // Caption itself falls back to table row 0 when no caption is set; the direct zelle
            // call covers a column without a column object.
            case Qt::DisplayRole: return s ? s->Title().Caption() : zelle(section, 0);
            case Qt::TextAlignmentRole:
                return s ? QVariant(static_cast<int>(s->Title().Alignment())) : QVariant();
            case Qt::BackgroundRole: return s ? QVariant(s->Title().Color()) : QVariant();
            case Qt::FontRole: return s ? QVariant(s->Title().Font()) : QVariant();
            default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        // Cells are editable only while the grid's editing flag is on; setEditing also switches
        // the view's edit triggers.
        if (i.isValid() && grid_->editing_) f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& i, const QVariant& wert, int role) override {
        // Only EditRole writes. The call goes through setZelle, which returns early when the text
        // is unchanged.
        if (role != Qt::EditRole || !checkIndex(i, CheckIndexOption::IndexIsValid)) return false;
        setZelle(i.column(), i.row() + 1, wert.toString());
        return true;
    }

    // Checks table coordinates, where row 0 is the title row, not model coordinates.
    bool gueltig(int c, int r) const { return c >= 0 && c < spalten() && r >= 0 && r < zeilen(); }

    QString zelle(int c, int r) const {
        if (!gueltig(c, r)) return QString();
        // The table hands out a view of its bytes; each call converts them to a QString again, so
        // only the cells on screen are converted.
        const std::string_view z = zellen_.zelle(static_cast<std::size_t>(r), static_cast<std::size_t>(c));
        return QString::fromUtf8(z.data(), static_cast<qsizetype>(z.size()));
    }

    void setZelle(int c, int r, const QString& text) {
        if (!gueltig(c, r)) return;
        const auto zeile = static_cast<std::size_t>(r), spalte = static_cast<std::size_t>(c);
        const QByteArray utf8 = text.toUtf8();
        const std::string_view neu(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        // Comparing the bytes first means an edit that commits the same text emits no change
        // signal and repaints nothing.
        if (zellen_.zelle(zeile, spalte) == neu) return;
        zellen_.setzen(zeile, spalte, neu);
        // Row 0 is shown in the header, so its change is a header change; any other row maps back
        // to model row r - 1.
        if (r == 0) {
            emit headerDataChanged(Qt::Horizontal, c, c);
        } else {
            const QModelIndex i = index(r - 1, c);
            emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
        }
    }

    void setSpalten(int n) {
        const int bisher = spalten();
        if (n == bisher) return;
        const bool mehr = n > bisher;
        // The begin call must come before the resize so views still see the old count. From 5 to 7
        // columns inserts columns 5..6; from 5 to 3 removes 3..4.
        if (mehr)
            beginInsertColumns({}, bisher, n - 1);
        else
            beginRemoveColumns({}, n, bisher - 1);
        zellen_.groesseAendern(zellen_.zeilen(), static_cast<std::size_t>(n));
        if (mehr)
            endInsertColumns();
        else
            endRemoveColumns();
    }

    void setZeilen(int n) {
        const int bisher = zeilen();
        if (n == bisher) return;
        // Model rows are the data rows 1..n-1.
        const bool mehr = n > bisher;
        // In model rows: from 5 to 8 table rows inserts model rows 4..6 (bisher - 1 to n - 2);
        // from 5 to 3 removes model rows 2..3. Callers pass n ≥ 1, so the title row always stays.
        if (mehr)
            beginInsertRows({}, bisher - 1, n - 2);
        else
            beginRemoveRows({}, n - 1, bisher - 2);
        zellen_.groesseAendern(static_cast<std::size_t>(n), zellen_.spalten());
        if (mehr)
            endInsertRows();
        else
            endRemoveRows();
    }

    // The table is taken over as it is; `spalten` may widen it.
    void fuellen(Zellentabelle zeilen, int spalten) {
        // The whole table is replaced, so a model reset is sent instead of row and column signals;
        // views drop their selection and current index.
        beginResetModel();
        // At least one row is kept, so an empty table still has its title row and rowCount never
        // goes negative.
        const std::size_t n = std::max<std::size_t>(1, zeilen.zeilen());
        // The table is resized only when its row count was raised to one or its width differs from
        // the wanted column count.
        if (n != zeilen.zeilen() || static_cast<int>(zeilen.spalten()) != spalten)
            zeilen.groesseAendern(n, static_cast<std::size_t>(spalten));
        zellen_ = std::move(zeilen);
        endResetModel();
    }

    void leeren() {
        // Only dataChanged follows, over the rows reported after the call; no row insert or remove
        // signals are sent.
        zellen_.leeren(1);
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, spalten() - 1));
    }

    // A column's settings affect all its cells and its title, so both ranges are announced;
    // unknown indexes are ignored.
    void spalteGeaendert(int c) {
        if (c < 0 || c >= spalten()) return;
        if (rowCount() > 0) emit dataChanged(index(0, c), index(rowCount() - 1, c));
        emit headerDataChanged(Qt::Horizontal, c, c);
    }

    // Used after a grid font or palette change, which every column without its own setting
    // follows.
    void alleGeaendert() {
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, spalten() - 1));
        emit headerDataChanged(Qt::Horizontal, 0, spalten() - 1);
    }

private:
    // Gives the model access to the column settings and the grid's editing flag.
    TImpStringgrid* grid_;
    // The single store of the cell texts; row and column counts are read from it.
    Zellentabelle zellen_;
};

// ---------------------------------------------------------------------------------------------
// Delegate: draws the cells like a classic string grid and creates the in-place editor.

class TImpStringgrid::Zeichner : public QStyledItemDelegate {
public:
    explicit Zeichner(TImpStringgrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The focused cell keeps its own colours and gets a focus frame, as in a string grid.
        const bool fokus = o.state & QStyle::State_HasFocus;
        // A selected cell that has the focus is not highlighted, so the focus frame shows over its
        // normal colours.
        const bool gewaehlt = (o.state & QStyle::State_Selected) && !fokus;
        // The colour group follows the window's active state, so the highlight dims when the
        // grid's window is inactive.
        const QPalette::ColorGroup g = (o.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        // Background order: highlight when selected, else the column's colour, else the grid's
        // colour.
        const QColor hinten = gewaehlt ? o.palette.color(g, QPalette::Highlight)
                                       : FarbeOder(i.data(Qt::BackgroundRole), grid_->Color());
        const QColor vorne = gewaehlt ? o.palette.color(g, QPalette::HighlightedText)
                                      : FarbeOder(i.data(Qt::ForegroundRole), o.palette.color(QPalette::Text));
        const QVariant schrift = i.data(Qt::FontRole);
        p->save();
        // The clip is needed because TextZeichnen draws at a point and would spill into the next
        // cell.
        p->setClipRect(o.rect);
        p->fillRect(o.rect, hinten);
        p->setFont(schrift.canConvert<QFont>() ? schrift.value<QFont>() : o.font);
        p->setPen(vorne);
        // An inset of 2 keeps cell text off the grid lines; the title row uses 1.
        TextZeichnen(p, o.rect, i.data(Qt::DisplayRole).toString(),
                     Qt::Alignment(i.data(Qt::TextAlignmentRole).toInt()), 2);
        if (fokus) {
            p->setPen(QPen(vorne, 1, Qt::DotLine));
            // The rectangle is shrunk by one pixel so the one-pixel dotted frame lies inside the
            // cell.
            p->drawRect(o.rect.adjusted(0, 0, -1, -1));
        }
        p->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& i) const override {
        // A new editor is built for each edit; the column settings are copied now, so changing a
        // column later does not reach an editor that is already open.
        auto* ed = new TImpGridInplaceEdit(parent);
        ed->setFrame(false);
        const int col = i.column();
        // The signals carry grid rows, where the first data row is 1.
        const int row = i.row() + 1;
        if (const TImpColumn* s = grid_->spalte(col)) {
            ed->setFont(s->Font());
            ed->setReadOnly(s->ReadOnly());
            ed->setEditStyle(s->ButtonStyle());
            ed->setPickList(s->PickList());
            ed->setDropDownRows(s->DropDownRows());
        }
        TImpStringgrid* g = grid_;
        // The grid is the connection's context, so the lambdas are dropped when the grid or the
        // editor goes away.
        connect(ed, &TImpGridInplaceEdit::EllipsisGeklickt, g,
                [g, col, row] { emit g->OnElippsisclicked(g, col, row); });
        connect(ed, &TImpGridInplaceEdit::VorDropdown, g,
                [g, ed, col, row](QStringList& liste) { emit g->OnPicklistDropdown(ed, col, row, liste); });
        // Remembered so that setEditing(false) can commit and close the open editor.
        g->editor_ = ed;
        return ed;
    }

    void updateEditorGeometry(QWidget* ed, const QStyleOptionViewItem& o, const QModelIndex&) const override {
        // The editor covers the cell exactly; its frame was switched off when it was created.
        ed->setGeometry(o.rect);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Ctrl+Enter belongs to the ellipsis editor; it must not end the editing.
        if (e->type() == QEvent::KeyPress) {
            const auto* ke = static_cast<QKeyEvent*>(e);
            const auto* ed = qobject_cast<TImpGridInplaceEdit*>(o);
            // Returning false before the base filter lets Ctrl+Enter reach the editor itself;
            // every other key, and every other edit style, goes through the base filter, where
            // Return commits and closes.
            if (ed && ed->EditStyle() == TImpColumnButtonStyle::cbsEllipsis &&
                (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
                (ke->modifiers() & Qt::ControlModifier))
                return false;
        }
        return QStyledItemDelegate::eventFilter(o, e);
    }

private:
    TImpStringgrid* grid_;
};

// ---------------------------------------------------------------------------------------------
// Title row: drawn like the fixed cells of a string grid; a mouse release there counts as a
// release on the grid (that is how a column resize ends).

class TImpStringgrid::Kopfzeile : public QHeaderView {
public:
    // The header's QObject parent is the grid.
    explicit Kopfzeile(TImpStringgrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

protected:
    void paintSection(QPainter* p, const QRect& r, int logisch) const override {
        if (!r.isValid() || !model()) return;
        p->save();
        // Filling the whole section with the grid line colour and then the inner rectangle leaves
        // a one-pixel line on the right and at the bottom.
        p->fillRect(r, grid_->gitterFarbe());  // right and bottom pixel: the grid line
        const QRect innen = r.adjusted(0, 0, -1, -1);
        p->fillRect(innen, FarbeOder(model()->headerData(logisch, Qt::Horizontal, Qt::BackgroundRole),
                                     grid_->FixedColor()));
        // A raised one-pixel panel, as on the fixed cells of a string grid.
        qDrawShadePanel(p, innen, palette(), false, 1);
        const QVariant schrift = model()->headerData(logisch, Qt::Horizontal, Qt::FontRole);
        p->setFont(schrift.canConvert<QFont>() ? schrift.value<QFont>() : font());
        p->setPen(palette().color(QPalette::ButtonText));
        // The text area starts one pixel inside the panel, and the clip keeps long titles off its
        // edge.
        QRect text = innen.adjusted(1, 1, -1, -1);
        p->setClipRect(text);
        // Only the column chosen with setSortierpfeil gets an arrow.
        if (logisch == grid_->pfeilSpalte_) {
            // The arrow at the right end; the title keeps its alignment in the room left of it.
            const int breite = grid_->SortierpfeilBreite();
            QStyleOptionHeader pfeil;
            pfeil.initFrom(this);
            // The arrow box lies at the right end of the text area, with the width from
            // SortierpfeilBreite.
            pfeil.rect = QRect(text.right() - breite + 1, text.top(), breite, text.height());
            // As a QHeaderView marks its sort order, so each style draws its usual arrow.
            pfeil.sortIndicator =
                grid_->pfeilAufsteigend_ ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
            style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &pfeil, p, this);
            // The title text gets only the room left of the arrow.
            text.setRight(text.right() - breite);
        }
        TextZeichnen(p, text, model()->headerData(logisch, Qt::Horizontal, Qt::DisplayRole).toString(),
                     Qt::Alignment(model()->headerData(logisch, Qt::Horizontal, Qt::TextAlignmentRole).toInt()),
                     1);
        p->restore();
    }

    void mousePressEvent(QMouseEvent* e) override {
        // Set before the base handler, so the sectionResized signals of a drag already see the
        // flag.
        gedrueckt_ = true;
        QHeaderView::mousePressEvent(e);
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        QHeaderView::mouseReleaseEvent(e);
        // Cleared only after the base handler, so a resize that ends with the release still
        // counts; then every header release is reported as a release on the grid.
        gedrueckt_ = false;
        emit grid_->MausLosgelassen();
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // A double click on a border sizes the column to its content: the user's doing too.
        gedrueckt_ = true;
        QHeaderView::mouseDoubleClickEvent(e);
    }

public:
    // A section resized while the mouse button is down was sized by the user.
    bool gedrueckt_ = false;

private:
    TImpStringgrid* grid_;
};

// ---------------------------------------------------------------------------------------------
// TImpColumnTitle

Qt::Alignment TImpColumnTitle::Alignment() const { return alignment_.value_or(Qt::AlignLeft); }

// Each setter stores its value and runs geaendert, so the title repaints at once.
void TImpColumnTitle::setAlignment(Qt::Alignment a) {
    alignment_ = a;
    geaendert();
}

// An explicit caption wins; without one the title is the text of table row 0 in this column.
QString TImpColumnTitle::Caption() const {
    if (caption_) return *caption_;
    return spalte_ && spalte_->grid() ? spalte_->grid()->Cells(spalte_->index(), 0) : QString();
}

void TImpColumnTitle::setCaption(const QString& c) {
    caption_ = c;
    geaendert();
}

// Falls back to the grid's fixed colour, and without a grid to the application's button colour.
QColor TImpColumnTitle::Color() const {
    if (color_) return *color_;
    return spalte_ && spalte_->grid() ? spalte_->grid()->FixedColor()
                                      : QApplication::palette().color(QPalette::Button);
}

void TImpColumnTitle::setColor(const QColor& c) {
    color_ = c;
    geaendert();
}

// Falls back to the column's font, which in turn falls back to the grid's font.
QFont TImpColumnTitle::Font() const {
    if (font_) return *font_;
    return spalte_ ? spalte_->Font() : QApplication::font();
}

void TImpColumnTitle::setFont(const QFont& f) {
    font_ = f;
    geaendert();
}

// Passes the change on to the column, which passes it to the grid.
void TImpColumnTitle::geaendert() const {
    if (spalte_) spalte_->geaendert();
}

// Sends no notification itself; ResetToDefaults calls it and then notifies once for the whole
// column.
void TImpColumnTitle::zuruecksetzen() {
    alignment_.reset();
    caption_.reset();
    color_.reset();
    font_.reset();
}

// ---------------------------------------------------------------------------------------------
// TImpColumn

TImpColumn::TImpColumn(TImpStringgrid* grid, int index) : grid_(grid), index_(index) { title_.spalte_ = this; }

// Columns without their own alignment are left-aligned.
Qt::Alignment TImpColumn::Alignment() const { return alignment_.value_or(Qt::AlignLeft); }

void TImpColumn::setAlignment(Qt::Alignment a) {
    alignment_ = a;
    geaendert();
}

// Falls back to the grid's cell colour, and without a grid to the application's base colour.
QColor TImpColumn::Color() const {
    if (color_) return *color_;
    return grid_ ? grid_->Color() : QApplication::palette().color(QPalette::Base);
}

void TImpColumn::setColor(const QColor& c) {
    color_ = c;
    geaendert();
}

QFont TImpColumn::Font() const {
    if (font_) return *font_;
    return grid_ ? grid_->font() : QApplication::font();
}

void TImpColumn::setFont(const QFont& f) {
    font_ = f;
    geaendert();
}

QColor TImpColumn::FontColor() const {
    if (fontColor_) return *fontColor_;
    return (grid_ ? grid_->palette() : QApplication::palette()).color(QPalette::Text);
}

void TImpColumn::setFontColor(const QColor& c) {
    fontColor_ = c;
    geaendert();
}

// The read-only flag is read only when an editor is created, so setReadOnly sends no change
// notification.
bool TImpColumn::ReadOnly() const { return readOnly_.value_or(false); }

void TImpColumn::setReadOnly(bool r) { readOnly_ = r; }

// Without a grid the width falls back to 64 pixels.
int TImpColumn::Width() const {
    if (width_) return *width_;
    return grid_ ? grid_->DefaultColWidth() : 64;
}

// Stores the value only; no notification follows, and the header section is not resized here.
void TImpColumn::setWidth(int w) { width_ = w; }

// Every optional setting is cleared before one notification, so the view repaints the column once.
void TImpColumn::ResetToDefaults() {
    alignment_.reset();
    color_.reset();
    fontColor_.reset();
    font_.reset();
    readOnly_.reset();
    width_.reset();
    title_.zuruecksetzen();
    pickList_.clear();
    buttonStyle_ = TImpColumnButtonStyle::cbsNone;
    geaendert();
}

// Chains to the model, which emits dataChanged for the column's cells and headerDataChanged for
// its title.
void TImpColumn::geaendert() const {
    if (grid_) grid_->spalteGeaendert(index_);
}

// ---------------------------------------------------------------------------------------------
// TImpStringgrid

TImpStringgrid::TImpStringgrid(QWidget* parent) : QTableView(parent) {
    // These colours are taken from the palette at construction; setColor changes the cell colour
    // later.
    color_ = palette().color(QPalette::Base);
    fixedColor_ = palette().color(QPalette::Button);
    // The column objects exist before the model, so the first data() call already finds settings.
    for (int i = 0; i < StartSpalten; ++i) columns_.push_back(std::make_unique<TImpColumn>(this, i));
    modell_ = new Modell(this);

    auto* kopf = new Kopfzeile(this);
    // The header is installed before the model, so it is connected to the model with it.
    setHorizontalHeader(kopf);
    setModel(modell_);
    setItemDelegate(new Zeichner(this));

    // Titles are not clickable by default; setTitelKlickbar turns that on, and sectionClicked is
    // emitted only then.
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setSectionsClickable(false);
    // A click on a title is a command here; it does not select the column.
    disconnect(kopf, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(kopf, &QHeaderView::sectionEntered, this, nullptr);
    connect(kopf, &QHeaderView::sectionClicked, this, [this](int col) { emit TitelGeklickt(col); });
    // Resizes made by code, such as setColWidths or setDefaultColWidth, emit no SpalteGezogen
    // because the press flag is off.
    connect(kopf, &QHeaderView::sectionResized, this, [this, kopf](int col, int, int) {
        if (kopf->gedrueckt_) emit SpalteGezogen(col);
    });
    kopf->setHighlightSections(false);
    kopf->setMinimumSectionSize(4);
    kopf->setDefaultSectionSize(defaultColWidth_);
    kopf->setStretchLastSection(false);

    QHeaderView* links = verticalHeader();
    // Rows carry no titles of their own; fixed sections keep the user from resizing rows.
    links->hide();
    links->setMinimumSectionSize(1);
    links->setSectionResizeMode(QHeaderView::Fixed);
    // Also gives the title row the same height as the data rows.
    setDefaultRowHeight(StartZeilenhoehe);

    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Editing stays off until setEditing turns it on.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The initial four data rows get a current cell at the first data row, first column.
    aktuelleZelleSichern();
}

TImpStringgrid::~TImpStringgrid() {
    // Detach the view first, so nothing asks the model once the columns are gone.
    setModel(nullptr);
}

// Out-of-range columns yield nullptr; the model and delegate check for that.
TImpColumn* TImpStringgrid::spalte(int col) const {
    return col >= 0 && col < static_cast<int>(columns_.size()) ? columns_[static_cast<std::size_t>(col)].get()
                                                                : nullptr;
}

int TImpStringgrid::ColCount() const { return modell_->spalten(); }

void TImpStringgrid::setColCount(int n) {
    // A grid keeps at least one column.
    n = std::max(n, 1);
    if (n == ColCount()) return;
    // The column objects change first, so the new columns have settings when the view asks.
    while (static_cast<int>(columns_.size()) < n)
        columns_.push_back(std::make_unique<TImpColumn>(this, static_cast<int>(columns_.size())));
    // When shrinking, the column objects go before the model removes columns; in between, data()
    // finds no column object and returns empty style roles.
    columns_.erase(columns_.begin() + n, columns_.end());
    modell_->setSpalten(n);
    // Sets a current cell again when the old one was removed and data rows remain.
    aktuelleZelleSichern();
}

int TImpStringgrid::RowCount() const { return modell_->zeilen(); }

void TImpStringgrid::setRowCount(int n) {
    // A count of 1 leaves only the title row and no data rows.
    modell_->setZeilen(std::max(n, 1));
    aktuelleZelleSichern();
}

// Table coordinates: row 0 is the title row, data starts at row 1.
QString TImpStringgrid::Cells(int col, int row) const { return modell_->zelle(col, row); }

void TImpStringgrid::setCells(int col, int row, const QString& text) { modell_->setZelle(col, row, text); }

void TImpStringgrid::Fuellen(const std::vector<std::vector<std::string>>& zeilen) {
    // Each overload ends in the rvalue one; the const reference overload copies the table first.
    Fuellen(Zellentabelle::AusZeilen(zeilen));
}

void TImpStringgrid::Fuellen(const Zellentabelle& zeilen) { Fuellen(Zellentabelle(zeilen)); }

void TImpStringgrid::Fuellen(Zellentabelle&& zeilen) {
    // The current cell and the scroll position are saved because the model reset clears the
    // current index.
    const int alteZeile = Row();
    const int alteSpalte = Col();
    const int senkrecht = verticalScrollBar()->value();
    const int waagerecht = horizontalScrollBar()->value();

    // The width never shrinks: a grid of 7 columns filled with rows 5 wide keeps 7 columns, the
    // last two empty.
    const std::size_t breite = std::max(static_cast<std::size_t>(ColCount()), zeilen.spalten());
    while (columns_.size() < breite)
        columns_.push_back(std::make_unique<TImpColumn>(this, static_cast<int>(columns_.size())));
    modell_->fuellen(std::move(zeilen), static_cast<int>(breite));

    // The scroll bars need the new extent before the old position can be restored.
    updateGeometries();
    const int datenzeilen = modell_->rowCount();
    if (datenzeilen > 0) {
        const QModelIndex i =
            modell_->index(std::clamp(alteZeile - 1, 0, datenzeilen - 1), std::clamp(alteSpalte, 0, ColCount() - 1));
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    }
    // QScrollBar clamps setValue to its range, so a position beyond a shorter table lands at the
    // end.
    verticalScrollBar()->setValue(senkrecht);
    horizontalScrollBar()->setValue(waagerecht);
}

void TImpStringgrid::ZeilenLeeren() { modell_->leeren(); }

int TImpStringgrid::ColWidths(int col) const { return horizontalHeader()->sectionSize(col); }

// Unknown columns are ignored and negative widths become 0.
void TImpStringgrid::setColWidths(int col, int breite) {
    if (col < 0 || col >= ColCount()) return;
    horizontalHeader()->resizeSection(col, std::max(breite, 0));
}

// Every column is set back to the new default, so widths set one by one are lost.
void TImpStringgrid::setDefaultColWidth(int breite) {
    defaultColWidth_ = std::max(breite, 0);
    horizontalHeader()->setDefaultSectionSize(defaultColWidth_);
    for (int c = 0; c < ColCount(); ++c) horizontalHeader()->resizeSection(c, defaultColWidth_);
}

int TImpStringgrid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void TImpStringgrid::setDefaultRowHeight(int hoehe) {
    // Rows are at least one pixel high, the minimum section size set in the constructor.
    hoehe = std::max(hoehe, 1);
    // The title row is a row of the grid, so it has the same height.
    if (horizontalHeader()->height() != hoehe || horizontalHeader()->minimumHeight() != hoehe)
        horizontalHeader()->setFixedHeight(hoehe);
    if (hoehe != DefaultRowHeight()) verticalHeader()->setDefaultSectionSize(hoehe);
}

int TImpStringgrid::Row() const {
    const QModelIndex i = currentIndex();
    // Returns a grid row, the first data row being 1; 0 means no current cell.
    return i.isValid() ? i.row() + 1 : 0;
}

void TImpStringgrid::setRow(int row) {
    // Row 0, the title row, and rows past the end are ignored; the column is kept, clamped into
    // range.
    if (row < 1 || row >= RowCount()) return;
    setCurrentIndex(modell_->index(row - 1, std::clamp(Col(), 0, ColCount() - 1)));
}

int TImpStringgrid::Col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

void TImpStringgrid::setEditing(bool an) {
    editing_ = an;
    // Any key press starts an editor while editing is on, as in a string grid.
    setEditTriggers(an ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                       : QAbstractItemView::NoEditTriggers);
    if (!an && editor_) {
        // Turning editing off first commits the editor's text to the model, then closes it without
        // moving on.
        commitData(editor_);
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    }
}

void TImpStringgrid::setTabs(bool an) {
    tabs_ = an;
    // Qt's own Tab navigation follows the flag as well; keyPressEvent and closeEditor handle Tab
    // themselves when it is on.
    setTabKeyNavigation(an);
}

void TImpStringgrid::setColor(const QColor& c) {
    // color_ is the cells' fallback colour in the painter and in TImpColumn::Color.
    color_ = c;
    // The empty area and the editor take the grid's colour too.
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);  // changeEvent repaints the columns that follow it
}

void TImpStringgrid::spalteGeaendert(int col) { modell_->spalteGeaendert(col); }

// The selection model exists only after setModel, so the check covers calls made before it.
void TImpStringgrid::aktuelleZelleSichern() {
    // A string grid always has a current cell while it has data rows.
    if (!selectionModel() || currentIndex().isValid()) return;
    if (modell_->rowCount() > 0 && modell_->columnCount() > 0)
        selectionModel()->setCurrentIndex(modell_->index(0, 0), QItemSelectionModel::ClearAndSelect);
}

QColor TImpStringgrid::gitterFarbe() const {
    QStyleOptionViewItem o;
    initViewItemOption(&o);
    // The same style hint QTableView uses for its grid lines, so the title row matches the cell
    // grid.
    return QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &o, this)));
}

// Moves the current cell as Tab does in a string grid and adds a row when the last cell is left.
void TImpStringgrid::tabTaste() {
    const int row = Row();
    const int col = Col();
    // Row 0 means no current cell, and then Tab does nothing.
    if (row < 1) return;
    if (col == ColCount() - 1 && row == RowCount() - 1) {
        // With 10 rows of 24 pixels and grid lines shown, the grid needs 11 × 25 = 275 pixels; a
        // lower widget emits OnTooMuchrows once, until the height suffices again.
        const int noetig = (RowCount() + 1) * (DefaultRowHeight() + (showGrid() ? 1 : 0));
        if (height() < noetig) {
            if (!zeilenUeberschritten_) emit OnTooMuchrows(this);
            zeilenUeberschritten_ = true;
        } else {
            zeilenUeberschritten_ = false;
        }
        // The old row count is the grid row number of the row being added.
        const int neu = RowCount();
        setRowCount(neu + 1);
        emit OnNewRow(this);
        for (int c = 0; c < ColCount(); ++c) setCells(c, neu, QString());
    }
    int naechsteZeile = row;
    int naechsteSpalte = col + 1;
    // Past the last column the cell wraps to the first column of the next row: with 3 columns,
    // grid row 2 column 2 moves to grid row 3 column 0.
    if (naechsteSpalte >= ColCount()) {
        naechsteSpalte = 0;
        ++naechsteZeile;
    }
    if (naechsteZeile < RowCount()) setCurrentIndex(modell_->index(naechsteZeile - 1, naechsteSpalte));
}

void TImpStringgrid::ZeileZeigen(int row) {
    // Shows a grid row: the whole row is selected and scrolled into view, and the title row is
    // ignored.
    if (row < 1 || row >= RowCount() || ColCount() < 1) return;
    const QModelIndex i = modell_->index(row - 1, 0);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i, QAbstractItemView::EnsureVisible);
}

void TImpStringgrid::setTitelKlickbar(bool an) { horizontalHeader()->setSectionsClickable(an); }

void TImpStringgrid::setSortierpfeil(int col, bool aufsteigend) {
    // An unchanged arrow causes no repaint; a change repaints only the header.
    if (col == pfeilSpalte_ && aufsteigend == pfeilAufsteigend_) return;
    pfeilSpalte_ = col;
    pfeilAufsteigend_ = aufsteigend;
    horizontalHeader()->viewport()->update();
}

int TImpStringgrid::SortierpfeilBreite() const {
    // The style's arrow is drawn at about half its mark size; the rest is air.
    return std::max(style()->pixelMetric(QStyle::PM_HeaderMarkSize) / 2 + 4, 10);
}

bool TImpStringgrid::befehlstaste(QKeyEvent* e) {
    // The keypad flag is dropped so keypad Enter counts like the main Return key.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    // Shift+F10 opens the context menu in any state, editing included.
    if (e->key() == Qt::Key_F10 && mods == Qt::ShiftModifier) {
        kontextmenueUeberTastatur();
        return true;
    }
    // The other command keys apply only to plain keys outside editing, so they never take a key an
    // editor needs.
    if (mods != Qt::NoModifier || state() == EditingState || editing_) return false;
    auto senden = [this](void (TImpStringgrid::*signal)()) {
        // A key is taken only when a receiver is connected; otherwise it keeps QTableView's
        // handling.
        if (!isSignalConnected(QMetaMethod::fromSignal(signal))) return false;
        emit(this->*signal)();
        return true;
    };
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return senden(&TImpStringgrid::EingabeTaste);
        case Qt::Key_Delete: return senden(&TImpStringgrid::LoeschTaste);
        case Qt::Key_Insert: return senden(&TImpStringgrid::EinfuegeTaste);
        default: return false;
    }
}

void TImpStringgrid::kontextmenueUeberTastatur() {
    // At the current cell, as the menu key of a keyboard would open it.
    QPoint stelle(8, 8);
    if (currentIndex().isValid()) {
        scrollTo(currentIndex());
        stelle = visualRect(currentIndex()).center();
    }
    QContextMenuEvent ereignis(QContextMenuEvent::Keyboard, stelle, viewport()->mapToGlobal(stelle));
    // Sent at once to the viewport, where the view's contextMenuEvent and contextMenuPolicy apply
    // as for a mouse click.
    QCoreApplication::sendEvent(viewport(), &ereignis);
}

void TImpStringgrid::resizeEvent(QResizeEvent* e) {
    // The row the user was looking at stays in view when the grid gets smaller.
    const QRect aktuell = currentIndex().isValid() ? visualRect(currentIndex()) : QRect();
    // The test uses the old height, because after the resize the row may already be cut off.
    const bool warSichtbar = aktuell.isValid() && aktuell.top() >= 0 && aktuell.bottom() < e->oldSize().height();
    QTableView::resizeEvent(e);
    if (warSichtbar) scrollTo(currentIndex(), QAbstractItemView::EnsureVisible);
    // Emitted on every resize, whether or not the width changed.
    emit SichtbreiteGeaendert();
}

void TImpStringgrid::keyPressEvent(QKeyEvent* e) {
    // Command keys go first, then Tab, then Enter; anything left goes to QTableView.
    if (befehlstaste(e)) {
        e->accept();
        return;
    }
    // Alt+Tab is left to the window system.
    const bool tab = (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !(e->modifiers() & Qt::AltModifier);
    if (tabs_ && tab) {
        // Shift+Tab is handled as a plain Tab and moves forward too.
        tabTaste();
        e->accept();
        return;
    }
    // With editing on and no editor open, Enter opens the editor on the current cell.
    if (editing_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState &&
        currentIndex().isValid()) {
        edit(currentIndex());
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void TImpStringgrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The delegate sends these hints when Tab or Shift+Tab closes the editor.
    const bool tab = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    if (!tab) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Closing with NoHint keeps QTableView from moving the current cell on its own.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (tabs_) {
        tabTaste();
        // With editing on, the editor reopens on the cell Tab moved to, so typing continues there.
        if (editing_) edit(currentIndex());
    } else {
        // Without the tabs option Tab leaves the grid.
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
    }
}

void TImpStringgrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    // Emitted after the base handler, so receivers already see the selection the release made.
    emit MausLosgelassen();
}

void TImpStringgrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // The position is checked before the base handler, which may open an editor under the mouse; a
    // double click on empty space emits nothing.
    const bool aufZelle = indexAt(e->position().toPoint()).isValid();
    QTableView::mouseDoubleClickEvent(e);
    if (aufZelle) emit Doppelklick();
}

void TImpStringgrid::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    // Unassigned column fonts and colours follow the grid's.
    if (modell_ && (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)) modell_->alleGeaendert();
}

}  // namespace verdalo
