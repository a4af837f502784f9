#pragma once
// TAuswertF, "Auswertungen der Buchungen ...": finds the bookings whose type, sender or
// purpose match a term and lists them in the main window's layout with their sum.

#include <QDialog>

#include "fenster/fensterfuehrung.h"
#include "reports/auswertung.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;

namespace verdalo {

class TImpStringgrid;
class TAuswertDruckenDialogF;

class TAuswertF final : public QDialog {
    Q_OBJECT
public:
    TAuswertF(Fensterkontext& kontext, TAuswertDruckenDialogF* druckdialog, QWidget* parent = nullptr);

    // The main window's executed grid, whose width the window takes.
    void setHauptgitter(const TImpStringgrid* grid) { hauptgitter_ = grid; }

    QLabel* LUeberschrift;
    QLineEdit* Suchstring;
    QRadioButton *RBmit, *RBexakt;
    QCheckBox *CBBuchungsart, *CBAbsender, *CBVerwendung;
    TImpStringgrid* Stringgrid1;
    QPushButton *BSTART, *BDrucken, *BSchliessen, *BHilfe;

    Suchauswahl auswahl() const;

public slots:
    void FormShow();
    void BStartClick();
    void BDruckenClick();
    void BschliessenClick();
    void BHilfeClick();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The grid's rows, its columns fitted to the window from the main grid's widths.
    void anzeigen(GridInhalt inhalt);
    void einpassen();

    GridInhalt inhalt_;
    std::vector<int> inhaltsbreiten_;
    Fensterkontext& k_;
    TAuswertDruckenDialogF* druckdialog_;
    const TImpStringgrid* hauptgitter_ = nullptr;
};

}  // namespace verdalo
