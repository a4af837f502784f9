// The work behind each user action on a full account (2500 bookings), up to the refreshed
// grids: enter, edit, move, delete, sort by a column title, and opening the windows of
// standing orders, options, interest, evaluations and the print preview, and leafing in it.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include "entry/eingabe.h"
#include "interest/zinsen_fenster.h"
#include "programm/buchen.h"
#include "reports/auswert_fenster.h"
#include "reports/drucker_dialog.h"
#include "reports/druckvorschau.h"
#include "settings/optionen_dialog.h"
#include "standing/monthly_window.h"
#include "offenes_hauptfenster.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

using bench::OffenesHauptfenster;

// Searches slots 1 to Anzahl in order and returns the first whose purpose text equals zweck, or 0
// when none matches. The benchmarks tag one booking with a unique purpose and look its slot up
// afresh at each step instead of keeping an index.
std::size_t SlotMitZweck(const Kontobuch& k, const std::string& zweck) {
    for (std::size_t i = 1; i <= k.Anzahl; ++i)
        if (k.Buchungen[i].Verwendungszweck.text() == zweck) return i;
    return 0;
}

// Returns the first slot from 1 upward with the given record type, or 0 when the account has none.
std::size_t ErsterSlot(const Kontobuch& k, std::uint8_t satzart) {
    for (std::size_t i = 1; i <= k.Anzahl; ++i)
        if (k.Buchungen[i].Satzart == satzart) return i;
    return 0;
}

// Starts with 2499 bookings, so the entered one makes 2500. Only entering and refilling the grids
// are timed. Removing the booking again runs with the clock paused, so every iteration starts from
// the same account.
void Eingeben(benchmark::State& state) {
    OffenesHauptfenster h(2499);
    Eingabefelder f;
    // The fields hold text as a user would type it, with a decimal comma in the amount.
    f.EAuszugsnr = "7";
    f.EAuszugsjahr = "2026";
    f.EAuszugsdatum = "12.12.2026";
    f.EWertdatum = "10.12.2026";
    f.EBuchungsart = "LS";
    f.EAbsender = "Stadtwerke";
    f.EVerwendungszweck = "Messung";
    f.EBetrag = "85,50";
    f.haben = false;
    for (auto _ : state) {
        if (!NeueBuchungEingeben(h.t.zustand, h.t.umgebung, SatzGetaetigt, f).hinzugefuegt)
            state.SkipWithError("nicht gebucht");
        h.w.TabellenFuellen();
        // With the clock paused, the entry is found by its purpose "Messung" and deleted. Without
        // this step the account would grow by one booking per iteration.
        state.PauseTiming();
        BuchungLoeschen(h.t.zustand, SlotMitZweck(h.t.zustand, "Messung"));
        state.ResumeTiming();
    }
}
BENCHMARK(Eingeben)->Name("Aktion_Eingeben")->Unit(benchmark::kMillisecond);

// Before the loop, the first executed booking is given the purpose "Bearbeitet" so later edits can
// find it. Each iteration raises its amount by 100, saves it and refills the grids, so the number
// of bookings never changes.
void Bearbeiten(benchmark::State& state) {
    OffenesHauptfenster h;
    // A full copy is taken so that every other field is saved back unchanged.
    TBuchung b = h.t.zustand.Buchungen[ErsterSlot(h.t.zustand, SatzGetaetigt)];
    b.Verwendungszweck.setzen("Bearbeitet");
    BuchungAendern(h.t.zustand, h.t.umgebung, ErsterSlot(h.t.zustand, SatzGetaetigt), b);
    for (auto _ : state) {
        b.Betrag += 100;
        BuchungAendern(h.t.zustand, h.t.umgebung, SlotMitZweck(h.t.zustand, "Bearbeitet"), b);
        h.w.TabellenFuellen();
    }
}
BENCHMARK(Bearbeiten)->Name("Aktion_Bearbeiten")->Unit(benchmark::kMillisecond);

// A planned booking is tagged "Uebertragen". Each iteration turns it into an executed one by
// setting a statement number and year. After the timed part it is turned back to planned, so the
// next iteration does the same move.
void Uebertragen(benchmark::State& state) {
    OffenesHauptfenster h;
    TBuchung geplant = h.t.zustand.Buchungen[ErsterSlot(h.t.zustand, SatzGeplant)];
    geplant.Verwendungszweck.setzen("Uebertragen");
    BuchungAendern(h.t.zustand, h.t.umgebung, ErsterSlot(h.t.zustand, SatzGeplant), geplant);
    for (auto _ : state) {
        TBuchung b = geplant;
        b.Satzart = SatzGetaetigt;
        b.Auszugsnr = 7;
        b.Auszugsjahr = 2026;
        BuchungAendern(h.t.zustand, h.t.umgebung, SlotMitZweck(h.t.zustand, "Uebertragen"), b);
        h.w.TabellenFuellen();
        state.PauseTiming();
        // The restore uses the tagged planned copy, so the lookup in the next iteration still
        // finds it by "Uebertragen".
        BuchungAendern(h.t.zustand, h.t.umgebung, SlotMitZweck(h.t.zustand, "Uebertragen"), geplant);
        state.ResumeTiming();
    }
}
BENCHMARK(Uebertragen)->Name("Aktion_Uebertragen")->Unit(benchmark::kMillisecond);

// Deleting the tagged booking and refilling the grids are timed. Adding the same record back runs
// with the clock paused, which keeps the count constant. Because the record still carries "Opfer",
// it is found again in the next iteration.
void Loeschen(benchmark::State& state) {
    OffenesHauptfenster h;
    TBuchung opfer = h.t.zustand.Buchungen[ErsterSlot(h.t.zustand, SatzGetaetigt)];
    opfer.Verwendungszweck.setzen("Opfer");
    BuchungAendern(h.t.zustand, h.t.umgebung, ErsterSlot(h.t.zustand, SatzGetaetigt), opfer);
    for (auto _ : state) {
        BuchungLoeschen(h.t.zustand, SlotMitZweck(h.t.zustand, "Opfer"));
        h.w.TabellenFuellen();
        state.PauseTiming();
        NeueBuchungHinzufuegen(h.t.zustand, h.t.umgebung, opfer);
        state.ResumeTiming();
    }
}
BENCHMARK(Loeschen)->Name("Aktion_Loeschen")->Unit(benchmark::kMillisecond);

// The column alternates 2, 1, 2, …, so consecutive clicks never land on the same title.
void Sortieren(benchmark::State& state) {
    OffenesHauptfenster h;
    int spalte = 2;
    for (auto _ : state) {
        h.w.Stringgrid1TitelClick(spalte);
        spalte = spalte == 2 ? 1 : 2;
    }
}
BENCHMARK(Sortieren)->Name("Aktion_Sortieren")->Unit(benchmark::kMillisecond);

// Opens a window from the main window as the user does; it prepares itself and closes.
template <typename Fenster>
void Oeffnen(benchmark::State& state, QAction* (*aktion)(TMainForm&), std::function<void(Fenster&)> handeln = {}) {
    // Before each trigger, a handler is queued into h.fenster.aktionen so the test seam has an
    // answer ready when the window appears. After the loop, the windows recorded in
    // h.fenster.gezeigt must number at least the iterations. For example, 20 iterations with 19
    // windows marks the run as failed.
    OffenesHauptfenster h;
    for (auto _ : state) {
        h.fenster.aktionen.push_back(test::Bedienen<Fenster>([&](Fenster& f) {
            // An empty handeln only opens and answers the window, with no work inside it.
            if (handeln) handeln(f);
        }));
        aktion(h.w)->trigger();
    }
    if (static_cast<benchmark::IterationCount>(h.fenster.gezeigt.size()) < state.iterations())
        state.SkipWithError("Fenster nicht geöffnet");
}

void Dauerauftraege(benchmark::State& state) {
    Oeffnen<TMonthlyF>(state, [](TMainForm& w) { return w.Monthly1; });
}
BENCHMARK(Dauerauftraege)->Name("Aktion_Dauerauftraege_oeffnen")->Unit(benchmark::kMillisecond);

void Optionen(benchmark::State& state) {
    Oeffnen<TOptionenF>(state, [](TMainForm& w) { return w.Optionen1; });
}
BENCHMARK(Optionen)->Name("Aktion_Optionen_oeffnen")->Unit(benchmark::kMillisecond);

// This window is reached through a button click, not a QAction, so it cannot go through Oeffnen.
// It repeats the same queue-then-check pattern by hand.
void Zinsen(benchmark::State& state) {
    OffenesHauptfenster h;
    for (auto _ : state) {
        h.fenster.aktionen.push_back(test::Bedienen<TZinsenF>([](TZinsenF&) {}));
        h.w.SpeedButton1->click();
    }
    if (static_cast<benchmark::IterationCount>(h.fenster.gezeigt.size()) < state.iterations())
        state.SkipWithError("Fenster nicht geöffnet");
}
BENCHMARK(Zinsen)->Name("Aktion_Zinsen_oeffnen")->Unit(benchmark::kMillisecond);

void Auswertung(benchmark::State& state) {
    // Inside the opened window, the search text and purpose box are set and START is pressed, so
    // the search is part of the timed work.
    Oeffnen<TAuswertF>(state, [](TMainForm& w) { return w.Suchen1; }, [](TAuswertF& f) {
        f.Suchstring->setText("miete");
        f.CBVerwendung->setChecked(true);
        f.BSTART->click();
    });
}
BENCHMARK(Auswertung)->Name("Aktion_Auswertung_suchen")->Unit(benchmark::kMillisecond);

// Two handlers are nested. The print dialog's handler queues the preview's handler first, then
// clicks Button2. The queue must be filled before the click, because the preview handler has to be
// there when the preview appears.
void Druckvorschau(benchmark::State& state) {
    OffenesHauptfenster h;
    int seiten = 0;
    for (auto _ : state) {
        h.fenster.aktionen.push_back(test::Bedienen<TDruckerDialogF>([&](TDruckerDialogF& d) {
            // Opened, laid out and the first page drawn, as the user first sees it.
            h.fenster.aktionen.push_back([&](QDialog& d) {
                // A reference dynamic_cast throws std::bad_cast if the dialog is not a preview.
                auto& v = dynamic_cast<verdalo::Druckvorschau&>(d);
                v.show();
                benchmark::DoNotOptimize(v.grab());
                // Only the last iteration's page count survives; it becomes the "Seiten" counter.
                seiten = v.seitenzahl();
                v.hide();
                return QDialog::Rejected;
            });
            d.Button2->click();
        }));
        h.w.Drucken1->trigger();
    }
    state.counters["Seiten"] = seiten;
}
BENCHMARK(Druckvorschau)->Name("Aktion_Druckvorschau")->Unit(benchmark::kMillisecond);

// Leafing in the open preview: the next page drawn and on screen.
void DruckvorschauBlaettern(benchmark::State& state) {
    // The whole timing loop runs inside the preview's handler. Opening the dialogs and drawing the
    // first page therefore happen before the clock starts.
    OffenesHauptfenster h;
    h.fenster.aktionen.push_back(test::Bedienen<TDruckerDialogF>([&](TDruckerDialogF& d) {
        h.fenster.aktionen.push_back([&](QDialog& dialog) {
            auto& v = dynamic_cast<verdalo::Druckvorschau&>(dialog);
            v.show();
            benchmark::DoNotOptimize(v.grab());
            for (auto _ : state) {
                // The modulo wraps past the last page: with 5 pages, page 4 goes to page 0.
                v.seiteZeigen((v.seite() + 1) % v.seitenzahl());
                // Only the page area is grabbed, not the whole dialog.
                benchmark::DoNotOptimize(v.Flaeche->grab());
            }
            v.hide();
            return QDialog::Rejected;
        });
        d.Button2->click();
    }));
    h.w.Drucken1->trigger();
}
BENCHMARK(DruckvorschauBlaettern)->Name("Aktion_Druckvorschau_blaettern")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdalo
