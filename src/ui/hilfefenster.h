#pragma once
// The help viewer: German HTML pages bundled with the program, one page per topic key.

#include <QDialog>
#include <QString>
#include <QUrl>

class QPushButton;
class QTextBrowser;

namespace verdalo {

// Makes the bundled resources (help pages, icon) available; safe to call more than once.
void RessourcenLaden();

class Hilfefenster : public QDialog {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* parent = nullptr);

    // Shows the page of a topic key ("DatenEin", "MonatlB", "ZinsB", "AuswS", "Optio",
    // "Scheck", "SoErr", "Fehlernr", "QnA", "Inhalt"); an unknown key shows the contents page.
    void themaZeigen(const QString& schluessel);
    // The address of a topic's page (with the key as anchor); unknown keys give the contents.
    static QUrl themaAdresse(const QString& schluessel);

    QTextBrowser* Browser;
    QPushButton* BInhalt;
    QPushButton* BZurueck;
    QPushButton* BVor;
    QPushButton* BSchliessen;

private slots:
    void BInhaltClick();
};

}  // namespace verdalo
