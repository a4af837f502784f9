// Interest on a full account (2500 bookings over ten years): the monthly table of one year
// and the total of all ten years, as the interest window computes them when it opens.

#include <benchmark/benchmark.h>

#include "interest/zinsen2.h"
#include "ledger/buchungstabelle.h"
#include "ledger/sortierung.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

struct ZehnJahre {
    Kontobuch k;
    Einstellungen e;
    ZehnJahre() {
        k.Buchungen[++k.Anzahl] = Satz(SatzStartwert, DatumStartwert, 10000000);
        for (int i = 1; i < 2500; ++i) {
            std::uint8_t art = i % 10 == 0 ? SatzGeplant : i % 97 == 0 ? SatzDauerauftrag : SatzGetaetigt;
            // Spread over 2016..2025, the balance swinging around zero.
            k.Buchungen[++k.Anzahl] =
                Satz(art, Tag(2016, 1, 1) + (i * 7919) % 3653, 100000 + (i * 7727) % 3000000, i % 2 ? '-' : '+');
        }
        e.SortBy = "wd";
        BuchungenSortieren(k, e);
    }
};

void Zinsfenster(benchmark::State& state) {
    ZehnJahre z;
    for (auto _ : state) {
        auto monate = MonatszinsenBerechnen(z.k, z.e, 2025);
        std::int64_t gesamt = GesamtzinsBerechnen(z.k, z.e, Tag(2016, 1, 1), Tag(2025, 12, 31));
        benchmark::DoNotOptimize(monate);
        benchmark::DoNotOptimize(gesamt);
    }
}
BENCHMARK(Zinsfenster)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdalo
