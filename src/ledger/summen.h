#pragma once
// The four figures under the booking tables, in the base currency; euro only for display.

#include <cstdint>
#include <string>
#include <vector>

namespace verdalo {

struct Programmzustand;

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

// Computes the sums (and keeps SummeGetaetigt/SummeGeplant in the state) with the texts of
// the sum panels, which follow only the euro amount box. `jetzt` is date and time.
Summenanzeige SummenBerechnen(Programmzustand& z, double jetzt);

// Balance after each executed row (start balance included), in the rows' order.
std::vector<std::int64_t> LaufenderKontostand(const Programmzustand& z);

}  // namespace verdalo
