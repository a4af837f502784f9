#include "payments/vorlagen_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "payments/bankleitzahlen.h"
#include "payments/blz_suche_fenster.h"
#include "payments/vorlagen_editor_modell.h"
#include "payments/zahlungsformular.h"
#include "platform/plattform.h"
#include "programm/umgebung.h"

namespace verdalo {

namespace {

QLabel* Beschriftung(const QString& text, const char* name, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

// A text field that takes no more characters than the template keeps (0: any number).
QLineEdit* Feld(const char* name, int kapazitaet, QWidget* eltern) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(name);
    if (kapazitaet > 0) e->setMaxLength(kapazitaet);
    return e;
}

// Caption above its field.
QVBoxLayout* Block(QLabel* l, QWidget* feld) {
    auto* b = new QVBoxLayout;
    b->setSpacing(2);
    l->setBuddy(feld);
    b->addWidget(l);
    b->addWidget(feld);
    return b;
}

}  // namespace

TUeberwBF::TUeberwBF(Fensterkontext& kontext, TBLZSucheF& suche, QWidget* parent)
    : QDialog(parent), k_(kontext), suche_(suche) {
    setObjectName("TUeberwBF");
    setWindowTitle("Überweisungsvorlagen erfassen / ändern");

    LFormularnummer = Beschriftung("Formularnummer:", "LFormularnummer", this);
    auto* nummern = new QButtonGroup(this);
    auto knopf = [&](const char* text, const char* name, int nummer) {
        auto* r = new QRadioButton(text, this);
        r->setObjectName(name);
        nummern->addButton(r, nummer);
        return r;
    };
    RB05 = knopf("05", "RB05", 5);
    RB18 = knopf("18", "RB18", 18);
    RB20 = knopf("20", "RB20", 20);
    RB24 = knopf("24", "RB24", 24);
    RB51 = knopf("51", "RB51", 51);

    using K = TUeberwVorlage;
    EAuftraggeberBank = Feld("EAuftraggeberBank", decltype(K::AuftraggeberBank)::Kapazitaet, this);
    EAuftraggeberBLZ = Feld("EAuftraggeberBLZ", decltype(K::AuftraggeberBLZ)::Kapazitaet, this);
    EEmpfaenger = new QComboBox(this);
    EEmpfaenger->setObjectName("EEmpfaenger");
    EEmpfaenger->setEditable(true);
    EEmpfaenger->setInsertPolicy(QComboBox::NoInsert);
    EEmpfaenger->lineEdit()->setMaxLength(decltype(K::Empfaenger)::Kapazitaet);
    EKontonr = Feld("EKontonr", decltype(K::Kontonr)::Kapazitaet, this);
    EBLZ = Feld("EBLZ", 0, this);
    EBLZ->setInputMask("00000000;_");
    EBank = Feld("EBank", 0, this);
    EDMEUR = Feld("EDMEUR", decltype(K::WaehrungText)::Kapazitaet, this);
    EBetrag = Feld("EBetrag", decltype(K::BetragText)::Kapazitaet, this);
    EVerwendung1 = Feld("EVerwendung1", decltype(K::Verwendung1)::Kapazitaet, this);
    EVerwendung2 = Feld("EVerwendung2", decltype(K::Verwendung2)::Kapazitaet, this);
    EAuftraggeber = Feld("EAuftraggeber", decltype(K::Auftraggeber)::Kapazitaet, this);
    EEigeneKontonr = Feld("EEigeneKontonr", decltype(K::EigeneKontonr)::Kapazitaet, this);
    EAusfuehrungsdatum = Feld("EAusfuehrungsdatum", decltype(K::Ausfuehrungsdatum)::Kapazitaet, this);
    CBAnschriftweitergabe = new QCheckBox(this);
    CBAnschriftweitergabe->setObjectName("CBAnschriftweitergabe");

    LAuftraggeberBank = Beschriftung("Name und Sitz des beauftragten Kreditinstituts", "LAuftraggeberBank", this);
    LAuftraggeberBLZ = Beschriftung("Bankleitzahl des Auftraggebers", "LAuftraggeberBLZ", this);
    Label5 = Beschriftung({}, "Label5", this);
    Label6 = Beschriftung({}, "Label6", this);
    LBLZ = Beschriftung("Bankleitzahl", "LBLZ", this);
    LBank = Beschriftung("bei (Kreditinstitut) --- maximal 27 Zeichen!", "LBank", this);
    LDMEUR = Beschriftung("DM oder EUR", "LDMEUR", this);
    LBetrag = Beschriftung("Betrag", "LBetrag", this);
    LVerwendung1 = Beschriftung(
        "Verwendungszweck - z.B. Kunden-Referenznummer - (nur für Empfänger) --- maximal 27 Zeichen !",
        "LVerwendung1", this);
    LVerwendung2 = Beschriftung(
        "noch Verwendungszweck (ggf. Anschrift des Auftraggebers: Straße, PLZ, Ort) --- maximal 27 Zeichen!",
        "LVerwendung2", this);
    Label13 = Beschriftung({}, "Label13", this);
    LEigeneKontonr = Beschriftung({}, "LEigeneKontonr", this);
    LAusfuehrungsdatum = Beschriftung("Ausführungsdatum TTMMJJ", "LAusfuehrungsdatum", this);
    LBedarf = Beschriftung("Nur bei Bedarf angeben!", "LBedarf", this);
    LAnschriftweitergabe = Beschriftung("Bitte ankreuzen, wenn Anschrift weitergegeben werden soll!",
                                        "LAnschriftweitergabe", this);
    LAnschriftweitergabe->setBuddy(CBAnschriftweitergabe);

    BitBtn1 = new QToolButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setText("…");
    BitBtn1->setToolTip("Bankleitzahlsuche !");
    // Like a speed button it takes no focus, so using it does not leave EBLZ.
    BitBtn1->setFocusPolicy(Qt::NoFocus);
    Button2 = new QPushButton("Speichern", this);
    Button2->setObjectName("Button2");
    Button2->setDefault(true);
    Button7 = new QPushButton("Schließen", this);
    Button7->setObjectName("Button7");
    Button7->setAutoDefault(false);

    auto* nummernzeile = new QHBoxLayout;
    nummernzeile->addWidget(LFormularnummer);
    for (QRadioButton* r : {RB05, RB18, RB20, RB24, RB51}) nummernzeile->addWidget(r);
    nummernzeile->addStretch();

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
    anschrift->addWidget(CBAnschriftweitergabe);
    anschrift->addWidget(LAnschriftweitergabe, 1);

    // The fields in the order of the bank's form; left the wide texts, right the short ones.
    auto* felder = new QGridLayout;
    felder->setColumnStretch(0, 3);
    felder->setColumnStretch(1, 1);
    felder->addLayout(Block(LAuftraggeberBank, EAuftraggeberBank), 0, 0);
    felder->addLayout(Block(LAuftraggeberBLZ, EAuftraggeberBLZ), 0, 1);
    felder->addLayout(Block(Label5, EEmpfaenger), 1, 0, 1, 2);
    felder->addLayout(Block(Label6, EKontonr), 2, 0);
    felder->addLayout(blzBlock, 2, 1);
    felder->addLayout(Block(LBank, EBank), 3, 0);
    auto* betrag = new QHBoxLayout;
    betrag->addLayout(Block(LDMEUR, EDMEUR));
    betrag->addLayout(Block(LBetrag, EBetrag), 1);
    felder->addLayout(betrag, 3, 1);
    felder->addLayout(Block(LVerwendung1, EVerwendung1), 4, 0, 1, 2);
    felder->addLayout(Block(LVerwendung2, EVerwendung2), 5, 0, 1, 2);
    felder->addLayout(Block(Label13, EAuftraggeber), 6, 0, 1, 2);
    felder->addLayout(Block(LEigeneKontonr, EEigeneKontonr), 7, 0, Qt::AlignTop);
    auto* datum = Block(LAusfuehrungsdatum, EAusfuehrungsdatum);
    datum->addWidget(LBedarf);
    felder->addLayout(datum, 7, 1, Qt::AlignTop);
    felder->addLayout(anschrift, 8, 0, 1, 2);
    EDMEUR->setMaximumWidth(EDMEUR->fontMetrics().horizontalAdvance("EUR") * 3);
    // The right column keeps its width when a number hides its widest caption.
    felder->setColumnMinimumWidth(1, std::max(LAuftraggeberBLZ->sizeHint().width(), LAusfuehrungsdatum->sizeHint().width()));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(Button7);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(nummernzeile);
    haupt->addSpacing(6);
    haupt->addLayout(felder);
    haupt->addStretch(1);
    haupt->addLayout(knoepfe);

    connect(nummern, &QButtonGroup::idToggled, this, [this](int nummer, bool an) {
        if (an) FormularnummerAnwenden(nummer);
    });
    connect(BitBtn1, &QToolButton::clicked, this, &TUeberwBF::BitBtn1Click);
    connect(Button2, &QPushButton::clicked, this, &TUeberwBF::Button2Click);
    connect(Button7, &QPushButton::clicked, this, &TUeberwBF::Button7Click);
    for (QWidget* w : std::initializer_list<QWidget*>{EAuftraggeberBank, EAuftraggeberBLZ, EEmpfaenger, EKontonr, EBLZ,
                                                       EDMEUR, EBetrag, EVerwendung1, EVerwendung2, EAuftraggeber,
                                                       EEigeneKontonr, EAusfuehrungsdatum})
        w->installEventFilter(this);
    HilfetasteEinrichten(*this, [this] { k_.umgebung.plattform.hilfe("Scheck"); });
    TitelPlatzHalten(*this);

    EDMEUR->setText("DM");
    RB20->setChecked(true);
    // The long captions stay until a number is chosen.
    beschriften(UeberweisungBeschriftung{});
}

QRadioButton* TUeberwBF::knopfFuer(int nummer) const {
    switch (nummer) {
        case 5: return RB05;
        case 18: return RB18;
        case 20: return RB20;
        case 24: return RB24;
        case 51: return RB51;
        default: return nullptr;
    }
}

int TUeberwBF::Formularnummer() const {
    for (int n : Formularnummern)
        if (knopfFuer(n)->isChecked()) return n;
    return 0;
}

void TUeberwBF::nummerWaehlen(int nummer) {
    if (QRadioButton* r = knopfFuer(nummer)) {
        r->setChecked(true);
        return;
    }
    // A number of no form selects none.
    QButtonGroup* g = RB20->group();
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons()) b->setChecked(false);
    g->setExclusive(true);
}

void TUeberwBF::FormularnummerAnwenden(int nummer) {
    const UeberweisungSichtbar s = SichtbarFuer(nummer);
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
    beschriften(BeschriftungFuer(nummer));
}

void TUeberwBF::beschriften(const UeberweisungBeschriftung& b) {
    Label5->setText(QText(b.Label5));
    Label6->setText(QText(b.Label6));
    Label13->setText(QText(b.Label13));
    LEigeneKontonr->setText(QText(b.LEigeneKontonr));
}

void TUeberwBF::NeueVorlage(const std::string& datei) {
    VorlagenModus = VorlageNeu;
    datei_ = datei;
    zeile_ = 0;
    alt_ = {};
    vorlagen_.clear();
    gespeichert_ = 0;
    nummerWaehlen(20);
    for (QLineEdit* e : {EAuftraggeberBank, EAuftraggeberBLZ, EKontonr, EBLZ, EBank, EBetrag, EVerwendung1,
                         EVerwendung2, EAuftraggeber, EEigeneKontonr, EAusfuehrungsdatum})
        e->clear();
    EEmpfaenger->clear();
    EEmpfaenger->clearEditText();
    EDMEUR->setText("DM");
    CBAnschriftweitergabe->setChecked(false);
    EEmpfaenger->setFocus();
}

void TUeberwBF::VorlageBearbeiten(const std::string& datei, std::size_t zeile, const TUeberwVorlage& vorlage) {
    VorlagenModus = VorlageAendern;
    datei_ = datei;
    zeile_ = zeile;
    alt_ = vorlage;
    vorlagen_.clear();
    gespeichert_ = 0;
    const Ueberweisungsfelder f = FelderAusVorlage(vorlage);
    nummerWaehlen(f.Formularnummer);
    EAuftraggeberBank->setText(QText(f.EAuftraggeberBank));
    EAuftraggeberBLZ->setText(QText(f.EAuftraggeberBLZ));
    EEmpfaenger->setEditText(QText(f.EEmpfaenger));
    EKontonr->setText(QText(f.EKontonr));
    EBLZ->setText(QText(f.EBLZ));
    EBank->clear();
    bankNachBLZ();
    EDMEUR->setText(QText(f.EDMEUR));
    EBetrag->setText(QText(f.EBetrag));
    EVerwendung1->setText(QText(f.EVerwendung1));
    EVerwendung2->setText(QText(f.EVerwendung2));
    EAuftraggeber->setText(QText(f.EAuftraggeber));
    EEigeneKontonr->setText(QText(f.EEigeneKontonr));
    EAusfuehrungsdatum->setText(QText(f.EAusfuehrungsdatum));
    CBAnschriftweitergabe->setChecked(f.CBAnschriftweitergabe);
    EEmpfaenger->setFocus();
}

Ueberweisungsfelder TUeberwBF::Felder() const {
    Ueberweisungsfelder f;
    f.Formularnummer = Formularnummer();
    f.EAuftraggeberBank = Utf8Text(EAuftraggeberBank->text());
    f.EAuftraggeberBLZ = Utf8Text(EAuftraggeberBLZ->text());
    f.EEmpfaenger = Utf8Text(EEmpfaenger->currentText());
    f.EKontonr = Utf8Text(EKontonr->text());
    f.EBLZ = Utf8Text(EBLZ->text());
    f.EBank = Utf8Text(EBank->text());
    f.EDMEUR = Utf8Text(EDMEUR->text());
    f.EBetrag = Utf8Text(EBetrag->text());
    f.EVerwendung1 = Utf8Text(EVerwendung1->text());
    f.EVerwendung2 = Utf8Text(EVerwendung2->text());
    f.EAuftraggeber = Utf8Text(EAuftraggeber->text());
    f.EEigeneKontonr = Utf8Text(EEigeneKontonr->text());
    f.EAusfuehrungsdatum = Utf8Text(EAusfuehrungsdatum->text());
    f.CBAnschriftweitergabe = CBAnschriftweitergabe->isChecked();
    return f;
}

void TUeberwBF::bankNachBLZ() {
    std::string bank = Utf8Text(EBank->text());
    // A missing list leaves the field as it was.
    if (const Blzmeldung m = BanknameNachschlagen(bank, Utf8Text(EBLZ->text()), BlzVerzeichnisse(k_.umgebung.pfade.daten)))
        k_.umgebung.plattform.allgemeinerFehler(*m);
    EBank->setText(QText(bank));
}

void TUeberwBF::EBLZExit() {
    bankNachBLZ();
    // Leaving EBLZ here is no second exit.
    weiterZurWaehrung_ = true;
    EDMEUR->setFocus(Qt::TabFocusReason);
    weiterZurWaehrung_ = false;
}

void TUeberwBF::BitBtn1Click() {
    // Only while this window asked for it: the search window serves the payment window too.
    const auto verbindung = connect(&suche_, &TBLZSucheF::BLZGewaehlt, this, [this](const QString& blz) {
        EBLZ->setText(blz.trimmed());
        EBLZExit();
    });
    k_.fenster.modalZeigen(suche_);
    disconnect(verbindung);
}

void TUeberwBF::Button2Click() {
    Plattform& p = k_.umgebung.plattform;
    VorlageGespeichert g;
    // On a failure the window stays open with everything typed.
    if (!Ausfuehren(p, [&] { g = VorlageSpeichern(datei_, VorlagenModus, zeile_, Felder(), alt_); })) return;
    vorlagen_ = std::move(g.liste);
    gespeichert_ = g.zeile;
    if (!g.hinweise.empty()) {
        std::string text = "Die Vorlage wurde gespeichert.";
        for (const std::string& h : g.hinweise) text += "\n" + h;
        p.meldung(text);
    }
    accept();
}

void TUeberwBF::Button7Click() { reject(); }

void TUeberwBF::enterWeiter(QWidget* von) {
    if (von == EBLZ) {
        // On to EBank; leaving EBLZ looks the bank up and goes on to EDMEUR.
        EBank->setFocus(Qt::TabFocusReason);
        return;
    }
    if (!FokusWeiter({EAuftraggeberBank, EAuftraggeberBLZ, EEmpfaenger, EKontonr, EBLZ}, von, *this))
        FokusWeiter({EDMEUR, EBetrag, EVerwendung1, EVerwendung2, EAuftraggeber, EEigeneKontonr, EAusfuehrungsdatum,
                     Button2},
                    von, *this);
}

bool TUeberwBF::eventFilter(QObject* o, QEvent* e) {
    // Enter moves on and never presses "Speichern".
    if (enter_.behandeln(o, e, [this](QWidget* feld) { enterWeiter(feld); })) return true;
    switch (e->type()) {
        case QEvent::FocusOut: {
            if (o != EBLZ || weiterZurWaehrung_) break;
            const auto grund = static_cast<QFocusEvent*>(e)->reason();
            // Another window, a pop-up or the program itself taking the focus does not leave it.
            if (grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason ||
                grund == Qt::OtherFocusReason)
                break;
            // Going on by keyboard continues at the currency; a click elsewhere stays where it went.
            if (grund == Qt::TabFocusReason)
                EBLZExit();
            else
                bankNachBLZ();
            break;
        }
        default: break;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace verdalo
