#pragma once
// TAuswertDruckenDialogF, "Drucken einer erstellten Auswertung": titles and currency of the
// evaluation printout. It repeats the search with the evaluation window's controls as they
// stand; OK shows the pages in the print preview, "Als PDF speichern ..." writes a PDF.

#include <QDialog>

#include "fenster/fensterfuehrung.h"
#include "programm/auswertung_ausfuehren.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QShowEvent;

namespace verdalo {

class Druckerwahl;

class TAuswertDruckenDialogF final : public QDialog {
    Q_OBJECT
public:
    explicit TAuswertDruckenDialogF(Fensterkontext& kontext, QWidget* parent = nullptr);

    // The evaluation window's controls at the time "Drucken" was pressed.
    void setSuche(const Suchauswahl& s) { suche_ = s; }

    Druckerwahl* GBDrucker;
    QListWidget* ListBox1;
    QPushButton* Button1;  // "Drucker-Eigenschaften"
    QGroupBox* GBEuro;
    QRadioButton *RBDM, *RBEUR;
    QGroupBox* GBTitel;
    QLabel *LTitel1, *LTitel2;
    QLineEdit *ETitel1, *ETitel2;
    QPushButton* BPdf;     // "Als PDF speichern ..."
    QPushButton* Button2;  // "OK"
    QPushButton* Button3;  // "Abbrechen"

    Auswertungsdruckwahl wahl() const;

public slots:
    void FormShow();
    void Button2Click();
    void BPdfClick();
    void Button3Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Fensterkontext& k_;
    Suchauswahl suche_;
};

}  // namespace verdalo
