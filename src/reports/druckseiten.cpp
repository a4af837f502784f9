/*
 * Draws the parts of a booking page onto a Druckflaeche: the top line, the heading blocks of the
 * executed and planned tables, and single rows. Column positions are computed once in the
 * constructor by SpaltenBerechnen. Every text is placed at its x and at a distance d below the
 * top, and that distance is handed to the surface negated. Texts that could run into the next
 * column go through textBegrenzt. Their width is the next chosen column's position, less half of
 * what that column prints, less a gap. The caller sets the order of calls: neueSeite before every
 * page after the first, then the headings and the rows.
 */
#include "reports/druckseiten.h"

#include "basis/datum.h"
#include "basis/zeichensatz.h"
#include "ledger/buchung.h"

namespace verdalo {

namespace {

constexpr auto L = TextAusrichtung::Links;
constexpr auto M = TextAusrichtung::Mitte;
constexpr auto R = TextAusrichtung::Rechts;

// Room a text leaves to its neighbour: half a printed date is about 75 wide, half a sign
// 15, half of the bold "Soll/" 40 and of "Haben" 55; 15 keeps two texts apart.
constexpr int HalbesDatum = 75, HalbesZeichen = 15, HalbesSoll = 40, HalbesHaben = 55, Abstand = 15;
// Headings may shrink further than row texts: they are short and bold.
constexpr double KopfAnteil = 0.6;

std::string Anzeige(const auto& festerText) { return Cp1252ZuAnzeige(festerText.text()); }
// Any SollHaben other than '+' prints as "-".
std::string Vorzeichen(const TBuchung& b) { return b.SollHaben == '+' ? "+" : "-"; }

}  // namespace

// Rules run from x = 0 to rechts_, ten times vertsize(); a vertsize of 210 gives 2100.
Druckseiten::Druckseiten(Druckflaeche& f, const Druckauswahl& w, Waehrungsangabe waehrung, std::string kontodatei)
    : f_(f),
      w_(w),
      waehrung_(std::move(waehrung)),
      kontodatei_(std::move(kontodatei)),
      s_(SpaltenBerechnen(w)),
      rechts_(10 * f.vertsize()) {}

std::string Druckseiten::betrag(std::int64_t wert) const {
    return w_.RBEUR ? EuroBetragText(wert, waehrung_) : BasisBetragText(wert, waehrung_);
}

// seite_ starts at 1, so the first page needs no call; each call counts the next page and lets its
// top line be printed again.
void Druckseiten::neueSeite() {
    f_.neueSeite();
    ++seite_;
    kopfzeileGedruckt_ = false;
}

// With both boxes off, the flag stays false, which costs nothing because nothing is drawn.
void Druckseiten::kopfzeile() {
    // Drawn twice at one place the text would print heavier.
    if (kopfzeileGedruckt_ || (!w_.CBDateiname && !w_.CBSeitenzahl)) return;
    kopfzeileGedruckt_ = true;
    schrift(30);
    if (w_.CBDateiname) text(10, 10, L, kontodatei_);
    if (w_.CBSeitenzahl) text(1800, 10, L, "Seite " + std::to_string(seite_));
}

// The lower line stands 40 below the upper one; each line has its own width limit and may shrink
// down to KopfAnteil.
void Druckseiten::kopfSpalte(int x, int d, TextAusrichtung ausr, const char* oben, const char* unten,
                             int breiteOben, int breiteUnten) {
    if (oben) f_.textBegrenzt(x, -d, ausr, oben, breiteOben, KopfAnteil);
    if (unten) f_.textBegrenzt(x, -(d + 40), ausr, unten, breiteUnten, KopfAnteil);
}

// Layout from the top: title at 50, rules at 50 and 120, headings at 200 and 240, closing rule at
// 300; the font is left at 33 for the rows that follow.
void Druckseiten::seitenkopf(const std::string& titel) {
    kopfzeile();
    schrift(60);
    text(1050, 50, M, titel);
    f_.stift(5);
    regel(50);
    regel(120);
    schrift(40, Schriftgewicht::Fett);
    constexpr int Weit = 10000;  // a heading with room enough
    // The first chosen column right of the kind column: sender, else purpose, else the left half
    // of the booking date, else of the sign. Example: only the booking date at 1500 gives 1425.
    const int nachArt = s_.absender.value_or(
        s_.zweck.value_or(s_.buchungsdatum ? *s_.buchungsdatum - HalbesDatum : s_.vorzeichen - HalbesZeichen));
    if (s_.auszug) {
        // The two statement headings stand closer than "Auszugs-" is wide.
        const int breite = *s_.auszugsdatum - *s_.auszug - Abstand;
        // Example: statement number at 100 and its date at 300 give each heading line a width of
        // 185.
        kopfSpalte(*s_.auszug, 200, M, "Auszugs-", "nummer", breite, breite);
        kopfSpalte(*s_.auszugsdatum, 200, M, "Auszugs-", "datum", breite, breite);
    }
    kopfSpalte(s_.wertdatum, 200, M, "Wert-", "datum", Weit, Weit);
    // "Buchungs-" starts 25 left of the column and may reach the next column less the gap.
    f_.textBegrenzt(s_.buchungsart - 25, -200, L, "Buchungs-", nachArt - (s_.buchungsart - 25) - Abstand, KopfAnteil);
    text(s_.buchungsart + 10, 240, L, "art");
    if (s_.absender) kopfSpalte(*s_.absender, 200, L, "Empfänger/", "Absender", Weit, Weit);
    if (s_.zweck) kopfSpalte(*s_.zweck, 200, L, nullptr, "Verwendungszweck", Weit, Weit);
    if (s_.buchungsdatum) {
        // Centred before the sign column: each line has room up to the half of its neighbour.
        const int abstand = s_.vorzeichen - *s_.buchungsdatum;
        // Example: sign at 1700 and booking date at 1500 give abstand 200; upper width
        // 2*(200-40-7) = 306, lower 2*(200-55-7) = 276.
        kopfSpalte(*s_.buchungsdatum, 200, M, "Buchungs-", "datum", 2 * (abstand - HalbesSoll - Abstand / 2),
                   2 * (abstand - HalbesHaben - Abstand / 2));
    }
    kopfSpalte(s_.vorzeichen, 200, M, "Soll/", "Haben", Weit, Weit);
    kopfSpalte(s_.betrag, 200, R, nullptr, "Betrag", Weit, Weit);
    if (s_.kontostand) kopfSpalte(*s_.kontostand, 200, R, "Konto-", "stand", Weit, Weit);
    f_.stift(2);
    regel(300);
    schrift(33);
}

// Same heading layout as seitenkopf, but shifted to start at a: rules at a and a+70, headings at
// a+190 and a+230, closing rule at a+290; no top line.
void Druckseiten::kopfGeplant(const std::string& titel, int a) {
    schrift(60);
    text(1050, a, M, titel);
    f_.stift(5);
    regel(a);
    regel(a + 70);
    schrift(40, Schriftgewicht::Fett);
    auto zwei = [&](int x, TextAusrichtung ausr, const char* oben, const char* unten) {
        if (oben) text(x, a + 190, ausr, oben);
        if (unten) text(x, a + 230, ausr, unten);
    };
    zwei(s_.wertdatum2, M, "Wert-", "datum");
    // Without sender or purpose, the limit is the left half of "Soll/", which heads the sign
    // column.
    const int nachArt2 = s_.absender2.value_or(s_.zweck2.value_or(s_.vorzeichen2 - HalbesSoll));
    f_.textBegrenzt(s_.buchungsart2 - 15, -(a + 190), L, "Buchungs-", nachArt2 - (s_.buchungsart2 - 15) - Abstand,
                    KopfAnteil);
    text(s_.buchungsart2, a + 230, L, "art");
    if (s_.absender2) zwei(*s_.absender2, L, "Empfänger/", "Absender");
    if (s_.zweck2) zwei(*s_.zweck2, L, nullptr, "Verwendungszweck");
    zwei(s_.vorzeichen2, M, "Soll/", "Haben");
    zwei(s_.betrag2, R, nullptr, "Betrag");
    if (s_.kontostand2) zwei(*s_.kontostand2, R, "Konto-", "stand");
    f_.stift(2);
    regel(a + 290);
    schrift(33);
}

void Druckseiten::zeileGetaetigt(const TBuchung& b, int d, std::int64_t saldo) {
    schrift(33);
    // The limits chain from right to left, each one falling back to the next chosen column:
    // purpose up to the booking date or sign, sender up to purpose, kind up to sender.
    const int nachZweck = s_.buchungsdatum ? *s_.buchungsdatum - HalbesDatum : s_.vorzeichen - HalbesZeichen;
    const int nachAbsender = s_.zweck.value_or(nachZweck);
    const int nachArt = s_.absender.value_or(nachAbsender);
    if (s_.auszug) {
        // The number is centred, so it may span twice the room to the left edge of the centred
        // date, less 5.
        f_.textBegrenzt(*s_.auszug, -d, M, std::to_string(b.Auszugsnr) + " / " + std::to_string(b.Auszugsjahr),
                        2 * (*s_.auszugsdatum - *s_.auszug - HalbesDatum - 5));
        text(*s_.auszugsdatum, d, M, DatumText(b.Auszugsdatum));
    }
    text(s_.wertdatum, d, M, DatumText(b.Wertdatum));
    f_.textBegrenzt(s_.buchungsart, -d, L, Anzeige(b.Buchungsart), nachArt - s_.buchungsart - Abstand);
    if (s_.absender) f_.textBegrenzt(*s_.absender, -d, L, Anzeige(b.Absender), nachAbsender - *s_.absender - Abstand);
    if (s_.zweck) f_.textBegrenzt(*s_.zweck, -d, L, Anzeige(b.Verwendungszweck), nachZweck - *s_.zweck - Abstand);
    if (s_.buchungsdatum) text(*s_.buchungsdatum, d, M, DatumText(b.Buchungsdatum));
    text(s_.vorzeichen, d, M, Vorzeichen(b));
    text(s_.betrag, d, R, betrag(b.Betrag));
    if (s_.kontostand) text(*s_.kontostand, d, R, betrag(saldo));
}

// The planned table has no statement or booking date columns, so its chain ends at the sign
// column.
void Druckseiten::zeileGeplant(const TBuchung& b, int d, std::int64_t saldo) {
    schrift(33);
    const int nachZweck = s_.vorzeichen2 - HalbesZeichen;
    const int nachAbsender = s_.zweck2.value_or(nachZweck);
    const int nachArt = s_.absender2.value_or(nachAbsender);
    text(s_.wertdatum2, d, M, DatumText(b.Wertdatum));
    f_.textBegrenzt(s_.buchungsart2, -d, L, Anzeige(b.Buchungsart), nachArt - s_.buchungsart2 - Abstand);
    if (s_.absender2)
        f_.textBegrenzt(*s_.absender2, -d, L, Anzeige(b.Absender), nachAbsender - *s_.absender2 - Abstand);
    if (s_.zweck2) f_.textBegrenzt(*s_.zweck2, -d, L, Anzeige(b.Verwendungszweck), nachZweck - *s_.zweck2 - Abstand);
    text(s_.vorzeichen2, d, M, Vorzeichen(b));
    text(s_.betrag2, d, R, betrag(b.Betrag));
    if (s_.kontostand2) text(*s_.kontostand2, d, R, betrag(saldo));
}

}  // namespace verdalo
