#pragma once
// The transfer form as both the payment window's first tab and the template editor show it:
// the form-number buttons, the fields in the order of the bank's form with their captions
// above them, and the bank code search beside the bank code.

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QObject;
class QRadioButton;
class QToolButton;
class QWidget;

namespace verdalo {

struct UeberweisungBeschriftung;
struct UeberweisungSichtbar;

class Ueberweisungsblock {
public:
    QButtonGroup* Nummerngruppe = nullptr;  // the form-number buttons
    QRadioButton *RB05 = nullptr, *RB18 = nullptr, *RB20 = nullptr, *RB24 = nullptr, *RB51 = nullptr;
    QLabel *LAuftraggeberBank = nullptr, *LAuftraggeberBLZ = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QLabel *LBLZ = nullptr, *LBank = nullptr, *LDMEUR = nullptr, *LBetrag = nullptr;
    QLabel *LVerwendung1 = nullptr, *LVerwendung2 = nullptr, *Label13 = nullptr, *LEigeneKontonr = nullptr;
    QLabel *LAusfuehrungsdatum = nullptr, *LBedarf = nullptr, *LAnschriftweitergabe = nullptr;
    QLineEdit *EAuftraggeberBank = nullptr, *EAuftraggeberBLZ = nullptr;
    QComboBox* EEmpfaenger = nullptr;
    QLineEdit *EKontonr = nullptr, *EBLZ = nullptr, *EBank = nullptr, *EDMEUR = nullptr, *EBetrag = nullptr;
    QLineEdit *EVerwendung1 = nullptr, *EVerwendung2 = nullptr, *EAuftraggeber = nullptr;
    QLineEdit *EEigeneKontonr = nullptr, *EAusfuehrungsdatum = nullptr;
    QCheckBox* CBAnschriftweitergabe = nullptr;
    QToolButton* BitBtn1 = nullptr;  // bank code search

protected:
    // Creates the widgets on `seite`, in the order the focus goes through them; the group of
    // the number buttons belongs to `besitzer`.
    void blockAnlegen(QWidget* seite, QObject* besitzer);
    // The fields' grid, for the window's own layout.
    QGridLayout* felderAnordnen();

    QRadioButton* knopfFuer(int nummer) const;  // null for a number of no form
    // What a form number shows and how it captions the fields; no field is cleared or filled.
    void sichtbarkeitAnwenden(const UeberweisungSichtbar& s);
    void beschriften(const UeberweisungBeschriftung& b);
};

}  // namespace verdalo
