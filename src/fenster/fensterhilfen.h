#pragma once
// What every dialog does alike: F1 opens its help topic, and its title is never cut off.

#include <functional>
#include <initializer_list>

class QDialog;
class QEvent;
class QObject;
class QIcon;
class QPushButton;
class QString;
class QWidget;

namespace verdalo {

// F1 anywhere in the window calls `hilfe` (the window's own topic).
void HilfetasteEinrichten(QWidget& fenster, std::function<void()> hilfe);

// The dialog stays wide enough for its title beside the window manager's buttons, also when
// the title changes later. The dialog must have its layout already.
void TitelPlatzHalten(QDialog& dialog);

// A button of a window's button row: named, with its hint, and never taking Enter away from
// the fields (the window's main button has the default itself).
QPushButton* Werkzeugknopf(const QString& text, const QString& hinweis, const char* name, QWidget* eltern);

// Enter in an entry field moves on when it is let go, as in every entry window: the press
// only marks the field (so it presses no default button), the release of the same key there
// calls `weiter`. True for an Enter key event, which is then taken.
class Entertaste {
public:
    bool behandeln(QObject* o, QEvent* e, const std::function<void(QWidget*)>& weiter);

private:
    QWidget* gedrueckt_ = nullptr;
};

// Puts the focus on the first link after `von` in `kette` that `fenster` shows and that is
// enabled: a hidden or disabled field is passed over. False when `von` is not in the chain.
bool FokusWeiter(std::initializer_list<QWidget*> kette, QWidget* von, const QWidget& fenster);

// The program's symbol, as pictures of the usual sizes: drawing the SVG (with its text) for
// the window manager took several milliseconds of every start.
const QIcon& Programmsymbol();

// The width the title of `fenster` needs in the title bar (see TitelMindestbreite).
int TitelBreite(const QWidget& fenster);

}  // namespace verdalo
