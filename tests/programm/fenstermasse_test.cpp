#include "programm/fenstermasse.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

TEST(Fenstergroesse, OhneGespeicherteGroesseZweiDrittelDesBildschirms) {
    struct Fall {
        Fenstergroesse bildschirm;
        int breite, hoehe;
    };
    const Fall faelle[] = {
        {{1280, 1024}, 853, 682},
        {{1366, 768}, 910, 525},   // two thirds of the height would be below 525
        {{1920, 1050}, 1280, 700},
        {{1024, 768}, 750, 525},
        {{800, 480}, 750, 480},    // a small screen: never beyond it
        {{640, 400}, 640, 400},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.bildschirm.breite) + "x" + std::to_string(f.bildschirm.hoehe));
        const Fenstergroesse g = StartFenstergroesse(Fenstergroesse{}, f.bildschirm);
        EXPECT_EQ(g.breite, f.breite);
        EXPECT_EQ(g.hoehe, f.hoehe);
        EXPECT_FALSE(g.gespeichert);
    }
}

TEST(Fenstergroesse, GespeicherteGroesseGiltInnerhalbDesBildschirms) {
    struct Fall {
        Fenstergroesse gespeichert, bildschirm;
        int breite, hoehe;
    };
    const Fall faelle[] = {
        {{600, 400, true}, {1280, 1024}, 600, 400},   // smaller than the default: still the user's
        {{900, 600, true}, {1280, 1024}, 900, 600},
        {{1366, 742, true}, {1280, 1024}, 1280, 742},  // from a wider screen
        {{1280, 1024, true}, {1366, 768}, 1280, 768},  // a maximised window of another screen
    };
    for (const Fall& f : faelle) {
        const Fenstergroesse g = StartFenstergroesse(f.gespeichert, f.bildschirm);
        EXPECT_EQ(g.breite, f.breite);
        EXPECT_EQ(g.hoehe, f.hoehe);
        EXPECT_TRUE(g.gespeichert);
    }
}

TEST(Fenstergroesse, ProgrammStartenSagtObEineGroesseGespeichertIst) {
    Testumgebung t;
    EXPECT_FALSE(ProgrammStarten(t.zustand, t.umgebung).gespeichert);
    t.registry.schreiben(HauptSchluessel, "Hoehe", Registrywert::Zahl(640));
    Programmzustand z;
    const Fenstergroesse g = ProgrammStarten(z, t.umgebung);
    EXPECT_TRUE(g.gespeichert);
    EXPECT_EQ(g.breite, 750);
    EXPECT_EQ(g.hoehe, 640);
}

TEST(Fenstergroesse, TitelBrauchtPlatzNebenDenKnoepfenDerTitelleiste) {
    EXPECT_GT(TitelMindestbreite(100), 100 + 100);
    EXPECT_EQ(TitelMindestbreite(200) - TitelMindestbreite(100), 100);
}

// The executed grid with its default widths: numbers, dates, type, two texts, sign,
// amount and balance.
std::vector<Spaltenbedarf> Getaetigt(int betragInhalt = 90) {
    return {{64, 78, false},  {75, 96, false},  {100, 78, false},  {50, 40, false}, {150, 120, true},
            {150, 118, true}, {25, 20, false}, {100, betragInhalt, false}, {100, 90, false}};
}

int Summe(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

TEST(Spalteneinpassung, FreierPlatzGehtAnDieTexte) {
    const auto s = Getaetigt();
    const Spalteneinpassung e = SpaltenEinpassen(s, 1149);
    ASSERT_EQ(e.breiten.size(), s.size());
    EXPECT_EQ(Summe(e.breiten), 1149);
    // The others keep their stored width, or what their content needs when that is more.
    EXPECT_EQ(e.breiten[0], 78);
    EXPECT_EQ(e.breiten[1], 96);
    EXPECT_EQ(e.breiten[2], 100);
    EXPECT_EQ(e.breiten[7], 100);
    // 1149 - 549 (the others) = 600, half each.
    EXPECT_EQ(e.breiten[4], 300);
    EXPECT_EQ(e.breiten[5], 300);
    EXPECT_EQ(e.mindestbreite, 78 + 96 + 78 + 40 + 120 + 118 + 20 + 90 + 90);
}

TEST(Spalteneinpassung, FreierPlatzNachDemVerhaeltnisDerGespeichertenBreiten) {
    std::vector<Spaltenbedarf> s = {{100, 60, false}, {100, 50, true}, {300, 50, true}};
    const Spalteneinpassung e = SpaltenEinpassen(s, 900);
    EXPECT_EQ(e.breiten, (std::vector<int>{100, 200, 600}));
}

TEST(Spalteneinpassung, BeiPlatzmangelZuerstWasAndereSpaltenNichtBrauchen) {
    const auto s = Getaetigt();
    // The stored widths (or the content, where wider) need 849; the columns give up their
    // spare room first.
    Spalteneinpassung e = SpaltenEinpassen(s, 820);
    EXPECT_EQ(Summe(e.breiten), 820);
    EXPECT_EQ(e.breiten[4], 150);
    EXPECT_EQ(e.breiten[5], 150);
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_GE(e.breiten[i], s[i].inhalt) << i;

    // Then the texts, down to their minimum; every column stays readable.
    e = SpaltenEinpassen(s, 760);
    EXPECT_EQ(Summe(e.breiten), 760);
    EXPECT_LT(e.breiten[4], 150);
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_GE(e.breiten[i], s[i].inhalt) << i;
        if (i != 4 && i != 5) {
            EXPECT_EQ(e.breiten[i], s[i].inhalt) << i;
        }
    }
}

TEST(Spalteneinpassung, UnterDerMindestbreiteBleibtJedeSpalteLesbar) {
    const auto s = Getaetigt();
    const Spalteneinpassung e = SpaltenEinpassen(s, 300);
    EXPECT_EQ(Summe(e.breiten), e.mindestbreite);
    EXPECT_EQ(e.breiten[4], 120);
    EXPECT_EQ(e.breiten[5], 118);
}

TEST(Spalteneinpassung, BetraegeWerdenNieAbgeschnitten) {
    // "100.000,00 DM = 51.129,19 EUR" is wider than the stored 100.
    const auto s = Getaetigt(190);
    for (int breite : {1200, 900, 700}) {
        const Spalteneinpassung e = SpaltenEinpassen(s, breite);
        EXPECT_GE(e.breiten[7], 190) << breite;
    }
}

TEST(Spalteneinpassung, TexteHabenEineMindestbreite) {
    std::vector<Spaltenbedarf> s = {{50, 40, false}, {20, 10, true}};
    const Spalteneinpassung e = SpaltenEinpassen(s, 60);
    EXPECT_EQ(e.breiten[1], MindestbreiteTextspalte);
    EXPECT_EQ(e.mindestbreite, 40 + MindestbreiteTextspalte);
}

TEST(Spalteneinpassung, OhneTextspalteNimmtDieLetzteDenRest) {
    std::vector<Spaltenbedarf> s = {{50, 40, false}, {60, 10, false}};
    EXPECT_EQ(SpaltenEinpassen(s, 200).breiten, (std::vector<int>{50, 150}));
}

TEST(Spalteneinpassung, DieGezogeneSpalteBehaeltIhreBreite) {
    auto s = Getaetigt();
    // The user widened "Absender/Empfänger" to 300: the purpose gives way.
    s[4].gewuenscht = 300;
    Spalteneinpassung e = SpaltenEinpassen(s, 1100, 4);
    EXPECT_EQ(e.breiten[4], 300);
    EXPECT_EQ(e.breiten[5], 1100 - 549 - 300);
    EXPECT_EQ(Summe(e.breiten), 1100);

    // The amount widened: the texts share the rest.
    s = Getaetigt();
    s[7].gewuenscht = 200;
    e = SpaltenEinpassen(s, 1149, 7);
    EXPECT_EQ(e.breiten[7], 200);
    EXPECT_EQ(e.breiten[4], 250);
    EXPECT_EQ(e.breiten[5], 250);

    // Where room is short, the other free text gives way before the other columns do.
    s = Getaetigt();
    s[5].gewuenscht = 250;
    e = SpaltenEinpassen(s, 949, 5);  // exactly what the stored widths want
    s[4].gewuenscht = 190;            // the user widens the sender by 40
    e = SpaltenEinpassen(s, 949, 4);
    EXPECT_EQ(e.breiten[4], 190);
    EXPECT_EQ(e.breiten[5], 210);
    EXPECT_EQ(e.breiten[2], 100);
    EXPECT_EQ(e.breiten[8], 100);

    // Never so wide that the others lose their minimum.
    s = Getaetigt();
    s[4].gewuenscht = 2000;
    e = SpaltenEinpassen(s, 1100, 4);
    EXPECT_EQ(Summe(e.breiten), 1100);
    EXPECT_EQ(e.breiten[5], 118);
    EXPECT_EQ(e.breiten[4], 1100 - (e.mindestbreite - 120));
}

TEST(Spalteneinpassung, DehnbarSindDieBeidenTextspalten) {
    EXPECT_TRUE(SpalteDehnbar("Absender/Empfänger"));
    EXPECT_TRUE(SpalteDehnbar("Verwendungszweck"));
    for (const char* t : {"Auszugsnr.", "Wertdatum", "Art", "+/-", "Betrag", "Kontostand"}) EXPECT_FALSE(SpalteDehnbar(t));
}

}  // namespace
}  // namespace verdalo
