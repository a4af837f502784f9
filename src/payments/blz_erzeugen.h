#pragma once
// Turns the Bundesbank's bank code file (as Debian's libktoblzcheck1v5 ships it: ISO-8859-1,
// CR LF, fixed columns) into the layout of blz.asc (see payments/bankleitzahlen.h). Built
// into the small program that makes blz.asc at build time; needs nothing else of the core.

#include <cstddef>
#include <istream>
#include <ostream>

namespace verdalo {

// Writes every line of `bundesbank` to `blz` (Windows-1252, CR LF), in file order, except
// that for each code its main entry (feature 1) comes first, so a lookup finds it. Throws
// std::runtime_error naming the line when a line has no 8-digit code or no feature 1/2.
// Returns the number of lines written.
std::size_t BlzListeErzeugen(std::istream& bundesbank, std::ostream& blz);

}  // namespace verdalo
