#pragma once
// The rows of the account directory window, each balance with the currency of its account.

#include <string>
#include <vector>

namespace verdalo {

struct Kontenverzeichnis;
class Registry;

// Texts in UTF-8, in the order of the window's columns.
struct Kontenzeile {
    std::string kontobezeichnung;
    std::string kontonummer;
    std::string kontostand;  // "1.234,56 DM": the directory keeps the account's base currency
    std::string dateiname;
};

// The currency is the account's setting "Waehrung" ("DM" when none can be read).
std::vector<Kontenzeile> KontenlisteZeilen(const Kontenverzeichnis& v, Registry& r);

}  // namespace verdalo
