/*
 * Shows the account directory in a grid with a header row and one row per entry. Every showing
 * reloads the directory from disk (showEvent, ladenUndFuellen, SG1Fuellen), and so does each
 * deletion, so after every change the grid shows what is stored. Opening a row closes the window
 * with accept and then emits kontoOeffnen with the file path from column 3; double click, "Öffnen"
 * and Enter all take this path. Deletion takes grid row r as entry r-1 of KontenTabelle, because
 * row 0 is the header.
 */
#include "ui/konten_fenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>

#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "programm/kontenliste.h"
#include "programm/umgebung.h"
#include "platform/plattform.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {

namespace {
// Indexed by column: 0 name, 1 number, 2 balance (right-aligned, widened in SG1Fuellen), 3 file
// name, which opening reads back.
constexpr std::array<const char*, 4> Titel{"Kontobezeichnung", "Kontonummer", "Kontostand", "Dateiname"};
constexpr std::array<int, 4> Breiten{200, 75, 100, 300};
}  // namespace

TKontenF::TKontenF(Fensterkontext& kontext, QWidget* parent)
    : QDialog(parent, Qt::Tool), kontext_(kontext) {
    setObjectName("TKontenF");
    setWindowTitle("Ihre Kontodateien");

    SG1 = new TImpStringgrid(this);
    SG1->setObjectName("SG1");
    SG1->setColCount(4);
    // Only the header row until the first showing fills the grid.
    SG1->setRowCount(1);
    for (int c = 0; c < 4; ++c) {
        SG1->setCells(c, 0, Titel[static_cast<std::size_t>(c)]);
        SG1->setColWidths(c, Breiten[static_cast<std::size_t>(c)]);
    }
    SG1->Column(2).setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    SpeedButton6 = new QPushButton("Löschen", this);
    SpeedButton6->setObjectName("SpeedButton6");
    SpeedButton6->setToolTip("Daten löschen");
    // autoDefault off, so Enter opens the selected account and never deletes or closes.
    SpeedButton6->setAutoDefault(false);
    BOeffnen = new QPushButton("Öffnen", this);
    BOeffnen->setObjectName("BOeffnen");
    BOeffnen->setToolTip("Das Konto der gewählten Zeile öffnen");
    // Enter in the list opens the account of the selected row.
    BOeffnen->setDefault(true);
    BSchliessen = new QPushButton("Schließen", this);
    BSchliessen->setObjectName("BSchliessen");
    BSchliessen->setAutoDefault(false);

    Label1 = new QLabel("Um ein Konto zu öffnen, doppelklicken Sie einfach die Zeile.", this);
    Label1->setObjectName("Label1");

    auto* unten = new QHBoxLayout;
    unten->addWidget(Label1, 1);
    unten->addWidget(SpeedButton6);
    unten->addWidget(BOeffnen);
    unten->addWidget(BSchliessen);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(SG1, 1);
    haupt->addLayout(unten);
    resize(720, 320);

    connect(SG1, &TImpStringgrid::Doppelklick, this, &TKontenF::SG1DblClick);
    connect(SpeedButton6, &QPushButton::clicked, this, &TKontenF::SpeedButton6Click);
    connect(BOeffnen, &QPushButton::clicked, this, &TKontenF::SG1DblClick);
    connect(BSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    // The delete key in the grid runs the same confirmation and deletion as the button.
    connect(SG1, &TImpStringgrid::LoeschTaste, this, &TKontenF::SpeedButton6Click);
    // F1 opens the contents page of the help through the platform.
    HilfetasteEinrichten(*this, [this] { kontext_.umgebung.plattform.hilfe("Inhalt"); });
    TitelPlatzHalten(*this);
}

void TKontenF::showEvent(QShowEvent* e) {
    // Reloaded before the base showEvent, so the list is already filled when it is first painted.
    ladenUndFuellen();
    QDialog::showEvent(e);
}

void TKontenF::ladenUndFuellen() {
    // An unreadable directory leaves the list empty behind the message.
    const bool geladen = Ausfuehren(
        kontext_.umgebung.plattform,
        [this] { verzeichnis_ = KontenLaden(kontext_.umgebung.pfade.kontenverzeichnis()); },
        [this] {
            // The failure path empties the directory and refills the grid, so after a failed load
            // only the header remains, not the rows of an earlier showing.
            verzeichnis_ = {};
            SG1Fuellen();
        });
    // On success the grid is filled here; the failure path has filled it already.
    if (geladen) SG1Fuellen();
}

void TKontenF::SG1Fuellen() {
    const std::vector<Kontenzeile> zeilen = KontenlisteZeilen(verzeichnis_, kontext_.umgebung.registry);
    const int n = static_cast<int>(zeilen.size());
    // The old rows are cleared first; with an empty directory the count becomes 1 and only the
    // header remains.
    SG1->ZeilenLeeren();
    SG1->setRowCount(n + 1);
    // A balance is never cut: its column grows where a balance needs more.
    int betragsbreite = Breiten[2];
    for (int r = 1; r <= n; ++r) {
        const Kontenzeile& z = zeilen[static_cast<std::size_t>(r - 1)];
        SG1->setCells(0, r, QText(z.kontobezeichnung));
        SG1->setCells(1, r, QText(z.kontonummer));
        SG1->setCells(2, r, QText(z.kontostand));
        SG1->setCells(3, r, QText(z.dateiname));
        betragsbreite = std::max(betragsbreite, SG1->fontMetrics().horizontalAdvance(QText(z.kontostand)) +
                                                    TImpStringgrid::TextZugabe);
    }
    SG1->setColWidths(2, betragsbreite);
}

void TKontenF::SG1DblClick() {
    const int r = SG1->Row();
    // Row 0 is the header; a selection outside the grid opens nothing.
    if (r < 1 || r >= SG1->RowCount()) return;
    const QString pfad = SG1->Cells(3, r);
    // A row without a file name opens nothing and the window stays open.
    if (pfad.isEmpty()) return;
    // Closed first, so that whatever opening the account shows is not hidden behind the list.
    accept();
    emit kontoOeffnen(pfad);
}

void TKontenF::SpeedButton6Click() {
    const int r = SG1->Row();
    auto& tabelle = verzeichnis_.KontenTabelle;
    // Checked against the directory table itself, whose entry r-1 is removed; row 0 and rows past
    // the table are ignored.
    if (r < 1 || r > static_cast<int>(tabelle.size())) return;
    if (!kontext_.umgebung.plattform.warnfrage("Wollen Sie wirklich den aktuellen Datensatz löschen?")) return;
    // The file name is copied before the directory is changed and reloaded.
    const std::string dateiname = tabelle[static_cast<std::size_t>(r - 1)].Dateiname.text();
    Ausfuehren(kontext_.umgebung.plattform,
               [&] { KontoAustragen(kontext_.umgebung.pfade.kontenverzeichnis(), dateiname); });
    // Reloaded even when the removal failed, so the list shows what is stored.
    ladenUndFuellen();
}

}  // namespace verdalo
