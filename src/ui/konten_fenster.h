#pragma once
// TKontenF: the account directory "konten.cb" as a list; a double click opens an account,
// "Löschen" removes its entry.

#include <QDialog>
#include <QString>

#include "ledger/kontenverzeichnis.h"
#include "fenster/fensterfuehrung.h"

class QLabel;
class QPushButton;
class QShowEvent;

namespace verdalo {

class TImpStringgrid;

class TKontenF : public QDialog {
    Q_OBJECT
public:
    TKontenF(Fensterkontext& kontext, QWidget* parent = nullptr);

    TImpStringgrid* SG1;
    QPushButton* SpeedButton6;  // "Löschen"
    QPushButton* BOeffnen;      // "Öffnen": what a double click does, for the keyboard
    QPushButton* BSchliessen;
    QLabel* Label1;

signals:
    // The user chose this account file (full path); the window has closed.
    void kontoOeffnen(const QString& pfad);

protected:
    void showEvent(QShowEvent* e) override;

private slots:
    void SG1DblClick();
    void SpeedButton6Click();

private:
    void ladenUndFuellen();
    void SG1Fuellen();

    Fensterkontext& kontext_;
    Kontenverzeichnis verzeichnis_;
};

}  // namespace verdalo
