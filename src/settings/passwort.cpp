#include "settings/passwort.h"

#include <cstdint>

#include "basis/zeichensatz.h"
#include "settings/einstellungen.h"

namespace verdalo {

std::string PasswortVerwuerfeln(std::string_view utf8) {
    // Every byte maps to a code point and back, so the scrambled bytes survive UTF-8.
    return Cp1252ZuUtf8(TextVerwuerfeln(Utf8ZuCp1252(utf8).text));
}

std::string Grossbuchstaben(std::string_view utf8) {
    std::string s(utf8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        auto b = static_cast<std::uint8_t>(s[i]);
        if (b >= 'a' && b <= 'z') {
            s[i] = static_cast<char>(b - 0x20);
            continue;
        }
        if (i + 1 >= s.size()) break;
        auto f = static_cast<std::uint8_t>(s[i + 1]);
        if (b == 0xC3 && f >= 0xA0 && f <= 0xBE && f != 0xB7) {
            s[i + 1] = static_cast<char>(f - 0x20);  // à..þ without ÷
        } else if (b == 0xC3 && f == 0xBF) {
            s[i] = static_cast<char>(0xC5);  // ÿ -> Ÿ (U+0178)
            s[i + 1] = static_cast<char>(0xB8);
        } else if (b == 0xC5 && (f == 0xA1 || f == 0x93 || f == 0xBE)) {
            s[i + 1] = static_cast<char>(f - 1);  // š œ ž -> Š Œ Ž
        } else {
            continue;
        }
        ++i;
    }
    return s;
}

bool PasswortUebernehmen(std::string_view pw1, std::string_view pw2, Einstellungen& e) {
    if (pw1 != pw2) return false;
    e.Tabellenformat = PasswortVerwuerfeln(pw1);
    return true;
}

bool PasswortRichtig(std::string_view eingabe, const Einstellungen& e) {
    // Compared in the form the store can hold, so a character outside Windows-1252 cannot
    // lock the user out.
    return Utf8ZuCp1252(Grossbuchstaben(eingabe)).text ==
           Utf8ZuCp1252(PasswortVerwuerfeln(e.Tabellenformat)).text;
}

bool StartfensterSofortSchliessen(const Einstellungen& e) {
    return e.StartB == 0 && !e.Autospeichern;
}

bool StartfensterSchliessenBeiTick(int tick, const Einstellungen& e) {
    return !e.Autospeichern && tick >= e.StartB + 1;
}

}  // namespace verdalo
