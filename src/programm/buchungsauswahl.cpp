#include "programm/buchungsauswahl.h"

#include <map>

#include "ledger/buchung.h"
#include "ledger/buchungstabelle.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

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
    if (!Getaetigt(art) && art != SatzGeplant) return std::nullopt;
    const Tabellenart t = Getaetigt(art) ? Tabellenart::Getaetigt : Tabellenart::Geplant;
    int zeile = 0;
    for (std::size_t i = 1; i <= slot; ++i) {
        const std::uint8_t a = k.Buchungen[i].Satzart;
        if (t == Tabellenart::Getaetigt ? Getaetigt(a) : a == SatzGeplant) ++zeile;
    }
    return Gridzeile{t, zeile};
}

int NeuesteZeile(const Kontobuch& k, const Einstellungen& e, Tabellenart t) {
    const int n = Zeilenzahl(k, t);
    if (n == 0) return 0;
    const bool aufsteigend = t == Tabellenart::Getaetigt ? e.Sort1 : e.Sort2;
    return aufsteigend ? n : 1;
}

std::optional<Gridzeile> ZeileDerBuchung(const Kontobuch& k, const TBuchung& b) {
    for (std::size_t i = 1; i <= k.Anzahl; ++i)
        if (k.Buchungen[i] == b) return ZeileDesSlots(k, i);
    return std::nullopt;
}

std::optional<Gridzeile> GeaenderteBuchung(const Kontobuch& vorher, const Kontobuch& nachher) {
    // The records as they are stored; equal bytes, equal booking.
    std::map<SatzBytes, int> bekannt;
    for (std::size_t i = 1; i <= vorher.Anzahl; ++i) ++bekannt[SatzKodieren(vorher.Buchungen[i])];
    std::optional<Gridzeile> getaetigt, geplant;
    for (std::size_t i = 1; i <= nachher.Anzahl; ++i) {
        auto it = bekannt.find(SatzKodieren(nachher.Buchungen[i]));
        if (it != bekannt.end() && it->second > 0) {
            --it->second;
            continue;
        }
        if (auto z = ZeileDesSlots(nachher, i)) (z->tabelle == Tabellenart::Getaetigt ? getaetigt : geplant) = z;
    }
    return getaetigt ? getaetigt : geplant;
}

}  // namespace verdalo
