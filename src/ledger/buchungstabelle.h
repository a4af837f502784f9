#pragma once
// The booking table: 2500 slots numbered from 1 and the count of occupied ones.

#include <array>
#include <cstdint>
#include <memory>

#include "ledger/buchung.h"

namespace verdalo {

class Buchungstabelle {
public:
    Buchungstabelle() : slots_(std::make_unique<std::array<TBuchung, MaxBuchungen + 1>>()) {}
    Buchungstabelle(const Buchungstabelle& o)
        : slots_(std::make_unique<std::array<TBuchung, MaxBuchungen + 1>>(*o.slots_)) {}
    Buchungstabelle& operator=(const Buchungstabelle& o) {
        *slots_ = *o.slots_;
        return *this;
    }
    Buchungstabelle(Buchungstabelle&&) noexcept = default;
    Buchungstabelle& operator=(Buchungstabelle&&) noexcept = default;

    // Slot i, 1-based (1..2500).
    TBuchung& operator[](std::size_t i) { return (*slots_)[i]; }
    const TBuchung& operator[](std::size_t i) const { return (*slots_)[i]; }

private:
    std::unique_ptr<std::array<TBuchung, MaxBuchungen + 1>> slots_;  // slot 0 unused
};

// The document: the table and the count of occupied slots (1..Anzahl).
struct Kontobuch {
    Buchungstabelle Buchungen;
    std::uint16_t Anzahl = 0;
};

}  // namespace verdalo
