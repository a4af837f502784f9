#include "programm/konto_oeffnen.h"

#include <filesystem>

#include "import/altdatei.h"
#include "platform/dateisperre.h"
#include "ledger/summen.h"
#include "programm/alles_oder_nichts.h"
#include "programm/dauerauftraege_ausfuehren.h"
#include "programm/einstellungen_zustand.h"
#include "basis/fehler.h"
#include "programm/fehlermeldung.h"
#include "ledger/kontenverzeichnis.h"
#include "ledger/kontodatei.h"
#include "programm/programmzustand.h"
#include "ledger/sortierung.h"
#include "programm/umgebung.h"
#include "platform/plattform.h"
#include "platform/registry.h"
#include "platform/uhr.h"
#include "settings/einstellungen.h"
#include "programm/einstellungen_zustand.h"

namespace verdalo {

namespace {

bool EndetAufKb(const std::string& pfad) {
    return pfad.size() >= 2 && pfad.compare(pfad.size() - 2, 2, "kb") == 0;
}

// The lock of the account to work on: the one held already, or a new one.
std::shared_ptr<Dateisperre> KontoSperren(const Programmzustand& z, const Umgebung& u, const std::string& pfad) {
    if (z.kontosperre && z.kontosperre->datei() == pfad) return z.kontosperre;
    return std::make_shared<Dateisperre>(pfad, u.sperrWartezeit, "Die Kontodatei");
}

// The last steps of opening: sorted, shown, committed, and the account is ours.
Tabellenanzeige Uebernehmen(Programmzustand& z, Umgebung& u, AllesOderNichts& sicherung,
                            std::shared_ptr<Dateisperre> sperre) {
    BuchungenSortieren(z, z.einstellungen);
    Tabellenanzeige anzeige = TabellenFuellen(z, u.uhr.jetzt());
    sicherung.bestaetigen();
    z.kontosperre = std::move(sperre);
    return anzeige;
}

// Common steps once the file is chosen. The file is read before anything changes, so a
// file that cannot be read leaves the open account as it was.
std::optional<Tabellenanzeige> LadenUndAnzeigen(Programmzustand& z, Umgebung& u, const std::string& pfad) {
    AllesOderNichts sicherung(z, AllesOderNichts::MitKontowahl);
    try {
        auto sperre = KontoSperren(z, u, pfad);
        GeleseneKontodatei gelesen = KontodateiLesen(pfad);
        z.Kontodatei = pfad;
        z.DateiNichtGeoeffnet.clear();
        // The file the user named is the file worked on: "Datei" is only remembered, never
        // read back, since another program may store its own account there meanwhile.
        DateiMerken(z, u.registry, u.plattform);
        KontoEinstellungenNeuLesen(z, u.registry, u.plattform);
        KontodateiUebernehmen(z, u, std::move(gelesen));
        Tabellenanzeige anzeige = Uebernehmen(z, u, sicherung, std::move(sperre));
        KontoverzeichnisAktualisieren(z, u);
        return anzeige;
    } catch (const VerdaloFehler& f) {
        u.plattform.allgemeinerFehler(f.what());
        return std::nullopt;
    }
}

}  // namespace

void KontodateiUebernehmen(Programmzustand& z, Umgebung& u, GeleseneKontodatei gelesen) {
    z.Buchungen = std::move(gelesen.tabelle);
    z.Anzahl = gelesen.anzahl;
    DauerauftraegeAusfuehren(z, u);
}

void KontodateiLaden(Programmzustand& z, Umgebung& u, const std::string& pfad) {
    KontodateiUebernehmen(z, u, KontodateiLesen(pfad));
}

Tabellenanzeige TabellenFuellen(Programmzustand& z, double jetzt) {
    Tabellenanzeige a = TabellenFuellen(z, z.einstellungen, z.anzeige, z.Kontodatei, jetzt);
    z.SummeGetaetigt = a.summen.getaetigt;
    z.SummeGeplant = a.summen.geplant;
    return a;
}

std::string MitKontoEndung(const std::string& datei) {
    const std::filesystem::path p(datei);
    return p.has_extension() || p.filename().empty() ? datei : datei + ".vrd";
}

std::string VollerPfad(const std::string& datei) {
    std::error_code ec;
    auto p = std::filesystem::absolute(datei, ec);
    return (ec ? std::filesystem::path(datei) : p).lexically_normal().string();
}

void ProgrammpfadMerken(Programmzustand& z, Umgebung& u) {
    z.einstellungen.Pfad = PfadMitTrenner(u.pfade.daten);
    try {
        u.registry.schreiben(HauptSchluessel, "Pfad", Registrywert::Zeichenkette(z.einstellungen.Pfad));
    } catch (const RegistryFehler& f) {
        RegistryFehlerMelden(z, u.plattform, 341, f.what());
    }
}

std::optional<Tabellenanzeige> BekanntesKontoOeffnen(Programmzustand& z, Umgebung& u, const std::string& datei) {
    // A path given from outside (the file manager, the command line) may name an old file.
    if (datei.find('/') != std::string::npos && EndetAufKb(datei)) return GewaehlteDateiOeffnen(z, u, datei);
    std::string pfad = datei;
    if (datei.find('/') == std::string::npos) {
        // A name from the "Konten" menu lies in the program's data directory.
        std::string verzeichnis;
        try {
            if (auto w = u.registry.lesen(HauptSchluessel, "Pfad"); w && w->typ == Werttyp::Text)
                verzeichnis = w->text;
        } catch (const RegistryFehler& f) {
            RegistryFehlerMelden(z, u.plattform, 501, f.what());
        }
        if (verzeichnis.empty()) verzeichnis = PfadMitTrenner(u.pfade.daten);
        pfad = verzeichnis + datei;
    }
    return LadenUndAnzeigen(z, u, VollerPfad(pfad));
}

std::optional<Tabellenanzeige> KontoOeffnenUeberDialog(Programmzustand& z, Umgebung& u) {
    auto gewaehlt = u.plattform.oeffnenDialog(
        {"Kontodatei öffnen ...", "Verdalo - Kontodateien|*.kb; *.vrd", "vrd", PfadMitTrenner(u.pfade.daten)});
    if (!gewaehlt) return std::nullopt;
    return GewaehlteDateiOeffnen(z, u, *gewaehlt);
}

std::optional<Tabellenanzeige> GewaehlteDateiOeffnen(Programmzustand& z, Umgebung& u, const std::string& datei) {
    std::string pfad = VollerPfad(datei);
    if (EndetAufKb(pfad)) {
        try {
            pfad = AltDateiKonvertieren(pfad);
        } catch (const VerdaloFehler& f) {
            u.plattform.allgemeinerFehler(f.what());
            return std::nullopt;
        }
    }
    return LadenUndAnzeigen(z, u, pfad);
}

std::optional<Tabellenanzeige> NeuesKontoAnlegen(Programmzustand& z, Umgebung& u) {
    auto gewaehlt =
        u.plattform.speichernDialog({"Neue Kontodateien anlegen", "Verdalo - Kontodateien|*.vrd", "vrd",
                                     PfadMitTrenner(u.pfade.daten)});
    if (!gewaehlt) return std::nullopt;
    std::string pfad = VollerPfad(MitKontoEndung(*gewaehlt));
    // The new file starts empty, so an account of that name would lose every booking.
    std::error_code ec;
    if (std::filesystem::exists(pfad, ec) &&
        !u.plattform.warnfrage("Die Kontodatei " + DateiText(pfad) +
                               " gibt es schon. Wenn Sie dort ein neues Konto anlegen, werden alle ihre "
                               "Buchungen gelöscht.\n\nWollen Sie die vorhandene Kontodatei wirklich leeren?"))
        return std::nullopt;
    AllesOderNichts sicherung(z, AllesOderNichts::MitKontowahl);
    try {
        auto sperre = KontoSperren(z, u, pfad);
        z.Anzahl = 0;
        z.Kontodatei = pfad;
        z.DateiNichtGeoeffnet.clear();
        // The new account starts with the per-account settings of the one open before.
        EinstellungenSchreiben(z, u.registry, u.plattform);
        KontodateiSpeichern(z, pfad);
        KontodateiLaden(z, u, pfad);
        return Uebernehmen(z, u, sicherung, std::move(sperre));
    } catch (const VerdaloFehler& f) {
        u.plattform.allgemeinerFehler(f.what());
        return std::nullopt;
    }
}

std::optional<Tabellenanzeige> LetztesKontoOeffnen(Programmzustand& z, Umgebung& u) {
    if (z.Kontodatei.empty()) return std::nullopt;
    try {
        auto sperre = KontoSperren(z, u, z.Kontodatei);
        GeleseneKontodatei gelesen = KontodateiLesen(z.Kontodatei);
        EinstellungenSchreiben(z, u.registry, u.plattform);
        KontodateiUebernehmen(z, u, std::move(gelesen));
        BuchungenSortieren(z, z.einstellungen);
        z.kontosperre = std::move(sperre);
        return TabellenFuellen(z, u.uhr.jetzt());
    } catch (const VerdaloFehler& f) {
        // Another program working on it is worth saying; a missing file is not.
        if (dynamic_cast<const GesperrtFehler*>(&f)) u.plattform.allgemeinerFehler(f.what());
        // A last account that is gone is not worth a message at start-up.
        LetztesKontoZurueckstellen(z);
        return std::nullopt;
    }
}

void LetztesKontoZurueckstellen(Programmzustand& z) {
    if (!z.Kontodatei.empty()) z.DateiNichtGeoeffnet = z.Kontodatei;
    z.Kontodatei.clear();
    z.Anzahl = 0;
    TabelleLeeren(z);
}

void KontoverzeichnisAktualisieren(Programmzustand& z, Umgebung& u) {
    if (z.Kontodatei.empty()) return;
    // The directory is a convenience: whatever is wrong with it, the account opens and books.
    auto einmalMelden = [&](const std::string& text) {
        if (z.kontenverzeichnisGemeldet) return;
        z.kontenverzeichnisGemeldet = true;
        u.plattform.meldung(text);
    };
    if (!KontenverzeichnisKannPfadHalten(z.Kontodatei)) {
        einmalMelden("Das Konto " + DateiText(z.Kontodatei) +
                     " wird nicht ins Kontenverzeichnis eingetragen, weil sein Dateiname Zeichen enthält oder so "
                     "lang ist, dass das Verzeichnis ihn nicht genau speichern kann. Das Konto selbst funktioniert "
                     "wie jedes andere; öffnen Sie es über „Öffnen“.");
        return;
    }
    try {
        KontoEintragen(u.pfade.kontenverzeichnis(), z.Kontodatei, z.einstellungen.Kontonummer,
                       z.einstellungen.Kontobezeichnung, SaldoGetaetigt(z));
    } catch (const VerdaloFehler& f) {
        einmalMelden(std::string("Das Kontenverzeichnis konnte nicht aktualisiert werden:\n") + f.what() +
                     "\n\nIhre Konten und Buchungen sind davon nicht betroffen. Zum Reparieren benennen Sie die Datei " +
                     DateiText(u.pfade.kontenverzeichnis().string()) +
                     " um (zum Beispiel in „konten.cb.alt“); beim nächsten Öffnen eines Kontos legt Verdalo ein "
                     "neues Verzeichnis an. Die beschädigte Datei bleibt unverändert erhalten.");
    }
}

}  // namespace verdalo
