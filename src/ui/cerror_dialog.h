#pragma once
// TCErrorF: shown when the program's windows cannot be created at start-up. It names the
// system parts that are usually missing and where to get them; the program ends afterwards.

#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class QLabel;
class QPushButton;

namespace verdalo {

class TCErrorF : public QDialog {
    Q_OBJECT
public:
    using UrlOeffner = std::function<void(const QUrl&)>;

    // `grund`: the failure as caught (shown below the explanation when not empty).
    // `oeffner`: opens an address in the browser; QDesktopServices when not given.
    explicit TCErrorF(const QString& grund = {}, QWidget* parent = nullptr, UrlOeffner oeffner = {});

    static QUrl BibliothekSeite();  // Debian package page of the Qt widgets library
    static QUrl QuellpaketSeite();  // Debian page of the qt6-base source package

    QLabel* LText;
    QLabel* LGrund;
    QLabel* Label7;
    QLabel* Label8;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;  // "Schließen"

private slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    void oeffnenUndBeenden(const QUrl& adresse);
    UrlOeffner oeffner_;
};

}  // namespace verdalo
