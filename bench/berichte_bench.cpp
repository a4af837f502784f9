// Reports on a full account (2500 bookings): the evaluation search behind "START", the
// drawing listing of the whole booking printout and that of an evaluation printout.

#include <benchmark/benchmark.h>

#include <sstream>

#include "basis/zeichensatz.h"
#include "ledger/buchungstabelle.h"
#include "ledger/sortierung.h"
#include "platform/druck_liste.h"
#include "reports/auswertung.h"
#include "reports/auswertungsdruck.h"
#include "reports/buchungsdruck.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// Fills the table directly: the start record in slot 1, then 2499 bookings. Dates are scattered
// over 3653 days by the 7919 multiplier. Texts are converted from UTF-8 to CP1252. For example, i
// = 7 gives recipient "Firma Schäfer GmbH", purpose "Gehalt 7", sign '-' and type "LS".
struct VollesKonto {
    Kontobuch k;
    Einstellungen e;
    VollesKonto() {
        const char* zwecke[] = {"Miete Wohnung", "Strom Abschlag", "Gehalt", "Einkauf Supermarkt", "Versicherung"};
        const char* empfaenger[] = {"Hausverwaltung Müller", "Stadtwerke", "Firma Schäfer GmbH", "Bäckerei", "Allianz"};
        k.Buchungen[++k.Anzahl] = Satz(SatzStartwert, DatumStartwert, 10000000);
        for (int i = 1; i < 2500; ++i) {
            // Every tenth booking (i = 10, 20, …) is planned, 249 in all.
            const std::uint8_t art = i % 10 == 0 ? SatzGeplant : SatzGetaetigt;
            k.Buchungen[++k.Anzahl] =
                Satz(art, Tag(2016, 1, 1) + (i * 7919) % 3653, 100000 + (i * 7727) % 3000000, i % 2 ? '-' : '+',
                     2016 + i % 10, i % 53, Utf8ZuCp1252(empfaenger[i % 5]).text,
                     Utf8ZuCp1252(std::string(zwecke[i % 5]) + " " + std::to_string(i)).text, i % 3 ? "LS" : "DA");
        }
        e.AuszugsdatAn = true;
        e.BuchungsdatAn = true;
        // Sorted once here, so each benchmark starts from a sorted table.
        BuchungenSortieren(k, e);
    }
};

// Searches "miete" in booking type, sender and purpose at once.
Suchauswahl Miete() {
    Suchauswahl s;
    s.Suchstring = "miete";
    s.CBBuchungsart = s.CBAbsender = s.CBVerwendung = true;
    return s;
}

void AuswertungSuchen(benchmark::State& state) {
    VollesKonto v;
    const Suchauswahl s = Miete();
    for (auto _ : state) {
        Auswertung a = AuswertungErstellen(v.k, v.e, Waehrungsanzeige{}, s);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(AuswertungSuchen)->Unit(benchmark::kMillisecond);

void BuchungsdruckListe(benchmark::State& state) {
    VollesKonto v;
    Druckauswahl a;
    // The range spans the earliest to the latest date, so the whole account is printed. The output
    // goes to a string stream and its size is kept so the work cannot be optimised away.
    const auto zeitraum = ZeitraumErmitteln(v.k);
    a.von = zeitraum->frueheste;
    a.bis = zeitraum->spaeteste;
    for (auto _ : state) {
        std::ostringstream aus;
        DruckListe liste(aus);
        BuchungenDrucken(liste, v.k, a, v.e, "/home/anna/konten/giro.vrd", a.von);
        benchmark::DoNotOptimize(aus.str().size());
    }
}
BENCHMARK(BuchungsdruckListe)->Unit(benchmark::kMillisecond);

void AuswertungsdruckListe(benchmark::State& state) {
    VollesKonto v;
    const Suchauswahl s = Miete();
    for (auto _ : state) {
        std::ostringstream aus;
        DruckListe liste(aus);
        AuswertungDrucken(liste, v.k, v.e, "/home/anna/konten/giro.vrd", s, TrefferEnthalten, Auswertungsdruckwahl{});
        benchmark::DoNotOptimize(aus.str().size());
    }
}
BENCHMARK(AuswertungsdruckListe)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdalo
