/*
 * Draws a label's caption in up to three passes (shade passes, then the caption itself) and
 * reserves room around the text so that no offset pass is clipped. Setters that change the effect
 * or its offsets go through geaendert, because effektRand feeds both sizeHint and paintEvent. The
 * colour setters only repaint. The drin_ flag, set on enter or move and cleared in verlassen,
 * makes OnMouseOut fire once per exit, whether the pointer leaves by a move with a button held or
 * by a leave event.
 */
#include "widgets/my_label3d.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace verdalo {

TmyLabel3d::TmyLabel3d(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAutoFillBackground(false);
    // Without tracking, move events would only arrive while a button is held, and drin_ would not
    // be set by plain moves.
    setMouseTracking(true);
}

void TmyLabel3d::geaendert() {
    // The style and the offsets change effektRand and so the size hint; layouts must be told, not
    // just repainted.
    updateGeometry();
    update();
}

void TmyLabel3d::setAStyle3D(T3DEffect s) {
    if (s == style_) return;
    style_ = s;
    geaendert();
}

void TmyLabel3d::setAShadeRightBottom(const QColor& c) {
    if (c == rechtsUnten_) return;
    rechtsUnten_ = c;
    update();
}

void TmyLabel3d::setAShadeLeftTop(const QColor& c) {
    // While the lock is on, linksOben_ must stay white; a colour given now is dropped, not stored
    // in gemerktLinksOben_.
    if (ltGesetzt_ || c == linksOben_) return;
    linksOben_ = c;
    update();
}

void TmyLabel3d::setAHShadeOffSet(int v) {
    if (v == hVersatz_) return;
    hVersatz_ = v;
    geaendert();
}

void TmyLabel3d::setAVShadeOffSet(int v) {
    if (v == vVersatz_) return;
    vVersatz_ = v;
    geaendert();
}

void TmyLabel3d::setAShadeLTSet(bool an) {
    // Only a real change saves or restores, so turning the lock on twice does not overwrite the
    // kept colour with white.
    if (an && !ltGesetzt_) {
        gemerktLinksOben_ = linksOben_;
        linksOben_ = Qt::white;
    } else if (!an && ltGesetzt_) {
        linksOben_ = gemerktLinksOben_;
    }
    ltGesetzt_ = an;
    update();
}

void TmyLabel3d::setTransparent(bool an) {
    if (an == transparent_) return;
    transparent_ = an;
    update();
}

void TmyLabel3d::setShowAccelChar(bool an) {
    if (an == accel_) return;
    accel_ = an;
    update();
}

QMargins TmyLabel3d::effektRand() const {
    switch (style_) {
        case T3DEffect::Normal3d: break;
        case T3DEffect::Raised3d:
        case T3DEffect::Resit3d: return {1, 1, 1, 1};
        case T3DEffect::Shadowed3d:
            // A negative offset needs room on the left or top, a positive one on the right or
            // bottom; the defaults 5 and -5 give left 0, top 5, right 5, bottom 0.
            return {std::max(0, -hVersatz_), std::max(0, -vVersatz_), std::max(0, hVersatz_),
                    std::max(0, vVersatz_)};
    }
    return {};
}

QSize TmyLabel3d::sizeHint() const {
    QSize s = QLabel::sizeHint();
    if (text().isEmpty()) {
        // An empty caption measures like one blank.
        const QFontMetrics fm(font());
        const QMargins r = contentsMargins();
        s = QSize(fm.horizontalAdvance(QLatin1Char(' ')), fm.height()) +
            QSize(r.left() + r.right() + 2 * margin(), r.top() + r.bottom() + 2 * margin());
    }
    return s.grownBy(effektRand());
}

QSize TmyLabel3d::minimumSizeHint() const {
    // Without word wrap the text cannot shrink, so the minimum equals the full hint, effect room
    // included.
    if (text().isEmpty() || !wordWrap()) return sizeHint();
    return QLabel::minimumSizeHint().grownBy(effektRand());
}

void TmyLabel3d::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), palette().color(QPalette::Window));

    int flags = static_cast<int>(alignment()) | Qt::TextExpandTabs | Qt::TextWordWrap;
    flags |= accel_ ? Qt::TextShowMnemonic : 0;
    // An empty caption still measures like one blank.
    const QString text = this->text().isEmpty() ? QStringLiteral(" ") : this->text();
    // The same margins that sizeHint adds are taken off here, so the caption at offset 0 sits
    // where an unshaded label would put it.
    const QRect platz = contentsRect().marginsRemoved(effektRand()).marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    p.setFont(font());
    auto zeichnen = [&](int dx, int dy, const QColor& farbe) {
        p.setPen(farbe);
        p.drawText(platz.translated(dx, dy), flags, text);
    };
    switch (style_) {
        case T3DEffect::Normal3d: break;
        case T3DEffect::Raised3d:
            // The caption pass at (0, 0) comes last and covers the middle of both shade passes,
            // leaving a one-pixel rim on opposite sides.
            zeichnen(1, 1, rechtsUnten_);
            zeichnen(-1, -1, linksOben_);
            break;
        case T3DEffect::Resit3d:
            zeichnen(1, 1, linksOben_);
            zeichnen(-1, -1, rechtsUnten_);
            break;
        case T3DEffect::Shadowed3d: zeichnen(hVersatz_, vVersatz_, rechtsUnten_); break;
    }
    // A disabled label draws its caption in the disabled window text colour, over the shade
    // passes, which keep their own colours.
    zeichnen(0, 0,
             isEnabled() ? palette().color(QPalette::Active, foregroundRole())
                         : palette().color(QPalette::Disabled, QPalette::WindowText));
}

void TmyLabel3d::verlassen() {
    if (!drin_) return;
    drin_ = false;
    emit OnMouseOut(this);
}

void TmyLabel3d::mouseMoveEvent(QMouseEvent* e) {
    // Moves outside arrive while a button is held down over the label.
    if (rect().contains(e->position().toPoint()))
        drin_ = true;
    else
        verlassen();
    QLabel::mouseMoveEvent(e);
}

void TmyLabel3d::enterEvent(QEnterEvent* e) {
    drin_ = true;
    QLabel::enterEvent(e);
}

void TmyLabel3d::leaveEvent(QEvent* e) {
    verlassen();
    QLabel::leaveEvent(e);
}

TmyLabel3d* ErhabeneUeberschrift(const QString& text, QWidget* parent, qreal punkt) {
    auto* l = new TmyLabel3d(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punkt);
    f.setBold(true);
    l->setFont(f);
    l->setAStyle3D(T3DEffect::Raised3d);
    return l;
}

}  // namespace verdalo
