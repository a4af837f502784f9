/*
 * Asks for the opening balance of an account: a sign list, an amount field and, when the account's
 * currency may still be chosen, a Euro or D-Mark choice. Each programmatic show clears the amount,
 * decides whether the currency box is visible, preselects Euro and focuses the amount. Saving
 * passes sign, amount text and the optional currency to StartwertEingeben inside Ausfuehren. An
 * error is reported and the amount selected for retyping; success emits TabellenGeaendert and
 * closes the dialog with accept.
 */
#include "entry/startwert_dialog.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "entry/eingabe.h"
#include "programm/fehlermeldung.h"
#include "programm/buchen.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "platform/plattform.h"

namespace verdalo {

TStartWertEingebenF::TStartWertEingebenF(Fensterkontext& kontext, QWidget* parent)
    : QDialog(parent), k_(kontext) {
    setObjectName(QStringLiteral("TStartWertEingebenF"));
    setWindowTitle(QStringLiteral("Startguthaben eingeben ..."));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    Label1 = new QLabel(QStringLiteral("Startguthaben"), GroupBox1);
    Label1->setObjectName("Label1");
    Label1->setFont(QFont(QStringLiteral("Arial"), 24));
    ESollHaben = new QListWidget(GroupBox1);
    ESollHaben->setObjectName("ESollHaben");
    ESollHaben->addItems({QStringLiteral("+"), QStringLiteral("-")});
    ESollHaben->setSelectionMode(QAbstractItemView::SingleSelection);
    ESollHaben->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ESollHaben->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each row is the font height plus 6 pixels; the fixed size fits both rows and the frame so
    // that "+" and "-" show without scrolling.
    const int hoehe = ESollHaben->fontMetrics().height() + 6;
    for (int i = 0; i < ESollHaben->count(); ++i) ESollHaben->item(i)->setSizeHint(QSize(0, hoehe));
    ESollHaben->setFixedSize(ESollHaben->fontMetrics().horizontalAdvance(QStringLiteral("+")) + 32,
                             2 * hoehe + 2 * ESollHaben->frameWidth() + 2);
    // "+" starts selected; showEvent does not reset it, so the sign chosen last stays for the next
    // showing.
    ESollHaben->setCurrentRow(0);
    EBetrag = new QLineEdit(GroupBox1);
    EBetrag->setObjectName("EBetrag");
    EBetrag->setToolTip(QStringLiteral("Hier könne Sie den Betrag eingeben."));
    EBetrag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for an amount in the billions with two decimals.
    EBetrag->setFixedWidth(EBetrag->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000.000,00")) + 16);
    Label1->setBuddy(EBetrag);

    auto* gl = new QVBoxLayout(GroupBox1);
    gl->addWidget(Label1, 0, Qt::AlignHCenter);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(ESollHaben);
    zeile->addWidget(EBetrag);
    zeile->addStretch();
    gl->addLayout(zeile);

    BEingeben = new QPushButton(QStringLiteral("Startwert speichern"), this);
    BEingeben->setObjectName("BEingeben");
    // As the default button, pressing Enter saves the start balance.
    BEingeben->setDefault(true);
    BAbbrechen = new QPushButton(QStringLiteral("Schließen"), this);
    BAbbrechen->setObjectName("BAbbrechen");
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BEingeben);
    knoepfe->addWidget(BAbbrechen);
    // A new account chooses its currency here: euros today, D-Mark for old records.
    GBWaehrung = new QGroupBox(QStringLiteral("Währung des Kontos"), this);
    GBWaehrung->setObjectName("GBWaehrung");
    RBEuro = new QRadioButton(QStringLiteral("Euro"), GBWaehrung);
    RBEuro->setObjectName("RBEuro");
    RBDMark = new QRadioButton(QStringLiteral("D-Mark (ein Konto aus alten Unterlagen)"), GBWaehrung);
    RBDMark->setObjectName("RBDMark");
    auto* wl = new QVBoxLayout(GBWaehrung);
    wl->addWidget(RBEuro);
    wl->addWidget(RBDMark);

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(GroupBox1);
    haupt->addWidget(GBWaehrung);
    haupt->addLayout(knoepfe);

    // The help key opens the help topic "DatenEin".
    HilfetasteEinrichten(*this, [this] { k_.umgebung.plattform.hilfe("DatenEin"); });
    TitelPlatzHalten(*this);

    connect(BEingeben, &QPushButton::clicked, this, &TStartWertEingebenF::BEingebenClick);
    connect(BAbbrechen, &QPushButton::clicked, this, &TStartWertEingebenF::BAbbrechenClick);
}

void TStartWertEingebenF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // and must not wipe the typed amount.
    if (e->spontaneous()) return;
    EBetrag->clear();
    GBWaehrung->setVisible(KontowaehrungWaehlbar(k_.zustand));
    // Euro is preselected even while the box is hidden; it is read only when the box is shown.
    RBEuro->setChecked(true);
    EBetrag->setFocus();
}

void TStartWertEingebenF::BEingebenClick() {
    Programmzustand& z = k_.zustand;
    Plattform& p = k_.umgebung.plattform;
    const bool gespeichert = Ausfuehren(p, [&] {
        std::optional<Kontowaehrung> waehrung;
        // isHidden reflects the setVisible call made in showEvent, so a hidden box passes no
        // currency choice at all.
        if (!GBWaehrung->isHidden())
            waehrung = RBEuro->isChecked() ? Kontowaehrung::Euro : Kontowaehrung::DMark;
        // The sign is "+" only while the first item is selected; any other state counts as "-".
        Eingabeergebnis erg = StartwertEingeben(z, k_.umgebung, ESollHaben->item(0)->isSelected(),
                                                Utf8Text(EBetrag->text()), waehrung);
        if (erg.fehler) {
            FehlerMelden(z, p, erg.fehler->nummer, erg.fehler->text);
            EBetrag->setFocus();
            EBetrag->selectAll();
        }
        // On failure the dialog stays open with the amount selected for correction.
        return erg.hinzugefuegt;
    });
    if (!gespeichert) return;
    emit TabellenGeaendert();
    accept();
}

// Closes without storing anything and without emitting TabellenGeaendert.
void TStartWertEingebenF::BAbbrechenClick() { reject(); }

}  // namespace verdalo
