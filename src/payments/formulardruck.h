#pragma once
// The transfer form (all five form numbers), the crossed cheque and the Euro cheque on the
// user's pre-printed bank forms, laid out against the drawing surface. Every position is
// moved by the printer corrections; a text never runs off the page or into the next field
// of its line: a longer one is set smaller on the same base line.

#include "payments/formularfelder.h"
#include "platform/druck.h"

namespace verdalo {

struct Einstellungen;

inline constexpr const char* UeberweisungTitel = "Quendar - Überweisungsdrucker";
inline constexpr const char* VerrechnungsscheckTitel = "Quendar. - Überweisungsdrucker";
inline constexpr const char* EuroscheckTitel = "Quendar - Euroscheckdrucker";
inline constexpr const char* Formularschrift = "Courier New";

// KorrH: 0.1 mm to the right, KorrV: 0.1 mm down.
struct Druckkorrektur {
    int KorrH = 0;
    int KorrV = 0;
};
Druckkorrektur KorrekturAus(const Einstellungen& e);

// One page each. A form number other than 5, 18, 20, 24 or 51 is refused (BereichsFehler)
// before anything is drawn.
void UeberweisungDrucken(Druckflaeche& f, const Ueberweisungsfelder& u, Druckkorrektur k);
void VerrechnungsscheckDrucken(Druckflaeche& f, const Verrechnungsscheckfelder& s, Druckkorrektur k);
void EuroscheckDrucken(Druckflaeche& f, const Euroscheckfelder& s, Druckkorrektur k);

// The font height at which a text of that many characters of the form font fits into
// `raum` (0.1 mm); `hoehe` when it fits as it is, never below 1.
int FormularschriftPassend(int hoehe, std::size_t zeichen, int raum);

}  // namespace verdalo
