#pragma once
// TOptionenF, the dialog "Optionen": ten tab sheets over the settings. The rules (what the
// controls show, how "OK" converts them) are in settings/optionen.h.

#include <QDialog>
#include <QValidator>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "settings/optionen.h"
#include "fenster/fensterfuehrung.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace verdalo {

// Turns every typed letter into upper case (the password is independent of letter case).
class GrossschreibValidator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A password edit: "*" for every character, letters in upper case.
void PasswortfeldEinrichten(QLineEdit& feld);

class TOptionenF final : public QDialog {
    Q_OBJECT
public:
    explicit TOptionenF(Fensterkontext& kontext, QWidget* parent = nullptr);

    // The font dialog, preset with name and size; returns the chosen name and size, or
    // nothing when cancelled. Tests put in their own.
    using Schriftwahl =
        std::function<std::optional<std::pair<std::string, int>>(const std::string&, int)>;
    Schriftwahl schriftWaehlen;

    QTabWidget* PageControl1;
    QWidget *TSWaehrung, *TSStart, *TSAuszug, *TSKontostand, *TSSummen, *TSGetaetigt,
        *TSGeplant, *TSDrucker, *TSPasswort, *TSSortierung;

    QLineEdit *EZinsen, *ESollzinsen, *EWaehrung, *EEurokurs, *EStartbild;
    QRadioButton *RBStatuszAn, *RBStatuszAus;
    QRadioButton *RBAuszugsdatAn, *RBAuszugsdatAus, *RBBuchungsdatAn, *RBBuchungsdatAus;
    QRadioButton *RBKontostTabAn, *RBKontostTabAus, *RBKontostDruAn, *RBKontostDruAus;
    QRadioButton *RBSummeGetAn, *RBSummeGetAus, *RBSummeGepAn, *RBSummeGepAus;
    QLineEdit* EZeilenabGet;
    QRadioButton *RBSortGetAuf, *RBSortGetAb;
    QLineEdit* EZeilenabGep;
    QRadioButton *RBSortGepAuf, *RBSortGepAb, *RBTabGepan, *RBTabGepaus;
    QLineEdit *EHorKorr, *EVerKorr;
    QRadioButton *RBPWan, *RBPWaus;
    QFrame* Panel2;
    QLabel* LPasswortGesetzt;  // whether a password is stored; the fields never show it
    QLineEdit *EPW1, *EPW2;
    QRadioButton *RBSortByAuszugsnr, *RBSortByAuszugsdat, *RBSortByWertdat;
    QPushButton *SBOK, *SBAbbrechen, *SpeedButton1, *SpeedButton2;

signals:
    // After "OK" stored and wrote the settings: the main window re-lays itself out and
    // refills its tables.
    void EinstellungenGeaendert();

public slots:
    void SBOKClick();
    void SBAbbrechenClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    // The password comparison; false on a mismatch (after showing the message).
    bool EPW2Exit();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    Optionenfelder felder() const;
    Optionenfelder felderOhneUebernommenes() const;
    void passwortHinweisZeigen();
    void anzeigen(const Optionenfelder& f);
    void passwortFehlerZeigen();
    void auszugsdatenUmgeschaltet(bool an);
    void fehlerfeldZeigen(Optionenfeld feld);

    void seitenBauen();
    QWidget* seiteWaehrung();
    QWidget* seiteStart();
    QWidget* seiteAuszug();
    QWidget* seiteKontostand();
    QWidget* seiteSummen();
    QWidget* seiteGetaetigt();
    QWidget* seiteGeplant();
    QWidget* seiteDrucker();
    QWidget* seitePasswort();
    QWidget* seiteSortierung();

    Fensterkontext& k_;
    bool vergleicht_ = false;   // a comparison is running: no second one from its tab switch
    std::string uebernommen_;   // the password typed and taken over since the dialog opened
};

}  // namespace verdalo
