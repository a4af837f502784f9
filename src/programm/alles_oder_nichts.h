#pragma once
// A use case changes the table, Anzahl and LM completely or not at all: this snapshot puts
// them back unless the use case commits, whatever failed on the way.

#include <cstdint>
#include <optional>
#include <string>

#include "ledger/buchungstabelle.h"
#include "programm/programmzustand.h"

namespace verdalo {

class AllesOderNichts {
public:
    enum Umfang { NurTabelle, MitKontowahl };
    // MitKontowahl also keeps the open account's path and settings, for opening an account.
    explicit AllesOderNichts(Programmzustand& z, Umfang umfang = NurTabelle)
        : z_(z), buchungen_(z.Buchungen), anzahl_(z.Anzahl), lm_(z.einstellungen.LM) {
        if (umfang == MitKontowahl) kontowahl_ = Kontowahl{z.Kontodatei, z.einstellungen, z.anzeige, z.RB20};
    }
    AllesOderNichts(const AllesOderNichts&) = delete;
    AllesOderNichts& operator=(const AllesOderNichts&) = delete;
    ~AllesOderNichts() { zuruecksetzen(); }

    void bestaetigen() { bestaetigt_ = true; }

    // Puts everything back now (a use case that must write the old state again).
    void zuruecksetzen() {
        if (bestaetigt_) return;
        bestaetigt_ = true;
        z_.Buchungen = buchungen_;
        z_.Anzahl = anzahl_;
        if (kontowahl_) {
            z_.Kontodatei = kontowahl_->kontodatei;
            z_.einstellungen = kontowahl_->einstellungen;
            z_.anzeige = kontowahl_->anzeige;
            z_.RB20 = kontowahl_->rb20;
        }
        z_.einstellungen.LM = lm_;
    }

private:
    Programmzustand& z_;
    Buchungstabelle buchungen_;
    std::uint16_t anzahl_;
    double lm_;
    struct Kontowahl {
        std::string kontodatei;
        Einstellungen einstellungen;
        Waehrungsanzeige anzeige;
        bool rb20;
    };
    std::optional<Kontowahl> kontowahl_;
    bool bestaetigt_ = false;
};

}  // namespace verdalo
