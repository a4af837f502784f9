/*
 * Builds the start-up failure dialog: a rich-text explanation, the caught reason in a selectable
 * plain-text label, and two package pages offered both as buttons and as link labels. Both buttons
 * and both links go through oeffnenUndBeenden, which hands the address to the opener and then
 * rejects the dialog; "Schließen" rejects without opening anything. The opener is a std::function
 * kept in oeffner_, so a caller may pass its own; an empty one is replaced by the desktop default
 * in the constructor.
 */
#include "ui/cerror_dialog.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "fenster/fensterhilfen.h"

namespace verdalo {

namespace {
// Builds an anchor whose visible text and target are both the address, so the label shows the
// address itself and linkActivated later hands back the same string.
QString Verweis(const QUrl& adresse) {
    return QString("<a href=\"%1\">%1</a>").arg(adresse.toString());
}
}  // namespace

// Static, so the buttons, the link labels and any caller use one and the same address for each
// page.
QUrl TCErrorF::BibliothekSeite() { return QUrl("https://packages.debian.org/bookworm/libqt6widgets6"); }
QUrl TCErrorF::QuellpaketSeite() { return QUrl("https://packages.debian.org/source/bookworm/qt6-base"); }

TCErrorF::TCErrorF(const QString& grund, QWidget* parent, UrlOeffner oeffner)
    : QDialog(parent), oeffner_(std::move(oeffner)) {
    setObjectName("TCErrorF");
    setWindowTitle("Fehler ...");
    // Calling an empty std::function throws std::bad_function_call, so a missing opener is
    // replaced here before oeffnenUndBeenden can ever call it.
    if (!oeffner_) oeffner_ = [](const QUrl& u) { QDesktopServices::openUrl(u); };

    LText = new QLabel(this);
    LText->setObjectName("LText");
    LText->setWordWrap(true);
    // Rich text, so the paragraphs, the line break and the monospaced install command are rendered
    // as formatting and not shown as tags.
    LText->setTextFormat(Qt::RichText);
    LText->setText(
        "<p>Verdalo konnte seine Fenster nicht anlegen. Meist fehlt dann eine Systemkomponente "
        "oder sie ist unvollständig installiert: die Qt-6-Bibliotheken mit ihren "
        "Plattform-Erweiterungen (Debian-Pakete „libqt6widgets6“, „libqt6gui6“, "
        "„qt6-qpa-plugins“ und „libqt6svg6“).</p>"
        "<p>Bitte installieren Sie diese Pakete, zum Beispiel mit<br>"
        "<tt>&nbsp;&nbsp;sudo apt install libqt6widgets6 qt6-qpa-plugins libqt6svg6</tt><br>"
        "und starten Sie Verdalo danach neu. Ihre Kontodateien wurden nicht verändert.</p>");

    LGrund = new QLabel(this);
    LGrund->setObjectName("LGrund");
    LGrund->setWordWrap(true);
    // Plain text, because the reason comes from a caught failure and a '<' in it would otherwise
    // be read as markup.
    LGrund->setTextFormat(Qt::PlainText);
    LGrund->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LGrund->setText("Gemeldeter Fehler: " + grund);
    // With an empty reason the label stays hidden, so the prefix "Gemeldeter Fehler: " never
    // appears on its own.
    LGrund->setVisible(!grund.isEmpty());

    Label7 = new QLabel(Verweis(BibliothekSeite()), this);
    Label7->setObjectName("Label7");
    Label8 = new QLabel(Verweis(QuellpaketSeite()), this);
    Label8->setObjectName("Label8");

    Button1 = new QPushButton("Bibliothek (Debian)", this);
    Button1->setObjectName("Button1");
    Button1->setToolTip("Öffnet die Debian-Seite des Pakets libqt6widgets6 im Browser und beendet Verdalo.");
    Button2 = new QPushButton("Qt-Basispakete (Debian)", this);
    Button2->setObjectName("Button2");
    Button2->setToolTip("Öffnet die Debian-Seite des Quellpakets qt6-base im Browser und beendet Verdalo.");
    Button3 = new QPushButton("Schließen", this);
    Button3->setObjectName("Button3");
    // As the default button, Enter closes the dialog without opening a browser.
    Button3->setDefault(true);

    // Each button sits in column 0 next to the label with the same address in column 1; the
    // stretch on column 1 gives any extra width to the link text.
    auto* verweise = new QGridLayout;
    verweise->addWidget(Button1, 0, 0);
    verweise->addWidget(Label7, 0, 1);
    verweise->addWidget(Button2, 1, 0);
    verweise->addWidget(Label8, 1, 1);
    verweise->setColumnStretch(1, 1);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(Button3);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(LText);
    haupt->addWidget(LGrund);
    haupt->addSpacing(6);
    haupt->addLayout(verweise);
    haupt->addSpacing(6);
    haupt->addLayout(unten);
    setMinimumWidth(560);
    TitelPlatzHalten(*this);

    connect(Button1, &QPushButton::clicked, this, &TCErrorF::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TCErrorF::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TCErrorF::Button3Click);
    // openExternalLinks is not set on these labels, so a click only emits linkActivated; the href
    // is turned back into a QUrl and takes the same open-and-close path as the buttons.
    connect(Label7, &QLabel::linkActivated, this, [this](const QString& a) { oeffnenUndBeenden(QUrl(a)); });
    connect(Label8, &QLabel::linkActivated, this, [this](const QString& a) { oeffnenUndBeenden(QUrl(a)); });
}

// The address is opened first and the dialog is rejected afterwards, so whichever route was taken,
// the caller gets the rejected result.
void TCErrorF::oeffnenUndBeenden(const QUrl& adresse) {
    oeffner_(adresse);
    reject();
}

void TCErrorF::Button1Click() { oeffnenUndBeenden(BibliothekSeite()); }
void TCErrorF::Button2Click() { oeffnenUndBeenden(QuellpaketSeite()); }
void TCErrorF::Button3Click() { reject(); }

}  // namespace verdalo
