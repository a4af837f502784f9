#pragma once
// What every dialog does alike: F1 opens its help topic, and its title is never cut off.

#include <functional>

class QDialog;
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

// The program's symbol, as pictures of the usual sizes: drawing the SVG (with its text) for
// the window manager took several milliseconds of every start.
const QIcon& Programmsymbol();

// The width the title of `fenster` needs in the title bar (see TitelMindestbreite).
int TitelBreite(const QWidget& fenster);

}  // namespace verdalo
