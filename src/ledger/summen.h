#pragma once
// The four figures under the booking tables, in the base currency; euro only for display.

#include <cstdint>
#include <string>
#include <vector>

namespace verdalo {

struct Kontobuch;
struct Einstellungen;
struct Waehrungsanzeige;

struct Summenanzeige {
    std::string ESumme;      // executed sum
    std::string ESumme2;     // planned sum
    std::string LSummeGes;   // "Kontostand am dd.mm.yyyy:"
    std::string EGesSumme;   // projected balance
    bool gesamtSichtbar = false;
    std::string LSummeH = "Heutiger Kontostand:";
    std::string STSummeH;    // today's balance

    std::int64_t getaetigt = 0, geplant = 0, gesamt = 0, heute = 0;
};

// Computes the sums with the texts of the sum panels, which follow only the euro amount box.
// `jetzt` is date and time.
Summenanzeige SummenBerechnen(const Kontobuch& k, const Einstellungen& e, const Waehrungsanzeige& w, double jetzt);

// The executed sum: start balance and executed bookings, signed.
std::int64_t SaldoGetaetigt(const Kontobuch& k);

// Balance after each executed row (start balance included), in the rows' order.
std::vector<std::int64_t> LaufenderKontostand(const Kontobuch& k, const Einstellungen& e);

}  // namespace verdalo
