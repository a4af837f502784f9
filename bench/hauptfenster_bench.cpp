// Opening a full account (2500 records) in the main window until both grids are filled.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "volles_konto.h"
#include "settings/einstellungen.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

using namespace test;

// Each iteration rewrites the account's "LM" registry value before reopening, so every open starts
// from the same stored value. processEvents runs queued events as part of the timed work.
void HauptfensterKontoOeffnen(benchmark::State& state) {
    Testumgebung t;
    TestFensterfuehrung fenster;
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    const std::string datei = bench::VollesKontoSchreiben(t);
    Programmfenster programmfenster(kontext);
    programmfenster.verbinden();
    TMainForm& w = programmfenster.haupt();
    w.FormShow();
    for (auto _ : state) {
        t.registry.schreiben(KontoSchluessel(datei), "LM", Registrywert::Double(Tag(2026, 12, 12)));
        w.KontoAusVerzeichnisOeffnen(QString::fromStdString(datei));
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.Stringgrid1->RowCount());
    }
    // After the loop, the grids must hold exactly 2252 and 250 rows. Any other count marks the run
    // as failed.
    if (w.Stringgrid1->RowCount() != 2252 || w.StringGrid2->RowCount() != 250)
        state.SkipWithError("Tabellen nicht vollständig gefüllt");
}
BENCHMARK(HauptfensterKontoOeffnen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdalo

int main(int argc, char** argv) {
    // Falls back to the offscreen platform unless one is set, so the benchmark runs without a
    // display. QApplication must exist before any benchmark builds widgets.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
