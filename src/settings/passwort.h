#pragma once
// The program password: its stored form, the upper-casing of what is typed, the check of the
// start window and when the start window closes by itself.

#include <string>
#include <string_view>

namespace verdalo {

struct Einstellungen;

// The stored form of a password and back again (self-inverse): the text in Windows-1252,
// every non-blank byte c replaced by (523 - c) mod 256, back to UTF-8 for the settings store.
std::string PasswortVerwuerfeln(std::string_view utf8);

// Typed letters in upper case, German umlauts included (ä -> Ä); ß and non-letters stay.
std::string Grossbuchstaben(std::string_view utf8);

// The comparison of the two password fields of the options dialog. Equal texts become the
// new password (two empty fields: none) and true is returned; different texts leave the
// stored password as it was.
bool PasswortUebernehmen(std::string_view pw1, std::string_view pw2, Einstellungen& e);

// Whether the text typed into the start window is the password, letter case aside.
bool PasswortRichtig(std::string_view eingabe, const Einstellungen& e);

// The start window closes at once when it neither waits nor asks.
bool StartfensterSofortSchliessen(const Einstellungen& e);
// Whether the start window closes by itself at this tick (1 = one second after opening).
bool StartfensterSchliessenBeiTick(int tick, const Einstellungen& e);

}  // namespace verdalo
