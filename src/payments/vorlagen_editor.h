#pragma once
// TUeberwBF, "Überweisungsvorlagen erfassen / ändern": the transfer fields of a template
// with its form number. "Speichern" stores it into the template file (a new one at the
// end, a changed one in its place) and closes; "Schließen" closes without storing.

#include <QDialog>
#include <cstddef>
#include <string>
#include <vector>

#include "fenster/fensterfuehrung.h"
#include "fenster/fensterhilfen.h"
#include "payments/formularfelder.h"
#include "payments/ueberweisungsblock.h"
#include "payments/vorlage_satz.h"

class QLabel;
class QPushButton;

namespace verdalo {

class TBLZSucheF;

class TUeberwBF : public QDialog, public Ueberweisungsblock {
    Q_OBJECT
public:
    // `suche` is the bank code search window that BitBtn1 opens; its choice goes into EBLZ.
    TUeberwBF(Fensterkontext& kontext, TBLZSucheF& suche, QWidget* parent = nullptr);

    // Besides the transfer block:
    QLabel* LFormularnummer;
    QPushButton* Button2;       // "Speichern"
    QPushButton* Button7;       // "Schließen"

    int VorlagenModus = 1;  // 1: a new template (NeueVorlage), 2: a changed one (VorlageBearbeiten)

    // Mode 1 with empty fields, form number 20 and currency "DM", for the template file `datei`.
    void NeueVorlage(const std::string& datei);
    // Mode 2 with the template of list row `zeile` (1-based) of `datei`; its bank name is
    // looked up again.
    void VorlageBearbeiten(const std::string& datei, std::size_t zeile, const TUeberwVorlage& vorlage);

    // The form number selected (0: none) and the fields as they stand.
    int Formularnummer() const;
    Ueberweisungsfelder Felder() const;

    // After "Speichern": the templates as the file holds them and the row of the stored one.
    const std::vector<TUeberwVorlage>& Vorlagen() const { return vorlagen_; }
    std::size_t GespeicherteZeile() const { return gespeichert_; }

public slots:
    // Shows the fields and captions of a form number; no field is cleared or filled.
    void FormularnummerAnwenden(int nummer);
    // The bank name of EBLZ into EBank, then the focus to EDMEUR.
    void EBLZExit();
    void BitBtn1Click();
    void Button2Click();
    void Button7Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void bankNachBLZ();
    void enterWeiter(QWidget* von);
    void nummerWaehlen(int nummer);

    Fensterkontext& k_;
    TBLZSucheF& suche_;
    std::string datei_;
    std::size_t zeile_ = 0;
    TUeberwVorlage alt_;
    std::vector<TUeberwVorlage> vorlagen_;
    std::size_t gespeichert_ = 0;
    Entertaste enter_;
    bool weiterZurWaehrung_ = false;
};

}  // namespace verdalo
