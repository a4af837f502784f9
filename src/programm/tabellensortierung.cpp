/*
 * Maps grid column titles to SortBy keys and back, and turns a title click into a settings change.
 * In the executed grid a click switches the key or flips Sort1; in the planned grid it only flips
 * Sort2. NachTitelSortieren then resorts the table and writes the settings.
 */
#include "programm/tabellensortierung.h"

#include "ledger/sortierung.h"
#include "programm/einstellungen_zustand.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

constexpr const char* Wertdatum = "Wertdatum";

// The SortBy value a title of the executed grid stands for; nullptr for the others.
const char* SchluesselDesTitels(const std::string& titel) {
    if (titel == "Auszugsnr.") return "normal";
    if (titel == "Auszugsdatum") return "ad";
    if (titel == Wertdatum) return "wd";
    return nullptr;
}

// Empty and unknown values sort like "normal".
std::string Schluessel(const Einstellungen& e) {
    // So SortBy "xyz" and "" both compare as "normal", and a click on "Auszugsnr." then flips
    // Sort1 instead of writing SortBy.
    return e.SortBy == "ad" || e.SortBy == "wd" ? e.SortBy : std::string("normal");
}

}  // namespace

bool TitelSortierbar(Tabellenart t, const std::string& titel) {
    return t == Tabellenart::Getaetigt ? SchluesselDesTitels(titel) != nullptr : titel == Wertdatum;
}

Sortierpfeil SortierpfeilFuer(const Einstellungen& e, Tabellenart t) {
    if (t == Tabellenart::Geplant) return {Wertdatum, e.Sort2};
    const std::string s = Schluessel(e);
    return {s == "ad" ? "Auszugsdatum" : s == "wd" ? Wertdatum : "Auszugsnr.", e.Sort1};
}

bool SortierungNachTitelWaehlen(Einstellungen& e, Tabellenart t, const std::string& titel) {
    if (!TitelSortierbar(t, titel)) return false;
    if (t == Tabellenart::Geplant) {
        e.Sort2 = !e.Sort2;
        return true;
    }
    // Not null here, because TitelSortierbar above already rejected every executed-grid title
    // without a key.
    const std::string schluessel = SchluesselDesTitels(titel);
    // Example: with SortBy "ad", a click on "Wertdatum" sets SortBy to "wd" and Sort1 keeps its
    // direction.
    if (Schluessel(e) == schluessel)
        e.Sort1 = !e.Sort1;
    else
        e.SortBy = schluessel;
    return true;
}

bool NachTitelSortieren(Programmzustand& z, Umgebung& u, Tabellenart t, const std::string& titel) {
    if (!SortierungNachTitelWaehlen(z.einstellungen, t, titel)) return false;
    BuchungenSortieren(z, z.einstellungen);
    EinstellungenSchreiben(z, u.registry, u.plattform);
    return true;
}

}  // namespace verdalo
