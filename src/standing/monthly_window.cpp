/*
 * TMonthlyF is a black dialog that lists the standing orders in a TImpStringgrid and refills it
 * from DauerauftragsTabelle on every show and after each action. Adding and editing open the
 * shared entry and edit dialogs in ModusDauerauftrag, and editing passes the selected grid row.
 * Deleting maps that row to a table slot through SlotFuerModus, asks for confirmation, and runs
 * DauerauftragLoeschen under Ausfuehren. Buttons, context menu, double click and grid keys all
 * lead to the same slots. Closing sorts the bookings and emits TabellenGeaendert before accepting.
 */
#include "standing/monthly_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "entry/daten_bearbeiten_dialog.h"
#include "entry/daten_eingeben_dialog.h"
#include "entry/eingabe.h"
#include "programm/fehlermeldung.h"
#include "programm/buchen.h"
#include "programm/programmzustand.h"
#include "ledger/sortierung.h"
#include "programm/umgebung.h"
#include "platform/plattform.h"
#include "standing/dauerauftragstabelle.h"
#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/tabellen_anzeige.h"
#include "fenster/tabellenschrift.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {

namespace {

// Flat buttons with white text, readable on the black window.
QPushButton* Knopf(QWidget* eltern, const QString& text, const QString& hinweis, const char* name) {
    QPushButton* b = Werkzeugknopf(text, hinweis, name, eltern);
    b->setFlat(true);
    // Buttons never take focus, so after a click the keyboard stays with the grid and its Enter,
    // Entf and Einfg signals.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(90);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    b->setPalette(p);
    return b;
}

}  // namespace

TMonthlyF::TMonthlyF(Fensterkontext& kontext, TdatenEingebenF* eingeben, TDatenBearbeitenF* bearbeiten,
                     QWidget* parent)
    : QDialog(parent), kontext_(kontext), eingeben_(eingeben), bearbeiten_(bearbeiten) {
    setObjectName("TMonthlyF");
    setWindowTitle("Eine kleine Arbeitserleichterung ...");

    Label4 = new QLabel("Monatliche Buchungen", this);
    Label4->setObjectName("Label4");
    QFont titel = Label4->font();
    titel.setBold(true);
    titel.setPointSize(14);
    Label4->setFont(titel);
    QPalette lp = Label4->palette();
    lp.setColor(QPalette::WindowText, Qt::white);
    // White text because paintEvent fills the whole window black.
    Label4->setPalette(lp);

    Stringgrid1 = new TImpStringgrid(this);
    Stringgrid1->setObjectName("Stringgrid1");

    SBDatenNeu = Knopf(this, "Eingeben", "Daten eingeben", "SBDatenNeu");
    SBAendern = Knopf(this, "Bearbeiten", "Daten bearbeiten", "SBAendern");
    SBLoeschen = Knopf(this, "Löschen", "Daten löschen", "SBLoeschen");
    SpeedButton1 = Knopf(this, "Schließen", "Fenster Schließen", "SpeedButton1");
    SpeedButton2 = Knopf(this, "Hilfe", "Hilfe aufrufen", "SpeedButton2");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addAction("Eingeben", this, &TMonthlyF::SBDatenNeuClick);
    PopupMenu1->addAction("Bearbeiten", this, &TMonthlyF::SBAendernClick);
    PopupMenu1->addAction("Löschen", this, &TMonthlyF::SBLoeschenClick);
    Stringgrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Stringgrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Stringgrid1->viewport()->mapToGlobal(p)); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(SBDatenNeu);
    knoepfe->addWidget(SBAendern);
    knoepfe->addWidget(SBLoeschen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(SpeedButton2);
    knoepfe->addWidget(SpeedButton1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(Label4);
    haupt->addWidget(Stringgrid1, 1);
    haupt->addLayout(knoepfe);
    // The eight columns (720 pixels) and room for a vertical scroll bar.
    resize(760, 340);

    // A double click edits the current row, like the "Bearbeiten" button.
    connect(Stringgrid1, &TImpStringgrid::Doppelklick, this, &TMonthlyF::SBAendernClick);
    connect(SBDatenNeu, &QPushButton::clicked, this, &TMonthlyF::SBDatenNeuClick);
    connect(SBAendern, &QPushButton::clicked, this, &TMonthlyF::SBAendernClick);
    connect(SBLoeschen, &QPushButton::clicked, this, &TMonthlyF::SBLoeschenClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TMonthlyF::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TMonthlyF::SpeedButton2Click);
    // The keyboard does what the buttons do: Enter changes, Entf deletes, Einfg adds;
    // Enter elsewhere closes.
    connect(Stringgrid1, &TImpStringgrid::EingabeTaste, this, &TMonthlyF::SBAendernClick);
    connect(Stringgrid1, &TImpStringgrid::LoeschTaste, this, &TMonthlyF::SBLoeschenClick);
    connect(Stringgrid1, &TImpStringgrid::EinfuegeTaste, this, &TMonthlyF::SBDatenNeuClick);
    SpeedButton1->setDefault(true);
    // The help key opens the same topic as the "Hilfe" button.
    HilfetasteEinrichten(*this, [this] { SpeedButton2Click(); });
    TitelPlatzHalten(*this);
}

void TMonthlyF::showEvent(QShowEvent* e) {
    // Filled before the base show, so the grid already holds current data when the window appears.
    FormShow();
    QDialog::showEvent(e);
}

void TMonthlyF::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

void TMonthlyF::FormShow() {
    const Einstellungen& e = kontext_.zustand.einstellungen;
    // The whole grid is rebuilt each time from the table and the settings.
    GridAnwenden(*Stringgrid1, DauerauftragsTabelle(kontext_.zustand, e), Tabellenschrift(e));
}

// True for the blank row DauerauftragsTabelle adds when there are no orders, as well as for a grid
// without data rows.
bool TMonthlyF::keineDaten() const { return Stringgrid1->RowCount() < 2 || Stringgrid1->Cells(0, 1).isEmpty(); }

void TMonthlyF::SBDatenNeuClick() {
    eingeben_->Eingabemodus = ModusDauerauftrag;
    // The dialog runs modally; refilling afterwards shows whatever it changed.
    kontext_.fenster.modalZeigen(*eingeben_);
    FormShow();
}

void TMonthlyF::SBAendernClick() {
    if (keineDaten()) {
        FehlerMelden(kontext_.zustand, kontext_.umgebung.plattform, 192, "Keine zu bearbeitenden Daten! ");
        return;
    }
    bearbeiten_->Bearbeitungsmodus = ModusDauerauftrag;
    // Row 0 is the title row, so a selection there still addresses the first standing order.
    bearbeiten_->Zeile = std::max(1, Stringgrid1->Row());
    kontext_.fenster.modalZeigen(*bearbeiten_);
    FormShow();
}

void TMonthlyF::SBLoeschenClick() {
    Programmzustand& z = kontext_.zustand;
    Plattform& p = kontext_.umgebung.plattform;
    if (keineDaten()) {
        FehlerMelden(z, p, 191, "Keine zu löschenden Daten! ");
        return;
    }
    // The grid row counts standing orders only; SlotFuerModus turns it into the table slot, and 0
    // ends the action without a message.
    const std::size_t slot = SlotFuerModus(z, ModusDauerauftrag, std::max(1, Stringgrid1->Row()));
    if (slot == 0) return;
    if (!p.warnfrage("Wollen Sie wirklich den aktuellen Datensatz löschen?")) return;
    // When Ausfuehren returns false, the change is neither announced nor redrawn.
    if (!Ausfuehren(p, [&] { DauerauftragLoeschen(z, slot); })) return;
    emit TabellenGeaendert();
    FormShow();
}

void TMonthlyF::SpeedButton1Click() {
    // Sorting happens once, on closing, not after each change; listeners are told before the
    // window closes.
    BuchungenSortieren(kontext_.zustand, kontext_.zustand.einstellungen);
    emit TabellenGeaendert();
    accept();
}

// Opens the help topic "MonatlB".
void TMonthlyF::SpeedButton2Click() { kontext_.umgebung.plattform.hilfe("MonatlB"); }

}  // namespace verdalo
