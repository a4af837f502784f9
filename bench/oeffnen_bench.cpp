// Opening a full account (2500 records) as the program does, beside only reading and
// decoding the same file.

#include <benchmark/benchmark.h>

#include "ledger/kontodatei.h"
#include "ledger/sortierung.h"
#include "ledger/tabelleninhalt.h"
#include "settings/einstellungen.h"
#include "programm/einstellungen_zustand.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// Writes a file of 2500 records with the clock fixed. Record types are chosen in order: i % 10 ==
// 0 gives planned, then i % 97 == 0 gives a standing order, otherwise executed. So i = 97 is a
// standing order, while i = 970 is planned because the tenth check comes first. The settings are
// then read from the registry.
struct VollesKonto {
    Testumgebung t;
    std::string datei = t.verzeichnis.datei("voll.vrd");

    VollesKonto() {
        t.uhr.stellen(Mittag(2026, 12, 12));
        Programmzustand z;
        std::vector<TBuchung> saetze;
        saetze.push_back(Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1));
        for (int i = 1; i < 2500; ++i) {
            std::uint8_t art = i % 10 == 0 ? SatzGeplant : i % 97 == 0 ? SatzDauerauftrag : SatzGetaetigt;
            TBuchung b = Satz(art, Tag(2000, 1, 1) + (i * 7919) % 9000, 1000 + i * 37, i % 3 ? '-' : '+',
                              static_cast<std::uint16_t>(2000 + i % 25), static_cast<std::uint16_t>(1 + i % 40),
                              "Empfänger " + std::to_string(i % 50), "Verwendungszweck Nummer " + std::to_string(i),
                              "\xDC" "B");
            // Standing orders on the 1st are not due on the examined day.
            if (art == SatzDauerauftrag) b.Auszugsjahr = 1, b.Auszugsnr = 1;
            saetze.push_back(b);
        }
        // The records are put into a fresh state and saved. The benchmark state only gets the file
        // name, so it holds no bookings until it loads.
        TabelleSetzen(z, saetze);
        KontodateiSpeichern(z, datei);
        t.zustand.Kontodatei = datei;
        EinstellungenLesen(t.zustand, t.registry, t.plattform);
    }
};

// Times the program's own open path: load, sort, then compute the grid contents. The count is
// checked once after the loop.
void KontoOeffnen(benchmark::State& state) {
    VollesKonto k;
    Programmzustand& z = k.t.zustand;
    for (auto _ : state) {
        // This is reset before each load so every iteration does the same work.
        z.einstellungen.LM = Tag(2026, 12, 12);  // catch-up for one day
        KontodateiLaden(z, k.t.umgebung, k.datei);
        BuchungenSortieren(z, z.einstellungen);
        Tabellenanzeige a = TabellenFuellen(z, k.t.uhr.jetzt());
        benchmark::DoNotOptimize(a);
    }
    if (z.Anzahl != 2500) state.SkipWithError("unerwartete Anzahl");
}
BENCHMARK(KontoOeffnen)->Unit(benchmark::kMillisecond);

// Times reading and decoding alone, for comparison with the full open above.
void KontodateiNurLesen(benchmark::State& state) {
    VollesKonto k;
    for (auto _ : state) {
        GeleseneKontodatei g = KontodateiLesen(k.datei);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(KontodateiNurLesen)->Unit(benchmark::kMillisecond);

// The unsorted table decoded once is copied back with the clock paused, so each timed sort starts
// from the file's order.
void NurSortieren(benchmark::State& state) {
    VollesKonto k;
    Programmzustand& z = k.t.zustand;
    GeleseneKontodatei g = KontodateiLesen(k.datei);
    for (auto _ : state) {
        state.PauseTiming();
        z.Buchungen = g.tabelle;
        z.Anzahl = g.anzahl;
        state.ResumeTiming();
        BuchungenSortieren(z, z.einstellungen);
    }
}
BENCHMARK(NurSortieren)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdalo

BENCHMARK_MAIN();
