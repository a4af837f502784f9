/*
 * Owns the main window and every secondary window of the program. The constructor builds only the
 * main window and registers, for each other window, a factory that later builds it with the shared
 * context and the main window as parent. Factories that need another window reach it through that
 * window's holder, so asking for one window can build several. Windows built through angeschlossen
 * are hooked to the main window at once once verbinden() has run; those built earlier are hooked
 * inside verbinden(). The context, its platform and the main window are held by reference or
 * pointer, so they must outlive every first use.
 */
#include "ui/programmfenster.h"

#include <string>

#include "entry/daten_bearbeiten_dialog.h"
#include "entry/daten_eingeben_dialog.h"
#include "entry/startwert_dialog.h"
#include "platform/plattform.h"
#include "programm/umgebung.h"
#include "settings/optionen_dialog.h"
#include "reports/auswert_drucken_dialog.h"
#include "reports/auswert_fenster.h"
#include "reports/drucker_dialog.h"
#include "interest/zinsen_fenster.h"
#include "payments/blz_suche_fenster.h"
#include "payments/vorlagen_editor.h"
#include "payments/zahlungs_fenster.h"
#include "settings/start_fenster.h"
#include "standing/monthly_window.h"
#include "ui/fehler_dialog.h"
#include "ui/hilfefenster.h"
#include "ui/info_fenster.h"
#include "ui/konten_fenster.h"
#include "ui/main_window.h"
#include "ui/qt_plattform.h"

namespace verdalo {

// Returns the window unchanged; before verbinden() it stays unconnected and verbinden() catches it
// up. Any window wrapped here must also be listed in verbinden(), or one built early is never
// connected.
template <typename T>
std::unique_ptr<T> Programmfenster::angeschlossen(std::unique_ptr<T> fenster) const {
    if (verbunden_) haupt_->anschliessen(*fenster);
    return fenster;
}

Programmfenster::Programmfenster(Fensterkontext& kontext) {
    Plattform& plattform = kontext.umgebung.plattform;
    haupt_ = std::make_unique<TMainForm>(kontext);
    QWidget* h = haupt_.get();
    // h stays valid for every factory because the main window is declared first and so destroyed
    // last.
    hilfe_ = BeiBedarf<Hilfefenster>([h] { return std::make_unique<Hilfefenster>(h); });
    fehler_ = BeiBedarf<TFehlerF>([&plattform, h] {
        // A help request from the error dialog goes to the platform, which this lambda holds by
        // reference.
        return std::make_unique<TFehlerF>([&plattform](const std::string& thema) { plattform.hilfe(thema); }, h);
    });
    info_ = BeiBedarf<TInfoF>([h] { return std::make_unique<TInfoF>(h); });
    start_ = BeiBedarf<TStartF>([&kontext, h] { return std::make_unique<TStartF>(kontext, h); });
    optionen_ = BeiBedarf<TOptionenF>([this, &kontext, h] { return angeschlossen(std::make_unique<TOptionenF>(kontext, h)); });
    startwert_ = BeiBedarf<TStartWertEingebenF>(
        [this, &kontext, h] { return angeschlossen(std::make_unique<TStartWertEingebenF>(kontext, h)); });
    bearbeiten_ = BeiBedarf<TDatenBearbeitenF>(
        [this, &kontext, h] { return angeschlossen(std::make_unique<TDatenBearbeitenF>(kontext, h)); });
    eingeben_ = BeiBedarf<TdatenEingebenF>(
        [this, &kontext, h] { return angeschlossen(std::make_unique<TdatenEingebenF>(kontext, h)); });
    monthly_ = BeiBedarf<TMonthlyF>([this, &kontext, h] {
        // Getting the entry and edit windows here builds them first if needed, so the first use of
        // the monthly window can build three windows.
        return angeschlossen(std::make_unique<TMonthlyF>(kontext, eingeben_.get(), bearbeiten_.get(), h));
    });
    konten_ = BeiBedarf<TKontenF>([this, &kontext, h] { return angeschlossen(std::make_unique<TKontenF>(kontext, h)); });
    drucken_ = BeiBedarf<TDruckerDialogF>([&kontext, h] { return std::make_unique<TDruckerDialogF>(kontext, h); });
    zinsen_ = BeiBedarf<TZinsenF>([this, &kontext, h] {
        auto z = std::make_unique<TZinsenF>(kontext, h);
        // The interest window receives a button of the main window, which outlives it.
        z->setZinsknopf(haupt_->SpeedButton1);
        return z;
    });
    auswertungDrucken_ = BeiBedarf<TAuswertDruckenDialogF>(
        [&kontext, h] { return std::make_unique<TAuswertDruckenDialogF>(kontext, h); });
    auswerten_ = BeiBedarf<TAuswertF>([this, &kontext, h] {
        // auswertungDrucken_ is declared before auswerten_, so the evaluation window is destroyed
        // before the print dialog it points to.
        auto a = std::make_unique<TAuswertF>(kontext, auswertungDrucken_.get(), h);
        a->setHauptgitter(haupt_->Stringgrid1);
        return a;
    });
    blzSuche_ = BeiBedarf<TBLZSucheF>([&kontext, h] { return std::make_unique<TBLZSucheF>(kontext, h); });
    vorlagenEditor_ = BeiBedarf<TUeberwBF>(
        [this, &kontext, h] { return std::make_unique<TUeberwBF>(kontext, *blzSuche_, h); });
    zahlung_ = BeiBedarf<TUeberwF>([this, &kontext, h] {
        // Building this window also builds blzSuche_ and vorlagenEditor_ if they do not exist yet;
        // both are declared before zahlung_ and so outlive it.
        return angeschlossen(std::make_unique<TUeberwF>(kontext, *blzSuche_, *vorlagenEditor_, h));
    });
}

Programmfenster::~Programmfenster() = default;

void Programmfenster::verbinden() {
    // A second time would connect every signal twice.
    if (verbunden_) return;
    verbunden_ = true;
    // Windows a test built before are connected now, the others when they are built.
    if (optionen_.erstellt()) haupt_->anschliessen(*optionen_);
    if (startwert_.erstellt()) haupt_->anschliessen(*startwert_);
    if (bearbeiten_.erstellt()) haupt_->anschliessen(*bearbeiten_);
    if (eingeben_.erstellt()) haupt_->anschliessen(*eingeben_);
    if (monthly_.erstellt()) haupt_->anschliessen(*monthly_);
    if (konten_.erstellt()) haupt_->anschliessen(*konten_);
    if (zahlung_.erstellt()) haupt_->anschliessen(*zahlung_);
    // The holders are handed over, not the windows, so the main window can reach each window
    // through its holder when it first needs it.
    haupt_->setNebenfenster({.start = &start_,
                             .optionen = &optionen_,
                             .konten = &konten_,
                             .info = &info_,
                             .eingeben = &eingeben_,
                             .bearbeiten = &bearbeiten_,
                             .startwert = &startwert_,
                             .monthly = &monthly_,
                             .drucken = &drucken_,
                             .zinsen = &zinsen_,
                             .auswerten = &auswerten_,
                             .zahlung = &zahlung_});
}

void Programmfenster::plattformVerbinden(QtPlattform& plattform) const {
    // Both lambdas hold this, so the platform must not ask for the error dialog or help window
    // after this object is gone; the holders are mutable, which lets this const method build them.
    plattform.setzen(haupt_.get(), [this] { return fehler_.get(); }, [this] { return hilfe_.get(); });
}

// erstellt() is checked first so that the question never builds the start window just to answer
// false.
bool Programmfenster::imStartfensterBeendet() const { return start_.erstellt() && start_->beendet(); }

TMainForm& Programmfenster::haupt() const { return *haupt_; }
// Each accessor dereferences its holder, which builds the window on the first call; only haupt()
// returns a window built in the constructor.
Hilfefenster& Programmfenster::hilfe() const { return *hilfe_; }
TFehlerF& Programmfenster::fehler() const { return *fehler_; }
TInfoF& Programmfenster::info() const { return *info_; }
TStartF& Programmfenster::start() const { return *start_; }
TOptionenF& Programmfenster::optionen() const { return *optionen_; }
TStartWertEingebenF& Programmfenster::startwert() const { return *startwert_; }
TDatenBearbeitenF& Programmfenster::bearbeiten() const { return *bearbeiten_; }
TdatenEingebenF& Programmfenster::eingeben() const { return *eingeben_; }
TMonthlyF& Programmfenster::monthly() const { return *monthly_; }
TKontenF& Programmfenster::konten() const { return *konten_; }
TDruckerDialogF& Programmfenster::drucken() const { return *drucken_; }
TZinsenF& Programmfenster::zinsen() const { return *zinsen_; }
TAuswertF& Programmfenster::auswerten() const { return *auswerten_; }
TAuswertDruckenDialogF& Programmfenster::auswertungDrucken() const { return *auswertungDrucken_; }
TBLZSucheF& Programmfenster::blzSuche() const { return *blzSuche_; }
TUeberwBF& Programmfenster::vorlagenEditor() const { return *vorlagenEditor_; }
TUeberwF& Programmfenster::zahlung() const { return *zahlung_; }

}  // namespace verdalo
