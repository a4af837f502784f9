#pragma once
// Little-endian field access for the fixed record layouts of the program's files.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "basis/fehler.h"
#include "basis/fester_text.h"

namespace verdalo::bytes {

// A length byte beyond its field's capacity: damaged data.
[[noreturn]] void LaengenFehler(const char* feld, unsigned laenge, std::size_t kapazitaet);

inline std::uint16_t LeseU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint64_t LeseU64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
inline std::int64_t LeseI64(const std::uint8_t* p) { return static_cast<std::int64_t>(LeseU64(p)); }
inline double LeseDouble(const std::uint8_t* p) { return std::bit_cast<double>(LeseU64(p)); }

inline void SchreibeU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void SchreibeU64(std::uint8_t* p, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void SchreibeI64(std::uint8_t* p, std::int64_t v) { SchreibeU64(p, static_cast<std::uint64_t>(v)); }
inline void SchreibeDouble(std::uint8_t* p, double v) { SchreibeU64(p, std::bit_cast<std::uint64_t>(v)); }

// Reads a length byte and N characters; a length beyond N is damaged data.
template <std::size_t N>
FesterText<N> LeseText(const std::uint8_t* p, const char* feld) {
    if (p[0] > N) LaengenFehler(feld, p[0], N);
    FesterText<N> t;
    t.laenge = p[0];
    std::memcpy(t.zeichen.data(), p + 1, N);
    // Bytes after the length are not significant.
    std::memset(t.zeichen.data() + t.laenge, 0, N - t.laenge);
    return t;
}
template <std::size_t N>
void SchreibeText(std::uint8_t* p, const FesterText<N>& t) {
    p[0] = t.laenge;
    std::memset(p + 1, 0, N);
    std::memcpy(p + 1, t.zeichen.data(), t.laenge);
}

}  // namespace verdalo::bytes
