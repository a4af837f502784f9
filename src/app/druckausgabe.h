#pragma once
// Where a printout of verdalo-cli goes: the listing on standard output (--liste) or a PDF
// file (--pdf DATEI). Every printing command takes exactly one of the two.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/druck.h"

namespace verdalo {

struct Druckausgabe {
    bool liste = false;
    std::optional<std::string> pdf;
};

// Takes --liste or --pdf DATEI at w[i], moving i past the file name; false for any other
// word. Bedienfehler for a missing file name or a second --pdf.
bool DruckausgabeOption(const std::vector<std::string>& w, std::size_t& i, Druckausgabe& a);

// Bedienfehler unless exactly one of --pdf and --liste was given.
void DruckausgabePruefen(const Druckausgabe& a, const std::string& befehl);

// Runs `zeichnen` on the listing (written to `aus`) or on a PDF file and returns its answer;
// `zeichnen` answers false when it printed nothing (its reason already told), and then no
// file is written. A PDF replaces only a file that is a PDF itself (or empty), so a slip of
// the name cannot overwrite an account file; a written PDF is reported on `aus`.
bool DruckAusgeben(const Druckausgabe& a, std::ostream& aus, const std::function<bool(Druckflaeche&)>& zeichnen);

}  // namespace verdalo
