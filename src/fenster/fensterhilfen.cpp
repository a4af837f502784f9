/*
 * Gives every dialog the same helpers: an F1 shortcut, a guard that keeps the title readable,
 * button-row buttons, the program icon, Enter handled on release, and focus stepping along a
 * chain. TitelPlatzHalten adds a fixed-size spacer to the dialog's layout and hands it to a
 * Titelstuetze. That Titelstuetze is a child of the dialog; it watches for title and font changes
 * and resizes the spacer to TitelBreite minus the layout margins. Entertaste remembers the field
 * an Enter press landed on, and calls on only when the release comes on that same field.
 */
#include "fenster/fensterhilfen.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>

#include "programm/fenstermasse.h"

namespace verdalo {

namespace {

// Keeps a zero-height spacer in the dialog's layout as wide as the title needs.
class Titelstuetze final : public QObject {
public:
    // gesetzt_ is the minimum width the dialog had before the guard was added; zero means the
    // dialog set none and its layout alone decides.
    Titelstuetze(QDialog& d, QSpacerItem* platz)
        : QObject(&d), dialog_(d), platz_(platz), gesetzt_(d.minimumWidth()) {
        d.installEventFilter(this);
        anpassen();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        // Returning false lets the title or font change still reach the dialog itself.
        if (o == &dialog_ && (e->type() == QEvent::WindowTitleChange || e->type() == QEvent::FontChange)) anpassen();
        return false;
    }

private:
    void anpassen() {
        const QMargins r = dialog_.layout()->contentsMargins();
        // For example, a title needing 300 pixels with margins of 9 and 9 gives a 282-pixel
        // spacer; a title narrower than the margins gives 0 instead of a negative width.
        const int breite = std::max(TitelBreite(dialog_) - r.left() - r.right(), 0);
        // A minimum the dialog sets itself wins over its layout: it must cover the title too.
        if (gesetzt_ > 0) dialog_.setMinimumWidth(std::max(gesetzt_, TitelBreite(dialog_)));
        // The layout is invalidated only when the width really changes, not on every title or font
        // event.
        if (platz_->sizeHint().width() == breite) return;
        platz_->changeSize(breite, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        dialog_.layout()->invalidate();
    }

    QDialog& dialog_;
    QSpacerItem* platz_;
    int gesetzt_;
};

}  // namespace

void HilfetasteEinrichten(QWidget& fenster, std::function<void()> hilfe) {
    auto* taste = new QShortcut(QKeySequence::HelpContents, &fenster);
    taste->setContext(Qt::WindowShortcut);
    QObject::connect(taste, &QShortcut::activated, &fenster, std::move(hilfe));
}

int TitelBreite(const QWidget& fenster) {
    // Title bars usually set the title in a bold face of the desktop's font.
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    return TitelMindestbreite(QFontMetrics(schrift).horizontalAdvance(fenster.windowTitle()));
}

void TitelPlatzHalten(QDialog& dialog) {
    QLayout* layout = dialog.layout();
    if (!layout) return;
    // The spacer starts at 0×0; the Titelstuetze constructor sizes it at once. Parented to the
    // dialog, the Titelstuetze lives as long as the dialog does.
    auto* platz = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addItem(platz);
    new Titelstuetze(dialog, platz);
}

QPushButton* Werkzeugknopf(const QString& text, const QString& hinweis, const char* name, QWidget* eltern) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    b->setToolTip(hinweis);
    b->setAutoDefault(false);
    return b;
}

const QIcon& Programmsymbol() {
    // The static local is built once, on the first call; every later call returns the same icon.
    static const QIcon symbol = [] {
        QIcon i;
        for (int n : {16, 24, 32, 48, 64}) i.addFile(QStringLiteral(":/symbol/%1.png").arg(n), QSize(n, n));
        return i;
    }();
    return symbol;
}

bool Entertaste::behandeln(QObject* o, QEvent* e, const std::function<void(QWidget*)>& weiter) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    auto* feld = qobject_cast<QWidget*>(o);
    // Both press and release return true, so the press never reaches a default button. A release
    // on another field than the press, or an auto-repeated release, is swallowed without calling
    // weiter.
    if (e->type() == QEvent::KeyPress) {
        gedrueckt_ = feld;
    } else if (!k->isAutoRepeat() && gedrueckt_ == feld) {
        // Cleared before weiter runs, so a focus move inside weiter cannot let a later release
        // fire again.
        gedrueckt_ = nullptr;
        weiter(feld);
    }
    return true;
}

bool FokusWeiter(std::initializer_list<QWidget*> kette, QWidget* von, const QWidget& fenster) {
    const auto* it = std::find(kette.begin(), kette.end(), von);
    if (it == kette.end()) return false;
    // If no later link is visible and enabled, the focus stays put; true is still returned,
    // because von was in the chain.
    for (++it; it != kette.end(); ++it)
        if ((*it)->isVisibleTo(&fenster) && (*it)->isEnabled()) {
            (*it)->setFocus(Qt::TabFocusReason);
            break;
        }
    return true;
}

}  // namespace verdalo
