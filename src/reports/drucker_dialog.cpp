/*
 * Builds the print dialog for the booking tables and connects its controls to the print run. The
 * constructor creates every control with all boxes checked, and reuses the printer controls of a
 * Druckerwahl group. Each show the program triggers runs FormShow, which fills the printer list
 * and passes the current choices through DruckdialogVorbereiten. The result is written back into
 * the controls, and start_ is kept for the later printout. auswahl() is the one place where the
 * controls become a Druckauswahl. OK and the PDF button both check that choice with
 * DruckdialogBestaetigen and draw through DruckdialogDrucken with the kept start_. The dialog
 * closes only when the pages were really printed or written.
 */
#include "reports/drucker_dialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "basis/datum.h"
#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "reports/druckerwahl.h"
#include "fenster/qtext.h"
#include "platform/plattform.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"

namespace verdalo {

namespace {

// A stored date that KalendertagVon cannot split into a calendar day gives an invalid QDate.
QDate AlsQDate(double datum) {
    auto t = KalendertagVon(datum);
    return t ? QDate(t->jahr, static_cast<int>(t->monat), static_cast<int>(t->tag)) : QDate();
}

// The reverse of AlsQDate; a day DatumBilden rejects becomes 0.
double AlsDatum(const QDate& d) {
    return DatumBilden(d.year(), static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day())).value_or(0);
}

// Boxes start checked, in step with the all-true defaults of Druckauswahl, so the first FormShow
// reads a default choice from them.
QCheckBox* Box(const QString& text, const char* name, QWidget* eltern) {
    auto* b = new QCheckBox(text, eltern);
    b->setObjectName(name);
    b->setChecked(true);
    return b;
}

QString Tabelle(const char* name) {
    return QStringLiteral("Tab. \"") + QString::fromUtf8(name) + QStringLiteral("\" drucken");
}

}  // namespace

TDruckerDialogF::TDruckerDialogF(Fensterkontext& kontext, QWidget* parent) : QDialog(parent), k_(kontext) {
    setObjectName(QStringLiteral("TDruckerDialogF"));
    setWindowTitle(QStringLiteral("Daten Drucken ..."));

    // The printer group owns its list, label and properties button; the dialog keeps copies of
    // those pointers under its own member names.
    GBDrucker = new Druckerwahl(QStringLiteral("Drucker (wenn nichts angeklickt wird: Standarddrucker)"), k_, this);
    ListBox1 = GBDrucker->ListBox1;
    LKeinDrucker = GBDrucker->LKeinDrucker;
    Button1 = GBDrucker->Button1;

    // EuroEinstellung sets RBDM and RBEUR through its reference parameters, with RBDM checked,
    // matching RBEUR = false in Druckauswahl.
    GBEuro = EuroEinstellung(this, RBDM, RBEUR);

    GBDaten = new QGroupBox(QStringLiteral("Datenauswahl"), this);
    auto datum = [&](const char* name) {
        auto* d = new QDateEdit(GBDaten);
        d->setObjectName(name);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        d->setMinimumDate(QDate(KleinstesJahr, 1, 1));
        d->setMaximumDate(QDate(GroesstesJahr, 12, 31));
        return d;
    };
    DateTimePicker1 = datum("DateTimePicker1");
    DateTimePicker2 = datum("DateTimePicker2");
    CBG = Box(Tabelle("Getätigte Buchungen"), "CBG", GBDaten);
    CBZ = Box(Tabelle("Geplante Buchungen"), "CBZ", GBDaten);
    auto* zl = new QHBoxLayout;
    zl->addWidget(new QLabel(QStringLiteral("Alle Daten drucken, die zwischen "), GBDaten));
    zl->addWidget(DateTimePicker1);
    zl->addWidget(new QLabel(QStringLiteral("und"), GBDaten));
    zl->addWidget(DateTimePicker2);
    zl->addWidget(new QLabel(QStringLiteral("liegen."), GBDaten));
    zl->addStretch();
    auto* gl = new QVBoxLayout(GBDaten);
    gl->addLayout(zl);
    gl->addWidget(CBG);
    gl->addWidget(CBZ);

    GBKopfzeile = new QGroupBox(QStringLiteral("Kopfzeile"), this);
    CBDateiname = Box(QStringLiteral("Dateiname ausdrucken"), "CBDateiname", GBKopfzeile);
    CBSeitenzahl = Box(QStringLiteral("Seitenzahlen ausdrucken"), "CBSeitenzahl", GBKopfzeile);
    auto* kl = new QVBoxLayout(GBKopfzeile);
    kl->addWidget(CBDateiname);
    kl->addWidget(CBSeitenzahl);
    kl->addStretch();

    GBSpalten = new QGroupBox(QStringLiteral("Zu druckende Spalten"), this);
    CBAuszugsdaten = Box(QStringLiteral("Auszugsdaten drucken"), "CBAuszugsdaten", GBSpalten);
    CBAbsender = Box(QStringLiteral("Absender/Empfänger drucken"), "CBAbsender", GBSpalten);
    CBVerwendungszweck = Box(QStringLiteral("Verwendungszweck drucken"), "CBVerwendungszweck", GBSpalten);
    CBBuchungsdatum = Box(QStringLiteral("Buchungsdatum drucken"), "CBBuchungsdatum", GBSpalten);
    CBKontostand = Box(QStringLiteral("jeweiligen Kontostand drucken"), "CBKontostand", GBSpalten);
    auto* sl = new QVBoxLayout(GBSpalten);
    for (QCheckBox* b : {CBAuszugsdaten, CBAbsender, CBVerwendungszweck, CBBuchungsdatum, CBKontostand})
        sl->addWidget(b);

    LTitel1 = new QLabel(QStringLiteral("Überschrift der 1. Tabelle (Getätigte Buchungen):"), this);
    // The default titles only stand until FormShow writes the stored ones.
    ETitel1 = new QLineEdit(QString::fromUtf8(DruckTitelStandard1), this);
    ETitel1->setObjectName("ETitel1");
    LTitel1->setBuddy(ETitel1);
    LTitel2 = new QLabel(QStringLiteral("Überschrift der 2. Tabelle (Geplante Buchungen):"), this);
    ETitel2 = new QLineEdit(QString::fromUtf8(DruckTitelStandard2), this);
    ETitel2->setObjectName("ETitel2");
    LTitel2->setBuddy(ETitel2);

    BPdf = new QPushButton(QStringLiteral("Als PDF speichern ..."), this);
    BPdf->setObjectName("BPdf");
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName("Button2");
    Button2->setDefault(true);
    Button3 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button3->setObjectName("Button3");

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(GBKopfzeile);
    mitte->addWidget(GBSpalten);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BPdf);
    knoepfe->addStretch();
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(Button3);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(GBDrucker);
    haupt->addWidget(GBEuro);
    haupt->addWidget(GBDaten);
    haupt->addLayout(mitte);
    haupt->addWidget(LTitel1);
    haupt->addWidget(ETitel1);
    haupt->addWidget(LTitel2);
    haupt->addWidget(ETitel2);
    haupt->addLayout(knoepfe);
    TitelPlatzHalten(*this);

    // Every one of these boxes triggers the same handler, but CBGClick reads only CBG, so a click
    // on the other boxes leaves title 1 as it is; the same holds for CBZClick and title 2 below.
    for (QCheckBox* b : {CBG, CBDateiname, CBAuszugsdaten, CBKontostand, CBBuchungsdatum})
        connect(b, &QCheckBox::clicked, this, &TDruckerDialogF::CBGClick);
    for (QCheckBox* b : {CBZ, CBSeitenzahl, CBAbsender, CBVerwendungszweck})
        connect(b, &QCheckBox::clicked, this, &TDruckerDialogF::CBZClick);
    connect(ETitel1, &QLineEdit::editingFinished, this, &TDruckerDialogF::ETitel1Exit);
    // Both title fields end in one handler, which stores both titles at once, because it takes
    // them from auswahl().
    connect(ETitel2, &QLineEdit::editingFinished, this, &TDruckerDialogF::ETitel1Exit);
    connect(Button2, &QPushButton::clicked, this, &TDruckerDialogF::Button2Click);
    connect(BPdf, &QPushButton::clicked, this, &TDruckerDialogF::BPdfClick);
    connect(Button3, &QPushButton::clicked, this, &TDruckerDialogF::Button3Click);
}

// Spontaneous shows come from the window system, for example when a minimised window is restored;
// running FormShow on them would reset the user's current choices.
void TDruckerDialogF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TDruckerDialogF::FormShow() {
    GBDrucker->fuellen();

    // The choices are read from the controls first, so preparation starts from what the boxes hold
    // now: all checked after construction, or the user's last choices on a later show.
    Druckauswahl a = auswahl();
    // The lambda always reports success; start_ is filled inside it and later reaches
    // DruckdialogDrucken unchanged.
    Ausfuehren(k_.umgebung.plattform, [&] {
        start_ = DruckdialogVorbereiten(k_.zustand, k_.umgebung, a);
        return true;
    });
    // Only these three boxes, the titles and the dates are written back; the other boxes keep
    // their state from the controls.
    CBAuszugsdaten->setChecked(a.CBAuszugsdaten);
    CBBuchungsdatum->setChecked(a.CBBuchungsdatum);
    CBKontostand->setChecked(a.CBKontostand);
    // CBZ must be enabled or disabled before CBZClick runs, because that handler also tests
    // isEnabled.
    CBZ->setEnabled(start_.TabGepan);
    ETitel1->setText(QText(a.titel1));
    ETitel2->setText(QText(a.titel2));
    DateTimePicker1->setDate(AlsQDate(a.von));
    DateTimePicker2->setDate(AlsQDate(a.bis));
    // Brings the enabled state of both titles in line with the boxes just set, since setChecked
    // does not emit clicked.
    CBGClick();
    CBZClick();
}

Druckauswahl TDruckerDialogF::auswahl() const {
    Druckauswahl a;
    a.CBG = CBG->isChecked();
    a.CBZ = CBZ->isChecked();
    a.CBDateiname = CBDateiname->isChecked();
    a.CBSeitenzahl = CBSeitenzahl->isChecked();
    a.CBAuszugsdaten = CBAuszugsdaten->isChecked();
    a.CBAbsender = CBAbsender->isChecked();
    a.CBVerwendungszweck = CBVerwendungszweck->isChecked();
    a.CBBuchungsdatum = CBBuchungsdatum->isChecked();
    a.CBKontostand = CBKontostand->isChecked();
    a.RBEUR = RBEUR->isChecked();
    // The dates pass through AlsDatum; a picker holding a day that DatumBilden rejects yields 0.
    a.von = AlsDatum(DateTimePicker1->date());
    a.bis = AlsDatum(DateTimePicker2->date());
    a.titel1 = Utf8Text(ETitel1->text());
    a.titel2 = Utf8Text(ETitel2->text());
    return a;
}

void TDruckerDialogF::CBGClick() {
    LTitel1->setEnabled(CBG->isChecked());
    ETitel1->setEnabled(CBG->isChecked());
}

void TDruckerDialogF::CBZClick() {
    // With the planned table hidden in the main window its title stays disabled too.
    const bool an = CBZ->isChecked() && CBZ->isEnabled();
    LTitel2->setEnabled(an);
    ETitel2->setEnabled(an);
}

// Stores both titles from the current controls each time either field loses focus or gets Return.
void TDruckerDialogF::ETitel1Exit() { DrucktitelMerken(k_.zustand, k_.umgebung, auswahl()); }

// When DruckdialogBestaetigen refuses the choice, the dialog stays open with the choices
// unchanged.
void TDruckerDialogF::Button2Click() {
    const Druckauswahl a = auswahl();
    if (!DruckdialogBestaetigen(k_.zustand, k_.umgebung, a)) return;
    // The drawing lambda holds a and start_ by reference; both outlive vorschau, which returns
    // only after the preview closes. A preview closed without printing keeps the dialog open.
    if (GBDrucker->vorschau(this, windowTitle(), [&](Druckflaeche& f) { DruckdialogDrucken(k_.zustand, a, start_, f); }))
        accept();
}

// Same checks and drawing as OK, but the pages go to a PDF file chosen inside alsPdf; cancelling
// the file choice keeps the dialog open.
void TDruckerDialogF::BPdfClick() {
    const Druckauswahl a = auswahl();
    if (!DruckdialogBestaetigen(k_.zustand, k_.umgebung, a)) return;
    if (GBDrucker->alsPdf([&](Druckflaeche& f) { DruckdialogDrucken(k_.zustand, a, start_, f); }))
        accept();
}

void TDruckerDialogF::Button3Click() { reject(); }

}  // namespace verdalo
