// A bank code list from a stranger (blz.asc) and a Bundesbank file for the generator: the
// lookup and the search read any bytes, and the generator either writes a list or refuses.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "payments/bankleitzahlen.h"
#include "payments/blz_erzeugen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace verdalo;
    static const std::filesystem::path ordner = [] {
        auto p = std::filesystem::temp_directory_path() / ("verdalo-fuzz-blz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    std::ofstream(ordner / "blz.asc", std::ios::binary | std::ios::trunc) << text;
    const std::vector<std::filesystem::path> ordnerListe{ordner};
    auto stueck = [&](std::size_t von, std::size_t laenge) { return von < text.size() ? text.substr(von, laenge) : ""; };
    (void)BankNachBLZ(ordnerListe, stueck(0, 8));
    (void)BankNachBLZ(ordnerListe, "10000000");
    (void)BLZSuchen(ordnerListe, stueck(0, 4), "");
    (void)BLZSuchen(ordnerListe, "bank", stueck(4, 4));
    try {
        std::istringstream bundesbank(text);
        std::ostringstream blz;
        BlzListeErzeugen(bundesbank, blz);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
