// A template file (.kk) from a stranger: every record decodes, shows in the list, goes into
// the transfer form and is written back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "basis/fehler.h"
#include "payments/vorlage_satz.h"
#include "payments/vorlagen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace verdalo;
    for (std::size_t pos = 0; pos + VorlageGroesse <= groesse; pos += VorlageGroesse) {
        try {
            const TUeberwVorlage v = VorlageDekodieren(daten + pos);
            (void)VorlagenZeile(v);
            (void)FelderAusVorlage(v);
            if (VorlageDekodieren(VorlageKodieren(v).data()) != v) std::abort();
        } catch (const VerdaloFehler&) {
        }
    }
    return 0;
}
