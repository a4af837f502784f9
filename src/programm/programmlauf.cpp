/*
 * Runs start-up and shut-down around the start window and checks preconditions for main-window
 * commands. ProgrammStarten runs first, reading settings, writing the data path and returning the
 * stored window size. StartOhneFenster then either waits for the start window or calls
 * NachDemStartfenster, which loads the account directory and reopens or sets aside the last
 * account. ProgrammBeenden writes the window size, then all settings. Booking tables are read from
 * index 1 to Anzahl.
 */
#include "programm/programmlauf.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "basis/fehler.h"
#include "ledger/kontenverzeichnis.h"
#include "platform/plattform.h"
#include "platform/registry.h"
#include "programm/einstellungen_zustand.h"
#include "programm/fehlermeldung.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "settings/passwort.h"

namespace verdalo {

namespace {

// Applied after sorting, so the names first in case-blind order are the ones kept.
constexpr std::size_t MaxKontenMenue = 1001;

// The cast to unsigned char keeps bytes above 127 out of std::tolower's undefined negative range.
std::string Klein(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

Fenstergroesse ProgrammStarten(Programmzustand& z, Umgebung& u) {
    z.Kontodatei.clear();
    EinstellungenLesen(z, u.registry, u.plattform);
    ProgrammpfadMerken(z, u);
    Fenstergroesse g;
    try {
        // Each dimension counts on its own: a stored width without a height still marks the size
        // as stored and keeps the default height 525.
        if (auto w = u.registry.lesen(HauptSchluessel, "Breite"); w && w->typ == Werttyp::Ganzzahl) {
            g.breite = w->ganzzahl;
            g.gespeichert = true;
        }
        if (auto w = u.registry.lesen(HauptSchluessel, "Hoehe"); w && w->typ == Werttyp::Ganzzahl) {
            g.hoehe = w->ganzzahl;
            g.gespeichert = true;
        }
    } catch (const RegistryFehler& f) {
        RegistryFehlerMelden(z, u.plattform, 341, f.what());
    }
    return g;
}

namespace {

void KontenverzeichnisLaden(Umgebung& u) {
    try {
        KontenLaden(u.pfade.kontenverzeichnis());
    } catch (const VerdaloFehler&) {
        // Reported with its repair hint once an account is opened; the accounts work anyway.
    }
}

}  // namespace

std::optional<Tabellenanzeige> LetztesKontoWiederOeffnen(Programmzustand& z, Umgebung& u) {
    if (z.Kontodatei.empty()) return std::nullopt;
    auto a = LetztesKontoOeffnen(z, u);
    if (a) KontoverzeichnisAktualisieren(z, u);
    return a;
}

std::optional<Tabellenanzeige> NachDemStartfenster(Programmzustand& z, Umgebung& u, Startkonto konto) {
    KontenverzeichnisLaden(u);
    // Started with an account file: the last account is neither read nor locked, so another
    // program working on it is no concern of this start. It stays the one opened next time
    // unless the named one opens.
    if (konto == Startkonto::AusDemAufruf) {
        LetztesKontoZurueckstellen(z);
        return std::nullopt;
    }
    return LetztesKontoWiederOeffnen(z, u);
}

Startvorlauf StartOhneFenster(Programmzustand& z, Umgebung& u, Startkonto konto) {
    Startvorlauf v;
    v.groesse = ProgrammStarten(z, u);
    v.startfensterZuerst = !StartfensterSofortSchliessen(z.einstellungen);
    v.konto = konto;
    // With a start window due, anzeige stays empty; the account opens after that window.
    if (!v.startfensterZuerst) v.anzeige = NachDemStartfenster(z, u, konto);
    return v;
}

void ProgrammBeenden(Programmzustand& z, Umgebung& u, Fenstergroesse g) {
    try {
        // Both values share one transaction, confirmed only after both writes have succeeded.
        Registry::Transaktion t(u.registry);
        u.registry.schreiben(HauptSchluessel, "Breite", Registrywert::Zahl(g.breite));
        u.registry.schreiben(HauptSchluessel, "Hoehe", Registrywert::Zahl(g.hoehe));
        t.bestaetigen();
    } catch (const RegistryFehler& f) {
        RegistryFehlerMelden(z, u.plattform, 347, f.what());
    }
    // Runs even when the window size could not be written.
    EinstellungenSchreiben(z, u.registry, u.plattform);
}

std::vector<std::string> KontendateienImVerzeichnis(const std::string& verzeichnis) {
    std::vector<std::string> namen;
    std::error_code ec;
    std::filesystem::directory_iterator it(verzeichnis, ec), ende;
    // An unreadable directory or a failed step ends the listing with the names found so far.
    for (; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Hidden names and ones too short for the extension are skipped; Konto.VRD matches like
        // konto.vrd.
        if (name.empty() || name[0] == '.' || name.size() < 4) continue;
        if (Klein(name.substr(name.size() - 4)) != ".vrd") continue;
        std::error_code fehler;
        // A directory named like an account file, or an unreadable entry, is left out.
        if (!it->is_regular_file(fehler)) continue;
        namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ka = Klein(a), kb = Klein(b);
        // Names equal apart from case fall back to byte order: Konto.vrd sorts before konto.vrd.
        return ka != kb ? ka < kb : a < b;
    });
    if (namen.size() > MaxKontenMenue) namen.resize(MaxKontenMenue);
    return namen;
}

bool StartwertVorhanden(const Kontobuch& k) {
    for (std::size_t i = 1; i <= k.Anzahl; ++i)
        if (k.Buchungen[i].Satzart == SatzStartwert) return true;
    return false;
}

bool ZinsberechnungMoeglich(Programmzustand& z, Umgebung& u, bool kontoOffen) {
    if (!kontoOffen || z.Anzahl == 0) return false;
    for (std::size_t i = 1; i <= z.Anzahl; ++i)
        if (z.Buchungen[i].Satzart == SatzGetaetigt || z.Buchungen[i].Satzart == SatzGeplant) return true;
    FehlerMelden(z, u.plattform, 348, "Keine Daten eingegeben");
    return false;
}

void NeuesKontoAbschliessen(Programmzustand& z, Umgebung& u) {
    Einstellungen& e = z.einstellungen;
    e.Kontonummer.clear();
    e.Kontoinhaber.clear();
    e.Kontobezeichnung.clear();
    e.Bankleitzahl.clear();
    e.Institut.clear();
    KontoverzeichnisAktualisieren(z, u);
}

}  // namespace verdalo
