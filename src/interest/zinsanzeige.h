#pragma once
// The texts of the interest window (module Zinsen) without the window: the 24 monthly
// fields, the total, the rate notice and the period check. The command line shows the same.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace verdalo {

struct Kontobuch;
struct Einstellungen;

inline constexpr std::array<const char*, 12> Monatsnamen = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

inline constexpr int ZeitraumFehlernummer = 461;
inline constexpr const char* ZeitraumFehlertext = "Ungültiger Zeitraum!";
inline constexpr const char* Zinshinweis =
    "Achtung: Diese Zinsberechnungen können nur als Anhaltspunkt gelten, die Berechnungen der Bank "
    "können abweichen!";

struct Zinsanzeige {
    std::array<std::string, 12> haben;  // ZJan .. ZDec
    std::array<std::string, 12> soll;   // ZJanS .. ZDecS
    std::string STZins;
};

// Label19: both rates in general number format ("2", "2,5").
std::string Zinssatzhinweis(const Einstellungen& e);

// In euro mode a Eurokurs that is not above 0 is never divided by: the refusal to show.
std::optional<std::string> EurokursFehler(const Einstellungen& e, bool eur);

// Each monthly field in its own guard: a field that cannot be computed keeps its text.
// The window then shows the total as well.
void MonatszinsenAnzeigen(Zinsanzeige& a, const Kontobuch& k, const Einstellungen& e, int jahr, bool eur);
// The total from `von` to `bis`; on any error "0,00 DM" or "0,00 EUR".
void GesamtzinsenAnzeigen(Zinsanzeige& a, const Kontobuch& k, const Einstellungen& e, double von, double bis,
                          bool eur);

// The end must not be before the start (equal is one day); time of day ignored.
bool ZeitraumGueltig(double von, double bis);

}  // namespace verdalo
