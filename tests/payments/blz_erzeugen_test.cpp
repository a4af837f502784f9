// The build step that turns the Bundesbank file into blz.asc. daten/bundesbank_auszug.txt
// holds five lines of the real file (ISO-8859-1, CR LF): 37050198, then the three lines of
// 85095004 with a branch before the main entry, then a branch of 57361476 with a place of
// 34 characters.

#include "payments/blz_erzeugen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "basis/zeichensatz.h"

namespace verdalo {
namespace {

// A line of blz.asc from its fields, written in UTF-8 here.
std::string Zeile(const std::string& code, const std::string& name, const std::string& kurz, const std::string& plz,
                  const std::string& ort) {
    auto feld = [](const std::string& t, std::size_t breite) {
        std::string f = Utf8ZuCp1252(t).text;
        f.resize(breite, ' ');
        return f;
    };
    return feld(code, 8) + feld(name, 58) + feld(kurz, 27) + feld(plz, 5) + feld(ort, 29) + "\r\n";
}

std::string Erzeugen(const std::string& quelle, std::size_t* anzahl = nullptr) {
    std::istringstream ein(quelle);
    std::ostringstream aus;
    const std::size_t n = BlzListeErzeugen(ein, aus);
    if (anzahl) *anzahl = n;
    return aus.str();
}

TEST(BlzListeErzeugen, RealLinesGoIntoTheColumnsWithTheMainEntryFirst) {
    std::ifstream datei(std::filesystem::path(VERDALO_BLZ_TESTDATEN) / "bundesbank_auszug.txt", std::ios::binary);
    ASSERT_TRUE(datei);
    std::stringstream quelle;
    quelle << datei.rdbuf();
    std::size_t anzahl = 0;
    const std::string blz = Erzeugen(quelle.str(), &anzahl);
    EXPECT_EQ(anzahl, 5u);
    EXPECT_EQ(blz,
              Zeile("37050198", "Sparkasse KölnBonn", "Sparkasse KölnBonn", "50667", "Köln") +
                  Zeile("85095004", "Volksbank Raiffeisenbank Meißen Großenhain", "VB Raiffbk Meißen Großenh",
                        "01652", "Meißen") +
                  Zeile("85095004", "Volksbank Raiffeisenbank Meißen-Großenhain", "VB Raiffbk Meißen Großenh",
                        "01558", "Großenhain") +
                  Zeile("85095004", "Volksbank Raiffeisenbank Meißen Großenhain (Gf P2)",
                        "VB Raiffbk Meißen Großenh", "01652", "Meißen") +
                  Zeile("57361476", "Volksbank Rosenheim Zw d VB Gebhardshain", "Volksbank Gebhardshain", "57520",
                        "Rosenheim (Landkreis Altenkir"));
}

TEST(BlzListeErzeugen, CodesStayInTheOrderOfTheirFirstLine) {
    // Lines of one code apart from each other are brought together behind the first.
    auto quelle = [](const std::string& code, char merkmal, const std::string& name) {
        std::string z = code + merkmal + name;
        z.resize(152, ' ');
        return z + "\r\n";
    };
    const std::string blz = Erzeugen(quelle("22222222", '2', "B Filiale") + quelle("11111111", '1', "A") +
                                     quelle("22222222", '1', "B Haupt") + quelle("33333333", '1', "C"));
    std::vector<std::string> namen;
    for (std::size_t i = 0; i + 129 <= blz.size(); i += 129) namen.push_back(blz.substr(i + 8, 9));
    EXPECT_EQ(namen, (std::vector<std::string>{"B Haupt  ", "B Filiale", "A        ", "C        "}));
}

TEST(BlzListeErzeugen, ControlCharactersOfIso88591BecomeQuestionMarks) {
    // 0x80-0x9F are control characters in ISO-8859-1 but letters in Windows-1252 (0x80 is €).
    std::string z = "12345678" "1" "Bank\x80\x9f" "\xe4";
    z.resize(152, ' ');
    const std::string blz = Erzeugen(z + "\n");
    EXPECT_EQ(blz.substr(8, 7), "Bank??\xe4");
    EXPECT_EQ(blz.size(), 129u);
}

TEST(BlzListeErzeugen, ALineWithoutCodeNamesItsNumber) {
    std::string gut = "12345678" "1" "Bank";
    gut.resize(152, ' ');
    for (const std::string& schlecht : {std::string("1234567X1Bank"), std::string("123456783Bank")}) {
        try {
            Erzeugen(gut + "\r\n" + schlecht + "\r\n");
            ADD_FAILURE() << schlecht;
        } catch (const std::runtime_error& f) {
            EXPECT_EQ(std::string(f.what()), "Zeile 2: keine Bankleitzahl mit Merkmal 1 oder 2 in den Spalten 1 bis 9");
        }
    }
}

}  // namespace
}  // namespace verdalo
