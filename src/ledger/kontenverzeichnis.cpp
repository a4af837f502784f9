/*
 * Keeps the account directory as a flat file of 324-byte entries at fixed offsets. Loading checks
 * the entry count and decodes each entry, and saving rewrites the whole file atomically without
 * deleted entries. KontoEintragen and KontoAustragen hold a file lock across load, change and
 * save, so entries written meanwhile by another program are not lost. A missing directory file is
 * created empty on first load.
 */
#include "ledger/kontenverzeichnis.h"

#include <system_error>

#include "basis/bytes.h"
#include "basis/fehler.h"
#include "basis/zeichensatz.h"
#include "platform/atomare_datei.h"
#include "platform/dateisperre.h"

namespace verdalo {

using namespace bytes;

// Texts are written as given, without the substitution applied to booking records.
std::array<std::uint8_t, KontoEintragGroesse> KontoEintragKodieren(const TKontoEintrag& e) {
    std::array<std::uint8_t, KontoEintragGroesse> s{};
    SchreibeU16(&s[0], e.Belegt);
    SchreibeText(&s[2], e.Dateiname);
    SchreibeText(&s[258], e.Kontonummer);
    SchreibeText(&s[274], e.Kontobezeichnung);
    SchreibeI64(&s[316], e.Kontostand);
    return s;
}

TKontoEintrag KontoEintragDekodieren(const std::uint8_t* s) {
    TKontoEintrag e;
    e.Belegt = LeseU16(&s[0]);
    e.Dateiname = LeseText<255>(&s[2], "Dateiname");
    e.Kontonummer = LeseText<15>(&s[258], "Kontonummer");
    e.Kontobezeichnung = LeseText<40>(&s[274], "Kontobezeichnung");
    e.Kontostand = LeseI64(&s[316]);
    return e;
}

Kontenverzeichnis KontenLaden(const std::filesystem::path& datei) {
    std::error_code ec;
    // The error_code keeps status from throwing; any state other than not_found, including a
    // failed query, falls through to reading.
    auto status = std::filesystem::status(datei, ec);
    // Only a file that is really missing is created; an unreadable one must not be emptied.
    if (status.type() == std::filesystem::file_type::not_found) {
        DateiAtomarSchreiben(datei, {});
        return {};
    }
    // The byte cap admits 1001 whole entries plus a partial one (1001 * 324 + 323 = 324647 bytes),
    // enough for the count check to see a directory with too many entries.
    return KontenverzeichnisDekodieren(
        DateiLesen(datei, (MaxKontenEintraege + 1) * KontoEintragGroesse + KontoEintragGroesse - 1), datei);
}

Kontenverzeichnis KontenverzeichnisDekodieren(std::span<const std::uint8_t> daten, const std::filesystem::path& datei) {
    // Example: 650 bytes give 2 entries; the last 2 bytes are ignored.
    std::size_t anzahl = daten.size() / KontoEintragGroesse;  // a trailing remainder is not read
    // The count is refused before any entry is decoded.
    if (anzahl > MaxKontenEintraege)
        throw BereichsFehler("Das Kontenverzeichnis " + DateiText(datei.string()) + " enthält " +
                             std::to_string(anzahl) + " Einträge; es darf höchstens " +
                             std::to_string(MaxKontenEintraege) + " Einträge enthalten.");
    Kontenverzeichnis k;
    k.KontenTabelle.reserve(anzahl);
    // A damaged entry aborts the whole load; its 1-based number is put in front of the decoder's
    // message.
    for (std::size_t i = 0; i < anzahl; ++i) {
        try {
            k.KontenTabelle.push_back(KontoEintragDekodieren(&daten[i * KontoEintragGroesse]));
        } catch (const BereichsFehler& f) {
            throw BereichsFehler("Das Kontenverzeichnis " + DateiText(datei.string()) +
                                 " ist beschädigt: Eintrag " + std::to_string(i + 1) + ": " + f.what());
        }
    }
    return k;
}

void KontenSpeichern(const std::filesystem::path& datei, const Kontenverzeichnis& k) {
    std::vector<std::uint8_t> daten;
    daten.reserve(k.KontenTabelle.size() * KontoEintragGroesse);
    for (const TKontoEintrag& e : k.KontenTabelle) {
        // Entries with Belegt 0 are dropped here, so a deleted entry vanishes from the file on the
        // next save; every other Belegt value is written unchanged.
        if (e.Belegt == 0) continue;
        auto s = KontoEintragKodieren(e);
        daten.insert(daten.end(), s.begin(), s.end());
    }
    DateiAtomarSchreiben(datei, daten);
}

void KontoAustragen(const std::filesystem::path& datei, const std::string& dateinameCp1252) {
    // The lock lives until the function returns, so the load and the save below happen under it.
    Dateisperre sperre(datei, std::chrono::seconds(2), "Das Kontenverzeichnis");
    Kontenverzeichnis k = KontenLaden(datei);
    for (TKontoEintrag& e : k.KontenTabelle)
        if (e.Dateiname.text() == dateinameCp1252) e.Belegt = 0;
    KontenSpeichern(datei, k);
}

bool KontenverzeichnisKannPfadHalten(const std::string& kontodatei) {
    auto cp = Utf8ZuCp1252(kontodatei);
    // A path with a character lacking a Windows-1252 form, or longer than 255 bytes, would be
    // stored altered or cut, so it is refused here.
    return !cp.ersetzt && cp.text.size() <= 255;
}

void KontoEintragen(const std::filesystem::path& datei, const std::string& kontodatei,
                    const std::string& kontonummer, const std::string& kontobezeichnung,
                    std::int64_t kontostand) {
    // Read, change and write as one step, so that two programs do not drop each other's entry.
    Dateisperre sperre(datei, std::chrono::seconds(2), "Das Kontenverzeichnis");
    Kontenverzeichnis k = KontenLaden(datei);
    TKontoEintrag neu;
    neu.Belegt = 10;
    // The texts are cut to their fields here, so the comparison below works on exactly what would
    // be stored.
    neu.Dateiname.setzen(Utf8ZuCp1252(kontodatei).text);
    neu.Kontonummer.setzen(Utf8ZuCp1252(kontonummer).text);
    neu.Kontobezeichnung.setzen(Utf8ZuCp1252(kontobezeichnung).text);
    neu.Kontostand = kontostand;

    // Equal paths only: a path that merely contains this one belongs to another account.
    bool gefunden = false, geaendert = false;
    for (TKontoEintrag& e : k.KontenTabelle) {
        // All entries with that path are overwritten, so duplicates end up identical.
        if (e.Dateiname.text() == neu.Dateiname.text()) {
            // Belegt differs when the matching entry was deleted, so re-entering an account
            // revives it and forces a save.
            geaendert = geaendert || e.Belegt != neu.Belegt || e.Kontonummer.text() != neu.Kontonummer.text() ||
                        e.Kontobezeichnung.text() != neu.Kontobezeichnung.text() || e.Kontostand != neu.Kontostand;
            e = neu;
            gefunden = true;
        }
    }
    // An entry as it stands is not written again (every start would rewrite the file).
    if (gefunden && !geaendert) return;
    if (!gefunden) {
        // Deleted entries are dropped on saving, so only the used ones count against the limit.
        std::size_t belegt = 0;
        for (const TKontoEintrag& e : k.KontenTabelle)
            if (e.Belegt != 0) ++belegt;
        // With 1000 used entries the new one is refused even if deleted entries are still in the
        // table.
        if (belegt >= MaxKontenEintraege)
            throw BereichsFehler("Das Kontenverzeichnis " + DateiText(datei.string()) + " ist voll: es kann " +
                                 "höchstens " + std::to_string(MaxKontenEintraege) +
                                 " Konten aufnehmen. Das Konto " + DateiText(kontodatei) +
                                 " wurde nicht eingetragen; bitte löschen Sie nicht mehr benötigte Einträge.");
        // The new entry goes to the end, so existing entries keep their order in the file.
        k.KontenTabelle.push_back(neu);
    }
    KontenSpeichern(datei, k);
}

}  // namespace verdalo
