#pragma once
// The pieces the payment windows build their forms from: captions standing above their
// fields, as on the bank's paper.

class QComboBox;
class QLabel;
class QLineEdit;
class QString;
class QVBoxLayout;
class QWidget;

namespace verdalo {

QLabel* Beschriftung(const QString& text, const char* name, QWidget* eltern);
QLineEdit* Feld(const char* name, QWidget* eltern);
// An editable list of remembered names; what the user types is not added to it.
QComboBox* Namensliste(const char* name, QWidget* eltern);
// The caption above its field, and the caption's buddy.
QVBoxLayout* Block(QLabel* beschriftung, QWidget* feld);

}  // namespace verdalo
