// Sorting a full table (2500 bookings) with the old selection sort (the reference kept in the
// tests) and with the O(n log n) sort of ledger/sortierung, for each key of the executed group
// and both directions. Both give the same slot order (tests/ledger/sortierung_gleichwertig_test).

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "ledger/buchungstabelle.h"
#include "ledger/sortierung.h"
#include "settings/einstellungen.h"
#include "support/sortierung_referenz.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// An account kept for 25 years as it lies in its file: the start balance, then bookings
// entered statement by statement (about eight per statement, value dates close to the
// statement date, many on the same day), planned bookings in between, a few standing orders.
Kontobuch VolleTabelle() {
    std::mt19937 z(20260101);
    Kontobuch k;
    std::size_t n = 0;
    auto anhaengen = [&](const TBuchung& b) { k.Buchungen[++n] = b; };
    anhaengen(Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1, "Anfangsbestand"));
    for (int i = 0; i < 30; ++i) {
        TBuchung d = Satz(SatzDauerauftrag, Tag(2000, 1, 1) + z() % 365, 5000 + 1000 * (z() % 90), '-',
                          std::array<std::uint16_t, 5>{1, 1, 1, 3, 12}[z() % 5],
                          static_cast<std::uint16_t>(1 + z() % 28), "Dauerauftrag " + std::to_string(i), "Miete");
        anhaengen(d);
    }
    double tag = Tag(2000, 1, 3);
    std::uint16_t jahr = 2000, nr = 1;
    while (n < MaxBuchungen) {
        // One statement: several bookings within a few days.
        const std::size_t anzahl = 4 + z() % 9;
        for (std::size_t i = 0; i < anzahl && n < MaxBuchungen; ++i) {
            const bool geplant = z() % 10 == 0;
            TBuchung b = Satz(geplant ? SatzGeplant : SatzGetaetigt, tag - z() % 4, 1000 + 500 * (z() % 2000),
                              z() % 4 ? '-' : '+', jahr, nr, "Empfänger " + std::to_string(z() % 60),
                              "Rechnung " + std::to_string(n), "\xDC" "B");
            b.Auszugsdatum = tag + 1;
            anhaengen(b);
        }
        tag += 3 + z() % 6;
        if (++nr > 40) nr = 1, ++jahr;
    }
    k.Anzahl = static_cast<std::uint16_t>(n);
    return k;
}

const char* const Schluessel[] = {"normal", "wd", "ad"};

template <bool Referenz>
void Sortieren(benchmark::State& state) {
    const Kontobuch voll = VolleTabelle();
    Einstellungen e;
    e.SortBy = Schluessel[state.range(0)];
    e.Sort1 = e.Sort2 = state.range(1) != 0;
    Kontobuch k = voll;
    for (auto _ : state) {
        state.PauseTiming();
        k.Buchungen = voll.Buchungen;
        k.Anzahl = voll.Anzahl;
        state.ResumeTiming();
        Gruppengrenzen g = Referenz ? BuchungenSortierenReferenz(k, e) : BuchungenSortieren(k, e);
        benchmark::DoNotOptimize(g);
    }
    state.SetLabel(std::string(e.SortBy) + (e.Sort1 ? " aufsteigend" : " absteigend"));
}

void SortierenAlt(benchmark::State& state) { Sortieren<true>(state); }
void SortierenNeu(benchmark::State& state) { Sortieren<false>(state); }

BENCHMARK(SortierenAlt)->ArgsProduct({{0, 1, 2}, {1, 0}})->Unit(benchmark::kMicrosecond);
BENCHMARK(SortierenNeu)->ArgsProduct({{0, 1, 2}, {1, 0}})->Unit(benchmark::kMicrosecond);

// Sorting the table once more right after it was sorted, as after every change.
template <bool Referenz>
void NochmalSortieren(benchmark::State& state) {
    Kontobuch k = VolleTabelle();
    Einstellungen e;
    BuchungenSortieren(k, e);
    for (auto _ : state) {
        Gruppengrenzen g = Referenz ? BuchungenSortierenReferenz(k, e) : BuchungenSortieren(k, e);
        benchmark::DoNotOptimize(g);
    }
}

void NochmalSortierenAlt(benchmark::State& state) { NochmalSortieren<true>(state); }
void NochmalSortierenNeu(benchmark::State& state) { NochmalSortieren<false>(state); }

BENCHMARK(NochmalSortierenAlt)->Unit(benchmark::kMicrosecond);
BENCHMARK(NochmalSortierenNeu)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verdalo
