#pragma once
// TStartWertEingebenF, the dialog "Startguthaben eingeben ...": creates the account's start
// balance (sign and amount in the base currency).

#include <QDialog>

#include "fenster/fensterfuehrung.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace verdalo {

class TStartWertEingebenF final : public QDialog {
    Q_OBJECT
public:
    explicit TStartWertEingebenF(Fensterkontext& kontext, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;            // "Startguthaben"
    QListWidget* ESollHaben;   // "+" and "-"
    QLineEdit* EBetrag;
    QPushButton* BEingeben;    // "Startwert speichern", the default button
    QPushButton* BAbbrechen;   // "Schließen"
    QGroupBox* GBWaehrung;     // only while the account has no booking yet
    QRadioButton *RBEuro, *RBDMark;

signals:
    // After the start balance was added: the main window refills its grids.
    void TabellenGeaendert();

public slots:
    void BEingebenClick();
    void BAbbrechenClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Fensterkontext& k_;
};

}  // namespace verdalo
