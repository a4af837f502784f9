/*
 * Prints the booking tables and works out their layout. SpaltenBerechnen turns the column choice
 * into x positions for both tables, and ZeitraumErmitteln finds the dates the bookings span.
 * DrucktitelLesen and DrucktitelSchreiben keep the two titles per account file in the registry.
 * BuchungenDrucken builds a Druckauftrag that says which tables have rows in the range. Lauf then
 * prints the executed table, with an optional start value and running balance, the planned table,
 * and finally the grand total, carrying the vertical position d from one part to the next.
 */
#include "reports/buchungsdruck.h"

#include <cmath>
#include <exception>

#include "basis/datum.h"
#include "basis/zeichensatz.h"
#include "ledger/buchungstabelle.h"
#include "platform/registry.h"
#include "reports/druckseiten.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

// Halves to even, in the current rounding mode.
int Runden(double x) { return static_cast<int>(std::nearbyint(x)); }

constexpr auto M = TextAusrichtung::Mitte;
constexpr auto R = TextAusrichtung::Rechts;
constexpr auto Fett = Schriftgewicht::Fett;

bool ImZeitraum(double wertdatum, const Druckauswahl& a) {
    // floor drops the time of day, and the end date counts in full. For example, von 45000.7 and
    // bis 45010.3 admit values from 45000 up to, but not including, 45011.
    return wertdatum >= std::floor(a.von) && wertdatum < std::floor(a.bis) + 1;
}

// One print run of the booking tables.
class Lauf {
public:
    Lauf(Druckflaeche& f, const Druckauftrag& a)
        : a_(a), w_(a.auswahl), seiten_(f, a.auswahl, a.waehrung, a.kontodatei), s_(seiten_.spalten()) {}

    void drucken();

private:
    void regel(int d) { seiten_.regel(d); }
    void text(int x, int d, TextAusrichtung ausr, const std::string& t) { seiten_.text(x, d, ausr, t); }
    std::string betrag(std::int64_t wert) const { return seiten_.betrag(wert); }
    void zeileStartwert(const TBuchung& b, int d);
    // Moves a block that would start below the threshold to a new page with the top line.
    void blockPlatz(int& d, int versatz, int neu) {
        if (d + versatz <= DruckSchwelle) return;
        seiten_.neueSeite();
        seiten_.kopfzeile();
        d = neu;
    }

    const Druckauftrag& a_;
    const Druckauswahl& w_;
    Druckseiten seiten_;
    const Druckspalten& s_;
};

void Lauf::zeileStartwert(const TBuchung& b, int d) {
    seiten_.schrift(33, Fett);
    text(seiten_.buchungsdatumOderDavor(), d, M, "Startwert:");
    // Any mark other than '+' prints as '-'.
    text(s_.vorzeichen, d, M, std::string(1, b.SollHaben == '+' ? '+' : '-'));
    // The value goes into the balance column when one is shown, otherwise into the amount column.
    text(s_.kontostand.value_or(s_.betrag), d, R, betrag(b.Betrag));
}

void Lauf::drucken() {
    const Kontobuch& k = a_.konto;
    std::int64_t summeG = 0, summeZ = 0;
    seiten_.flaeche().beginnen(DruckAuftragstitel);
    int d = 10;

    if (a_.druckeG) {
        std::int64_t saldo = 0;
        seiten_.seitenkopf(w_.titel1);
        seiten_.flaeche().stift(2);
        regel(300);
        d = 350;
        // The start value is printed only when the chosen range starts on the same day as the
        // earliest booking.
        const bool startwertZeigen = std::floor(w_.von) == std::floor(a_.frueheste);
        for (std::size_t i = 1; i <= k.Anzahl; ++i) {
            const TBuchung& b = k.Buchungen[i];
            const bool kontoSatz = b.Satzart == SatzStartwert || b.Satzart == SatzGetaetigt;
            // The balance also counts executed records outside the range. The first printed row
            // therefore shows the balance including everything earlier.
            if (w_.CBKontostand && kontoSatz) saldo += b.vorzeichenBetrag();
            const bool zeigen = (b.Satzart == SatzGetaetigt && ImZeitraum(b.Wertdatum, w_)) ||
                                (b.Satzart == SatzStartwert && startwertZeigen);
            if (!zeigen) continue;
            if (d > DruckSchwelle) {
                seiten_.neueSeite();
                seiten_.seitenkopf(w_.titel1);
                d = 350;
            }
            // A printed start value counts toward the sum.
            summeG += b.vorzeichenBetrag();
            if (b.Satzart == SatzStartwert)
                zeileStartwert(b, d);
            else
                seiten_.zeileGetaetigt(b, d, saldo);
            d += 50;
        }
        blockPlatz(d, 100, 50);
        seiten_.schrift(33, Fett);
        // The sum uses fixed positions, not the computed columns.
        text(1500, d + 100, M, "Summe:");
        text(1900, d + 100, R, betrag(summeG));
        seiten_.flaeche().stift(2);
        regel(d + 50);
        // Together with the 50 added by the planned block, this leaves a 500 gap.
        d += 450;
    }

    if (a_.druckeZ) {
        d += 50;
        // The heading block and the first row belong together.
        if (d + 340 > DruckSchwelle) {
            seiten_.neueSeite();
            // The heading goes at 200 on the new page.
            d = 200;
        }
        seiten_.kopfGeplant(w_.titel2, d);
        seiten_.kopfzeile();
        seiten_.flaeche().stift(2);
        regel(d + 290);
        d += 340;
        std::int64_t saldo = 0;
        for (std::size_t i = 1; i <= k.Anzahl; ++i) {
            const TBuchung& b = k.Buchungen[i];
            // The planned balance starts from the final balance of all start and executed records.
            if (b.Satzart == SatzStartwert || b.Satzart == SatzGetaetigt) saldo += b.vorzeichenBetrag();
        }
        for (std::size_t i = 1; i <= k.Anzahl; ++i) {
            const TBuchung& b = k.Buchungen[i];
            if (b.Satzart != SatzGeplant) continue;
            saldo += b.vorzeichenBetrag();
            // Planned records before the range still add to the balance before the range filter
            // skips them, so the first printed balance carries them forward.
            if (!ImZeitraum(b.Wertdatum, w_)) continue;
            if (d > DruckSchwelle) {
                seiten_.neueSeite();
                seiten_.kopfGeplant(w_.titel2, 200);
                seiten_.kopfzeile();
                seiten_.flaeche().stift(2);
                regel(490);
                d = 540;
            }
            summeZ += b.vorzeichenBetrag();
            seiten_.zeileGeplant(b, d, saldo);
            d += 50;
        }
        blockPlatz(d, 100, 50);
        seiten_.schrift(33, Fett);
        text(1500, d + 100, M, "Summe:");
        text(1950, d + 100, R, betrag(summeZ));
        seiten_.flaeche().stift(2);
        regel(d + 50);
        // Only 100 is added here because the total's block follows directly.
        d += 100;
    }

    // The grand total is printed even when neither table was printed. If it would not fit, d
    // becomes 0 on the new page and the total appears at 200.
    blockPlatz(d, 200, 0);
    seiten_.flaeche().stift(5);
    regel(d + 70);
    seiten_.schrift(50);
    text(1400, d + 200, M, "Gesamtsumme:");
    text(1900, d + 200, R, betrag(summeG + summeZ));
    seiten_.flaeche().beenden();
}

}  // namespace

Druckspalten SpaltenBerechnen(const Druckauswahl& a) {
    Druckspalten s;
    // Each column that is not printed gives its width back to the base width, so the remaining
    // columns spread out. With every column on, w1 = 1950: statement date at 238, value date at
    // 394, type at 511, sender at 628, purpose at 930, booking date at 1394, sign at 1511, amount
    // at 1706 and balance at 1930.
    int w1 = 1950;
    if (!a.CBAuszugsdaten) w1 += 500;
    if (!a.CBAbsender) w1 += 320;
    if (!a.CBVerwendungszweck) w1 += 650;
    if (!a.CBBuchungsdatum) w1 += 140;
    if (!a.CBKontostand) w1 += 300;
    int p = 100;
    if (a.CBAuszugsdaten) {
        s.auszug = 100;
        s.auszugsdatum = 100 + Runden(w1 * 0.071);
        p = *s.auszugsdatum + Runden(w1 * 0.08);
    }
    s.wertdatum = p;
    s.h = Runden(w1 * 0.06);
    s.buchungsart = p + s.h;
    p += 2 * s.h;
    if (a.CBAbsender) {
        s.absender = p;
        p += Runden(w1 * 0.155);
    }
    if (a.CBVerwendungszweck) {
        s.zweck = p;
        p += Runden(w1 * 0.238);
    }
    if (a.CBBuchungsdatum) {
        s.buchungsdatum = p;
        p += s.h;
    }
    s.vorzeichen = p;
    p += Runden(w1 * 0.1);
    s.betrag = p;
    if (a.CBKontostand) s.kontostand = p + Runden(w1 * 0.115);

    // The planned table has no statement or booking-date columns, so it starts from a wider base
    // of 2590 and its value date sits at 100.
    int w2 = 2590;
    if (!a.CBAbsender) w2 += 320;
    if (!a.CBVerwendungszweck) w2 += 650;
    if (!a.CBKontostand) w2 += 300;
    const int h2 = Runden(w2 * 0.06);
    s.wertdatum2 = 100;
    s.buchungsart2 = 100 + h2;
    p = 100 + 2 * h2;
    if (a.CBAbsender) {
        s.absender2 = p;
        p += Runden(w2 * 0.155);
    }
    if (a.CBVerwendungszweck) {
        s.zweck2 = p;
        p += Runden(w2 * 0.23);
    }
    s.vorzeichen2 = p;
    p += Runden(w2 * 0.1);
    s.betrag2 = p;
    if (a.CBKontostand) s.kontostand2 = p + Runden(w2 * 0.115);
    return s;
}

std::optional<Druckzeitraum> ZeitraumErmitteln(const Kontobuch& k) {
    std::optional<Druckzeitraum> z;
    for (std::size_t i = 1; i <= k.Anzahl; ++i) {
        const TBuchung& b = k.Buchungen[i];
        // Only executed and planned records are used. Without any of them the result is empty.
        if (b.Satzart != SatzGetaetigt && b.Satzart != SatzGeplant) continue;
        if (!z) {
            z = Druckzeitraum{b.Wertdatum, b.Wertdatum};
            continue;
        }
        if (b.Wertdatum < z->frueheste) z->frueheste = b.Wertdatum;
        if (b.Wertdatum > z->spaeteste) z->spaeteste = b.Wertdatum;
    }
    return z;
}

void SpaltenwahlAnpassen(Druckauswahl& a, const Einstellungen& e) {
    // A column the main window does not show cannot be chosen for printing.
    if (!e.AuszugsdatAn) a.CBAuszugsdaten = false;
    if (!e.BuchungsdatAn) a.CBBuchungsdatum = false;
    if (!e.SummeBD) a.CBKontostand = false;
}

bool TabelleHatZeilen(const Kontobuch& k, std::uint8_t satzart, const Druckauswahl& a) {
    for (std::size_t i = 1; i <= k.Anzahl; ++i)
        if (k.Buchungen[i].Satzart == satzart && ImZeitraum(k.Buchungen[i].Wertdatum, a)) return true;
    return false;
}

std::optional<Drucktitel> DrucktitelLesen(Registry& r, const std::string& kontodatei) {
    try {
        const std::string schluessel = KontoSchluessel(kontodatei);
        // Reading creates the account's key when it is missing.
        if (!r.schluesselExistiert(schluessel)) r.schluesselAnlegen(schluessel);
        Drucktitel t;
        auto lesen = [&](const char* name, std::string& ziel) {
            auto w = r.lesen(schluessel, name);
            // Only non-empty text values replace the titles Drucktitel starts with.
            if (w && w->typ == Werttyp::Text && !w->text.empty()) ziel = w->text;
        };
        lesen("Titel1", t.titel1);
        lesen("Titel2", t.titel2);
        return t;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool DrucktitelSchreiben(Registry& r, const std::string& kontodatei, const Drucktitel& t) {
    try {
        const std::string schluessel = KontoSchluessel(kontodatei);
        // Both titles are written inside one transaction, which is confirmed only after both
        // writes have succeeded.
        Registry::Transaktion tx(r);
        r.schluesselAnlegen(schluessel);
        r.schreiben(schluessel, "Titel1", Registrywert::Zeichenkette(t.titel1));
        r.schreiben(schluessel, "Titel2", Registrywert::Zeichenkette(t.titel2));
        tx.bestaetigen();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The Lauf is a temporary that lives only for this call, so the Druckauftrag it refers to outlives
// it.
void TabellenDrucken(Druckflaeche& f, const Druckauftrag& auftrag) { Lauf(f, auftrag).drucken(); }

void BuchungenDrucken(Druckflaeche& f, const Kontobuch& k, const Druckauswahl& a, const Einstellungen& e,
                      const std::string& kontodatei, double frueheste) {
    // A table is printed only when it is chosen and has at least one row in the range.
    Druckauftrag auftrag{k, a, Waehrungsangabe{e.Waehrung, e.Eurokurs}, kontodatei, frueheste,
                         a.CBG && TabelleHatZeilen(k, SatzGetaetigt, a),
                         a.CBZ && TabelleHatZeilen(k, SatzGeplant, a)};
    TabellenDrucken(f, auftrag);
}

}  // namespace verdalo
