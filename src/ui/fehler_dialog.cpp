/*
 * Builds the error dialog: a number field, a silver text area and three buttons. anzeigen only
 * stores number and text; showEvent copies them into the labels each time the dialog appears, so
 * anzeigen has to come before the showing, and a later call takes effect at the next one.
 * "Service/Support", "Hilfe aufrufen" and F1 pass topic keys to the Hilfeaufruf given at
 * construction; when that is empty, they do nothing.
 */
#include "ui/fehler_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <utility>

#include "fenster/fensterhilfen.h"

namespace verdalo {

TFehlerF::TFehlerF(Hilfeaufruf hilfe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), hilfe_(std::move(hilfe)) {
    setObjectName("TFehlerF");
    setWindowTitle("Fehlermeldung");
    // Without autoFillBackground the white Window colour of the palette would not be painted
    // behind the dialog.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* LNummer = new QLabel("Fehlernummer:", this);
    STNr = new QLabel(this);
    STNr->setObjectName("STNr");
    STNr->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    STNr->setMinimumWidth(90);
    STNr->setTextInteractionFlags(Qt::TextSelectableByMouse);
    STNr->setToolTip("Hier wird eine individuelle Fehlernummer angezeigt, die Sie uns bitte bei Fragen mitteilen!");

    LArt = new QLabel(this);
    LArt->setObjectName("LArt");
    LArt->setWordWrap(true);
    LArt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The same for the label: the silver colour is only painted when the label fills its own
    // background.
    LArt->setAutoFillBackground(true);
    QPalette silber = LArt->palette();
    silber.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    silber.setColor(QPalette::WindowText, Qt::black);
    LArt->setPalette(silber);
    LArt->setMargin(8);
    LArt->setMinimumHeight(90);
    // A fixed width together with word wrap makes a long text wrap at 420 pixels and grow downward
    // from the minimum height of 90.
    LArt->setFixedWidth(420);
    LArt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Plain text, so any characters in an error text are shown as they are and never read as
    // markup.
    LArt->setTextFormat(Qt::PlainText);

    SpeedButton1 = new QPushButton("OK", this);
    SpeedButton1->setObjectName("SpeedButton1");
    // Only "OK" is a default button; the help buttons turn autoDefault off, so Enter never opens
    // the help, even while one of them has the focus.
    SpeedButton1->setDefault(true);
    SpeedButton2 = new QPushButton("Service/Support", this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setToolTip("Hier erhalten Sie Service und Support!");
    SpeedButton2->setAutoDefault(false);
    SpeedButton3 = new QPushButton("Hilfe aufrufen", this);
    SpeedButton3->setObjectName("SpeedButton3");
    SpeedButton3->setToolTip("Hier können Sie die Hilfe aufrufen");
    SpeedButton3->setAutoDefault(false);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(LNummer);
    kopf->addWidget(STNr);
    kopf->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(SpeedButton1);
    knoepfe->addStretch();
    knoepfe->addWidget(SpeedButton2);
    knoepfe->addWidget(SpeedButton3);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(kopf);
    haupt->addWidget(LArt);
    haupt->addLayout(knoepfe);
    // Fixed for the user; a long text still gets the height it needs.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(SpeedButton1, &QPushButton::clicked, this, &TFehlerF::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFehlerF::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &TFehlerF::SpeedButton3Click);
    // F1 opens what "Hilfe aufrufen" opens: the help on the error numbers.
    HilfetasteEinrichten(*this, [this] { SpeedButton3Click(); });
    TitelPlatzHalten(*this);
}

void TFehlerF::anzeigen(int nummer, const QString& text) {
    // Only stored here; the labels are filled in showEvent.
    nummer_ = nummer;
    text_ = text;
}

void TFehlerF::showEvent(QShowEvent* e) {
    // nummer_ starts at 0, so a dialog shown without anzeigen shows the number 0 and an empty
    // text.
    STNr->setText(QString::number(nummer_));
    LArt->setText(text_);
    // The focus goes to "OK" on every showing, so Enter or Space confirms at once.
    SpeedButton1->setFocus();
    QDialog::showEvent(e);
}

void TFehlerF::SpeedButton1Click() { accept(); }

void TFehlerF::SpeedButton2Click() {
    // The empty check keeps a dialog built without a help callback from throwing when the button
    // is clicked.
    if (hilfe_) hilfe_("SoErr");
}

void TFehlerF::SpeedButton3Click() {
    if (hilfe_) hilfe_("Fehlernr");
}

}  // namespace verdalo
