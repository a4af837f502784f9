#pragma once
// Expected failures: set the error number and text and show the error dialog.

#include <string>

namespace verdalo {

struct Programmzustand;
class Plattform;

void FehlerMelden(Programmzustand& z, Plattform& p, int nummer, const std::string& text);

}  // namespace verdalo
