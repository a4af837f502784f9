#pragma once
// Stands in for the platform while no window exists yet: what would be shown is kept in
// order and shown once a window can show it. Nothing on that path asks the user; a
// question is answered "No" and a file dialog is cancelled, the safe answers.

#include <string>
#include <vector>

#include "platform/plattform.h"

namespace verdalo {

class VorgemerkteMeldungen final : public Plattform {
public:
    void fehlerDialog(int nummer, const std::string& text) override;
    bool warnfrage(const std::string& text) override;
    void meldung(const std::string& text) override;
    void allgemeinerFehler(const std::string& text) override;
    std::optional<std::string> oeffnenDialog(const DateiDialog& d) override;
    std::optional<std::string> speichernDialog(const DateiDialog& d) override;
    void hilfe(const std::string& thema) override;

    bool leer() const { return vorgemerkt_.empty(); }
    // Shows everything kept, in the order it came, and forgets it.
    void zeigen(Plattform& ziel);

private:
    enum class Art { Fehlerdialog, Meldung, AllgemeinerFehler };
    struct Vormerkung {
        Art art;
        int nummer;
        std::string text;
    };
    std::vector<Vormerkung> vorgemerkt_;
};

}  // namespace verdalo
