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
#include "settings/start_fenster.h"
#include "standing/monthly_window.h"
#include "ui/fehler_dialog.h"
#include "ui/hilfefenster.h"
#include "ui/info_fenster.h"
#include "ui/konten_fenster.h"
#include "ui/main_window.h"
#include "ui/qt_plattform.h"

namespace verdalo {

Programmfenster::Programmfenster(Fensterkontext& kontext) {
    Plattform& plattform = kontext.umgebung.plattform;
    haupt_ = std::make_unique<TMainForm>(kontext);
    hilfe_ = std::make_unique<Hilfefenster>(haupt_.get());
    fehler_ = std::make_unique<TFehlerF>([&plattform](const std::string& thema) { plattform.hilfe(thema); },
                                         haupt_.get());
    info_ = std::make_unique<TInfoF>(haupt_.get());
    start_ = std::make_unique<TStartF>(kontext, haupt_.get());
    optionen_ = std::make_unique<TOptionenF>(kontext, haupt_.get());
    startwert_ = std::make_unique<TStartWertEingebenF>(kontext, haupt_.get());
    bearbeiten_ = std::make_unique<TDatenBearbeitenF>(kontext, haupt_.get());
    eingeben_ = std::make_unique<TdatenEingebenF>(kontext, haupt_.get());
    monthly_ = std::make_unique<TMonthlyF>(kontext, eingeben_.get(), bearbeiten_.get(), haupt_.get());
    konten_ = std::make_unique<TKontenF>(kontext, haupt_.get());
    drucken_ = std::make_unique<TDruckerDialogF>(kontext, haupt_.get());
    zinsen_ = std::make_unique<TZinsenF>(kontext, haupt_.get());
    auswertungDrucken_ = std::make_unique<TAuswertDruckenDialogF>(kontext, haupt_.get());
    auswerten_ = std::make_unique<TAuswertF>(kontext, auswertungDrucken_.get(), haupt_.get());
}

Programmfenster::~Programmfenster() = default;

void Programmfenster::verbinden() {
    // A second time would connect every signal twice.
    if (verbunden_) return;
    verbunden_ = true;
    haupt_->setNebenfenster({.start = start_.get(),
                             .optionen = optionen_.get(),
                             .konten = konten_.get(),
                             .info = info_.get(),
                             .eingeben = eingeben_.get(),
                             .bearbeiten = bearbeiten_.get(),
                             .startwert = startwert_.get(),
                             .monthly = monthly_.get(),
                             .drucken = drucken_.get(),
                             .zinsen = zinsen_.get(),
                             .auswerten = auswerten_.get()});
    auswerten_->setHauptgitter(haupt_->Stringgrid1);
    zinsen_->setZinsknopf(haupt_->SpeedButton1);
}

void Programmfenster::plattformVerbinden(QtPlattform& plattform) const {
    plattform.setzen(haupt_.get(), fehler_.get(), hilfe_.get());
}

TMainForm& Programmfenster::haupt() const { return *haupt_; }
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

}  // namespace verdalo
