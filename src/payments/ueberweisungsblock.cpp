/*
 * Ueberweisungsblock builds the transfer form's widgets in stages: blockAnlegen creates the
 * form-number radio buttons, fields, captions and the bank code search button as children of s,
 * and felderAnordnen, which needs those widgets, lays them out in a grid in the bank form's order
 * and returns it for the caller to place. sichtbarkeitAnwenden and beschriften then show, hide or
 * relabel parts from the given UeberweisungSichtbar and UeberweisungBeschriftung. The radio
 * group's ids are the form numbers themselves, and knopfFuer maps a number back to its button.
 */
#include "payments/ueberweisungsblock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "fenster/qtext.h"
#include "payments/formularbausteine.h"
#include "payments/zahlungsformular.h"

namespace verdalo {

void Ueberweisungsblock::blockAnlegen(QWidget* s, QObject* besitzer) {
    // The group is a QObject, not a widget, so its parent is besitzer, which deletes it, rather
    // than the form widget s.
    Nummerngruppe = new QButtonGroup(besitzer);
    Nummerngruppe->setObjectName("Formularnummern");
    // Each button is registered with its form number as id, so the group's checked id is the
    // number itself, e.g. 24 for RB24.
    auto knopf = [&](const char* text, const char* name, int nummer) {
        auto* r = new QRadioButton(text, s);
        r->setObjectName(name);
        Nummerngruppe->addButton(r, nummer);
        return r;
    };
    RB05 = knopf("05", "RB05", 5);
    RB18 = knopf("18", "RB18", 18);
    RB20 = knopf("20", "RB20", 20);
    RB24 = knopf("24", "RB24", 24);
    RB51 = knopf("51", "RB51", 51);

    EAuftraggeberBank = Feld("EAuftraggeberBank", s);
    EAuftraggeberBLZ = Feld("EAuftraggeberBLZ", s);
    // Unlike the other fields an editable list of remembered names, see Namensliste.
    EEmpfaenger = Namensliste("EEmpfaenger", s);
    EKontonr = Feld("EKontonr", s);
    EBLZ = Feld("EBLZ", s);
    // Mask "00000000;_": exactly eight digits are required, and unfilled places show as "_".
    EBLZ->setInputMask("00000000;_");
    EBank = Feld("EBank", s);
    EDMEUR = Feld("EDMEUR", s);
    EBetrag = Feld("EBetrag", s);
    EVerwendung1 = Feld("EVerwendung1", s);
    EVerwendung2 = Feld("EVerwendung2", s);
    EAuftraggeber = Feld("EAuftraggeber", s);
    EEigeneKontonr = Feld("EEigeneKontonr", s);
    EAusfuehrungsdatum = Feld("EAusfuehrungsdatum", s);
    CBAnschriftweitergabe = new QCheckBox(s);
    CBAnschriftweitergabe->setObjectName("CBAnschriftweitergabe");

    LAuftraggeberBank = Beschriftung("Name und Sitz des beauftragten Kreditinstituts", "LAuftraggeberBank", s);
    LAuftraggeberBLZ = Beschriftung("Bankleitzahl des Auftraggebers", "LAuftraggeberBLZ", s);
    // Label5, Label6, Label13 and LEigeneKontonr start empty; beschriften sets their text for the
    // chosen form number.
    Label5 = Beschriftung({}, "Label5", s);
    Label6 = Beschriftung({}, "Label6", s);
    LBLZ = Beschriftung("Bankleitzahl", "LBLZ", s);
    LBank = Beschriftung("bei (Kreditinstitut) --- maximal 27 Zeichen!", "LBank", s);
    LDMEUR = Beschriftung("DM oder EUR", "LDMEUR", s);
    LBetrag = Beschriftung("Betrag", "LBetrag", s);
    LVerwendung1 = Beschriftung(
        "Verwendungszweck - z.B. Kunden-Referenznummer - (nur für Empfänger) --- maximal 27 Zeichen !",
        "LVerwendung1", s);
    LVerwendung2 = Beschriftung(
        "noch Verwendungszweck (ggf. Anschrift des Auftraggebers: Straße, PLZ, Ort) --- maximal 27 Zeichen!",
        "LVerwendung2", s);
    Label13 = Beschriftung({}, "Label13", s);
    LEigeneKontonr = Beschriftung({}, "LEigeneKontonr", s);
    LAusfuehrungsdatum = Beschriftung("Ausführungsdatum TTMMJJ", "LAusfuehrungsdatum", s);
    LBedarf = Beschriftung("Nur bei Bedarf angeben!", "LBedarf", s);
    LAnschriftweitergabe = Beschriftung("Bitte ankreuzen, wenn Anschrift weitergegeben werden soll!",
                                        "LAnschriftweitergabe", s);
    LAnschriftweitergabe->setBuddy(CBAnschriftweitergabe);

    BitBtn1 = new QToolButton(s);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setText("…");
    BitBtn1->setToolTip("Bankleitzahlsuche !");
    // Like a speed button it takes no focus, so using it does not leave EBLZ.
    BitBtn1->setFocusPolicy(Qt::NoFocus);
}

QGridLayout* Ueberweisungsblock::felderAnordnen() {
    // The bank code field and its search button share one row under LBLZ; Block takes only one
    // widget, so this block is built by hand.
    auto* blz = new QHBoxLayout;
    blz->setSpacing(2);
    blz->addWidget(EBLZ, 1);
    blz->addWidget(BitBtn1);
    auto* blzBlock = new QVBoxLayout;
    blzBlock->setSpacing(2);
    LBLZ->setBuddy(EBLZ);
    blzBlock->addWidget(LBLZ);
    blzBlock->addLayout(blz);

    auto* anschrift = new QHBoxLayout;
    anschrift->setSpacing(6);
    anschrift->addWidget(CBAnschriftweitergabe);
    anschrift->addWidget(LAnschriftweitergabe, 1);

    // The fields in the order of the bank's form; left the wide texts, right the short ones.
    auto* felder = new QGridLayout;
    felder->setVerticalSpacing(4);
    felder->setColumnStretch(0, 3);
    felder->setColumnStretch(1, 1);
    felder->addLayout(Block(LAuftraggeberBank, EAuftraggeberBank), 0, 0);
    felder->addLayout(Block(LAuftraggeberBLZ, EAuftraggeberBLZ), 0, 1);
    // Row 1, column 0, spanning one row and both columns: the recipient uses the full width.
    felder->addLayout(Block(Label5, EEmpfaenger), 1, 0, 1, 2);
    felder->addLayout(Block(Label6, EKontonr), 2, 0);
    felder->addLayout(blzBlock, 2, 1);
    felder->addLayout(Block(LBank, EBank), 3, 0);
    auto* betrag = new QHBoxLayout;
    betrag->setSpacing(8);
    betrag->addLayout(Block(LDMEUR, EDMEUR));
    betrag->addLayout(Block(LBetrag, EBetrag), 1);
    felder->addLayout(betrag, 3, 1);
    felder->addLayout(Block(LVerwendung1, EVerwendung1), 4, 0, 1, 2);
    felder->addLayout(Block(LVerwendung2, EVerwendung2), 5, 0, 1, 2);
    felder->addLayout(Block(Label13, EAuftraggeber), 6, 0, 1, 2);
    // AlignTop keeps the account field level with the date field when LBedarf makes the right cell
    // taller.
    felder->addLayout(Block(LEigeneKontonr, EEigeneKontonr), 7, 0, Qt::AlignTop);
    auto* datum = Block(LAusfuehrungsdatum, EAusfuehrungsdatum);
    datum->addWidget(LBedarf);
    felder->addLayout(datum, 7, 1, Qt::AlignTop);
    felder->addLayout(anschrift, 8, 0, 1, 2);
    // The currency field is as wide as its caption: it holds three letters.
    EDMEUR->setFixedWidth(LDMEUR->sizeHint().width());
    // The right column keeps its width when a number hides its widest caption.
    felder->setColumnMinimumWidth(
        1, std::max({LAuftraggeberBLZ->sizeHint().width(), LAusfuehrungsdatum->sizeHint().width(),
                     LDMEUR->sizeHint().width() + LBetrag->sizeHint().width() + 80}));
    return felder;
}

// Returns nullptr for any number outside the five forms, so a caller has to check before using the
// button.
QRadioButton* Ueberweisungsblock::knopfFuer(int nummer) const {
    switch (nummer) {
        case 5: return RB05;
        case 18: return RB18;
        case 20: return RB20;
        case 24: return RB24;
        case 51: return RB51;
        default: return nullptr;
    }
}

// Field and caption take separate flags, so the layout can hide one and keep the other.
void Ueberweisungsblock::sichtbarkeitAnwenden(const UeberweisungSichtbar& s) {
    EAuftraggeberBank->setVisible(s.EAuftraggeberBank);
    LAuftraggeberBank->setVisible(s.LAuftraggeberBank);
    EAuftraggeberBLZ->setVisible(s.EAuftraggeberBLZ);
    LAuftraggeberBLZ->setVisible(s.LAuftraggeberBLZ);
    EAusfuehrungsdatum->setVisible(s.EAusfuehrungsdatum);
    LAusfuehrungsdatum->setVisible(s.LAusfuehrungsdatum);
    LBedarf->setVisible(s.LBedarf);
    CBAnschriftweitergabe->setVisible(s.CBAnschriftweitergabe);
    LAnschriftweitergabe->setVisible(s.LAnschriftweitergabe);
    EEigeneKontonr->setVisible(s.EEigeneKontonr);
    LEigeneKontonr->setVisible(s.LEigeneKontonr);
}

// Only the four captions created empty in blockAnlegen change; all others keep their fixed text.
void Ueberweisungsblock::beschriften(const UeberweisungBeschriftung& b) {
    Label5->setText(QText(b.Label5));
    Label6->setText(QText(b.Label6));
    Label13->setText(QText(b.Label13));
    LEigeneKontonr->setText(QText(b.LEigeneKontonr));
}

}  // namespace verdalo
