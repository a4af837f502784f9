#pragma once
// Windows-1252 inside the records, UTF-8 at the edges (windows, terminal, settings store).

#include <string>
#include <string_view>
#include <vector>

namespace verdalo {

std::string Cp1252ZuUtf8(std::string_view cp1252);

struct Cp1252Ergebnis {
    std::string text;
    bool ersetzt = false;  // a character Windows-1252 cannot hold became "?"
};
Cp1252Ergebnis Utf8ZuCp1252(std::string_view utf8);

// A text typed by the user, prepared for a record field of the given capacity: Windows-1252,
// cut to the capacity, and German notes about everything that could not be kept as typed.
struct FeldText {
    std::string cp1252;
    std::vector<std::string> hinweise;
};
FeldText TextFuerFeld(std::string_view utf8, std::size_t kapazitaet, std::string_view feldname);

}  // namespace verdalo
