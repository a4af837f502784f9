/*
 * Tests the bookings printout: the column positions SpaltenBerechnen gives for a selection, where
 * page breaks fall, how a recorded preview replays into the same listing, where the start balance
 * goes, how amounts convert to euros, and how the print dialog prepares, stores titles and reports
 * errors. Each test builds an account with Konto, takes its full period with Zeitraum and renders
 * it with Drucken into a DruckListe. That listing is text: one command per line, with
 * tab-separated fields and the command name first. Zerlegen splits it, and Fundstellen,
 * PruefeSeiten and TexteMitSchrift query it. In the listing, y grows upwards from the top edge, so
 * the helpers negate it to get a distance below the top.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/druck_aufzeichnung.h"
#include "platform/druck_liste.h"
#include "programm/buchungen_drucken.h"
#include "reports/buchungsdruck.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// One listing line cut at its tabs; felder[0] is the command name, such as SEITE, TEXT, SCHRIFT,
// STIFT or LINIE.
struct Befehl {
    std::vector<std::string> felder;
};

// Splits the listing first into lines, then each line at its tabs, keeping the order of both.
std::vector<Befehl> Zerlegen(const std::string& liste) {
    std::vector<Befehl> r;
    std::istringstream s(liste);
    for (std::string zeile; std::getline(s, zeile);) {
        Befehl b;
        std::istringstream z(zeile);
        for (std::string f; std::getline(z, f, '\t');) b.felder.push_back(f);
        // std::getline yields no field after a trailing tab, so a TEXT whose text is empty arrives
        // with only four fields; padding it keeps felder[4] valid for every TEXT.
        if (b.felder[0] == "TEXT" && b.felder.size() == 4) b.felder.push_back("");  // an empty text
        r.push_back(b);
    }
    return r;
}

// Prints with the fixed account path "/k/giro.vrd" and default settings unless others are given;
// frueheste is passed through unchanged, separately from the selection's own period.
std::string Drucken(const Kontobuch& k, const Druckauswahl& a, double frueheste, const Einstellungen& e = {}) {
    std::ostringstream aus;
    DruckListe liste(aus);
    BuchungenDrucken(liste, k, a, e, "/k/giro.vrd", frueheste);
    return aus.str();
}

// The y of the first TEXT with that text on each page, as distance below the top.
std::vector<std::pair<int, int>> Fundstellen(const std::string& liste, const std::string& text) {
    std::vector<std::pair<int, int>> r;
    int seite = 0;
    for (const auto& b : Zerlegen(liste)) {
        // A SEITE command carries the number of the page that the following commands draw on, so
        // every later match is counted against it.
        if (b.felder[0] == "SEITE") seite = std::stoi(b.felder[1]);
        // Field 2 is y, which is negative below the top; negating it turns, for example, -200 into
        // a distance of 200.
        if (b.felder[0] == "TEXT" && b.felder[4] == text) r.push_back({seite, -std::stoi(b.felder[2])});
    }
    return r;
}

// One selection of columns, with the x position each shown column of the executed table is
// expected to start at.
struct SpaltenFall {
    const char* name;
    Druckauswahl auswahl;
    std::vector<int> getaetigt;  // every column set, in order
};

// Lists the x of each present column of the executed table in print order, skipping empty
// optionals; with every option off only wertdatum, buchungsart, vorzeichen and betrag remain, as
// in the case {100, 332, 564, 950}.
std::vector<int> Getaetigt(const Druckspalten& s) {
    std::vector<int> r;
    for (auto o : {s.auszug, s.auszugsdatum}) if (o) r.push_back(*o);
    r.push_back(s.wertdatum);
    r.push_back(s.buchungsart);
    for (auto o : {s.absender, s.zweck, s.buchungsdatum}) if (o) r.push_back(*o);
    r.push_back(s.vorzeichen);
    r.push_back(s.betrag);
    if (s.kontostand) r.push_back(*s.kontostand);
    return r;
}

// Starts from a default selection, which shows every column (the "alle" case expects ten
// positions), and clears each named flag through its member pointer.
Druckauswahl Ohne(std::initializer_list<bool Druckauswahl::*> felder) {
    Druckauswahl a;
    for (auto f : felder) a.*f = false;
    return a;
}

TEST(BuchungsdruckSpalten, PositionenNachWahl) {
    const SpaltenFall faelle[] = {
        {"alle", {}, {100, 238, 394, 511, 628, 930, 1394, 1511, 1706, 1930}},
        {"ohne Zweck", Ohne({&Druckauswahl::CBVerwendungszweck}), {100, 285, 493, 649, 805, 1208, 1364, 1624, 1923}},
        {"ohne alles",
         Ohne({&Druckauswahl::CBAuszugsdaten, &Druckauswahl::CBAbsender, &Druckauswahl::CBVerwendungszweck,
               &Druckauswahl::CBBuchungsdatum, &Druckauswahl::CBKontostand}),
         {100, 332, 564, 950}},
    };
    // The case name is streamed into the failure message so a mismatch names its selection.
    for (const auto& f : faelle) EXPECT_EQ(Getaetigt(SpaltenBerechnen(f.auswahl)), f.getaetigt) << f.name;
    // The members ending in 2 are the positions for the planned table, checked here for the
    // default selection.
    const auto s = SpaltenBerechnen({});
    EXPECT_EQ(s.wertdatum2, 100);
    EXPECT_EQ(s.buchungsart2, 255);
    EXPECT_EQ(*s.absender2, 410);
    EXPECT_EQ(*s.zweck2, 811);
    EXPECT_EQ(s.vorzeichen2, 1407);
    EXPECT_EQ(s.betrag2, 1666);
    EXPECT_EQ(*s.kontostand2, 1964);
}

// The start row holds 1000000, which prints as 100,00, and each executed row adds 10000 (1,00) one
// day after the last from 1 Jan 2026. Planned rows take 20000 off, one day apart from 1 Jun 2026.
Programmzustand Konto(int getaetigte, int geplante) {
    Programmzustand z;
    std::vector<TBuchung> s{Satz(SatzStartwert, DatumStartwert, 1000000)};
    for (int i = 0; i < getaetigte; ++i) s.push_back(Satz(SatzGetaetigt, Tag(2026, 1, 1) + i, 10000, '+', 2026, 1));
    for (int i = 0; i < geplante; ++i) s.push_back(Satz(SatzGeplant, Tag(2026, 6, 1) + i, 20000, '-'));
    TabelleSetzen(z, s);
    return z;
}

// Takes the earliest and latest date that ZeitraumErmitteln finds, so the selection covers every
// row of the account.
Druckauswahl Zeitraum(const Kontobuch& k) {
    Druckauswahl a;
    auto z = ZeitraumErmitteln(k);
    a.von = z->frueheste;
    a.bis = z->spaeteste;
    return a;
}

// Every row, sum and total starts at most 2500 below the top; nothing leaves the page.
void PruefeSeiten(const std::string& liste) {
    for (const auto& b : Zerlegen(liste)) {
        if (b.felder[0] == "TEXT") {
            // Distance below the top, as in Fundstellen; the text is streamed into the message to
            // show which entry overflowed.
            const int d = -std::stoi(b.felder[2]);
            EXPECT_LE(d, DruckSchwelle) << b.felder[4];
            EXPECT_GE(d, 0);
        }
        if (b.felder[0] == "LINIE") {
            // A line may reach at most 2970 below the top, and its field 3 must read exactly 2970.
            EXPECT_LE(-std::stoi(b.felder[2]), 2970);
            EXPECT_EQ(b.felder[3], "2970");
        }
    }
}

TEST(BuchungsdruckSeiten, Die45GetaetigteZeileBeginntNeueSeiteMitKopf) {
    auto z = Konto(44, 0);  // with the start balance row 45 rows
    const auto a = Zeitraum(z);
    const auto liste = Drucken(z, a, a.von);
    const auto wert = Fundstellen(liste, "Wert-");
    ASSERT_EQ(wert.size(), 2u);
    // The column head "Wert-" repeats at 200 below the top of page 2, which shows the 45th row
    // forced a new page with its head.
    EXPECT_EQ(wert[1], std::make_pair(2, 200));
    EXPECT_EQ(Fundstellen(liste, "Seite 2").size(), 1u);
    const auto letzte = Fundstellen(liste, DatumText(Tag(2026, 1, 1) + 43));
    ASSERT_FALSE(letzte.empty());  // statement, value and booking date
    // The moved row sits at 350, right under the repeated head, on page 2.
    for (const auto& l : letzte) EXPECT_EQ(l, std::make_pair(2, 350));
    PruefeSeiten(liste);
}

TEST(BuchungsdruckSeiten, SummeUnterDerSchwelleKommtAufNeueSeite) {
    // With 44 rows the page is full to the threshold, so the sum line cannot follow on page 1; it
    // moves to page 2 alone, which gives exactly one page break.
    auto z = Konto(43, 0);  // 44 rows fill the page to 2500
    const auto a = Zeitraum(z);
    const auto liste = Drucken(z, a, a.von);
    const auto summe = Fundstellen(liste, "Summe:");
    ASSERT_EQ(summe.size(), 1u);
    EXPECT_EQ(summe[0].first, 2);
    EXPECT_EQ(Fundstellen(liste, "Seite 2").size(), 1u);
    PruefeSeiten(liste);
}

TEST(BuchungsdruckSeiten, GeplanteTabelleBrichtUmUndWiederholtIhrenKopf) {
    auto z = Konto(30, 60);
    const auto a = Zeitraum(z);
    const auto liste = Drucken(z, a, a.von);
    const auto titel = Fundstellen(liste, DruckTitelStandard2);
    ASSERT_GE(titel.size(), 2u);
    // Each repeated title of the planned table, after the first, starts at 200 below the top of
    // its page; its grand total still appears only once.
    for (std::size_t i = 1; i < titel.size(); ++i) EXPECT_EQ(titel[i].second, 200);
    EXPECT_EQ(Fundstellen(liste, "Gesamtsumme:").size(), 1u);
    PruefeSeiten(liste);
}

TEST(BuchungsdruckSeiten, GeplanteTabelleOhnePlatzBeginntAufNeuerSeite) {
    // 39 executed rows leave page 1 too full for the planned table to begin, so its only title
    // opens page 2.
    auto z = Konto(38, 3);
    const auto a = Zeitraum(z);
    const auto liste = Drucken(z, a, a.von);
    const auto titel = Fundstellen(liste, DruckTitelStandard2);
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel[0], std::make_pair(2, 200));
    EXPECT_EQ(Fundstellen(liste, "Seite 2").size(), 1u);
    PruefeSeiten(liste);
}

// Each text of page `seite` with the font and pen in force where it is drawn.
std::vector<std::string> TexteMitSchrift(const std::string& liste, int seite) {
    std::vector<std::string> r;
    std::string schrift, stift;
    int jetzt = 0;
    for (const auto& b : Zerlegen(liste)) {
        // Font and pen are tracked across the whole listing, including earlier pages, because a
        // page may rely on a font set before it began.
        if (b.felder[0] == "SEITE") jetzt = std::stoi(b.felder[1]);
        if (b.felder[0] == "SCHRIFT") schrift = b.felder[1] + " " + b.felder[2] + " " + b.felder[3];
        if (b.felder[0] == "STIFT") stift = b.felder[1];
        // The skip comes after the state updates so that commands on other pages still change the
        // font and pen in force.
        if (jetzt != seite) continue;
        if (b.felder[0] == "TEXT") r.push_back(schrift + "|" + b.felder[1] + "|" + b.felder[2] + "|" + b.felder[4]);
        if (b.felder[0] == "LINIE") r.push_back("Linie " + stift + "|" + b.felder[1] + "|" + b.felder[2]);
    }
    return r;
}

// The preview keeps the pages and draws one at a time: replayed, they are the printout.
TEST(Druckaufzeichnung, SeitenEinzelnGezeichnetSindDerDruck) {
    auto z = Konto(60, 70);
    const auto a = Zeitraum(z);
    const auto direkt = Drucken(z, a, a.von);

    // A 210 by 297 recording, whose vertical size the test checks as 297, stands in for the
    // preview's page store.
    DruckAufzeichnung aufzeichnung(210, 297);
    BuchungenDrucken(aufzeichnung, z, a, Einstellungen{}, "/k/giro.vrd", a.von);
    ASSERT_EQ(aufzeichnung.seiten(), 4);
    EXPECT_EQ(aufzeichnung.vertsize(), 297);

    // All pages in turn give the same listing.
    std::ostringstream alle;
    DruckListe wieder(alle);
    // Replay opens with the recorded title and separates pages with neueSeite, as direct printing
    // does, so the two listings can be compared byte for byte.
    wieder.beginnen(aufzeichnung.titel());
    for (int s = 0; s < aufzeichnung.seiten(); ++s) {
        if (s > 0) wieder.neueSeite();
        aufzeichnung.seiteZeichnen(s, wieder);
    }
    wieder.beenden();
    EXPECT_EQ(alle.str(), direkt);

    // Any page alone, last first, carries the font and pen in force on it.
    for (int s = aufzeichnung.seiten() - 1; s >= 0; --s) {
        std::ostringstream eine;
        DruckListe einzeln(eine);
        einzeln.beginnen("x");
        aufzeichnung.seiteZeichnen(s, einzeln);
        einzeln.beenden();
        // A page drawn alone is page 1 of its own listing, so it is compared with page s + 1 of
        // the direct printout.
        EXPECT_EQ(TexteMitSchrift(eine.str(), 1), TexteMitSchrift(direkt, s + 1)) << "Seite " << s + 1;
    }
    // A page that is not there draws nothing.
    std::ostringstream nichts;
    DruckListe leer(nichts);
    // Both an index one past the end and -1 must be ignored.
    aufzeichnung.seiteZeichnen(aufzeichnung.seiten(), leer);
    aufzeichnung.seiteZeichnen(-1, leer);
    EXPECT_TRUE(nichts.str().empty());
}

TEST(BuchungsdruckStartwert, OhneBuchungsdatumLinksVomVorzeichen) {
    auto z = Konto(1, 0);
    auto a = Zeitraum(z);
    a.CBBuchungsdatum = false;
    const auto s = SpaltenBerechnen(a);
    const auto liste = Drucken(z, a, a.von);
    for (const auto& b : Zerlegen(liste))
        if (b.felder[0] == "TEXT" && b.felder[4] == "Startwert:") {
            // The label's x equals vorzeichen minus s.h, which puts it left of the sign column and
            // right of the purpose column.
            EXPECT_EQ(std::stoi(b.felder[1]), s.vorzeichen - s.h);
            EXPECT_LT(std::stoi(b.felder[1]), s.vorzeichen);
            EXPECT_GT(std::stoi(b.felder[1]), *s.zweck);
        }
    EXPECT_EQ(Fundstellen(liste, "Startwert:").size(), 1u);
}

TEST(BuchungsdruckStartwert, NurAbDemFruehestenWertdatumAberImmerImKontostand) {
    auto z = Konto(2, 0);
    auto a = Zeitraum(z);
    const double frueheste = a.von;
    // Printing starts a day later than the earliest value date, yet frueheste still passes the
    // real start, so the start row and the 1 Jan row are left out while the balance keeps them.
    a.von = Tag(2026, 1, 2);
    const auto liste = Drucken(z, a, frueheste);
    EXPECT_TRUE(Fundstellen(liste, "Startwert:").empty());
    EXPECT_TRUE(Fundstellen(liste, "01.01.2026").empty());
    // start 100,00 + 1,00 + 1,00; the sum covers only the printed row
    EXPECT_EQ(Fundstellen(liste, "102,00 DM").size(), 1u);
    EXPECT_EQ(Fundstellen(liste, "1,00 DM").size(), 3u);  // amount, sum, grand total
}

TEST(BuchungsdruckWaehrung, EuroTeiltJedenBetragDurchDenKurs) {
    Programmzustand z;
    // 19558300 is 1.955,83 DM and 39116600 is 3.911,66 DM; divided by the fixed rate 1,95583 these
    // give 1.000,00 and 2.000,00 EUR, and a balance of 3.000,00 EUR.
    TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 19558300),
                      Satz(SatzGetaetigt, Tag(2026, 3, 1), 39116600, '+')});
    auto a = Zeitraum(z);
    a.RBEUR = true;
    const auto liste = Drucken(z, a, a.von);
    EXPECT_EQ(Fundstellen(liste, "3.000,00 EUR").size(), 3u);  // balance, sum, grand total
    EXPECT_EQ(Fundstellen(liste, "2.000,00 EUR").size(), 1u);
    EXPECT_TRUE(Fundstellen(liste, "2.000,00 DM").empty());
}

TEST(BuchungsdruckDialog, OhneTabelleFehler132UndNichtsGedruckt) {
    Testumgebung t;
    t.zustand.Kontodatei = t.verzeichnis.datei("giro.vrd");
    TabelleSetzen(t.zustand, {Satz(SatzGetaetigt, Tag(2026, 1, 1), 100)});
    Druckauswahl a;
    // The state captured while preparing is handed to DruckdialogOk, so it must come from the same
    // account and environment.
    const auto start = DruckdialogVorbereiten(t.zustand, t.umgebung, a);
    // Neither the executed table (CBG) nor the planned table (CBZ) is chosen, so there is nothing
    // to print.
    a.CBG = a.CBZ = false;
    std::ostringstream aus;
    DruckListe liste(aus);
    EXPECT_FALSE(DruckdialogOk(t.zustand, t.umgebung, a, start, liste));
    ASSERT_EQ(t.plattform.fehler.size(), 1u);
    EXPECT_EQ(t.plattform.fehler[0].nummer, 132);
    EXPECT_EQ(t.plattform.fehler[0].text, "Keine Tabelle zum Drucken ausgewählt");
    EXPECT_TRUE(aus.str().empty());
}

TEST(BuchungsdruckDialog, TitelWerdenJeKontoGemerktUndGelesen) {
    Testumgebung t;
    t.zustand.Kontodatei = t.verzeichnis.datei("giro.vrd");
    Druckauswahl a;
    DruckdialogVorbereiten(t.zustand, t.umgebung, a);
    EXPECT_EQ(a.titel1, DruckTitelStandard1);
    a.titel1 = "Girokonto 2026";
    // Titles are stored under the account file, so a fresh selection for the same account reads
    // titel1 back while titel2 keeps its default.
    EXPECT_TRUE(DrucktitelMerken(t.zustand, t.umgebung, a));
    Druckauswahl b;
    DruckdialogVorbereiten(t.zustand, t.umgebung, b);
    EXPECT_EQ(b.titel1, "Girokonto 2026");
    EXPECT_EQ(b.titel2, DruckTitelStandard2);
    EXPECT_TRUE(t.plattform.fehler.empty());
}

TEST(BuchungsdruckDialog, DefekterSpeicherFehler131BeimZeigenUnd133BeimMerken) {
    Testumgebung t;
    const auto datei = t.verzeichnis.pfad() / "kaputt.sqlite3";
    // 4096 bytes of 'x' are no valid SQLite database, so every access through the registry built
    // on it fails.
    Schreiben(datei.string(), std::vector<std::uint8_t>(4096, 'x'));
    Registry defekt(datei);
    // Only the registry is swapped; the platform stays t.plattform, so both errors are recorded
    // where the test reads them.
    Umgebung u{defekt, t.plattform, t.uhr, t.umgebung.pfade};
    t.zustand.Kontodatei = t.verzeichnis.datei("giro.vrd");
    Druckauswahl a;
    a.titel1 = "Vorher";
    DruckdialogVorbereiten(t.zustand, u, a);
    // A failed read leaves the title the caller already had.
    EXPECT_EQ(a.titel1, "Vorher");
    EXPECT_FALSE(DrucktitelMerken(t.zustand, u, a));
    ASSERT_EQ(t.plattform.fehler.size(), 2u);
    EXPECT_EQ(t.plattform.fehler[0].nummer, 131);
    EXPECT_EQ(t.plattform.fehler[0].text, "Registry-Fehler");
    EXPECT_EQ(t.plattform.fehler[1].nummer, 133);
    EXPECT_EQ(t.plattform.fehler[1].text, "Registry Fehler");
}

TEST(BuchungsdruckDialog, EinstellungenNehmenSpaltenWegAberNieDieGeplanteTabelle) {
    Testumgebung t;
    // Turning off statement dates and the balance total removes those columns from the selection;
    // CBZ stays checked even with TabGepan off, which is reported only through start.TabGepan.
    t.zustand.einstellungen.AuszugsdatAn = false;
    t.zustand.einstellungen.SummeBD = false;
    t.zustand.einstellungen.TabGepan = false;
    Druckauswahl a;
    const auto start = DruckdialogVorbereiten(t.zustand, t.umgebung, a);
    EXPECT_FALSE(a.CBAuszugsdaten);
    EXPECT_FALSE(a.CBKontostand);
    EXPECT_TRUE(a.CBAbsender);
    EXPECT_TRUE(a.CBZ);
    EXPECT_FALSE(start.TabGepan);
}

}  // namespace
}  // namespace verdalo
