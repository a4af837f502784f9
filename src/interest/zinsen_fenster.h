#pragma once
// TZinsenF (module Zinsen): credit and debit interest of each month of a year and the total
// of a period, in the account currency or in euro. Reads only; nothing is stored.

#include <QDialog>
#include <array>
#include <optional>

#include "fenster/fensterfuehrung.h"
#include "interest/zinsanzeige.h"
#include "programm/sortierung_auf_zeit.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;

namespace verdalo {

class TZinsenF : public QDialog {
    Q_OBJECT
public:
    explicit TZinsenF(Fensterkontext& kontext, QWidget* parent = nullptr);
    ~TZinsenF() override;

    // The main window's button "Zinsberechnung", set back once the window is prepared.
    void setZinsknopf(QPushButton* knopf) { zinsknopf_ = knopf; }

    QDateEdit *DTPvon, *DTPbis;
    QLabel *STZins, *LJahr, *Label19;
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SBSchliessen;
    std::array<QLineEdit*, 12> ZHaben;  // ZJan .. ZDec
    std::array<QLineEdit*, 12> ZSoll;   // ZJanS .. ZDecS
    QRadioButton *RBDM, *RBEUR;

public slots:
    void FormShow();
    void FormClose();
    void DTPvonChange();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void RBEURClick();
    void SpeedButton3Click();
    void SBSchliessenClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void MonatszinsenAnzeigen();
    void GesamtzinsenAnzeigen();
    bool euro() const;
    void anzeigen();

    Fensterkontext& kontext_;
    QPushButton* zinsknopf_ = nullptr;
    Zinsanzeige anzeige_;
    // Value-date order while the window is open; the user's order comes back on closing.
    std::optional<SortierungAufZeit> reihenfolge_;
    bool eurokursGemeldet_ = false;
};

}  // namespace verdalo
