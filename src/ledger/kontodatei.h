#pragma once
// Moving the booking table between memory and the account file.

#include <cstdint>
#include <span>
#include <string>

#include "ledger/buchungstabelle.h"

namespace verdalo {


// Sets all 2500 slots to the free state; Anzahl stays.
void TabelleLeeren(Kontobuch& k);

struct GeleseneKontodatei {
    Buchungstabelle tabelle;  // plain texts, free slots above anzahl
    std::uint16_t anzahl = 0;
};
// Reads and decodes an account file. Throws DateiFehler (missing, unreadable) or
// BereichsFehler (more than 2500 records, a damaged length byte), naming the file.
GeleseneKontodatei KontodateiLesen(const std::string& pfad);
// The same for the bytes of a file; `pfad` names it in messages.
GeleseneKontodatei KontodateiDekodieren(std::span<const std::uint8_t> daten, const std::string& pfad);

// Writes slots 1..Anzahl (texts substituted) atomically; the old file survives a failure.
void KontodateiSpeichern(const Kontobuch& k, const std::string& pfad);

// Position 0 appends after the last record, n >= 1 overwrites record n. The file must exist.
void SatzAnhaengen(std::uint16_t position, const TBuchung& satz, const std::string& pfad);

}  // namespace verdalo
