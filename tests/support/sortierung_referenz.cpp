#include "support/sortierung_referenz.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ledger/buchungstabelle.h"
#include "settings/einstellungen.h"

namespace verdalo::test {

namespace {

// Selection sort with exchange over slots a..b. The keys are computed once per slot and
// exchanged together with the records, which gives the same exchanges as comparing the
// records themselves.
void Auswahlsortierung(Buchungstabelle& t, std::size_t a, std::size_t b, std::vector<double>& schluessel,
                       bool aufsteigend) {
    if (b <= a) return;
    for (std::size_t p = a; p < b; ++p) {
        std::size_t bestpos = p;
        double best = schluessel[p - a];
        for (std::size_t q = p + 1; q <= b; ++q) {
            double k = schluessel[q - a];
            if (aufsteigend ? k < best : k > best) {
                best = k;
                bestpos = q;
            }
        }
        if (bestpos != p) {
            std::swap(t[p], t[bestpos]);
            std::swap(schluessel[p - a], schluessel[bestpos - a]);
        }
    }
}

template <typename Schluessel>
void Sortieren(Buchungstabelle& t, std::size_t a, std::size_t b, bool aufsteigend, Schluessel schluessel) {
    if (a == 0 || b <= a) return;
    std::vector<double> k;
    k.reserve(b - a + 1);
    for (std::size_t i = a; i <= b; ++i) k.push_back(schluessel(t[i]));
    Auswahlsortierung(t, a, b, k, aufsteigend);
}

// First slot of the kind and the end of the run that follows while the kind stays <= grenze.
std::pair<std::size_t, std::size_t> Gruppe(const Buchungstabelle& t, std::size_t anzahl, std::uint8_t min,
                                           std::uint8_t max) {
    for (std::size_t i = 1; i <= anzahl; ++i) {
        if (t[i].Satzart >= min && t[i].Satzart <= max) {
            std::size_t letzte = i;
            while (letzte < anzahl && t[letzte + 1].Satzart <= max) ++letzte;
            return {i, letzte};
        }
    }
    return {0, 0};
}

double NormalSchluessel(const TBuchung& b) {
    // Year and number as integers; the value date only decides within one statement.
    long double k = static_cast<long double>(b.Auszugsjahr) * 1000.0L + b.Auszugsnr +
                    static_cast<long double>(b.Wertdatum) * 0.00001L;
    return static_cast<double>(k);
}

}  // namespace

Gruppengrenzen BuchungenSortierenReferenz(Kontobuch& k, const Einstellungen& e) {
    Buchungstabelle& t = k.Buchungen;
    const std::size_t n = k.Anzahl;
    if (n > 1) Sortieren(t, 1, n, true, [](const TBuchung& b) { return static_cast<double>(b.Satzart); });

    Gruppengrenzen g;
    std::tie(g.ErsteGetaetigt, g.LetzteGetaetigt) = Gruppe(t, n, SatzStartwert, SatzGetaetigt);
    std::tie(g.ErsteGeplant, g.LetzteGeplant) = Gruppe(t, n, SatzGeplant, SatzGeplant);
    std::tie(g.ErsterDauerauftrag, g.LetzterDauerauftrag) = Gruppe(t, n, SatzDauerauftrag, SatzDauerauftrag);

    if (e.SortBy == "wd")
        Sortieren(t, g.ErsteGetaetigt, g.LetzteGetaetigt, e.Sort1, [](const TBuchung& b) { return b.Wertdatum; });
    else if (e.SortBy == "ad")
        Sortieren(t, g.ErsteGetaetigt, g.LetzteGetaetigt, e.Sort1, [](const TBuchung& b) { return b.Auszugsdatum; });
    else
        Sortieren(t, g.ErsteGetaetigt, g.LetzteGetaetigt, e.Sort1, NormalSchluessel);
    Sortieren(t, g.ErsteGeplant, g.LetzteGeplant, e.Sort2, [](const TBuchung& b) { return b.Wertdatum; });
    Sortieren(t, g.ErsterDauerauftrag, g.LetzterDauerauftrag, true,
              [](const TBuchung& b) { return static_cast<double>(b.Auszugsnr); });
    return g;
}

}  // namespace verdalo::test
