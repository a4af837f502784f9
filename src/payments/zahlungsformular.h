#pragma once
// The payment forms window without its widgets: every field of the transfer, crossed cheque,
// Euro cheque and account data tabs, which controls the form number shows and how it
// captions them, the resets on showing, choosing a form number, using a template, and the
// planned booking a printed form becomes. Nothing here reads the settings store or writes a
// file; programm/zahlungsverkehr does that around it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/buchung.h"
#include "payments/formularfelder.h"
#include "payments/vorlage_satz.h"

namespace verdalo {

struct Einstellungen;

// The tabs, in the order of the window.
enum class Zahlungsseite { Ueberweisungen, Verrechnungsschecks, Euroschecks, GespeicherteUeberweisungen, Kontodaten };

// The controls of the transfer tab that the form number shows or hides; the rest is always shown.
struct UeberweisungSichtbar {
    bool EAuftraggeberBank = false;
    bool LAuftraggeberBank = false;
    bool EAuftraggeberBLZ = false;
    bool LAuftraggeberBLZ = false;
    bool EAusfuehrungsdatum = false;
    bool LAusfuehrungsdatum = false;
    bool LBedarf = false;
    bool CBAnschriftweitergabe = false;
    bool LAnschriftweitergabe = false;
    bool EEigeneKontonr = true;
    bool LEigeneKontonr = true;

    friend bool operator==(const UeberweisungSichtbar&, const UeberweisungSichtbar&) = default;
};

// The captions a form number changes. The window opens with the long ones; the first form
// number chosen replaces them for good.
struct UeberweisungBeschriftung {
    std::string Label5 = "Empfänger: Name, Vorname / Firma --- maximal 27 Zeichen!";
    std::string Label6 = "Konto-Nr. des Empfängers";
    std::string Label13 = "Auftraggeber: Name, Vorname / Firma --- maximal 27 Zeichen!";
    std::string LEigeneKontonr = "Konto-Nr. des Auftraggebers";

    friend bool operator==(const UeberweisungBeschriftung&, const UeberweisungBeschriftung&) = default;
};

// What each form number shows and how it captions the fields (the template editor's radio
// buttons use the same, without touching any field).
UeberweisungSichtbar SichtbarFuer(int formularnummer);
UeberweisungBeschriftung BeschriftungFuer(int formularnummer);

inline constexpr const char* BetragInWortenStarttext = "Der Betrag in Buchstaben wird automatisch eingefügt.";

// The window's fields. `Formularnummer` is the selected radio button (RB05 .. RB51). The
// amounts and currencies of both cheques hold upper case, as their fields turn what is typed
// into upper case (see ScheckText).
struct Zahlungsformular : Ueberweisungsfelder, Verrechnungsscheckfelder, Euroscheckfelder, Kontodatenfelder {
    bool CBUeberwSave = false;
    std::vector<std::string> EEmpfaengerListe;   // remembered transfer recipients
    UeberweisungSichtbar sichtbar;
    UeberweisungBeschriftung beschriftung;

    std::vector<std::string> EEmpfaenger1Liste;  // remembered cheque recipients
    std::string Label15 = BetragInWortenStarttext;
    std::string Label21 = BetragInWortenStarttext;

    Zahlungsseite seite = Zahlungsseite::Ueberweisungen;
};

// A text typed into a cheque's amount or currency field, as the field keeps it.
std::string ScheckText(std::string_view utf8);

// Label15 and Label21: the amount in words as the amount is typed.
void VerrechnungsscheckBetragGeaendert(Zahlungsformular& f);
void EuroscheckBetragGeaendert(Zahlungsformular& f);

// The remembered recipient names of the two lists, in the order the store returns them.
struct GemerkteEmpfaenger {
    std::vector<std::string> ueberweisung;
    std::vector<std::string> scheck;
};

// The message of a bank code list that is missing or unreadable; the bank field then stays
// as it was. nullopt when the lookup worked (a code not in the list included).
using Blzmeldung = std::optional<std::string>;

// The bank name lookup behind a bank code field: `bankname` gets the short name of `blz`,
// or "nicht vorhanden".
Blzmeldung BanknameNachschlagen(std::string& bankname, const std::string& blz,
                                const std::vector<std::filesystem::path>& blzVerzeichnisse);

// Showing the window (all but the template list): the holder data into the tab "Kontodaten"
// and the forms, today into both cheque dates, the forms cleared, the recipient lists, then
// form number 20. `rb20` is what the settings select (the setting "20"): when they select 24
// the radio button is not on 20, so choosing 20 applies it even when the window last showed 20.
void BeimZeigenZuruecksetzen(Zahlungsformular& f, const Einstellungen& inhaber, bool rb20, double heute,
                             GemerkteEmpfaenger listen);

// The holder data into the forms: own account number, the ordering party's bank and bank
// code, the ordering party, and the place of issue of both cheques.
void InhaberdatenEintragen(Zahlungsformular& f, const Einstellungen& inhaber);

// Choosing a form number (RB05Click .. RB51Click). A number that is selected already changes
// nothing (`angewendet` false). Otherwise the tab is reset and the number applied: what it
// shows, its captions, the holder data; 51 names the holder as the one credited and looks up
// the holder's bank. Another number than 5, 18, 20, 24, 51 is refused (BereichsFehler).
struct Nummernwahl {
    bool angewendet = false;
    Blzmeldung blz;
};
Nummernwahl FormularnummerAnwenden(Zahlungsformular& f, int nummer, const Einstellungen& inhaber,
                                   const std::vector<std::filesystem::path>& blzVerzeichnisse);

// Using a stored template in the transfer tab: its form number (applied when it changes; an
// unknown number keeps the selected one), its texts, the bank name looked up from its bank
// code, the address check box as stored; then the transfer tab is the active tab.
Blzmeldung VorlageEintragen(Zahlungsformular& f, const TUeberwVorlage& v, const Einstellungen& inhaber,
                            const std::vector<std::filesystem::path>& blzVerzeichnisse);

// The planned booking a printed form adds: value date now (a cheque: its date when that is
// a date), "ÜB" or "Scheck", the recipient and the purpose cut to their fields, '-', and the
// amount, times the euro rate when the currency text is exactly "EUR", rounded halves to even.
struct Formularbuchung {
    std::optional<TBuchung> satz;        // nullopt: the amount cannot be booked
    std::string fehler;                  // then why, in German, to put before a question
    std::vector<std::string> hinweise;   // texts that could not be kept as typed
};
Formularbuchung UeberweisungBuchung(const Ueberweisungsfelder& u, double eurokurs, double jetzt);
Formularbuchung VerrechnungsscheckBuchung(const Verrechnungsscheckfelder& s, double eurokurs, double jetzt);
Formularbuchung EuroscheckBuchung(const Euroscheckfelder& s, double eurokurs, double jetzt);

// The amount of a form in ten-thousandths of the base currency; nullopt when the text is
// no decimal number (the empty text included) or too large for a booking.
std::optional<std::int64_t> FormularBetrag(std::string_view betrag, std::string_view waehrung, double eurokurs);

}  // namespace verdalo
