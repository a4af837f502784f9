#pragma once
// Booking: a new booking, a change or move, the start balance and deleting. Each use case
// writes the account file itself and sorts; a failure leaves table and file as before.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "entry/eingabe.h"

namespace verdalo {

struct Programmzustand;
struct Umgebung;

// The conversion of the new booking dialog; with statement data the statement date is
// remembered at once (even if a later step fails); a store failure there is error 162.
Umwandlung EingabeUebernehmen(Programmzustand& z, Umgebung& u, std::uint8_t modus, const Eingabefelder& f,
                              const TBuchung& vorlage);
// The conversion of the edit dialog; a statement date that cannot be stored is error 101.
Umwandlung BearbeitungUebernehmen(Programmzustand& z, Umgebung& u, std::uint8_t modus, const Eingabefelder& f,
                                  const TBuchung& alt, const std::optional<std::string>& gezeigterBetrag = std::nullopt);

// What entering a new booking came to.
struct Eingabeergebnis {
    bool hinzugefuegt = false;
    std::optional<Eingabefehler> fehler;  // the first bad field (not shown yet)
    std::vector<std::string> hinweise;    // texts that could not be kept as typed
    int nachgeholt = 0;                   // planned bookings a new standing order caught up on
};
// The whole step behind "Hinzufügen": a full table is reported before anything else (so no
// statement date is remembered), then the conversion, then the new record is added.
// Unexpected failures are thrown (nothing changed).
Eingabeergebnis NeueBuchungEingeben(Programmzustand& z, Umgebung& u, std::uint8_t modus, const Eingabefelder& f);

// Places a new record in slot Anzahl + 1 and writes it: a standing order first catches up on
// the 31 days before today; the file is appended to, or rewritten when the catch-up created
// planned bookings, so that they are on disk at once. Then sorted. Throws BereichsFehler when
// the table is full (nothing changed) and DateiFehler when writing fails (table as before).
void NeueBuchungHinzufuegen(Programmzustand& z, Umgebung& u, const TBuchung& satz);

// Puts a changed record into its slot; a standing order catches up on the 31 days before
// today, skipping planned bookings the table already holds (same value date, texts, sign,
// amount). The whole file is rewritten, then sorted. On a failed write the table is as before.
void BuchungAendern(Programmzustand& z, Umgebung& u, std::size_t slot, const TBuchung& satz);

// The currency a new account keeps its bookings in.
enum class Kontowaehrung { Euro, DMark };
// An account without any booking yet may still choose its currency.
bool KontowaehrungWaehlbar(const Kontobuch& k);

// The whole step behind "Startwert speichern": a full table is reported, then the amount
// is converted (error 431, not shown yet), then the account's currency is set when one is
// given (Euro: "EUR" at rate 1; D-Mark: "DM" at 1,95583) and the start balance is added.
Eingabeergebnis StartwertEingeben(Programmzustand& z, Umgebung& u, bool haben, const std::string& betrag,
                                  std::optional<Kontowaehrung> waehrung = std::nullopt);

// The start balance: appended to the file, placed in the table, sorted.
void StartwertHinzufuegen(Programmzustand& z, Umgebung& u, const TBuchung& satz);

// The last occupied slot moves into the deleted one; the file is rewritten and the table
// sorted (unless told not to). When the file cannot be written the table stays as it was
// (the error is thrown).
void BuchungLoeschen(Programmzustand& z, std::size_t slot, bool sortieren = true);

// Deletes a standing order: the last slot moves into its place; not sorted; file rewritten.
void DauerauftragLoeschen(Programmzustand& z, std::size_t slot);

}  // namespace verdalo
