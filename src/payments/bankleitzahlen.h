#pragma once
// The bank code list blz.asc: where it is found, the short name of a bank code and the search
// by bank name and place. The list is read anew on every use; nothing is cached.
//
// Layout of a line (1-based columns, Windows-1252, CR LF): code 1-8, name 9-66, short name
// 67-93, postcode 94-98, place 99-127. Missing columns of a shorter line count as blanks;
// anything after column 127 is ignored.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace verdalo {

inline constexpr const char* BlzDateiname = "blz.asc";
inline constexpr const char* BlzNichtVorhanden = "nicht vorhanden";
inline constexpr std::size_t BlzZeilenlaenge = 127;

// The folders searched for blz.asc, in this order: the data directory (with VERDALO_HOME that
// folder itself), the installed data directory, the build tree's copy.
std::vector<std::filesystem::path> BlzVerzeichnisse(const std::filesystem::path& datenverzeichnis);

enum class BlzStatus {
    Gefunden,
    NichtVorhanden,  // no line holds the code (or the code is no 8-digit code)
    ListeFehlt,      // blz.asc is in none of the folders or cannot be read
};

struct Bankname {
    BlzStatus status = BlzStatus::ListeFehlt;
    std::string name;     // UTF-8: the short name, "nicht vorhanden", or empty when the list fails
    std::string meldung;  // ListeFehlt: which file, what is wrong and how to get the list
};

// The short name (trailing blanks removed) of the first line whose columns 1-8 hold `blz`.
// `blz` is trimmed of blanks first; a text that is not exactly 8 digits finds nothing. The
// first folder that holds blz.asc is used, also when it cannot be read.
Bankname BankNachBLZ(const std::vector<std::filesystem::path>& verzeichnisse, std::string_view blz);

// One result row: bank code, bank name, postcode, place, as they stand in the list (UTF-8,
// blanks and case kept).
using BlzTreffer = std::array<std::string, 4>;
inline const BlzTreffer BlzSuchTitel{"Bankleitzahl", "Bankname", "PLZ", "Ort"};

struct BlzSuchergebnis {
    bool gelesen = false;  // false: the list fails, see meldung
    std::vector<BlzTreffer> treffer;  // in the order of the file
    std::string meldung;
};

// Lines whose first occurrence of the name starts in columns 1-66 and whose place columns
// hold the place; an empty text is not asked for, and with both empty nothing matches.
// Comparison upper-cases a-z only (umlauts keep their case). Texts in UTF-8.
BlzSuchergebnis BLZSuchen(const std::vector<std::filesystem::path>& verzeichnisse, std::string_view name,
                          std::string_view ort);

}  // namespace verdalo
