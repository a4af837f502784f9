#pragma once
// The 462-byte transfer template record, the same layout in the template file; its texts
// are Windows-1252 in plain text (no substitution), the form fields UTF-8.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "basis/fester_text.h"
#include "payments/formularfelder.h"

namespace verdalo {

inline constexpr std::size_t VorlageGroesse = 462;
inline constexpr std::size_t MaxVorlagen = 2500;

struct TUeberwVorlage {
    std::uint16_t Formularnummer = 0;  // 5, 18, 20, 24 or 51; 0 marks a deleted template
    FesterText<50> AuftraggeberBank;
    FesterText<10> AuftraggeberBLZ;
    FesterText<50> Empfaenger;
    FesterText<20> Kontonr;
    FesterText<10> BLZ;
    FesterText<10> WaehrungText;
    FesterText<15> BetragText;  // the amount as typed, not a number
    FesterText<50> Verwendung1;
    FesterText<50> Verwendung2;
    FesterText<50> Auftraggeber;
    FesterText<20> EigeneKontonr;
    std::uint8_t Anschriftweitergabe = 0;  // not 0: the address box is checked
    FesterText<10> Ausfuehrungsdatum;
    // Not used; zero in new records, kept as read in old ones.
    std::array<std::uint8_t, 102> reserviert{};

    friend bool operator==(const TUeberwVorlage&, const TUeberwVorlage&) = default;
};

using VorlageBytes = std::array<std::uint8_t, VorlageGroesse>;

VorlageBytes VorlageKodieren(const TUeberwVorlage& v);
// Throws BereichsFehler when a length byte exceeds its field's capacity.
TUeberwVorlage VorlageDekodieren(const std::uint8_t* bytes);

// The transfer tab's fields as a template: Windows-1252, each text cut to its capacity,
// with a German note for every text that could not be kept as typed. The bank name is
// not stored (it is looked up again from the bank code).
struct VorlageAusFormular {
    TUeberwVorlage vorlage;
    std::vector<std::string> hinweise;
};
VorlageAusFormular VorlageAusFeldern(const Ueberweisungsfelder& f);
// The template's texts for the form's fields; `EBank` stays empty.
Ueberweisungsfelder FelderAusVorlage(const TUeberwVorlage& v);

}  // namespace verdalo
