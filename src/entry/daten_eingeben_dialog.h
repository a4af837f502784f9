#pragma once
// TdatenEingebenF, the dialog "Daten eingeben ...": a new executed booking (mode 1), planned
// booking (mode 2) or standing order (mode 4). The rules are in entry/eingabe.h.

#include <QDialog>
#include <cstdint>

#include "entry/buchungsformular.h"
#include "fenster/fensterfuehrung.h"

class QPushButton;

namespace verdalo {

class TdatenEingebenF final : public QDialog, public Buchungsfelder {
    Q_OBJECT
public:
    explicit TdatenEingebenF(Fensterkontext& kontext, QWidget* parent = nullptr);

    // Set by the caller before every showing; becomes the new record's Satzart.
    std::uint8_t Eingabemodus = 1;

    QPushButton* BDatenHinzufuegenNotClose = nullptr;  // "Nur Hinzufügen"
    QPushButton* BDatenHinzufuegenClose = nullptr;     // "Hinzufügen -> Schließen"

signals:
    // After every record added: the callers refill their grids.
    void TabellenGeaendert();

public slots:
    void BDatenHinzufuegenNotCloseClick();
    void BDatenHinzufuegenCloseClick();
    void EWertdatumExit();
    void EAuszugsnrExit();
    // Statement date lookup (number changed, year left).
    void EAuszugsnrChange();
    void RBDMClick();
    void RBEURClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void EingabeZuruecksetzen();
    bool hinzufuegen();

    Fensterkontext& k_;
    Buchungsformular* formular_;
};

}  // namespace verdalo
