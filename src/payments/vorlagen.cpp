/*
 * Keeps an account's template file as a run of 462-byte records and changes it one template at a
 * time. VorlagenLesen checks the size and count before and after reading, then decodes each
 * record, and any problem refuses the whole file. Each change function validates its input first,
 * then reads the list, changes it in memory and writes it through VorlagenSchreiben. It then reads
 * the file again, so the caller sees what the file really holds.
 */
#include "payments/vorlagen.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "basis/fehler.h"
#include "basis/zeichensatz.h"
#include "platform/atomare_datei.h"

namespace verdalo {

namespace fs = std::filesystem;

// An empty account path gives an empty template path, which VorlagenLesen refuses. A name without
// an extension gets one: Konto becomes Konto.kk.
std::string Vorlagendatei(const std::string& kontodatei) {
    if (kontodatei.empty()) return {};
    const auto pfad = fs::path(kontodatei).replace_extension("kk").string();
    // An account file that itself ends in ".kk" must never double as its template file.
    return pfad == kontodatei ? kontodatei + ".kk" : pfad;
}

namespace {

[[noreturn]] void Unlesbar(const std::string& pfad, const std::string& grund) {
    throw BereichsFehler("Die Vorlagendatei " + DateiText(pfad) + " " + grund +
                         " Sie wurde nicht geladen und bleibt unverändert; sichern oder entfernen Sie sie, "
                         "bevor Sie neue Vorlagen speichern.");
}

void Anlegen(const std::string& pfad) {
    // errno is cleared so a value left over from an earlier call is not reported. A stream that
    // fails without setting errno is reported as EIO.
    errno = 0;
    // Appending creates the file without ever cutting one that appeared meanwhile.
    std::ofstream datei(pfad, std::ios::binary | std::ios::app);
    if (!datei)
        throw DateiFehler("Die Vorlagendatei " + DateiText(pfad) + " konnte nicht angelegt werden: " +
                          SystemGrund(errno ? errno : EIO));
}

void NummerPruefen(const TUeberwVorlage& v) {
    if (!FormularnummerGueltig(v.Formularnummer))
        throw BereichsFehler("Unbekannte Formularnummer " + std::to_string(v.Formularnummer) +
                             "; möglich sind 05, 18, 20, 24 und 51. Die Vorlage wurde nicht gespeichert.");
}

void ZeilePruefen(const std::vector<TUeberwVorlage>& liste, std::size_t nummer) {
    // Rows count from 1, so for a list of 3 both 0 and 4 are refused.
    if (nummer < 1 || nummer > liste.size())
        throw BereichsFehler("Die Vorlage Nr. " + std::to_string(nummer) + " gibt es nicht; die Liste hat " +
                             std::to_string(liste.size()) + " Vorlagen. Es wurde nichts geändert.");
}

}  // namespace

std::vector<TUeberwVorlage> VorlagenLesen(const std::string& pfad) {
    if (pfad.empty()) throw DateiFehler("Es ist kein Konto geöffnet, daher gibt es keine Vorlagendatei.");
    std::error_code ec;
    // The error code keeps status and file_size from throwing. Any failure other than a missing
    // file falls through to DateiLesen.
    const auto status = fs::status(pfad, ec);
    if (status.type() == fs::file_type::not_found) {
        Anlegen(pfad);
        return {};
    }
    // Only a regular file's size is checked before reading. A file of 925 bytes leaves 1 byte over
    // 462 and is refused, and 2501 records (1,155,462 bytes) exceed MaxVorlagen.
    if (fs::is_regular_file(status)) {
        const auto groesse = fs::file_size(pfad, ec);
        if (!ec && groesse % VorlageGroesse != 0)
            Unlesbar(pfad, "ist beschädigt: Ihre Größe von " + std::to_string(groesse) +
                               " Bytes ist kein Vielfaches der Größe einer Vorlage (462 Bytes).");
        if (!ec && groesse / VorlageGroesse > MaxVorlagen)
            Unlesbar(pfad, "enthält " + std::to_string(groesse / VorlageGroesse) +
                               " Vorlagen; verwaltet werden höchstens " + std::to_string(MaxVorlagen) + ".");
    }
    const auto daten = DateiLesen(pfad, MaxVorlagen * VorlageGroesse);
    // It may have changed between the look at its size and the reading.
    if (daten.size() % VorlageGroesse != 0)
        Unlesbar(pfad, "ist beschädigt: Ihre Größe von " + std::to_string(daten.size()) +
                           " Bytes ist kein Vielfaches der Größe einer Vorlage (462 Bytes).");
    std::vector<TUeberwVorlage> liste;
    liste.reserve(daten.size() / VorlageGroesse);
    for (std::size_t i = 0; i < daten.size() / VorlageGroesse; ++i) {
        try {
            liste.push_back(VorlageDekodieren(&daten[i * VorlageGroesse]));
        } catch (const BereichsFehler& f) {
            Unlesbar(pfad, "ist beschädigt: Vorlage " + std::to_string(i + 1) + ": " + f.what());
        }
    }
    return liste;
}

void VorlagenSchreiben(const std::string& pfad, const std::vector<TUeberwVorlage>& vorlagen) {
    std::vector<std::uint8_t> daten;
    for (const auto& v : vorlagen) {
        // Form number 0 marks a deleted template and is dropped here. If row 2 of 3 is deleted,
        // the former third row becomes the second.
        if (v.Formularnummer == 0) continue;
        const auto s = VorlageKodieren(v);
        daten.insert(daten.end(), s.begin(), s.end());
    }
    // Counted after dropping deleted templates, so a list of 2501 with one of them deleted still
    // fits.
    if (daten.size() / VorlageGroesse > MaxVorlagen)
        throw BereichsFehler("Es können höchstens " + std::to_string(MaxVorlagen) +
                             " Überweisungsvorlagen gespeichert werden. Die Vorlagendatei " + DateiText(pfad) +
                             " wurde nicht geändert.");
    DateiAtomarSchreiben(pfad, daten);
}

std::vector<TUeberwVorlage> VorlageHinzufuegen(const std::string& pfad, const TUeberwVorlage& v) {
    // Checked before reading, so an unknown number does not even create a missing file.
    NummerPruefen(v);
    auto liste = VorlagenLesen(pfad);
    if (liste.size() >= MaxVorlagen)
        throw BereichsFehler("Es sind bereits " + std::to_string(MaxVorlagen) +
                             " Überweisungsvorlagen gespeichert, mehr sind nicht möglich. Die neue Vorlage wurde "
                             "nicht gespeichert; löschen Sie zuerst eine Vorlage, die Sie nicht mehr brauchen.");
    liste.push_back(v);
    VorlagenSchreiben(pfad, liste);
    // The added template is the last row of the list returned.
    return VorlagenLesen(pfad);
}

std::vector<TUeberwVorlage> VorlageErsetzen(const std::string& pfad, std::size_t nummer, const TUeberwVorlage& v) {
    NummerPruefen(v);
    auto liste = VorlagenLesen(pfad);
    ZeilePruefen(liste, nummer);
    liste[nummer - 1] = v;
    VorlagenSchreiben(pfad, liste);
    return VorlagenLesen(pfad);
}

std::vector<TUeberwVorlage> VorlageLoeschen(const std::string& pfad, std::size_t nummer) {
    auto liste = VorlagenLesen(pfad);
    ZeilePruefen(liste, nummer);
    liste[nummer - 1].Formularnummer = 0;
    VorlagenSchreiben(pfad, liste);
    return VorlagenLesen(pfad);
}

std::array<std::string, 7> VorlagenZeile(const TUeberwVorlage& v) {
    // Cells follow the order of VorlagenSpalten, with the currency before the amount.
    auto a = [](const auto& t) { return Cp1252ZuAnzeige(t.text()); };
    return {a(v.Empfaenger), a(v.Kontonr), a(v.BLZ), a(v.Verwendung1), a(v.Verwendung2), a(v.WaehrungText),
            a(v.BetragText)};
}

}  // namespace verdalo
