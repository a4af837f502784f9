#include "payments/quittungsdruck.h"

#include <algorithm>
#include <string>

namespace verdalo {

namespace {

constexpr auto Fett = Schriftgewicht::Fett;
constexpr auto Normal = Schriftgewicht::Normal;
// The label column, the value column, and the second pair of columns on the right.
constexpr int Beschriftung = 150, Wert = 600, Beschriftung2 = 1180, Wert2 = 1500;
constexpr int Abstand = 10;
// The right margin matches the label column's distance from the left edge.
constexpr int RandRechts = Beschriftung;

class Quittung {
public:
    explicit Quittung(Druckflaeche& f) : f_(f) {}

    void titel(const std::string& t) {
        schrift(60, Fett);
        f_.text(700, -100, TextAusrichtung::Links, t);
    }
    void schrift(int hoehe, Schriftgewicht g) { f_.schrift(Druckschrift{Quittungsschrift, hoehe, g}); }
    void beschriftung(int x, int y, const std::string& t) { f_.text(x, y, TextAusrichtung::Links, t); }
    // A line of the left pair of columns: its label and its value, up to `bisX` if given.
    void zeile(int y, const std::string& beschriftung, const std::string& w, int bisX = 0) {
        this->beschriftung(Beschriftung, y, beschriftung);
        wert(Wert, y, w, bisX);
    }
    // A value up to `bisX` (the next column), or to the right margin.
    void wert(int x, int y, const std::string& t, int bisX = 0) {
        if (t.empty()) return;
        const int rand = 10 * f_.horzsize() - RandRechts;
        f_.textBegrenzt(x, y, TextAusrichtung::Links, t, std::max(1, (bisX > 0 ? bisX - Abstand : rand) - x));
    }

private:
    Druckflaeche& f_;
};

// Amount and currency; an empty one leaves no stray blank.
std::string Betrag(const std::string& betrag, const std::string& waehrung) {
    if (betrag.empty() || waehrung.empty()) return betrag + waehrung;
    return betrag + " " + waehrung;
}

}  // namespace

void UeberweisungsquittungDrucken(Druckflaeche& f, const Ueberweisungsfelder& u) {
    const int n = u.Formularnummer;
    FormularnummerPruefen(n);
    const bool ueberweisung = n == 18 || n == 20 || n == 24;
    f.beginnen(UeberweisungsquittungTitel);
    Quittung q(f);
    q.titel(ueberweisung ? "Überweisungsbericht" : n == 5 ? "Lastschriftbericht" : "Nachnahmebericht");

    q.schrift(45, Fett);
    const std::string auftraggeber = "Auftraggeber: " + u.EAuftraggeber + ", Kontonummer: " + u.EEigeneKontonr;
    switch (n) {
        case 20: q.wert(400, -200, auftraggeber); break;
        case 24: q.wert(300, -200, auftraggeber + ", BLZ: " + u.EAuftraggeberBLZ); break;
        case 18:
            q.wert(400, -175, auftraggeber);
            q.wert(400, -225, "BLZ: " + u.EAuftraggeberBLZ + ", Institut: " + u.EAuftraggeberBank);
            break;
        case 5:
            q.wert(400, -200, "Zahlungsempfänger: " + u.EAuftraggeber + ", Kontonummer: " + u.EEigeneKontonr);
            break;
        case 51:
            q.wert(400, -175, "Gutschriftempfänger: " + u.EEmpfaenger + ", Kontonummer: " + u.EKontonr);
            q.wert(400, -225, "BLZ: " + u.EBLZ + ", Institut: " + u.EBank);
            break;
    }

    q.schrift(45, Normal);
    q.beschriftung(Beschriftung, -475, ueberweisung ? "Empfänger:" : n == 5 ? "Zahlungspflichtiger:" : "Einzahler:");
    if (n == 51) {
        q.wert(Wert, -475, u.EAuftraggeber);
    } else {
        q.wert(Wert, -475, u.EEmpfaenger, Beschriftung2);
        q.beschriftung(Beschriftung2, -475, "Kontonummer:");
        q.wert(Wert2, -475, u.EKontonr);
        q.zeile(-525, "Bankleitzahl:", u.EBLZ, Beschriftung2);
        q.beschriftung(Beschriftung2, -525, "Institut:");
        q.wert(Wert2, -525, u.EBank);
    }
    q.schrift(45, Fett);
    q.zeile(-575, "Betrag:", Betrag(u.EBetrag, u.EDMEUR));
    q.schrift(45, Normal);
    q.zeile(-625, "Verwendungszweck 1:", u.EVerwendung1);
    q.zeile(-675, "Verwendungszweck 2:", u.EVerwendung2);
    // Only the form with an execution date has one; a date left over from such a form
    // stays off the receipts of the others.
    if (n == 24) q.zeile(-725, "Ausführungsdatum", u.EAusfuehrungsdatum);
    f.beenden();
}

void VerrechnungsscheckquittungDrucken(Druckflaeche& f, const Verrechnungsscheckfelder& s) {
    f.beginnen(ScheckquittungTitel);
    Quittung q(f);
    q.titel("Verrechnungsscheckbericht");
    q.schrift(45, Normal);
    q.zeile(-275, "Empfänger:", s.EEmpfaenger1);
    q.wert(Wert, -325, s.EEmpfaenger2);
    q.wert(Wert, -375, s.EEmpfaenger3);
    q.wert(Wert, -425, s.EEmpfaenger4);
    q.schrift(45, Fett);
    q.zeile(-475, "Betrag:", Betrag(s.xEBetrag, s.xEDMEUR));
    q.schrift(45, Normal);
    q.zeile(-525, "Ausstellungsort:", s.EOrt);
    q.zeile(-575, "Datum", s.EDatum);
    f.beenden();
}

void EuroscheckquittungDrucken(Druckflaeche& f, const Euroscheckfelder& s) {
    f.beginnen(ScheckquittungTitel);
    Quittung q(f);
    q.titel("Euroscheckbericht");
    q.schrift(45, Normal);
    q.zeile(-275, "Empfänger:", s.EEmpfaengerE);
    q.schrift(45, Fett);
    q.zeile(-375, "Betrag:", Betrag(s.EBetragE, s.EWaehrungE));
    q.schrift(45, Normal);
    q.zeile(-425, "Ausstellungsort:", s.EOrtE);
    q.zeile(-475, "Datum", s.EDatumE);
    f.beenden();
}

}  // namespace verdalo
