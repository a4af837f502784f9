#pragma once
// The printer part both print dialogs share: the list of installed printers, the printer
// properties (kept for every later printout while the program runs), the print preview
// from which the user prints, and the PDF file.

#include <QGroupBox>
#include <functional>
#include <memory>

#include "fenster/fensterfuehrung.h"

class QLabel;
class QRadioButton;
class QListWidget;
class QPrinter;
class QPushButton;

namespace verdalo {

class Druckflaeche;

class Druckerwahl final : public QGroupBox {
    Q_OBJECT
public:
    Druckerwahl(const QString& titel, Fensterkontext& kontext, QWidget* parent);
    ~Druckerwahl() override;

    QLabel* LName;
    QListWidget* ListBox1;
    QLabel* LKeinDrucker;  // shown when no printer is installed
    QPushButton* Button1;  // "Drucker-Eigenschaften"

    using Zeichnen = std::function<void(Druckflaeche&)>;

    // On show: the installed printers, none highlighted, so the default one prints.
    void fuellen();
    // The pages in the print preview, from which the user prints. False when the preview
    // was closed without printing (said to the user) or the printer failed (reported).
    bool vorschau(QWidget* eltern, const QString& titel, const Zeichnen& zeichnen);
    // The pages into a PDF file the user picks next to the account; false when cancelled
    // or the file could not be written (reported).
    bool alsPdf(const Zeichnen& zeichnen);

public slots:
    void ListBox1Click();
    void Button1Click();

private:
    bool seitenDrucken(QPrinter& p, const Zeichnen& zeichnen);

    Fensterkontext& k_;
    std::unique_ptr<QPrinter> drucker_;  // holds the chosen printer and its properties
};

// The group "EURO-Einstellung" of the print dialogs: amounts in the base currency
// ("DM oder in", checked) or in euro ("EURO ausgegeben.").
QGroupBox* EuroEinstellung(QWidget* eltern, QRadioButton*& RBDM, QRadioButton*& RBEUR);

}  // namespace verdalo
