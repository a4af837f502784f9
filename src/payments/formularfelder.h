#pragma once
// The texts of the payment forms as the payment window hands them over (UTF-8), named
// after its entry fields.

#include <string>

namespace verdalo {

// The form number printed at the lower right of the bank's transfer form.
inline constexpr int Formularnummern[] = {5, 18, 20, 24, 51};
bool FormularnummerGueltig(int nummer);
// Throws BereichsFehler with a German text for any other number.
void FormularnummerPruefen(int nummer);

struct Ueberweisungsfelder {
    int Formularnummer = 20;
    std::string EAuftraggeberBank;
    std::string EAuftraggeberBLZ;
    std::string EEmpfaenger;
    std::string EKontonr;
    std::string EBLZ;
    std::string EBank;
    std::string EDMEUR = "DM";
    std::string EBetrag;  // as typed
    std::string EVerwendung1;
    std::string EVerwendung2;
    std::string EAuftraggeber;
    std::string EEigeneKontonr;
    std::string EAusfuehrungsdatum;
    bool CBAnschriftweitergabe = false;

    friend bool operator==(const Ueberweisungsfelder&, const Ueberweisungsfelder&) = default;
};

struct Verrechnungsscheckfelder {
    std::string xEDMEUR = "DM";
    std::string xEBetrag;
    std::string EEmpfaenger1;
    std::string EEmpfaenger2;
    std::string EEmpfaenger3;
    std::string EEmpfaenger4;
    std::string EOrt;
    std::string EDatum;

    friend bool operator==(const Verrechnungsscheckfelder&, const Verrechnungsscheckfelder&) = default;
};

struct Euroscheckfelder {
    std::string EWaehrungE = "DM";
    std::string EBetragE;
    std::string EEmpfaengerE;
    std::string EOrtE;
    std::string EDatumE;

    friend bool operator==(const Euroscheckfelder&, const Euroscheckfelder&) = default;
};

// The tab "Kontodaten": the holder data of the open account as the window shows them.
struct Kontodatenfelder {
    std::string EKontoinhaber;
    std::string EKontonummer;
    std::string EBankleitzahl;
    std::string EInstitut;
    std::string EeigenerOrt;
    std::string EKontobezeichnung;

    friend bool operator==(const Kontodatenfelder&, const Kontodatenfelder&) = default;
};

}  // namespace verdalo
