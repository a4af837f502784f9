#pragma once
// TDatenBearbeitenF, the dialog that changes a record in place: an executed booking (mode 1,
// the start balance becoming mode 0), a planned booking (2), a standing order (4), or moves a
// planned booking into the executed ones (3). The rules are in entry/eingabe.h.

#include <QDialog>
#include <string>
#include <cstddef>
#include <cstdint>

#include "entry/buchungsformular.h"
#include "fenster/fensterfuehrung.h"

class QPushButton;

namespace verdalo {

struct TBuchung;

class TDatenBearbeitenF final : public QDialog, public Buchungsfelder {
    Q_OBJECT
public:
    explicit TDatenBearbeitenF(Fensterkontext& kontext, QWidget* parent = nullptr);

    // Set by the caller before every opening; 1 turns into 0 for the start balance row,
    // 3 into 1 at the first click of the change button.
    std::uint8_t Bearbeitungsmodus = 1;
    // Selected row of the caller's grid, 1 = first data row.
    int Zeile = 1;

    QPushButton* BDatenHinzufuegen = nullptr;  // "Ändern" / "Verschieben" / "Startwert ändern"

    // Finds the record and fills the fields; runs when the dialog is shown, and is called
    // directly for a move without the dialog.
    void BearbeitungEinrichten();
    // Whether the last click of the change button changed the record.
    bool Erfolg() const { return erfolg_; }

signals:
    // After a record was changed: the callers refill their grids.
    void TabellenGeaendert();

public slots:
    void BDatenHinzufuegenClick();
    void EAuszugsjahrExit();
    void EAuszugsnrExit();
    void EWertdatumExit();
    void RBDMClick();
    void RBEURClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void feldwerteZeigen(const TBuchung& b);

    Fensterkontext& k_;
    Buchungsformular* formular_;
    std::size_t slot_ = 0;
    std::string gezeigterBetrag_;  // the amount text as shown, so an untouched amount stays exact
    bool erfolg_ = false;
};

}  // namespace verdalo
