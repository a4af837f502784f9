/*
 * Maps bookings to grid rows so the main window can scroll to the right one. Start balance and
 * executed bookings share one grid and planned bookings have another; a slot's row is its rank
 * among same-grid records in slot order. To find what a change produced, AbdruckNehmen keeps a
 * sorted multiset of record fingerprints before the change. GeaenderteBuchung then matches each
 * record afterwards against that multiset.
 */
#include "programm/buchungsauswahl.h"

#include <algorithm>
#include <cstring>

#include "ledger/buchung.h"
#include "ledger/buchungstabelle.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

// The start balance is counted with executed bookings, so it occupies a row in that grid.
bool Getaetigt(std::uint8_t art) { return art == SatzStartwert || art == SatzGetaetigt; }

int Zeilenzahl(const Kontobuch& k, Tabellenart t) {
    int n = 0;
    for (std::size_t i = 1; i <= k.Anzahl; ++i) {
        const std::uint8_t art = k.Buchungen[i].Satzart;
        if (t == Tabellenart::Getaetigt ? Getaetigt(art) : art == SatzGeplant) ++n;
    }
    return n;
}

}  // namespace

std::optional<Gridzeile> ZeileDesSlots(const Kontobuch& k, std::size_t slot) {
    if (slot < 1 || slot > k.Anzahl) return std::nullopt;
    const std::uint8_t art = k.Buchungen[slot].Satzart;
    // Standing orders and any other record kind have no grid row.
    if (!Getaetigt(art) && art != SatzGeplant) return std::nullopt;
    const Tabellenart t = Getaetigt(art) ? Tabellenart::Getaetigt : Tabellenart::Geplant;
    int zeile = 0;
    // The row is the rank by slot order: slots 1 start balance, 2 planned, 3 executed make slot 3
    // executed row 2.
    for (std::size_t i = 1; i <= slot; ++i) {
        const std::uint8_t a = k.Buchungen[i].Satzart;
        if (t == Tabellenart::Getaetigt ? Getaetigt(a) : a == SatzGeplant) ++zeile;
    }
    return Gridzeile{t, zeile};
}

int NeuesteZeile(const Kontobuch& k, const Einstellungen& e, Tabellenart t) {
    const int n = Zeilenzahl(k, t);
    if (n == 0) return 0;
    // Sort1 governs the executed grid and Sort2 the planned one. With 5 rows, ascending gives row
    // 5 and descending gives row 1.
    const bool aufsteigend = t == Tabellenart::Getaetigt ? e.Sort1 : e.Sort2;
    return aufsteigend ? n : 1;
}

std::optional<Gridzeile> ZeileDerBuchung(const Kontobuch& k, const TBuchung& b) {
    for (std::size_t i = 1; i <= k.Anzahl; ++i)
        if (k.Buchungen[i] == b) return ZeileDesSlots(k, i);
    return std::nullopt;
}

namespace {

// A hash of the record as it is stored: equal bytes, equal booking. Two different bookings
// with one fingerprint only cost the scrolling to the new one. Eight bytes a step: byte by
// byte it took half a millisecond for a full account, at every start and every booking.
std::uint64_t Fingerabdruck(const TBuchung& b) {
    // The record is hashed in its encoded form, so it counts as equal exactly when its stored
    // bytes are.
    const SatzBytes satz = SatzKodieren(b);
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < satz.size(); i += 8) {
        std::uint64_t wort = 0;
        // The word starts at zero and memcpy copies at most the remaining bytes, so a short final
        // chunk is zero-padded; memcpy also avoids an unaligned 64-bit read.
        std::memcpy(&wort, satz.data() + i, std::min<std::size_t>(8, satz.size() - i));
        h = (h ^ wort) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h;
}

}  // namespace

Buchungsabdruck AbdruckNehmen(const Kontobuch& k) {
    Buchungsabdruck a;
    a.saetze.reserve(k.Anzahl);
    for (std::size_t i = 1; i <= k.Anzahl; ++i) a.saetze.push_back(Fingerabdruck(k.Buchungen[i]));
    // Duplicates stay, so identical bookings each keep a fingerprint; sorting lets
    // GeaenderteBuchung search with lower_bound.
    std::sort(a.saetze.begin(), a.saetze.end());
    return a;
}

std::optional<Gridzeile> GeaenderteBuchung(const Buchungsabdruck& vorher, const Kontobuch& nachher) {
    // Each fingerprint of before is used up by one booking of after.
    std::vector<bool> verbraucht(vorher.saetze.size(), false);
    std::optional<Gridzeile> getaetigt, geplant;
    for (std::size_t i = 1; i <= nachher.Anzahl; ++i) {
        const std::uint64_t f = Fingerabdruck(nachher.Buchungen[i]);
        auto it = std::lower_bound(vorher.saetze.begin(), vorher.saetze.end(), f);
        auto pos = static_cast<std::size_t>(it - vorher.saetze.begin());
        while (pos < vorher.saetze.size() && vorher.saetze[pos] == f && verbraucht[pos]) ++pos;
        if (pos < vorher.saetze.size() && vorher.saetze[pos] == f) {
            verbraucht[pos] = true;
            continue;
        }
        // Later unmatched records overwrite earlier ones, so the highest such slot of each grid is
        // kept. Records without a grid row, such as standing orders, are ignored.
        if (auto z = ZeileDesSlots(nachher, i)) (z->tabelle == Tabellenart::Getaetigt ? getaetigt : geplant) = z;
    }
    // An executed-grid change wins over a planned one.
    return getaetigt ? getaetigt : geplant;
}

std::optional<Gridzeile> GeaenderteBuchung(const Kontobuch& vorher, const Kontobuch& nachher) {
    return GeaenderteBuchung(AbdruckNehmen(vorher), nachher);
}

}  // namespace verdalo
