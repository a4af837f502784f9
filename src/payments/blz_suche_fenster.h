#pragma once
// TBLZSucheF: finds bank codes by bank name and place in blz.asc. A double click (or Enter)
// on a result row hands its bank code to whoever opened the window and closes it.

#include <QDialog>

#include "fenster/fensterfuehrung.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace verdalo {

class TImpStringgrid;

class TBLZSucheF : public QDialog {
    Q_OBJECT
public:
    explicit TBLZSucheF(Fensterkontext& kontext, QWidget* parent = nullptr);

    QLabel *LUeberschrift, *LHinweis, *LBankname, *LOrt;
    QLineEdit *EBankname, *EOrt;
    QPushButton *Button1, *Button2;
    TImpStringgrid* StringGrid1;

signals:
    // The bank code of the row the user picked (columns 1-8 of its line).
    void BLZGewaehlt(const QString& blz);

public slots:
    void FormShow();
    void Button1Click();
    void StringGrid1DblClick();
    void Button2Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void spaltenbreitenAnpassen();

    Fensterkontext& kontext_;
};

}  // namespace verdalo
