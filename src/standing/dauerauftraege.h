#pragma once
// The standing-order schedule: due standing orders become planned bookings.

#include <cstddef>

#include "ledger/buchung.h"

namespace verdalo {

struct Kontobuch;

// Appends the planned booking for the given month (unsorted, slot Anzahl + 1). Returns false
// and changes nothing when the table is full.
bool GeplanteBuchungAnlegen(Kontobuch& z, const TBuchung& auftrag, unsigned monat, int jahr);

// Examines one standing order (a copy of its record) for one calendar day. Returns false
// when a due booking could not be created because the table is full.
bool DauerauftragPruefen(Kontobuch& z, const TBuchung& auftrag, double tag);

// Examines all standing orders of slots 1..Anzahl (taken at the start) for one day.
bool DauerauftraegePruefen(Kontobuch& z, double tag);

// The catch-up after a standing order was entered or changed: the 31 days before today,
// oldest first, without regard to LM. Returns false when the table became full; the
// bookings created until then stay. The caller sorts and saves.
bool DauerauftragNachholen(Kontobuch& z, const TBuchung& auftrag, double heute);

// Whether the table already holds this planned booking (same value date, texts, sign, amount).
bool GeplanteBuchungVorhanden(const Kontobuch& z, const TBuchung& faellig);

// The catch-up of a changed standing order, adding only planned bookings the table does not
// hold yet, so that changing an order again does not book the same instalment twice.
// Returns false when the table became full.
bool NachholenOhneDoppelte(Kontobuch& z, const TBuchung& auftrag, double heute);

std::size_t AnzahlDauerauftraege(const Kontobuch& z);

}  // namespace verdalo
