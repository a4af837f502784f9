// Building the payment window's tabs. Captions stand above their fields as on the bank's
// paper; layouts keep every caption readable at the window's smallest size.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "fenster/qtext.h"
#include "payments/formularbausteine.h"
#include "payments/zahlungs_fenster.h"
#include "widgets/my_label3d.h"

namespace verdalo {

namespace {

// How wide the cheque and account data tabs let their fields grow: a cheque line takes 27
// characters, and a field far wider than its text is hard to read.
constexpr int Feldbreite = 560;

// The object name repeats the member's name; the parent page takes ownership, so no caller deletes
// these buttons.
QPushButton* Knopf(const QString& text, const char* name, QWidget* eltern) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    return b;
}

// "Als PDF speichern ...": the form or its receipt.
QPushButton* PdfKnopf(const char* name, QWidget* eltern) {
    // The menu is created empty. A QPushButton with a menu opens that menu when pressed, so the
    // choice between the form (BPdf1Click and its siblings) and its receipt (QuittungPdf1Click and
    // its siblings) has to be made through entries in this menu.
    auto* b = Knopf("Als PDF speichern ...", name, eltern);
    b->setToolTip(
        "Das Formular oder seine Quittung als PDF-Datei. Ein Formular als PDF gilt als gedruckt und wird gebucht.");
    b->setMenu(new QMenu(b));
    return b;
}

// Left buttons, then a stretch, then the right ones, so the right group always sits at the page's
// right edge. The account data tab passes an empty left list and gets a single Schließen button
// pushed fully right.
QHBoxLayout* Knopfleiste(std::initializer_list<QPushButton*> links, std::initializer_list<QPushButton*> rechts) {
    auto* h = new QHBoxLayout;
    for (QPushButton* b : links) h->addWidget(b);
    h->addStretch(1);
    for (QPushButton* b : rechts) h->addWidget(b);
    return h;
}

// A tab's content kept to a readable width at the left.
QVBoxLayout* Schmal(QWidget* seite, QLayout* inhalt) {
    auto* rahmen = new QWidget(seite);
    rahmen->setLayout(inhalt);
    rahmen->setMaximumWidth(Feldbreite);
    inhalt->setContentsMargins(0, 0, 0, 0);
    auto* h = new QHBoxLayout;
    h->addWidget(rahmen, 1);
    h->addStretch(0);
    auto* v = new QVBoxLayout(seite);
    v->addLayout(h);
    return v;
}

}  // namespace

// Order matters: blockAnlegen must run before the connect and before the radio buttons are placed,
// because Nummerngruppe and RB05 .. RB51 are used right after it.
void TUeberwF::ueberweisungAufbauen() {
    QWidget* s = TabSheet1;
    Label22 = Beschriftung("Wählen Sie hier die Formularnummer aus, die rechts unten auf Ihrem Bankformular steht:",
                           "Label22", s);
    Label22->setWordWrap(true);
    blockAnlegen(s, this);
    // idToggled fires twice per choice, once for the button switched off and once for the one
    // switched on. `an` lets only the new one through, and `zeigend_` drops the toggles caused by
    // the program setting the radio button while showing the fields.
    connect(Nummerngruppe, &QButtonGroup::idToggled, this, [this](int nummer, bool an) {
        if (an && !zeigend_) RBClick(nummer);
    });
    CBUeberwSave = new QCheckBox("Als Überweisungsvorlage speichern", s);
    CBUeberwSave->setObjectName("CBUeberwSave");

    Button1 = Knopf("Drucken", "Button1", s);
    BPdf1 = PdfKnopf("BPdf1", s);
    Button7 = Knopf("Quittung drucken", "Button7", s);
    Button2 = Knopf("Drucker ändern", "Button2", s);
    SpeedButton1 = Knopf("HILFE", "SpeedButton1", s);
    BSchliessen1 = Knopf("Schließen", "BSchliessen1", s);

    auto* nummernzeile = new QHBoxLayout;
    // Stretch 1 gives the hint text all the room the five radio buttons leave, so it wraps instead
    // of pushing them off the row.
    nummernzeile->addWidget(Label22, 1);
    for (QRadioButton* r : {RB05, RB18, RB20, RB24, RB51}) nummernzeile->addWidget(r);

    auto* v = new QVBoxLayout(s);
    v->addLayout(nummernzeile);
    v->addSpacing(4);
    v->addLayout(felderAnordnen());
    v->addWidget(CBUeberwSave);
    v->addStretch(1);
    v->addLayout(Knopfleiste({Button1, BPdf1, Button7, Button2}, {SpeedButton1, BSchliessen1}));
}

void TUeberwF::verrechnungsscheckAufbauen() {
    QWidget* s = TabSheet2;
    LTitelVerrechnungsscheck = ErhabeneUeberschrift("Verrechnungsschecks", s);
    LTitelVerrechnungsscheck->setObjectName("LTitelVerrechnungsscheck");
    xEDMEUR = Feld("xEDMEUR", s);
    xEBetrag = Feld("xEBetrag", s);
    // The text starts empty; the amount in words, Label15 of the Zahlungsformular, is shown here
    // and follows each change of the amount.
    Label15 = Beschriftung({}, "Label15", s);
    Label15->setWordWrap(true);
    EEmpfaenger1 = Namensliste("EEmpfaenger1", s);
    EEmpfaenger2 = Feld("EEmpfaenger2", s);
    EEmpfaenger3 = Feld("EEmpfaenger3", s);
    EEmpfaenger4 = Feld("EEmpfaenger4", s);
    EOrt = Feld("EOrt", s);
    EDatum = Feld("EDatum", s);
    LxEDMEUR = Beschriftung("DM / EURO", "LxEDMEUR", s);
    LxEBetrag = Beschriftung("Betrag:", "LxEBetrag", s);
    LEmpfaenger1 = Beschriftung("Empfänger (jeweils maximal 27 Zeichen)", "LEmpfaenger1", s);
    LOrt = Beschriftung("Ausstellungsort", "LOrt", s);
    LDatum = Beschriftung("Datum", "LDatum", s);
    // Derived from the field's own font, so the currency field stays about three "EURO" widths
    // wide at any font size, while the amount beside it takes the rest through its stretch of 1.
    xEDMEUR->setMaximumWidth(xEDMEUR->fontMetrics().horizontalAdvance("EURO") * 3);

    Button4 = Knopf("Drucken", "Button4", s);
    BPdf2 = PdfKnopf("BPdf2", s);
    Button10 = Knopf("Quittung drucken", "Button10", s);
    Button5 = Knopf("Drucker ändern", "Button5", s);
    SpeedButton2 = Knopf("HILFE", "SpeedButton2", s);
    Button8 = Knopf("Schließen", "Button8", s);

    auto* betrag = new QHBoxLayout;
    betrag->setSpacing(8);
    betrag->addLayout(Block(LxEDMEUR, xEDMEUR));
    betrag->addLayout(Block(LxEBetrag, xEBetrag), 1);
    auto* empfaenger = Block(LEmpfaenger1, EEmpfaenger1);
    // The three further recipient lines go into the same column under the combo box, so the one
    // caption stands above all four lines as on the cheque.
    for (QLineEdit* e : {EEmpfaenger2, EEmpfaenger3, EEmpfaenger4}) empfaenger->addWidget(e);
    auto* ortDatum = new QHBoxLayout;
    // Stretch 2 to 1: within the 560 pixel frame the place of issue gets about two thirds and the
    // date one third.
    ortDatum->addLayout(Block(LOrt, EOrt), 2);
    ortDatum->addLayout(Block(LDatum, EDatum), 1);

    auto* inhalt = new QVBoxLayout;
    inhalt->addWidget(LTitelVerrechnungsscheck);
    inhalt->addSpacing(6);
    inhalt->addLayout(betrag);
    inhalt->addWidget(Label15);
    inhalt->addSpacing(6);
    inhalt->addLayout(empfaenger);
    inhalt->addSpacing(6);
    inhalt->addLayout(ortDatum);
    auto* v = Schmal(s, inhalt);
    v->addStretch(1);
    v->addLayout(Knopfleiste({Button4, BPdf2, Button10, Button5}, {SpeedButton2, Button8}));
}

void TUeberwF::euroscheckAufbauen() {
    QWidget* s = TabSheet3;
    LTitelEuroscheck = ErhabeneUeberschrift("Euroschecks", s);
    LTitelEuroscheck->setObjectName("LTitelEuroscheck");
    EWaehrungE = Feld("EWaehrungE", s);
    EBetragE = Feld("EBetragE", s);
    Label21 = Beschriftung({}, "Label21", s);
    Label21->setWordWrap(true);
    EEmpfaengerE = Feld("EEmpfaengerE", s);
    EOrtE = Feld("EOrtE", s);
    EDatumE = Feld("EDatumE", s);
    LWaehrungE = Beschriftung("Währung", "LWaehrungE", s);
    LBetragE = Beschriftung("Betrag:", "LBetragE", s);
    LEmpfaengerE = Beschriftung("Empfänger", "LEmpfaengerE", s);
    LOrtE = Beschriftung("Ausstellungsort", "LOrtE", s);
    LDatumE = Beschriftung("Datum", "LDatumE", s);
    // Same sizing as the crossed cheque's currency field, so both tabs line up.
    EWaehrungE->setMaximumWidth(EWaehrungE->fontMetrics().horizontalAdvance("EURO") * 3);

    Button6 = Knopf("Drucken", "Button6", s);
    BPdf3 = PdfKnopf("BPdf3", s);
    Button11 = Knopf("Quittung drucken", "Button11", s);
    Button3 = Knopf("Drucker ändern", "Button3", s);
    SpeedButton3 = Knopf("HILFE", "SpeedButton3", s);
    Button9 = Knopf("Schließen", "Button9", s);

    auto* betrag = new QHBoxLayout;
    betrag->setSpacing(8);
    betrag->addLayout(Block(LWaehrungE, EWaehrungE));
    betrag->addLayout(Block(LBetragE, EBetragE), 1);
    auto* ortDatum = new QHBoxLayout;
    ortDatum->addLayout(Block(LOrtE, EOrtE), 2);
    ortDatum->addLayout(Block(LDatumE, EDatumE), 1);

    auto* inhalt = new QVBoxLayout;
    inhalt->addWidget(LTitelEuroscheck);
    inhalt->addSpacing(6);
    inhalt->addLayout(betrag);
    inhalt->addWidget(Label21);
    inhalt->addSpacing(6);
    // The Euro cheque has a single recipient line, so caption and field form one block.
    inhalt->addLayout(Block(LEmpfaengerE, EEmpfaengerE));
    inhalt->addSpacing(6);
    inhalt->addLayout(ortDatum);
    auto* v = Schmal(s, inhalt);
    v->addStretch(1);
    v->addLayout(Knopfleiste({Button6, BPdf3, Button11, Button3}, {SpeedButton3, Button9}));
}

void TUeberwF::kontodatenAufbauen() {
    QWidget* s = TabSheet4;
    LKontodaten = Beschriftung("Kontoinformationen / Kontodaten", "LKontodaten", s);
    QFont titel = LKontodaten->font();
    titel.setBold(true);
    // The heading is scaled from the label's current font, 1.3 times its point size and bold,
    // rather than set to a fixed size.
    titel.setPointSizeF(titel.pointSizeF() * 1.3);
    LKontodaten->setFont(titel);
    LKontodatenHinweis1 = Beschriftung(
        "Bitte geben Sie hier die Kontoinformationen ein, die zu DIESER Kontodatei gehören. Diese Daten werden "
        "automatisch in Ihre Überweisungs- und Scheckformulare eingefügt. Sie können die Daten hier jederzeit "
        "ändern, gespeichert wird automatisch.",
        "LKontodatenHinweis1", s);
    LKontodatenHinweis2 = Beschriftung(
        "Zum Ausdruck der Überweisungen benötigen Sie die normalen banküblichen Überweisungsformulare, zum Drucken "
        "von Schecks benötigen Sie Ihre banküblichen Verrechnungsschecks.",
        "LKontodatenHinweis2", s);
    LKontodatenHinweis3 = Beschriftung(
        "Im Optionsmenü können Sie Ihren Drucker einrichten und ggf. die Druckposition auf dem Formular verändern.",
        "LKontodatenHinweis3", s);
    for (QLabel* l : {LKontodatenHinweis1, LKontodatenHinweis2, LKontodatenHinweis3}) l->setWordWrap(true);

    EKontoinhaber = Feld("EKontoinhaber", s);
    EKontonummer = Feld("EKontonummer", s);
    EBankleitzahl = Feld("EBankleitzahl", s);
    // Eight digit positions, each required for the input to count as acceptable; '_' shows the
    // ones still unfilled.
    EBankleitzahl->setInputMask("00000000;_");
    EInstitut = Feld("EInstitut", s);
    EeigenerOrt = Feld("EeigenerOrt", s);
    EKontobezeichnung = Feld("EKontobezeichnung", s);
    LKontoinhaber = Beschriftung("Kontoinhaber", "LKontoinhaber", s);
    LKontonummer = Beschriftung("Kontonummer", "LKontonummer", s);
    LBankleitzahl = Beschriftung("Bankleitzahl", "LBankleitzahl", s);
    LInstitut = Beschriftung("Institut / Bank", "LInstitut", s);
    LeigenerOrt = Beschriftung("Ausstellort", "LeigenerOrt", s);
    LKontobezeichnung = Beschriftung("Kontobezeichnung", "LKontobezeichnung", s);
    BSchliessen4 = Knopf("Schließen", "BSchliessen4", s);

    auto* felder = new QGridLayout;
    // Only the field column stretches; the caption column keeps the width of its longest caption.
    // Unlike the cheque tabs, captions stand to the left here.
    felder->setColumnStretch(1, 1);
    const std::pair<QLabel*, QLineEdit*> paare[] = {
        {LKontoinhaber, EKontoinhaber}, {LKontonummer, EKontonummer}, {LBankleitzahl, EBankleitzahl},
        {LInstitut, EInstitut},         {LeigenerOrt, EeigenerOrt},   {LKontobezeichnung, EKontobezeichnung}};
    int zeile = 0;
    // Rows 0 to 5 follow the order of `paare`; setBuddy ties each caption to its field, so a
    // mnemonic in a caption would move focus there.
    for (auto [l, e] : paare) {
        l->setBuddy(e);
        felder->addWidget(l, zeile, 0);
        felder->addWidget(e, zeile, 1);
        ++zeile;
    }

    auto* inhalt = new QVBoxLayout;
    inhalt->addWidget(LKontodaten);
    inhalt->addWidget(LKontodatenHinweis1);
    inhalt->addSpacing(6);
    inhalt->addLayout(felder);
    inhalt->addSpacing(6);
    inhalt->addWidget(LKontodatenHinweis2);
    inhalt->addWidget(LKontodatenHinweis3);
    auto* v = Schmal(s, inhalt);
    v->addStretch(1);
    // An empty left list leaves only the stretch before BSchliessen4.
    v->addLayout(Knopfleiste({}, {BSchliessen4}));
}

}  // namespace verdalo
