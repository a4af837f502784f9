/*
 * Converts an old account into one new .vrd file with the same base name. The old account is a
 * main file with a lowercase .kb name plus a companion whose name adds a 2. The tests write the
 * old formats byte by byte and decode the result: main records come first, then planned ones, and
 * the old files are renamed to .old and .bak. The cases cover field transfer, the start-record
 * rule, invalid dates, missing and existing files, the 2500-booking limit, corrupted text lengths
 * and rollback of failed renames. Every refusal compares the whole folder before and after.
 */
#include "import/altdatei.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ledger/buchung.h"
#include "basis/bytes.h"
#include "basis/fehler.h"
#include "platform/atomare_datei.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using test::Lesen;
using test::Schreiben;
using test::Tag;

// Zeros or impossible combinations convert to a null date.
struct AltDatum {
    std::uint16_t tag = 0, monat = 0, jahr = 0;
};

// The old formats, written here byte by byte as the earlier program did.
struct AltBuchung {
    std::uint16_t jahr = 0;
    std::uint8_t nr = 0;
    AltDatum auszug, wert, buchung;
    std::string art, absender, zweck;  // Windows-1252
    char zeichen = '+';
    // Written as eight bytes and carried into the new record unchanged.
    std::int64_t betrag = 0;
};

struct AltPlanung {
    AltDatum wert;
    std::string art, absender, zweck;
    char zeichen = '+';
    std::int64_t betrag = 0;
};

// Six bytes: day, month and year, two bytes each, in that order.
void DatumSchreiben(std::uint8_t* p, const AltDatum& d) {
    bytes::SchreibeU16(p, d.tag);
    bytes::SchreibeU16(p + 2, d.monat);
    bytes::SchreibeU16(p + 4, d.jahr);
}

// Length byte, then the text with every non-blank byte c stored as (523 - c) mod 256.
void TextSchreiben(std::uint8_t* p, const std::string& text) {
    // The length byte is written as given. A text longer than the gap to the next field would
    // overwrite that field, so callers stay within each slot.
    p[0] = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<std::uint8_t>(text[i]);
        // Blanks are stored unchanged; for 'M' (77) the substitution gives (523 − 77) mod 256 =
        // 190.
        p[1 + i] = c == 0x20 ? c : static_cast<std::uint8_t>((523 - c) % 256);
    }
}

// Each main record is 116 bytes. It holds the year at 0, the number at 2, the statement and value
// dates at 4 and 10, and the type, sender and purpose texts at 16, 22 and 48. The booking date is
// at 100, the sign at 106 and the amount at 108. The gaps between the text offsets leave room for
// a length byte plus 5, 25 and 51 characters.
std::vector<std::uint8_t> Hauptdatei(const std::vector<AltBuchung>& saetze) {
    std::vector<std::uint8_t> d(saetze.size() * 116, 0xCC);  // padding is not significant
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        std::uint8_t* s = &d[i * 116];
        const AltBuchung& a = saetze[i];
        bytes::SchreibeU16(s, a.jahr);
        s[2] = a.nr;
        DatumSchreiben(s + 4, a.auszug);
        DatumSchreiben(s + 10, a.wert);
        TextSchreiben(s + 16, a.art);
        TextSchreiben(s + 22, a.absender);
        TextSchreiben(s + 48, a.zweck);
        DatumSchreiben(s + 100, a.buchung);
        s[106] = static_cast<std::uint8_t>(a.zeichen);
        bytes::SchreibeI64(s + 108, a.betrag);
    }
    return d;
}

// Planned records are 100 bytes with no statement data and no booking date. They hold the value
// date at 0, the texts at 6, 12 and 38, the sign at 89 and the amount at 92; the purpose has room
// for 50 characters.
std::vector<std::uint8_t> Planungsdatei(const std::vector<AltPlanung>& saetze) {
    std::vector<std::uint8_t> d(saetze.size() * 100, 0xCC);
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        std::uint8_t* s = &d[i * 100];
        const AltPlanung& a = saetze[i];
        DatumSchreiben(s, a.wert);
        TextSchreiben(s + 6, a.art);
        TextSchreiben(s + 12, a.absender);
        TextSchreiben(s + 38, a.zweck);
        s[89] = static_cast<std::uint8_t>(a.zeichen);
        bytes::SchreibeI64(s + 92, a.betrag);
    }
    return d;
}

// Decodes the new account file into plain records.
std::vector<TBuchung> Kontodatei(const std::string& pfad) {
    auto d = Lesen(pfad);
    // A size that is not a whole number of records fails here, and the loop drops any trailing
    // bytes.
    EXPECT_EQ(d.size() % SatzGroesse, 0u);
    std::vector<TBuchung> v;
    for (std::size_t i = 0; i + SatzGroesse <= d.size(); i += SatzGroesse) {
        TBuchung b = SatzDekodieren(&d[i]);
        // Turns the stored texts back into plain ones so they compare with the strings that were
        // written.
        TexteVerwuerfeln(b);
        v.push_back(b);
    }
    return v;
}

AltBuchung Getaetigt(std::int64_t betrag, const std::string& zweck = "Miete") {
    AltBuchung a;
    a.jahr = 1998;
    a.nr = 3;
    a.auszug = a.wert = a.buchung = {15, 6, 1998};
    // The literal is split in two so that the hex escape does not swallow the B.
    a.art = "\xDC" "B";
    a.absender = "Vermieter";
    a.zweck = zweck;
    a.betrag = betrag;
    return a;
}

AltPlanung Geplant(std::int64_t betrag) {
    AltPlanung p;
    p.wert = {1, 7, 1998};
    p.art = "BAR";
    p.absender = "Kasse";
    p.zweck = "Einkauf";
    p.zeichen = '-';
    p.betrag = betrag;
    return p;
}

// kb2 is kb with a 2 appended, the name the conversion looks for. old and bak are where the main
// file and the companion end up.
class AltDateiTest : public ::testing::Test {
protected:
    test::TempVerzeichnis tmp;
    std::string kb = tmp.datei("Haus.kb");
    std::string kb2 = tmp.datei("Haus.kb2");
    std::string vrd = tmp.datei("Haus.vrd");
    std::string old = tmp.datei("Haus.old");
    std::string bak = tmp.datei("Haus.bak");

    void AlteDateien(const std::vector<AltBuchung>& haupt, const std::vector<AltPlanung>& geplant) {
        Schreiben(kb, Hauptdatei(haupt));
        Schreiben(kb2, Planungsdatei(geplant));
    }

    // Every file of the folder with its content, to prove that a refusal changed nothing.
    std::map<std::string, std::vector<std::uint8_t>> Bestand() const {
        std::map<std::string, std::vector<std::uint8_t>> m;
        for (const auto& e : std::filesystem::directory_iterator(tmp.pfad()))
            m[e.path().filename().string()] = Lesen(e.path().string());
        return m;
    }

    // Names only, for checking which files a conversion leaves behind.
    std::set<std::string> Namen() const {
        std::set<std::string> s;
        for (const auto& [name, inhalt] : Bestand()) s.insert(name);
        return s;
    }
};

// 12 + 3 = 15 records of 140 bytes give 2100 bytes. The old main content must reappear in .old and
// the companion's content in .bak.
TEST_F(AltDateiTest, HauptUndBegleitdateiWerdenZuEinerKontodatei) {
    std::vector<AltBuchung> haupt;
    for (int i = 1; i <= 12; ++i) haupt.push_back(Getaetigt(i * 10000));
    std::vector<AltPlanung> geplant;
    for (int i = 1; i <= 3; ++i) geplant.push_back(Geplant(i * 1000));
    AlteDateien(haupt, geplant);
    auto altInhalt = Lesen(kb), begleitInhalt = Lesen(kb2);

    // The conversion returns the path of the new file.
    EXPECT_EQ(AltDateiKonvertieren(kb), vrd);

    EXPECT_EQ(Namen(), (std::set<std::string>{"Haus.vrd", "Haus.old", "Haus.bak"}));
    EXPECT_EQ(std::filesystem::file_size(vrd), 2100u);
    EXPECT_EQ(Lesen(old), altInhalt);
    EXPECT_EQ(Lesen(bak), begleitInhalt);
    auto saetze = Kontodatei(vrd);
    ASSERT_EQ(saetze.size(), 15u);
    // Main records first, planned ones after them, each in file order.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(saetze[i].Satzart, SatzGetaetigt);
        EXPECT_EQ(saetze[i].Betrag, (i + 1) * 10000);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(saetze[12 + i].Satzart, SatzGeplant);
        EXPECT_EQ(saetze[12 + i].Betrag, (i + 1) * 1000);
    }
}

TEST_F(AltDateiTest, FelderWerdenUebernommen) {
    AltBuchung a;
    a.jahr = 1998;
    a.nr = 200;
    a.auszug = {31, 12, 1998};
    a.wert = {30, 12, 1998};
    a.buchung = {2, 1, 1999};
    a.art = "\xDC" "B";
    a.absender = "Hausverwaltung Meier GmbH";  // 25, the old capacity
    a.zweck = "Miete M\xE4rz";
    a.zeichen = '-';
    a.betrag = 0x0003040506070809;  // distinct bytes pin the byte order, within the amount bound
    AltPlanung p;
    p.wert = {15, 1, 1999};
    p.art = "LAS";
    p.absender = "Stadtwerke";
    p.zweck = "Strom \x80 Abschlag";
    p.zeichen = '+';
    // A planned amount of -15000 with a '+' sign is copied as it stands; the sign is not applied
    // to the amount.
    p.betrag = -15000;
    AlteDateien({a}, {p});

    AltDateiKonvertieren(kb);

    TBuchung erwartet;
    erwartet.Satzart = SatzGetaetigt;
    erwartet.Auszugsjahr = 1998;
    erwartet.Auszugsnr = 200;
    erwartet.Auszugsdatum = Tag(1998, 12, 31);
    erwartet.Wertdatum = Tag(1998, 12, 30);
    erwartet.Buchungsdatum = Tag(1999, 1, 2);
    erwartet.Buchungsart.setzen("\xDC" "B");
    erwartet.Absender.setzen("Hausverwaltung Meier GmbH");
    erwartet.Verwendungszweck.setzen("Miete M\xE4rz");
    erwartet.SollHaben = '-';
    erwartet.Betrag = 0x0003040506070809;
    // A planned record has no statement data and no booking date: those stay free.
    TBuchung geplant = FreierSatz();
    geplant.Satzart = SatzGeplant;
    geplant.Wertdatum = Tag(1999, 1, 15);
    geplant.Buchungsart.setzen("LAS");
    geplant.Absender.setzen("Stadtwerke");
    geplant.Verwendungszweck.setzen("Strom \x80 Abschlag");
    geplant.SollHaben = '+';
    geplant.Betrag = -15000;
    EXPECT_EQ(Kontodatei(vrd), (std::vector<TBuchung>{erwartet, geplant}));

    // On disk the amount keeps its bytes and the texts are substituted again.
    auto d = Lesen(vrd);
    // The first record's amount occupies bytes 132 to 139, lowest byte first.
    EXPECT_EQ(std::vector<std::uint8_t>(d.begin() + 132, d.begin() + 140),
              (std::vector<std::uint8_t>{9, 8, 7, 6, 5, 4, 3, 0}));
    // The purpose length byte sits at 66, and "Miete M\xE4rz" has 10 bytes. The blank at index 5
    // lands on byte 72 unchanged, while \xE4 at index 7 lands on byte 74, substituted.
    EXPECT_EQ(d[66], 10);
    EXPECT_EQ(d[67], (523 - 'M') % 256);
    EXPECT_EQ(d[72], 0x20);
    EXPECT_EQ(d[74], (523 - 0xE4) % 256);
}

// Only a purpose equal to "STARTWERT", matching case and length, makes a start record. That record
// has its purpose and sender emptied while type and amount stay; every other spelling stays an
// ordinary booking.
TEST_F(AltDateiTest, NurGenauSTARTWERTIstDerStartwert) {
    struct Fall {
        std::string zweck;
        std::uint8_t satzart;
    };
    for (const Fall& f : {Fall{"STARTWERT", SatzStartwert}, Fall{"Startwert", SatzGetaetigt},
                          Fall{"STARTWERT ", SatzGetaetigt}, Fall{"STARTWERTE", SatzGetaetigt}}) {
        SCOPED_TRACE(f.zweck);
        test::TempVerzeichnis ordner;
        std::string pfad = ordner.datei("Konto.kb");
        Schreiben(pfad, Hauptdatei({Getaetigt(500000, f.zweck)}));
        // An empty companion adds no planned records.
        Schreiben(pfad + "2", {});
        auto saetze = Kontodatei(AltDateiKonvertieren(pfad));
        ASSERT_EQ(saetze.size(), 1u);
        const TBuchung& b = saetze[0];
        EXPECT_EQ(b.Satzart, f.satzart);
        bool start = f.satzart == SatzStartwert;
        EXPECT_EQ(b.Verwendungszweck.text(), start ? "" : f.zweck);
        EXPECT_EQ(b.Absender.text(), start ? "" : "Vermieter");
        EXPECT_EQ(b.Buchungsart.text(), "\xDC" "B");
        EXPECT_EQ(b.Betrag, 500000);
    }
}

// Impossible dates (all zero, 30 February, month 13) become 0.0, while 29 February 2000 is kept,
// and 1 January 1960 is pinned to 21916.0 directly. Only the value date varies, so the statement
// date must stay 15.6.1998 in every row.
TEST_F(AltDateiTest, UngueltigesDatumWirdNull) {
    struct Fall {
        AltDatum alt;
        double neu;
    };
    const std::vector<Fall> faelle = {
        {{0, 0, 0}, 0.0},           {{30, 2, 1999}, 0.0},  {{1, 13, 1998}, 0.0},
        {{29, 2, 2000}, Tag(2000, 2, 29)}, {{1, 1, 1960}, 21916.0},
    };
    std::vector<AltBuchung> haupt;
    for (const Fall& f : faelle) {
        AltBuchung a = Getaetigt(1);
        a.wert = f.alt;
        haupt.push_back(a);
    }
    AlteDateien(haupt, {});
    auto saetze = Kontodatei(AltDateiKonvertieren(kb));
    ASSERT_EQ(saetze.size(), faelle.size());
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(saetze[i].Wertdatum, faelle[i].neu) << "Fall " << i;
        EXPECT_EQ(saetze[i].Auszugsdatum, Tag(1998, 6, 15)) << "Fall " << i;
    }
}

// An empty companion is still renamed to .bak, now 0 bytes, and two records give 280 bytes.
TEST_F(AltDateiTest, LeereBegleitdateiWandeltNurDieHauptdatei) {
    AlteDateien({Getaetigt(1), Getaetigt(2)}, {});
    AltDateiKonvertieren(kb);
    EXPECT_EQ(Namen(), (std::set<std::string>{"Haus.vrd", "Haus.old", "Haus.bak"}));
    EXPECT_EQ(std::filesystem::file_size(vrd), 280u);
    EXPECT_EQ(std::filesystem::file_size(bak), 0u);
}

// Whichever old file is missing, the error names it and nothing is created or renamed.
TEST_F(AltDateiTest, FehlendeDateiBrichtVorDemSchreibenAb) {
    for (bool hauptFehlt : {false, true}) {
        SCOPED_TRACE(hauptFehlt ? "Hauptdatei fehlt" : "Begleitdatei fehlt");
        test::TempVerzeichnis ordner;
        std::string pfad = ordner.datei("Haus.kb");
        std::string fehlend = hauptFehlt ? pfad : pfad + "2";
        Schreiben(hauptFehlt ? pfad + "2" : pfad, hauptFehlt ? Planungsdatei({Geplant(1)})
                                                             : Hauptdatei({Getaetigt(1)}));
        try {
            AltDateiKonvertieren(pfad);
            FAIL() << "umgewandelt ohne " << fehlend;
        } catch (const DateiFehler& f) {
            // The message must contain the missing path in the form DateiText gives it.
            EXPECT_NE(std::string(f.what()).find(DateiText(fehlend)), std::string::npos) << f.what();
        }
        // Only the one old file is there, untouched.
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(ordner.pfad()))
            namen.push_back(e.path().filename().string());
        EXPECT_EQ(namen, std::vector<std::string>{hauptFehlt ? "Haus.kb2" : "Haus.kb"});
    }
}

// Each run starts from an emptied folder. An existing .vrd, .old or .bak stops the conversion with
// "existiert bereits" and leaves every file, the foreign one included, byte for byte as before.
TEST_F(AltDateiTest, VorhandenesZielWirdNieUeberschrieben) {
    for (const char* ziel : {"Haus.vrd", "Haus.old", "Haus.bak"}) {
        SCOPED_TRACE(ziel);
        std::filesystem::remove_all(tmp.pfad());
        std::filesystem::create_directory(tmp.pfad());
        AlteDateien({Getaetigt(1)}, {Geplant(2)});
        Schreiben(tmp.datei(ziel), {'f', 'r', 'e', 'm', 'd'});
        auto vorher = Bestand();
        try {
            AltDateiKonvertieren(kb);
            FAIL() << "trotz vorhandener Datei umgewandelt";
        } catch (const DateiFehler& f) {
            std::string text = f.what();
            EXPECT_NE(text.find(DateiText(tmp.datei(ziel)) + " existiert bereits"), std::string::npos) << text;
        }
        EXPECT_EQ(Bestand(), vorher);
    }
}

// The converted account must open, so it holds at most 2500 bookings.
TEST_F(AltDateiTest, HoechstensSovieleSaetzeWieEinKontoAufnimmt) {
    struct Fall {
        std::size_t haupt, geplant;
        bool erlaubt;
    };
    // 1500 + 1001 shows that main and planned records count together, and 1500 + 1000 = 2500 is
    // exactly the limit. The new file then holds 2500 × 140 bytes.
    for (const Fall& f : {Fall{10001, 0, false}, Fall{2501, 0, false}, Fall{0, 2501, false},
                          Fall{1500, 1001, false}, Fall{1500, 1000, true}}) {
        SCOPED_TRACE(std::to_string(f.haupt) + " + " + std::to_string(f.geplant));
        std::filesystem::remove_all(tmp.pfad());
        std::filesystem::create_directory(tmp.pfad());
        // All-zero records: empty texts, zero dates, zero amounts.
        Schreiben(kb, std::vector<std::uint8_t>(f.haupt * 116, 0));
        Schreiben(kb2, std::vector<std::uint8_t>(f.geplant * 100, 0));
        auto vorher = Bestand();
        if (f.erlaubt) {
            AltDateiKonvertieren(kb);
            EXPECT_EQ(std::filesystem::file_size(vrd), 2500u * 140u);
        } else {
            try {
                AltDateiKonvertieren(kb);
                FAIL() << "umgewandelt";
            } catch (const BereichsFehler& e) {
                const std::string text = e.what();
                EXPECT_NE(text.find(std::to_string(f.haupt + f.geplant)), std::string::npos) << text;
                // Above 10000 records the message is checked only for the count, not for
                // "höchstens 2500".
                if (f.haupt + f.geplant <= 10000) {
                    EXPECT_NE(text.find("höchstens 2500"), std::string::npos) << text;
                }
            }
            EXPECT_EQ(Bestand(), vorher);
        }
    }
}

// Each case corrupts a length byte in the second record: a type length of 6 exceeds the 5 that fit
// at 16, a sender length of 26 exceeds the 25 at 22, and a planned purpose length of 51 exceeds
// the 50 at 38. Each is reported as "Buchung 2", counted from 1, with the file it came from, and
// the folder stays unchanged.
TEST_F(AltDateiTest, BeschaedigteTextlaengeWirdGemeldet) {
    struct Fall {
        bool hauptdatei;
        std::size_t stelle;  // length byte within the second record
        std::uint8_t laenge;
    };
    for (const Fall& f : {Fall{true, 16, 6}, Fall{true, 22, 26}, Fall{false, 38, 51}}) {
        SCOPED_TRACE(std::to_string(f.stelle));
        std::filesystem::remove_all(tmp.pfad());
        std::filesystem::create_directory(tmp.pfad());
        auto haupt = Hauptdatei({Getaetigt(1), Getaetigt(2)});
        auto geplant = Planungsdatei({Geplant(1), Geplant(2)});
        (f.hauptdatei ? haupt[116 + f.stelle] : geplant[100 + f.stelle]) = f.laenge;
        Schreiben(kb, haupt);
        Schreiben(kb2, geplant);
        auto vorher = Bestand();
        try {
            AltDateiKonvertieren(kb);
            FAIL() << "beschädigte Datei umgewandelt";
        } catch (const BereichsFehler& f2) {
            std::string text = f2.what();
            EXPECT_NE(text.find(DateiText(f.hauptdatei ? kb : kb2) + " ist beschädigt: Buchung 2"),
                      std::string::npos)
                << text;
        }
        EXPECT_EQ(Bestand(), vorher);
    }
}

// An injected Umbenenner fails with EACCES for the listed targets and otherwise renames without
// replacing, so each step of the rename sequence can be broken in turn.
TEST_F(AltDateiTest, GescheitertesUmbenennenWirdRueckgaengigGemacht) {
    struct Fall {
        std::set<std::string> scheitertBei;  // rename targets that fail
        std::set<std::string> danach;
    };
    // A failure on .old or .bak rolls back to the two old files with no .vrd left. When moving the
    // main file back fails as well, the new file with all three records stays beside .old and the
    // companion.
    const std::vector<Fall> faelle = {
        {{"Haus.old"}, {"Haus.kb", "Haus.kb2"}},
        {{"Haus.bak"}, {"Haus.kb", "Haus.kb2"}},
        // The main file cannot go back either: the complete new file stays.
        {{"Haus.bak", "Haus.kb"}, {"Haus.vrd", "Haus.old", "Haus.kb2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(*f.scheitertBei.begin() + (f.scheitertBei.size() > 1 ? " und zurück" : ""));
        std::filesystem::remove_all(tmp.pfad());
        std::filesystem::create_directory(tmp.pfad());
        AlteDateien({Getaetigt(1), Getaetigt(2)}, {Geplant(3)});
        auto altInhalt = Lesen(kb), begleitInhalt = Lesen(kb2);
        Umbenenner umbenennen = [&](const std::filesystem::path& von, const std::filesystem::path& nach) {
            if (f.scheitertBei.count(nach.filename().string())) {
                // The EACCES set here is expected to appear as "Zugriff verweigert" in the
                // message.
                errno = EACCES;
                return false;
            }
            return UmbenennenOhneErsetzen(von, nach);
        };
        try {
            AltDateiKonvertieren(kb, umbenennen);
            FAIL() << "Fehler beim Umbenennen nicht gemeldet";
        } catch (const DateiFehler& e) {
            std::string text = e.what();
            EXPECT_NE(text.find("Zugriff verweigert"), std::string::npos) << text;
            bool zurueck = f.danach.count("Haus.kb") > 0;
            // "Es wurde nichts umgewandelt" must appear exactly when the old main file is back
            // under its own name.
            EXPECT_EQ(text.find("Es wurde nichts umgewandelt") != std::string::npos, zurueck) << text;
        }
        EXPECT_EQ(Namen(), f.danach);
        // The main file's content must survive, either back under its old name or as .old.
        EXPECT_EQ(Lesen(f.danach.count("Haus.kb") ? kb : old), altInhalt);
        EXPECT_EQ(Lesen(kb2), begleitInhalt);
        if (f.danach.count("Haus.vrd")) {
            EXPECT_EQ(Kontodatei(vrd).size(), 3u);
        }
    }
}

// An upper-case .KB name is refused with DateiFehler before anything is written.
TEST_F(AltDateiTest, NurKleingeschriebenesKbWirdUmgewandelt) {
    std::string pfad = tmp.datei("Haus.KB");
    Schreiben(pfad, Hauptdatei({Getaetigt(1)}));
    Schreiben(pfad + "2", {});
    auto vorher = Bestand();
    EXPECT_THROW(AltDateiKonvertieren(pfad), DateiFehler);
    EXPECT_EQ(Bestand(), vorher);
}

}  // namespace
}  // namespace verdalo
