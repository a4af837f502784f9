/*
 * Writes the whole-unit digits of a typed amount as German digit words between asterisks, on one
 * line or split after three digits, and warns when the words would not state the units as typed.
 */
#include "payments/betrag_in_worten.h"

#include <array>

namespace verdalo {

namespace {

constexpr std::array<const char*, 10> Ziffernworte = {"null", "eins",   "zwei", "drei", "vier",
                                                      "fuenf", "sechs", "sieben", "acht", "neun"};

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The leading digits of the text.
std::string_view Ziffern(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && IstZiffer(text[n])) ++n;
    return text.substr(0, n);
}

std::string Worte(std::string_view ziffern) {
    std::string s = "*";
    for (char c : ziffern) {
        // Only digits reach here, so c - '0' is always an index from 0 to 9.
        s += Ziffernworte[static_cast<std::size_t>(c - '0')];
        s += '*';
    }
    return s;
}

}  // namespace

std::string BetragInWorten(std::string_view betragText) { return Worte(Ziffern(betragText)); }

WorteZeilen BetragInWortenZweizeilig(std::string_view betragText) {
    const auto z = Ziffern(betragText);
    // Example: "12345,67" gives "*eins*zwei*drei*" and "*vier*fuenf*"; with three digits or fewer
    // the second line is "*".
    return {Worte(z.substr(0, 3)), Worte(z.size() > 3 ? z.substr(3) : std::string_view{})};
}

std::optional<std::string> BetragInWortenHinweis(std::string_view betragText) {
    const auto z = Ziffern(betragText);
    const auto rest = betragText.substr(z.size());
    // At least one digit followed by the end or a comma means the words are complete; "1.234,56"
    // stops at the point and gets a note showing "*eins*".
    if (!z.empty() && (rest.empty() || rest.front() == ',')) return std::nullopt;
    const std::string worte = BetragInWorten(betragText);
    return "Der Betrag „" + std::string(betragText) + "“ wird in Worten als „" + worte +
           "“ geschrieben, denn die Worte enden vor dem ersten Zeichen, das keine Ziffer ist. "
           "Bitte geben Sie den Betrag ohne Leerzeichen, Vorzeichen und Tausenderpunkte ein "
           "(z. B. 1234,56).";
}

}  // namespace verdalo
