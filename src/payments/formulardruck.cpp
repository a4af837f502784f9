#include "payments/formulardruck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "basis/fehler.h"
#include "payments/betrag_in_worten.h"
#include "settings/einstellungen.h"

namespace verdalo {

bool FormularnummerGueltig(int nummer) {
    return std::find(std::begin(Formularnummern), std::end(Formularnummern), nummer) != std::end(Formularnummern);
}

void FormularnummerPruefen(int nummer) {
    if (!FormularnummerGueltig(nummer))
        throw BereichsFehler("Unbekannte Formularnummer " + std::to_string(nummer) +
                             "; möglich sind 05, 18, 20, 24 und 51. Es wurde nichts gedruckt.");
}

Druckkorrektur KorrekturAus(const Einstellungen& e) { return {e.KorrH, e.KorrV}; }

namespace {

// "Courier New" (and its metric twin Liberation Mono): every character is 1229 units wide,
// the cell (ascent 1705 + descent 615) 2320 units high.
constexpr int Vorschub = 1229, Oberlaenge = 1705, Zelle = 2320;
// Room left before the next text of a line.
constexpr int Abstand = 10;
// The recipient, bank, purpose and ordering party lines of the transfer form have 27 boxes,
// one character each at the form's font height 52.
constexpr int Kaestchen27 = (27 * 52 * Vorschub + Zelle - 1) / Zelle;

std::size_t Zeichenzahl(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The room of a text up to the next one on its line.
constexpr int Bis(int x, int naechstesX) { return naechstesX - x - Abstand; }
constexpr int BisZumRand = 1 << 30;  // only the page's edge limits it

// One form page: corrected positions, kept on the page, the font fitted to the room.
class Formularblatt {
public:
    Formularblatt(Druckflaeche& f, Druckkorrektur k) : f_(f), k_(k) {}

    void feld(int x, int y, int hoehe, const std::string& text, int raum) {
        if (text.empty()) return;
        const int breiteSeite = 10 * f_.horzsize(), hoeheSeite = 10 * f_.vertsize();
        const int px = std::clamp(x + k_.KorrH, 0, std::max(0, breiteSeite - 1));
        const int h = FormularschriftPassend(hoehe, Zeichenzahl(text), std::min(raum, breiteSeite - px));
        // A smaller font keeps the base line of the full-size text.
        int py = y - k_.KorrV - static_cast<int>(std::lround(static_cast<double>(hoehe - h) * Oberlaenge / Zelle));
        py = std::clamp(py, std::min(0, -hoeheSeite + h), 0);
        f_.schrift(Druckschrift{Formularschrift, h, Schriftgewicht::Fett});
        f_.text(px, py, TextAusrichtung::Links, text);
    }

private:
    Druckflaeche& f_;
    Druckkorrektur k_;
};

std::string MitSternen(const std::string& betrag) { return "*" + betrag + "*"; }

}  // namespace

int FormularschriftPassend(int hoehe, std::size_t zeichen, int raum) {
    if (zeichen == 0) return hoehe;
    const auto noetig = static_cast<long long>(zeichen) * hoehe * Vorschub;
    if (noetig <= static_cast<long long>(raum) * Zelle) return hoehe;
    const auto passend = static_cast<long long>(std::max(raum, 0)) * Zelle / (static_cast<long long>(zeichen) * Vorschub);
    return static_cast<int>(std::clamp<long long>(passend, 1, hoehe));
}

void UeberweisungDrucken(Druckflaeche& f, const Ueberweisungsfelder& u, Druckkorrektur k) {
    const int n = u.Formularnummer;
    FormularnummerPruefen(n);
    constexpr int H = 52, y0 = -41, Zeile = 85;
    // Half a line: 85 * 0.5 rounded half to even.
    constexpr int Halbe = 42;
    auto y = [&](int zeile) { return y0 - zeile * Zeile; };

    f.beginnen(UeberweisungTitel);
    Formularblatt b(f, k);
    if (n == 24) b.feld(650, y0, H, u.EAuftraggeberBLZ, BisZumRand);
    if (n == 18) {
        b.feld(70, y0 + Halbe, H, u.EAuftraggeberBank, Bis(70, 780));
        b.feld(780, y0 + Halbe, H, u.EAuftraggeberBLZ, BisZumRand);
    }
    b.feld(70, y(1), H, u.EEmpfaenger, Kaestchen27);
    b.feld(70, y(2), H, u.EKontonr, Bis(70, 1050));
    b.feld(1050, y(2), H, u.EBLZ, BisZumRand);
    b.feld(70, y(3), H, u.EBank, Kaestchen27);
    b.feld(635, y(4), H, u.EDMEUR, Bis(635, 850));
    if (!u.EBetrag.empty()) b.feld(850, y(4), H, MitSternen(u.EBetrag), BisZumRand);
    b.feld(70, y(5), H, u.EVerwendung1, Kaestchen27);
    b.feld(70, y(6), H, u.EVerwendung2, Kaestchen27);
    b.feld(70, y(7), H, u.EAuftraggeber, Kaestchen27);
    if (n != 51) b.feld(70, y(8), H, u.EEigeneKontonr, Bis(70, 635));
    if (n == 24) b.feld(635, y(8), H, u.EAusfuehrungsdatum, BisZumRand);
    if (n == 24 && u.CBAnschriftweitergabe) b.feld(1352, y(7), H, "X", BisZumRand);
    f.beenden();
}

void VerrechnungsscheckDrucken(Druckflaeche& f, const Verrechnungsscheckfelder& s, Druckkorrektur k) {
    constexpr int y0 = -90, Zeile = 84;
    // The place stands half a line above the date: 84 * 3.5 below y0.
    constexpr int yOrt = y0 - Zeile * 7 / 2;
    auto y = [&](int zeile) { return y0 - zeile * Zeile; };
    // The words end where the currency begins; the recipient lines where place and date do.
    constexpr int RaumWorte = Bis(50, 850), RaumEmpfaenger = Bis(100, 1000);
    const auto worte = BetragInWortenZweizeilig(s.xEBetrag);

    f.beginnen(VerrechnungsscheckTitel);
    Formularblatt b(f, k);
    b.feld(50, y(1), 52, worte.zeile1, RaumWorte);
    b.feld(50, y(2), 52, worte.zeile2, RaumWorte);
    b.feld(850, y(2), 60, s.xEDMEUR, Bis(850, 1035));
    b.feld(1035, y(2), 60, MitSternen(s.xEBetrag), BisZumRand);
    b.feld(1000, yOrt, 52, s.EOrt, BisZumRand);
    b.feld(1000, y(4), 52, s.EDatum, BisZumRand);
    b.feld(100, y(4), 52, s.EEmpfaenger1, RaumEmpfaenger);
    b.feld(100, y(5), 52, s.EEmpfaenger2, RaumEmpfaenger);
    b.feld(100, y(6), 52, s.EEmpfaenger3, RaumEmpfaenger);
    b.feld(100, y(7), 52, s.EEmpfaenger4, RaumEmpfaenger);
    f.beenden();
}

void EuroscheckDrucken(Druckflaeche& f, const Euroscheckfelder& s, Druckkorrektur k) {
    constexpr int y0 = -120, Zeile = 84;
    f.beginnen(EuroscheckTitel);
    Formularblatt b(f, k);
    b.feld(210, y0, 40, BetragInWorten(s.EBetragE), Bis(210, 1050));
    b.feld(210, y0 - Zeile, 40, s.EEmpfaengerE, Bis(210, 1050));
    b.feld(1050, -110, 50, s.EWaehrungE, Bis(1050, 1150));
    b.feld(1150, -110, 50, MitSternen(s.EBetragE), BisZumRand);
    b.feld(1050, y0 - Zeile, 40, s.EOrtE, BisZumRand);
    b.feld(1100, -278, 40, s.EDatumE, BisZumRand);
    f.beenden();
}

}  // namespace verdalo
