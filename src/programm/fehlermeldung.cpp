#include "programm/fehlermeldung.h"

#include "programm/programmzustand.h"
#include "platform/plattform.h"

namespace verdalo {

void FehlerMelden(Programmzustand& z, Plattform& p, int nummer, const std::string& text) {
    z.Fehlernummer = nummer;
    z.Fehlertext = text;
    p.fehlerDialog(nummer, text);
}

}  // namespace verdalo
