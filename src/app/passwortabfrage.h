#pragma once
// verdalo-cli asks for the program password as the start window does: a command runs only
// when password protection is off or the password is given.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace verdalo {

class Registry;

// Asks at the terminal, or returns nothing when there is none to ask.
using Passworteingabe = std::function<std::optional<std::string>()>;

// "Passwort: " on `aufforderung`, the answer read from standard input with the echo off,
// when standard input is a terminal; otherwise (a script, a pipe) nothing.
std::optional<std::string> PasswortAmTerminal(std::ostream& aufforderung);

// With password protection on: the password from VERDALO_PASSWORT or else from `eingabe`;
// throws VerdaloFehler when it is missing or wrong, before anything is read or changed.
// A damaged store throws too: nobody can tell then whether a password is set.
void PasswortVerlangen(Registry& r, const Passworteingabe& eingabe);

}  // namespace verdalo
