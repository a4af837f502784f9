#include "ledger/sortierung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ledger/buchungstabelle.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

// Why the order of equal keys matters: the order has always come from a selection sort with
// exchange, which is not stable, and the program has always shown its result. Bookings of one
// day or one statement appear in that order in both tables, in the running balance column
// next to them, in printouts and evaluations, and row numbers lead to slots. Users know their
// lists as they are, so a faster sort has to give exactly the same slot order, not just some
// order that is sorted.
//
// How: the selection sort is simulated on positions only, with its linear search for the
// best remaining key replaced by ordered structures; the records are moved once at the end.
//
// The selection sort over positions 0..m-1, at step p (0 <= p < m-1), takes best := key[p]
// and scans q = p+1..m-1, replacing best whenever key[q] is strictly better (smaller when
// ascending, larger when descending); then it exchanges p with the position of best.
//  - If key[p] is NaN, no key is strictly better than it, so step p changes nothing. A NaN key
//    elsewhere is never strictly better than anything, so it is never chosen: records with a
//    NaN key never move (a record moves only as the chosen one or as the one at p).
//  - Otherwise the chosen position is the leftmost position >= p holding the best non-NaN
//    key there. Non-NaN doubles are totally preordered by "<" with "==" as equivalence (so
//    -0.0 and 0.0 are the same key), so the keys can be ranked, rank 0 being the best.
// For each rank r we keep the positions >= p that currently hold rank r in a min-queue. At a
// step with key[p] not NaN, let v be the smallest rank with a non-empty queue and q the front
// of queue v: that is exactly the position the linear search finds. q leaves queue v. If
// q != p, the record of rank w at p moves to q: p is the front of queue w (the smallest
// position >= p with rank w), so it is replaced there by q. Queue w keeps its size and queue v
// loses one element, so queues never refill once empty and v only grows. Each step costs
// O(log m), the ranking O(m log m).

// The positions of one rank, smallest first: the positions its records held at the start and
// still hold (ascending in teile[vorn..ende)) and the positions its records were moved to, in a
// min-heap in teile[anfang..anfang + heap). The queue never grows beyond its starting size, so
// the heap always fits into the part already taken from the front.
struct Rangschlange {
    std::uint32_t anfang = 0, vorn = 0, ende = 0, heap = 0;
};

// Final order of the selection sort over keys k[0..m-1]: element herkunft[i] ends at i.
std::vector<std::uint32_t> Auswahlreihenfolge(const std::vector<double>& k, bool aufsteigend) {
    const std::size_t m = k.size();
    std::vector<std::uint32_t> herkunft(m);
    for (std::size_t i = 0; i < m; ++i) herkunft[i] = static_cast<std::uint32_t>(i);
    if (m < 2) return herkunft;

    // Positions with a comparable key, best key first, equal keys by position. Negating turns
    // "strictly larger" into "strictly smaller" and keeps equality (also of -0.0 and 0.0).
    std::vector<std::pair<double, std::uint32_t>> geordnet;
    geordnet.reserve(m);
    for (std::size_t i = 0; i < m; ++i)
        if (!std::isnan(k[i])) geordnet.emplace_back(aufsteigend ? k[i] : -k[i], static_cast<std::uint32_t>(i));
    if (!std::is_sorted(geordnet.begin(), geordnet.end())) std::sort(geordnet.begin(), geordnet.end());

    // One rank per run of equal keys, each with its queue of positions.
    constexpr std::uint32_t KeinRang = UINT32_MAX;
    std::vector<std::uint32_t> rang(m, KeinRang);  // rank of the record now at each position
    std::vector<std::uint32_t> teile(geordnet.size());
    std::vector<Rangschlange> schlangen;
    for (std::size_t j = 0; j < geordnet.size(); ++j) {
        if (j == 0 || geordnet[j].first != geordnet[j - 1].first) {
            const auto anfang = static_cast<std::uint32_t>(j);
            schlangen.push_back({anfang, anfang, anfang, 0});
        }
        teile[j] = geordnet[j].second;
        ++schlangen.back().ende;
        rang[geordnet[j].second] = static_cast<std::uint32_t>(schlangen.size() - 1);
    }

    const std::greater<std::uint32_t> minHeap;
    auto leer = [](const Rangschlange& s) { return s.vorn == s.ende && s.heap == 0; };
    // Takes the smallest position out of the queue and returns it.
    auto entnehmen = [&](Rangschlange& s) {
        if (s.heap == 0 || (s.vorn < s.ende && teile[s.vorn] < teile[s.anfang])) return teile[s.vorn++];
        const std::uint32_t kleinste = teile[s.anfang];
        auto b = teile.begin() + s.anfang;
        std::pop_heap(b, b + s.heap, minHeap);
        --s.heap;
        return kleinste;
    };
    auto einfuegen = [&](Rangschlange& s, std::uint32_t pos) {
        auto b = teile.begin() + s.anfang;
        b[s.heap] = pos;  // s.anfang + s.heap < s.vorn: the queue has just given up one position
        ++s.heap;
        std::push_heap(b, b + s.heap, minHeap);
    };

    std::size_t v = 0;  // the best rank still present at positions >= p
    for (std::size_t p = 0; p + 1 < m; ++p) {
        const std::uint32_t w = rang[p];
        if (w == KeinRang) continue;
        while (leer(schlangen[v])) ++v;  // ends: the record at p has a rank >= v
        const std::uint32_t q = entnehmen(schlangen[v]);
        if (q == p) continue;
        // Exchange: the record at p (rank w > v, leftmost of its rank) goes to q.
        entnehmen(schlangen[w]);
        einfuegen(schlangen[w], q);
        std::swap(rang[p], rang[q]);
        std::swap(herkunft[p], herkunft[q]);
    }
    return herkunft;
}

// Sorts slots a..b by the key, in the slot order of the selection sort with exchange.
template <typename Schluessel>
void Sortieren(Buchungstabelle& t, std::size_t a, std::size_t b, bool aufsteigend, Schluessel schluessel) {
    if (a == 0 || b <= a) return;
    std::vector<double> k;
    k.reserve(b - a + 1);
    for (std::size_t i = a; i <= b; ++i) k.push_back(schluessel(t[i]));
    std::vector<std::uint32_t> herkunft = Auswahlreihenfolge(k, aufsteigend);
    // Apply the permutation cycle by cycle: each record that moves is copied once.
    for (std::size_t start = 0; start < herkunft.size(); ++start) {
        if (herkunft[start] == start) continue;
        TBuchung erster = t[a + start];
        std::size_t i = start;
        while (herkunft[i] != start) {
            const std::size_t von = herkunft[i];
            t[a + i] = t[a + von];
            herkunft[i] = static_cast<std::uint32_t>(i);
            i = von;
        }
        t[a + i] = erster;
        herkunft[i] = static_cast<std::uint32_t>(i);
    }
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

Gruppengrenzen BuchungenSortieren(Kontobuch& k, const Einstellungen& e) {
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

}  // namespace verdalo
