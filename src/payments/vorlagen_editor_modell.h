#pragma once
// How the template editor stores its fields: a new template or a changed one.

#include <cstddef>
#include <string>
#include <vector>

#include "payments/formularfelder.h"
#include "payments/vorlage_satz.h"

namespace verdalo {

// VorlagenModus: a new template is entered, or the one of a list row is changed.
inline constexpr int VorlageNeu = 1;
inline constexpr int VorlageAendern = 2;

struct VorlageGespeichert {
    std::vector<TUeberwVorlage> liste;  // as the file holds it afterwards
    std::size_t zeile = 0;              // the list row of the stored template
    std::vector<std::string> hinweise;  // texts that could not be kept as typed
};

// Mode VorlageNeu appends the fields as a template; VorlageAendern replaces list row
// `zeile`, keeping what `alt` (that row's template as it was read) holds beyond the fields.
// Throws as VorlageHinzufuegen and VorlageErsetzen do; the file is then unchanged.
VorlageGespeichert VorlageSpeichern(const std::string& datei, int modus, std::size_t zeile,
                                    const Ueberweisungsfelder& felder, const TUeberwVorlage& alt = {});

}  // namespace verdalo
