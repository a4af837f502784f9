// A settings store from a stranger (or a damaged one): opening it and reading every value.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "basis/fehler.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"

// Only VerdaloFehler counts as an expected refusal of the bytes; any other exception leaves the
// function and the fuzzer reports it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace verdalo;
    // The process id in the name gives each parallel fuzzing process its own store, and being
    // static the path is built once per run.
    static const std::filesystem::path datei =
        std::filesystem::temp_directory_path() / ("verdalo-fuzz-" + std::to_string(::getpid()) + ".sqlite3");
    // The store and its journal are deleted first, so a journal left by the previous input cannot
    // be rolled back into the new bytes.
    std::filesystem::remove(datei);
    std::filesystem::remove(datei.string() + "-journal");
    {
        // The inner block closes the stream, so every byte is written before the store opens the
        // file.
        std::ofstream aus(datei, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    }
    try {
        Registry r(datei, std::chrono::milliseconds(0));
        Einstellungen e;
        std::string kontodatei;
        GlobaleEinstellungenLesen(e, &kontodatei, r);
        KontoEinstellungenLesen(e, kontodatei, r);
        // Reads the values under every subkey of HauptSchluessel, not only under the account named
        // in the store.
        for (const auto& unter : r.unterschluessel(HauptSchluessel)) r.werte(KontoSchluessel(unter));
    } catch (const VerdaloFehler&) {
    }
    return 0;
}
