#pragma once
// TDruckerDialogF, the dialog "Daten Drucken ...": the choices of the booking table
// printout. OK shows the exact pages in a print preview, from which the user prints;
// "Als PDF speichern ..." writes them to a PDF file.

#include <QDialog>

#include "fenster/fensterfuehrung.h"
#include "programm/buchungen_drucken.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace verdalo {

class Druckerwahl;

class TDruckerDialogF final : public QDialog {
    Q_OBJECT
public:
    explicit TDruckerDialogF(Fensterkontext& kontext, QWidget* parent = nullptr);

    Druckerwahl* GBDrucker;
    QListWidget* ListBox1;
    QLabel* LKeinDrucker;  // shown when no printer is installed
    QPushButton* Button1;  // "Drucker-Eigenschaften"
    QGroupBox* GBEuro;
    QRadioButton *RBDM, *RBEUR;
    QGroupBox* GBDaten;
    QDateEdit *DateTimePicker1, *DateTimePicker2;
    QCheckBox *CBG, *CBZ;
    QGroupBox* GBKopfzeile;
    QCheckBox *CBDateiname, *CBSeitenzahl;
    QGroupBox* GBSpalten;
    QCheckBox *CBAuszugsdaten, *CBAbsender, *CBVerwendungszweck, *CBBuchungsdatum, *CBKontostand;
    QLabel *LTitel1, *LTitel2;
    QLineEdit *ETitel1, *ETitel2;
    QPushButton* BPdf;     // "Als PDF speichern ..."
    QPushButton* Button2;  // "OK"
    QPushButton* Button3;  // "Abbrechen"

    // The choices as the controls hold them.
    Druckauswahl auswahl() const;

public slots:
    void FormShow();
    void CBGClick();
    void CBZClick();
    void ETitel1Exit();
    void Button2Click();
    void BPdfClick();
    void Button3Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Fensterkontext& k_;
    Druckdialogstart start_;
};

}  // namespace verdalo
