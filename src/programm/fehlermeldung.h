#pragma once
// Expected failures: set the error number and text and show the error dialog.

#include <string>

namespace verdalo {

struct Programmzustand;
class Plattform;

void FehlerMelden(Programmzustand& z, Plattform& p, int nummer, const std::string& text);

// A settings store failure: the numbered error with its short text ("Registry-Fehler"),
// followed by the reason that names the store file.
void RegistryFehlerMelden(Programmzustand& z, Plattform& p, int nummer, const std::string& grund,
                          const std::string& text = "Registry-Fehler");

}  // namespace verdalo
