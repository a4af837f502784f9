#pragma once
// The rules behind the booking dialogs: converting the typed field texts into a record
// (first failing field wins), the statement date memory, suggestion lists, intervals,
// the currency switch of the amount field, the execution-day checks, and writing a new
// or changed record into the table and the account file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ledger/buchung.h"

namespace verdalo {

struct Kontobuch;
struct Einstellungen;
class Registry;

// Modes of the edit dialog (the new booking dialog uses 1, 2 and 4).
enum Bearbeitungsmodus : std::uint8_t {
    ModusStartwert = 0,
    ModusGetaetigt = 1,
    ModusGeplant = 2,
    ModusVerschieben = 3,
    ModusDauerauftrag = 4,
};

// The dialog fields as typed (UTF-8).
struct Eingabefelder {
    std::string EAuszugsnr, EAuszugsjahr, EAuszugsdatum, EWertdatum, EBuchungsart, EAbsender,
        EVerwendungszweck, EBuchungsdatum, EBetrag;
    bool haben = true;   // "+" selected in ESollHaben
    bool euro = false;   // RBEUR checked
};

enum class Feld {
    Keins, EAuszugsnr, EAuszugsjahr, EAuszugsdatum, EWertdatum, EBuchungsart, EAbsender,
    EVerwendungszweck, EBuchungsdatum, EBetrag,
};

struct Eingabefehler {
    int nummer = 0;
    std::string text;     // message followed by the field's text
    Feld feld = Feld::Keins;  // field to focus; Keins for none
};

// A statement date to remember under its year and number.
struct GemerktesAuszugsdatum {
    std::uint16_t jahr = 0, nr = 0;
    double datum = 0;
};

struct Umwandlung {
    std::optional<TBuchung> satz;          // the record on success
    std::optional<Eingabefehler> fehler;   // the first failing step otherwise
    std::vector<std::string> hinweise;     // texts that could not be kept as typed (e.g. "ë")
    // Set as soon as the statement date was read, even if a later step fails.
    std::optional<GemerktesAuszugsdatum> merken;
};

// Error numbers the dialogs show besides those of the conversion.
inline constexpr int FehlerEingabeAuszugsdatumNachschlagen = 161;  // "Registry Fehler"
inline constexpr int FehlerEingabeAuszugsdatumMerken = 162;        // "Registry Fehler"
inline constexpr int FehlerEingabeErsteAusfuehrung = 163;
inline constexpr int FehlerEingabeAusfuehrungstag = 175;
inline constexpr int FehlerBearbeitungAuszugsdatumMerken = 101;    // "Registry-Fehler"
inline constexpr int FehlerBearbeitungAuszugsdatumNachschlagen = 114;  // "Registry-Fehler"
inline constexpr int FehlerBearbeitungErsteAusfuehrung = 115;
inline constexpr int FehlerBearbeitungAusfuehrungstag = 116;
inline constexpr int FehlerStartwertBetrag = 431;

// New booking dialog: builds the record for mode 1, 2 or 4 from `vorlage` (the slot's former
// content; fields a mode does not set keep it).
Umwandlung EingabeUmwandeln(const Einstellungen& e, std::uint8_t modus, const Eingabefelder& f,
                            const TBuchung& vorlage);

// Edit dialog: the changed copy of `alt` for modes 0..4 (a move arrives as mode 1; 3 is taken
// as 1). Nothing is written into the table here, so a failed conversion leaves the record as
// it was. While the amount text is still `gezeigterBetrag` (what the dialog showed, in the
// base currency), the stored amount is kept exactly.
Umwandlung BearbeitungUmwandeln(const Einstellungen& e, std::uint8_t modus, const Eingabefelder& f,
                                const TBuchung& alt, const std::optional<std::string>& gezeigterBetrag = std::nullopt);

// The fields the new booking dialog opens with in a mode: value date today, "+", and for an
// executed booking with statement data this year and today's statement date (the remembered
// date of year and number, when given). A standing order starts every month.
Eingabefelder EingabefelderVorbelegen(std::uint8_t modus, const Einstellungen& e, double heute);

// What the edit dialog shows of a record in its mode (3 = move): statement number and date
// with statement data, texts and dates, booking date when kept, sign and amount in the base
// currency (fixed with two decimals; the start balance without needless decimals: 1500).
// Fields the mode does not show stay empty.
Eingabefelder BearbeitungsfelderAusSatz(const TBuchung& b, std::uint8_t modus, const Einstellungen& e);

// The start balance from sign and amount text; error 431 for an unreadable amount.
Umwandlung StartwertUmwandeln(bool haben, const std::string& betrag);

// Statement date memory in the account's key: value named year followed by number.
// Throw RegistryFehler when the store cannot be used.
void AuszugsdatumMerken(Registry& r, const std::string& kontodatei, std::uint16_t jahr, std::uint16_t nr,
                        double datum);
std::optional<double> AuszugsdatumNachschlagen(Registry& r, const std::string& kontodatei,
                                               const std::string& jahrText, const std::string& nrText);

// Suggestions of the three text combo boxes (UTF-8). Buchungsart holds only the suggestions,
// none equal to a fixed item: the dialog lists FesteBuchungsarten first, then these.
struct Vorschlaege {
    std::vector<std::string> Buchungsart, Absender, Verwendungszweck;
};
Vorschlaege VorschlaegeErmitteln(const Kontobuch& k, const Einstellungen& e);
inline constexpr std::array<const char*, 6> FesteBuchungsarten = {"ÜB", "BAR", "EC", "LAS", "Zinsen", "Sonstiges"};

// Intervals of standing orders.
inline constexpr std::array<const char*, 5> Intervalltexte = {"jeden Monat", "alle 2 Monate", "alle 3 Monate",
                                                              "alle 6 Monate", "alle 12 Monate"};
std::uint16_t IntervallCode(const std::string& text);  // any other text: 1
std::string IntervallText(std::uint16_t code);          // unknown code: "jeden Monat"

// Currency switch of the amount field: fixed notation, two decimals, no thousands separators.
// nullopt when the field holds no number (then nothing changes).
std::optional<std::string> BetragInEuroText(const std::string& text, double eurokurs);
std::optional<std::string> BetragInBasisText(const std::string& text, double eurokurs);

// Leaving the execution day (mode 4): the proposed first execution (that day in the current
// month) or nullopt when the day is not 1..30 or does not exist this month.
std::optional<double> AusfuehrungstagPruefen(const std::string& tag, double heute);
std::string AusfuehrungstagFehlertext(const std::string& tag);  // "Unzulässiger Ausführungstag: ... 30 ein."
// Leaving the first execution (mode 4): the date moved to the execution day, as text;
// nullopt when the text is no date (error 163 / 115 "Unzulässiges 1. Ausführungsdatum: ").
std::optional<std::string> ErsteAusfuehrungAusrichten(const std::string& wertdatum, const std::string& tag);

// The slot shown in row `zeile` of the grid of the mode (1: start balance and executed,
// 2 and 3: planned, 4: standing orders); 0 when there is none.
std::size_t SlotFuerModus(const Kontobuch& k, std::uint8_t modus, int zeile);

bool TabelleVoll(const Kontobuch& k);
// "Die Buchungstabelle ist voll ..." shown before anything is changed.
extern const char* const TabelleVollMeldung;

}  // namespace verdalo
