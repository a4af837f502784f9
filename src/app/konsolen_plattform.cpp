/*
 * Answers the Plattform calls for the command line: dialogs and messages become lines on the error
 * stream, warning questions are declined, file dialogs choose nothing, and a general error also
 * marks the run as failed.
 */
#include "app/konsolen_plattform.h"

namespace verdalo {

void KonsolenPlattform::fehlerDialog(int nummer, const std::string& text) {
    err_ << "Fehler " << nummer << ": " << text << '\n';
}

bool KonsolenPlattform::warnfrage(const std::string& text) {
    // The answer "(Nein)" is written next to the question, so the output shows what was decided.
    err_ << text << " (Nein)\n";
    return false;
}

void KonsolenPlattform::meldung(const std::string& text) { err_ << text << '\n'; }

void KonsolenPlattform::allgemeinerFehler(const std::string& text) {
    gescheitert_ = true;
    err_ << "Fehler: " << text << '\n';
}

}  // namespace verdalo
