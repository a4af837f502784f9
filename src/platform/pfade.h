#pragma once
// Where the program keeps its settings store and its data directory.

#include <filesystem>

namespace verdalo {

struct Pfade {
    std::filesystem::path konfig;  // holds the settings store
    std::filesystem::path daten;   // "konten.cb", default place of account files

    std::filesystem::path registryDatei() const { return konfig / "registry.sqlite3"; }
    std::filesystem::path kontenverzeichnis() const { return daten / "konten.cb"; }
};

// VERDALO_HOME points both at one folder; otherwise $XDG_CONFIG_HOME/verdalo and
// $XDG_DATA_HOME/verdalo (with the usual fallbacks below $HOME). Creates both folders.
Pfade PfadeErmitteln();

// The data directory as the program stores it in "Pfad": with a trailing separator.
std::string PfadMitTrenner(const std::filesystem::path& verzeichnis);

}  // namespace verdalo
