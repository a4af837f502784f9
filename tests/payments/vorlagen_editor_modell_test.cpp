// Storing from the template editor without its window: a new template, a changed one, and
// what cannot be stored.

#include "payments/vorlagen_editor_modell.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "basis/fehler.h"
#include "payments/vorlagen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

namespace fs = std::filesystem;

Ueberweisungsfelder Miete(const std::string& empfaenger) {
    Ueberweisungsfelder f;
    f.Formularnummer = 24;
    f.EEmpfaenger = empfaenger;
    f.EKontonr = "4711";
    f.EBLZ = "37050198";
    f.EBank = "Sparkasse KölnBonn";
    f.EDMEUR = "EUR";
    f.EBetrag = "1.234,56";
    f.EAusfuehrungsdatum = "010299";
    f.CBAnschriftweitergabe = true;
    return f;
}

// Each test gets its own temporary directory, and datei names the template file in it.
class VorlageSpeichernTest : public ::testing::Test {
protected:
    test::TempVerzeichnis t;
    std::string datei = t.datei("haus.kk");
};

TEST_F(VorlageSpeichernTest, NewTemplatesGoToTheEndAndAChangeKeepsItsRowAndReservedBytes) {
    // The second new template goes to the end. zeile counts from 1, so the second row gives 2.
    // Texts are stored as single bytes: "Gärtner" reads back with byte E4.
    VorlageGespeichert g = VorlageSpeichern(datei, VorlageNeu, 0, Miete("Vermieter"));
    g = VorlageSpeichern(datei, VorlageNeu, 0, Miete("Gärtner"));
    EXPECT_EQ(g.zeile, 2u);
    ASSERT_EQ(g.liste.size(), 2u);
    EXPECT_EQ(g.liste[1].Empfaenger.text(), "G\xE4rtner");
    EXPECT_EQ(g.liste[1].BetragText.text(), "1.234,56");
    EXPECT_EQ(g.liste[1].Anschriftweitergabe, 1);
    EXPECT_TRUE(g.hinweise.empty());

    // A record from elsewhere with bytes in its reserved part keeps them when changed.
    TUeberwVorlage alt = g.liste[0];
    // Bytes are set at both ends of the reserved part and written to the file. Row 1 is then
    // changed with alt as the stored record, and those bytes must survive. The file must read back
    // exactly as the returned list.
    alt.reserviert[0] = 0x5A;
    alt.reserviert[101] = 0xA5;
    auto liste = g.liste;
    liste[0] = alt;
    VorlagenSchreiben(datei, liste);
    g = VorlageSpeichern(datei, VorlageAendern, 1, Miete("Vermieterin"), alt);
    EXPECT_EQ(g.zeile, 1u);
    ASSERT_EQ(g.liste.size(), 2u);
    EXPECT_EQ(g.liste[0].Empfaenger.text(), "Vermieterin");
    EXPECT_EQ(g.liste[0].reserviert, alt.reserviert);
    EXPECT_EQ(VorlagenLesen(datei), g.liste);
}

TEST_F(VorlageSpeichernTest, TextsThatCannotBeKeptAreNamedAndFailuresLeaveTheFile) {
    // "Ł" cannot be stored, so it becomes "?", and one hint names the field "Empfänger".
    VorlageGespeichert g = VorlageSpeichern(datei, VorlageNeu, 0, Miete("Łukasz"));
    ASSERT_EQ(g.hinweise.size(), 1u);
    EXPECT_NE(g.hinweise[0].find("Empfänger"), std::string::npos);
    EXPECT_EQ(g.liste[0].Empfaenger.text(), "?ukasz");

    // The file is snapshotted before the failures: number 0, a change to row 2 when only one row
    // exists, and the unknown mode 3. Each throws, and the file must stay unchanged byte for byte.
    const auto vorher = test::Lesen(datei);
    Ueberweisungsfelder ohneNummer = Miete("X");
    ohneNummer.Formularnummer = 0;
    EXPECT_THROW(VorlageSpeichern(datei, VorlageNeu, 0, ohneNummer), BereichsFehler);
    EXPECT_THROW(VorlageSpeichern(datei, VorlageAendern, 2, Miete("X")), BereichsFehler);
    EXPECT_THROW(VorlageSpeichern(datei, 3, 1, Miete("X")), BereichsFehler);
    EXPECT_EQ(test::Lesen(datei), vorher);
}

}  // namespace
}  // namespace verdalo
