/*
 * Works out the absolute settings and data folders from the environment and creates both; a folder
 * that cannot be created ends the call with a DateiFehler.
 */
#include "platform/pfade.h"

#include <cstdlib>
#include <system_error>

#include "basis/fehler.h"

namespace verdalo {

namespace {
std::filesystem::path Umgebung(const char* name) {
    const char* wert = std::getenv(name);
    // A variable that is set but empty counts as unset, so the fallbacks below apply to it.
    return wert && *wert ? std::filesystem::path(wert) : std::filesystem::path();
}

void Anlegen(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (ec)
        throw DateiFehler("Das Verzeichnis " + DateiText(p.string()) +
                          " kann nicht angelegt werden: " + SystemGrund(ec.value()));
}
}  // namespace

Pfade PfadeErmitteln() {
    Pfade p;
    if (auto home = Umgebung("VERDALO_HOME"); !home.empty()) {
        p.konfig = p.daten = std::filesystem::absolute(home);
    } else {
        auto benutzer = Umgebung("HOME");
        // Without HOME the folders land below the working directory, which absolute() then
        // resolves.
        if (benutzer.empty()) benutzer = ".";
        auto konfig = Umgebung("XDG_CONFIG_HOME");
        auto daten = Umgebung("XDG_DATA_HOME");
        p.konfig = (konfig.empty() ? benutzer / ".config" : konfig) / "verdalo";
        p.daten = (daten.empty() ? benutzer / ".local" / "share" : daten) / "verdalo";
        p.konfig = std::filesystem::absolute(p.konfig);
        p.daten = std::filesystem::absolute(p.daten);
    }
    Anlegen(p.konfig);
    Anlegen(p.daten);
    return p;
}

std::string PfadMitTrenner(const std::filesystem::path& verzeichnis) {
    std::string s = verzeichnis.string();
    // An empty path becomes "/" and "/data" becomes "/data/"; a path already ending in "/" stays
    // as it is.
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

}  // namespace verdalo
