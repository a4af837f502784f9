#include "ui/konten_fenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>

#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "programm/umgebung.h"
#include "basis/zahlenformat.h"
#include "basis/zeichensatz.h"
#include "platform/plattform.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {

namespace {
QString AusCp1252(const std::string& cp1252) { return QText(Cp1252ZuUtf8(cp1252)); }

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
    SG1->setRowCount(1);
    for (int c = 0; c < 4; ++c) {
        SG1->setCells(c, 0, Titel[static_cast<std::size_t>(c)]);
        SG1->setColWidths(c, Breiten[static_cast<std::size_t>(c)]);
    }
    SG1->Column(2).setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    SpeedButton6 = new QPushButton("Löschen", this);
    SpeedButton6->setObjectName("SpeedButton6");
    SpeedButton6->setToolTip("Daten löschen");
    SpeedButton6->setAutoDefault(false);

    Label1 = new QLabel("Um ein Konto zu öffnen, doppelklicken Sie einfach die Zeile.", this);
    Label1->setObjectName("Label1");

    auto* unten = new QHBoxLayout;
    unten->addWidget(Label1, 1);
    unten->addWidget(SpeedButton6);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(SG1, 1);
    haupt->addLayout(unten);
    resize(720, 320);

    connect(SG1, &TImpStringgrid::Doppelklick, this, &TKontenF::SG1DblClick);
    connect(SpeedButton6, &QPushButton::clicked, this, &TKontenF::SpeedButton6Click);
}

void TKontenF::showEvent(QShowEvent* e) {
    ladenUndFuellen();
    QDialog::showEvent(e);
}

void TKontenF::ladenUndFuellen() {
    // An unreadable directory leaves the list empty behind the message.
    const bool geladen = Ausfuehren(
        kontext_.umgebung.plattform,
        [this] { verzeichnis_ = KontenLaden(kontext_.umgebung.pfade.kontenverzeichnis()); },
        [this] {
            verzeichnis_ = {};
            SG1Fuellen();
        });
    if (geladen) SG1Fuellen();
}

void TKontenF::SG1Fuellen() {
    const auto& tabelle = verzeichnis_.KontenTabelle;
    const int zeilen = static_cast<int>(tabelle.size());
    SG1->ZeilenLeeren();
    SG1->setRowCount(zeilen + 1);
    for (int n = 1; n <= zeilen; ++n) {
        const TKontoEintrag& e = tabelle[static_cast<std::size_t>(n - 1)];
        SG1->setCells(0, n, AusCp1252(e.Kontobezeichnung.text()));
        SG1->setCells(1, n, AusCp1252(e.Kontonummer.text()));
        SG1->setCells(2, n,
                      QText(ZahlFormatieren(static_cast<long double>(e.Kontostand) / 10000, 2, 8)));
        SG1->setCells(3, n, AusCp1252(e.Dateiname.text()));
    }
}

void TKontenF::SG1DblClick() {
    const int r = SG1->Row();
    if (r < 1 || r >= SG1->RowCount()) return;
    const QString pfad = SG1->Cells(3, r);
    if (pfad.isEmpty()) return;
    // Closed first, so that whatever opening the account shows is not hidden behind the list.
    accept();
    emit kontoOeffnen(pfad);
}

void TKontenF::SpeedButton6Click() {
    const int r = SG1->Row();
    auto& tabelle = verzeichnis_.KontenTabelle;
    if (r < 1 || r > static_cast<int>(tabelle.size())) return;
    if (!kontext_.umgebung.plattform.warnfrage("Wollen Sie wirklich den aktuellen Datensatz löschen?")) return;
    tabelle[static_cast<std::size_t>(r - 1)].Belegt = 0;
    Ausfuehren(kontext_.umgebung.plattform,
               [this] { KontenSpeichern(kontext_.umgebung.pfade.kontenverzeichnis(), verzeichnis_); });
    ladenUndFuellen();
}

}  // namespace verdalo
