/*
 * Converts between the Windows-1252 bytes of the records and UTF-8. Bytes 0x80 to 0x9F go through
 * the table Obere, every other byte is its own code point, and UTF-8 is encoded and decoded by
 * hand. TextFuerFeld prepares typed text for a record field and adds German notes. The display
 * helpers turn control characters into "?", and TextVerwuerfeln applies the stored-text
 * substitution.
 */
#include "basis/zeichensatz.h"

#include <cstdint>

namespace verdalo {

namespace {

// Code points of 0x80..0x9F; the five unassigned bytes keep their C1 code point so that
// every byte survives a round trip.
constexpr char32_t Obere[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes standard UTF-8 by code point range, in one to four bytes: U+00E4 gives C3 A4.
void Anhaengen(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int ByteFuer(char32_t cp) {
    // ASCII and 0xA0 to 0xFF have the same value in both sets. Any other code point must be found
    // in the table, and -1 means Windows-1252 cannot hold it.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (Obere[i] == cp) return 0x80 + i;
    return -1;
}

// Next code point of a UTF-8 text; an invalid sequence yields U+FFFD and skips one byte.
char32_t Naechster(std::string_view s, std::size_t& i) {
    auto b = static_cast<std::uint8_t>(s[i]);
    // The high bits of the lead byte give the length: 0xxxxxxx one, 110xxxxx two, 1110xxxx three,
    // 11110xxx four. A continuation byte as lead, or a sequence running past the end, yields
    // U+FFFD.
    int laenge = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (laenge == 0 || i + laenge > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // 0x7F >> laenge keeps only the payload bits of the lead byte, for example 0x1F for a two-byte
    // sequence.
    char32_t cp = laenge == 1 ? b : b & (0x7F >> laenge);
    for (int k = 1; k < laenge; ++k) {
        auto f = static_cast<std::uint8_t>(s[i + k]);
        if ((f & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the next call starts at the byte that broke the
            // sequence.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (f & 0x3F);
    }
    i += laenge;
    return cp;
}

}  // namespace

std::string Cp1252ZuUtf8(std::string_view cp1252) {
    std::string s;
    s.reserve(cp1252.size() + 8);
    for (char c : cp1252) {
        auto b = static_cast<std::uint8_t>(c);
        // Each byte gives exactly one code point, so any byte string converts.
        Anhaengen(s, b >= 0x80 && b < 0xA0 ? Obere[b - 0x80] : b);
    }
    return s;
}

Cp1252Ergebnis Utf8ZuCp1252(std::string_view utf8) {
    Cp1252Ergebnis e;
    for (std::size_t i = 0; i < utf8.size();) {
        // U+FFFD has no byte, so invalid UTF-8 also becomes "?" and counts as replaced.
        int b = ByteFuer(Naechster(utf8, i));
        if (b < 0) {
            e.ersetzt = true;
            b = '?';
        }
        e.text += static_cast<char>(b);
    }
    return e;
}

FeldText TextFuerFeld(std::string_view utf8, std::size_t kapazitaet, std::string_view feldname) {
    FeldText f;
    auto e = Utf8ZuCp1252(utf8);
    std::string feld(feldname);
    if (e.ersetzt)
        f.hinweise.push_back(feld + ": Zeichen, die der Zeichensatz der Kontodatei nicht kennt, "
                                    "werden als „?“ gespeichert.");
    // The stored-text substitution turns "ë" (0xEB) into a blank, so it cannot be kept.
    bool ersetztE = false;
    for (char& c : e.text)
        if (static_cast<std::uint8_t>(c) == 0xEB) c = 'e', ersetztE = true;
    if (ersetztE)
        f.hinweise.push_back(feld + ": Das Zeichen „ë“ kann in der Kontodatei nicht gespeichert "
                                    "werden und wird als „e“ gespeichert.");
    // Every Windows-1252 character is one byte, so cutting bytes cuts characters. The notes appear
    // in the order of the steps.
    if (e.text.size() > kapazitaet) {
        e.text.resize(kapazitaet);
        f.hinweise.push_back(feld + ": Der Text ist länger als " + std::to_string(kapazitaet) +
                             " Zeichen und wird gekürzt.");
    }
    f.cp1252 = std::move(e.text);
    return f;
}

std::string Cp1252ZuAnzeige(std::string_view cp1252) {
    std::string sichtbar(cp1252);
    for (char& c : sichtbar) {
        const auto b = static_cast<std::uint8_t>(c);
        // Besides C0 and DEL, the five bytes the table keeps as C1 code points also become "?",
        // since Cp1252ZuUtf8 would pass them on as C1 controls.
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) c = '?';
    }
    return Cp1252ZuUtf8(sichtbar);
}

std::string OhneSteuerzeichen(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        // C1 controls U+0080 to U+009F are encoded as C2 80 to C2 9F, and both bytes become one
        // "?". Other multi-byte characters pass byte by byte, since all their bytes are 0x80 or
        // above.
        if (b < 0x20 || b == 0x7F) {
            s += '?';
        } else if (b == 0xC2 && i + 1 < utf8.size() && static_cast<std::uint8_t>(utf8[i + 1]) >= 0x80 &&
                   static_cast<std::uint8_t>(utf8[i + 1]) <= 0x9F) {
            s += '?';
            ++i;
        } else {
            s += utf8[i];
        }
    }
    return s;
}

std::string TextVerwuerfeln(std::string text) {
    for (char& c : text) {
        auto u = static_cast<std::uint8_t>(c);
        // Applying (523 - u) mod 256 twice gives u back. 0xEB maps to 523 - 235 = 288, and 288 mod
        // 256 = 32, a blank; this is why TextFuerFeld refuses that byte.
        if (u != 0x20) c = static_cast<char>((523 - u) & 0xFF);
    }
    return text;
}

}  // namespace verdalo
