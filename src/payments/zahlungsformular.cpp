/*
 * Works on a Zahlungsformular without any widget: it decides which transfer controls a form number
 * shows and how it captions them, resets and prefills the fields from the holder's settings, and
 * turns a printed form into a planned debit booking. The clearing and prefill that depend on the
 * form number are done by FormularnummerAnwenden, which both the reset on showing and
 * VorlageEintragen call. Bank names are looked up through BanknameNachschlagen, which reports only
 * a missing list. An amount must pass FormularBetrag before Buchung builds a record; otherwise the
 * result carries an error text instead.
 */
#include "payments/zahlungsformular.h"

#include <cmath>

#include "basis/datum.h"
#include "basis/zahlenformat.h"
#include "basis/zeichensatz.h"
#include "payments/bankleitzahlen.h"
#include "payments/betrag_in_worten.h"
#include "settings/einstellungen.h"
#include "settings/passwort.h"

namespace verdalo {

UeberweisungSichtbar SichtbarFuer(int formularnummer) {
    UeberweisungSichtbar s;
    switch (formularnummer) {
        case 18:
            s.EAuftraggeberBank = s.LAuftraggeberBank = true;
            s.EAuftraggeberBLZ = s.LAuftraggeberBLZ = true;
            break;
        case 24:
            s.EAusfuehrungsdatum = s.LAusfuehrungsdatum = true;
            s.EAuftraggeberBLZ = s.LAuftraggeberBLZ = true;
            s.LBedarf = true;
            s.CBAnschriftweitergabe = s.LAnschriftweitergabe = true;
            break;
        case 51:
            s.EEigeneKontonr = s.LEigeneKontonr = false;
            break;
        // 5, 20 and any other number keep the struct's defaults; FormularnummerAnwenden refuses
        // unknown numbers before calling this.
        default:
            break;
    }
    return s;
}

UeberweisungBeschriftung BeschriftungFuer(int formularnummer) {
    if (formularnummer == 5)
        return {"Zahlungspflichtiger: Name, Vorname / Firma", "Konto-Nr. des Zahlungspflichtigen",
                "Zahlungsempfänger: Name, Vorname / Firma", "Konto-Nr. des Zahlungsempfängers"};
    // Every number but 5 gets these shorter captions; the "maximal 27 Zeichen" versions survive
    // only until the first number is applied.
    return {"Empfänger: Name, Vorname / Firma", "Konto-Nr. des Empfängers", "Auftraggeber: Name, Vorname / Firma",
            "Konto-Nr. des Auftraggebers"};
}

std::string ScheckText(std::string_view utf8) { return Grossbuchstaben(utf8); }

void VerrechnungsscheckBetragGeaendert(Zahlungsformular& f) { f.Label15 = BetragInWorten(f.xEBetrag); }
void EuroscheckBetragGeaendert(Zahlungsformular& f) { f.Label21 = BetragInWorten(f.EBetragE); }

Blzmeldung BanknameNachschlagen(std::string& bankname, const std::string& blz,
                                const std::vector<std::filesystem::path>& blzVerzeichnisse) {
    Bankname b = BankNachBLZ(blzVerzeichnisse, blz);
    // Only a missing list leaves `bankname` untouched. A found code, or one absent from the list,
    // overwrites it with whatever name the lookup returned.
    if (b.status == BlzStatus::ListeFehlt) return b.meldung;
    bankname = std::move(b.name);
    return std::nullopt;
}

namespace {

// The holder's own data in a transfer form (the direct debit's creditor included).
void Vorbelegen(Zahlungsformular& f, const Einstellungen& e) {
    f.EEigeneKontonr = e.Kontonummer;
    f.EAuftraggeberBank = e.Institut;
    f.EAuftraggeberBLZ = e.Bankleitzahl;
    f.EAuftraggeber = e.Kontoinhaber;
}

// An amount field set by the program changes its label only when its text changes.
void BetragLeeren(std::string& betrag, std::string& label) {
    if (betrag.empty()) return;
    betrag.clear();
    label = BetragInWorten(betrag);
}

}  // namespace

void InhaberdatenEintragen(Zahlungsformular& f, const Einstellungen& e) {
    f.EEigeneKontonr = e.Kontonummer;
    f.EAuftraggeberBank = e.Institut;
    f.EAuftraggeberBLZ = e.Bankleitzahl;
    f.EAuftraggeber = e.Kontoinhaber;
    f.EOrt = e.AusstellOrt;
    f.EOrtE = e.AusstellOrt;
}

void BeimZeigenZuruecksetzen(Zahlungsformular& f, const Einstellungen& e, bool rb20, double heute,
                             GemerkteEmpfaenger listen) {
    f.EKontoinhaber = e.Kontoinhaber;
    f.EKontonummer = e.Kontonummer;
    f.EBankleitzahl = e.Bankleitzahl;
    f.EInstitut = e.Institut;
    f.EeigenerOrt = e.AusstellOrt;
    f.EKontobezeichnung = e.Kontobezeichnung;

    // The holder data go in before the clears below; none of them touches the four prefilled
    // fields.
    Vorbelegen(f, e);
    f.EDatum = f.EDatumE = DatumText(heute);

    f.EEmpfaenger.clear();
    f.EKontonr.clear();
    f.EBLZ.clear();
    f.EBank.clear();
    f.EBetrag.clear();
    f.EVerwendung1.clear();
    f.EVerwendung2.clear();
    f.EAusfuehrungsdatum.clear();
    f.EEmpfaenger1.clear();
    f.EEmpfaenger2.clear();
    f.EEmpfaenger3.clear();
    f.EEmpfaenger4.clear();
    BetragLeeren(f.xEBetrag, f.Label15);
    BetragLeeren(f.EBetragE, f.Label21);
    f.EEmpfaengerE.clear();
    f.EDMEUR = f.EWaehrungE = "DM";
    f.EOrt = f.EOrtE = e.AusstellOrt;

    f.EEmpfaengerListe = std::move(listen.ueberweisung);
    f.EEmpfaenger1Liste = std::move(listen.scheck);

    // Reading the settings may have moved the radio button to 24 since the window was last
    // shown on 20. Number 20 needs no bank code list.
    if (f.Formularnummer != 20 || !rb20) {
        f.Formularnummer = 0;
        FormularnummerAnwenden(f, 20, e, {});
    }
}

Nummernwahl FormularnummerAnwenden(Zahlungsformular& f, int nummer, const Einstellungen& e,
                                   const std::vector<std::filesystem::path>& blzVerzeichnisse) {
    // The check comes first, so a refused number leaves every field as it was.
    FormularnummerPruefen(nummer);
    Nummernwahl w;
    if (f.Formularnummer == nummer) return w;
    w.angewendet = true;
    f.Formularnummer = nummer;
    f.sichtbar = SichtbarFuer(nummer);
    f.beschriftung = BeschriftungFuer(nummer);
    // The purpose, the amount, the execution date and the address box keep what was typed.
    f.EEmpfaenger.clear();
    f.EKontonr.clear();
    f.EBLZ.clear();
    f.EBank.clear();
    f.EEigeneKontonr.clear();
    f.EAuftraggeber.clear();
    f.EDMEUR = "DM";
    // The amount, purpose, execution date and address box stay as typed for every number, 51
    // included.
    if (nummer != 51) {
        Vorbelegen(f, e);
        return w;
    }
    // Cash on delivery: the holder is the one credited, the payer is written in by hand.
    f.EDMEUR.clear();
    // The own account number and EAuftraggeber stay cleared, and SichtbarFuer hides the own
    // account number for 51.
    f.EKontonr = e.Kontonummer;
    f.EEmpfaenger = e.Kontoinhaber;
    f.EBLZ = e.Bankleitzahl;
    w.blz = BanknameNachschlagen(f.EBank, f.EBLZ, blzVerzeichnisse);
    return w;
}

Blzmeldung VorlageEintragen(Zahlungsformular& f, const TUeberwVorlage& v, const Einstellungen& e,
                            const std::vector<std::filesystem::path>& blzVerzeichnisse) {
    Blzmeldung meldung;
    // An unknown template number skips this step and keeps the selected number. The number is
    // applied before the texts, so the template overwrites the holder prefill it brings.
    if (FormularnummerGueltig(v.Formularnummer))
        meldung = FormularnummerAnwenden(f, v.Formularnummer, e, blzVerzeichnisse).blz;
    const Ueberweisungsfelder t = FelderAusVorlage(v);
    f.EAuftraggeberBank = t.EAuftraggeberBank;
    f.EAuftraggeberBLZ = t.EAuftraggeberBLZ;
    f.EEmpfaenger = t.EEmpfaenger;
    f.EKontonr = t.EKontonr;
    f.EBLZ = t.EBLZ;
    // A missing list says the same twice; once is enough.
    if (Blzmeldung m = BanknameNachschlagen(f.EBank, f.EBLZ, blzVerzeichnisse); m && !meldung) meldung = m;
    f.EDMEUR = t.EDMEUR;
    f.EBetrag = t.EBetrag;
    f.EVerwendung1 = t.EVerwendung1;
    f.EVerwendung2 = t.EVerwendung2;
    f.EAuftraggeber = t.EAuftraggeber;
    f.EEigeneKontonr = t.EEigeneKontonr;
    f.EAusfuehrungsdatum = t.EAusfuehrungsdatum;
    // As stored: a box left checked by an earlier form would print an "X" the template never asked for.
    f.CBAnschriftweitergabe = t.CBAnschriftweitergabe;
    f.seite = Zahlungsseite::Ueberweisungen;
    return meldung;
}

std::optional<std::int64_t> FormularBetrag(std::string_view betrag, std::string_view waehrung, double eurokurs) {
    auto zahl = ZahlLesen(betrag);
    if (!zahl) return std::nullopt;
    // Only the exact text "EUR" converts; "eur", "DM" or nothing book the number as it is.
    const bool euro = waehrung == "EUR";
    // Ten-thousandths, rounded to the nearest integer. Example: 12.5 with "DM" gives 125000; with
    // "EUR" and rate 1.95583 it gives 24.447875, so 244478.75, then 244479.
    const long double wert =
        std::nearbyintl(*zahl * (euro ? static_cast<long double>(eurokurs) : 1.0L) * 10000.0L);
    // The negated form also rejects a NaN result. This only gates the range; the returned value is
    // computed again by BetragAusEingabe.
    if (!(wert >= -static_cast<long double>(MaxBetrag) && wert <= static_cast<long double>(MaxBetrag)))
        return std::nullopt;
    return BetragAusEingabe(*zahl, euro, eurokurs);
}

namespace {

const char* const NichtBuchbar = ", daher kann das Formular nicht als geplante Buchung eingetragen werden.";

// Only called after FormularBetrag failed, so a readable number here must have been too large.
// Blank or all-space text gets the "no amount" message, and any other unreadable text is quoted.
std::string BetragFehler(std::string_view betrag) {
    if (!ZahlLesen(betrag)) {
        if (betrag.find_first_not_of(' ') == std::string_view::npos)
            return std::string("Es ist kein Betrag eingetragen") + NichtBuchbar;
        return "„" + std::string(betrag) + "“ ist kein gültiger Betrag (erwartet wird eine Zahl wie 1234,56)" +
               NichtBuchbar;
    }
    return "Der Betrag „" + std::string(betrag) + "“ ist zu groß für eine Buchung" + NichtBuchbar;
}

// TextFuerFeld converts the UTF-8 text to cp1252 for a field of N characters. Its notes about what
// could not be kept go into the booking, so the window can show them.
template <std::size_t N>
void TextSetzen(FesterText<N>& ziel, const std::string& utf8, const char* feldname, Formularbuchung& b) {
    FeldText t = TextFuerFeld(utf8, N, feldname);
    ziel.setzen(t.cp1252);
    for (auto& h : t.hinweise) b.hinweise.push_back(std::move(h));
}

Formularbuchung Buchung(std::string_view betrag, std::string_view waehrung, double eurokurs, double wertdatum,
                        const char* art, const std::string& absender, const std::string& zweck) {
    Formularbuchung b;
    auto wert = FormularBetrag(betrag, waehrung, eurokurs);
    // On failure `satz` stays empty and `hinweise` stays empty too, since no text was set.
    if (!wert) {
        b.fehler = BetragFehler(betrag);
        return b;
    }
    // The record starts from FreierSatz and is marked planned, not booked.
    TBuchung s = FreierSatz();
    s.Satzart = SatzGeplant;
    s.Wertdatum = wertdatum;
    TextSetzen(s.Buchungsart, art, "Art", b);
    TextSetzen(s.Absender, absender, "Empfänger", b);
    TextSetzen(s.Verwendungszweck, zweck, "Verwendungszweck", b);
    // Every form takes money from the account, the direct debit and cash on delivery included.
    s.SollHaben = '-';
    s.Betrag = *wert;
    b.satz = s;
    return b;
}

// A cheque date that does not parse falls back to `jetzt`.
double ScheckWertdatum(const std::string& datum, double jetzt) { return DatumLesen(datum).value_or(jetzt); }

}  // namespace

Formularbuchung UeberweisungBuchung(const Ueberweisungsfelder& u, double eurokurs, double jetzt) {
    // The two purpose lines are joined with one space; the value date is always `jetzt`.
    return Buchung(u.EBetrag, u.EDMEUR, eurokurs, jetzt, "ÜB", u.EEmpfaenger, u.EVerwendung1 + " " + u.EVerwendung2);
}

Formularbuchung VerrechnungsscheckBuchung(const Verrechnungsscheckfelder& s, double eurokurs, double jetzt) {
    // The four recipient lines are joined with single spaces into the one sender text; a cheque
    // has no purpose.
    return Buchung(s.xEBetrag, s.xEDMEUR, eurokurs, ScheckWertdatum(s.EDatum, jetzt), "Scheck",
                   s.EEmpfaenger1 + " " + s.EEmpfaenger2 + " " + s.EEmpfaenger3 + " " + s.EEmpfaenger4, "");
}

Formularbuchung EuroscheckBuchung(const Euroscheckfelder& s, double eurokurs, double jetzt) {
    return Buchung(s.EBetragE, s.EWaehrungE, eurokurs, ScheckWertdatum(s.EDatumE, jetzt), "Scheck", s.EEmpfaengerE,
                   "");
}

}  // namespace verdalo
