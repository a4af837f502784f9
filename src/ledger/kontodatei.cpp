#include "ledger/kontodatei.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "basis/fehler.h"
#include "platform/atomare_datei.h"

namespace verdalo {

void TabelleLeeren(Kontobuch& z) {
    for (std::size_t i = 1; i <= MaxBuchungen; ++i) z.Buchungen[i] = FreierSatz();
}

GeleseneKontodatei KontodateiLesen(const std::string& pfad) {
    std::vector<std::uint8_t> daten = DateiLesen(pfad);
    std::size_t anzahl = daten.size() / SatzGroesse;  // a trailing remainder is not read
    if (anzahl > MaxBuchungen)
        throw BereichsFehler("Die Kontodatei " + DateiText(pfad) + " enthält " + std::to_string(anzahl) +
                             " Buchungen; eine Kontodatei darf höchstens " +
                             std::to_string(MaxBuchungen) + " Buchungen enthalten. Sie wurde nicht geladen.");
    GeleseneKontodatei g;
    g.anzahl = static_cast<std::uint16_t>(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        try {
            TBuchung b = SatzDekodieren(&daten[i * SatzGroesse]);
            TexteVerwuerfeln(b);
            g.tabelle[i + 1] = b;
        } catch (const BereichsFehler& f) {
            throw BereichsFehler("Die Kontodatei " + DateiText(pfad) + " ist beschädigt: Buchung " +
                                 std::to_string(i + 1) + ": " + f.what() + " Sie wurde nicht geladen.");
        }
    }
    return g;
}

void KontodateiSpeichern(const Kontobuch& z, const std::string& pfad) {
    std::vector<std::uint8_t> daten(static_cast<std::size_t>(z.Anzahl) * SatzGroesse);
    for (std::size_t i = 1; i <= z.Anzahl; ++i) {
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
        stelle = (groesse / SatzGroesse) * SatzGroesse;
    } else {
        stelle = static_cast<std::uint64_t>(position - 1) * SatzGroesse;
    }
    DateiStelleSchreiben(pfad, stelle, s);
}

}  // namespace verdalo
