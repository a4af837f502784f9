#pragma once
// The account directory "konten.cb": every account file the program has worked with, with
// its name, number and the last known balance.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "basis/fester_text.h"

namespace verdalo {

inline constexpr std::size_t KontoEintragGroesse = 324;
inline constexpr std::size_t MaxKontenEintraege = 1000;

struct TKontoEintrag {
    std::uint16_t Belegt = 10;            // 10 in use, 0 deleted
    FesterText<255> Dateiname;            // Windows-1252, plain text
    FesterText<15> Kontonummer;
    FesterText<40> Kontobezeichnung;
    std::int64_t Kontostand = 0;          // base currency times 10000

    friend bool operator==(const TKontoEintrag&, const TKontoEintrag&) = default;
};

std::array<std::uint8_t, KontoEintragGroesse> KontoEintragKodieren(const TKontoEintrag& e);
TKontoEintrag KontoEintragDekodieren(const std::uint8_t* bytes);

struct Kontenverzeichnis {
    std::vector<TKontoEintrag> KontenTabelle;  // KontenAnzahl = size()
};

// Reads "konten.cb"; a missing file is created empty. More than 1000 entries or a damaged
// entry: BereichsFehler naming the file.
Kontenverzeichnis KontenLaden(const std::filesystem::path& datei);
// The same for the bytes of the file; `datei` names it in messages.
Kontenverzeichnis KontenverzeichnisDekodieren(std::span<const std::uint8_t> daten, const std::filesystem::path& datei);
// Rewrites the file atomically with every entry whose Belegt is not 0, in table order.
void KontenSpeichern(const std::filesystem::path& datei, const Kontenverzeichnis& k);
// Removes the entries of that file name (Windows-1252, as stored), reading and writing the
// directory as one step, so that entries another program added meanwhile stay.
void KontoAustragen(const std::filesystem::path& datei, const std::string& dateinameCp1252);

// Whether the directory can hold the path exactly (Windows-1252, at most 255 bytes); others
// would share an entry with a look-alike path.
bool KontenverzeichnisKannPfadHalten(const std::string& kontodatei);

// Updates the entry whose Dateiname equals the path (texts given in UTF-8, cut to their
// fields), or appends a new one; then saves. A 1001st entry is refused with BereichsFehler.
void KontoEintragen(const std::filesystem::path& datei, const std::string& kontodatei,
                    const std::string& kontonummer, const std::string& kontobezeichnung,
                    std::int64_t kontostand);

}  // namespace verdalo
