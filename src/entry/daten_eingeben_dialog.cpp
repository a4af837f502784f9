/*
 * Runs the dialog for entering a new booking in the mode held in Eingabemodus. The fields come
 * from the Buchungsfelder base and are driven through the Buchungsformular helper formular_. Each
 * programmatic show runs FormShow, which sets up the statement fields for the mode and then calls
 * EingabeZuruecksetzen to refill defaults and suggestions and set the focus. Both buttons go
 * through hinzufuegen, which emits TabellenGeaendert only when a record was added. After that, one
 * button resets the form for the next entry and the other accepts the dialog.
 */
#include "entry/daten_eingeben_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "entry/eingabe.h"
#include "fenster/qtext.h"
#include "programm/buchen.h"
#include "programm/fenstertexte.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "fenster/handler.h"
#include "platform/plattform.h"

namespace verdalo {

TdatenEingebenF::TdatenEingebenF(Fensterkontext& kontext, QWidget* parent)
    : QDialog(parent), k_(kontext), formular_(new Buchungsformular(kontext, *this, *this)) {
    setObjectName(QStringLiteral("TdatenEingebenF"));
    setWindowTitle(QStringLiteral("Daten eingeben ..."));
    BDatenHinzufuegenNotClose = new QPushButton(QStringLiteral("Nur Hinzufügen"), this);
    BDatenHinzufuegenNotClose->setObjectName("BDatenHinzufuegenNotClose");
    BDatenHinzufuegenClose = new QPushButton(QStringLiteral("Hinzufügen -> Schließen"), this);
    BDatenHinzufuegenClose->setObjectName("BDatenHinzufuegenClose");
    formular_->knoepfeSetzen({BDatenHinzufuegenNotClose, BDatenHinzufuegenClose}, BDatenHinzufuegenClose);

    connect(BDatenHinzufuegenNotClose, &QPushButton::clicked, this, &TdatenEingebenF::BDatenHinzufuegenNotCloseClick);
    connect(BDatenHinzufuegenClose, &QPushButton::clicked, this, &TdatenEingebenF::BDatenHinzufuegenCloseClick);
    // Typing a statement number and leaving the statement year both lead to the same date lookup
    // in EAuszugsnrChange.
    connect(EAuszugsnr, &QLineEdit::textChanged, this, &TdatenEingebenF::EAuszugsnrChange);
    connect(formular_, &Buchungsformular::EAuszugsjahrVerlassen, this, &TdatenEingebenF::EAuszugsnrChange);
    connect(formular_, &Buchungsformular::EAuszugsnrVerlassen, this, &TdatenEingebenF::EAuszugsnrExit);
    connect(formular_, &Buchungsformular::EWertdatumVerlassen, this, &TdatenEingebenF::EWertdatumExit);
}

void TdatenEingebenF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, so the fields are reset only when the dialog is opened by the program.
    if (!e->spontaneous()) FormShow();
}

void TdatenEingebenF::FormShow() {
    // The scoped Einrichtung marks the form as being set up. EAuszugsnrChange skips its lookup
    // while richtetEin() is true, so the clear() calls below start no date lookup.
    Buchungsformular::Einrichtung einrichtung(*formular_);
    setWindowTitle(QText(EingabeFenstertitel(Eingabemodus)));
    formular_->waehrungZuruecksetzen();
    const bool dauerauftrag = Eingabemodus == ModusDauerauftrag;
    // Statement fields are used with the setting on in every mode except planned, including
    // standing orders, where they carry the execution day and interval.
    const bool auszug = k_.zustand.einstellungen.AuszugsdatAn && Eingabemodus != ModusGeplant;
    EAuszugsnr->clear();
    EAuszugsdatum->clear();
    EAuszugsjahr->clear();
    Buchungsformular::aktivieren(EAuszugsnr, LAuszugsnr, auszug);
    Buchungsformular::aktivieren(EAuszugsdatum, LAuszugsdatum, auszug);
    Buchungsformular::aktivieren(EAuszugsjahr, LAus, auszug);
    // Executed bookings get today's statement date and the year list current, previous, next: for
    // 2024 that is 2024, 2023, 2025.
    if (auszug && !dauerauftrag) {
        const Eingabefelder v = EingabefelderVorbelegen(ModusGetaetigt, k_.zustand.einstellungen, formular_->heute());
        EAuszugsdatum->setText(QText(v.EAuszugsdatum));
        const int jahr = formular_->aktuellesJahr();
        formular_->jahreZeigen({jahr, jahr - 1, jahr + 1}, 0);
    }
    if (dauerauftrag) formular_->intervalleZeigen(1);
    EingabeZuruecksetzen();
    formular_->groesseAnpassen();
}

void TdatenEingebenF::EingabeZuruecksetzen() {
    Buchungsformular::Einrichtung einrichtung(*formular_);
    const Einstellungen& e = k_.zustand.einstellungen;
    const bool dauerauftrag = Eingabemodus == ModusDauerauftrag;
    // Only a standing order clears its execution day here; for executed bookings the statement
    // number, date and year stay for the next entry after "Nur Hinzufügen".
    if (dauerauftrag) EAuszugsnr->clear();
    const Eingabefelder v = EingabefelderVorbelegen(Eingabemodus, e, formular_->heute());
    EWertdatum->setText(QText(v.EWertdatum));
    formular_->vorschlaegeFuellen();
    EBuchungsdatum->clear();
    Buchungsformular::aktivieren(EBuchungsdatum, LBuchungsdatum,
                                 e.BuchungsdatAn && Eingabemodus != ModusGeplant && !dauerauftrag);
    EBetrag->clear();
    formular_->sollHabenZeigen(true);
    if (!dauerauftrag) {
        if (e.AuszugsdatAn && Eingabemodus != ModusGeplant)
            EAuszugsnr->setFocus();
        else
            EWertdatum->setFocus();
        formular_->beschriften(false);
        return;
    }
    // In standing-order mode the three statement fields are enabled whatever the setting, because
    // they hold the execution day and interval of the order.
    for (auto [feld, beschriftung] : {std::pair<QWidget*, QLabel*>{EAuszugsnr, LAuszugsnr},
                                      {EAuszugsdatum, LAuszugsdatum}, {EAuszugsjahr, LAus}})
        Buchungsformular::aktivieren(feld, beschriftung, true);
    EAuszugsdatum->clear();
    formular_->beschriften(true);
    EAuszugsnr->setFocus();
}

bool TdatenEingebenF::hinzufuegen() {
    // The lambda's result decides the outcome: errors go to fehlerZeigen, and hints are shown only
    // when a record was actually added.
    const bool hinzugefuegt = Ausfuehren(k_.umgebung.plattform, [&] {
        Eingabeergebnis erg = NeueBuchungEingeben(k_.zustand, k_.umgebung, Eingabemodus, formular_->felder());
        if (erg.fehler) formular_->fehlerZeigen(*erg.fehler);
        if (!erg.hinzugefuegt) return false;
        formular_->hinweiseZeigen(erg.hinweise);
        return true;
    });
    // On failure nothing is signalled and the typed fields stay as they were, so the user can
    // correct them.
    if (!hinzugefuegt) return false;
    emit TabellenGeaendert();
    return true;
}

void TdatenEingebenF::BDatenHinzufuegenNotCloseClick() {
    if (formular_->klickGesperrt()) return;
    // Keeps the dialog open and clears it for the next booking only after a successful add.
    if (hinzufuegen()) EingabeZuruecksetzen();
}

void TdatenEingebenF::BDatenHinzufuegenCloseClick() {
    if (formular_->klickGesperrt()) return;
    if (hinzufuegen()) accept();
}

void TdatenEingebenF::EWertdatumExit() { formular_->wertdatumVerlassen(Eingabemodus, FehlerEingabeErsteAusfuehrung); }

void TdatenEingebenF::EAuszugsnrExit() {
    // Only in standing-order mode is this field an execution day that needs checking (error 175).
    if (Eingabemodus == ModusDauerauftrag) formular_->ausfuehrungstagPruefen(FehlerEingabeAusfuehrungstag);
}

void TdatenEingebenF::EAuszugsnrChange() {
    // In standing-order mode the number field is an execution day, so there is no statement date
    // to look up.
    if (Eingabemodus == ModusDauerauftrag || formular_->richtetEin()) return;
    formular_->auszugsdatumNachschlagen(FehlerEingabeAuszugsdatumNachschlagen, "Registry Fehler");
}

void TdatenEingebenF::RBDMClick() { formular_->RBDMClick(); }
void TdatenEingebenF::RBEURClick() { formular_->RBEURClick(); }

}  // namespace verdalo
