#pragma once
// A full account file (2500 records) as the window benchmarks open it: start balance,
// executed and planned bookings over 25 years, the texts a household writes.

#include <string>
#include <vector>

#include "ledger/kontodatei.h"
#include "programm/programmzustand.h"
#include "support/testumgebung.h"

namespace verdalo::bench {

inline std::vector<TBuchung> VolleBuchungen(std::size_t anzahl = 2500) {
    using namespace test;
    std::vector<TBuchung> saetze;
    saetze.push_back(Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1));
    for (std::size_t n = 1; n < anzahl; ++n) {
        const int i = static_cast<int>(n);
        saetze.push_back(Satz(i % 10 == 0 ? SatzGeplant : SatzGetaetigt, Tag(2000, 1, 1) + (i * 7919) % 9000,
                              1000 + i * 37, i % 3 ? '-' : '+', static_cast<std::uint16_t>(2000 + i % 25),
                              static_cast<std::uint16_t>(1 + i % 40), "Empfänger " + std::to_string(i % 50),
                              "Verwendungszweck Nummer " + std::to_string(i) + (i % 7 ? "" : " Miete"),
                              "\xDC" "B"));
    }
    return saetze;
}

// Writes the account file and returns its path.
inline std::string VollesKontoSchreiben(test::Testumgebung& t, std::size_t anzahl = 2500) {
    const std::string datei = t.verzeichnis.datei("voll.vrd");
    Programmzustand z;
    test::TabelleSetzen(z, VolleBuchungen(anzahl));
    KontodateiSpeichern(z, datei);
    return datei;
}

}  // namespace verdalo::bench
