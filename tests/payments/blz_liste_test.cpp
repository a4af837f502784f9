// The bank code list: lookup of a short name, search by name and place, where the list is
// found and what a missing or unreadable list says. The fixture daten/blz.asc is Windows-1252
// with CR LF; its last line has no line end and the line of 76050101 is shorter than 127.

#include "payments/bankleitzahlen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basis/zeichensatz.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

namespace fs = std::filesystem;
using test::TempVerzeichnis;

const fs::path Daten = VERDALO_BLZ_TESTDATEN;
const std::vector<fs::path> Fixture{Daten};

std::string Feld(std::string text, std::size_t breite) {
    // Cells keep the padding of the list; umlauts are one column but two UTF-8 bytes.
    std::size_t zeichen = 0;
    for (unsigned char c : text) zeichen += (c & 0xC0) != 0x80;
    text.append(breite - zeichen, ' ');
    return text;
}

void ListeSchreiben(const fs::path& ordner, const std::string& utf8) {
    std::ofstream(ordner / "blz.asc", std::ios::binary) << Utf8ZuCp1252(utf8).text;
}

TEST(BankNachBLZ, ShortNameOfTheFirstLineWhoseCodeColumnsHoldTheCode) {
    struct Fall {
        const char* blz;
        BlzStatus status;
        const char* name;
    } faelle[] = {
        {"86055592", BlzStatus::Gefunden, "Sparkasse Leipzig"},           // last line, no line end
        {"12345678", BlzStatus::Gefunden, "Stadtsparkasse Musterstadt"},  // first of two lines, blank gone
        {"37050198", BlzStatus::Gefunden, "Sparkasse KölnBonn"},          // Windows-1252 comes back as UTF-8
        {" 37050198  ", BlzStatus::Gefunden, "Sparkasse KölnBonn"},       // blanks around the code
        {"76050101", BlzStatus::Gefunden, "Kurzbank"},                    // line shorter than 127
        {"99999999", BlzStatus::NichtVorhanden, "nicht vorhanden"},
        {"3705", BlzStatus::NichtVorhanden, "nicht vorhanden"},     // part of a code
        {"50667", BlzStatus::NichtVorhanden, "nicht vorhanden"},    // a postcode
        {"Bank", BlzStatus::NichtVorhanden, "nicht vorhanden"},     // a name
        {"", BlzStatus::NichtVorhanden, "nicht vorhanden"},
        {"        ", BlzStatus::NichtVorhanden, "nicht vorhanden"},  // an empty masked field
        {"1234 678", BlzStatus::NichtVorhanden, "nicht vorhanden"},
        {"123456789", BlzStatus::NichtVorhanden, "nicht vorhanden"},
    };
    for (const auto& f : faelle) {
        const Bankname b = BankNachBLZ(Fixture, f.blz);
        EXPECT_EQ(b.status, f.status) << f.blz;
        EXPECT_EQ(b.name, f.name) << f.blz;
        EXPECT_EQ(b.meldung, "") << f.blz;
    }
}

std::vector<std::string> Codes(const BlzSuchergebnis& e) {
    std::vector<std::string> c;
    for (const auto& t : e.treffer) c.push_back(t[0]);
    return c;
}

TEST(BLZSuchen, NameInColumns1To66AndPlaceInThePlaceColumnsInFileOrder) {
    struct Fall {
        const char *name, *ort;
        std::vector<std::string> codes;
    } faelle[] = {
        // Not 25010030 (SPARK only in the place) nor 60050101 (only in the short name, column 67).
        {"spark", "", {"12345678", "12345678", "37050198", "86055592"}},
        // ö is not upper-cased: köln finds Köln, not KÖLN; KÖLN finds only KÖLN.
        {"bank", "köln", {"37020500"}},
        {"bank", "KÖLN", {"37010050"}},
        {"", "köln", {"37020500", "37050198"}},
        {"süd", "", {"12345678"}},
        {"3705", "", {"37050198"}},           // the code columns count to the name
        {"kurz", "kurz", {"76050101"}},       // the place of a short line
        {"bank", "nirgendwo", {}},
        {"", "", {}},
        {"☃", "", {}},  // Windows-1252 cannot hold it, so no line does
    };
    for (const auto& f : faelle) {
        const BlzSuchergebnis e = BLZSuchen(Fixture, f.name, f.ort);
        EXPECT_TRUE(e.gelesen) << f.name << '/' << f.ort;
        EXPECT_EQ(Codes(e), f.codes) << f.name << '/' << f.ort;
    }
}

TEST(BLZSuchen, CellsAreTheColumnsUnchanged) {
    const BlzSuchergebnis e = BLZSuchen(Fixture, "", "Köln");
    ASSERT_TRUE(e.gelesen);
    ASSERT_EQ(Codes(e), (std::vector<std::string>{"37020500", "37050198"}));
    EXPECT_EQ(e.treffer[0],
              (BlzTreffer{"37020500", Feld("Bank für Sozialwirtschaft", 58), "50667", Feld("Köln", 29)}));
    const BlzSuchergebnis kurz = BLZSuchen(Fixture, "Kurzbank", "");
    ASSERT_EQ(kurz.treffer.size(), 1u);
    EXPECT_EQ(kurz.treffer[0], (BlzTreffer{"76050101", Feld("Kurzbank", 58), "90402", Feld("Kurz", 29)}));
}

TEST(BlzListe, TheFirstFolderThatHoldsTheListIsUsed) {
    TempVerzeichnis leer, eigene;
    std::string zeile = "37050198" + Feld("Eigene Liste", 58) + Feld("Eigener Kurzname", 27) + "50667" + Feld("Köln", 29);
    ListeSchreiben(eigene.pfad(), zeile + "\r\n");
    EXPECT_EQ(BankNachBLZ({leer.pfad(), Daten}, "37050198").name, "Sparkasse KölnBonn");
    EXPECT_EQ(BankNachBLZ({leer.pfad(), eigene.pfad(), Daten}, "37050198").name, "Eigener Kurzname");
    // Found there, the code is not looked for in the later folders.
    EXPECT_EQ(BankNachBLZ({eigene.pfad(), Daten}, "86055592").status, BlzStatus::NichtVorhanden);
}

TEST(BlzListe, DataDirectoryFirstThenTheGeneratedList) {
    TempVerzeichnis daten;
    const std::vector<fs::path> v = BlzVerzeichnisse(daten.pfad());
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], daten.pfad());
    // The build made blz.asc from the Bundesbank file; an empty data directory falls back to it.
    EXPECT_EQ(BankNachBLZ(v, "10000000").name, "BBk Berlin");
    EXPECT_EQ(BankNachBLZ(v, "37050198").name, "Sparkasse KölnBonn");
    const BlzSuchergebnis e = BLZSuchen(v, "sparkasse kölnbonn", "");
    ASSERT_FALSE(e.treffer.empty());
    EXPECT_EQ(e.treffer[0][0], "37050198");
}

TEST(BlzListe, AMissingListSaysWhereItWasSoughtAndHowToGetIt) {
    TempVerzeichnis a, b;
    const Bankname n = BankNachBLZ({a.pfad(), b.pfad()}, "37050198");
    EXPECT_EQ(n.status, BlzStatus::ListeFehlt);
    EXPECT_EQ(n.name, "");
    EXPECT_EQ(n.meldung, "Die Bankleitzahlenliste „blz.asc“ wurde nicht gefunden (gesucht: " +
                             (a.pfad() / "blz.asc").string() + ", " + (b.pfad() / "blz.asc").string() +
                             "). Sie entsteht beim Bauen von Verdalo aus der Bankleitzahlendatei der Bundesbank "
                             "im Debian-Paket libktoblzcheck1v5: das Paket installieren (apt-get install "
                             "libktoblzcheck1v5) und Verdalo neu bauen oder neu installieren.");
    const BlzSuchergebnis s = BLZSuchen({a.pfad(), b.pfad()}, "bank", "");
    EXPECT_FALSE(s.gelesen);
    EXPECT_TRUE(s.treffer.empty());
    EXPECT_EQ(s.meldung, n.meldung);
}

TEST(BlzListe, AnUnreadableListIsReportedNotPassedOver) {
    TempVerzeichnis a;
    fs::create_directory(a.pfad() / "blz.asc");
    const Bankname n = BankNachBLZ({a.pfad(), Daten}, "37050198");
    EXPECT_EQ(n.status, BlzStatus::ListeFehlt);
    EXPECT_EQ(n.meldung, "Die Bankleitzahlenliste „" + (a.pfad() / "blz.asc").string() +
                             "“ kann nicht gelesen werden: Das ist ein Verzeichnis, keine Datei. Die Datei lesbar "
                             "machen oder entfernen. Sie entsteht "
                             "beim Bauen von Verdalo aus der Bankleitzahlendatei der Bundesbank im Debian-Paket "
                             "libktoblzcheck1v5: das Paket installieren (apt-get install libktoblzcheck1v5) und "
                             "Verdalo neu bauen oder neu installieren.");
    const BlzSuchergebnis s = BLZSuchen({a.pfad(), Daten}, "bank", "");
    EXPECT_FALSE(s.gelesen);
    EXPECT_EQ(s.meldung, n.meldung);
}

}  // namespace
}  // namespace verdalo
