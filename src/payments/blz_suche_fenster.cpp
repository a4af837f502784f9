/*
 * The search dialog for bank codes: the constructor builds the heading, the name and place fields,
 * a four-column grid and two buttons, and wires Enter in either field to the search and a double
 * click or Enter on the grid to the pick. Each show the program itself triggers resets the grid to
 * its title row plus one blank row and clears the fields. A search asks BLZSuchen with the
 * directories BlzVerzeichnisse derives from the data path and refills the grid; picking a row
 * emits BLZGewaehlt with its first cell and closes the dialog.
 */
#include "payments/blz_suche_fenster.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "fenster/fensterhilfen.h"
#include "fenster/qtext.h"
#include "payments/bankleitzahlen.h"
#include "platform/plattform.h"
#include "programm/umgebung.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {

namespace {
// The least widths of the four grid columns, in column order; spaltenbreitenAnpassen only ever
// widens them.
constexpr std::array<int, 4> Breiten{64, 250, 40, 120};
constexpr int Zeilenhoehe = 18;

QPushButton* Knopf(const QString& text, const char* name, QWidget* eltern) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    // Enter in the fields searches and Enter on the list picks: no button takes it.
    b->setAutoDefault(false);
    return b;
}

QLabel* Beschriftung(const QString& text, const char* name, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}
}  // namespace

// CustomizeWindowHint turns off the default decorations, so the tool window gets just the hints
// listed: a title bar and a close button.
TBLZSucheF::TBLZSucheF(Fensterkontext& kontext, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      kontext_(kontext) {
    setObjectName("TBLZSucheF");
    setWindowTitle("Bankleitzahlen finden - leicht gemacht ...");

    LUeberschrift = Beschriftung("Bankleitzahlsuchsystem", "LUeberschrift", this);
    QFont gross = LUeberschrift->font();
    gross.setBold(true);
    gross.setPointSizeF(gross.pointSizeF() * 1.5);
    LUeberschrift->setFont(gross);
    LHinweis = Beschriftung(
        "Bitte geben Sie den Bankname und den Ort ein, und klicken Sie dann auf Suchen. Dann einfach in der "
        "unteren Tabelle die gewünschte Bank per Doppelklick auswählen!",
        "LHinweis", this);
    LHinweis->setWordWrap(true);

    EBankname = new QLineEdit(this);
    EBankname->setObjectName("EBankname");
    EOrt = new QLineEdit(this);
    EOrt->setObjectName("EOrt");
    LBankname = Beschriftung("Bankname", "LBankname", this);
    LBankname->setBuddy(EBankname);
    LOrt = Beschriftung("Ort", "LOrt", this);
    LOrt->setBuddy(EOrt);
    Button1 = Knopf("Suchen", "Button1", this);
    Button2 = Knopf("Schließen", "Button2", this);

    StringGrid1 = new TImpStringgrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setColCount(4);
    // One whole row at a time, so Row() always names the row the user meant.
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* felder = new QGridLayout;
    felder->addWidget(LBankname, 0, 0);
    felder->addWidget(LOrt, 0, 1);
    felder->addWidget(EBankname, 1, 0);
    felder->addWidget(EOrt, 1, 1);
    felder->addWidget(Button1, 1, 2);
    felder->setColumnStretch(0, 3);
    felder->setColumnStretch(1, 2);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(Button2);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(LUeberschrift);
    haupt->addWidget(LHinweis);
    haupt->addLayout(felder);
    // Stretch factor 1 gives the grid all height the dialog gains when resized.
    haupt->addWidget(StringGrid1, 1);
    haupt->addLayout(unten);
    resize(720, 420);

    connect(Button1, &QPushButton::clicked, this, &TBLZSucheF::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TBLZSucheF::Button2Click);
    // Enter in either field runs the same search as the button.
    connect(EBankname, &QLineEdit::returnPressed, this, &TBLZSucheF::Button1Click);
    connect(EOrt, &QLineEdit::returnPressed, this, &TBLZSucheF::Button1Click);
    connect(StringGrid1, &TImpStringgrid::Doppelklick, this, &TBLZSucheF::StringGrid1DblClick);
    // Enter on the grid picks a row just like a double click.
    connect(StringGrid1, &TImpStringgrid::EingabeTaste, this, &TBLZSucheF::StringGrid1DblClick);
    HilfetasteEinrichten(*this, [this] { kontext_.umgebung.plattform.hilfe("Scheck"); });
    TitelPlatzHalten(*this);
}

void TBLZSucheF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, e.g. when a minimized window is
    // restored; only a show the program asks for resets the form, so a restored window keeps its
    // results.
    if (!e->spontaneous()) FormShow();
}

void TBLZSucheF::FormShow() {
    StringGrid1->setDefaultRowHeight(Zeilenhoehe);
    // The same shape an empty search leaves: the title row and one blank row of four cells.
    StringGrid1->Fuellen({{BlzSuchTitel.begin(), BlzSuchTitel.end()}, {"", "", "", ""}});
    spaltenbreitenAnpassen();
    EBankname->clear();
    EOrt->clear();
    EBankname->setFocus();
}

void TBLZSucheF::Button1Click() {
    const BlzSuchergebnis e = BLZSuchen(BlzVerzeichnisse(kontext_.umgebung.pfade.daten), Utf8Text(EBankname->text()),
                                        Utf8Text(EOrt->text()));
    // gelesen is false when the lists could not be read; meldung goes to the platform's error
    // display.
    if (!e.gelesen) {
        // The grid keeps what it showed.
        kontext_.umgebung.plattform.allgemeinerFehler(e.meldung);
        return;
    }
    std::vector<std::vector<std::string>> zeilen;
    // Title row, hits and the closing blank row: with 3 hits, 5 rows.
    zeilen.reserve(e.treffer.size() + 2);
    zeilen.emplace_back(BlzSuchTitel.begin(), BlzSuchTitel.end());
    for (const BlzTreffer& t : e.treffer) zeilen.emplace_back(t.begin(), t.end());
    zeilen.emplace_back(4);  // the grid always ends with one empty row
    StringGrid1->Fuellen(zeilen);
    // Row 0 holds the titles, so row 1 is the first hit.
    StringGrid1->ZeileZeigen(1);
    spaltenbreitenAnpassen();
}

void TBLZSucheF::StringGrid1DblClick() {
    const int r = StringGrid1->Row();
    const QString blz = StringGrid1->Cells(0, r);
    // The empty last row names no bank.
    if (r < 1 || blz.trimmed().isEmpty()) return;
    emit BLZGewaehlt(blz);
    // The signal goes out before accept, so the receiver has the code by the time the dialog's
    // result is known.
    accept();
}

// Closes with a rejected result; no code is emitted.
void TBLZSucheF::Button2Click() { reject(); }

void TBLZSucheF::spaltenbreitenAnpassen() {
    // The given widths, widened where a title or a cell (without its padding) would be cut.
    const QFontMetrics m = StringGrid1->fontMetrics();
    for (int c = 0; c < 4; ++c) {
        int breite = Breiten[static_cast<std::size_t>(c)];
        // Example: column 2 starts at 40; a cell whose trimmed text is 52 wide gives 52 +
        // TextZugabe, a shorter one leaves 40.
        for (int r = 0; r < StringGrid1->RowCount(); ++r)
            breite = std::max(breite, m.horizontalAdvance(StringGrid1->Cells(c, r).trimmed()) +
                                          TImpStringgrid::TextZugabe);
        StringGrid1->setColWidths(c, breite);
    }
}

}  // namespace verdalo
