#pragma once
// Texts the windows show about the bookings: the title of the entry dialog in each mode and
// the question before a booking is deleted. UTF-8.

#include <cstdint>
#include <string>

namespace verdalo {

struct TBuchung;
struct Einstellungen;
struct Waehrungsanzeige;

// "Daten eingeben ..."; a planned booking says so: "Geplante Buchung eingeben ...".
std::string EingabeFenstertitel(std::uint8_t modus);

// The warning before a booking is deleted, naming it: value date, sender or recipient and
// the signed amount as the table shows amounts (the start balance by its name).
std::string LoeschFrage(const TBuchung& b, const Einstellungen& e, const Waehrungsanzeige& w);

}  // namespace verdalo
