#pragma once
// Programmfenster: every window of the program, created once in a fixed order and kept
// until the end, and the connections between them.

#include <memory>

#include "fenster/fensterfuehrung.h"

namespace verdalo {

class TMainForm;
class Hilfefenster;
class TFehlerF;
class TInfoF;
class TStartF;
class TOptionenF;
class TStartWertEingebenF;
class TDatenBearbeitenF;
class TdatenEingebenF;
class TMonthlyF;
class TKontenF;
class TDruckerDialogF;
class TZinsenF;
class TAuswertF;
class TAuswertDruckenDialogF;
class QtPlattform;

class Programmfenster {
public:
    // Throws what a window throws while it is built; the windows built before are gone then.
    explicit Programmfenster(Fensterkontext& kontext);
    ~Programmfenster();
    Programmfenster(const Programmfenster&) = delete;
    Programmfenster& operator=(const Programmfenster&) = delete;

    // The main window opens the dialogs and refills its grids when they change the table.
    // Separate from building, so that a test can start the main window on its own first.
    void verbinden();
    // The Qt platform shows its boxes above the main window and uses the error dialog and
    // the help window; a recording platform in a test needs none of them.
    void plattformVerbinden(QtPlattform& plattform) const;

    TMainForm& haupt() const;
    Hilfefenster& hilfe() const;
    TFehlerF& fehler() const;
    TInfoF& info() const;
    TStartF& start() const;
    TOptionenF& optionen() const;
    TStartWertEingebenF& startwert() const;
    TDatenBearbeitenF& bearbeiten() const;
    TdatenEingebenF& eingeben() const;
    TMonthlyF& monthly() const;
    TKontenF& konten() const;
    TDruckerDialogF& drucken() const;
    TZinsenF& zinsen() const;
    TAuswertF& auswerten() const;
    TAuswertDruckenDialogF& auswertungDrucken() const;

private:
    // In the order of creation; destroyed the other way round, the main window last.
    std::unique_ptr<TMainForm> haupt_;
    std::unique_ptr<Hilfefenster> hilfe_;
    std::unique_ptr<TFehlerF> fehler_;
    std::unique_ptr<TInfoF> info_;
    std::unique_ptr<TStartF> start_;
    std::unique_ptr<TOptionenF> optionen_;
    std::unique_ptr<TStartWertEingebenF> startwert_;
    std::unique_ptr<TDatenBearbeitenF> bearbeiten_;
    std::unique_ptr<TdatenEingebenF> eingeben_;
    std::unique_ptr<TMonthlyF> monthly_;
    std::unique_ptr<TKontenF> konten_;
    std::unique_ptr<TDruckerDialogF> drucken_;
    std::unique_ptr<TZinsenF> zinsen_;
    std::unique_ptr<TAuswertDruckenDialogF> auswertungDrucken_;
    std::unique_ptr<TAuswertF> auswerten_;
    bool verbunden_ = false;
};

}  // namespace verdalo
