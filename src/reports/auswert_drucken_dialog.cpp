/*
 * A Qt dialog that prints a report that has already been built. A printer group, a DM/EUR choice
 * and two editable titles make up an Auswertungsdruckwahl. The OK and PDF buttons pass this
 * choice, together with suche_, to the report drawing. When the program shows the dialog, it
 * prepares the print and puts the prepared titles into the fields. OK opens the printer group's
 * preview and closes once that succeeds; Cancel only rejects.
 */
#include "reports/auswert_drucken_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "platform/plattform.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "reports/druckerwahl.h"

namespace verdalo {

TAuswertDruckenDialogF::TAuswertDruckenDialogF(Fensterkontext& kontext, QWidget* parent)
    : QDialog(parent), k_(kontext) {
    setObjectName(QStringLiteral("TAuswertDruckenDialogF"));
    setWindowTitle(QStringLiteral("Drucken einer erstellten Auswertung"));

    GBDrucker = new Druckerwahl(QStringLiteral("Drucker"), k_, this);
    // ListBox1 and Button1 point into the printer group's own widgets; they are not separate
    // controls.
    ListBox1 = GBDrucker->ListBox1;
    Button1 = GBDrucker->Button1;

    GBEuro = EuroEinstellung(this, RBDM, RBEUR);

    GBTitel = new QGroupBox(QStringLiteral("Titelleisten der Auswertungen"), this);
    LTitel1 = new QLabel(QStringLiteral("Überschrift der 1. Tabelle (Getätigte Buchungen):"), GBTitel);
    // The fields start with the standard titles; FormShow then replaces them with whatever
    // AuswertungsdruckVorbereiten leaves in the choice.
    ETitel1 = new QLineEdit(QString::fromUtf8(DruckTitelStandard1), GBTitel);
    ETitel1->setObjectName("ETitel1");
    LTitel1->setBuddy(ETitel1);
    LTitel2 = new QLabel(QStringLiteral("Überschrift der 2. Tabelle (Geplante Buchungen):"), GBTitel);
    ETitel2 = new QLineEdit(QString::fromUtf8(DruckTitelStandard2), GBTitel);
    ETitel2->setObjectName("ETitel2");
    LTitel2->setBuddy(ETitel2);
    auto* tl = new QVBoxLayout(GBTitel);
    for (QWidget* w : std::initializer_list<QWidget*>{LTitel1, ETitel1, LTitel2, ETitel2}) tl->addWidget(w);

    BPdf = new QPushButton(QStringLiteral("Als PDF speichern ..."), this);
    BPdf->setObjectName("BPdf");
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName("Button2");
    Button2->setDefault(true);
    Button3 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button3->setObjectName("Button3");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BPdf);
    knoepfe->addStretch();
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(Button3);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(GBDrucker);
    haupt->addWidget(GBEuro);
    haupt->addWidget(GBTitel);
    haupt->addLayout(knoepfe);
    TitelPlatzHalten(*this);
    HilfetasteEinrichten(*this, [this] { k_.umgebung.plattform.hilfe("AuswS"); });

    connect(Button2, &QPushButton::clicked, this, &TAuswertDruckenDialogF::Button2Click);
    connect(BPdf, &QPushButton::clicked, this, &TAuswertDruckenDialogF::BPdfClick);
    connect(Button3, &QPushButton::clicked, this, &TAuswertDruckenDialogF::Button3Click);
}

void TAuswertDruckenDialogF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only a show requested by the program runs FormShow. Spontaneous shows, such as restoring a
    // minimized window, leave the fields as the user edited them.
    if (!e->spontaneous()) FormShow();
}

void TAuswertDruckenDialogF::FormShow() {
    GBDrucker->fuellen();
    // The choice starts from the current fields, and AuswertungsdruckVorbereiten may then rewrite
    // it. The lambda captures w by reference, so those changes reach the title fields below. The
    // return value of Ausfuehren is ignored, so the titles are set either way.
    Auswertungsdruckwahl w = wahl();
    Ausfuehren(k_.umgebung.plattform, [&] {
        AuswertungsdruckVorbereiten(k_.zustand, k_.umgebung, w);
        return true;
    });
    ETitel1->setText(QText(w.titel1));
    ETitel2->setText(QText(w.titel2));
}

Auswertungsdruckwahl TAuswertDruckenDialogF::wahl() const {
    Auswertungsdruckwahl w;
    w.RBEUR = RBEUR->isChecked();
    w.titel1 = Utf8Text(ETitel1->text());
    w.titel2 = Utf8Text(ETitel2->text());
    return w;
}

void TAuswertDruckenDialogF::Button2Click() {
    // Nothing to print: the search cannot be changed here, so the dialog closes.
    if (!AuswertungsdruckPruefen(k_.zustand, k_.umgebung, suche_)) {
        accept();
        return;
    }
    const Auswertungsdruckwahl w = wahl();
    // The dialog closes only when the preview returns true; otherwise it stays open.
    if (GBDrucker->vorschau(this, windowTitle(),
                            [&](Druckflaeche& f) { AuswertungsdruckZeichnen(k_.zustand, suche_, w, f); }))
        accept();
}

void TAuswertDruckenDialogF::BPdfClick() {
    // Unlike OK, having nothing to print leaves the dialog open here.
    if (!AuswertungsdruckPruefen(k_.zustand, k_.umgebung, suche_)) return;
    const Auswertungsdruckwahl w = wahl();
    // The dialog closes only when saving as PDF returns true.
    if (GBDrucker->alsPdf([&](Druckflaeche& f) { AuswertungsdruckZeichnen(k_.zustand, suche_, w, f); }))
        accept();
}

void TAuswertDruckenDialogF::Button3Click() { reject(); }

}  // namespace verdalo
