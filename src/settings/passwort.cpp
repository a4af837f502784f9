#include "settings/passwort.h"

#include <sodium.h>

#include <cstdint>

#include "basis/fehler.h"
#include "basis/zeichensatz.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

void SodiumStarten() {
    // Safe to call again and from any thread; it only prepares the first time.
    if (sodium_init() < 0) throw VerdaloFehler("Die Bibliothek libsodium lässt sich nicht starten.");
}

// Moderate costs: the start window and every test wait for one check.
constexpr unsigned long long Durchlaeufe = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t Speicher = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool HashPasst(const std::string& gross, const std::string& hash) {
    SodiumStarten();
    // libsodium reads the hash as a C string; a damaged value simply does not match.
    return crypto_pwhash_str_verify(hash.c_str(), gross.data(), gross.size()) == 0;
}

}  // namespace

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

std::string PasswortHashen(std::string_view passwort) {
    SodiumStarten();
    const std::string gross = Grossbuchstaben(passwort);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, gross.data(), gross.size(), Durchlaeufe, Speicher) != 0)
        throw VerdaloFehler("Das Passwort kann nicht gespeichert werden: Es fehlt Arbeitsspeicher.");
    return hash;
}

bool PasswortGesetzt(const Einstellungen& e) { return !e.Passworthash.empty() || !e.Tabellenformat.empty(); }

bool PasswortUebernehmen(std::string_view pw1, std::string_view pw2, Einstellungen& e) {
    if (pw1 != pw2) return false;
    if (pw1.empty()) return true;
    e.Passworthash = PasswortHashen(pw1);
    e.Tabellenformat.clear();
    return true;
}

bool PasswortRichtig(std::string_view eingabe, const Einstellungen& e) {
    const std::string gross = Grossbuchstaben(eingabe);
    if (!e.Passworthash.empty()) return HashPasst(gross, e.Passworthash);
    // The old form, compared as the store could hold it, so a character outside
    // Windows-1252 cannot lock the user out.
    return Utf8ZuCp1252(gross).text == Utf8ZuCp1252(PasswortVerwuerfeln(e.Tabellenformat)).text;
}

bool PasswortPruefen(std::string_view eingabe, Einstellungen& e, Registry& r) {
    if (!PasswortRichtig(eingabe, e)) return false;
    if (e.Passworthash.empty() && !e.Tabellenformat.empty()) {
        e.Passworthash = PasswortHashen(eingabe);
        e.Tabellenformat.clear();
        // Should the store refuse now, the settings written at shut-down carry the hash.
        PasswortSchreiben(e, r);
    }
    return true;
}

bool StartfensterSofortSchliessen(const Einstellungen& e) {
    return e.StartB == 0 && !e.Autospeichern;
}

bool StartfensterSchliessenBeiTick(int tick, const Einstellungen& e) {
    return !e.Autospeichern && tick >= e.StartB + 1;
}

}  // namespace verdalo
