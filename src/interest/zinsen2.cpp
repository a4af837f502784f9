/*
 * Estimates credit and debit interest by summing one rounded daily interest per calendar day on
 * that day's closing balance. KontostandAm gets a balance by walking from the start for a single
 * day. A Kontostandsgang instead keeps its position and running sum across ascending days. Both
 * start at the first start balance, executed or planned position, and both skip standing orders.
 * Zeitraum serves the period, monthly and total entry points, and every sum goes through Addieren,
 * so a 64-bit overflow becomes a ZinsFehler.
 */
#include "interest/zinsen2.h"

#include <chrono>
#include <cmath>

#include "ledger/buchungstabelle.h"
#include "settings/einstellungen.h"

namespace verdalo {

namespace {

std::string DatumsText(const Kalendertag& t) {
    return std::to_string(t.tag) + "." + std::to_string(t.monat) + "." + std::to_string(t.jahr);
}

double Tagnummer(const Kalendertag& t) {
    auto d = DatumBilden(t.jahr, t.monat, t.tag);
    // DatumBilden refuses a day that does not exist, such as 30.2. That ends only the one value
    // being computed, with a ZinsFehler.
    if (!d) throw ZinsFehler("Ungültiges Datum für die Zinsberechnung: " + DatumsText(t));
    return *d;
}

// The day before the first of the following month.
double Monatsletzter(const Kalendertag& t) {
    using namespace std::chrono;
    year_month_day_last letzter{year{t.jahr}, month_day_last{month{t.monat}}};
    return Tagnummer({t.jahr, t.monat, static_cast<unsigned>(letzter.day())});
}

std::int64_t Addieren(std::int64_t a, std::int64_t b) {
    std::int64_t s = 0;
    // The compiler builtin returns true when a + b does not fit into 64 bits.
    if (__builtin_add_overflow(a, b, &s))
        throw ZinsFehler("Die Zinssumme ist zu groß für die Berechnung.");
    return s;
}

std::int64_t Tageszins(std::int64_t b, double satz) {
    // For example, a balance of 3650000 at 2 % gives 3650000 * 2 / 36500 = 200 per day. A negative
    // balance gives a negative result.
    const double f = satz / 36500.0;
    // Extended precision, rounded in the current rounding mode (halves to even).
    const long double r = std::nearbyintl(static_cast<long double>(b) * static_cast<long double>(f));
    // This test is also false for NaN, so a non-finite rate ends the value instead of reaching the
    // cast.
    if (!(r > -9.2e18L && r < 9.2e18L)) throw ZinsFehler("Der Zins eines Tages ist zu groß für die Berechnung.");
    return static_cast<std::int64_t>(r);
}

std::size_t ErsteZaehlendePosition(const Kontobuch& k) {
    std::size_t p = 1;
    // Positions count from 1 to Anzahl. If no position has one of the three kinds, the result is
    // Anzahl + 1 and every walk that starts here adds nothing.
    while (p <= k.Anzahl && k.Buchungen[p].Satzart != SatzStartwert && k.Buchungen[p].Satzart != SatzGetaetigt &&
           k.Buchungen[p].Satzart != SatzGeplant)
        ++p;
    return p;
}

std::int64_t Zeitraum(const Kontobuch& k, double satz, bool haben, const Kalendertag& von,
                      const Kalendertag& bis) {
    const double s = Tagnummer(von);
    const double e = Tagnummer(bis);
    auto zins = [&](std::int64_t stand) { return haben ? HabenzinsAufStand(stand, satz) : SollzinsAufStand(stand, satz); };
    const auto f = ErsteBuchungWertdatum(k);
    if (!f) return 0;

    std::int64_t summe = 0;
    Kontostandsgang gang(k);
    // Runs while d is not after the end and not before the first booking's value date. A start
    // before that date therefore stops at once and leaves 0.
    for (double d = s; !(d > e) && !(d < *f); d += 1) summe = Addieren(summe, zins(gang.stand(d)));

    // The month in which the account starts: interest from the first booking onward.
    const auto kf = KalendertagVon(*f);
    // Applies only when the period runs exactly from the 1st to the real last day of the month
    // holding the first booking. The sum above is then replaced, not added to.
    if (kf && s == Tagnummer({kf->jahr, kf->monat, 1}) && e == Monatsletzter(*kf)) {
        // Takes position 1, or position 2 when position 1 is a start balance.
        const TBuchung& erste = k.Buchungen[1].Satzart != SatzStartwert ? k.Buchungen[1] : k.Buchungen[2];
        const auto kg = KalendertagVon(erste.Wertdatum);
        if (!kg) throw ZinsFehler("Ungültiges Wertdatum der ersten Buchung.");
        const double g = Tagnummer(*kg);
        const double m = Monatsletzter(*kg);
        summe = 0;
        Kontostandsgang gang2(k);
        for (double d = g; d <= m; d += 1) summe = Addieren(summe, zins(gang2.stand(d)));
    }
    return summe;
}

Kalendertag Tag16(std::uint16_t j, std::uint16_t m, std::uint16_t t) { return {j, m, t}; }

}  // namespace

std::int64_t KontostandAm(const Kontobuch& k, std::uint16_t jahr, std::uint16_t monat, std::uint16_t tag) {
    const double d = Tagnummer(Tag16(jahr, monat, tag));
    std::int64_t summe = 0;
    // The loop ends at the first counted position dated after the day. Standing orders are passed
    // over without ending it.
    for (std::size_t p = ErsteZaehlendePosition(k); p <= k.Anzahl && k.Buchungen[p].Wertdatum <= d; ++p)
        if (k.Buchungen[p].Satzart != SatzDauerauftrag) summe = Addieren(summe, k.Buchungen[p].vorzeichenBetrag());
    return summe;
}

std::int64_t HabenzinsAufStand(std::int64_t b, double satz) { return b > 0 ? Tageszins(b, satz) : 0; }
std::int64_t SollzinsAufStand(std::int64_t b, double satz) { return b < 0 ? Tageszins(b, satz) : 0; }

std::int64_t HabenzinsTag(const Kontobuch& k, std::uint16_t jahr, std::uint16_t monat, std::uint16_t tag,
                          double satz) {
    return HabenzinsAufStand(KontostandAm(k, jahr, monat, tag), satz);
}

std::int64_t SollzinsTag(const Kontobuch& k, std::uint16_t jahr, std::uint16_t monat, std::uint16_t tag,
                         double satz) {
    return SollzinsAufStand(KontostandAm(k, jahr, monat, tag), satz);
}

Kontostandsgang::Kontostandsgang(const Kontobuch& k)
    : k_(k), anfang_(ErsteZaehlendePosition(k)), pos_(anfang_), letzterTag_(-INFINITY) {}

// Each call adds only the bookings between the previous day and this one, so a run of ascending
// days costs one pass. !(tag >= letzterTag_) also restarts the walk on a NaN day. letzterTag_
// starts at -INFINITY, so the first call never restarts.
std::int64_t Kontostandsgang::stand(double tag) {
    // The walk's end only moves forward while the days do.
    if (!(tag >= letzterTag_)) {
        pos_ = anfang_;
        summe_ = 0;
    }
    letzterTag_ = tag;
    while (pos_ <= k_.Anzahl && k_.Buchungen[pos_].Wertdatum <= tag) {
        if (k_.Buchungen[pos_].Satzart != SatzDauerauftrag) summe_ = Addieren(summe_, k_.Buchungen[pos_].vorzeichenBetrag());
        ++pos_;
    }
    return summe_;
}

std::optional<double> ErsteBuchungWertdatum(const Kontobuch& k) {
    for (std::size_t p = 1; p <= k.Anzahl; ++p)
        if (k.Buchungen[p].Satzart == SatzGetaetigt || k.Buchungen[p].Satzart == SatzGeplant)
            return k.Buchungen[p].Wertdatum;
    return std::nullopt;
}

std::int64_t HabenzinsenZeitraum(const Kontobuch& k, const Einstellungen& e, std::uint16_t vonJahr,
                                 std::uint16_t vonMonat, std::uint16_t vonTag, std::uint16_t bisJahr,
                                 std::uint16_t bisMonat, std::uint16_t bisTag) {
    return Zeitraum(k, e.Zinsen, true, Tag16(vonJahr, vonMonat, vonTag), Tag16(bisJahr, bisMonat, bisTag));
}

std::int64_t SollzinsenZeitraum(const Kontobuch& k, const Einstellungen& e, std::uint16_t vonJahr,
                                std::uint16_t vonMonat, std::uint16_t vonTag, std::uint16_t bisJahr,
                                std::uint16_t bisMonat, std::uint16_t bisTag) {
    return Zeitraum(k, e.Sollzinsen, false, Tag16(vonJahr, vonMonat, vonTag), Tag16(bisJahr, bisMonat, bisTag));
}

std::array<Monatszins, 12> MonatszinsenBerechnen(const Kontobuch& k, const Einstellungen& e, int jahr) {
    // February ends on the 28th here, in leap years too.
    static constexpr unsigned Letzter[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::array<Monatszins, 12> z;
    for (unsigned m = 1; m <= 12; ++m) {
        const Kalendertag von{jahr, m, 1}, bis{jahr, m, Letzter[m - 1]};
        try {
            // Each value has its own try, so a failed month leaves only that optional empty while
            // the other months still compute.
            z[m - 1].haben = Zeitraum(k, e.Zinsen, true, von, bis);
        } catch (const ZinsFehler&) {
        }
        try {
            z[m - 1].soll = Zeitraum(k, e.Sollzinsen, false, von, bis);
        } catch (const ZinsFehler&) {
        }
    }
    return z;
}

std::int64_t GesamtzinsBerechnen(const Kontobuch& k, const Einstellungen& e, double von, double bis) {
    const auto v = KalendertagVon(von);
    const auto b = KalendertagVon(bis);
    if (!v || !b) throw ZinsFehler("Ungültiger Zeitraum für die Zinsberechnung.");
    // Debit interest comes out negative, so the result nets the two: for example, 120 credit and
    // -40 debit give 80.
    return Addieren(Zeitraum(k, e.Zinsen, true, *v, *b), Zeitraum(k, e.Sollzinsen, false, *v, *b));
}

}  // namespace verdalo
