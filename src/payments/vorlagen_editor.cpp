/*
 * Builds and runs the template editor dialog on top of the shared transfer block. NeueVorlage and
 * VorlageBearbeiten set the mode, file, row and old template that Button2Click passes to
 * VorlageSpeichern. After a save, Vorlagen and GespeicherteZeile hold the result. The form-number
 * buttons drive the fields shown and their captions through FormularnummerAnwenden. An event
 * filter on the fields turns Enter into moving on and looks up the bank name when the focus leaves
 * the bank code.
 */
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
#include <utility>

#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "payments/bankleitzahlen.h"
#include "payments/blz_suche_fenster.h"
#include "payments/formularbausteine.h"
#include "payments/vorlagen_editor_modell.h"
#include "payments/zahlungsformular.h"
#include "platform/plattform.h"
#include "programm/umgebung.h"

namespace verdalo {

TUeberwBF::TUeberwBF(Fensterkontext& kontext, TBLZSucheF& suche, QWidget* parent)
    : QDialog(parent), k_(kontext), suche_(suche) {
    setObjectName("TUeberwBF");
    setWindowTitle("Überweisungsvorlagen erfassen / ändern");

    LFormularnummer = Beschriftung("Formularnummer:", "LFormularnummer", this);
    blockAnlegen(this, this);
    // No more characters than the template keeps.
    using K = TUeberwVorlage;
    // The limits follow the record's capacities, and Windows-1252 has one byte per character, so a
    // text typed up to its limit is not cut when stored.
    const std::pair<QLineEdit*, int> laengen[] = {
        {EAuftraggeberBank, decltype(K::AuftraggeberBank)::Kapazitaet},
        {EAuftraggeberBLZ, decltype(K::AuftraggeberBLZ)::Kapazitaet},
        {EEmpfaenger->lineEdit(), decltype(K::Empfaenger)::Kapazitaet},
        {EKontonr, decltype(K::Kontonr)::Kapazitaet},
        {EDMEUR, decltype(K::WaehrungText)::Kapazitaet},
        {EBetrag, decltype(K::BetragText)::Kapazitaet},
        {EVerwendung1, decltype(K::Verwendung1)::Kapazitaet},
        {EVerwendung2, decltype(K::Verwendung2)::Kapazitaet},
        {EAuftraggeber, decltype(K::Auftraggeber)::Kapazitaet},
        {EEigeneKontonr, decltype(K::EigeneKontonr)::Kapazitaet},
        {EAusfuehrungsdatum, decltype(K::Ausfuehrungsdatum)::Kapazitaet},
    };
    for (const auto& [feld, laenge] : laengen) feld->setMaxLength(laenge);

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

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Button2);
    knoepfe->addWidget(Button7);

    // From the top: the number row, the field grid, a stretch that keeps the buttons at the bottom
    // edge, and the buttons.
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(nummernzeile);
    haupt->addSpacing(6);
    haupt->addLayout(felderAnordnen());
    haupt->addStretch(1);
    haupt->addLayout(knoepfe);

    // idToggled also fires for the button being turned off. Only the button turned on applies its
    // number, so each change is applied once.
    connect(Nummerngruppe, &QButtonGroup::idToggled, this, [this](int nummer, bool an) {
        if (an) FormularnummerAnwenden(nummer);
    });
    connect(BitBtn1, &QToolButton::clicked, this, &TUeberwBF::BitBtn1Click);
    connect(Button2, &QPushButton::clicked, this, &TUeberwBF::Button2Click);
    connect(Button7, &QPushButton::clicked, this, &TUeberwBF::Button7Click);
    // Every field but EBank passes its key and focus events through eventFilter.
    for (QWidget* w : std::initializer_list<QWidget*>{EAuftraggeberBank, EAuftraggeberBLZ, EEmpfaenger, EKontonr, EBLZ,
                                                       EDMEUR, EBetrag, EVerwendung1, EVerwendung2, EAuftraggeber,
                                                       EEigeneKontonr, EAusfuehrungsdatum})
        w->installEventFilter(this);
    HilfetasteEinrichten(*this, [this] { k_.umgebung.plattform.hilfe("Scheck"); });
    TitelPlatzHalten(*this);

    EDMEUR->setText("DM");
    // Checking RB20 applies form 20's fields and captions through the connection above.
    RB20->setChecked(true);
    // The long captions stay until a number is chosen.
    beschriften(UeberweisungBeschriftung{});
}

int TUeberwBF::Formularnummer() const {
    // The first checked button among Formularnummern is returned; the exclusive group lets at most
    // one button be checked.
    for (int n : Formularnummern)
        if (knopfFuer(n)->isChecked()) return n;
    return 0;
}

void TUeberwBF::nummerWaehlen(int nummer) {
    // Checking the button that is already checked emits no toggle, so fields and captions stay as
    // they are. For example, a new template that starts on 20 again keeps the long captions.
    if (QRadioButton* r = knopfFuer(nummer)) {
        r->setChecked(true);
        return;
    }
    // A number of no form selects none.
    QButtonGroup* g = RB20->group();
    // An exclusive group never lets its checked button be unchecked, so exclusivity is lifted
    // while clearing. These toggles off do not reach FormularnummerAnwenden, so the previous
    // number's fields stay shown.
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons()) b->setChecked(false);
    g->setExclusive(true);
}

void TUeberwBF::FormularnummerAnwenden(int nummer) {
    sichtbarkeitAnwenden(SichtbarFuer(nummer));
    beschriften(BeschriftungFuer(nummer));
}

void TUeberwBF::NeueVorlage(const std::string& datei) {
    // Resetting these keeps an earlier template's row, data and save result from reaching
    // Button2Click or the caller.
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
    // alt_ is handed to VorlageSpeichern along with the edited fields.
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
    // Cleared first, so a failed lookup leaves the field empty instead of showing the previous
    // template's bank.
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
    // For the editable combo box, currentText is the typed recipient.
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
    // bank starts as the field's text and BanknameNachschlagen may overwrite it. Any message it
    // returns is shown, and the field is written back either way.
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
    // On success, the file's list and the stored row are kept for Vorlagen and GespeicherteZeile.
    vorlagen_ = std::move(g.liste);
    gespeichert_ = g.zeile;
    // Notes follow the success line, one per line, so two notes give a three-line message.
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
    // The second list is tried only when the first call returns false. Enter in EAusfuehrungsdatum
    // reaches Button2 without pressing it.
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
            // weiterZurWaehrung_ is set only while EBLZExit moves the focus, so that move does not
            // look up the bank a second time.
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
    // Events not handled here go on to QDialog, so the fields still receive them.
    return QDialog::eventFilter(o, e);
}

}  // namespace verdalo
