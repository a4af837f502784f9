#pragma once
// The standing-order schedule: due standing orders become planned bookings.

#include <cstddef>

#include "ledger/buchung.h"

namespace verdalo {

struct Kontobuch;

// Appends the planned booking for the given month (unsorted, slot Anzahl + 1). Returns false
// and changes nothing when the table is full.
// With `bestand` > 0 the booking is skipped (true) when slots 1..bestand already hold it.
bool GeplanteBuchungAnlegen(Kontobuch& z, const TBuchung& auftrag, unsigned monat, int jahr,
                            std::size_t bestand = 0);

// Examines one standing order (a copy of its record) for one calendar day. Returns false
// when a due booking could not be created because the table is full.
bool DauerauftragPruefen(Kontobuch& z, const TBuchung& auftrag, double tag, std::size_t bestand = 0);

// Examines all standing orders of slots 1..Anzahl (taken at the start) for one day.
// Planned bookings already among slots 1..bestand are not created again, so that a pass
// cut short after its bookings reached the file repeats nothing.
bool DauerauftraegePruefen(Kontobuch& z, double tag, std::size_t bestand = 0);

// The catch-up after a standing order was entered or changed: the 31 days before today,
// oldest first, without regard to LM. Returns false when the table became full; the
// bookings created until then stay. The caller sorts and saves.
bool DauerauftragNachholen(Kontobuch& z, const TBuchung& auftrag, double heute);

// Whether the table already holds this planned booking (same value date, texts, sign, amount).
bool GeplanteBuchungVorhanden(const Kontobuch& z, const TBuchung& faellig);
bool GeplanteBuchungVorhanden(const Kontobuch& z, const TBuchung& faellig, std::size_t bestand);

// The catch-up of a changed standing order, adding only planned bookings the table does not
// hold yet, so that changing an order again does not book the same instalment twice.
// Returns false when the table became full.
bool NachholenOhneDoppelte(Kontobuch& z, const TBuchung& auftrag, double heute);

std::size_t AnzahlDauerauftraege(const Kontobuch& z);

}  // namespace verdalo
