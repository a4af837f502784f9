#pragma once
// The program password: the upper-casing of what is typed, its salted hash, the check of the
// start window and the command line, and when the start window closes by itself.

#include <string>
#include <string_view>

namespace verdalo {

struct Einstellungen;
class Registry;

// The reversible form earlier versions stored in "Tabellenformat" and back again
// (self-inverse): the text in Windows-1252, every non-blank byte c replaced by
// (523 - c) mod 256, back to UTF-8 for the settings store. Only read, to take it over.
std::string PasswortVerwuerfeln(std::string_view utf8);

// Typed letters in upper case, German umlauts included (ä -> Ä); ß and non-letters stay.
std::string Grossbuchstaben(std::string_view utf8);

// A salted, deliberately slow hash (Argon2id, libsodium's crypto_pwhash_str) of the
// password in upper case. Throws VerdaloFehler when the memory for it is missing.
std::string PasswortHashen(std::string_view passwort);

// Whether a password is stored, as hash or still in the old form.
bool PasswortGesetzt(const Einstellungen& e);

// The comparison of the two password fields of the options dialog. Different texts leave
// the stored password as it was and return false. Two empty fields keep it (the dialog
// cannot show it); equal texts become the new password, stored as hash only.
bool PasswortUebernehmen(std::string_view pw1, std::string_view pw2, Einstellungen& e);

// Whether the typed text is the password, letter case aside. With no password stored
// only an empty text is.
bool PasswortRichtig(std::string_view eingabe, const Einstellungen& e);

// The check of the start window and of verdalo-cli: as PasswortRichtig, and a password that
// was right in the old reversible form is replaced by its hash at once, in the settings and
// in the store, so it is readable no longer.
bool PasswortPruefen(std::string_view eingabe, Einstellungen& e, Registry& r);

// The start window closes at once when it neither waits nor asks.
bool StartfensterSofortSchliessen(const Einstellungen& e);
// Whether the start window closes by itself at this tick (1 = one second after opening).
bool StartfensterSchliessenBeiTick(int tick, const Einstellungen& e);

}  // namespace verdalo
