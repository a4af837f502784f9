#pragma once
// TStartF, the start window "Verdalo": picture, version and disclaimer for StartB seconds,
// or until the program password is given when password protection is on.

#include <QDialog>

#include "fenster/fensterfuehrung.h"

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
    QLabel* LVersion;
    QLabel* LHinweis;
    QLabel* LWeb;
    QLabel* LPasswort;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QTimer* Timer1;

    bool passwortGegeben() const { return gegeben_; }

public slots:
    // One tick of the one-second timer (the test calls it instead of waiting).
    void Timer1Timer();
    void Button1Click();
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
};

}  // namespace verdalo
