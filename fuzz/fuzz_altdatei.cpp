// An old-format file and its companion: the first input byte splits the rest in two.
#include <cstddef>
#include <cstdint>
#include <span>

#include "basis/fehler.h"
#include "import/altdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace verdalo;
    if (groesse == 0) return 0;
    const std::size_t teilung = std::min<std::size_t>(groesse - 1, daten[0] * 8u);
    try {
        AlteSaetzeDekodieren(std::span(daten + 1, teilung), std::span(daten + 1 + teilung, groesse - 1 - teilung),
                             "alt.kb", "alt.kb2");
    } catch (const VerdaloFehler&) {
    }
    return 0;
}
