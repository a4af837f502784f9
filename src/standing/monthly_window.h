#pragma once
// TMonthlyF: the standing orders of the open account as a list; creating and changing go
// through the booking dialogs in mode 4, deleting is done here.

#include <QDialog>

#include "fenster/fensterfuehrung.h"

class QLabel;
class QMenu;
class QPaintEvent;
class QPushButton;
class QShowEvent;

namespace verdalo {

class TImpStringgrid;
class TdatenEingebenF;
class TDatenBearbeitenF;

class TMonthlyF : public QDialog {
    Q_OBJECT
public:
    TMonthlyF(Fensterkontext& kontext, TdatenEingebenF* eingeben, TDatenBearbeitenF* bearbeiten,
              QWidget* parent = nullptr);

    QLabel* Label4;
    TImpStringgrid* Stringgrid1;
    QPushButton *SBDatenNeu, *SBAendern, *SBLoeschen, *SpeedButton1, *SpeedButton2;
    QMenu* PopupMenu1;

signals:
    // The booking table changed; the main window refreshes its grids.
    void TabellenGeaendert();

public slots:
    void FormShow();
    void SBDatenNeuClick();
    void SBAendernClick();
    void SBLoeschenClick();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool keineDaten() const;

    Fensterkontext& kontext_;
    TdatenEingebenF* eingeben_;
    TDatenBearbeitenF* bearbeiten_;
};

}  // namespace verdalo
