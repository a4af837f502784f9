/*
 * Provides a line editor for grid cells with an optional button at its right edge, and the popup
 * list used for pick lists. In the ellipsis style, a click on the button or Ctrl+Enter emits
 * EllipsisGeklickt; in the picklist style, the button, F4 or Alt+arrow toggles a TPopupListbox
 * filled from pickList_ after VorDropdown receivers may change the entries. The list reports every
 * way of closing through Schliessen(bool), connected to Zuklappen, which takes the selected text
 * only when the flag is true. offen_ records whether the list is down, and the button reads it to
 * draw itself sunken.
 */
#include "widgets/imp_inplace_edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <algorithm>

namespace verdalo {

namespace {

// Milliseconds since the first call, from a monotonic timer started once; the list uses it as its
// clock for typed search.
qint64 monotonMs() {
    static QElapsedTimer uhr = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return uhr.elapsed();
}

// Items exactly ItemHoehe high, so the list shows whole items only.
class ListenZeichner : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        return {QStyledItemDelegate::sizeHint(o, i).width(), TPopupListbox::ItemHoehe};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const bool gewaehlt = o.state & QStyle::State_Selected;
        p->save();
        p->setClipRect(o.rect);
        p->fillRect(o.rect, o.palette.brush(gewaehlt ? QPalette::Highlight : QPalette::Base));
        p->setPen(o.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(o.font);
        const QFontMetrics fm(o.font);
        // Baseline centred on the item; a font taller than the item is clipped.
        const int y = o.rect.top() + (o.rect.height() - fm.height()) / 2 + fm.ascent();
        p->drawText(o.rect.left() + 2, y, i.data(Qt::DisplayRole).toString());
        p->restore();
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TPopupListbox

TPopupListbox::TPopupListbox(QWidget* editor) : QListWidget(editor), uhr_(monotonMs) {
    // As a Qt::Popup the list takes mouse and keyboard input while shown, and Qt closes it when
    // another window is activated.
    setWindowFlags(Qt::Popup);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(Rahmen);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The delegate is a child of the list and is deleted with it.
    setItemDelegate(new ListenZeichner(this));
    setFocusPolicy(Qt::StrongFocus);
}

bool TPopupListbox::event(QEvent* e) {
    // As a popup the list receives the press that lands outside it: that closes it.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        const auto* me = static_cast<QMouseEvent*>(e);
        // Positions are local to the list; setting WA_NoMouseReplay keeps Qt from passing the
        // closing press on to the button, whose press handler would open the list again.
        if (!rect().contains(me->position().toPoint())) {
            // A click on the drop-down button only closes; it must not reopen the list.
            if (ausloeser_ &&
                ausloeser_->rect().contains(ausloeser_->mapFromGlobal(me->globalPosition().toPoint())))
                setAttribute(Qt::WA_NoMouseReplay);
            emit Schliessen(false);
            return true;
        }
    }
    return QListWidget::event(e);
}

void TPopupListbox::keyPressEvent(QKeyEvent* e) {
    const bool alt = e->modifiers() & Qt::AltModifier;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: emit Schliessen(true); return;
        case Qt::Key_Escape:
            // Escape first drops a typed search, and only a second Escape closes the list.
            if (suchtext_.isEmpty())
                emit Schliessen(false);
            else
                suchtext_.clear();
            return;
        case Qt::Key_Backspace: suchtext_.clear(); return;
        case Qt::Key_F4:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: emit Schliessen(false); return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (alt) {
                emit Schliessen(false);
                return;
            }
            // Nothing chosen yet: the first arrow picks the first item.
            if (selectedItems().isEmpty() && count() > 0) {
                setCurrentRow(0);
                return;
            }
            break;
        default: break;
    }
    const QString t = e->text();
    // Printable keys without Ctrl or Alt go to the list's own prefix search instead of
    // QListWidget's.
    if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        suchen(t);
        return;
    }
    QListWidget::keyPressEvent(e);
}

void TPopupListbox::suchen(const QString& zeichen) {
    const qint64 jetzt = uhr_();
    // A pause longer than SuchPauseMs starts a new prefix: "m" followed soon by "a" searches "ma",
    // while "a" after a long pause searches "a".
    if (jetzt - letzteTaste_ > SuchPauseMs) suchtext_.clear();
    letzteTaste_ = jetzt;
    // The prefix is cut to SuchLaenge characters; when no item starts with it, the current row
    // stays where it was.
    suchtext_ = (suchtext_ + zeichen).left(SuchLaenge);
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text().startsWith(suchtext_, Qt::CaseInsensitive)) {
            setCurrentRow(i);
            scrollToItem(item(i));
            return;
        }
    }
}

void TPopupListbox::mouseReleaseEvent(QMouseEvent* e) {
    QListWidget::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    // A left release inside the item area accepts; one elsewhere, such as on the frame or scroll
    // bar, closes without taking a value.
    emit Schliessen(viewport()->rect().contains(e->position().toPoint()));
}

void TPopupListbox::hideEvent(QHideEvent* e) {
    QListWidget::hideEvent(e);
    // Qt may close the popup itself (another window activated): the editor must notice.
    emit Schliessen(false);
}

// ---------------------------------------------------------------------------------------------
// Button at the right edge of the editor

class TImpGridInplaceEdit::KnopfWidget : public QWidget {
public:
    explicit KnopfWidget(TImpGridInplaceEdit* ed) : QWidget(ed), ed_(ed) {
        setCursor(Qt::ArrowCursor);
        // The button never takes focus, so clicking it leaves the caret in the editor.
        setFocusPolicy(Qt::NoFocus);
    }

    bool gedrueckt() const { return gedrueckt_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton o;
        o.initFrom(this);
        // Sunken while pressed or while the list is open; its content then moves one pixel down
        // and right.
        const bool unten = gedrueckt_ || ed_->ListeOffen();
        o.state |= unten ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &o, &p, this);
        const QPoint m = rect().center() + (unten ? QPoint(1, 1) : QPoint());
        if (ed_->EditStyle() == TImpColumnButtonStyle::cbsEllipsis) {
            // Three 2x2 dots, 4 pixels apart, centred on m.
            for (int i = -1; i <= 1; ++i)
                p.fillRect(m.x() + 4 * i - 1, m.y(), 2, 2, palette().buttonText());
        } else {
            QStyleOption pfeil;
            pfeil.initFrom(this);
            pfeil.rect = QRect(m.x() - 4, m.y() - 3, 9, 7);
            style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &pfeil, &p, this);
        }
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        // Pick lists toggle on the press; the ellipsis acts on release, so the click can still be
        // cancelled by releasing off the button.
        if (ed_->EditStyle() == TImpColumnButtonStyle::cbsPicklist) {
            if (ed_->ListeOffen())
                ed_->Zuklappen(false);
            else
                ed_->Aufklappen();
            return;
        }
        verfolgt_ = true;
        setGedrueckt(true);
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        // Dragging out of the button raises it, dragging back in sinks it again.
        if (verfolgt_) setGedrueckt(rect().contains(e->position().toPoint()));
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!verfolgt_ || e->button() != Qt::LeftButton) return;
        verfolgt_ = false;
        setGedrueckt(false);
        if (rect().contains(e->position().toPoint())) emit ed_->EllipsisGeklickt();
    }

    // A double click on the button does nothing.
    void mouseDoubleClickEvent(QMouseEvent*) override {}

private:
    void setGedrueckt(bool an) {
        if (an == gedrueckt_) return;
        gedrueckt_ = an;
        update();
    }

    TImpGridInplaceEdit* ed_;
    bool gedrueckt_ = false;
    bool verfolgt_ = false;
};

// ---------------------------------------------------------------------------------------------
// TImpGridInplaceEdit

TImpGridInplaceEdit::TImpGridInplaceEdit(QWidget* parent) : QLineEdit(parent), knopf_(new KnopfWidget(this)) {
    // Hidden until a style with a button is set.
    knopf_->hide();
}

TImpGridInplaceEdit::~TImpGridInplaceEdit() {
    // The list must not call back into an editor that is half destroyed.
    if (liste_) {
        // The list is a child of the editor, but it is disconnected and deleted here rather than
        // by the base destructor.
        liste_->disconnect(this);
        delete liste_;
    }
}

QWidget* TImpGridInplaceEdit::Knopf() const { return knopf_; }

void TImpGridInplaceEdit::setEditStyle(TImpColumnButtonStyle s) {
    // Leaving the picklist style closes an open list without taking a value.
    if (s != TImpColumnButtonStyle::cbsPicklist) Zuklappen(false);
    stil_ = s;
    knopfPlatzieren();
}

void TImpGridInplaceEdit::knopfPlatzieren() {
    const bool mitKnopf = stil_ != TImpColumnButtonStyle::cbsNone;
    // As wide as a vertical scroll bar.
    const int b = mitKnopf ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    // The button covers the full height at the right edge, and the text margin keeps text from
    // running under it; with no button both widths are 0.
    knopf_->setGeometry(width() - b, 0, b, height());
    knopf_->setVisible(mitKnopf);
    knopf_->update();
    setTextMargins(0, 0, b, 0);
}

void TImpGridInplaceEdit::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    knopfPlatzieren();
}

int TImpGridInplaceEdit::ListenHoehe(int anzahl, int dropDownRows) {
    // With ItemHoehe h and Rahmen r: 12 entries and 8 rows give 8h + 2r, 3 entries give 3h + 2r,
    // and negative rows give only the frame, 2r.
    return std::clamp(anzahl, 0, std::max(dropDownRows, 0)) * TPopupListbox::ItemHoehe +
           2 * TPopupListbox::Rahmen;
}

void TImpGridInplaceEdit::Aufklappen() {
    // Only the picklist style opens a list, and a call while it is open does nothing.
    if (stil_ != TImpColumnButtonStyle::cbsPicklist || offen_) return;
    if (!liste_) {
        // The list is built once and reused; it stays connected to Zuklappen until the editor is
        // destroyed.
        liste_ = new TPopupListbox(this);
        liste_->setAusloeser(knopf_);
        connect(liste_, &TPopupListbox::Schliessen, this, &TImpGridInplaceEdit::Zuklappen);
    }
    QStringList eintraege = pickList_;
    // Receivers of VorDropdown may change this copy; pickList_ itself stays as it is.
    emit VorDropdown(eintraege);

    liste_->setFont(font());
    liste_->setPalette(palette());
    liste_->clear();
    liste_->addItems(eintraege);
    // No entry starts selected, so Enter on an untouched list closes without changing the text.
    liste_->clearSelection();
    liste_->setCurrentItem(nullptr);
    liste_->SuchtextLeeren();

    const int n = liste_->count();
    const int hoehe = ListenHoehe(n, dropDownRows_);
    // Room for a vertical scroll bar is reserved only when there are more entries than rows.
    const int rollbalken =
        n > dropDownRows_ ? liste_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste_) : 0;
    const int rand = 2 * TPopupListbox::Rahmen + rollbalken;
    int breite = width();
    const QFontMetrics fm(font());
    int breitester = 0;
    for (const QString& s : eintraege) breitester = std::max(breitester, fm.horizontalAdvance(s));
    // The list is at least as wide as the editor and widens to fit the longest entry: editor 80
    // wide, rand 4 and widest entry 90 give 100 > 76, so a width of 104.
    if (breitester + 10 > breite - rand) breite = breitester + 10 + rand;

    QPoint pos = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        // A list that would run past the bottom of the screen opens above the editor instead;
        // bottom() is inclusive, hence the + 1.
        if (pos.y() + hoehe > s->availableGeometry().bottom() + 1)
            pos.setY(mapToGlobal(QPoint(0, 0)).y() - hoehe);
    }
    liste_->setFixedSize(breite, hoehe);
    liste_->setGeometry(QRect(pos, QSize(breite, hoehe)));  // client area: no frame offset
    offen_ = true;
    liste_->show();
    knopf_->update();
}

void TImpGridInplaceEdit::Zuklappen(bool annehmen) {
    if (!offen_) return;
    // offen_ is cleared before hide(), so the Schliessen(false) that the list's hideEvent emits
    // returns at once.
    offen_ = false;
    const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
    const QString text = gewaehlt.isEmpty() ? QString() : gewaehlt.first()->text();
    liste_->hide();
    knopf_->update();
    // Read-only editors keep their text; an accepted value replaces the text and is selected as a
    // whole.
    if (annehmen && !gewaehlt.isEmpty() && !isReadOnly()) {
        setText(text);
        selectAll();
    }
}

void TImpGridInplaceEdit::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (stil_ == TImpColumnButtonStyle::cbsEllipsis && enter && (e->modifiers() & Qt::ControlModifier)) {
        emit EllipsisGeklickt();
        e->accept();  // the Enter is swallowed
        return;
    }
    // F4 or Alt+Up/Down toggles the list in the picklist style.
    if (stil_ == TImpColumnButtonStyle::cbsPicklist &&
        (e->key() == Qt::Key_F4 ||
         ((e->key() == Qt::Key_Down || e->key() == Qt::Key_Up) && (e->modifiers() & Qt::AltModifier)))) {
        if (offen_)
            Zuklappen(false);
        else
            Aufklappen();
        e->accept();
        return;
    }
    // While the list is down its keys belong to it.
    if (offen_) {
        QApplication::sendEvent(liste_, e);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TImpGridInplaceEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // The focus going to the list (as a popup, or by a click into it) is not a loss of focus.
    const QWidget* neu = QApplication::focusWidget();
    const bool inDieListe = liste_ && neu && (neu == liste_ || liste_->isAncestorOf(neu));
    // PopupFocusReason is the focus loss caused by the popup itself opening, so it keeps the list
    // open.
    if (e->reason() != Qt::PopupFocusReason && !inDieListe) Zuklappen(false);
}

void TImpGridInplaceEdit::hideEvent(QHideEvent* e) {
    // Hiding the editor closes its list first, without taking a value.
    Zuklappen(false);
    QLineEdit::hideEvent(e);
}

}  // namespace verdalo
