#pragma once
// TUeberwF, "Überweisungen/Schecks drucken / Kontodaten verwalten": transfer and cheque forms
// printed onto the bank's paper and booked as planned bookings, their receipts, the stored
// transfer templates and the holder data of the open account. The fields live in a
// Zahlungsformular; the widgets only show it and hand it to the use cases.

#include <QDialog>
#include <functional>

#include "fenster/fensterfuehrung.h"
#include "fenster/fensterhilfen.h"
#include "payments/ueberweisungsblock.h"
#include "payments/zahlungsformular.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace verdalo {

class Druckerwahl;
class Druckflaeche;
class TBLZSucheF;
class TUeberwBF;
class TVorlagenSeite;
class TmyLabel3d;
struct Formulardruck;
struct Druckfreigabe;

class TUeberwF : public QDialog, public Ueberweisungsblock {
    Q_OBJECT
public:
    // `suche` is the bank code search behind BitBtn1, `editor` the template editor of the
    // template tab.
    TUeberwF(Fensterkontext& kontext, TBLZSucheF& suche, TUeberwBF& editor, QWidget* parent = nullptr);
    ~TUeberwF() override;

    // The tab the window opens on next time it is shown.
    void SeiteWaehlen(Zahlungsseite s);
    // The fields as the window holds them.
    const Zahlungsformular& Formular() const { return f_; }

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;
    TVorlagenSeite* TabSheet5;

    // "Überweisungen", besides the transfer block:
    QLabel* Label22;
    QCheckBox* CBUeberwSave;
    QPushButton *Button1, *BPdf1, *Button7, *Button2, *SpeedButton1, *BSchliessen1;

    // "Verrechnungsschecks"
    TmyLabel3d* LTitelVerrechnungsscheck;
    QLabel *LxEDMEUR, *LxEBetrag, *Label15, *LEmpfaenger1, *LOrt, *LDatum;
    QLineEdit *xEDMEUR, *xEBetrag;
    QComboBox* EEmpfaenger1;
    QLineEdit *EEmpfaenger2, *EEmpfaenger3, *EEmpfaenger4, *EOrt, *EDatum;
    QPushButton *Button4, *BPdf2, *Button10, *Button5, *SpeedButton2, *Button8;

    // "Euroschecks"
    TmyLabel3d* LTitelEuroscheck;
    QLabel *LWaehrungE, *LBetragE, *Label21, *LEmpfaengerE, *LOrtE, *LDatumE;
    QLineEdit *EWaehrungE, *EBetragE, *EEmpfaengerE, *EOrtE, *EDatumE;
    QPushButton *Button6, *BPdf3, *Button11, *Button3, *SpeedButton3, *Button9;

    // "Kontodaten"
    QLabel *LKontodaten, *LKontodatenHinweis1, *LKontodatenHinweis2, *LKontodatenHinweis3;
    QLabel *LKontoinhaber, *LKontonummer, *LBankleitzahl, *LInstitut, *LeigenerOrt, *LKontobezeichnung;
    QLineEdit *EKontoinhaber, *EKontonummer, *EBankleitzahl, *EInstitut, *EeigenerOrt, *EKontobezeichnung;
    QPushButton* BSchliessen4;

signals:
    // A printed form was booked: the main window refills its grids.
    void TabellenGeaendert();

public slots:
    void FormShow();
    void RBClick(int nummer);  // RB05Click .. RB51Click
    void EEmpfaengerClick();
    void EEmpfaenger1Click();
    void EBLZExit();
    void EBankleitzahlExit();
    void BitBtn1Click();
    void Button1Click();   // transfer
    void Button4Click();   // crossed cheque
    void Button6Click();   // Euro cheque
    void Button7Click();   // transfer receipt
    void Button10Click();  // crossed-cheque receipt
    void Button11Click();  // Euro cheque receipt
    void BPdf1Click();     // the transfer form as PDF
    void BPdf2Click();
    void BPdf3Click();
    void QuittungPdf1Click();  // the transfer receipt as PDF
    void QuittungPdf2Click();
    void QuittungPdf3Click();
    void Button2Click();  // printer set-up, for all three tabs
    void SpeedButton1Click();
    void xEBetragChange();
    void EBetragEChange();
    void EKontoinhaberExit();
    void VorlageGewaehlt(const verdalo::TUeberwVorlage& v);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Building, one tab each (zahlungs_fenster_aufbau.cpp).
    void ueberweisungAufbauen();
    void verrechnungsscheckAufbauen();
    void euroscheckAufbauen();
    void kontodatenAufbauen();
    void verbinden();

    // The widgets into the fields, and the fields (what shows, captions, lists, the tab)
    // back into the widgets.
    void lesen();
    void zeigen();
    // Reads the widgets, runs a step of the model, shows the result.
    void schritt(const std::function<void()>& s);

    void enterWeiter(QWidget* von);
    void blzVerlassen(bool weiterZurWaehrung);

    using Freigeben = Druckfreigabe (*)(Programmzustand&, Umgebung&, const Zahlungsformular&);
    using Seite = void (*)(const Programmzustand&, const Zahlungsformular&, Druckflaeche&);
    using Gedruckt = Formulardruck (*)(Programmzustand&, Umgebung&, Zahlungsformular&, const Druckfreigabe&);
    // A form: the release (the question for a form that cannot be booked), then the page in
    // the preview or a PDF file, and only when it went out what follows it.
    void formularDrucken(const char* titel, Freigeben freigeben, Seite seite, Gedruckt gedruckt, bool alsPdf);
    void quittungDrucken(const char* titel, void (*zeichnen)(Druckflaeche&, const Zahlungsformular&), bool alsPdf);
    bool ausgeben(const QString& titel, const std::function<void(Druckflaeche&)>& zeichnen, bool alsPdf);
    void nachDemDruck(const Formulardruck& r);

    Fensterkontext& k_;
    TBLZSucheF& suche_;
    Zahlungsformular f_;
    Zahlungsseite startseite_ = Zahlungsseite::Ueberweisungen;
    Druckerwahl* drucker_;  // one printer for every form and receipt of the window, not shown
    QString empfaengerBeimBetreten_, empfaenger1BeimBetreten_;
    Entertaste enter_;
    bool zeigend_ = false;           // the program sets the widgets; their signals are no input
    bool weiterZurWaehrung_ = false;  // leaving EBLZ for EDMEUR is no second exit
};

}  // namespace verdalo
