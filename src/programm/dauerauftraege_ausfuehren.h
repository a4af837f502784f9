#pragma once
// The standing-order pass after an account was loaded.

namespace verdalo {

struct Programmzustand;
struct Umgebung;

// Every day from LM through today, then LM := tomorrow, settings written, and when bookings
// were created the file saved and the table sorted. LM 0 starts one month back. When the
// table fills up, the bookings of that day are taken back, LM stays on that day and the
// user is told.
void DauerauftraegeAusfuehren(Programmzustand& z, Umgebung& u);

}  // namespace verdalo
