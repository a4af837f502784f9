/*
 * Turns the text typed into the booking dialogs into ledger records and supplies the helpers those
 * dialogs call around it. EingabeUmwandeln and BearbeitungUmwandeln check the mode and hand the
 * fields to Umwandeln. Umwandeln fills a copy of the old slot field by field in a fixed order and
 * stops at the first field that fails, returning its error number, message and the field to focus.
 * The new and edit dialogs share these steps and differ only in the Fehlernummern they pass.
 * Around this sit the registry statement-date memory, suggestion lists from the table, interval
 * codes, amount currency conversion, execution-day checks and the field texts the dialogs open
 * with.
 */
#include "entry/eingabe.h"

#include <cmath>
#include <stdexcept>

#include "basis/datum.h"
#include "ledger/buchungstabelle.h"
#include "ledger/loeschen.h"
#include "basis/zahlenformat.h"
#include "basis/zeichensatz.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"

namespace verdalo {

const char* const TabelleVollMeldung =
    "Die Buchungstabelle ist voll: Ein Konto kann höchstens 2500 Buchungen aufnehmen.\n"
    "Bitte löschen Sie alte Buchungen, die Sie nicht mehr benötigen, oder legen Sie für die "
    "weiteren Buchungen eine neue Kontodatei an. Es wurde nichts hinzugefügt.";

namespace {

// The two dialogs run the same steps and differ only in their error numbers.
struct Fehlernummern {
    int auszugsjahr, auszugsnr, ausfuehrungstag, auszugsdatum, wertdatum, ersteAusfuehrung, buchungsdatum,
        betrag;
};
// Matched member by member with Fehlernummern: an unreadable amount is error 164 in the new dialog
// and 103 in the edit dialog.
constexpr Fehlernummern NeueNummern{174, 172, 173, 171, 169, 170, 523, 164};
constexpr Fehlernummern AenderNummern{113, 111, 112, 110, 108, 109, 104, 103};

Umwandlung Fehlschlag(Umwandlung u, int nummer, const std::string& meldung, const std::string& feldtext, Feld feld) {
    // Drops any record so that a result never carries both a record and an error; hints and a
    // remembered statement date already collected stay in u.
    u.satz.reset();
    u.fehler = Eingabefehler{nummer, meldung + feldtext, feld};
    return u;
}

// Only numbers that fit an unsigned 16-bit record field.
std::optional<std::uint16_t> Wort16Lesen(const std::string& text) {
    auto n = GanzzahlLesen(text);
    // Rejects negatives and anything above 65535: "70000" and "-1" both give nullopt.
    if (!n || *n < 0 || *n > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(*n);
}

// The amount in ten-thousandths of the base currency; nullopt when unreadable or too large
// for the record.
std::optional<std::int64_t> BetragLesen(const std::string& text, bool euro, double eurokurs) {
    auto zahl = ZahlLesen(text);
    if (!zahl) return std::nullopt;
    // Euro input is first converted into the base currency at eurokurs, then scaled to
    // ten-thousandths: 10 EUR at 1.95583 gives 195583.
    long double wert = euro ? *zahl * static_cast<long double>(eurokurs) * 10000.0L : *zahl * 10000.0L;
    long double gerundet = std::nearbyintl(wert);
    // Written as a negated range test so that a NaN, which fails both comparisons, is also
    // rejected.
    if (!(gerundet >= -static_cast<long double>(MaxBetrag) && gerundet <= static_cast<long double>(MaxBetrag)))
        return std::nullopt;
    // The stored value comes from BetragAusEingabe; the rounding above only decides whether the
    // amount fits within MaxBetrag.
    return BetragAusEingabe(*zahl, euro, eurokurs);
}

template <std::size_t N>
void TextUebernehmen(FesterText<N>& ziel, const std::string& utf8, const char* feldname, Umwandlung& u) {
    // TextFuerFeld converts to CP1252 within N; its notes on cut or replaced characters are added
    // to the result's hints.
    FeldText t = TextFuerFeld(utf8, N, feldname);
    ziel.setzen(t.cp1252);
    for (auto& h : t.hinweise) u.hinweise.push_back(std::move(h));
}

// The amount, unless its text is still what the dialog showed: then the stored amount
// stays to the ten-thousandth (10 EUR stored as 195583 would otherwise become 195600).
std::optional<std::int64_t> BetragUebernehmen(const Eingabefelder& f, const Einstellungen& e, const TBuchung& basis,
                                              const std::optional<std::string>& gezeigt) {
    // The shown text has two decimals: 195583 is shown as "19,56" and would read back as 195600.
    // So an unchanged text keeps basis.Betrag, but only while the base currency is selected.
    if (gezeigt && !f.euro && f.EBetrag == *gezeigt) return basis.Betrag;
    return BetragLesen(f.EBetrag, f.euro, e.Eurokurs);
}

Umwandlung Umwandeln(const Einstellungen& e, std::uint8_t modus, const Eingabefelder& f, const TBuchung& basis,
                     const Fehlernummern& nr, const std::optional<std::string>& gezeigterBetrag = std::nullopt) {
    const bool auszugsdaten = e.AuszugsdatAn && modus == ModusGetaetigt;
    Umwandlung u;
    // Starts from the old slot content, so fields a mode never sets, such as the booking date of a
    // planned record, keep their old values.
    TBuchung s = basis;

    // 1. Statement year.
    if (auszugsdaten) {
        auto jahr = Wort16Lesen(f.EAuszugsjahr);
        if (!jahr) return Fehlschlag(std::move(u), nr.auszugsjahr, "Unzulässiges Auszugsjahr: ", f.EAuszugsjahr, Feld::Keins);
        s.Auszugsjahr = *jahr;
    } else if (modus == ModusDauerauftrag) {
        // A standing order stores its interval code in Auszugsjahr; "alle 3 Monate" gives 3, and
        // unknown text gives 1.
        s.Auszugsjahr = IntervallCode(f.EAuszugsjahr);
    }

    // 2. Statement number, or the execution day of a standing order.
    if (auszugsdaten) {
        auto n = Wort16Lesen(f.EAuszugsnr);
        if (!n) return Fehlschlag(std::move(u), nr.auszugsnr, "Unzulässige Auszugsnummer: ", f.EAuszugsnr, Feld::EAuszugsnr);
        s.Auszugsnr = *n;
    } else if (modus == ModusDauerauftrag) {
        auto tag = GanzzahlLesen(f.EAuszugsnr);
        // The execution day accepts 0 through 30 here.
        if (!tag || *tag < 0 || *tag >= 31)
            return Fehlschlag(std::move(u), nr.ausfuehrungstag, "Unzulässiger Ausführungstag: ", f.EAuszugsnr,
                              Feld::EAuszugsnr);
        s.Auszugsnr = static_cast<std::uint16_t>(*tag);
    } else {
        // Planned bookings, and executed ones without statement data, always get statement number
        // 1.
        s.Auszugsnr = 1;
    }

    // 3. Statement date; remembered at once, even if a later step fails.
    if (auszugsdaten) {
        auto datum = DatumLesen(f.EAuszugsdatum);
        if (!datum)
            return Fehlschlag(std::move(u), nr.auszugsdatum, "Unzulässiges Auszugsdatum: ", f.EAuszugsdatum,
                              Feld::EAuszugsdatum);
        s.Auszugsdatum = *datum;
        // Set before the later steps run, so a caller can still remember the statement date when,
        // for example, the amount fails.
        u.merken = GemerktesAuszugsdatum{s.Auszugsjahr, s.Auszugsnr, *datum};
    } else if (modus == ModusGetaetigt) {
        auto datum = DatumLesen(f.EWertdatum);
        auto tag = datum ? KalendertagVon(*datum) : std::nullopt;
        if (!tag) return Fehlschlag(std::move(u), nr.wertdatum, "Unzulässiges Wertdatum: ", f.EWertdatum, Feld::EWertdatum);
        s.Auszugsdatum = *datum;
        s.Auszugsjahr = static_cast<std::uint16_t>(tag->jahr);
    }

    // 4. Value date (first execution of a standing order).
    auto wert = DatumLesen(f.EWertdatum);
    if (!wert) {
        // The same unreadable date carries a different error number for standing orders, where the
        // field is the first execution.
        if (modus == ModusDauerauftrag)
            return Fehlschlag(std::move(u), nr.ersteAusfuehrung, "Unzulässiges Datum: ", f.EWertdatum, Feld::EWertdatum);
        return Fehlschlag(std::move(u), nr.wertdatum, "Unzulässiges Wertdatum: ", f.EWertdatum, Feld::EWertdatum);
    }
    s.Wertdatum = *wert;

    // 5.-7. Texts cannot fail: what the record cannot hold is cut or replaced and noted.
    TextUebernehmen(s.Buchungsart, f.EBuchungsart, "Art/Kategorie", u);
    TextUebernehmen(s.Absender, f.EAbsender, "Empfänger/Absender", u);
    TextUebernehmen(s.Verwendungszweck, f.EVerwendungszweck, "Verwendungszweck", u);

    // 8. Booking date.
    if (modus == ModusGetaetigt) {
        if (e.BuchungsdatAn) {
            auto datum = DatumLesen(f.EBuchungsdatum);
            if (!datum)
                return Fehlschlag(std::move(u), nr.buchungsdatum, "Unzulässiges Buchungsdatum: ", f.EBuchungsdatum,
                                  Feld::EBuchungsdatum);
            s.Buchungsdatum = *datum;
        } else {
            // With the booking-date setting off, the booking date equals the value date; other
            // modes leave it as in the old slot.
            s.Buchungsdatum = *wert;
        }
    }

    // 9. Sign.
    s.SollHaben = f.haben ? '+' : '-';

    // 10. Amount, always stored in the base currency.
    auto betrag = BetragUebernehmen(f, e, basis, gezeigterBetrag);
    if (!betrag) return Fehlschlag(std::move(u), nr.betrag, "Unzulässiger Betrag: ", f.EBetrag, Feld::EBetrag);
    s.Betrag = *betrag;

    // Only modes 1, 2 and 4 reach here, because the edit path maps mode 3 to 1 and handles 0
    // separately.
    s.Satzart = modus;
    u.satz = s;
    return u;
}

}  // namespace

Umwandlung EingabeUmwandeln(const Einstellungen& e, std::uint8_t modus, const Eingabefelder& f,
                            const TBuchung& vorlage) {
    // Modes 0 and 3 and unknown values throw instead of producing an input error; callers must
    // pass 1, 2 or 4.
    if (modus != ModusGetaetigt && modus != ModusGeplant && modus != ModusDauerauftrag)
        throw std::invalid_argument("EingabeUmwandeln: Modus " + std::to_string(modus));
    return Umwandeln(e, modus, f, vorlage, NeueNummern);
}

Umwandlung BearbeitungUmwandeln(const Einstellungen& e, std::uint8_t modus, const Eingabefelder& f,
                                const TBuchung& alt, const std::optional<std::string>& gezeigterBetrag) {
    if (modus == ModusVerschieben) modus = ModusGetaetigt;  // a move converts as an executed booking
    // A start balance changes only sign, amount and record kind; every other field of alt stays,
    // and an unreadable amount is error 102.
    if (modus == ModusStartwert) {
        Umwandlung erg;
        auto betrag = BetragUebernehmen(f, e, alt, gezeigterBetrag);
        if (!betrag) return Fehlschlag(std::move(erg), 102, "Unzulässiger Betrag: ", f.EBetrag, Feld::EBetrag);
        TBuchung s = alt;
        s.SollHaben = f.haben ? '+' : '-';
        s.Betrag = *betrag;
        s.Satzart = SatzStartwert;
        erg.satz = s;
        return erg;
    }
    if (modus != ModusGetaetigt && modus != ModusGeplant && modus != ModusDauerauftrag)
        throw std::invalid_argument("BearbeitungUmwandeln: Modus " + std::to_string(modus));
    return Umwandeln(e, modus, f, alt, AenderNummern, gezeigterBetrag);
}

Umwandlung StartwertUmwandeln(bool haben, const std::string& betrag) {
    Umwandlung e;
    // Read as base currency with rate 1.0; a euro choice plays no part here.
    auto wert = BetragLesen(betrag, false, 1.0);
    if (!wert) return Fehlschlag(std::move(e), 431, "Unzulässiger Betrag: ", betrag, Feld::EBetrag);
    TBuchung s = FreierSatz();
    s.Satzart = SatzStartwert;
    // Fixed statement year, number and dates mark the start balance, independent of any typed
    // date.
    s.Auszugsjahr = 1960;
    s.Auszugsnr = 1;
    s.Auszugsdatum = s.Wertdatum = s.Buchungsdatum = DatumStartwert;
    s.SollHaben = haben ? '+' : '-';
    s.Betrag = *wert;
    e.satz = s;
    return e;
}

void AuszugsdatumMerken(Registry& r, const std::string& kontodatei, std::uint16_t jahr, std::uint16_t nr,
                        double datum) {
    // The value name is the year's digits directly followed by the number's: year 2024, number 3
    // is stored under "20243".
    r.schreiben(KontoSchluessel(kontodatei), std::to_string(jahr) + std::to_string(nr), Registrywert::Double(datum));
}

std::optional<double> AuszugsdatumNachschlagen(Registry& r, const std::string& kontodatei,
                                               const std::string& jahrText, const std::string& nrText) {
    // Joins the raw texts the same way, so "2024" and "3" find the value written for year 2024,
    // number 3.
    auto wert = r.lesen(KontoSchluessel(kontodatei), jahrText + nrText);
    if (!wert) return std::nullopt;
    auto datum = wert->alsDouble();
    // A value that is not a double or not a real calendar day counts as not found.
    if (!datum || !KalendertagVon(*datum)) return std::nullopt;
    return datum;
}

Vorschlaege VorschlaegeErmitteln(const Kontobuch& z, const Einstellungen& e) {
    std::vector<std::size_t> slots;
    if (e.Sort1) {
        // Newest slots first: Anzahl down to Anzahl - 50.
        for (std::size_t i = z.Anzahl; i >= 1 && i + 50 >= z.Anzahl; --i) slots.push_back(i);
    } else {
        // Otherwise the oldest slots, at most the first 50.
        for (std::size_t i = 1; i <= 50 && i <= z.Anzahl; ++i) slots.push_back(i);
    }

    // Skips empty texts, texts equal to a fixed item and repeats, keeping the first occurrence in
    // slot order.
    auto hinzufuegen = [](std::vector<std::string>& liste, const std::string& cp1252, const auto& feste) {
        if (cp1252.empty()) return;
        std::string text = Cp1252ZuUtf8(cp1252);
        for (const char* f : feste)
            if (text == f) return;
        for (const auto& vorhanden : liste)
            if (vorhanden == text) return;
        liste.push_back(std::move(text));
    };
    // An empty fixed list for the two fields that have no fixed items.
    constexpr std::array<const char*, 0> keine{};
    Vorschlaege v;
    // Every record kind in the chosen slots contributes, including start balances and standing
    // orders.
    for (std::size_t i : slots) {
        const TBuchung& b = z.Buchungen[i];
        hinzufuegen(v.Buchungsart, b.Buchungsart.text(), FesteBuchungsarten);
        hinzufuegen(v.Absender, b.Absender.text(), keine);
        hinzufuegen(v.Verwendungszweck, b.Verwendungszweck.text(), keine);
    }
    return v;
}

std::uint16_t IntervallCode(const std::string& text) {
    // Parallel to Intervalltexte: "alle 6 Monate" at index 3 gives code 6.
    constexpr std::uint16_t codes[] = {1, 2, 3, 6, 12};
    for (std::size_t i = 0; i < Intervalltexte.size(); ++i)
        if (text == Intervalltexte[i]) return codes[i];
    return 1;
}

std::string IntervallText(std::uint16_t code) {
    switch (code) {
        case 2: return Intervalltexte[1];
        case 3: return Intervalltexte[2];
        case 6: return Intervalltexte[3];
        case 12: return Intervalltexte[4];
        default: return Intervalltexte[0];
    }
}

namespace {

std::optional<std::string> BetragUmrechnen(const std::string& text, long double faktor) {
    auto zahl = ZahlLesen(text);
    if (!zahl) return std::nullopt;
    long double wert = *zahl * faktor;
    // A rate of 0 makes the factor infinite or the product NaN, which this check turns into
    // nullopt.
    if (!std::isfinite(wert)) return std::nullopt;
    return ZahlFest(wert, 2);
}

}  // namespace

std::optional<std::string> BetragInEuroText(const std::string& text, double eurokurs) {
    // "19,56" at a rate of 1.95583 becomes about 10.0009, shown as "10,00".
    return BetragUmrechnen(text, 1.0L / static_cast<long double>(eurokurs));
}

std::optional<std::string> BetragInBasisText(const std::string& text, double eurokurs) {
    return BetragUmrechnen(text, static_cast<long double>(eurokurs));
}

std::optional<double> AusfuehrungstagPruefen(const std::string& tag, double heute) {
    auto n = GanzzahlLesen(tag);
    auto k = KalendertagVon(heute);
    // Also nullopt when today is no valid calendar day; day 30 in February fails later in
    // DatumBilden.
    if (!n || *n < 1 || *n > 30 || !k) return std::nullopt;
    return DatumBilden(k->jahr, k->monat, static_cast<unsigned>(*n));
}

std::string AusfuehrungstagFehlertext(const std::string& tag) {
    return "Unzulässiger Ausführungstag: " + tag + " Bitte geben Sie einen Wert zwischen 1 und 30 ein.";
}

std::optional<std::string> ErsteAusfuehrungAusrichten(const std::string& wertdatum, const std::string& tag) {
    auto datum = DatumLesen(wertdatum);
    if (!datum) return std::nullopt;
    auto k = KalendertagVon(*datum);
    if (!k) return std::nullopt;
    // The day may be 1..31 here. A day missing from the month, such as 31 in April, or an
    // unreadable day leaves the date unchanged, but the date is still returned as text.
    if (auto n = GanzzahlLesen(tag); n && *n >= 1 && *n <= 31)
        if (auto ausgerichtet = DatumBilden(k->jahr, k->monat, static_cast<unsigned>(*n))) datum = ausgerichtet;
    return DatumText(*datum);
}

std::size_t SlotFuerModus(const Kontobuch& z, std::uint8_t modus, int zeile) {
    switch (modus) {
        case ModusStartwert:
        case ModusGetaetigt:
            return SlotDerZeile(z, zeile, false);
        case ModusGeplant:
        case ModusVerschieben:
            return SlotDerZeile(z, zeile, true);
        case ModusDauerauftrag: {
            // Standing orders are counted by record kind in slot order: row 2 is the second
            // standing-order slot; rows below 1 or past the last give 0.
            int gefunden = 0;
            for (std::size_t i = 1; i <= z.Anzahl; ++i)
                if (z.Buchungen[i].Satzart == SatzDauerauftrag && ++gefunden == zeile) return i;
            return 0;
        }
        default:
            return 0;
    }
}

// At MaxBuchungen records no further booking may be added.
bool TabelleVoll(const Kontobuch& k) { return k.Anzahl >= MaxBuchungen; }

namespace {
// 1500 or 1500,5 rather than 1500,00.
std::string KuerzesteZahl(std::int64_t betrag) {
    // Four decimals, then trailing zeros and a bare comma are dropped: 15000000 gives "1500" and
    // 15005000 gives "1500,5".
    std::string t = ZahlFest(static_cast<long double>(betrag) / 10000.0L, 4);
    if (t.find(',') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == ',') t.pop_back();
    }
    return t;
}
}  // namespace

Eingabefelder BearbeitungsfelderAusSatz(const TBuchung& b, std::uint8_t modus, const Einstellungen& e) {
    Eingabefelder f;
    // A move shows the fields of an executed booking.
    const bool getaetigt = modus == ModusGetaetigt || modus == ModusVerschieben;
    // For a standing order this field carries the execution day kept in Auszugsnr.
    if ((e.AuszugsdatAn && getaetigt) || modus == ModusDauerauftrag) f.EAuszugsnr = std::to_string(b.Auszugsnr);
    if (e.AuszugsdatAn && getaetigt) f.EAuszugsdatum = DatumText(b.Auszugsdatum);
    if (modus == ModusDauerauftrag) f.EAuszugsjahr = IntervallText(b.Auszugsjahr);
    // A start balance shows only sign and amount.
    if (modus != ModusStartwert) {
        f.EWertdatum = DatumText(b.Wertdatum);
        f.EBuchungsart = Cp1252ZuUtf8(b.Buchungsart.text());
        f.EAbsender = Cp1252ZuUtf8(b.Absender.text());
        f.EVerwendungszweck = Cp1252ZuUtf8(b.Verwendungszweck.text());
        if (e.BuchungsdatAn && getaetigt) f.EBuchungsdatum = DatumText(b.Buchungsdatum);
    }
    f.haben = b.SollHaben == '+';
    // Other modes use two decimals: 195583 gives "19,56", which BetragUebernehmen recognises as
    // unchanged.
    f.EBetrag = modus == ModusStartwert ? KuerzesteZahl(b.Betrag)
                                        : ZahlFest(static_cast<long double>(b.Betrag) / 10000.0L, 2);
    return f;
}

Eingabefelder EingabefelderVorbelegen(std::uint8_t modus, const Einstellungen& e, double heute) {
    Eingabefelder f;
    f.EWertdatum = DatumText(heute);
    if (modus == ModusDauerauftrag) {
        // A standing order starts with the first interval, "jeden Monat", and no statement fields.
        f.EAuszugsjahr = Intervalltexte[0];
        return f;
    }
    if (e.AuszugsdatAn && modus == ModusGetaetigt) {
        auto tag = KalendertagVon(heute);
        // The year stays empty when today is no valid calendar day.
        f.EAuszugsjahr = tag ? std::to_string(tag->jahr) : "";
        f.EAuszugsdatum = DatumText(heute);
    }
    return f;
}

}  // namespace verdalo
