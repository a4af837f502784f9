/*
 * Stores an expected failure's number and text in the program state, then shows both in the
 * platform's error dialog.
 */
#include "programm/fehlermeldung.h"

#include "programm/programmzustand.h"
#include "platform/plattform.h"

namespace verdalo {

void FehlerMelden(Programmzustand& z, Plattform& p, int nummer, const std::string& text) {
    z.Fehlernummer = nummer;
    z.Fehlertext = text;
    p.fehlerDialog(nummer, text);
}

void RegistryFehlerMelden(Programmzustand& z, Plattform& p, int nummer, const std::string& grund,
                          const std::string& text) {
    // An empty reason adds no blank lines.
    FehlerMelden(z, p, nummer, grund.empty() ? text : text + "\n\n" + grund);
}

}  // namespace verdalo
