// konten.cb from a stranger: decoding and writing back the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "basis/fehler.h"
#include "ledger/kontenverzeichnis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace verdalo;
    try {
        Kontenverzeichnis k = KontenverzeichnisDekodieren(std::span(daten, groesse), "konten.cb");
        // Every decoded entry must encode and decode back to an equal entry; any difference
        // aborts, which the fuzzer records as a crash.
        for (const TKontoEintrag& e : k.KontenTabelle)
            if (KontoEintragDekodieren(KontoEintragKodieren(e).data()) != e) std::abort();
    } catch (const VerdaloFehler&) {
    }
    return 0;
}
