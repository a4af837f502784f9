#pragma once
// Windows-1252 inside the records, UTF-8 at the edges (windows, terminal, settings store).

#include <string>
#include <string_view>
#include <vector>

#include "basis/fester_text.h"

namespace verdalo {

std::string Cp1252ZuUtf8(std::string_view cp1252);
// The same for showing a text (grids, terminal): control characters (TAB, LF, ESC and the
// like) become "?", so that a received file cannot forge rows or steer a terminal.
std::string Cp1252ZuAnzeige(std::string_view cp1252);
// A UTF-8 text with its control characters (C0, DEL, C1) as "?".
std::string OhneSteuerzeichen(std::string_view utf8);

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

// The self-inverse text substitution of stored texts: every non-blank byte c of the
// text becomes (523 - c) mod 256. Blanks and the length byte stay.
std::string TextVerwuerfeln(std::string text);
template <std::size_t N>
void Verwuerfeln(FesterText<N>& t) {
    for (std::size_t i = 0; i < t.laenge; ++i)
        if (t.zeichen[i] != 0x20) t.zeichen[i] = static_cast<std::uint8_t>((523 - t.zeichen[i]) & 0xFF);
}

}  // namespace verdalo
