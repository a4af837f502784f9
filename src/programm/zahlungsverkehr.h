#pragma once
// The payment forms window's steps that reach beyond its fields: the remembered recipients
// in the settings store, the bank code list, printing a form and booking it as a planned
// booking, storing it as a template, and saving the account holder data. The window and
// verdalo-cli both call these, so both behave the same.

#include <optional>
#include <string>
#include <vector>

#include "payments/vorlage_satz.h"
#include "payments/zahlungsformular.h"
#include "settings/einstellungen.h"

namespace verdalo {

struct Programmzustand;
struct Umgebung;
class Druckflaeche;

// Where recipients are remembered: one sub-key per name.
inline constexpr const char* UeberweisungsempfaengerSchluessel = "SOFTWARE\\Quendar\\Verdalo\\Ueberw";
inline constexpr const char* ScheckempfaengerSchluessel = "SOFTWARE\\Quendar\\Verdalo\\Scheck";

// "Registry-Fehler" when the store fails; the step goes on without it.
inline constexpr int FehlerScheckempfaengerLesen = 26581;
inline constexpr int FehlerUeberweisungsempfaenger = 26586;  // remembering or reading
inline constexpr int FehlerScheckempfaengerMerken = 26587;
inline constexpr int FehlerUeberweisungsempfaengerListe = 26588;
inline constexpr int FehlerScheckempfaengerListe = 26589;

// FormShow: the holder data of the open account, today from the clock, the remembered
// recipients of both lists (errors 26588, 26589), then form number 20 (RB20 and the setting
// "20" follow). The template list is the template tab's own.
void ZahlungsfensterZeigen(Programmzustand& z, Umgebung& u, Zahlungsformular& f);

// RB05Click .. RB51Click; RB20 and the setting "20" follow the choice. A missing bank code
// list (number 51) is shown as general error, the bank field then stays as it was.
void FormularnummerWaehlen(Programmzustand& z, Umgebung& u, Zahlungsformular& f, int nummer);

// EBLZExit: the bank name of EBLZ into EBank. EBankleitzahlExit: of EBankleitzahl into EInstitut.
// A missing list is shown as general error; the field stays as it was.
void BankleitzahlVerlassen(Programmzustand& z, Umgebung& u, Zahlungsformular& f);
void KontoBankleitzahlVerlassen(Programmzustand& z, Umgebung& u, Zahlungsformular& f);

// EEmpfaengerClick: the remembered account number, bank code and bank of the name in
// EEmpfaenger; a name not remembered empties them (error 26586 when the store fails).
void UeberweisungsempfaengerWaehlen(Programmzustand& z, Umgebung& u, Zahlungsformular& f);
// EEmpfaenger1Click: the remembered lines 2 to 4 of the name in EEmpfaenger1 (error 26581).
void ScheckempfaengerWaehlen(Programmzustand& z, Umgebung& u, Zahlungsformular& f);
// Leaving EEmpfaenger (EEmpfaenger1) after changing the name: a name of the list brings what
// is remembered, as choosing it does; any other name leaves the fields as they are, so that
// correcting a name never loses an account number typed before.
void UeberweisungsempfaengerVerlassen(Programmzustand& z, Umgebung& u, Zahlungsformular& f);
void ScheckempfaengerVerlassen(Programmzustand& z, Umgebung& u, Zahlungsformular& f);

// A double-click on a stored template: into the transfer tab, which becomes the active tab.
void VorlageUebernehmen(Programmzustand& z, Umgebung& u, Zahlungsformular& f, const TUeberwVorlage& v);

// What pressing "Drucken" came to.
struct Formulardruck {
    bool gedruckt = false;
    bool gebucht = false;            // a planned booking was added (the window refills its tables)
    bool empfaengerGemerkt = false;
    // The template list as the file holds it after the form was stored as a template.
    std::optional<std::vector<TUeberwVorlage>> vorlagen;
    std::vector<std::string> hinweise;  // texts of the booking that could not be kept as typed
};

// "Drucken" of the three forms onto the surface the caller chose (printer, preview, PDF, or
// the listing). Before anything is printed the amount is checked and the table: when the
// amount is no number (or empty) or the table holds 2500 bookings, a question says so and
// offers to print anyway; No prints nothing, Yes prints the form only: nothing is booked,
// no recipient remembered, no template stored. Otherwise, in this order:
//   transfer: print, book, remember the recipient, store the template when CBUeberwSave;
//   crossed cheque: print, remember the recipient lines, book;
//   Euro cheque: print, book.
// A recipient without a name or with "\" in it is not remembered; a message says why.
// A store failure is shown with its error number and the next step follows. A failure to
// print or to write the account file is thrown (nothing booked when printing failed).
Formulardruck UeberweisungDruckenUndBuchen(Programmzustand& z, Umgebung& u, Zahlungsformular& f, Druckflaeche& d);
Formulardruck VerrechnungsscheckDruckenUndBuchen(Programmzustand& z, Umgebung& u, Zahlungsformular& f,
                                                 Druckflaeche& d);
Formulardruck EuroscheckDruckenUndBuchen(Programmzustand& z, Umgebung& u, Zahlungsformular& f, Druckflaeche& d);

// "Drucken" in three steps, for a page that goes out later than it is drawn: a print
// preview draws it as often as it likes and prints it only when the user says so, or is
// closed without printing. What follows a printed form happens only after the page went out.
//   1. ...Freigeben: the checks and, for a form that cannot be booked, the question above.
//   2. ...Seite: the page, with the printer corrections; drawn as often as asked.
//   3. ...Gedruckt: once the page went out, the steps after printing as far as step 1 allowed.
// The ...DruckenUndBuchen functions above are these three on a surface that prints as it draws.
enum class Druckumfang { Nichts, NurDrucken, DruckenUndBuchen };
struct Druckfreigabe {
    Druckumfang umfang = Druckumfang::Nichts;
    Formularbuchung buchung;  // the planned booking, computed before printing
};
Druckfreigabe UeberweisungFreigeben(Programmzustand& z, Umgebung& u, const Zahlungsformular& f);
Druckfreigabe VerrechnungsscheckFreigeben(Programmzustand& z, Umgebung& u, const Zahlungsformular& f);
Druckfreigabe EuroscheckFreigeben(Programmzustand& z, Umgebung& u, const Zahlungsformular& f);
void UeberweisungSeite(const Programmzustand& z, const Zahlungsformular& f, Druckflaeche& d);
void VerrechnungsscheckSeite(const Programmzustand& z, const Zahlungsformular& f, Druckflaeche& d);
void EuroscheckSeite(const Programmzustand& z, const Zahlungsformular& f, Druckflaeche& d);
// `gedruckt` is true in the result; with a release for the page only nothing else happens.
Formulardruck UeberweisungGedruckt(Programmzustand& z, Umgebung& u, Zahlungsformular& f, const Druckfreigabe& g);
Formulardruck VerrechnungsscheckGedruckt(Programmzustand& z, Umgebung& u, Zahlungsformular& f,
                                         const Druckfreigabe& g);
Formulardruck EuroscheckGedruckt(Programmzustand& z, Umgebung& u, Zahlungsformular& f, const Druckfreigabe& g);

// "Quittung drucken" needs nothing of the program: payments/quittungsdruck.h takes the
// form as it is (Zahlungsformular is each form's fields).

// Saving the account data (leaving a field of the tab "Kontodaten", closing the window): the
// six fields become the holder data of the open account, are stored in the settings store
// (its key and the program key), copied into the forms, and the account's directory entry
// gets the account number, the name and the executed balance. When the store cannot be
// written the data still hold for this run; the result says why (the window shows nothing,
// the command line reports it).
Speicherergebnis KontodatenSpeichern(Programmzustand& z, Umgebung& u, Zahlungsformular& f);

}  // namespace verdalo
