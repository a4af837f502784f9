#pragma once
// Fixed-capacity text as stored in the record files: a length byte and N bytes of
// Windows-1252. Bytes after the length are not significant and are kept zero here.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace verdalo {

template <std::size_t N>
struct FesterText {
    static_assert(N <= 255, "length byte holds at most 255");
    static constexpr std::size_t Kapazitaet = N;

    std::uint8_t laenge = 0;
    std::array<std::uint8_t, N> zeichen{};

    FesterText() = default;
    // Takes Windows-1252 bytes; longer text is cut to its first N characters.
    explicit FesterText(std::string_view cp1252) { setzen(cp1252); }

    void setzen(std::string_view cp1252) {
        zeichen.fill(0);
        laenge = static_cast<std::uint8_t>(std::min(cp1252.size(), N));
        std::copy_n(cp1252.begin(), laenge, zeichen.begin());
    }
    // Windows-1252 bytes of the text part.
    std::string text() const {
        return std::string(zeichen.begin(), zeichen.begin() + std::min<std::size_t>(laenge, N));
    }
    bool leer() const { return laenge == 0; }

    friend bool operator==(const FesterText& a, const FesterText& b) { return a.text() == b.text(); }
};

}  // namespace verdalo
