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
#include <optional>

#include "ledger/tabelleninhalt.h"
#include "fenster/fensterfuehrung.h"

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

// The windows the main window opens; all are created once at start.
struct Nebenfenster {
    TStartF* start = nullptr;
    TOptionenF* optionen = nullptr;
    TKontenF* konten = nullptr;
    TInfoF* info = nullptr;
    TdatenEingebenF* eingeben = nullptr;
    TDatenBearbeitenF* bearbeiten = nullptr;
    TStartWertEingebenF* startwert = nullptr;
    TMonthlyF* monthly = nullptr;
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    TMainForm(Fensterkontext& kontext, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Windows created after the main window.
    void setNebenfenster(const Nebenfenster& n);
    // Start-up after all windows exist: settings, start window, directory, last account.
    void FormShow();

    bool kontoOffen() const;

    // Controls, named as the program has always named them.
    QMenu* KontenMenu = nullptr;
    QAction *Neu3 = nullptr, *ffnen1 = nullptr, *Drucken1 = nullptr, *Kontodatenerfassenndern1 = nullptr,
            *Suchen1 = nullptr, *Monthly1 = nullptr, *Exit = nullptr, *Optionen1 = nullptr,
            *Hilfeaufrufen1 = nullptr, *DiehufigstenFragenzuVerdalo21 = nullptr,
            *SupportundHilfedurchdieProgrammierer1 = nullptr, *ber1 = nullptr;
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
    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr;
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
    void SpeedButton1Click();        // interest
    void SBSumme2Click();
    void Optionen1Click();
    void ber1Click();
    void Timer1Timer();
    void FormResize();
    void TabellenFuellen();
    void EinstellungenUebernommen();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void aufbauen();
    void menueAufbauen();
    void werkzeugleisteAufbauen(QWidget* zentrum);
    void gruppe1Aufbauen(QWidget* zentrum);
    void gruppe2Aufbauen(QWidget* zentrum);
    void willkommenAufbauen(QWidget* zentrum);
    void kontenMenueFuellen();
    void tabellenZeigen(bool sichtbar);
    void anzeigen(const Tabellenanzeige& a);
    void summenAnzeigen(const Summenanzeige& s);
    void spalten1Layout();
    void spalten2Layout();
    void panelsPlatzieren();
    void waehrungKaestchenGeklickt();
    void spaltenbreiten1Gemerkt();
    void spaltenbreiten2Gemerkt();
    bool datenZeile1Leer(TImpStringgrid* grid) const;
    void bearbeitenOeffnen(std::uint8_t modus, int zeile);
    void loeschen(TImpStringgrid* grid, bool geplant, int fehlernummer);
    void nachKontoOeffnen(const std::optional<Tabellenanzeige>& a);

    Fensterkontext& k_;
    Nebenfenster neben_;
    Tabellenanzeige letzteAnzeige_;
    bool kontenMenueOffen_ = false;
};

// The tooltip of everything that follows in a later version.
inline constexpr const char* NochNichtVerfuegbar = "Diese Funktion ist in dieser Version noch nicht verfügbar.";

}  // namespace verdalo
