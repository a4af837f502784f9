#pragma once
// TMainForm: the main window with menus, tool bar, the two booking grids, the sum panels,
// the welcome panel and the status bar.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "ledger/buchungstabelle.h"
#include "ledger/tabelleninhalt.h"
#include "fenster/bei_bedarf.h"
#include "fenster/fensterfuehrung.h"
#include "payments/zahlungsformular.h"
#include "programm/buchungsauswahl.h"
#include "programm/programmlauf.h"
#include "programm/tabellensortierung.h"

namespace verdalo {

class TImpStringgrid;
class TKontenF;
class TOptionenF;
class TStartF;
class TInfoF;
class TdatenEingebenF;
class TDatenBearbeitenF;
class TStartWertEingebenF;
class TMonthlyF;
class TDruckerDialogF;
class TZinsenF;
class TAuswertF;
class TUeberwF;

// The windows the main window opens; each is built on first use and kept to the end.
struct Nebenfenster {
    Fensterzeiger<TStartF> start;
    Fensterzeiger<TOptionenF> optionen;
    Fensterzeiger<TKontenF> konten;
    Fensterzeiger<TInfoF> info;
    Fensterzeiger<TdatenEingebenF> eingeben;
    Fensterzeiger<TDatenBearbeitenF> bearbeiten;
    Fensterzeiger<TStartWertEingebenF> startwert;
    Fensterzeiger<TMonthlyF> monthly;
    Fensterzeiger<TDruckerDialogF> drucken;
    Fensterzeiger<TZinsenF> zinsen;
    Fensterzeiger<TAuswertF> auswerten;
    Fensterzeiger<TUeberwF> zahlung;
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(Fensterkontext& kontext, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Windows created after the main window.
    void setNebenfenster(const Nebenfenster& n);
    // The signals of a window that changes what the main window shows.
    void anschliessen(TKontenF& f);
    void anschliessen(TOptionenF& f);
    void anschliessen(TdatenEingebenF& f);
    void anschliessen(TDatenBearbeitenF& f);
    void anschliessen(TStartWertEingebenF& f);
    void anschliessen(TMonthlyF& f);
    void anschliessen(TUeberwF& f);
    // Start-up: settings, the start window when one is due, directory, last account. The
    // second form goes on from what was done before any window existed.
    void FormShow();
    void FormShow(Startvorlauf vorlauf);

    bool kontoOffen() const;

    // The room the window may take on its screen (the screen's available area); a test
    // gives its own screen.
    std::function<QSize()> verfuegbareFlaeche;

    // Controls, named as the program has always named them.
    QMenu* KontenMenu = nullptr;
    QAction *Neu3 = nullptr, *ffnen1 = nullptr, *Drucken1 = nullptr, *Kontodatenerfassenndern1 = nullptr,
            *Suchen1 = nullptr, *Monthly1 = nullptr, *Exit = nullptr, *Optionen1 = nullptr,
            *Hilfeaufrufen1 = nullptr, *DiehufigstenFragenzuVerdalo21 = nullptr,
            *SupportundHilfedurchdieProgrammierer1 = nullptr, *ber1 = nullptr;
    // The menu "Buchung": the commands of the two tables, with their shortcuts.
    QMenu* BuchungMenu = nullptr;
    QAction *Buchungeingeben1 = nullptr, *GeplanteBuchungeingeben1 = nullptr, *Buchungbearbeiten1 = nullptr,
            *Buchungloeschen1 = nullptr, *Buchunguebertragen1 = nullptr, *Startwerteingeben1 = nullptr;
    QFrame* Panel3 = nullptr;
    QPushButton *SBNeu = nullptr, *SBOeffnen = nullptr, *SBDatenDrucken = nullptr, *SBGrafik = nullptr,
                *SBOptionen = nullptr, *SpeedButton1 = nullptr;
    QFrame *PSummeH = nullptr, *PImage = nullptr;
    QLabel *LSummeH = nullptr, *STSummeH = nullptr;
    QFrame* PWelcome = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    TImpStringgrid *Stringgrid1 = nullptr, *StringGrid2 = nullptr;
    QPushButton *SBDatenNeu = nullptr, *SBAendern = nullptr, *SBLoeschen = nullptr;
    QPushButton *SBDatenBNeu2 = nullptr, *SBDatenBearbeiten2 = nullptr, *SBDatenLoeschen2 = nullptr,
                *SBDatenVerschieben = nullptr, *SBSumme2 = nullptr;
    QFrame *PSummeG = nullptr, *PSummeZ = nullptr, *PSummeL = nullptr, *PBetrag = nullptr, *PKontostand = nullptr;
    QLineEdit *ESumme = nullptr, *ESumme2 = nullptr, *EGesSumme = nullptr;
    QLabel* LSummeGes = nullptr;
    QCheckBox *RBDMBetrag = nullptr, *RBEURBetrag = nullptr, *RBDMKontostand = nullptr, *RBEURKontostand = nullptr;
    QLabel *LBetrag = nullptr, *LKontostand = nullptr;  // what the two pairs of boxes switch
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr;
    // The items of PopupMenu3, each opening the payment window on its tab.
    QAction *Ueberweisungendrucken1 = nullptr, *Euroschecksausstellen1 = nullptr,
            *Verrechnungsschecksausstellen1 = nullptr, *GespeicherteUeberweisungen1 = nullptr,
            *Kontodateninformationen1 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* StatusPanel[4] = {};

public slots:
    void ffnen1Click();
    void Neu3Click();
    void MenuClick(const QString& dateiname);
    void KontoAusVerzeichnisOeffnen(const QString& pfad);
    void KontenMenuZeigen();
    void Button2Click();             // enter executed
    void SBDatenBNeu2Click();        // enter planned
    void Monthly1Click();            // standing orders
    void Button1Click();             // delete executed
    void SBDatenLoeschen2Click();    // delete planned
    void Button3Click();             // edit executed
    void SBDatenBearbeiten2Click();  // edit planned
    void SBDatenVerschiebenClick();  // move planned to executed
    void Startwerteingeben1Click();
    // The menu's edit and delete act on the grid last in use.
    void Buchungbearbeiten1Click();
    void Buchungloeschen1Click();
    // A click on a column title: sorted by that column (see programm/tabellensortierung.h).
    void Stringgrid1TitelClick(int spalte);
    void StringGrid2TitelClick(int spalte);
    void SpeedButton1Click();        // interest
    void SBDatenDruckenClick();      // print dialog
    void SBGrafikClick();            // evaluations
    void SBOptionenClick();          // the payment menu below the button
    // The payment window on the tab `seite`.
    void ZahlungsverkehrZeigen(Zahlungsseite seite);
    void SBSumme2Click();
    void Optionen1Click();
    void ber1Click();
    void Timer1Timer();
    void FormResize();
    void TabellenFuellen();
    void EinstellungenUebernommen();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void aufbauen();
    void menueAufbauen();
    void buchungMenueAufbauen();
    void werkzeugleisteAufbauen();
    void gruppe1Aufbauen();
    void gruppe2Aufbauen();
    void willkommenAufbauen();
    void tastaturEinrichten();
    void anordnen();
    void kontenMenueFuellen();
    void tabellenZeigen(bool sichtbar);
    void anzeigen(Tabellenanzeige neu);
    void summenAnzeigen(const Summenanzeige& s);
    void sortierpfeileZeigen();
    void spalten1Einpassen(std::optional<std::size_t> festgehalten = std::nullopt);
    void spalten2Einpassen(std::optional<std::size_t> festgehalten = std::nullopt);
    void waehrungKaestchenGeklickt();
    void spaltenbreiten1Gemerkt();
    void spaltenbreiten2Gemerkt();
    bool datenZeile1Leer(TImpStringgrid* grid) const;
    void bearbeitenOeffnen(std::uint8_t modus, int zeile);
    void loeschen(TImpStringgrid* grid, bool geplant, int fehlernummer);
    void nachKontoOeffnen(const std::optional<Tabellenanzeige>& a);
    void neuesteZeigen();
    void titelGeklickt(Tabellenart t, int spalte);
    TImpStringgrid* grid(Tabellenart t) const;
    bool geplanteTabelleInArbeit() const;

    Fensterkontext& k_;
    Nebenfenster neben_;
    Tabellenanzeige letzteAnzeige_;
    // The table as last shown: what is new after a change is selected and scrolled to.
    Buchungsabdruck gezeigt_;
    // What the columns' titles and cells need, measured at the last filling.
    std::vector<int> inhalt1_, inhalt2_;
    // The column the user is dragging, until the mouse is released.
    std::optional<std::size_t> gezogen1_, gezogen2_;
    TImpStringgrid* zuletztAktiv_ = nullptr;
    QMetaObject::Connection fokusVerbindung_;
    bool kontenMenueOffen_ = false;
};

}  // namespace verdalo
