#pragma once
// The standing-order schedule: due standing orders become planned bookings.

#include "ledger/buchung.h"

namespace verdalo {

struct Programmzustand;
struct Umgebung;

// Appends the planned booking for the given month (unsorted, slot Anzahl + 1). Returns false
// and changes nothing when the table is full.
bool GeplanteBuchungAnlegen(Programmzustand& z, const TBuchung& auftrag, unsigned monat, int jahr);

// Examines one standing order (a copy of its record) for one calendar day. Returns false
// when a due booking could not be created because the table is full.
bool DauerauftragPruefen(Programmzustand& z, const TBuchung& auftrag, double tag);

// Examines all standing orders of slots 1..Anzahl (taken at the start) for one day.
bool DauerauftraegePruefen(Programmzustand& z, double tag);

// The pass after loading: every day from LM through today, then LM := tomorrow, settings
// written, and when bookings were created the file saved and the table sorted.
// LM 0 starts one month back. When the table fills up, the bookings of that day are taken
// back, LM stays on that day and the user is told.
void DauerauftraegeAusfuehren(Programmzustand& z, Umgebung& u);

// The catch-up after a standing order was entered or changed: the 31 days before today,
// oldest first, without regard to LM. Returns false when the table became full; the
// bookings created until then stay. The caller sorts and saves.
bool DauerauftragNachholen(Programmzustand& z, const TBuchung& auftrag, double heute);

}  // namespace verdalo
