/*
 * Builds the evaluation dialog and runs its search on the grid it shows. A programmatic show sizes
 * the window from the main window's grid (set through setHauptgitter) and shows an empty result.
 * START reads the controls through auswahl(), runs AuswertungSuchen and passes the grid to
 * anzeigen. anzeigen applies the content, measures the content widths and stores both in inhalt_
 * and inhaltsbreiten_, which einpassen reuses on every resize to fit the columns to the window.
 * Drucken hands the same controls to the print dialog, which repeats the search itself.
 */
#include "reports/auswert_fenster.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "fenster/tabellen_anzeige.h"
#include "fenster/tabellenschrift.h"
#include "platform/plattform.h"
#include "programm/auswertung_ausfuehren.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "reports/auswert_drucken_dialog.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {


TAuswertF::TAuswertF(Fensterkontext& kontext, TAuswertDruckenDialogF* druckdialog, QWidget* parent)
    : QDialog(parent), k_(kontext), druckdialog_(druckdialog) {
    setObjectName(QStringLiteral("TAuswertF"));
    setWindowTitle(QStringLiteral("Auswertungen der Buchungen ..."));

    LUeberschrift = new QLabel(QStringLiteral("Auswertungen und Suchen"), this);
    QFont gross = LUeberschrift->font();
    // Scales the label's own font, so a 10 pt default becomes a 14 pt bold heading.
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    gross.setBold(true);
    LUeberschrift->setFont(gross);

    Suchstring = new QLineEdit(this);
    Suchstring->setObjectName("Suchstring");
    Suchstring->setToolTip(QStringLiteral("Suchbegriff eingeben"));
    Suchstring->setMinimumWidth(180);
    CBBuchungsart = new QCheckBox(QStringLiteral("Buchungsart"), this);
    CBBuchungsart->setObjectName("CBBuchungsart");
    CBAbsender = new QCheckBox(QStringLiteral("Absender/Empfänger"), this);
    CBAbsender->setObjectName("CBAbsender");
    CBVerwendung = new QCheckBox(QStringLiteral("Verwendungszweck"), this);
    CBVerwendung->setObjectName("CBVerwendung");
    RBmit = new QRadioButton(QStringLiteral("u. a. dieses Wort"), this);
    RBmit->setObjectName("RBmit");
    RBmit->setChecked(true);
    RBexakt = new QRadioButton(QStringLiteral("exklusiv dieses Wort"), this);
    RBexakt->setObjectName("RBexakt");

    // "Alle Buchungen anzeigen, die <term> als <fields> haben." reads as one sentence.
    auto* satz = new QHBoxLayout;
    auto* die = new QLabel(QStringLiteral("Alle Buchungen anzeigen, die"), this);
    die->setBuddy(Suchstring);
    satz->addWidget(die);
    satz->addWidget(Suchstring);
    satz->addWidget(new QLabel(QStringLiteral("als"), this));
    satz->addWidget(CBBuchungsart);
    satz->addWidget(CBAbsender);
    satz->addWidget(CBVerwendung);
    satz->addWidget(new QLabel(QStringLiteral("haben."), this));
    satz->addStretch();
    auto* modus = new QHBoxLayout;
    modus->addWidget(RBmit);
    modus->addWidget(RBexakt);
    modus->addStretch();

    Stringgrid1 = new TImpStringgrid(this);
    Stringgrid1->setObjectName("Stringgrid1");

    BSTART = Werkzeugknopf(QStringLiteral("START"), QStringLiteral("Auswertung auf dem Bildschirm starten"), "BSTART", this);
    // Enter in the term starts the search.
    BSTART->setDefault(true);
    BDrucken = Werkzeugknopf(QStringLiteral("Drucken"), QStringLiteral("Auswertung auf dem Drucker starten"), "BDrucken", this);
    BSchliessen = Werkzeugknopf(QStringLiteral("Schließen"), QStringLiteral("Fenster Schließen"), "BSchliessen", this);
    BHilfe = Werkzeugknopf(QStringLiteral("Hilfe"), QStringLiteral("Hilfe aufrufen"), "BHilfe", this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BSTART);
    knoepfe->addWidget(BDrucken);
    knoepfe->addStretch();
    knoepfe->addWidget(BHilfe);
    knoepfe->addWidget(BSchliessen);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(LUeberschrift);
    haupt->addLayout(satz);
    haupt->addLayout(modus);
    haupt->addWidget(Stringgrid1, 1);
    haupt->addLayout(knoepfe);
    TitelPlatzHalten(*this);
    // F1 runs the same handler as the Hilfe button.
    HilfetasteEinrichten(*this, [this] { BHilfeClick(); });

    connect(BSTART, &QPushButton::clicked, this, &TAuswertF::BStartClick);
    connect(BDrucken, &QPushButton::clicked, this, &TAuswertF::BDruckenClick);
    connect(BSchliessen, &QPushButton::clicked, this, &TAuswertF::BschliessenClick);
    connect(BHilfe, &QPushButton::clicked, this, &TAuswertF::BHilfeClick);
}

void TAuswertF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when the window is restored
    // after being minimised. Only a show requested by the program resets the search, so restoring
    // keeps the current results.
    if (!e->spontaneous()) FormShow();
}

void TAuswertF::FormShow() {
    const Einstellungen& e = k_.zustand.einstellungen;
    // The grid in the executed grid's layout, with no search yet: its titles and one empty row.
    Suchauswahl leer;
    // RBexakt already defaults to false, so clearing RBmit leaves neither mode set.
    // TreffertestFuer gives no test for that, and no record can become a row.
    leer.RBmit = false;
    if (hauptgitter_) {
        const int letzte = hauptgitter_->ColCount() - 1;
        // When the main grid shows its vertical scroll bar, AuswertungsfensterBreite takes 15 off
        // the width.
        const bool rollt = hauptgitter_->verticalScrollBar() && hauptgitter_->verticalScrollBar()->isVisible();
        const QScreen* bildschirm = hauptgitter_->screen();
        // Available screen width less 40. Without a screen, 1 << 20 (1048576) is used, which is
        // large enough that std::min never clips the width.
        const int frei = bildschirm ? bildschirm->availableGeometry().width() - 40 : 1 << 20;
        // For example, with a main grid 900 wide, a last column of 100, SummeB set, a visible
        // scroll bar and a 1920 screen: 900 + 20 − 100 − 15 = 805, and min(805, 1880) = 805. The
        // height stays as it is but is at least 480.
        resize(AuswertungsfensterBreite(hauptgitter_->width(), hauptgitter_->ColWidths(letzte), e.SummeB, rollt, frei),
               std::max(height(), 480));
    }
    // The empty grid goes in before the controls are reset. Resetting them starts no search, so
    // the grid stays empty until START is pressed.
    anzeigen(AuswertungSuchen(k_.zustand, leer).grid);
    Suchstring->clear();
    CBBuchungsart->setChecked(false);
    CBAbsender->setChecked(false);
    CBVerwendung->setChecked(false);
    // After an equals search the window opens in contains mode: a window with neither mode
    // chosen would search nothing and say nothing.
    RBmit->setChecked(true);
    // With the focus in the term and BSTART as the default button, Enter runs the search at once.
    Suchstring->setFocus();
}

// Takes the content by value so the widths can be overwritten here, then moves it into inhalt_.
void TAuswertF::anzeigen(GridInhalt inhalt) {
    // The main grid's widths as the user left them there stand for the stored ones.
    if (hauptgitter_)
        for (std::size_t i = 0; i < inhalt.spalten.size() && static_cast<int>(i) < hauptgitter_->ColCount(); ++i)
            inhalt.spalten[i].breite = hauptgitter_->ColWidths(static_cast<int>(i));
    GridAnwenden(*Stringgrid1, inhalt, Tabellenschrift(k_.zustand.einstellungen));
    // The widths are measured once per result, so a resize does not measure again.
    inhaltsbreiten_ = Inhaltsbreiten(*Stringgrid1, inhalt, std::vector<bool>(inhalt.spalten.size(), false));
    inhalt_ = std::move(inhalt);
    // Activating the layout gives Stringgrid1 its final size before einpassen fits the columns to
    // it.
    if (layout()) layout()->activate();
    einpassen();
}

void TAuswertF::einpassen() {
    // resizeEvent can arrive during the first show, before anzeigen has run. With no measured
    // widths there is nothing to fit.
    if (!inhaltsbreiten_.empty()) SpaltenbreitenEinpassen(*Stringgrid1, inhalt_, inhaltsbreiten_);
}

void TAuswertF::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    einpassen();
}

Suchauswahl TAuswertF::auswahl() const {
    Suchauswahl s;
    // Suchauswahl expects the term as UTF-8. The conversion to the records' code page happens
    // later, in the search.
    s.Suchstring = Utf8Text(Suchstring->text());
    s.RBmit = RBmit->isChecked();
    s.RBexakt = RBexakt->isChecked();
    s.CBBuchungsart = CBBuchungsart->isChecked();
    s.CBAbsender = CBAbsender->isChecked();
    s.CBVerwendung = CBVerwendung->isChecked();
    return s;
}

void TAuswertF::BStartClick() {
    BSTART->setText(QStringLiteral("Moment"));
    // The search runs on the GUI thread before control goes back to the event loop. Without
    // repaint, "Moment" would never be drawn.
    BSTART->repaint();
    Ausfuehren(k_.umgebung.plattform, [&] {
        anzeigen(AuswertungSuchen(k_.zustand, auswahl()).grid);
        return true;
    });
    // The label is restored only after Ausfuehren has returned.
    BSTART->setText(QStringLiteral("START"));
}

void TAuswertF::BDruckenClick() {
    // Without a print dialog the Drucken button does nothing.
    if (!druckdialog_) return;
    // The controls must be passed before the dialog is shown, because the dialog repeats the
    // search with exactly these values.
    druckdialog_->setSuche(auswahl());
    k_.fenster.modalZeigen(*druckdialog_);
}

// Closes the dialog with a rejected result.
void TAuswertF::BschliessenClick() { reject(); }

void TAuswertF::BHilfeClick() { k_.umgebung.plattform.hilfe("AuswS"); }

}  // namespace verdalo
