/*
 * Provides the printer group shared by the print dialogs, plus the group for choosing the
 * currency. One high-resolution QPrinter is created in the constructor and owned for the group's
 * life. It holds the printer picked in the list and the properties set in the page setup dialog,
 * so both carry over to later printouts. fuellen refreshes the list on each show and repairs the
 * printer name. vorschau and alsPdf both hand the drawing function to seitenDrucken, which wraps a
 * printer in a QtDruck surface, draws, and reports a failed surface. The PDF path uses a fresh
 * printer, so the chosen printer's settings stay untouched.
 */
#include "reports/druckerwahl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

#include "fenster/handler.h"
#include "fenster/qt_druck.h"
#include "fenster/qtext.h"
#include "platform/plattform.h"
#include "programm/umgebung.h"
#include "reports/druckvorschau.h"

namespace verdalo {

namespace {

// Names the output for the error text: the file when the printer writes PDF to a named file,
// otherwise the printer name.
QString Ziel(const QPrinter& p) {
    return p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty()
               ? QStringLiteral("die Datei „%1“").arg(p.outputFileName())
               : QStringLiteral("der Drucker „%1“").arg(p.printerName());
}

}  // namespace

Druckerwahl::Druckerwahl(const QString& titel, Fensterkontext& kontext, QWidget* parent)
    : QGroupBox(titel, parent), k_(kontext), drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    LName = new QLabel(QStringLiteral("Name:"), this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setMaximumHeight(90);
    LName->setBuddy(ListBox1);
    LKeinDrucker = new QLabel(QStringLiteral("Es ist kein Drucker eingerichtet. Mit „OK“ sehen Sie die Seiten in der "
                                             "Vorschau; „Als PDF speichern ...“ schreibt sie in eine PDF-Datei."),
                              this);
    LKeinDrucker->setObjectName("LKeinDrucker");
    LKeinDrucker->setWordWrap(true);
    Button1 = new QPushButton(QStringLiteral("Drucker-Eigenschaften"), this);
    Button1->setObjectName("Button1");
    auto* dl = new QGridLayout(this);
    dl->addWidget(LName, 0, 0, Qt::AlignTop);
    dl->addWidget(ListBox1, 0, 1);
    dl->addWidget(Button1, 0, 2, Qt::AlignTop);
    dl->addWidget(LKeinDrucker, 1, 0, 1, 3);
    connect(ListBox1, &QListWidget::itemClicked, this, &Druckerwahl::ListBox1Click);
    connect(Button1, &QPushButton::clicked, this, &Druckerwahl::Button1Click);
}

Druckerwahl::~Druckerwahl() = default;

void Druckerwahl::fuellen() {
    // Cleared first so that repeated shows do not pile up entries.
    ListBox1->clear();
    const QStringList namen = QPrinterInfo::availablePrinterNames();
    ListBox1->addItems(namen);
    LKeinDrucker->setVisible(namen.isEmpty());
    Button1->setEnabled(!namen.isEmpty());
    // A printer that is gone since the last printout gives way to the default one.
    if (!namen.isEmpty() && !namen.contains(drucker_->printerName()))
        drucker_->setPrinterName(QPrinterInfo::defaultPrinterName());
    // Without a printer the preview prints into a PDF file.
    if (namen.isEmpty() && drucker_->outputFormat() != QPrinter::PdfFormat) PdfDruckerEinrichten(*drucker_, QString());
}

// Only a click changes the printer; without one, the name from earlier or from fuellen stays.
void Druckerwahl::ListBox1Click() {
    if (auto* e = ListBox1->currentItem()) drucker_->setPrinterName(e->text());
}

// The page setup dialog edits drucker_ itself, so its settings apply to every later preview and
// printout.
void Druckerwahl::Button1Click() {
    QPageSetupDialog einrichten(drucker_.get(), this);
    einrichten.setObjectName("PrinterSetupDialog1");
    k_.fenster.modalZeigen(einrichten);
}

// The result comes from Ausfuehren; the lambda gives false only when the surface reports that it
// could not be written after drawing.
bool Druckerwahl::seitenDrucken(QPrinter& p, const Zeichnen& zeichnen) {
    return Ausfuehren(k_.umgebung.plattform, [&] {
        QtDruck flaeche(p);
        zeichnen(flaeche);
        if (flaeche.ok()) return true;
        k_.umgebung.plattform.meldung(
            Utf8Text(QStringLiteral("Der Druck ist fehlgeschlagen: %1 konnte nicht beschrieben werden.").arg(Ziel(p))));
        return false;
    });
}

bool Druckerwahl::vorschau(QWidget* eltern, const QString& titel, const Zeichnen& zeichnen) {
    // The preview draws the pages onto drucker_ and gets a callback that prints the same drawing
    // onto that printer when the user chooses to print.
    Druckvorschau vorschau(*drucker_, k_, titel, zeichnen, [&] { return seitenDrucken(*drucker_, zeichnen); }, eltern);
    if (!vorschau.bereit()) return false;  // reported
    k_.fenster.modalZeigen(vorschau);
    if (!vorschau.gedruckt()) {
        k_.umgebung.plattform.meldung("Die Druckvorschau wurde geschlossen, ohne zu drucken. Es wurde nichts gedruckt.");
        return false;
    }
    return true;
}

// A cancelled file choice returns false without a message; the separate printer keeps the PDF
// setup out of drucker_.
bool Druckerwahl::alsPdf(const Zeichnen& zeichnen) {
    auto datei = PdfDateiFragen(k_);
    if (!datei) return false;
    QPrinter p(QPrinter::HighResolution);
    PdfDruckerEinrichten(p, QText(*datei));
    return seitenDrucken(p, zeichnen);
}

// The two buttons share one group box as parent, so Qt makes them exclusive without an extra
// button group.
QGroupBox* EuroEinstellung(QWidget* eltern, QRadioButton*& RBDM, QRadioButton*& RBEUR) {
    auto* gruppe = new QGroupBox(QStringLiteral("EURO-Einstellung"), eltern);
    RBDM = new QRadioButton(QStringLiteral("DM oder in"), gruppe);
    RBDM->setObjectName("RBDM");
    RBDM->setChecked(true);
    RBEUR = new QRadioButton(QStringLiteral("EURO ausgegeben."), gruppe);
    RBEUR->setObjectName("RBEUR");
    auto* zeile = new QHBoxLayout(gruppe);
    zeile->addWidget(new QLabel(QStringLiteral("Betrag und Kontostand werden in "), gruppe));
    zeile->addWidget(RBDM);
    zeile->addWidget(RBEUR);
    zeile->addStretch();
    return gruppe;
}

}  // namespace verdalo
