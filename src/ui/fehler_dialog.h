#pragma once
// TFehlerF: the error dialog that shows the number and text of an expected failure.

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QShowEvent;

namespace verdalo {

// Opens the help at a topic key ("SoErr", "Fehlernr", ...).
using Hilfeaufruf = std::function<void(const std::string&)>;

class TFehlerF : public QDialog {
    Q_OBJECT
public:
    explicit TFehlerF(Hilfeaufruf hilfe, QWidget* parent = nullptr);

    // Number and text to show; copied into the controls when the dialog is shown.
    void anzeigen(int nummer, const QString& text);
    int nummer() const { return nummer_; }
    const QString& text() const { return text_; }

    QLabel* STNr;
    QLabel* LArt;
    QPushButton* SpeedButton1;  // "OK"
    QPushButton* SpeedButton2;  // "Service/Support"
    QPushButton* SpeedButton3;  // "Hilfe aufrufen"

protected:
    void showEvent(QShowEvent* e) override;

private slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

private:
    Hilfeaufruf hilfe_;
    int nummer_ = 0;
    QString text_;
};

}  // namespace verdalo
