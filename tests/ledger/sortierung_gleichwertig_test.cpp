// The O(n log n) booking sort against the plain selection sort it replaces (the reference in
// support/sortierung_referenz): the whole table, every slot byte for byte, must come out the
// same for every sort key, direction and run of equal keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ledger/buchungstabelle.h"
#include "ledger/sortierung.h"
#include "settings/einstellungen.h"
#include "support/sortierung_referenz.h"

namespace verdalo {
namespace {

using test::BuchungenSortierenReferenz;

// Every setting the sort reads: SortBy (the three values of the options dialog, empty and an
// unknown one), Sort1 and Sort2.
struct Sorteinstellung {
    std::string sortBy;
    bool sort1, sort2;
};

std::vector<Sorteinstellung> AlleEinstellungen() {
    std::vector<Sorteinstellung> v;
    for (const char* by : {"normal", "wd", "ad", "", "xyz"})
        for (bool s1 : {true, false})
            for (bool s2 : {true, false}) v.push_back({by, s1, s2});
    return v;
}

Einstellungen Mit(const Sorteinstellung& s) {
    Einstellungen e;
    e.SortBy = s.sortBy;
    e.Sort1 = s.sort1;
    e.Sort2 = s.sort2;
    return e;
}

std::string Beschreibung(const Sorteinstellung& s) {
    return "SortBy=\"" + s.sortBy + "\" Sort1=" + (s.sort1 ? "auf" : "ab") + " Sort2=" + (s.sort2 ? "auf" : "ab");
}

// Byte for byte: every field of the two records has the same bytes, the doubles bit by bit
// (so -0.0 differs from 0.0 and a NaN equals only the same NaN) and the texts over their
// whole capacity, not only their length.
template <typename T>
bool BytesGleich(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <std::size_t N>
bool BytesGleich(const FesterText<N>& a, const FesterText<N>& b) {
    return a.laenge == b.laenge && BytesGleich(a.zeichen, b.zeichen);
}

bool SlotGleich(const TBuchung& a, const TBuchung& b) {
    return BytesGleich(a.Satzart, b.Satzart) && BytesGleich(a.Auszugsjahr, b.Auszugsjahr) &&
           BytesGleich(a.Auszugsnr, b.Auszugsnr) && BytesGleich(a.Auszugsdatum, b.Auszugsdatum) &&
           BytesGleich(a.Wertdatum, b.Wertdatum) && BytesGleich(a.Buchungsart, b.Buchungsart) &&
           BytesGleich(a.Absender, b.Absender) && BytesGleich(a.Verwendungszweck, b.Verwendungszweck) &&
           BytesGleich(a.Buchungsdatum, b.Buchungsdatum) && BytesGleich(a.SollHaben, b.SollHaben) &&
           BytesGleich(a.Betrag, b.Betrag);
}

std::string Zeigen(const TBuchung& b) {
    std::ostringstream o;
    o.precision(17);
    o << "[art " << int(b.Satzart) << " jahr " << b.Auszugsjahr << " nr " << b.Auszugsnr << " ad " << b.Auszugsdatum
      << " wd " << b.Wertdatum << " \"" << b.Absender.text() << "\"]";
    return o.str();
}

std::string Grenzen(const Gruppengrenzen& g) {
    return std::to_string(g.ErsteGetaetigt) + "-" + std::to_string(g.LetzteGetaetigt) + " " +
           std::to_string(g.ErsteGeplant) + "-" + std::to_string(g.LetzteGeplant) + " " +
           std::to_string(g.ErsterDauerauftrag) + "-" + std::to_string(g.LetzterDauerauftrag);
}

// Empty string when both tables (slots 0..bis) and bounds agree, else the first difference.
std::string Unterschied(const Kontobuch& neu, const Gruppengrenzen& gn, const Kontobuch& ref,
                        const Gruppengrenzen& gr, std::size_t bis = MaxBuchungen) {
    if (neu.Anzahl != ref.Anzahl) return "Anzahl verschieden";
    for (std::size_t i = 0; i <= bis; ++i)
        if (!SlotGleich(neu.Buchungen[i], ref.Buchungen[i]))
            return "Slot " + std::to_string(i) + ": neu " + Zeigen(neu.Buchungen[i]) + ", Referenz " +
                   Zeigen(ref.Buchungen[i]);
    if (Grenzen(gn) != Grenzen(gr)) return "Gruppengrenzen: neu " + Grenzen(gn) + ", Referenz " + Grenzen(gr);
    return {};
}

// Sorts a copy with each procedure under every setting; reports the first difference.
void Vergleichen(const Kontobuch& start, const std::string& fall) {
    for (const Sorteinstellung& s : AlleEinstellungen()) {
        const Einstellungen e = Mit(s);
        Kontobuch neu = start, ref = start;
        Gruppengrenzen gn = BuchungenSortieren(neu, e);
        Gruppengrenzen gr = BuchungenSortierenReferenz(ref, e);
        std::string u = Unterschied(neu, gn, ref, gr);
        ASSERT_TRUE(u.empty()) << fall << ", Anzahl " << start.Anzahl << ", " << Beschreibung(s) << ": " << u;
        // Sorting again (as the program does after every change) must agree too.
        gn = BuchungenSortieren(neu, e);
        gr = BuchungenSortierenReferenz(ref, e);
        u = Unterschied(neu, gn, ref, gr);
        ASSERT_TRUE(u.empty()) << fall << ", erneut sortiert, Anzahl " << start.Anzahl << ", " << Beschreibung(s)
                               << ": " << u;
    }
}

// Random tables with many equal keys. The seed decides everything, so a failing table is
// rebuilt by its seed alone.
class Zufallstabelle {
public:
    explicit Zufallstabelle(std::uint32_t seed) : z_(seed) {}

    Kontobuch bauen(std::size_t n) {
        Kontobuch k;
        // Slots beyond Anzahl hold leftovers that the sort must not touch.
        for (std::size_t i = 1; i <= MaxBuchungen; ++i) k.Buchungen[i] = FreierSatz();
        for (std::size_t i = n + 1; i <= std::min<std::size_t>(n + 3, MaxBuchungen); ++i)
            k.Buchungen[i] = satz(i + 100000);
        k.Buchungen[0] = satz(99999);  // slot 0 is unused and stays as it is
        // The shape of this table's keys.
        tage_ = 1 + zahl(6);
        if (zahl(4) == 0) tage_ = 1 + zahl(200);
        jahre_ = 1 + zahl(3);
        nummern_ = 1 + zahl(4);
        sonderwerte_ = zahl(3) == 0;
        seltsameArten_ = zahl(4) == 0;
        for (std::size_t i = 1; i <= n; ++i) k.Buchungen[i] = satz(i);
        k.Anzahl = static_cast<std::uint16_t>(n);
        return k;
    }

    std::uint32_t zahl(std::uint32_t grenze) { return static_cast<std::uint32_t>(z_() % grenze); }

private:
    double datum() {
        if (sonderwerte_ && zahl(25) == 0) {
            const double sonder[] = {std::numeric_limits<double>::quiet_NaN(),
                                     -std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     0.0,
                                     -0.0,
                                     std::numeric_limits<double>::denorm_min(),
                                     -1.5,
                                     1e300};
            return sonder[zahl(std::size(sonder))];
        }
        return 36000 + zahl(tage_);
    }

    std::uint8_t art() {
        if (seltsameArten_ && zahl(10) == 0) {
            const std::uint8_t seltsam[] = {3, 5, 6, 7, 200, 255};
            return seltsam[zahl(std::size(seltsam))];
        }
        const std::uint8_t arten[] = {SatzStartwert, SatzGetaetigt, SatzGetaetigt, SatzGetaetigt, SatzGetaetigt,
                                      SatzGeplant,   SatzGeplant,   SatzDauerauftrag, SatzFrei};
        return arten[zahl(std::size(arten))];
    }

    TBuchung satz(std::size_t nummer) {
        TBuchung b;
        b.Satzart = art();
        b.Auszugsjahr = static_cast<std::uint16_t>(1998 + zahl(jahre_));
        b.Auszugsnr = static_cast<std::uint16_t>(zahl(nummern_));
        if (zahl(50) == 0) b.Auszugsnr = 1000;           // overlaps the next year
        if (zahl(100) == 0) b.Auszugsjahr = 65535;
        b.Wertdatum = datum();
        b.Auszugsdatum = zahl(3) == 0 ? b.Wertdatum : datum();
        b.Buchungsdatum = datum();
        if (b.Satzart == SatzStartwert) {
            b.Auszugsjahr = 1960, b.Auszugsnr = 1;
            if (zahl(2)) b.Wertdatum = b.Auszugsdatum = 21916.0;
        }
        if (b.Satzart == SatzDauerauftrag) {
            b.Auszugsjahr = static_cast<std::uint16_t>(std::array{1, 2, 3, 6, 12}[zahl(5)]);
            b.Auszugsnr = static_cast<std::uint16_t>(1 + zahl(nummern_ + 1));
            if (zahl(20) == 0) b.Auszugsnr = static_cast<std::uint16_t>(1 + zahl(31));
        }
        b.Buchungsart.setzen(std::string(1, static_cast<char>('A' + zahl(3))));
        b.Absender.setzen("#" + std::to_string(nummer));  // tells the records apart in messages
        b.Verwendungszweck.setzen("Zweck " + std::to_string(zahl(5)));
        b.SollHaben = zahl(2) ? '+' : '-';
        b.Betrag = static_cast<std::int64_t>(zahl(1000)) * 10000;
        return b;
    }

    std::mt19937 z_;
    std::uint32_t tage_ = 1, jahre_ = 1, nummern_ = 1;
    bool sonderwerte_ = false, seltsameArten_ = false;
};

// Seeds 1..400: sizes 0 to 400, most of them small to middling.
TEST(SortierungGleichwertig, ZufallstabellenAllerGroessen) {
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Zufallstabelle g(seed);
        std::size_t n = seed <= 20 ? seed - 1 : g.zahl(4) == 0 ? g.zahl(401) : g.zahl(60);
        Kontobuch k = g.bauen(n);
        ASSERT_NO_FATAL_FAILURE(Vergleichen(k, "Seed " + std::to_string(seed)));
    }
}

// Full tables, as the program can hold them.
TEST(SortierungGleichwertig, VolleTabellen) {
    for (std::uint32_t seed : {2500u, 2501u, 2502u, 2503u, 2504u, 2505u}) {
        Zufallstabelle g(seed);
        Kontobuch k = g.bauen(MaxBuchungen);
        ASSERT_NO_FATAL_FAILURE(Vergleichen(k, "Seed " + std::to_string(seed)));
    }
}

// As in the program: a sorted table gets one more record (or one changed) and is sorted
// again, often with a setting that differs from the last sort.
TEST(SortierungGleichwertig, NachAenderungNeuSortiert) {
    const auto einstellungen = AlleEinstellungen();
    for (std::uint32_t seed = 7001; seed <= 7100; ++seed) {
        Zufallstabelle g(seed);
        std::size_t n = seed % 25 == 0 ? MaxBuchungen - 1 : 1 + g.zahl(300);
        Kontobuch k = g.bauen(n);
        const Sorteinstellung& vorher = einstellungen[g.zahl(static_cast<std::uint32_t>(einstellungen.size()))];
        BuchungenSortierenReferenz(k, Mit(vorher));
        Kontobuch quelle = g.bauen(1);
        if (g.zahl(2)) {
            k.Buchungen[n + 1] = quelle.Buchungen[1];
            k.Anzahl = static_cast<std::uint16_t>(n + 1);
        } else {
            k.Buchungen[1 + g.zahl(static_cast<std::uint32_t>(n))] = quelle.Buchungen[1];
        }
        ASSERT_NO_FATAL_FAILURE(
            Vergleichen(k, "Seed " + std::to_string(seed) + " nach Sortierung mit " + Beschreibung(vorher)));
    }
}

// Short tables put into two reused documents (copying whole tables would dominate): sorts
// both and compares slots 0..n+1.
std::string KurzVergleichen(const std::vector<TBuchung>& saetze, const Einstellungen& e) {
    static Kontobuch neu, ref;
    for (std::size_t i = 0; i < saetze.size(); ++i) neu.Buchungen[i + 1] = ref.Buchungen[i + 1] = saetze[i];
    neu.Buchungen[saetze.size() + 1] = ref.Buchungen[saetze.size() + 1] = FreierSatz();
    neu.Anzahl = ref.Anzahl = static_cast<std::uint16_t>(saetze.size());
    Gruppengrenzen gn = BuchungenSortieren(neu, e);
    Gruppengrenzen gr = BuchungenSortierenReferenz(ref, e);
    return Unterschied(neu, gn, ref, gr, saetze.size() + 1);
}

// Every sequence of up to 8 keys over three values and NaN, in one group, both directions:
// all runs of equal keys that short tables can have.
TEST(SortierungGleichwertig, AlleKurzenSchluesselfolgen) {
    const double werte[] = {36000, 36001, 36002, std::numeric_limits<double>::quiet_NaN()};
    for (std::size_t n = 0; n <= 8; ++n) {
        std::size_t faelle = 1;
        for (std::size_t i = 0; i < n; ++i) faelle *= 4;
        for (std::size_t f = 0; f < faelle; ++f) {
            std::vector<TBuchung> saetze;
            std::string folge;
            for (std::size_t i = 1, rest = f; i <= n; ++i, rest /= 4) {
                TBuchung b;
                b.Satzart = SatzGetaetigt;
                b.Wertdatum = b.Auszugsdatum = werte[rest % 4];
                b.Absender.setzen(std::to_string(i));
                saetze.push_back(b);
                folge += rest % 4 == 3 ? "N" : std::to_string(rest % 4);
            }
            for (bool auf : {true, false}) {
                Sorteinstellung s{"wd", auf, true};
                std::string u = KurzVergleichen(saetze, Mit(s));
                ASSERT_TRUE(u.empty()) << "Schluessel " << folge << ", " << Beschreibung(s) << ": " << u;
            }
        }
    }
}

// Every sequence of up to 6 record kinds (with equal and different keys inside the groups):
// the first level, the group bounds and the groups.
TEST(SortierungGleichwertig, AlleKurzenArtfolgen) {
    const std::uint8_t arten[] = {SatzStartwert, SatzGetaetigt, SatzGeplant, SatzDauerauftrag, SatzFrei, 3};
    const Sorteinstellung einstellungen[] = {{"normal", true, true}, {"wd", false, false}, {"ad", true, false}};
    for (std::size_t n = 0; n <= 6; ++n) {
        std::size_t faelle = 1;
        for (std::size_t i = 0; i < n; ++i) faelle *= std::size(arten);
        for (std::size_t f = 0; f < faelle; ++f) {
            std::vector<TBuchung> saetze;
            std::string folge;
            for (std::size_t i = 1, rest = f; i <= n; ++i, rest /= std::size(arten)) {
                TBuchung b;
                b.Satzart = arten[rest % std::size(arten)];
                b.Wertdatum = b.Auszugsdatum = 36000 + static_cast<double>(i % 2);
                b.Auszugsnr = static_cast<std::uint16_t>(i % 3);
                b.Absender.setzen(std::to_string(i));
                saetze.push_back(b);
                folge += std::to_string(int(b.Satzart));
            }
            for (const Sorteinstellung& s : einstellungen) {
                std::string u = KurzVergleichen(saetze, Mit(s));
                ASSERT_TRUE(u.empty()) << "Arten " << folge << ", " << Beschreibung(s) << ": " << u;
            }
        }
    }
}

}  // namespace
}  // namespace verdalo
