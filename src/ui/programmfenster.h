#pragma once
// Programmfenster: every window of the program, each built the first time it is needed and
// kept until the end, and the connections between them.

#include <memory>

#include "fenster/bei_bedarf.h"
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
class TBLZSucheF;
class TUeberwBF;
class TUeberwF;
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
    TBLZSucheF& blzSuche() const;
    TUeberwBF& vorlagenEditor() const;
    TUeberwF& zahlung() const;

    // "Beenden" in the start window; false when it was never shown.
    bool imStartfensterBeendet() const;

private:
    // A window built after verbinden() is connected to the main window at once.
    template <typename T>
    std::unique_ptr<T> angeschlossen(std::unique_ptr<T> fenster) const;

    // Built on first use; destroyed in the reverse order of this list, the main window last,
    // so a window never outlives one it points to.
    std::unique_ptr<TMainForm> haupt_;
    mutable BeiBedarf<Hilfefenster> hilfe_;
    mutable BeiBedarf<TFehlerF> fehler_;
    mutable BeiBedarf<TInfoF> info_;
    mutable BeiBedarf<TStartF> start_;
    mutable BeiBedarf<TOptionenF> optionen_;
    mutable BeiBedarf<TStartWertEingebenF> startwert_;
    mutable BeiBedarf<TDatenBearbeitenF> bearbeiten_;
    mutable BeiBedarf<TdatenEingebenF> eingeben_;
    mutable BeiBedarf<TMonthlyF> monthly_;
    mutable BeiBedarf<TKontenF> konten_;
    mutable BeiBedarf<TDruckerDialogF> drucken_;
    mutable BeiBedarf<TZinsenF> zinsen_;
    mutable BeiBedarf<TAuswertDruckenDialogF> auswertungDrucken_;
    mutable BeiBedarf<TAuswertF> auswerten_;
    mutable BeiBedarf<TBLZSucheF> blzSuche_;
    mutable BeiBedarf<TUeberwBF> vorlagenEditor_;
    mutable BeiBedarf<TUeberwF> zahlung_;
    bool verbunden_ = false;
};

}  // namespace verdalo
