#pragma once
// The controls both booking dialogs share (new booking, edit/move) and what the controls do
// by themselves: captions per mode, suggestion lists, the Enter chain, the currency switch,
// the checks when a field is left. The dialogs decide when these run and what is added.

#include <QObject>
#include <cstdint>
#include <string>
#include <vector>

#include "fenster/fensterfuehrung.h"

class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QWidget;

namespace verdalo {

// From entry/eingabe.h; not included here, so that window headers stay light.
struct Eingabefelder;
struct Eingabefehler;
enum class Feld;

// The controls, named as the program has always named them. Both dialogs inherit these
// members, so a caller or test reaches them as dialog.EWertdatum.
struct Buchungsfelder {
    QGroupBox* GroupBox1 = nullptr;
    QLabel *LAuszugsnr = nullptr, *LAus = nullptr, *LAuszugsdatum = nullptr, *LWertdatum = nullptr,
           *LBuchungsart = nullptr, *LAbsender = nullptr, *LVerwendungszweck = nullptr,
           *LBuchungsdatum = nullptr, *LSollHaben = nullptr, *LBetrag = nullptr;
    QLineEdit* EAuszugsnr = nullptr;
    QComboBox* EAuszugsjahr = nullptr;
    QLineEdit *EAuszugsdatum = nullptr, *EWertdatum = nullptr;
    QComboBox *EBuchungsart = nullptr, *EAbsender = nullptr, *EVerwendungszweck = nullptr;
    QLineEdit* EBuchungsdatum = nullptr;
    QListWidget* ESollHaben = nullptr;  // "+" and "-"
    QLineEdit* EBetrag = nullptr;
    QFrame* PBetrag = nullptr;
    QRadioButton *RBDM = nullptr, *RBEUR = nullptr;
    QPushButton* SpeedButton1 = nullptr;  // "HILFE"
    QPushButton* Button1 = nullptr;       // "Schließen"
};

class Buchungsformular final : public QObject {
    Q_OBJECT
public:
    // Builds the controls into `f` and lays out `dialog` with them: the group box, then a
    // button row with "HILFE" on the left and "Schließen" on the right.
    Buchungsformular(Fensterkontext& kontext, QDialog& dialog, Buchungsfelder& f);

    // The dialog's own buttons, placed before "Schließen"; Enter on EBetrag goes to `enterZiel`.
    void knoepfeSetzen(const std::vector<QPushButton*>& knoepfe, QPushButton* enterZiel);

    // While set up by code, no field change or exit runs a lookup, check or conversion.
    class Einrichtung {
    public:
        explicit Einrichtung(Buchungsformular& f) : f_(f), vorher_(f.richtetEin_) { f_.richtetEin_ = true; }
        ~Einrichtung() { f_.richtetEin_ = vorher_; }
        Einrichtung(const Einrichtung&) = delete;
        Einrichtung& operator=(const Einrichtung&) = delete;

    private:
        Buchungsformular& f_;
        bool vorher_;
    };
    bool richtetEin() const { return richtetEin_; }

    // A check that failed on leaving a field stops the button click that took the focus
    // (with a real error box the button never sees its release).
    bool klickGesperrt() const { return gesperrt_; }

    // The fields as typed; a date field that shows only its mask counts as empty.
    Eingabefelder felder() const;

    double heute() const;
    int aktuellesJahr() const;
    void datumZeigen(QLineEdit* feld, double datum);
    // Fills the year box with these years and shows the one at `gezeigt`.
    void jahreZeigen(const std::vector<int>& jahre, int gezeigt);
    // Fills the year box with the five interval texts and shows the one of `code`.
    void intervalleZeigen(std::uint16_t code);
    // Fixed booking types and the suggestions of the table; the three boxes end up empty.
    void vorschlaegeFuellen();
    void sollHabenZeigen(bool haben);
    // "DM" (the base currency's name) checked, "EUR" not; no conversion.
    void waehrungZuruecksetzen();
    static void aktivieren(QWidget* feld, QLabel* beschriftung, bool an);

    // Captions and visibility of standing orders (execution day, interval, first execution,
    // no statement date) or of bookings.
    void beschriften(bool dauerauftrag);
    // The start balance shows only the sign list and the amount under a large title.
    void startwertAnsicht(bool an);
    // The dialog takes the size of what the mode shows, also while it is being shown.
    void groesseAnpassen();

    void fehlerZeigen(const Eingabefehler& f);
    void fokussieren(Feld feld);
    // One message with every note of a conversion (characters that could not be kept).
    void hinweiseZeigen(const std::vector<std::string>& hinweise);

    // Puts the remembered statement date of year and number into EAuszugsdatum.
    void auszugsdatumNachschlagen(int fehlernummer, const char* fehlertext);
    // Leaving the execution day: proposes the first execution or reports the day.
    void ausfuehrungstagPruefen(int fehlernummer);
    // Leaving the value date: booking date copy (modes 1 and 3), first execution moved to
    // the execution day (mode 4).
    void wertdatumVerlassen(std::uint8_t modus, int fehlernummer);

public slots:
    void RBDMClick();
    void RBEURClick();

signals:
    void EAuszugsnrVerlassen();
    void EAuszugsjahrVerlassen();
    void EWertdatumVerlassen();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aufbauen();
    QWidget* kettenglied(QObject* o) const;
    QComboBox* vorschlagsliste(QObject* o) const;  // the box whose suggestion list `o` is
    void enterWeiter(QWidget* von);
    QWidget* feldWidget(Feld feld) const;
    void jahrBreite(bool intervalle);
    void klickSperren();

    Fensterkontext& k_;
    QDialog& dialog_;
    Buchungsfelder& f_;
    QHBoxLayout* kopf_ = nullptr;     // the start balance title
    QHBoxLayout* zeile0_ = nullptr;   // number, "aus", year, statement date
    QHBoxLayout* knoepfe_ = nullptr;  // the button row
    QSpacerItem* startwertLinks_ = nullptr;  // centres sign and amount of the start balance
    QPushButton* enterZiel_ = nullptr;
    QWidget* enterGedrueckt_ = nullptr;  // Enter acts on release only where it was pressed
    bool richtetEin_ = false;
    bool zurueck_ = false;  // focus put back after an error: that is no leaving
    bool startwert_ = false;
    bool gesperrt_ = false;
};

}  // namespace verdalo
