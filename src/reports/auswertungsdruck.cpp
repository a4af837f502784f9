/*
 * Prints an evaluation through the same Druckseiten page engine as the booking printout.
 * AuswertungsSpalten fixes the columns from the settings and the dialog's choices.
 * AuswertungDrucken first checks that something matches and returns false before anything is drawn
 * otherwise. It then prints the executed hits with their sum and, when there are planned hits, the
 * planned ones with their sum and the grand total. A single vertical position d is threaded
 * through both blocks, and any step that would start below DruckSchwelle moves to a new page.
 */
#include "reports/auswertungsdruck.h"

#include "ledger/buchungstabelle.h"
#include "reports/druckseiten.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

constexpr auto M = TextAusrichtung::Mitte;
constexpr auto R = TextAusrichtung::Rechts;
constexpr auto Fett = Schriftgewicht::Fett;

}  // namespace

Druckauswahl AuswertungsSpalten(const Einstellungen& e, const Auswertungsdruckwahl& w) {
    Druckauswahl a;
    a.CBAuszugsdaten = e.AuszugsdatAn;
    a.CBBuchungsdatum = e.BuchungsdatAn;
    a.CBAbsender = true;
    a.CBVerwendungszweck = true;
    a.CBKontostand = false;
    a.CBDateiname = w.CBDateiname;
    a.CBSeitenzahl = w.CBSeitenzahl;
    a.RBEUR = w.RBEUR;
    a.titel1 = w.titel1;
    a.titel2 = w.titel2;
    return a;
}

bool AuswertungHatTreffer(const Kontobuch& k, const Suchauswahl& suche, Treffertest test) {
    if (!test) return false;
    for (std::size_t i = 1; i <= k.Anzahl; ++i) {
        const TBuchung& b = k.Buchungen[i];
        // Only executed and planned records count, so a surface is begun only when one of them
        // matches.
        if ((b.Satzart == SatzGetaetigt || b.Satzart == SatzGeplant) && test(b, suche)) return true;
    }
    return false;
}

bool AuswertungDrucken(Druckflaeche& f, const Kontobuch& k, const Einstellungen& e, const std::string& kontodatei,
                       const Suchauswahl& suche, Treffertest test, const Auswertungsdruckwahl& w) {
    // Returning here, before f.beginnen, leaves the surface untouched.
    if (!AuswertungHatTreffer(k, suche, test)) return false;
    auto trifft = [&](const TBuchung& b, std::uint8_t satzart) { return b.Satzart == satzart && test(b, suche); };
    bool trefferG = false, trefferZ = false;
    // One pass decides which of the two blocks exist, so the executed block is skipped entirely
    // when it has no hits.
    for (std::size_t i = 1; i <= k.Anzahl; ++i) {
        trefferG = trefferG || trifft(k.Buchungen[i], SatzGetaetigt);
        trefferZ = trefferZ || trifft(k.Buchungen[i], SatzGeplant);
    }

    const Druckauswahl auswahl = AuswertungsSpalten(e, w);
    Druckseiten seiten(f, auswahl, Waehrungsangabe{e.Waehrung, e.Eurokurs}, kontodatei);
    const Druckspalten& s = seiten.spalten();
    // A sum or total that would start below the threshold goes to a new page.
    auto blockPlatz = [&](int& d, int versatz, int neu) {
        if (d + versatz <= DruckSchwelle) return;
        seiten.neueSeite();
        seiten.kopfzeile();
        d = neu;
    };
    auto summenzeile = [&](int d, int betragSpalte, std::int64_t summe) {
        seiten.schrift(33, Fett);
        // The rule at d + 50 sits above the label and amount at d + 100.
        seiten.text(seiten.buchungsdatumOderDavor(), d + 100, M, "Summe:");
        seiten.text(betragSpalte, d + 100, R, seiten.betrag(summe));
        seiten.flaeche().stift(2);
        seiten.regel(d + 50);
    };

    std::int64_t summeG = 0, summeZ = 0;
    f.beginnen(DruckAuftragstitel);
    // d starts at 10 and stays there only when there are no executed hits. The planned block then
    // checks 10 + 340 against the threshold.
    int d = 10;
    if (trefferG) {
        seiten.seitenkopf(auswahl.titel1);
        // The first page's header ends at 350, while continuation pages start rows at 500.
        d = 350;
        for (std::size_t i = 1; i <= k.Anzahl; ++i) {
            const TBuchung& b = k.Buchungen[i];
            if (!trifft(b, SatzGetaetigt)) continue;
            if (d > DruckSchwelle) {
                seiten.neueSeite();
                seiten.seitenkopf(auswahl.titel1);
                d = 500;
            }
            // Zero is passed as the balance, because the evaluation prints no running balance.
            seiten.zeileGetaetigt(b, d, 0);
            summeG += b.vorzeichenBetrag();
            d += 50;
        }
        blockPlatz(d, 100, 50);
        // The executed sum is placed in the first table's amount column, and the planned sum in
        // the second's (s.betrag2).
        summenzeile(d, s.betrag, summeG);
        // The 500 leaves space for the sum and a gap before the planned heading.
        d += 500;
    }

    if (trefferZ) {
        auto kopfAufNeuerSeite = [&] {
            seiten.neueSeite();
            seiten.kopfGeplant(auswahl.titel2, 200);
            seiten.kopfzeile();
            d = 500;
        };
        // The heading block and the first row belong together.
        if (d + 340 > DruckSchwelle) {
            kopfAufNeuerSeite();
        } else {
            seiten.kopfGeplant(auswahl.titel2, d);
            d += 340;
        }
        for (std::size_t i = 1; i <= k.Anzahl; ++i) {
            const TBuchung& b = k.Buchungen[i];
            if (!trifft(b, SatzGeplant)) continue;
            if (d > DruckSchwelle) kopfAufNeuerSeite();
            seiten.zeileGeplant(b, d, 0);
            summeZ += b.vorzeichenBetrag();
            d += 50;
        }
        blockPlatz(d, 100, 50);
        summenzeile(d, s.betrag2, summeZ);
        // The grand total stands whenever there are planned hits, an evaluation of
        // expenses included.
        blockPlatz(d, 300, -100);
        seiten.flaeche().stift(5);
        seiten.regel(d + 250);
        seiten.schrift(60);
        seiten.text(*s.zweck, d + 300, M, "Gesamtsumme:");
        // The grand total adds the executed sum, or 0 when there are no executed hits, to the
        // planned sum.
        seiten.text(s.betrag2, d + 300, R, seiten.betrag(summeG + summeZ));
    }
    // beenden runs only on the path where beginnen ran.
    f.beenden();
    return true;
}

}  // namespace verdalo
