// Where start-up goes with a full account (2500 bookings), part by part: building each
// window, reading the settings, loading, sorting, filling the grids and the first paint,
// and the whole start as main() runs it, with every window built up front and with the
// windows built when first needed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "entry/daten_bearbeiten_dialog.h"
#include "entry/daten_eingeben_dialog.h"
#include "entry/startwert_dialog.h"
#include "interest/zinsen_fenster.h"
#include "ledger/kontodatei.h"
#include "ledger/sortierung.h"
#include "programm/einstellungen_zustand.h"
#include "programm/konto_oeffnen.h"
#include "reports/auswert_drucken_dialog.h"
#include "reports/auswert_fenster.h"
#include "reports/drucker_dialog.h"
#include "settings/einstellungen.h"
#include "settings/optionen_dialog.h"
#include "settings/start_fenster.h"
#include "standing/monthly_window.h"
#include "support/test_fensterfuehrung.h"
#include "ui/fehler_dialog.h"
#include "ui/hilfefenster.h"
#include "ui/info_fenster.h"
#include "ui/konten_fenster.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "offenes_hauptfenster.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

using namespace test;

using bench::OffenesHauptfenster;
using bench::Umfeld;

// Builds one window per iteration under a shared parent. The unique_ptr is destroyed at the end of
// each iteration, so destruction is timed too. The if constexpr chain picks each window's
// constructor arguments. Umfeld provides the context but no open main window.
template <typename Fenster, typename... Mehr>
void Bauen(benchmark::State& state) {
    Umfeld u;
    QWidget eltern;
    for (auto _ : state) {
        auto f = [&] {
            if constexpr (std::is_same_v<Fenster, TMonthlyF>)
                return std::make_unique<TMonthlyF>(u.kontext, nullptr, nullptr, &eltern);
            else if constexpr (std::is_same_v<Fenster, TAuswertF>)
                return std::make_unique<TAuswertF>(u.kontext, nullptr, &eltern);
            else if constexpr (std::is_same_v<Fenster, Hilfefenster> || std::is_same_v<Fenster, TInfoF>)
                return std::make_unique<Fenster>(&eltern);
            else if constexpr (std::is_same_v<Fenster, TFehlerF>)
                return std::make_unique<TFehlerF>([](const std::string&) {}, &eltern);
            else
                return std::make_unique<Fenster>(u.kontext, &eltern);
        }();
        // Keeps the pointer observable so construction is not optimised away.
        benchmark::DoNotOptimize(f.get());
    }
}
BENCHMARK(Bauen<TMainForm>)->Name("Start_Bauen/TMainForm")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TStartF>)->Name("Start_Bauen/TStartF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TOptionenF>)->Name("Start_Bauen/TOptionenF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TdatenEingebenF>)->Name("Start_Bauen/TdatenEingebenF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TDatenBearbeitenF>)->Name("Start_Bauen/TDatenBearbeitenF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TStartWertEingebenF>)->Name("Start_Bauen/TStartWertEingebenF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TMonthlyF>)->Name("Start_Bauen/TMonthlyF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TKontenF>)->Name("Start_Bauen/TKontenF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TDruckerDialogF>)->Name("Start_Bauen/TDruckerDialogF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TZinsenF>)->Name("Start_Bauen/TZinsenF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TAuswertF>)->Name("Start_Bauen/TAuswertF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TAuswertDruckenDialogF>)->Name("Start_Bauen/TAuswertDruckenDialogF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TInfoF>)->Name("Start_Bauen/TInfoF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<TFehlerF>)->Name("Start_Bauen/TFehlerF")->Unit(benchmark::kMillisecond);
BENCHMARK(Bauen<Hilfefenster>)->Name("Start_Bauen/Hilfefenster")->Unit(benchmark::kMillisecond);

// Repeatedly reads the settings from the test registry into the state.
void EinstellungenLesenBench(benchmark::State& state) {
    Umfeld u;
    for (auto _ : state) EinstellungenLesen(u.t.zustand, u.t.registry, u.t.plattform);
}
BENCHMARK(EinstellungenLesenBench)->Name("Start_Einstellungen")->Unit(benchmark::kMillisecond);

// Times reading and decoding the file written by Umfeld, without putting it into the state.
void Laden(benchmark::State& state) {
    Umfeld u;
    for (auto _ : state) {
        auto gelesen = KontodateiLesen(u.datei);
        benchmark::DoNotOptimize(gelesen);
    }
}
BENCHMARK(Laden)->Name("Start_Konto_Laden")->Unit(benchmark::kMillisecond);

// Before each timed sort, the table is refilled from the same bookings with the clock paused.
void Sortieren(benchmark::State& state) {
    Umfeld u;
    Kontobuch k;
    TabelleSetzen(u.t.zustand, bench::VolleBuchungen());
    for (auto _ : state) {
        state.PauseTiming();
        // Assigning a default Kontobuch to the Kontobuch part clears only the bookings. The
        // settings used by the sort stay in place.
        static_cast<Kontobuch&>(u.t.zustand) = k;
        TabelleSetzen(u.t.zustand, bench::VolleBuchungen());
        state.ResumeTiming();
        BuchungenSortieren(u.t.zustand, u.t.zustand.einstellungen);
    }
}
BENCHMARK(Sortieren)->Name("Start_Sortieren")->Unit(benchmark::kMillisecond);

// Computes the grid content without touching widgets. Comparing it with Gitter_fuellen shows what
// filling the widgets adds.
void TabellenInhalt(benchmark::State& state) {
    OffenesHauptfenster h;
    for (auto _ : state) {
        auto a = TabellenFuellen(h.t.zustand, h.t.uhr.jetzt());
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(TabellenInhalt)->Name("Start_Tabelleninhalt")->Unit(benchmark::kMillisecond);

void GitterFuellen(benchmark::State& state) {
    OffenesHauptfenster h;
    for (auto _ : state) h.w.TabellenFuellen();
}
BENCHMARK(GitterFuellen)->Name("Start_Gitter_fuellen")->Unit(benchmark::kMillisecond);

// The window is shown and pending events run once before the loop. Each grab then renders the
// whole main window into a pixmap.
void ErstesBild(benchmark::State& state) {
    OffenesHauptfenster h;
    h.w.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QPixmap bild = h.w.grab();
        benchmark::DoNotOptimize(bild.width());
    }
}
BENCHMARK(ErstesBild)->Name("Start_Erstes_Bild")->Unit(benchmark::kMillisecond);

// From building the windows to the painted main window with the account open.
void Gesamt(benchmark::State& state) {
    const bool alleVorab = state.range(0) != 0;
    Umfeld u;
    for (auto _ : state) {
        Programmfenster programm(u.kontext);
        // With argument 1, all 14 window accessors are called before verbinden. With 0 they are
        // left until the program needs them.
        if (alleVorab)
            for (QWidget* f : std::initializer_list<QWidget*>{
                     &programm.hilfe(), &programm.fehler(), &programm.info(), &programm.start(), &programm.optionen(),
                     &programm.startwert(), &programm.bearbeiten(), &programm.eingeben(), &programm.monthly(),
                     &programm.konten(), &programm.drucken(), &programm.zinsen(), &programm.auswertungDrucken(),
                     &programm.auswerten()})
                benchmark::DoNotOptimize(f);
        programm.verbinden();
        TMainForm& w = programm.haupt();
        w.FormShow();
        w.resize(1280, 1000);
        QPixmap bild = w.grab();
        benchmark::DoNotOptimize(bild.width());
        // Fewer than 2000 rows in the first grid means the account did not open, and the run is
        // marked as failed.
        if (w.Stringgrid1->RowCount() < 2000) state.SkipWithError("Konto nicht geöffnet");
    }
}
// Registered twice, with argument 1 and 0, so both start variants appear side by side.
BENCHMARK(Gesamt)->Name("Start_Gesamt/alle_Fenster_vorab")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Gesamt)->Name("Start_Gesamt/bei_Bedarf")->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdalo
