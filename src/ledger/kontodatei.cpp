/*
 * Moves the booking table between memory and an account file of consecutive 140-byte records.
 * Reading checks the record count and each amount and puts plain texts into slots 1..anzahl.
 * Saving and appending substitute the texts on a copy before encoding. A whole-table save uses an
 * atomic write; a single record is written at its byte offset.
 */
#include "ledger/kontodatei.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "basis/fehler.h"
#include "basis/zahlenformat.h"
#include "platform/atomare_datei.h"

namespace verdalo {

namespace {

[[noreturn]] void ZuVieleBuchungen(const std::string& pfad, std::uint64_t anzahl) {
    throw BereichsFehler("Die Kontodatei " + DateiText(pfad) + " enthält " + std::to_string(anzahl) +
                         " Buchungen; eine Kontodatei darf höchstens " + std::to_string(MaxBuchungen) +
                         " Buchungen enthalten. Sie wurde nicht geladen.");
}

}  // namespace

// Anzahl is left as it was, so the caller must set it to match.
void TabelleLeeren(Kontobuch& z) {
    for (std::size_t i = 1; i <= MaxBuchungen; ++i) z.Buchungen[i] = FreierSatz();
}

GeleseneKontodatei KontodateiLesen(const std::string& pfad) {
    std::error_code ec;
    // A non-regular file or a failed size query gives 0, which skips the early check and leaves
    // reporting to the read below.
    const auto groesse = std::filesystem::is_regular_file(pfad, ec) ? std::filesystem::file_size(pfad, ec) : 0;
    // The read cap is 2500 * 140 + 139 = 350139 bytes, so this early check is what reports an
    // oversized file with its full count (a 700000-byte file: 5000).
    if (!ec && groesse / SatzGroesse > MaxBuchungen) ZuVieleBuchungen(pfad, groesse / SatzGroesse);
    return KontodateiDekodieren(DateiLesen(pfad, MaxBuchungen * SatzGroesse + SatzGroesse - 1), pfad);
}

GeleseneKontodatei KontodateiDekodieren(std::span<const std::uint8_t> daten, const std::string& pfad) {
    std::size_t anzahl = daten.size() / SatzGroesse;  // a trailing remainder is not read
    if (anzahl > MaxBuchungen) ZuVieleBuchungen(pfad, anzahl);
    GeleseneKontodatei g;
    g.anzahl = static_cast<std::uint16_t>(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        try {
            TBuchung b = SatzDekodieren(&daten[i * SatzGroesse]);
            // The limit of plus or minus MaxBetrag keeps 2500 amounts summable without overflow.
            if (b.Betrag > MaxBetrag || b.Betrag < -MaxBetrag)
                throw BereichsFehler("Der Betrag liegt außerhalb des möglichen Bereichs (höchstens " +
                                     ZahlFormatieren(static_cast<long double>(MaxBetrag) / 10000.0L, 2, 15) + ").");
            // The stored texts are substituted forms; the same substitution turns them back into
            // the plain texts the table holds.
            TexteVerwuerfeln(b);
            // Slots are 1-based, so record i goes to slot i + 1.
            g.tabelle[i + 1] = b;
        } catch (const BereichsFehler& f) {
            // One bad record discards the whole read; nothing partial is returned.
            throw BereichsFehler("Die Kontodatei " + DateiText(pfad) + " ist beschädigt: Buchung " +
                                 std::to_string(i + 1) + ": " + f.what() + " Sie wurde nicht geladen.");
        }
    }
    return g;
}

void KontodateiSpeichern(const Kontobuch& z, const std::string& pfad) {
    // With Anzahl 0 an empty file is written.
    std::vector<std::uint8_t> daten(static_cast<std::size_t>(z.Anzahl) * SatzGroesse);
    for (std::size_t i = 1; i <= z.Anzahl; ++i) {
        // The copy keeps the plain texts in the table.
        TBuchung kopie = z.Buchungen[i];
        TexteVerwuerfeln(kopie);
        SatzBytes s = SatzKodieren(kopie);
        std::copy(s.begin(), s.end(), daten.begin() + static_cast<std::ptrdiff_t>((i - 1) * SatzGroesse));
    }
    DateiAtomarSchreiben(pfad, daten);
}

void SatzAnhaengen(std::uint16_t position, const TBuchung& satz, const std::string& pfad) {
    TBuchung kopie = satz;
    TexteVerwuerfeln(kopie);
    SatzBytes s = SatzKodieren(kopie);
    std::uint64_t stelle;
    if (position == 0) {
        std::error_code ec;
        auto groesse = std::filesystem::file_size(pfad, ec);
        if (ec)
            throw DateiFehler("Das Schreiben in " + DateiText(pfad) + " ist fehlgeschlagen: " +
                              SystemGrund(ec.value()));
        // Rounds down to a whole record, so a partial trailing record is overwritten: 300 bytes
        // give offset 280.
        stelle = (groesse / SatzGroesse) * SatzGroesse;
    } else {
        // Record n starts at (n - 1) * 140; position 3 writes at byte 280.
        stelle = static_cast<std::uint64_t>(position - 1) * SatzGroesse;
    }
    DateiStelleSchreiben(pfad, stelle, s);
}

}  // namespace verdalo
