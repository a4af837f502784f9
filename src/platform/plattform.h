#pragma once
// Everything the user sees or answers goes through this seam: the program implements it
// with Qt, the command line with the terminal, tests with a recorder.

#include <optional>
#include <string>

namespace verdalo {

struct DateiDialog {
    std::string titel;
    std::string filter;          // e.g. "Verdalo - Kontodateien|*.kb; *.vrd"
    std::string standardEndung;  // without dot
    std::string verzeichnis;
};

class Plattform {
public:
    virtual ~Plattform() = default;
    // The error dialog with number and text.
    virtual void fehlerDialog(int nummer, const std::string& text) = 0;
    // A warning with Yes and No; true for Yes.
    virtual bool warnfrage(const std::string& text) = 0;
    // A plain message box.
    virtual void meldung(const std::string& text) = 0;
    // The application's general error message for an unexpected failure.
    virtual void allgemeinerFehler(const std::string& text) = 0;
    virtual std::optional<std::string> oeffnenDialog(const DateiDialog& d) = 0;
    virtual std::optional<std::string> speichernDialog(const DateiDialog& d) = 0;
    // Opens the help at a topic key ("DatenEin", "SoErr", ...).
    virtual void hilfe(const std::string& thema) = 0;
};

}  // namespace verdalo
