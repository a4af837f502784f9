/*
 * Records error dialogs, messages and general errors in arrival order and later replays them on
 * another Plattform; questions, file dialogs and help leave no record.
 */
#include "platform/vorgemerkte_meldungen.h"

namespace verdalo {

void VorgemerkteMeldungen::fehlerDialog(int nummer, const std::string& text) {
    vorgemerkt_.push_back({Art::Fehlerdialog, nummer, text});
}

bool VorgemerkteMeldungen::warnfrage(const std::string&) { return false; }

// A plain message carries no number, so 0 fills the field.
void VorgemerkteMeldungen::meldung(const std::string& text) { vorgemerkt_.push_back({Art::Meldung, 0, text}); }

void VorgemerkteMeldungen::allgemeinerFehler(const std::string& text) {
    vorgemerkt_.push_back({Art::AllgemeinerFehler, 0, text});
}

std::optional<std::string> VorgemerkteMeldungen::oeffnenDialog(const DateiDialog&) { return std::nullopt; }

std::optional<std::string> VorgemerkteMeldungen::speichernDialog(const DateiDialog&) { return std::nullopt; }

void VorgemerkteMeldungen::hilfe(const std::string&) {}

void VorgemerkteMeldungen::zeigen(Plattform& ziel) {
    // Taken out first: a message shown may lead to more being kept meanwhile.
    const std::vector<Vormerkung> alle = std::move(vorgemerkt_);
    // A moved-from vector is valid but unspecified, so clear() makes it certainly empty before
    // messages shown in the loop add to it again; those stay kept for the next call.
    vorgemerkt_.clear();
    for (const Vormerkung& v : alle) {
        switch (v.art) {
            case Art::Fehlerdialog: ziel.fehlerDialog(v.nummer, v.text); break;
            case Art::Meldung: ziel.meldung(v.text); break;
            case Art::AllgemeinerFehler: ziel.allgemeinerFehler(v.text); break;
        }
    }
}

}  // namespace verdalo
