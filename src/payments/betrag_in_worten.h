#pragma once
// The amount of a cheque written out digit by digit ("*eins*zwei*"), from the text as typed.

#include <optional>
#include <string>
#include <string_view>

namespace verdalo {

// "*" followed by the word of each leading digit and "*"; the words stop at the first
// character that is no digit, so decimals are never written out and a text that starts
// with a blank, a sign or a comma gives "*".
std::string BetragInWorten(std::string_view betragText);

// The crossed cheque's two lines: the first three digits, then the rest.
struct WorteZeilen {
    std::string zeile1;
    std::string zeile2;
};
WorteZeilen BetragInWortenZweizeilig(std::string_view betragText);

// A German note when the words would not state the whole units of the amount as typed
// (a leading blank or sign, a thousands point, no digit at all); nullopt when they do.
// A cheque whose words differ from its figures is worth what the words say.
std::optional<std::string> BetragInWortenHinweis(std::string_view betragText);

}  // namespace verdalo
