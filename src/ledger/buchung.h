#pragma once
// The 140-byte booking record, the same for every kind of record in an account file.

#include <array>
#include <cstdint>
#include <string>

#include "basis/fester_text.h"

namespace verdalo {

enum Satzart : std::uint8_t {
    SatzStartwert = 0,
    SatzGetaetigt = 1,
    SatzGeplant = 2,
    SatzDauerauftrag = 4,
    SatzFrei = 6,
};

inline constexpr std::size_t SatzGroesse = 140;
inline constexpr std::uint16_t MaxBuchungen = 2500;
// The largest amount a booking may carry (100 billion, times 10000): 2500 of them still sum
// up without overflow.
inline constexpr std::int64_t MaxBetrag = 1'000'000'000'000'000;

struct TBuchung {
    std::uint8_t Satzart = SatzFrei;
    std::uint16_t Auszugsjahr = 0;  // standing order: interval in months
    std::uint16_t Auszugsnr = 0;    // standing order: day of the month
    double Auszugsdatum = 0;
    double Wertdatum = 0;           // standing order: first execution
    FesterText<10> Buchungsart;
    FesterText<30> Absender;
    FesterText<50> Verwendungszweck;
    double Buchungsdatum = 0;
    char SollHaben = '+';
    std::int64_t Betrag = 0;        // base currency, times 10000

    // +Betrag for '+', -Betrag for any other character.
    std::int64_t vorzeichenBetrag() const { return SollHaben == '+' ? Betrag : -Betrag; }

    friend bool operator==(const TBuchung&, const TBuchung&) = default;
};

// The free state every slot holds after the table is emptied.
inline TBuchung FreierSatz() { return TBuchung{}; }

using SatzBytes = std::array<std::uint8_t, SatzGroesse>;

// Field-by-field little-endian encoding at the record's fixed offsets.
SatzBytes SatzKodieren(const TBuchung& b);
// Throws BereichsFehler when a length byte exceeds its field's capacity.
TBuchung SatzDekodieren(const std::uint8_t* bytes);

// The stored form of the three texts (TextVerwuerfeln on each; the length bytes stay).
void TexteVerwuerfeln(TBuchung& b);

}  // namespace verdalo
