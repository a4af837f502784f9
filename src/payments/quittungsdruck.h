#pragma once
// The plain-paper receipts of the three payment forms ("Quittung drucken"): a record of what
// was filled in, printed without the printer corrections. A long value is held to the room
// up to the next column or the page's edge.

#include "payments/formularfelder.h"
#include "platform/druck.h"

namespace verdalo {

inline constexpr const char* UeberweisungsquittungTitel = "Quendar. - Überweisungsdrucker";
inline constexpr const char* ScheckquittungTitel = "Quendar. - Verdalo";
inline constexpr const char* Quittungsschrift = "Arial";

// A form number other than 5, 18, 20, 24 or 51 is refused (BereichsFehler) before anything
// is drawn.
void UeberweisungsquittungDrucken(Druckflaeche& f, const Ueberweisungsfelder& u);
void VerrechnungsscheckquittungDrucken(Druckflaeche& f, const Verrechnungsscheckfelder& s);
void EuroscheckquittungDrucken(Druckflaeche& f, const Euroscheckfelder& s);

}  // namespace verdalo
