/*
 * Runs the payment dialog: tabs for transfers, two kinds of cheque, stored templates and the
 * account data, all mirrored in the form record f_. Each action goes through schritt, which reads
 * every field into f_ with lesen, runs one payment rule on f_ and writes f_ back with zeigen.
 * While zeigen writes, zeigend_ keeps the change and focus handlers from starting steps of their
 * own. An event filter on the fields turns Enter into moving on and runs the lookups and saves
 * tied to leaving a field. Printing asks for release, shows a preview or writes a PDF, and only
 * after actual output books the payment and refreshes the template page.
 */
#include "payments/zahlungs_fenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "fenster/fensterhilfen.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "payments/blz_suche_fenster.h"
#include "payments/formulardruck.h"
#include "payments/quittungsdruck.h"
#include "payments/vorlagen_fenster.h"
#include "platform/plattform.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "programm/zahlungsverkehr.h"
#include "reports/druckerwahl.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {

namespace {

// Sets a text only when it differs, so that the cursor and the undo history of a field the
// program did not change stay as they were.
void Setzen(QLineEdit* e, const std::string& text) {
    const QString t = QText(text);
    if (e->text() != t) e->setText(t);
}

// The items are rebuilt only when they differ, because clear() would also reset the current text
// of the box.
void Setzen(QComboBox* c, const std::vector<std::string>& liste, const std::string& text) {
    QStringList l;
    for (const std::string& s : liste) l << QText(s);
    QStringList jetzt;
    for (int i = 0; i < c->count(); ++i) jetzt << c->itemText(i);
    if (jetzt != l) {
        c->clear();
        c->addItems(l);
    }
    const QString t = QText(text);
    // Set as edit text, so it may be a name that is not among the items.
    if (c->currentText() != t) c->setEditText(t);
}

void Setzen(QLabel* l, const std::string& text) { l->setText(QText(text)); }

// The field's text as UTF-8.
std::string Text(const QLineEdit* e) { return Utf8Text(e->text()); }

// Leaving a field: not when another window, a pop-up or the window's own closing takes the focus.
bool Verlassen(const QFocusEvent* e) {
    // Tab, backtab, mouse and other reasons all count as leaving.
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

}  // namespace

TUeberwF::TUeberwF(Fensterkontext& kontext, TBLZSucheF& suche, TUeberwBF& editor, QWidget* parent)
    : QDialog(parent), k_(kontext), suche_(suche) {
    setObjectName("TUeberwF");
    setWindowTitle("Überweisungen/Schecks drucken / Kontodaten verwalten");

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // Every tab stays in view, so the window is never narrower than its tabs.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideNone);
    // The tabs get no parent here; addTab gives them the tab widget.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    // The template page shares this window's context and the template editor; verbinden connects
    // its choice signal.
    TabSheet5 = new TVorlagenSeite(k_, editor);
    TabSheet5->setObjectName("TabSheet5");
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName("TabSheet4");
    // lesen and zeigen cast between tab index and Zahlungsseite, so this order must match the
    // values of that enum.
    PageControl1->addTab(TabSheet1, "Überweisungen");
    PageControl1->addTab(TabSheet2, "Verrechnungsschecks");
    PageControl1->addTab(TabSheet3, "Euroschecks");
    PageControl1->addTab(TabSheet5, "Gespeicherte Überweisungen");
    PageControl1->addTab(TabSheet4, "Kontodaten");

    // These create the field widgets that verbinden and the other handlers use, so they must run
    // first.
    ueberweisungAufbauen();
    verrechnungsscheckAufbauen();
    euroscheckAufbauen();
    kontodatenAufbauen();

    // The printer chooser stays hidden; Button2Click uses its setup button and ausgeben its
    // preview and PDF output.
    drucker_ = new Druckerwahl(QString(), k_, this);
    drucker_->setObjectName("Drucker");
    drucker_->hide();

    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(PageControl1);
    // The help key opens the same topic as the help buttons.
    HilfetasteEinrichten(*this, [this] { SpeedButton1Click(); });
    TitelPlatzHalten(*this);
    verbinden();
    // Fills the fields from the initial f_ before the first showing.
    zeigen();
    // Room for the transfer form's long captions beside its short fields.
    resize(QSize(900, 600).expandedTo(minimumSizeHint()));
}

TUeberwF::~TUeberwF() {
    // The fields go after this object; their focus changes must not reach it.
    for (QWidget* w : findChildren<QWidget*>()) w->removeEventFilter(this);
}

void TUeberwF::verbinden() {
    connect(BitBtn1, &QToolButton::clicked, this, &TUeberwF::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &TUeberwF::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TUeberwF::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &TUeberwF::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TUeberwF::Button7Click);
    connect(Button10, &QPushButton::clicked, this, &TUeberwF::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TUeberwF::Button11Click);
    // One printer-setup button per form tab, all with the same handler.
    for (QPushButton* b : {Button2, Button5, Button3}) connect(b, &QPushButton::clicked, this, &TUeberwF::Button2Click);
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        connect(b, &QPushButton::clicked, this, &TUeberwF::SpeedButton1Click);
    // Every close button rejects, which still saves the account data through done.
    for (QPushButton* b : {BSchliessen1, Button8, Button9, BSchliessen4})
        connect(b, &QPushButton::clicked, this, &QDialog::reject);
    // Entry i pairs the form and the receipt handler of the PDF button BPdf1, BPdf2 or BPdf3; each
    // of these buttons must already carry a menu.
    const std::array<std::pair<void (TUeberwF::*)(), void (TUeberwF::*)()>, 3> pdf{
        {{&TUeberwF::BPdf1Click, &TUeberwF::QuittungPdf1Click},
         {&TUeberwF::BPdf2Click, &TUeberwF::QuittungPdf2Click},
         {&TUeberwF::BPdf3Click, &TUeberwF::QuittungPdf3Click}}};
    const std::array<QPushButton*, 3> pdfKnoepfe{BPdf1, BPdf2, BPdf3};
    for (std::size_t i = 0; i < 3; ++i) {
        QMenu* m = pdfKnoepfe[i]->menu();
        m->addAction("Formular als PDF speichern ...", this, pdf[i].first);
        m->addAction("Quittung als PDF speichern ...", this, pdf[i].second);
    }

    // activated comes from a user choice; zeigend_ keeps a write-back from starting another step.
    connect(EEmpfaenger, &QComboBox::activated, this, [this] {
        if (!zeigend_) EEmpfaengerClick();
    });
    connect(EEmpfaenger1, &QComboBox::activated, this, [this] {
        if (!zeigend_) EEmpfaenger1Click();
    });
    // Cheque amounts and currencies are typed in upper case.
    for (QLineEdit* e : {xEDMEUR, xEBetrag, EWaehrungE, EBetragE})
        connect(e, &QLineEdit::textEdited, this, [e](const QString& text) {
            // Changed text is written back with the cursor kept in place: typing "a" in "12" with
            // the cursor at 3 gives "12A" and cursor 3; min guards a shorter result.
            const QString gross = QText(ScheckText(Utf8Text(text)));
            if (gross == text) return;
            const int stelle = e->cursorPosition();
            e->setText(gross);
            e->setCursorPosition(std::min(stelle, static_cast<int>(gross.size())));
        });
    // textChanged also fires when zeigen sets the text, so the guard is needed here.
    connect(xEBetrag, &QLineEdit::textChanged, this, [this] {
        if (!zeigend_) xEBetragChange();
    });
    connect(EBetragE, &QLineEdit::textChanged, this, [this] {
        if (!zeigend_) EBetragEChange();
    });
    connect(TabSheet5, &TVorlagenSeite::VorlageGewaehlt, this, &TUeberwF::VorlageGewaehlt);

    // Each field sends its key and focus events through eventFilter; the destructor removes the
    // filter again.
    for (QWidget* w : std::initializer_list<QWidget*>{
             EAuftraggeberBank, EAuftraggeberBLZ, EEmpfaenger, EKontonr, EBLZ, EBank, EDMEUR, EBetrag, EVerwendung1,
             EVerwendung2, EAuftraggeber, EEigeneKontonr, EAusfuehrungsdatum, xEDMEUR, xEBetrag, EEmpfaenger1,
             EEmpfaenger2, EEmpfaenger3, EEmpfaenger4, EOrt, EDatum, EWaehrungE, EBetragE, EEmpfaengerE, EOrtE,
             EDatumE, EKontoinhaber, EKontonummer, EBankleitzahl, EInstitut, EeigenerOrt, EKontobezeichnung})
        w->installEventFilter(this);
}

// Only remembered; the next FormShow applies it and resets it.
void TUeberwF::SeiteWaehlen(Zahlungsseite s) { startseite_ = s; }

void TUeberwF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events from the window system, such as restoring from minimized, do not
    // reload the form.
    if (!e->spontaneous()) FormShow();
}

void TUeberwF::FormShow() {
    // Printers and templates are read before the form is filled from the program state.
    drucker_->fuellen();
    TabSheet5->VorlagenLaden();
    schritt([this] { ZahlungsfensterZeigen(k_.zustand, k_.umgebung, f_); });
    f_.seite = startseite_;
    // Later showings open on transfers unless SeiteWaehlen is called again.
    startseite_ = Zahlungsseite::Ueberweisungen;
    zeigen();
    // The cursor starts in the first field of the chosen tab.
    switch (f_.seite) {
        case Zahlungsseite::Ueberweisungen: EEmpfaenger->setFocus(Qt::OtherFocusReason); break;
        case Zahlungsseite::Verrechnungsschecks: xEDMEUR->setFocus(Qt::OtherFocusReason); break;
        case Zahlungsseite::Euroschecks: EWaehrungE->setFocus(Qt::OtherFocusReason); break;
        case Zahlungsseite::GespeicherteUeberweisungen: TabSheet5->SUeberw->setFocus(Qt::OtherFocusReason); break;
        case Zahlungsseite::Kontodaten: EKontoinhaber->setFocus(Qt::OtherFocusReason); break;
    }
}

void TUeberwF::done(int r) {
    // Account data is saved on every close, whether accepted or rejected.
    EKontoinhaberExit();  // FormClose
    QDialog::done(r);
}

void TUeberwF::lesen() {
    Zahlungsformular& f = f_;
    f.EAuftraggeberBank = Text(EAuftraggeberBank);
    f.EAuftraggeberBLZ = Text(EAuftraggeberBLZ);
    // The box's current text, which may have been typed rather than chosen.
    f.EEmpfaenger = Utf8Text(EEmpfaenger->currentText());
    f.EKontonr = Text(EKontonr);
    f.EBLZ = Text(EBLZ);
    f.EBank = Text(EBank);
    f.EDMEUR = Text(EDMEUR);
    f.EBetrag = Text(EBetrag);
    f.EVerwendung1 = Text(EVerwendung1);
    f.EVerwendung2 = Text(EVerwendung2);
    f.EAuftraggeber = Text(EAuftraggeber);
    f.EEigeneKontonr = Text(EEigeneKontonr);
    f.EAusfuehrungsdatum = Text(EAusfuehrungsdatum);
    f.CBAnschriftweitergabe = CBAnschriftweitergabe->isChecked();
    f.CBUeberwSave = CBUeberwSave->isChecked();

    f.xEDMEUR = Text(xEDMEUR);
    f.xEBetrag = Text(xEBetrag);
    f.EEmpfaenger1 = Utf8Text(EEmpfaenger1->currentText());
    f.EEmpfaenger2 = Text(EEmpfaenger2);
    f.EEmpfaenger3 = Text(EEmpfaenger3);
    f.EEmpfaenger4 = Text(EEmpfaenger4);
    f.EOrt = Text(EOrt);
    f.EDatum = Text(EDatum);

    f.EWaehrungE = Text(EWaehrungE);
    f.EBetragE = Text(EBetragE);
    f.EEmpfaengerE = Text(EEmpfaengerE);
    f.EOrtE = Text(EOrtE);
    f.EDatumE = Text(EDatumE);

    f.EKontoinhaber = Text(EKontoinhaber);
    f.EKontonummer = Text(EKontonummer);
    f.EBankleitzahl = Text(EBankleitzahl);
    f.EInstitut = Text(EInstitut);
    f.EeigenerOrt = Text(EeigenerOrt);
    f.EKontobezeichnung = Text(EKontobezeichnung);

    // currentIndex is -1 when no tab is current; that is read as the first page.
    f.seite = static_cast<Zahlungsseite>(std::max(PageControl1->currentIndex(), 0));
}

void TUeberwF::zeigen() {
    // The old value is restored, so a zeigen nested in another one (the error handler inside
    // schritt) does not clear the flag early.
    const bool vorher = zeigend_;
    zeigend_ = true;
    const Zahlungsformular& f = f_;
    // knopfFuer may give no button for a number; then no radio button changes.
    if (QRadioButton* r = knopfFuer(f.Formularnummer)) r->setChecked(true);

    sichtbarkeitAnwenden(f.sichtbar);
    beschriften(f.beschriftung);

    Setzen(EAuftraggeberBank, f.EAuftraggeberBank);
    Setzen(EAuftraggeberBLZ, f.EAuftraggeberBLZ);
    Setzen(EEmpfaenger, f.EEmpfaengerListe, f.EEmpfaenger);
    Setzen(EKontonr, f.EKontonr);
    Setzen(EBLZ, f.EBLZ);
    Setzen(EBank, f.EBank);
    Setzen(EDMEUR, f.EDMEUR);
    Setzen(EBetrag, f.EBetrag);
    Setzen(EVerwendung1, f.EVerwendung1);
    Setzen(EVerwendung2, f.EVerwendung2);
    Setzen(EAuftraggeber, f.EAuftraggeber);
    Setzen(EEigeneKontonr, f.EEigeneKontonr);
    Setzen(EAusfuehrungsdatum, f.EAusfuehrungsdatum);
    CBAnschriftweitergabe->setChecked(f.CBAnschriftweitergabe);
    CBUeberwSave->setChecked(f.CBUeberwSave);

    Setzen(xEDMEUR, f.xEDMEUR);
    Setzen(xEBetrag, f.xEBetrag);
    Setzen(Label15, f.Label15);
    Setzen(EEmpfaenger1, f.EEmpfaenger1Liste, f.EEmpfaenger1);
    Setzen(EEmpfaenger2, f.EEmpfaenger2);
    Setzen(EEmpfaenger3, f.EEmpfaenger3);
    Setzen(EEmpfaenger4, f.EEmpfaenger4);
    Setzen(EOrt, f.EOrt);
    Setzen(EDatum, f.EDatum);

    Setzen(EWaehrungE, f.EWaehrungE);
    Setzen(EBetragE, f.EBetragE);
    Setzen(Label21, f.Label21);
    Setzen(EEmpfaengerE, f.EEmpfaengerE);
    Setzen(EOrtE, f.EOrtE);
    Setzen(EDatumE, f.EDatumE);

    Setzen(EKontoinhaber, f.EKontoinhaber);
    Setzen(EKontonummer, f.EKontonummer);
    Setzen(EBankleitzahl, f.EBankleitzahl);
    Setzen(EInstitut, f.EInstitut);
    Setzen(EeigenerOrt, f.EeigenerOrt);
    Setzen(EKontobezeichnung, f.EKontobezeichnung);

    // The tab is set last, after all fields hold their values.
    PageControl1->setCurrentIndex(static_cast<int>(f.seite));
    zeigend_ = vorher;
}

void TUeberwF::schritt(const std::function<void()>& s) {
    // Fields go into f_ first, so the step sees what the user typed; after a failure f_ is written
    // back too, so the form shows whatever the step left.
    lesen();
    Ausfuehren(k_.umgebung.plattform, s, [this] { zeigen(); });
    zeigen();
}

void TUeberwF::RBClick(int nummer) {
    schritt([&] { FormularnummerWaehlen(k_.zustand, k_.umgebung, f_, nummer); });
}

void TUeberwF::EEmpfaengerClick() {
    schritt([this] { UeberweisungsempfaengerWaehlen(k_.zustand, k_.umgebung, f_); });
    // Remembered so the following focus-out sees no change and does not look the recipient up
    // again.
    empfaengerBeimBetreten_ = EEmpfaenger->currentText();
}

void TUeberwF::EEmpfaenger1Click() {
    schritt([this] { ScheckempfaengerWaehlen(k_.zustand, k_.umgebung, f_); });
    empfaenger1BeimBetreten_ = EEmpfaenger1->currentText();
}

void TUeberwF::blzVerlassen(bool weiterZurWaehrung) {
    schritt([this] { BankleitzahlVerlassen(k_.zustand, k_.umgebung, f_); });
    if (!weiterZurWaehrung) return;
    // While set, the focus-out of EBLZ caused by the next line is ignored; without it leaving EBLZ
    // would call blzVerlassen again.
    weiterZurWaehrung_ = true;
    EDMEUR->setFocus(Qt::TabFocusReason);
    weiterZurWaehrung_ = false;
}

void TUeberwF::EBLZExit() { blzVerlassen(true); }

void TUeberwF::EBankleitzahlExit() {
    schritt([this] { KontoBankleitzahlVerlassen(k_.zustand, k_.umgebung, f_); });
}

void TUeberwF::BitBtn1Click() {
    // Only while this window asked for it: the search window serves the template editor too.
    const auto verbindung = connect(&suche_, &TBLZSucheF::BLZGewaehlt, this, [this](const QString& blz) {
        // Spaces are cut off; EBLZExit then looks the bank up and moves on to the currency.
        EBLZ->setText(blz.trimmed());
        EBLZExit();
    });
    k_.fenster.modalZeigen(suche_);
    // Removed once the modal search window has returned.
    disconnect(verbindung);
}

void TUeberwF::xEBetragChange() {
    // Only this field is read and only Label15 written, so typing in other fields is not
    // disturbed.
    f_.xEBetrag = Text(xEBetrag);
    VerrechnungsscheckBetragGeaendert(f_);
    Setzen(Label15, f_.Label15);
}

void TUeberwF::EBetragEChange() {
    f_.EBetragE = Text(EBetragE);
    EuroscheckBetragGeaendert(f_);
    Setzen(Label21, f_.Label21);
}

void TUeberwF::EKontoinhaberExit() {
    // Without an open account the data would belong to none.
    if (k_.zustand.Kontodatei.empty()) return;
    // A store that cannot be written leaves the data in force for this run, silently.
    schritt([this] { KontodatenSpeichern(k_.zustand, k_.umgebung, f_); });
}

void TUeberwF::VorlageGewaehlt(const TUeberwVorlage& v) {
    // VorlageUebernehmen copies the template into f_, and schritt writes it into the fields.
    schritt([&] { VorlageUebernehmen(k_.zustand, k_.umgebung, f_, v); });
    // The form is filled in, ready to print.
    Button1->setFocus(Qt::OtherFocusReason);
}

void TUeberwF::SpeedButton1Click() { k_.umgebung.plattform.hilfe("Scheck"); }

void TUeberwF::Button2Click() {
    // Without a printer there is nothing to set up; the pages still go to the preview and to PDF.
    if (!drucker_->Button1->isEnabled()) {
        k_.umgebung.plattform.meldung(
            "Es ist kein Drucker eingerichtet. Mit „Drucken“ sehen Sie das Formular in der Vorschau, "
            "„Als PDF speichern ...“ schreibt es in eine PDF-Datei.");
        return;
    }
    drucker_->Button1Click();
}

bool TUeberwF::ausgeben(const QString& titel, const std::function<void(Druckflaeche&)>& zeichnen, bool alsPdf) {
    // PDF goes straight to a file; otherwise the preview decides, and true means the page went
    // out.
    return alsPdf ? drucker_->alsPdf(zeichnen) : drucker_->vorschau(this, titel, zeichnen);
}

void TUeberwF::formularDrucken(const char* titel, Freigeben freigeben, Seite seite, Gedruckt gedruckt, bool alsPdf) {
    Plattform& p = k_.umgebung.plattform;
    lesen();
    Druckfreigabe g;
    // A failed release has already been reported; Druckumfang::Nichts stops without a message.
    if (!Ausfuehren(p, [&] { g = freigeben(k_.zustand, k_.umgebung, f_); })) return;
    if (g.umfang == Druckumfang::Nichts) return;
    // The preview draws the page as often as it likes; it goes out only when the user prints
    // from it. Closed without printing, nothing follows: no booking, no recipient, no template.
    if (!ausgeben(QText(titel), [&](Druckflaeche& d) { seite(k_.zustand, f_, d); }, alsPdf)) return;
    Formulardruck r;
    const bool ok = Ausfuehren(p, [&] { r = gedruckt(k_.zustand, k_.umgebung, f_, g); }, [this] {
        // A booking that failed may have left what came before it (the recipient).
        zeigen();
    });
    zeigen();
    // Follow-ups only when the booking step succeeded.
    if (ok) nachDemDruck(r);
}

void TUeberwF::nachDemDruck(const Formulardruck& r) {
    // Lets other windows refresh after a booking changed the tables.
    if (r.gebucht) emit TabellenGeaendert();
    // A template stored by the print is appended, so the last row is selected.
    if (r.vorlagen) TabSheet5->VorlagenZeigen(*r.vorlagen, r.vorlagen->size());
    if (r.hinweise.empty()) return;
    // The notes come after this sentence, one per line.
    std::string text = "Das Formular ist gedruckt und als geplante Buchung eingetragen.";
    for (const std::string& h : r.hinweise) text += "\n" + h;
    k_.umgebung.plattform.meldung(text);
}

void TUeberwF::quittungDrucken(const char* titel, void (*zeichnen)(Druckflaeche&, const Zahlungsformular&),
                               bool alsPdf) {
    lesen();
    // A receipt needs no release and books nothing, so the result is not used.
    ausgeben(QText(titel), [&](Druckflaeche& d) { zeichnen(d, f_); }, alsPdf);
}

namespace {

// Plain functions matching the pointer type that quittungDrucken takes.
void Ueberweisungsquittung(Druckflaeche& d, const Zahlungsformular& f) { UeberweisungsquittungDrucken(d, f); }
void Verrechnungsscheckquittung(Druckflaeche& d, const Zahlungsformular& f) {
    VerrechnungsscheckquittungDrucken(d, f);
}
void Euroscheckquittung(Druckflaeche& d, const Zahlungsformular& f) { EuroscheckquittungDrucken(d, f); }

}  // namespace

void TUeberwF::Button1Click() {
    // Each print button and its PDF entry pass the same three steps and differ only in alsPdf.
    formularDrucken("Überweisung", UeberweisungFreigeben, UeberweisungSeite, UeberweisungGedruckt, false);
}
void TUeberwF::Button4Click() {
    formularDrucken("Verrechnungsscheck", VerrechnungsscheckFreigeben, VerrechnungsscheckSeite,
                    VerrechnungsscheckGedruckt, false);
}
void TUeberwF::Button6Click() {
    formularDrucken("Euroscheck", EuroscheckFreigeben, EuroscheckSeite, EuroscheckGedruckt, false);
}
void TUeberwF::BPdf1Click() {
    formularDrucken("Überweisung", UeberweisungFreigeben, UeberweisungSeite, UeberweisungGedruckt, true);
}
void TUeberwF::BPdf2Click() {
    formularDrucken("Verrechnungsscheck", VerrechnungsscheckFreigeben, VerrechnungsscheckSeite,
                    VerrechnungsscheckGedruckt, true);
}
void TUeberwF::BPdf3Click() {
    formularDrucken("Euroscheck", EuroscheckFreigeben, EuroscheckSeite, EuroscheckGedruckt, true);
}
void TUeberwF::Button7Click() { quittungDrucken("Quittung der Überweisung", Ueberweisungsquittung, false); }
void TUeberwF::Button10Click() {
    quittungDrucken("Quittung des Verrechnungsschecks", Verrechnungsscheckquittung, false);
}
void TUeberwF::Button11Click() { quittungDrucken("Quittung des Euroschecks", Euroscheckquittung, false); }
void TUeberwF::QuittungPdf1Click() { quittungDrucken("Quittung der Überweisung", Ueberweisungsquittung, true); }
void TUeberwF::QuittungPdf2Click() {
    quittungDrucken("Quittung des Verrechnungsschecks", Verrechnungsscheckquittung, true);
}
void TUeberwF::QuittungPdf3Click() { quittungDrucken("Quittung des Euroschecks", Euroscheckquittung, true); }

void TUeberwF::enterWeiter(QWidget* von) {
    // EBLZ is handled before the chains below, which would otherwise send its focus elsewhere.
    if (von == EBLZ) {
        // On to EBank; leaving EBLZ looks the bank up and goes on to EDMEUR.
        EBank->setFocus(Qt::TabFocusReason);
        return;
    }
    // Each chain ends in its tab's main button.
    FokusWeiter({EAuftraggeberBank, EAuftraggeberBLZ, EEmpfaenger, EKontonr, EBLZ}, von, *this) ||
        FokusWeiter({EDMEUR, EBetrag, EVerwendung1, EVerwendung2, EAuftraggeber, EEigeneKontonr, EAusfuehrungsdatum,
                     Button1},
                    von, *this) ||
        FokusWeiter({xEDMEUR, xEBetrag, EEmpfaenger1, EEmpfaenger2, EEmpfaenger3, EEmpfaenger4, EOrt, EDatum, Button4},
                    von, *this) ||
        FokusWeiter({EWaehrungE, EBetragE, EEmpfaengerE, EOrtE, EDatumE, Button6}, von, *this) ||
        FokusWeiter({EKontoinhaber, EKontonummer, EBankleitzahl, EInstitut, EeigenerOrt, EKontobezeichnung}, von,
                    *this);
}

bool TUeberwF::eventFilter(QObject* o, QEvent* e) {
    // Enter moves on and never prints.
    if (enter_.behandeln(o, e, [this](QWidget* feld) { enterWeiter(feld); })) return true;
    switch (e->type()) {
        case QEvent::FocusIn:
            // The text on entering is kept so that leaving can tell whether the user changed it.
            if (o == EEmpfaenger) empfaengerBeimBetreten_ = EEmpfaenger->currentText();
            if (o == EEmpfaenger1) empfaenger1BeimBetreten_ = EEmpfaenger1->currentText();
            break;
        case QEvent::FocusOut: {
            const auto* f = static_cast<QFocusEvent*>(e);
            // Focus changes caused by writing back or by other windows start no step.
            if (zeigend_ || !Verlassen(f)) break;
            if (o == EBLZ) {
                // The move made by blzVerlassen itself.
                if (weiterZurWaehrung_) break;
                // Going on by keyboard continues at the currency; a click elsewhere stays where it went.
                blzVerlassen(f->reason() == Qt::TabFocusReason);
            } else if (o == EEmpfaenger) {
                // Only a name the user changed brings its remembered account: the fields of a
                // template stay when the name is merely passed through.
                if (EEmpfaenger->currentText() == empfaengerBeimBetreten_) break;
                schritt([this] { UeberweisungsempfaengerVerlassen(k_.zustand, k_.umgebung, f_); });
                empfaengerBeimBetreten_ = EEmpfaenger->currentText();
            } else if (o == EEmpfaenger1) {
                if (EEmpfaenger1->currentText() == empfaenger1BeimBetreten_) break;
                schritt([this] { ScheckempfaengerVerlassen(k_.zustand, k_.umgebung, f_); });
                empfaenger1BeimBetreten_ = EEmpfaenger1->currentText();
            } else if (o == EBankleitzahl) {
                // Leaving the bank code of the account tab runs its own lookup.
                EBankleitzahlExit();
            } else if (o == EKontoinhaber || o == EKontonummer || o == EInstitut || o == EeigenerOrt ||
                       o == EKontobezeichnung) {
                // Leaving any of these account fields saves the account data.
                EKontoinhaberExit();
            }
            break;
        }
        default: break;
    }
    // All other events go on as usual.
    return QDialog::eventFilter(o, e);
}

}  // namespace verdalo
