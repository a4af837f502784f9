#pragma once
// TStartF, the start window "Verdalo": picture, version and disclaimer for StartB seconds,
// or until the program password is given when password protection is on. "Beenden" ends
// the program instead; its owner asks beendet() after the window closed.

#include <QDialog>

#include "fenster/fensterfuehrung.h"
#include "widgets/my_label3d.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace verdalo {

class TStartF final : public QDialog {
    Q_OBJECT
public:
    explicit TStartF(Fensterkontext& kontext, QWidget* parent = nullptr);

    QLabel* Image1;
    TmyLabel3d* LTitel;  // "Verdalo - Finanzverwaltung", raised
    QLabel* LVersion;
    QLabel* LHinweis;
    QLabel* LWeb;
    QLabel* LPasswort;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* BBeenden;
    QLabel* LFalsch;  // shown after a wrong password
    QTimer* Timer1;

    bool passwortGegeben() const { return gegeben_; }
    // The user chose "Beenden": nothing may be opened, the program ends.
    bool beendet() const { return beendet_; }

public slots:
    // One tick of the one-second timer (the test calls it instead of waiting).
    void Timer1Timer();
    void Button1Click();
    void BBeendenClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool gesperrt() const;

    Fensterkontext& k_;
    int ticks_ = 0;
    bool gegeben_ = false;
    bool beendet_ = false;
};

}  // namespace verdalo
