#include "reports/buchungsdruck.h"

#include <cmath>
#include <exception>

#include "basis/datum.h"
#include "basis/zeichensatz.h"
#include "ledger/buchungstabelle.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

// Halves to even, in the current rounding mode.
int Runden(double x) { return static_cast<int>(std::nearbyint(x)); }

constexpr Druckschrift Schrift(int hoehe, Schriftgewicht g = Schriftgewicht::Normal) {
    return Druckschrift{"Arial", hoehe, g};
}
constexpr auto L = TextAusrichtung::Links;
constexpr auto M = TextAusrichtung::Mitte;
constexpr auto R = TextAusrichtung::Rechts;
constexpr auto Fett = Schriftgewicht::Fett;

bool ImZeitraum(double wertdatum, const Druckauswahl& a) {
    return wertdatum >= std::floor(a.von) && wertdatum < std::floor(a.bis) + 1;
}

std::string Anzeige(const auto& festerText) { return Cp1252ZuAnzeige(festerText.text()); }

// One print run: the surface, the page count and the running distance below the top.
class Lauf {
public:
    Lauf(Druckflaeche& f, const Druckauftrag& a)
        : f_(f), a_(a), w_(a.auswahl), s_(SpaltenBerechnen(a.auswahl)), rechts_(10 * f.vertsize()) {}

    void drucken();

private:
    void regel(int d) { f_.linie(0, -d, rechts_, -d); }
    void text(int x, int d, TextAusrichtung ausr, const std::string& t) { f_.text(x, -d, ausr, t); }
    std::string betrag(std::int64_t wert) const {
        return w_.RBEUR ? EuroBetragText(wert, a_.waehrung) : BasisBetragText(wert, a_.waehrung);
    }
    void neueSeite() {
        f_.neueSeite();
        ++seite_;
        kopfzeileGedruckt_ = false;
    }
    void kopfzeile();
    void seitenkopf();
    void kopfGeplant(int oben);
    void zeileGetaetigt(const TBuchung& b, int d);
    void zeileStartwert(const TBuchung& b, int d);
    void zeileGeplant(const TBuchung& b, int d, std::int64_t saldo);
    // Moves a block that would start below the threshold to a new page with the top line.
    void blockPlatz(int& d, int versatz, int neu) {
        if (d + versatz <= DruckSchwelle) return;
        neueSeite();
        kopfzeile();
        d = neu;
    }

    Druckflaeche& f_;
    const Druckauftrag& a_;
    const Druckauswahl& w_;
    Druckspalten s_;
    int rechts_;
    int seite_ = 1;
    bool kopfzeileGedruckt_ = false;
    std::int64_t saldo_ = 0;
};

void Lauf::kopfzeile() {
    // Drawn twice at one place the text would print heavier.
    if (kopfzeileGedruckt_ || (!w_.CBDateiname && !w_.CBSeitenzahl)) return;
    kopfzeileGedruckt_ = true;
    f_.schrift(Schrift(30));
    if (w_.CBDateiname) text(10, 10, L, a_.kontodatei);
    if (w_.CBSeitenzahl) text(1800, 10, L, "Seite " + std::to_string(seite_));
}

void Lauf::seitenkopf() {
    kopfzeile();
    f_.schrift(Schrift(60));
    text(1050, 50, M, w_.titel1);
    f_.stift(5);
    regel(50);
    regel(120);
    f_.schrift(Schrift(40, Fett));
    auto zwei = [&](int x, TextAusrichtung ausr, const char* oben, const char* unten) {
        if (oben) text(x, 200, ausr, oben);
        if (unten) text(x, 240, ausr, unten);
    };
    if (s_.auszug) zwei(*s_.auszug, M, "Auszugs-", "nummer");
    if (s_.auszugsdatum) zwei(*s_.auszugsdatum, M, "Auszugs-", "datum");
    zwei(s_.wertdatum, M, "Wert-", "datum");
    text(s_.buchungsart - 25, 200, L, "Buchungs-");
    text(s_.buchungsart + 10, 240, L, "art");
    if (s_.absender) zwei(*s_.absender, L, "Empfänger/", "Absender");
    if (s_.zweck) zwei(*s_.zweck, L, nullptr, "Verwendungszweck");
    if (s_.buchungsdatum) zwei(*s_.buchungsdatum, M, "Buchungs-", "datum");
    zwei(s_.vorzeichen, M, "Soll/", "Haben");
    zwei(s_.betrag, R, nullptr, "Betrag");
    if (s_.kontostand) zwei(*s_.kontostand, R, "Konto-", "stand");
    f_.stift(2);
    regel(300);
    f_.schrift(Schrift(33));
}

void Lauf::kopfGeplant(int a) {
    f_.schrift(Schrift(60));
    text(1050, a, M, w_.titel2);
    f_.stift(5);
    regel(a);
    regel(a + 70);
    f_.schrift(Schrift(40, Fett));
    auto zwei = [&](int x, TextAusrichtung ausr, const char* oben, const char* unten) {
        if (oben) text(x, a + 190, ausr, oben);
        if (unten) text(x, a + 230, ausr, unten);
    };
    zwei(s_.wertdatum2, M, "Wert-", "datum");
    text(s_.buchungsart2 - 15, a + 190, L, "Buchungs-");
    text(s_.buchungsart2, a + 230, L, "art");
    if (s_.absender2) zwei(*s_.absender2, L, "Empfänger/", "Absender");
    if (s_.zweck2) zwei(*s_.zweck2, L, nullptr, "Verwendungszweck");
    zwei(s_.vorzeichen2, M, "Soll/", "Haben");
    zwei(s_.betrag2, R, nullptr, "Betrag");
    if (s_.kontostand2) zwei(*s_.kontostand2, R, "Konto-", "stand");
    f_.stift(2);
    regel(a + 290);
    f_.schrift(Schrift(33));
}

// Left edge of what follows a free-text column: a date is about 150 wide, a sign 30.
constexpr int HalbesDatum = 75, HalbesZeichen = 15, Abstand = 15;

void Lauf::zeileGetaetigt(const TBuchung& b, int d) {
    f_.schrift(Schrift(33));
    const int nachZweck = s_.buchungsdatum ? *s_.buchungsdatum - HalbesDatum : s_.vorzeichen - HalbesZeichen;
    const int nachAbsender = s_.zweck.value_or(nachZweck);
    const int nachArt = s_.absender.value_or(nachAbsender);
    if (s_.auszug) {
        text(*s_.auszug, d, M, std::to_string(b.Auszugsnr) + " / " + std::to_string(b.Auszugsjahr));
        text(*s_.auszugsdatum, d, M, DatumText(b.Auszugsdatum));
    }
    text(s_.wertdatum, d, M, DatumText(b.Wertdatum));
    f_.textBegrenzt(s_.buchungsart, -d, L, Anzeige(b.Buchungsart), nachArt - s_.buchungsart - Abstand);
    if (s_.absender) f_.textBegrenzt(*s_.absender, -d, L, Anzeige(b.Absender), nachAbsender - *s_.absender - Abstand);
    if (s_.zweck) f_.textBegrenzt(*s_.zweck, -d, L, Anzeige(b.Verwendungszweck), nachZweck - *s_.zweck - Abstand);
    if (s_.buchungsdatum) text(*s_.buchungsdatum, d, M, DatumText(b.Buchungsdatum));
    text(s_.vorzeichen, d, M, std::string(1, b.SollHaben == '+' ? '+' : '-'));
    text(s_.betrag, d, R, betrag(b.Betrag));
    if (s_.kontostand) text(*s_.kontostand, d, R, betrag(saldo_));
}

void Lauf::zeileStartwert(const TBuchung& b, int d) {
    f_.schrift(Schrift(33, Fett));
    // Without the booking date column the label takes the place that column would have.
    text(s_.buchungsdatum.value_or(s_.vorzeichen - s_.h), d, M, "Startwert:");
    text(s_.vorzeichen, d, M, std::string(1, b.SollHaben == '+' ? '+' : '-'));
    text(s_.kontostand.value_or(s_.betrag), d, R, betrag(b.Betrag));
}

void Lauf::zeileGeplant(const TBuchung& b, int d, std::int64_t saldo) {
    f_.schrift(Schrift(33));
    const int nachZweck = s_.vorzeichen2 - HalbesZeichen;
    const int nachAbsender = s_.zweck2.value_or(nachZweck);
    const int nachArt = s_.absender2.value_or(nachAbsender);
    text(s_.wertdatum2, d, M, DatumText(b.Wertdatum));
    f_.textBegrenzt(s_.buchungsart2, -d, L, Anzeige(b.Buchungsart), nachArt - s_.buchungsart2 - Abstand);
    if (s_.absender2)
        f_.textBegrenzt(*s_.absender2, -d, L, Anzeige(b.Absender), nachAbsender - *s_.absender2 - Abstand);
    if (s_.zweck2) f_.textBegrenzt(*s_.zweck2, -d, L, Anzeige(b.Verwendungszweck), nachZweck - *s_.zweck2 - Abstand);
    text(s_.vorzeichen2, d, M, std::string(1, b.SollHaben == '+' ? '+' : '-'));
    text(s_.betrag2, d, R, betrag(b.Betrag));
    if (s_.kontostand2) text(*s_.kontostand2, d, R, betrag(saldo));
}

void Lauf::drucken() {
    const Kontobuch& k = a_.konto;
    std::int64_t summeG = 0, summeZ = 0;
    f_.beginnen(DruckAuftragstitel);
    int d = 10;

    if (a_.druckeG) {
        seitenkopf();
        f_.stift(2);
        regel(300);
        d = 350;
        const bool startwertZeigen = std::floor(w_.von) == std::floor(a_.frueheste);
        for (std::size_t i = 1; i <= k.Anzahl; ++i) {
            const TBuchung& b = k.Buchungen[i];
            const bool kontoSatz = b.Satzart == SatzStartwert || b.Satzart == SatzGetaetigt;
            if (w_.CBKontostand && kontoSatz) saldo_ += b.vorzeichenBetrag();
            const bool zeigen = (b.Satzart == SatzGetaetigt && ImZeitraum(b.Wertdatum, w_)) ||
                                (b.Satzart == SatzStartwert && startwertZeigen);
            if (!zeigen) continue;
            if (d > DruckSchwelle) {
                neueSeite();
                seitenkopf();
                d = 350;
            }
            summeG += b.vorzeichenBetrag();
            if (b.Satzart == SatzStartwert)
                zeileStartwert(b, d);
            else
                zeileGetaetigt(b, d);
            d += 50;
        }
        blockPlatz(d, 100, 50);
        f_.schrift(Schrift(33, Fett));
        text(1500, d + 100, M, "Summe:");
        text(1900, d + 100, R, betrag(summeG));
        f_.stift(2);
        regel(d + 50);
        d += 450;
    }

    if (a_.druckeZ) {
        d += 50;
        // The heading block and the first row belong together.
        if (d + 340 > DruckSchwelle) {
            neueSeite();
            d = 200;
        }
        kopfGeplant(d);
        kopfzeile();
        f_.stift(2);
        regel(d + 290);
        d += 340;
        std::int64_t saldo = 0;
        for (std::size_t i = 1; i <= k.Anzahl; ++i) {
            const TBuchung& b = k.Buchungen[i];
            if (b.Satzart == SatzStartwert || b.Satzart == SatzGetaetigt) saldo += b.vorzeichenBetrag();
        }
        for (std::size_t i = 1; i <= k.Anzahl; ++i) {
            const TBuchung& b = k.Buchungen[i];
            if (b.Satzart != SatzGeplant) continue;
            saldo += b.vorzeichenBetrag();
            if (!ImZeitraum(b.Wertdatum, w_)) continue;
            if (d > DruckSchwelle) {
                neueSeite();
                kopfGeplant(200);
                kopfzeile();
                f_.stift(2);
                regel(490);
                d = 540;
            }
            summeZ += b.vorzeichenBetrag();
            zeileGeplant(b, d, saldo);
            d += 50;
        }
        blockPlatz(d, 100, 50);
        f_.schrift(Schrift(33, Fett));
        text(1500, d + 100, M, "Summe:");
        text(1950, d + 100, R, betrag(summeZ));
        f_.stift(2);
        regel(d + 50);
        d += 100;
    }

    blockPlatz(d, 200, 0);
    f_.stift(5);
    regel(d + 70);
    f_.schrift(Schrift(50));
    text(1400, d + 200, M, "Gesamtsumme:");
    text(1900, d + 200, R, betrag(summeG + summeZ));
    f_.beenden();
}

}  // namespace

Druckspalten SpaltenBerechnen(const Druckauswahl& a) {
    Druckspalten s;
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
        if (!r.schluesselExistiert(schluessel)) r.schluesselAnlegen(schluessel);
        Drucktitel t;
        auto lesen = [&](const char* name, std::string& ziel) {
            auto w = r.lesen(schluessel, name);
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

void TabellenDrucken(Druckflaeche& f, const Druckauftrag& auftrag) { Lauf(f, auftrag).drucken(); }

void BuchungenDrucken(Druckflaeche& f, const Kontobuch& k, const Druckauswahl& a, const Einstellungen& e,
                      const std::string& kontodatei, double frueheste) {
    Druckauftrag auftrag{k, a, Waehrungsangabe{e.Waehrung, e.Eurokurs}, kontodatei, frueheste,
                         a.CBG && TabelleHatZeilen(k, SatzGetaetigt, a),
                         a.CBZ && TabelleHatZeilen(k, SatzGeplant, a)};
    TabellenDrucken(f, auftrag);
}

}  // namespace verdalo
