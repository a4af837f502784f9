// The payment forms and receipts on paper: positions from the layout tables, golden
// listings of every form, and texts that would not fit.

#include "payments/formulardruck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>

#include "basis/fehler.h"
#include "payments/betrag_in_worten.h"
#include "payments/quittungsdruck.h"
#include "platform/druck_liste.h"
#include "settings/einstellungen.h"

namespace verdalo {

// gtest finds this PrintTo by argument-dependent lookup in namespace verdalo. It prints a
// Druckschrift in failure messages as, for example, "Courier New 52 fett" instead of raw bytes.
void PrintTo(const Druckschrift& s, std::ostream* os) {
    *os << s.name << " " << s.hoehe << (s.gewicht == Schriftgewicht::Fett ? " fett" : " normal");
}

namespace {

// Remembers every text with its font and, for a bounded text, its room.
class Aufzeichnung final : public Druckflaeche {
public:
    // One drawn text: its position, the font set before it, and the width it was given when it
    // came through textBegrenzt.
    struct Text {
        int x, y;
        std::string text;
        Druckschrift schrift;
        int raum;  // -1: not bounded
    };
    std::vector<Text> texte;
    std::string titel;
    // beginnen sets seiten to 1 and each neueSeite adds one. enden counts beenden calls, so a form
    // that ends twice or never is caught.
    int seiten = 0, enden = 0;

    // The comma operator runs both assignments. A new document resets the page count but keeps the
    // texts already recorded.
    void beginnen(const std::string& t) override { titel = t, seiten = 1; }
    void neueSeite() override { ++seiten; }
    void beenden() override { ++enden; }
    void schrift(const Druckschrift& s) override { schrift_ = s; }
    void stift(int) override {}
    // Every form text must be left-aligned; any other alignment fails with the text named.
    void text(int x, int y, TextAusrichtung a, const std::string& t) override {
        EXPECT_EQ(a, TextAusrichtung::Links) << t;
        texte.push_back({x, y, t, schrift_, -1});
    }
    // The text is recorded like a plain one, then the room is set on the entry just appended. The
    // last argument is ignored.
    void textBegrenzt(int x, int y, TextAusrichtung a, const std::string& t, int breite, double) override {
        text(x, y, a, t);
        texte.back().raum = breite;
    }
    // Any line drawn fails the test.
    void linie(int, int, int, int) override { ADD_FAILURE() << "a form draws no lines"; }
    int vertsize() const override { return 297; }
    int horzsize() const override { return 210; }

    // Returns the first text equal to t, or nullptr. The tests use it both to look a text up and
    // to check whether it is printed at all.
    const Text* finde(const std::string& t) const {
        for (const auto& x : texte)
            if (x.text == t) return &x;
        return nullptr;
    }

private:
    Druckschrift schrift_;
};

// A full transfer for form number nummer. Only EDMEUR depends on the number, and anschrift sets
// the address-forwarding box.
Ueberweisungsfelder Ueberweisung(int nummer, bool anschrift = true) {
    Ueberweisungsfelder u;
    u.Formularnummer = nummer;
    u.EAuftraggeberBank = "Sparkasse Musterstadt";
    u.EAuftraggeberBLZ = "10020030";
    u.EEmpfaenger = "Stadtwerke Musterstadt";
    u.EKontonr = "1234567890";
    u.EBLZ = "25050180";
    u.EBank = "Sparkasse Hannover";
    u.EDMEUR = nummer == 51 ? "" : "EUR";  // the window empties it for 51
    u.EBetrag = "1234,56";
    u.EVerwendung1 = "Kundennr. 4711";
    u.EVerwendung2 = "Abschlag März";
    u.EAuftraggeber = "Erika Mustermann";
    u.EEigeneKontonr = "9876543210";
    u.EAusfuehrungsdatum = "010299";
    u.CBAnschriftweitergabe = anschrift;
    return u;
}

Verrechnungsscheckfelder Verrechnungsscheck() {
    Verrechnungsscheckfelder s;
    s.xEDMEUR = "EUR";
    s.xEBetrag = "1234,56";
    s.EEmpfaenger1 = "Autohaus Müller";
    s.EEmpfaenger2 = "Inh. Hans Müller";
    s.EEmpfaenger3 = "Hauptstraße 5";
    s.EEmpfaenger4 = "12345 Musterstadt";
    s.EOrt = "Köln";
    s.EDatum = "24.12.2026";
    return s;
}

Euroscheckfelder Euroscheck() {
    Euroscheckfelder s;
    s.EWaehrungE = "EUR";
    s.EBetragE = "1234,56";
    s.EEmpfaengerE = "Hotel Zur Post";
    s.EOrtE = "Würzburg";
    s.EDatumE = "24.12.2026";
    return s;
}

// ---- Positions straight from the layout tables ----------------------------------------

struct Soll {
    std::string text;
    int x, y;
};

// The recorded texts must match the expected rows one by one and in order. x is the table x plus
// KorrH. y is the table y minus KorrV, but never above 0. Example: a y of 1 with KorrV 0 gives
// min(0, 1) = 0, and a y of -126 with KorrV 10 gives -136.
void PruefePositionen(const Aufzeichnung& a, const std::vector<Soll>& soll, Druckkorrektur k,
                      const std::string& fall) {
    ASSERT_EQ(a.texte.size(), soll.size()) << fall;
    for (std::size_t i = 0; i < soll.size(); ++i) {
        const auto& t = a.texte[i];
        EXPECT_EQ(t.text, soll[i].text) << fall << " #" << i;
        EXPECT_EQ(t.x, soll[i].x + k.KorrH) << fall << " " << t.text;
        EXPECT_EQ(t.y, std::min(0, soll[i].y - k.KorrV)) << fall << " " << t.text;
    }
}

// Every row of the transfer table with the numbers it is printed for, in table order.
std::vector<Soll> UeberweisungSoll(const Ueberweisungsfelder& u) {
    // Number 24 adds the sender's bank code on top, the execution date and, with address
    // forwarding, an X. Number 18 adds the sender's bank and code. Number 51 drops the own account
    // number.
    const int n = u.Formularnummer;
    std::vector<Soll> s;
    if (n == 24) s.push_back({u.EAuftraggeberBLZ, 650, -41});
    if (n == 18) {
        s.push_back({u.EAuftraggeberBank, 70, 1});
        s.push_back({u.EAuftraggeberBLZ, 780, 1});
    }
    s.push_back({u.EEmpfaenger, 70, -126});
    s.push_back({u.EKontonr, 70, -211});
    s.push_back({u.EBLZ, 1050, -211});
    s.push_back({u.EBank, 70, -296});
    s.push_back({u.EDMEUR, 635, -381});
    s.push_back({"*" + u.EBetrag + "*", 850, -381});
    s.push_back({u.EVerwendung1, 70, -466});
    s.push_back({u.EVerwendung2, 70, -551});
    s.push_back({u.EAuftraggeber, 70, -636});
    if (n != 51) s.push_back({u.EEigeneKontonr, 70, -721});
    if (n == 24) s.push_back({u.EAusfuehrungsdatum, 635, -721});
    if (n == 24 && u.CBAnschriftweitergabe) s.push_back({"X", 1352, -636});
    // For 51 EDMEUR is empty, so the currency row disappears here as well.
    std::erase_if(s, [](const Soll& x) { return x.text.empty(); });  // an empty field draws nothing
    return s;
}

// Every form number is checked with and without the address box, under three corrections; one of
// them shifts to the left.
TEST(Ueberweisungsformular, JedeNummerAnDenPositionenDerTabelleMitKorrektur) {
    for (int n : Formularnummern)
        for (bool anschrift : {false, true})
            for (Druckkorrektur k : {Druckkorrektur{0, 0}, Druckkorrektur{10, 10}, Druckkorrektur{-25, 37}}) {
                Aufzeichnung a;
                const auto u = Ueberweisung(n, anschrift);
                UeberweisungDrucken(a, u, k);
                const std::string fall = std::to_string(n) + (anschrift ? " mit Anschrift" : "") + " Korr " +
                                         std::to_string(k.KorrH) + "/" + std::to_string(k.KorrV);
                PruefePositionen(a, UeberweisungSoll(u), k, fall);
                EXPECT_EQ(a.titel, "Quendar - Überweisungsdrucker");
                EXPECT_EQ(a.seiten, 1);
                EXPECT_EQ(a.enden, 1);
                // Each transfer text must be Courier New 52 bold.
                for (const auto& t : a.texte)
                    EXPECT_EQ(t.schrift, (Druckschrift{"Courier New", 52, Schriftgewicht::Fett})) << fall << t.text;
            }
}

TEST(Verrechnungsscheck, PositionenHoehenUndWorteInZweiZeilen) {
    for (Druckkorrektur k : {Druckkorrektur{0, 0}, Druckkorrektur{10, 10}}) {
        Aufzeichnung a;
        VerrechnungsscheckDrucken(a, Verrechnungsscheck(), k);
        // The words give the digits of 1234 only, without the cents, split after three digits over
        // two lines.
        PruefePositionen(a,
                         {{"*eins*zwei*drei*", 50, -174},
                          {"*vier*", 50, -258},
                          {"EUR", 850, -258},
                          {"*1234,56*", 1035, -258},
                          {"Köln", 1000, -384},
                          {"24.12.2026", 1000, -426},
                          {"Autohaus Müller", 100, -426},
                          {"Inh. Hans Müller", 100, -510},
                          {"Hauptstraße 5", 100, -594},
                          {"12345 Musterstadt", 100, -678}},
                         k, "Verrechnungsscheck");
        // Heights in the order listed above: currency and amount 60, everything else 52.
        const std::vector<int> hoehen = {52, 52, 60, 60, 52, 52, 52, 52, 52, 52};
        for (std::size_t i = 0; i < a.texte.size(); ++i) {
            EXPECT_EQ(a.texte[i].schrift.hoehe, hoehen[i]) << a.texte[i].text;
            EXPECT_EQ(a.texte[i].schrift.name, "Courier New");
            EXPECT_EQ(a.texte[i].schrift.gewicht, Schriftgewicht::Fett);
        }
        EXPECT_EQ(a.titel, "Quendar. - Überweisungsdrucker");
    }
}

// On the euro cheque all four words fit on one line. Words and fields are in 40, currency and
// amount in 50.
TEST(Euroscheck, PositionenHoehenUndWorteInEinerZeile) {
    for (Druckkorrektur k : {Druckkorrektur{0, 0}, Druckkorrektur{10, 10}}) {
        Aufzeichnung a;
        EuroscheckDrucken(a, Euroscheck(), k);
        PruefePositionen(a,
                         {{"*eins*zwei*drei*vier*", 210, -120},
                          {"Hotel Zur Post", 210, -204},
                          {"EUR", 1050, -110},
                          {"*1234,56*", 1150, -110},
                          {"Würzburg", 1050, -204},
                          {"24.12.2026", 1100, -278}},
                         k, "Euroscheck");
        const std::vector<int> hoehen = {40, 40, 50, 50, 40, 40};
        for (std::size_t i = 0; i < a.texte.size(); ++i) EXPECT_EQ(a.texte[i].schrift.hoehe, hoehen[i]);
        EXPECT_EQ(a.titel, "Quendar - Euroscheckdrucker");
    }
}

// KorrekturAus copies both values from the settings, and a negative one stays negative.
TEST(Formulare, KorrekturAusDenEinstellungen) {
    Einstellungen e;
    e.KorrH = 10;
    e.KorrV = -7;
    const auto k = KorrekturAus(e);
    EXPECT_EQ(k.KorrH, 10);
    EXPECT_EQ(k.KorrV, -7);
}

// ---- Golden listings --------------------------------------------------------------------

std::string Lesen(const std::string& pfad) {
    // Reads the whole file as bytes. A missing file yields an empty string, so the comparison
    // fails and an .ist file is written.
    std::ifstream ein(pfad, std::ios::binary);
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

// Compares with tests/payments/daten/<name>.liste; a difference is written beside the
// test program as <name>.ist to look at.
void PruefeListe(const std::string& name, const std::function<void(Druckflaeche&)>& drucken) {
    // The printing goes to a DruckListe that writes into a string stream. That text is compared
    // byte for byte with the golden file.
    std::ostringstream aus;
    DruckListe liste(aus);
    drucken(liste);
    const std::string soll = Lesen(std::string(VERDALO_FORMULAR_DATEN) + "/" + name + ".liste");
    if (aus.str() != soll) {
        // The name is relative, so the file lands in the working directory.
        std::ofstream(name + ".ist", std::ios::binary) << aus.str();
        ADD_FAILURE() << name << " weicht ab; erzeugt: " << name << ".ist\n" << aus.str();
    }
}

TEST(FormularListen, Ueberweisungen) {
    for (int n : Formularnummern) {
        // One-digit numbers get a leading zero, so 5 becomes "05" as in the golden file names.
        const std::string nr = (n < 10 ? "0" : "") + std::to_string(n);
        PruefeListe("formular_ueberweisung_" + nr,
                    [&](Druckflaeche& f) { UeberweisungDrucken(f, Ueberweisung(n, false), {}); });
    }
    // Number 24 gets two more listings: one with the address box and one with a 10/10 correction.
    PruefeListe("formular_ueberweisung_24_anschrift",
                [](Druckflaeche& f) { UeberweisungDrucken(f, Ueberweisung(24, true), {}); });
    PruefeListe("formular_ueberweisung_24_korrektur",
                [](Druckflaeche& f) { UeberweisungDrucken(f, Ueberweisung(24, true), {10, 10}); });
}

TEST(FormularListen, Schecks) {
    PruefeListe("formular_verrechnungsscheck", [](Druckflaeche& f) { VerrechnungsscheckDrucken(f, Verrechnungsscheck(), {}); });
    PruefeListe("formular_verrechnungsscheck_korrektur",
                [](Druckflaeche& f) { VerrechnungsscheckDrucken(f, Verrechnungsscheck(), {10, 10}); });
    PruefeListe("formular_euroscheck", [](Druckflaeche& f) { EuroscheckDrucken(f, Euroscheck(), {}); });
    PruefeListe("formular_euroscheck_korrektur", [](Druckflaeche& f) { EuroscheckDrucken(f, Euroscheck(), {10, 10}); });
}

TEST(FormularListen, Quittungen) {
    for (int n : Formularnummern) {
        const std::string nr = (n < 10 ? "0" : "") + std::to_string(n);
        // Receipts take no correction, and Ueberweisung(n) keeps its default of address forwarding
        // on.
        PruefeListe("formular_quittung_" + nr, [&](Druckflaeche& f) { UeberweisungsquittungDrucken(f, Ueberweisung(n)); });
    }
    PruefeListe("formular_quittung_verrechnungsscheck",
                [](Druckflaeche& f) { VerrechnungsscheckquittungDrucken(f, Verrechnungsscheck()); });
    PruefeListe("formular_quittung_euroscheck", [](Druckflaeche& f) { EuroscheckquittungDrucken(f, Euroscheck()); });
}

// ---- Texts that would not fit, empty fields, wrong numbers -------------------------------

// Width of a text of the form font (Courier New: 1229 of 2320 units of the cell height).
double Breite(const Aufzeichnung::Text& t) {
    // Counts characters in UTF-8: every byte that is not a continuation byte (10xxxxxx) starts
    // one, so "Köln" counts 4, not 5. The width is count × height × 1229 / 2320. Example: 27
    // characters at 52 give 743.75.
    std::size_t n = 0;
    for (unsigned char c : t.text) n += (c & 0xC0) != 0x80;
    return static_cast<double>(n) * t.schrift.hoehe * 1229 / 2320;
}
// Its base line: the top edge and the ascent (1705 of 2320).
double Grundlinie(const Aufzeichnung::Text& t) { return t.y - t.schrift.hoehe * 1705.0 / 2320; }

TEST(Formulare, PassendeSchrifthoehe) {
    // FormularschriftPassend(hoehe, zeichen, raum) returns hoehe or a smaller height whose width
    // fits. No characters keep the full height. When nothing fits, even with a negative room, the
    // result is 1.
    const struct {
        int hoehe;
        std::size_t zeichen;
        int raum, erwartet;
    } faelle[] = {
        {52, 27, 744, 52},  // 27 boxes: 743.8 wide
        {52, 28, 744, 50},  // 50: 740.6, 51: 755.5
        {40, 39, 830, 40},  // 826.4
        {40, 40, 830, 39},  // 847.6 at 40, 826.4 at 39
        {52, 0, 10, 52},
        {52, 1000, 100, 1},
        {52, 5, -30, 1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FormularschriftPassend(f.hoehe, f.zeichen, f.raum), f.erwartet) << f.zeichen << " in " << f.raum;
}

TEST(Formulare, UeberlangeFelderBleibenInIhrenKaestchenAufDerGrundlinie) {
    auto u = Ueberweisung(20);
    // At 52 the text would be wider than 27 boxes. It must shrink, end within the 27 boxes at full
    // size (plus 0.5 for rounding), and keep the full-size baseline within 1. A smaller font
    // therefore moves the top edge down.
    u.EEmpfaenger = "Wohnungsbaugenossenschaft Musterstadt eG";  // 40 characters for 27 boxes
    u.EKontonr = std::string(60, '1');                           // would run into the bank code
    u.EDMEUR = "EURO-DM";                                        // would run into the amount
    Aufzeichnung a;
    UeberweisungDrucken(a, u, {});
    const auto* empf = a.finde(u.EEmpfaenger);
    ASSERT_TRUE(empf);
    EXPECT_LT(empf->schrift.hoehe, 52);
    EXPECT_LE(empf->x + Breite(*empf), 70 + 27 * 52 * 1229.0 / 2320 + 0.5);
    EXPECT_NEAR(Grundlinie(*empf), -126 - 52 * 1705.0 / 2320, 1);
    const auto* konto = a.finde(u.EKontonr);
    ASSERT_TRUE(konto);
    // The account number must end 10 before the bank code column at 1050, and the currency 10
    // before the amount at 850.
    EXPECT_LE(konto->x + Breite(*konto), 1050 - 10);
    const auto* waehrung = a.finde("EURO-DM");
    ASSERT_TRUE(waehrung);
    EXPECT_LE(waehrung->x + Breite(*waehrung), 850 - 10);
    // The next field is in the full font again.
    EXPECT_EQ(a.finde("25050180")->schrift.hoehe, 52);
    EXPECT_EQ(a.finde("Sparkasse Hannover")->schrift.hoehe, 52);
}

TEST(Formulare, LangeBetraegeInWortenVollstaendigUndOhneUeberschneidung) {
    Euroscheckfelder e = Euroscheck();
    // The full words for seven digits are printed. They are shrunk below 40 so that they end 10
    // before the currency column at 1050.
    e.EBetragE = "7777777";
    Aufzeichnung a;
    EuroscheckDrucken(a, e, {});
    const auto& worte = a.texte[0];
    EXPECT_EQ(worte.text, BetragInWorten("7777777"));  // all seven digits, not cut after 40 characters
    EXPECT_LE(worte.x + Breite(worte), 1050 - 10);     // clear of the currency
    EXPECT_LT(worte.schrift.hoehe, 40);

    Verrechnungsscheckfelder v = Verrechnungsscheck();
    // With twelve digits the first line keeps its three words at 52. The other nine go on the
    // second line, shrunk to end before the currency at 850 on that line's baseline.
    v.xEBetrag = "123456789012";
    Aufzeichnung b;
    VerrechnungsscheckDrucken(b, v, {});
    EXPECT_EQ(b.texte[0].text, "*eins*zwei*drei*");
    EXPECT_EQ(b.texte[0].schrift.hoehe, 52);
    const auto& zeile2 = b.texte[1];
    EXPECT_EQ(zeile2.text, "*vier*fuenf*sechs*sieben*acht*neun*null*eins*zwei*");
    EXPECT_LE(zeile2.x + Breite(zeile2), 850 - 10);  // clear of the currency on the same line
    EXPECT_NEAR(Grundlinie(zeile2), -258 - 52 * 1705.0 / 2320, 1);
}

TEST(Formulare, KorrekturHaeltDieTexteAufDerSeite) {
    Aufzeichnung a;
    // Form 18 puts the sender's bank at 70/1. With -100/-30, x = 70 - 100 is held at 0 and y =
    // min(0, 1 + 30) = 0. The recipient moves from -126 to -126 + 30 = -96.
    UeberweisungDrucken(a, Ueberweisung(18), {-100, -30});
    for (const auto& t : a.texte) {
        EXPECT_GE(t.x, 0) << t.text;
        EXPECT_LE(t.y, 0) << t.text;
    }
    EXPECT_EQ(a.finde("Sparkasse Musterstadt")->x, 0);
    EXPECT_EQ(a.finde("Sparkasse Musterstadt")->y, 0);
    EXPECT_EQ(a.finde("Stadtwerke Musterstadt")->y, -96);

    Aufzeichnung b;
    // A large correction must still leave every text ending within 2100 to the right and above
    // -2970 at the bottom.
    EuroscheckDrucken(b, Euroscheck(), {900, 3000});
    for (const auto& t : b.texte) {
        EXPECT_LE(t.x + Breite(t), 2100 + 0.5) << t.text;
        EXPECT_GE(t.y - t.schrift.hoehe, -2970) << t.text;
    }
}

TEST(Formulare, LeereFelderDruckenNichtsUndStuerzenNicht) {
    // Default fields with the currency cleared print nothing for any number, not even "**" for the
    // missing amount. The document is still ended once, and the receipt is ended once too.
    Ueberweisungsfelder leer;
    leer.EDMEUR.clear();
    for (int n : Formularnummern) {
        leer.Formularnummer = n;
        Aufzeichnung a;
        UeberweisungDrucken(a, leer, {});
        EXPECT_TRUE(a.texte.empty()) << n;  // no amount without one: no "**"
        EXPECT_EQ(a.enden, 1);
        Aufzeichnung q;
        UeberweisungsquittungDrucken(q, leer);
        EXPECT_EQ(q.enden, 1);
    }
    // Cheques with empty fields still print their asterisk frames. The crossed cheque prints two
    // empty word lines "*" and the amount "**"; the euro cheque prints one word line.
    Verrechnungsscheckfelder vLeer;
    vLeer.xEDMEUR.clear();
    Aufzeichnung v;
    VerrechnungsscheckDrucken(v, vLeer, {});
    ASSERT_EQ(v.texte.size(), 3u);
    EXPECT_EQ(v.texte[0].text, "*");
    EXPECT_EQ(v.texte[1].text, "*");
    EXPECT_EQ(v.texte[2].text, "**");
    Euroscheckfelder eLeer;
    eLeer.EWaehrungE.clear();
    Aufzeichnung e;
    EuroscheckDrucken(e, eLeer, {});
    ASSERT_EQ(e.texte.size(), 2u);
    EXPECT_EQ(e.texte[0].text, "*");
    EXPECT_EQ(e.texte[1].text, "**");
}

TEST(Formulare, UnbekannteFormularnummerDrucktNichts) {
    // Unknown numbers, including 0 and negative ones, throw before beginnen is called, so neither
    // a title nor any text is recorded.
    for (int n : {0, 7, 25, -5}) {
        Aufzeichnung a, q;
        auto u = Ueberweisung(n);
        EXPECT_THROW(UeberweisungDrucken(a, u, {}), BereichsFehler) << n;
        EXPECT_THROW(UeberweisungsquittungDrucken(q, u), BereichsFehler) << n;
        EXPECT_TRUE(a.titel.empty() && a.texte.empty());
        EXPECT_TRUE(q.titel.empty() && q.texte.empty());
    }
    try {
        FormularnummerPruefen(7);
        FAIL();
    } catch (const BereichsFehler& f) {
        EXPECT_STREQ(f.what(), "Unbekannte Formularnummer 7; möglich sind 05, 18, 20, 24 und 51. Es wurde nichts gedruckt.");
    }
}

// ---- Receipts ---------------------------------------------------------------------------

// Values end 1 mm before the next column or at a right margin as wide as the left one (15 mm).
TEST(Quittungen, WerteBleibenVorDerNaechstenSpalteUndAufDerSeite) {
    Aufzeichnung a;
    UeberweisungsquittungDrucken(a, Ueberweisung(20));
    // Rooms run from the value column at 600 or 1500 to 10 before the column at 1180, or to the
    // right margin at 1950. For example, the bank code gets 1180 - 10 - 600 = 570.
    const std::map<std::string, int> raum = {
        {"Auftraggeber: Erika Mustermann, Kontonummer: 9876543210", 1950 - 400},
        {"Stadtwerke Musterstadt", 1180 - 10 - 600},
        {"1234567890", 1950 - 1500},
        {"25050180", 1180 - 10 - 600},
        {"Sparkasse Hannover", 1950 - 1500},
        {"1234,56 EUR", 1950 - 600},
        {"Kundennr. 4711", 1950 - 600},
        {"Abschlag März", 1950 - 600},
    };
    for (const auto& t : a.texte) {
        const auto r = raum.find(t.text);
        if (r == raum.end()) {
            // Any text not in the map is a label and is drawn unbounded.
            EXPECT_EQ(t.raum, -1) << "a fixed label: " << t.text;
        } else {
            EXPECT_EQ(t.raum, r->second) << t.text;
        }
        // Receipts use Arial, not the form font.
        EXPECT_EQ(t.schrift.name, "Arial");
    }
    // The date of a number 24 form left in the field stays off the receipt of a 20.
    EXPECT_FALSE(a.finde("010299"));
    EXPECT_FALSE(a.finde("Ausführungsdatum"));

    Aufzeichnung b;
    UeberweisungsquittungDrucken(b, Ueberweisung(51));
    // On a 51 receipt the payer line has no account column, so its value runs to the right margin.
    EXPECT_EQ(b.finde("Erika Mustermann")->raum, 1950 - 600);  // no account column beside it
}

TEST(Quittungen, NummerEinundfuenfzigNenntGutschriftempfaengerUndEinzahler) {
    const auto u = Ueberweisung(51);
    Aufzeichnung a;
    UeberweisungsquittungDrucken(a, u);
    // A 51 receipt names the recipient with the account and prints the payer under "Einzahler:" at
    // 600/-475.
    ASSERT_TRUE(a.finde("Gutschriftempfänger: Stadtwerke Musterstadt, Kontonummer: 1234567890"));
    ASSERT_TRUE(a.finde("Einzahler:"));
    EXPECT_EQ(a.finde("Erika Mustermann")->x, 600);
    EXPECT_EQ(a.finde("Erika Mustermann")->y, -475);
    // For 51 the currency is empty, so the amount is printed alone.
    EXPECT_TRUE(a.finde("1234,56"));  // no trailing blank for the emptied currency
    EXPECT_FALSE(a.finde("Kontonummer:"));
}

}  // namespace
}  // namespace verdalo
