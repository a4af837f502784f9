// An account file from a stranger: decoding, then everything opening it computes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "basis/fehler.h"
#include "ledger/kontodatei.h"
#include "ledger/sortierung.h"
#include "ledger/tabelleninhalt.h"
#include "settings/einstellungen.h"
#include "standing/dauerauftraege.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace verdalo;
    try {
        GeleseneKontodatei g = KontodateiDekodieren(std::span(daten, groesse), "fuzz.vrd");
        // The decoded table and its count become the account book that sorting, table filling and
        // the standing-order check work on.
        Kontobuch k{std::move(g.tabelle), g.anzahl};
        Einstellungen e;
        Waehrungsanzeige w;
        // The input length picks the currency display, sort key and Sort1, so different inputs
        // reach each branch; a length of 6, for example, gives euro display on, "wd" and Sort1
        // true.
        w.RBEURBetrag = w.RBEURKontostand = groesse % 2 == 0;
        e.SortBy = groesse % 3 == 0 ? "wd" : groesse % 3 == 1 ? "ad" : "normal";
        e.Sort1 = groesse % 5 != 0;
        BuchungenSortieren(k, e);
        TabellenFuellen(k, e, w, "fuzz.vrd", 46000.5);
        // Forty consecutive day numbers, each checking the standing orders against all records of
        // the book.
        for (double tag = 46000; tag < 46040; ++tag) DauerauftraegePruefen(k, tag, k.Anzahl);
    } catch (const VerdaloFehler&) {
    }
    return 0;
}
