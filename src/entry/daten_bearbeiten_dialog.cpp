/*
 * TDatenBearbeitenF loads one record into the shared booking controls, lets the user change it and
 * writes it back with BuchungAendern. The constructor has a Buchungsformular build the controls
 * into this dialog and its Buchungsfelder base, then connects the form's leave signals to the exit
 * handlers here. Each show by the program runs BearbeitungEinrichten, which finds the record for
 * Bearbeitungsmodus and Zeile, enables and fills the fields and keeps the amount text shown. The
 * change button converts the typed fields against the stored record and that text; on success it
 * emits TabellenGeaendert and accepts.
 */
#include "entry/daten_bearbeiten_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <string>

#include "basis/datum.h"
#include "entry/eingabe.h"
#include "programm/buchen.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "basis/zahlenformat.h"
#include "basis/zeichensatz.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "platform/plattform.h"

namespace verdalo {

TDatenBearbeitenF::TDatenBearbeitenF(Fensterkontext& kontext, QWidget* parent)
    : QDialog(parent), k_(kontext), formular_(new Buchungsformular(kontext, *this, *this)) {
    setObjectName(QStringLiteral("TDatenBearbeitenF"));
    setWindowTitle(QStringLiteral("Daten bearbeiten ..."));
    BDatenHinzufuegen = new QPushButton(QStringLiteral("Daten ändern"), this);
    BDatenHinzufuegen->setObjectName("BDatenHinzufuegen");
    // The change button is the only extra button and also the target of Enter on EBetrag.
    formular_->knoepfeSetzen({BDatenHinzufuegen}, BDatenHinzufuegen);

    connect(BDatenHinzufuegen, &QPushButton::clicked, this, &TDatenBearbeitenF::BDatenHinzufuegenClick);
    connect(formular_, &Buchungsformular::EAuszugsjahrVerlassen, this, &TDatenBearbeitenF::EAuszugsjahrExit);
    connect(formular_, &Buchungsformular::EAuszugsnrVerlassen, this, &TDatenBearbeitenF::EAuszugsnrExit);
    connect(formular_, &Buchungsformular::EWertdatumVerlassen, this, &TDatenBearbeitenF::EWertdatumExit);
}

void TDatenBearbeitenF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // only a show by the program resets the fields, so typed input survives.
    if (!e->spontaneous()) BearbeitungEinrichten();
}

void TDatenBearbeitenF::BearbeitungEinrichten() {
    // Lives to the end of the function, so no lookup, check or conversion reacts to the fields
    // filled below.
    Buchungsformular::Einrichtung einrichtung(*formular_);
    Programmzustand& z = k_.zustand;
    const Einstellungen& e = z.einstellungen;
    formular_->waehrungZuruecksetzen();

    // The executed grid lists the start balance too; its row is edited as mode 0.
    const std::uint8_t gesucht = Bearbeitungsmodus == ModusStartwert ? static_cast<std::uint8_t>(ModusGetaetigt)
                                                                     : Bearbeitungsmodus;
    slot_ = SlotFuerModus(z, gesucht, Zeile);
    if (gesucht == ModusGetaetigt)
        Bearbeitungsmodus = slot_ != 0 && z.Buchungen[slot_].Satzart == SatzStartwert ? ModusStartwert : ModusGetaetigt;
    const std::uint8_t m = Bearbeitungsmodus;
    const bool getaetigt = m == ModusGetaetigt || m == ModusVerschieben;
    const bool auszug = e.AuszugsdatAn;
    // A slot of 0 means no record was found; the fields are then derived from an empty TBuchung.
    const TBuchung b = slot_ != 0 ? z.Buchungen[slot_] : TBuchung{};

    EAuszugsnr->clear();
    Buchungsformular::aktivieren(EAuszugsnr, LAuszugsnr, auszug && (getaetigt || m == ModusDauerauftrag));
    EAuszugsjahr->clear();
    Buchungsformular::aktivieren(EAuszugsjahr, LAus, (auszug && getaetigt) || m == ModusDauerauftrag);
    const int jahr = formular_->aktuellesJahr();
    // A move offers last, current and next year with the current shown; an executed booking shows
    // the record's own year first, followed by the year before and after.
    if (m == ModusVerschieben)
        formular_->jahreZeigen({jahr - 1, jahr, jahr + 1}, 1);
    else if (auszug && m == ModusGetaetigt)
        formular_->jahreZeigen({b.Auszugsjahr, b.Auszugsjahr - 1, b.Auszugsjahr + 1}, 0);
    EAuszugsdatum->clear();
    Buchungsformular::aktivieren(EAuszugsdatum, LAuszugsdatum, auszug && getaetigt);
    EWertdatum->clear();
    EBuchungsdatum->clear();
    EBetrag->clear();
    // The start balance view shows only sign and amount, so suggestions and booking date are left
    // alone.
    if (m != ModusStartwert) {
        formular_->vorschlaegeFuellen();
        Buchungsformular::aktivieren(EBuchungsdatum, LBuchungsdatum, e.BuchungsdatAn && getaetigt);
    }
    feldwerteZeigen(b);

    formular_->startwertAnsicht(m == ModusStartwert);
    if (m == ModusStartwert) {
        setWindowTitle(QStringLiteral("Startguthaben bearbeiten ..."));
        BDatenHinzufuegen->setText(QStringLiteral("Startwert ändern"));
        EBetrag->setFocus();
    } else {
        const bool verschieben = m == ModusVerschieben;
        setWindowTitle(verschieben ? QStringLiteral("Daten verschieben ...") : QStringLiteral("Daten bearbeiten ..."));
        BDatenHinzufuegen->setText(verschieben ? QStringLiteral("Verschieben") : QStringLiteral("Ändern"));
        // The user enters the statement data and booking date of the executed booking.
        if (verschieben) {
            EAuszugsnr->clear();
            EAuszugsdatum->clear();
            if (e.BuchungsdatAn) EBuchungsdatum->clear();
        }
        formular_->beschriften(m == ModusDauerauftrag);
        // Focus goes to the first field the user can type in.
        if (m == ModusDauerauftrag || EAuszugsnr->isEnabled())
            EAuszugsnr->setFocus();
        else
            EWertdatum->setFocus();
    }
    formular_->groesseAnpassen();
}

void TDatenBearbeitenF::feldwerteZeigen(const TBuchung& b) {
    const std::uint8_t m = Bearbeitungsmodus;
    const Eingabefelder f = BearbeitungsfelderAusSatz(b, m, k_.zustand.einstellungen);
    // Fields the mode does not show stay as the set-up left them.
    auto zeigen = [](QLineEdit* feld, const std::string& text) {
        if (!text.empty()) feld->setText(QText(text));
    };
    zeigen(EAuszugsnr, f.EAuszugsnr);
    zeigen(EAuszugsdatum, f.EAuszugsdatum);
    if (m == ModusDauerauftrag) formular_->intervalleZeigen(b.Auszugsjahr);
    if (m != ModusStartwert) {
        zeigen(EWertdatum, f.EWertdatum);
        EBuchungsart->setEditText(QText(f.EBuchungsart));
        EAbsender->setEditText(QText(f.EAbsender));
        EVerwendungszweck->setEditText(QText(f.EVerwendungszweck));
        zeigen(EBuchungsdatum, f.EBuchungsdatum);
    }
    formular_->sollHabenZeigen(f.haben);
    // The field is in the base currency, "DM" being checked.
    EBetrag->setText(QText(f.EBetrag));
    gezeigterBetrag_ = f.EBetrag;
}

void TDatenBearbeitenF::BDatenHinzufuegenClick() {
    erfolg_ = false;
    // erfolg_ is reset first, so a click blocked by a failed field check reports no change.
    if (formular_->klickGesperrt()) return;
    // A move converts as an executed booking and becomes one.
    if (Bearbeitungsmodus == ModusVerschieben) Bearbeitungsmodus = ModusGetaetigt;
    Programmzustand& z = k_.zustand;
    Plattform& p = k_.umgebung.plattform;
    // Slot 0 or a slot past the record count means the row no longer maps to a record; nothing is
    // written.
    if (slot_ == 0 || slot_ > z.Anzahl) {
        p.allgemeinerFehler("Die Buchung in Zeile " + std::to_string(Zeile) +
                            " ist nicht mehr in der Tabelle; es wurde nichts geändert.");
        return;
    }
    const bool geaendert = Ausfuehren(p, [&] {
        Umwandlung erg =
            BearbeitungUebernehmen(z, k_.umgebung, Bearbeitungsmodus, formular_->felder(), z.Buchungen[slot_],
                                   gezeigterBetrag_);
        // No record without an error means nothing to store and nothing to show; the dialog stays
        // open either way.
        if (erg.fehler || !erg.satz) {
            if (erg.fehler) formular_->fehlerZeigen(*erg.fehler);
            return false;
        }
        TBuchung satz = *erg.satz;
        // The stored kind follows the current mode, so a move, already turned into mode 1 above,
        // is saved as an executed booking.
        satz.Satzart = Bearbeitungsmodus;
        BuchungAendern(z, k_.umgebung, slot_, satz);
        formular_->hinweiseZeigen(erg.hinweise);
        return true;
    });
    if (!geaendert) return;
    erfolg_ = true;
    emit TabellenGeaendert();
    accept();
}

void TDatenBearbeitenF::EAuszugsjahrExit() {
    // In standing-order mode the year box holds interval texts, so no statement date can be looked
    // up.
    if (Bearbeitungsmodus == ModusDauerauftrag || formular_->richtetEin()) return;
    formular_->auszugsdatumNachschlagen(FehlerBearbeitungAuszugsdatumNachschlagen, "Registry-Fehler");
}

void TDatenBearbeitenF::EAuszugsnrExit() {
    // Only a standing order uses the number field as execution day and checks it on leaving.
    if (Bearbeitungsmodus == ModusDauerauftrag) formular_->ausfuehrungstagPruefen(FehlerBearbeitungAusfuehrungstag);
}

void TDatenBearbeitenF::EWertdatumExit() { formular_->wertdatumVerlassen(Bearbeitungsmodus, FehlerBearbeitungErsteAusfuehrung); }

void TDatenBearbeitenF::RBDMClick() { formular_->RBDMClick(); }
void TDatenBearbeitenF::RBEURClick() { formular_->RBEURClick(); }

}  // namespace verdalo
