/*
 * Runs the main window: start-up, opening accounts, the two booking grids (made bookings in
 * Stringgrid1, planned ones in StringGrid2) with their sums, and the dispatch of menu and button
 * commands to the side windows in neben_. Each table change ends in TabellenFuellen, which
 * rebuilds the display from the program state through anzeigen; the side windows reach it through
 * the anschliessen connections. kontoOffen is read from the visibility of GroupBox1, so
 * tabellenZeigen is the one switch between the welcome page and an open account, and most commands
 * return early while no account is shown. anzeigen keeps the last display in letzteAnzeige_ for
 * column fitting, sort arrows and sorting by title, and takes a snapshot in gezeigt_ from which
 * the next refill finds the booking that changed.
 */
#include "fenster/fensterhilfen.h"
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QScreen>
#include <QCoreApplication>

#include "basis/datum.h"
#include "programm/fehlermeldung.h"
#include "ledger/kontenverzeichnis.h"
#include "programm/konto_oeffnen.h"
#include "ledger/loeschen.h"
#include "programm/buchen.h"
#include "programm/buchungsauswahl.h"
#include "programm/fenstermasse.h"
#include "programm/fenstertexte.h"
#include "programm/programmlauf.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "platform/plattform.h"
#include "platform/registry.h"
#include "platform/uhr.h"
#include "settings/einstellungen.h"
#include "programm/einstellungen_zustand.h"
#include "settings/optionen_dialog.h"
#include "settings/passwort.h"
#include "settings/start_fenster.h"
#include "entry/daten_bearbeiten_dialog.h"
#include "entry/daten_eingeben_dialog.h"
#include "entry/startwert_dialog.h"
#include "standing/monthly_window.h"
#include "programm/sortierung_auf_zeit.h"
#include "reports/auswert_fenster.h"
#include "reports/drucker_dialog.h"
#include "interest/zinsen_fenster.h"
#include "payments/zahlungs_fenster.h"
#include "ui/info_fenster.h"
#include "ui/konten_fenster.h"
#include "fenster/handler.h"
#include "fenster/qtext.h"
#include "fenster/tabellen_anzeige.h"
#include "fenster/tabellenschrift.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {

// The available area is fetched through a callable, so FormShow reads the screen at the time it
// runs, not when the window is built.
TMainForm::TMainForm(Fensterkontext& kontext, QWidget* parent) : QMainWindow(parent), k_(kontext) {
    setObjectName("TMainForm");
    setWindowTitle("Verdalo - Finanzverwaltung");
    setWindowIcon(Programmsymbol());
    verfuegbareFlaeche = [this] { return screen()->availableGeometry().size(); };
    aufbauen();
    // Starts without an account: welcome page shown, table commands disabled.
    tabellenZeigen(false);
    resize(750, 525);
}

TMainForm::~TMainForm() {
    // The controls go before the window object does; their focus changes must not reach it.
    disconnect(fokusVerbindung_);
}

// Any of the side windows may be missing; each command checks its pointer before using it.
void TMainForm::setNebenfenster(const Nebenfenster& n) { neben_ = n; }

void TMainForm::anschliessen(TKontenF& f) {
    connect(&f, &TKontenF::kontoOeffnen, this, &TMainForm::KontoAusVerzeichnisOeffnen);
}
void TMainForm::anschliessen(TOptionenF& f) {
    connect(&f, &TOptionenF::EinstellungenGeaendert, this, &TMainForm::EinstellungenUebernommen);
}
// Every window that changes the table has the grids refilled.
void TMainForm::anschliessen(TdatenEingebenF& f) {
    connect(&f, &TdatenEingebenF::TabellenGeaendert, this, &TMainForm::TabellenFuellen);
}
void TMainForm::anschliessen(TDatenBearbeitenF& f) {
    connect(&f, &TDatenBearbeitenF::TabellenGeaendert, this, &TMainForm::TabellenFuellen);
}
void TMainForm::anschliessen(TStartWertEingebenF& f) {
    connect(&f, &TStartWertEingebenF::TabellenGeaendert, this, &TMainForm::TabellenFuellen);
}
void TMainForm::anschliessen(TMonthlyF& f) {
    connect(&f, &TMonthlyF::TabellenGeaendert, this, &TMainForm::TabellenFuellen);
}
void TMainForm::anschliessen(TUeberwF& f) {
    connect(&f, &TUeberwF::TabellenGeaendert, this, &TMainForm::TabellenFuellen);
}

// No separate flag: the account counts as open exactly while GroupBox1 is not hidden.
bool TMainForm::kontoOffen() const { return !GroupBox1->isHidden(); }

void TMainForm::FormShow() { FormShow(StartOhneFenster(k_.zustand, k_.umgebung)); }

void TMainForm::FormShow(Startvorlauf vorlauf) {
    Programmzustand& z = k_.zustand;
    Umgebung& u = k_.umgebung;
    const QSize flaeche = verfuegbareFlaeche();
    // The window is sized before the start window is shown, so the main window already has its
    // final size behind it.
    const Fenstergroesse g = StartFenstergroesse(vorlauf.groesse, {flaeche.width(), flaeche.height()});
    resize(g.breite, g.hoehe);

    if (vorlauf.startfensterZuerst) {
        if (neben_.start) {
            // The start window runs modally; only after it has closed does its beendet state
            // decide whether the program goes on.
            k_.fenster.modalZeigen(*neben_.start);
            // "Beenden" in the start window: open nothing, write nothing, and end the program as
            // soon as its event loop runs (main() shows this window, unseen, before that).
            if (neben_.start->beendet()) {
                // With WA_DontShowOnScreen the later show() produces no visible window.
                setAttribute(Qt::WA_DontShowOnScreen);
                // QCoreApplication::exit does nothing while no event loop runs, so the call is
                // queued and takes effect as soon as the loop starts.
                QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                                          Qt::QueuedConnection);
                return;
            }
        }
        // After the start window the program state decides what, if anything, is displayed.
        vorlauf.anzeige = NachDemStartfenster(z, u, vorlauf.konto);
    }

    StatusPanel[2]->setText("Verdalo - Finanzverwaltung");
    StatusPanel[3]->setText("F1: Hilfe – Änderungen werden sofort gespeichert");
    // Called once at once, so date and time are in the status bar before the first timer tick.
    Timer1Timer();
    Timer1->start();

    kontenMenueFuellen();
    if (vorlauf.anzeige) {
        tabellenZeigen(true);
        anzeigen(std::move(*vorlauf.anzeige));
        // Scrolls to the newest made bookings and gives the grid the focus.
        neuesteZeigen();
    } else {
        tabellenZeigen(false);
    }
    FormResize();
}

void TMainForm::closeEvent(QCloseEvent* e) {
    // A maximised window keeps the size it had before: the next start opens that, not a
    // window as large as the screen.
    QSize groesse = size();
    // normalGeometry is the size before maximising; when it is not valid, the current size is
    // kept.
    if ((isMaximized() || isFullScreen()) && normalGeometry().isValid()) groesse = normalGeometry().size();
    // This size is what the next start opens with.
    ProgrammBeenden(k_.zustand, k_.umgebung, {groesse.width(), groesse.height()});
    Timer1->stop();
    e->accept();
}

void TMainForm::tabellenZeigen(bool sichtbar) {
    // Only what changes: showing a part of a window not yet on screen lays it out at once,
    // and the welcome page is not seen at all when the last account opens at start.
    auto zeigen = [](QWidget* w, bool an) {
        // setVisible is called only when the state differs, e.g. a hidden widget that is to stay
        // hidden is left alone.
        if (w->isHidden() == an) w->setVisible(an);
    };
    zeigen(PWelcome, !sichtbar);
    zeigen(GroupBox1, sichtbar);
    // The planned table also depends on the TabGepan setting.
    zeigen(GroupBox2, sichtbar && k_.zustand.einstellungen.TabGepan);
    zeigen(PSummeH, sichtbar);
    // Without an account the table commands have nothing to act on.
    for (QAction* a : {Buchungeingeben1, GeplanteBuchungeingeben1, Buchungbearbeiten1, Buchungloeschen1,
                       Buchunguebertragen1, Startwerteingeben1, Kontodatenerfassenndern1})
        a->setEnabled(sichtbar);
}

void TMainForm::kontenMenueFuellen() {
    // Rebuilt on each call, so files added to or removed from the data directory show up.
    KontenMenu->clear();
    const auto dateien = KontendateienImVerzeichnis(k_.zustand.einstellungen.Pfad);
    for (const std::string& datei : dateien) {
        const QString name = QText(datei);
        // Each action captures its own file name by value and opens that file.
        KontenMenu->addAction(name, this, [this, name] { MenuClick(name); });
    }
    // A disabled placeholder keeps the menu from being empty.
    if (dateien.empty()) KontenMenu->addAction("(keine Kontodateien im Datenverzeichnis)")->setEnabled(false);
}

void TMainForm::nachKontoOeffnen(const std::optional<Tabellenanzeige>& a) {
    if (!a) {
        // When opening fails, the tables stay only if an account was already shown and a file is
        // still set; otherwise the welcome page returns.
        tabellenZeigen(kontoOffen() && !k_.zustand.Kontodatei.empty());
        return;
    }
    tabellenZeigen(true);
    FormResize();
    anzeigen(std::move(*a));
    neuesteZeigen();
    // Refilled after opening, so a file opened through the dialog appears in the menu.
    kontenMenueFuellen();
}

void TMainForm::neuesteZeigen() {
    // The newest bookings are what the user looks at first; the grid takes the keyboard.
    const int zeile = NeuesteZeile(k_.zustand, k_.zustand.einstellungen, Tabellenart::Getaetigt);
    // A row of 0 or less means there is nothing to scroll to.
    if (zeile > 0) Stringgrid1->ZeileZeigen(zeile);
    Stringgrid1->setFocus(Qt::OtherFocusReason);
    // zuletztAktiv_ decides which table the menu commands for editing and deleting act on.
    zuletztAktiv_ = Stringgrid1;
}

void TMainForm::ffnen1Click() { nachKontoOeffnen(KontoOeffnenUeberDialog(k_.zustand, k_.umgebung)); }

void TMainForm::MenuClick(const QString& dateiname) {
    nachKontoOeffnen(BekanntesKontoOeffnen(k_.zustand, k_.umgebung, Utf8Text(dateiname)));
}

void TMainForm::KontoAusVerzeichnisOeffnen(const QString& pfad) {
    nachKontoOeffnen(BekanntesKontoOeffnen(k_.zustand, k_.umgebung, Utf8Text(pfad)));
}

void TMainForm::KontenMenuZeigen() {
    // modalZeigen runs a nested event loop; the flag ignores a second request while the list is
    // already open.
    if (!neben_.konten || kontenMenueOffen_) return;
    kontenMenueOffen_ = true;
    k_.fenster.modalZeigen(*neben_.konten);
    kontenMenueOffen_ = false;
}

void TMainForm::Neu3Click() {
    Programmzustand& z = k_.zustand;
    auto a = NeuesKontoAnlegen(z, k_.umgebung);
    // A cancelled or failed creation leaves everything as it was.
    if (!a) return;
    nachKontoOeffnen(a);
    // Order: the new account is displayed, then its start value is asked for, then creation is
    // completed, then the payment window opens.
    if (neben_.startwert) k_.fenster.modalZeigen(*neben_.startwert);
    NeuesKontoAbschliessen(z, k_.umgebung);
    // The holder data of the new account, which the forms are filled from.
    ZahlungsverkehrZeigen(Zahlungsseite::Kontodaten);
}

void TMainForm::anzeigen(Tabellenanzeige neu) {
    // Stored first; from here on `a` refers to the stored copy, whose rows are moved out further
    // down.
    letzteAnzeige_ = std::move(neu);
    const Tabellenanzeige& a = letzteAnzeige_;
    GroupBox1->setTitle(QText(a.gruppe1Titel));
    const QString waehrung = QText(a.waehrung);
    RBDMBetrag->setText(waehrung);
    RBDMKontostand->setText(waehrung);
    const Waehrungsanzeige& w = k_.zustand.anzeige;
    RBDMBetrag->setChecked(w.RBDMBetrag);
    RBEURBetrag->setChecked(w.RBEURBetrag);
    RBDMKontostand->setChecked(w.RBDMKontostand);
    RBEURKontostand->setChecked(w.RBEURKontostand);
    PSummeG->setVisible(a.PSummeG);
    PSummeZ->setVisible(a.PSummeZ);
    PSummeL->setVisible(a.PSummeL);
    const QFont schrift = Tabellenschrift(k_.zustand.einstellungen);
    SpaltenAnwenden(*Stringgrid1, a.Stringgrid1, schrift);
    SpaltenAnwenden(*StringGrid2, a.StringGrid2, schrift);
    PKontostand->setVisible(a.kontostandBoxenSichtbar);
    // However small the window, a few rows of each grid stay in view.
    auto mindesthoehe = [](TImpStringgrid* g, int zeilen) {
        // Header plus the rows plus the frame on both sides, e.g. header 20, rows of 18 and frame
        // 1 give 20 + 5·18 + 2 = 112 pixels for Stringgrid1.
        g->setMinimumHeight(g->horizontalHeader()->height() + zeilen * g->DefaultRowHeight() + 2 * g->frameWidth());
    };
    mindesthoehe(Stringgrid1, 5);
    mindesthoehe(StringGrid2, 3);
    // Only the title that shows the arrow needs room for it.
    auto mitPfeil = [this](const GridInhalt& g, Tabellenart t) {
        const std::string titel = SortierpfeilFuer(k_.zustand.einstellungen, t).titel;
        std::vector<bool> p;
        // One flag per column, true only where the title equals the title carrying the sort arrow.
        for (const GridSpalte& s : g.spalten) p.push_back(s.titel == titel);
        return p;
    };
    // Computed while the rows are still in letzteAnzeige_; after the moves below they are gone,
    // and the widths would only cover the titles.
    inhalt1_ = Inhaltsbreiten(*Stringgrid1, a.Stringgrid1, mitPfeil(a.Stringgrid1, Tabellenart::Getaetigt));
    inhalt2_ = Inhaltsbreiten(*StringGrid2, a.StringGrid2, mitPfeil(a.StringGrid2, Tabellenart::Geplant));
    // The texts move into the grids; the columns stay here for fitting and sorting.
    Stringgrid1->Fuellen(std::move(letzteAnzeige_.Stringgrid1.zeilen));
    StringGrid2->Fuellen(std::move(letzteAnzeige_.StringGrid2.zeilen));
    sortierpfeileZeigen();
    spalten1Einpassen();
    spalten2Einpassen();
    summenAnzeigen(a.summen);
    // This snapshot is what GeaenderteBuchung compares against at the next refill.
    gezeigt_ = AbdruckNehmen(k_.zustand);
}

void TMainForm::sortierpfeileZeigen() {
    const Einstellungen& e = k_.zustand.einstellungen;
    for (Tabellenart t : {Tabellenart::Getaetigt, Tabellenart::Geplant}) {
        const GridInhalt& g = t == Tabellenart::Getaetigt ? letzteAnzeige_.Stringgrid1 : letzteAnzeige_.StringGrid2;
        const Sortierpfeil p = SortierpfeilFuer(e, t);
        // Stays -1 when no column has the arrow's title; if several match, the last one wins.
        int spalte = -1;
        for (std::size_t i = 0; i < g.spalten.size(); ++i)
            if (g.spalten[i].titel == p.titel) spalte = static_cast<int>(i);
        grid(t)->setSortierpfeil(spalte, p.aufsteigend);
    }
}

void TMainForm::spalten1Einpassen(std::optional<std::size_t> festgehalten) {
    // Before the first display there are no content widths and nothing to fit.
    if (inhalt1_.empty()) return;
    SpaltenbreitenEinpassen(*Stringgrid1, letzteAnzeige_.Stringgrid1, inhalt1_, festgehalten);
}

void TMainForm::spalten2Einpassen(std::optional<std::size_t> festgehalten) {
    if (inhalt2_.empty()) return;
    SpaltenbreitenEinpassen(*StringGrid2, letzteAnzeige_.StringGrid2, inhalt2_, festgehalten);
}

TImpStringgrid* TMainForm::grid(Tabellenart t) const {
    return t == Tabellenart::Getaetigt ? Stringgrid1 : StringGrid2;
}

// The planned table counts only when it was the last grid in use and is visible.
bool TMainForm::geplanteTabelleInArbeit() const { return zuletztAktiv_ == StringGrid2 && !GroupBox2->isHidden(); }

void TMainForm::summenAnzeigen(const Summenanzeige& s) {
    ESumme->setText(QText(s.ESumme));
    ESumme2->setText(QText(s.ESumme2));
    LSummeGes->setText(QText(s.LSummeGes));
    EGesSumme->setText(QText(s.EGesSumme));
    LSummeGes->setVisible(s.gesamtSichtbar);
    EGesSumme->setVisible(s.gesamtSichtbar);
    LSummeH->setText(QText(s.LSummeH));
    STSummeH->setText(QText(s.STSummeH));
    // A sum is never cut: its field is at least as wide as its text.
    for (QLineEdit* feld : {ESumme, ESumme2, EGesSumme})
        feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(feld->text()) + 14);
}

void TMainForm::TabellenFuellen() {
    // Without an open account there is nothing to refill; side windows may still signal.
    if (!kontoOffen()) return;
    // Must run before anzeigen, which replaces gezeigt_ with a new snapshot.
    const auto neu = GeaenderteBuchung(gezeigt_, k_.zustand);
    anzeigen(verdalo::TabellenFuellen(k_.zustand, k_.umgebung.uhr.jetzt()));
    // What was just entered, changed or moved is what the user wants to see.
    if (neu) grid(neu->tabelle)->ZeileZeigen(neu->zeile);
}

void TMainForm::SBSumme2Click() {
    if (!kontoOffen()) return;
    // Only the sums are recomputed; the grids stay as they are.
    summenAnzeigen(SummenBerechnen(k_.zustand, k_.zustand.einstellungen, k_.zustand.anzeige, k_.umgebung.uhr.jetzt()));
}

void TMainForm::waehrungKaestchenGeklickt() {
    // The four boxes are passed in this order; the full refill follows because the amounts in the
    // grids change as well.
    WaehrungsanzeigeUebernehmen(k_.zustand, {RBDMBetrag->isChecked(), RBEURBetrag->isChecked(),
                                             RBDMKontostand->isChecked(), RBEURKontostand->isChecked()});
    TabellenFuellen();
}

// Only a column the user has dragged changes the stored widths; the others are stored as
// shown, so that the same room gives the same columns next time.
void TMainForm::spaltenbreiten1Gemerkt() {
    // Runs only after a drag was recorded; the reset makes a second call without a new drag do
    // nothing.
    if (!gezogen1_) return;
    const std::size_t gezogen = *gezogen1_;
    gezogen1_.reset();
    std::vector<int> breiten;
    for (int i = 0; i < Stringgrid1->ColCount(); ++i) breiten.push_back(Stringgrid1->ColWidths(i));
    Spaltenbreiten1Merken(k_.zustand.einstellungen, breiten);
    Spaltenlayout1(k_.zustand.einstellungen, letzteAnzeige_.Stringgrid1, letzteAnzeige_);
    // The layout is recomputed from the stored widths, then fitted to the room, with the dragged
    // column held at its width.
    spalten1Einpassen(gezogen);
}

void TMainForm::spaltenbreiten2Gemerkt() {
    if (!gezogen2_) return;
    const std::size_t gezogen = *gezogen2_;
    gezogen2_.reset();
    std::vector<int> breiten;
    for (int i = 0; i < StringGrid2->ColCount(); ++i) breiten.push_back(StringGrid2->ColWidths(i));
    Spaltenbreiten2Merken(k_.zustand.einstellungen, breiten);
    Spaltenlayout2(k_.zustand.einstellungen, letzteAnzeige_.StringGrid2);
    spalten2Einpassen(gezogen);
}

void TMainForm::Timer1Timer() {
    const double jetzt = k_.umgebung.uhr.jetzt();
    StatusPanel[0]->setText(QText(DatumText(jetzt)));
    // jetzt counts days, and its fraction is the time of day, e.g. 0.5 gives 43200 seconds, shown
    // as 12:00:00.
    const double bruch = jetzt - std::floor(jetzt);
    // The modulo maps a fraction that rounds up to a whole day (86400 seconds) to 00:00:00.
    const int sekunden = static_cast<int>(std::lround(bruch * 86400.0)) % 86400;
    StatusPanel[1]->setText(QString::asprintf("%02d:%02d:%02d", sekunden / 3600, sekunden / 60 % 60, sekunden % 60));
}

bool TMainForm::datenZeile1Leer(TImpStringgrid* grid) const {
    // Empty when the grid has only its header or the first cell of the first data row is empty.
    return grid->RowCount() < 2 || grid->Cells(0, 1).isEmpty();
}

void TMainForm::loeschen(TImpStringgrid* grid, bool geplant, int fehlernummer) {
    Programmzustand& z = k_.zustand;
    Umgebung& u = k_.umgebung;
    // An empty grid is reported with its error number, before the open account is checked.
    if (datenZeile1Leer(grid)) {
        FehlerMelden(z, u.plattform, fehlernummer, "Keine zu löschenden Daten! ");
        return;
    }
    if (!kontoOffen()) return;
    // A row below 1 is treated as row 1; slot 0 means the row holds no booking.
    const std::size_t slot = SlotDerZeile(z, std::max(1, grid->Row()), geplant);
    if (slot == 0) return;
    // The question shows the booking in the current settings and currency display; declining
    // leaves it untouched.
    if (!u.plattform.warnfrage(LoeschFrage(z.Buchungen[slot], z.einstellungen, z.anzeige))) return;
    // Refilled only when the deletion succeeded.
    if (!Ausfuehren(u.plattform, [&] { BuchungLoeschen(z, slot); })) return;
    TabellenFuellen();
}

// 342 and 345 are the error numbers reported when the grid has no data.
void TMainForm::Button1Click() { loeschen(Stringgrid1, false, 342); }

void TMainForm::SBDatenLoeschen2Click() { loeschen(StringGrid2, true, 345); }

void TMainForm::Button2Click() {
    if (!kontoOffen() || !neben_.eingeben) return;
    // One dialog serves both tables, so the mode is set before each showing.
    neben_.eingeben->Eingabemodus = SatzGetaetigt;
    k_.fenster.modalZeigen(*neben_.eingeben);
}

void TMainForm::SBDatenBNeu2Click() {
    if (!kontoOffen() || !neben_.eingeben) return;
    neben_.eingeben->Eingabemodus = SatzGeplant;
    k_.fenster.modalZeigen(*neben_.eingeben);
}

void TMainForm::bearbeitenOeffnen(std::uint8_t modus, int zeile) {
    if (!kontoOffen() || !neben_.bearbeiten) return;
    neben_.bearbeiten->Bearbeitungsmodus = modus;
    // Row below 1 becomes 1, so the dialog always gets a data row.
    neben_.bearbeiten->Zeile = std::max(1, zeile);
    k_.fenster.modalZeigen(*neben_.bearbeiten);
}

void TMainForm::Button3Click() {
    if (datenZeile1Leer(Stringgrid1)) {
        FehlerMelden(k_.zustand, k_.umgebung.plattform, 343, "Keine zu bearbeitenden Daten! ");
        return;
    }
    // Mode 1 edits made bookings, 2 planned ones, and 3 moves a planned one into the made
    // bookings.
    bearbeitenOeffnen(1, Stringgrid1->Row());
}

void TMainForm::SBDatenBearbeiten2Click() {
    if (datenZeile1Leer(StringGrid2)) {
        FehlerMelden(k_.zustand, k_.umgebung.plattform, 344, "Keine zu bearbeitenden Daten! ");
        return;
    }
    bearbeitenOeffnen(2, StringGrid2->Row());
}

void TMainForm::SBDatenVerschiebenClick() {
    if (datenZeile1Leer(StringGrid2)) {
        FehlerMelden(k_.zustand, k_.umgebung.plattform, 346, "Keine zu verschiebenden Daten! ");
        return;
    }
    const Einstellungen& e = k_.zustand.einstellungen;
    // With statement data or a booking date to enter, the user completes them in the dialog.
    if (e.AuszugsdatAn || e.BuchungsdatAn) {
        bearbeitenOeffnen(3, StringGrid2->Row());
        return;
    }
    // Checked here because this path does not go through bearbeitenOeffnen.
    if (!kontoOffen() || !neben_.bearbeiten) return;
    neben_.bearbeiten->Bearbeitungsmodus = 3;
    neben_.bearbeiten->Zeile = std::max(1, StringGrid2->Row());
    // Without extra data to enter, the dialog is prepared and its add step runs directly, without
    // being shown.
    neben_.bearbeiten->BearbeitungEinrichten();
    neben_.bearbeiten->BDatenHinzufuegenClick();
}

void TMainForm::Startwerteingeben1Click() {
    // A start value is entered only once per account.
    if (StartwertVorhanden(k_.zustand)) {
        k_.umgebung.plattform.meldung("Der Startwert ist schon eingegeben!");
        return;
    }
    if (kontoOffen() && neben_.startwert) k_.fenster.modalZeigen(*neben_.startwert);
}

void TMainForm::Monthly1Click() {
    if (kontoOffen() && neben_.monthly) k_.fenster.modalZeigen(*neben_.monthly);
}

void TMainForm::SpeedButton1Click() {
    if (!ZinsberechnungMoeglich(k_.zustand, k_.umgebung, kontoOffen()) || !neben_.zinsen) return;
    // Red while the interest window is prepared; the window sets the button back.
    SpeedButton1->setText("MOMENT !");
    QPalette p = SpeedButton1->palette();
    p.setColor(QPalette::ButtonText, Qt::red);
    SpeedButton1->setPalette(p);
    // repaint draws at once; modalZeigen blocks before the event loop would get to an ordinary
    // update.
    SpeedButton1->repaint();
    k_.fenster.modalZeigen(*neben_.zinsen);
}

void TMainForm::SBDatenDruckenClick() {
    if (!neben_.drucken || !kontoOffen()) return;
    // Printed in the user's order, ascending; afterwards the settings' order again.
    Ausfuehren(k_.umgebung.plattform, [&] {
        // The object's lifetime covers the printer dialog; its destructor runs when the lambda
        // ends, also when it is left by an exception.
        SortierungAufZeit aufsteigend(k_.zustand, k_.umgebung, true, true);
        k_.fenster.modalZeigen(*neben_.drucken);
    });
}

void TMainForm::SBGrafikClick() {
    if (neben_.auswerten && kontoOffen()) k_.fenster.modalZeigen(*neben_.auswerten);
}

void TMainForm::SBOptionenClick() {
    // Opens the options menu right below the button's lower left corner.
    if (kontoOffen()) PopupMenu3->popup(SBOptionen->mapToGlobal(QPoint(0, SBOptionen->height())));
}

void TMainForm::ZahlungsverkehrZeigen(Zahlungsseite seite) {
    if (!kontoOffen() || !neben_.zahlung) return;
    neben_.zahlung->SeiteWaehlen(seite);
    k_.fenster.modalZeigen(*neben_.zahlung);
}

void TMainForm::Optionen1Click() {
    if (neben_.optionen) k_.fenster.modalZeigen(*neben_.optionen);
}

void TMainForm::ber1Click() {
    if (neben_.info) k_.fenster.modalZeigen(*neben_.info);
}

void TMainForm::Buchungbearbeiten1Click() {
    // Acts on the planned table when it was in use last, otherwise on the made bookings.
    if (geplanteTabelleInArbeit())
        SBDatenBearbeiten2Click();
    else
        Button3Click();
}

void TMainForm::Buchungloeschen1Click() {
    if (geplanteTabelleInArbeit())
        SBDatenLoeschen2Click();
    else
        Button1Click();
}

void TMainForm::Stringgrid1TitelClick(int spalte) { titelGeklickt(Tabellenart::Getaetigt, spalte); }

void TMainForm::StringGrid2TitelClick(int spalte) { titelGeklickt(Tabellenart::Geplant, spalte); }

void TMainForm::titelGeklickt(Tabellenart t, int spalte) {
    if (!kontoOffen()) return;
    const GridInhalt& g = t == Tabellenart::Getaetigt ? letzteAnzeige_.Stringgrid1 : letzteAnzeige_.StringGrid2;
    // Clicks outside the known columns, e.g. -1, are ignored.
    if (spalte < 0 || spalte >= static_cast<int>(g.spalten.size())) return;
    const std::string titel = g.spalten[static_cast<std::size_t>(spalte)].titel;
    Programmzustand& z = k_.zustand;
    // The selected booking stays selected in its new place.
    const std::size_t slot = SlotDerZeile(z, std::max(1, grid(t)->Row()), t == Tabellenart::Geplant);
    // The booking is copied before sorting, because sorting changes the slots.
    const std::optional<TBuchung> gewaehlt = slot ? std::optional<TBuchung>(z.Buchungen[slot]) : std::nullopt;
    if (!Ausfuehren(k_.umgebung.plattform, [&] { return NachTitelSortieren(z, k_.umgebung, t, titel); })) return;
    TabellenFuellen();
    if (!gewaehlt) return;
    // Found again by its content; if it is not found, the selection stays where the refill left
    // it.
    if (auto zeile = ZeileDerBuchung(z, *gewaehlt)) grid(zeile->tabelle)->ZeileZeigen(zeile->zeile);
}

void TMainForm::EinstellungenUebernommen() {
    // The size is fitted first, then the tables are rebuilt with the new settings.
    FormResize();
    TabellenFuellen();
}

}  // namespace verdalo
