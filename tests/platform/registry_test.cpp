/*
 * Tests a hierarchical store of typed values kept in one file, whose keys are paths split at
 * backslashes and whose value names are matched without regard to case. Each fixture test opens a
 * Registry on a new file in a temporary folder; a second Registry on the same path then checks
 * what was actually saved. Nested Transaktion objects roll back on leaving their scope unless
 * bestaetigen() was called, and only the outermost confirmation keeps any writes. Damaged files
 * and missing folders make every operation throw RegistryFehler naming the file, while the file
 * stays unchanged and no other file appears.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "basis/fehler.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using test::TempVerzeichnis;

// Members are built in declaration order: the temporary folder exists before datei is formed, and
// reg is opened on it last.
class RegistryTest : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    std::filesystem::path datei = tmp.pfad() / "registry.sqlite3";
    Registry reg{datei};

    // Checks that the value exists and is an integer; returns -1 when it is missing, so the test
    // goes on with the failure recorded.
    std::int32_t zahl(std::string_view schluessel, std::string_view name) {
        auto w = reg.lesen(schluessel, name);
        EXPECT_TRUE(w.has_value()) << schluessel << " / " << name;
        if (!w) return -1;
        EXPECT_EQ(w->typ, Werttyp::Ganzzahl);
        return w->ganzzahl;
    }
};

struct Typfall {
    const char* name;
    Registrywert wert;
};

// Covers both int32 extremes, empty text and empty bytes, bytes with zeros in them, non-ASCII text
// and a double; the static vector is built once for all uses.
const std::vector<Typfall>& Typfaelle() {
    static const std::vector<Typfall> faelle = {
        {"Null", Registrywert::Zahl(0)},
        {"Negativ", Registrywert::Zahl(std::numeric_limits<std::int32_t>::min())},
        {"Groesste", Registrywert::Zahl(std::numeric_limits<std::int32_t>::max())},
        {"Umlaute", Registrywert::Zeichenkette("Bürgerstraße 5 – Köln, Ärger €")},
        {"LeererText", Registrywert::Zeichenkette("")},
        {"Bytes", Registrywert::Bytes({0x00, 0xff, 0x00, 0x10, 0x7f})},
        {"LeereBytes", Registrywert::Bytes({})},
        {"Kurs", Registrywert::Double(1.95583)},
    };
    return faelle;
}

TEST_F(RegistryTest, TypedValuesSurviveReopeningTheStore) {
    const std::string schluessel = std::string(HauptSchluessel) + "\\Typen";
    for (const auto& f : Typfaelle()) {
        reg.schreiben(schluessel, f.name, f.wert);
        auto w = reg.lesen(schluessel, f.name);
        ASSERT_TRUE(w) << f.name;
        EXPECT_EQ(*w, f.wert) << f.name;
    }
    // A separate instance reads the file anew, so this part proves the values were stored, not
    // just kept in memory.
    Registry neu(datei);
    for (const auto& f : Typfaelle()) {
        auto w = neu.lesen(schluessel, f.name);
        ASSERT_TRUE(w) << f.name;
        EXPECT_EQ(*w, f.wert) << f.name;
    }
    // alsDouble gives an optional; this compares it exactly with 1.95583, so the eight bytes must
    // round-trip unchanged.
    EXPECT_EQ(neu.lesen(schluessel, "Kurs")->alsDouble(), 1.95583);
}

// A double is kept as eight binary bytes, and alsDouble gives a value only for that shape; four
// bytes, a text or an integer all give nothing.
TEST_F(RegistryTest, DoubleOnlyFromEightByteBinary) {
    EXPECT_EQ(Registrywert::Double(-2.5).alsDouble(), -2.5);
    EXPECT_EQ(Registrywert::Double(1.0).binaer.size(), 8u);
    EXPECT_FALSE(Registrywert::Bytes({1, 2, 3, 4}).alsDouble());
    EXPECT_FALSE(Registrywert::Zeichenkette("1.5").alsDouble());
    EXPECT_FALSE(Registrywert::Zahl(2).alsDouble());
}

TEST_F(RegistryTest, OverwritingChangesTypeAndValue) {
    reg.schreiben("K", "Wert", Registrywert::Zahl(5));
    reg.schreiben("K", "Wert", Registrywert::Zeichenkette("fünf"));
    EXPECT_EQ(reg.lesen("K", "Wert"), Registrywert::Zeichenkette("fünf"));
    // The overwrite replaces the entry instead of adding a second one of the new type.
    EXPECT_EQ(reg.werte("K").size(), 1u);
}

TEST_F(RegistryTest, MissingValueAndKeyReadAsNothing) {
    reg.schreiben("K", "Da", Registrywert::Zahl(1));
    EXPECT_FALSE(reg.lesen("K", "Fehlt"));
    EXPECT_FALSE(reg.lesen("Anderer", "Da"));
    // Looking up a value in an absent key does not create that key.
    EXPECT_FALSE(reg.schluesselExistiert("Anderer"));
}

TEST_F(RegistryTest, ValueNamesIgnoreCase) {
    reg.schreiben("K", "BuchungsdatAn", Registrywert::Zahl(1));
    EXPECT_EQ(zahl("K", "BuchungsdatAN"), 1);
    EXPECT_EQ(zahl("K", "buchungsdatan"), 1);

    // A name that differs only in case hits the same entry, and the first spelling stays the one
    // that is read.
    reg.schreiben("K", "BUCHUNGSDATAN", Registrywert::Zahl(0));
    EXPECT_EQ(zahl("K", "BuchungsdatAn"), 0);
    EXPECT_EQ(reg.werte("K").size(), 1u);

    EXPECT_TRUE(reg.wertLoeschen("K", "bUCHUNGSDATaN"));
    EXPECT_FALSE(reg.lesen("K", "BuchungsdatAn"));
    // A second delete reports false because the value is already gone.
    EXPECT_FALSE(reg.wertLoeschen("K", "BuchungsdatAn"));
}

TEST_F(RegistryTest, KeyNamesRespectCase) {
    // The two paths differ only in the case of one letter, and they name separate keys.
    const std::string gross = std::string(HauptSchluessel) + "\\/home/Anna/giro.vrd";
    const std::string klein = std::string(HauptSchluessel) + "\\/home/anna/giro.vrd";
    reg.schreiben(gross, "Waehrung", Registrywert::Zeichenkette("EUR"));
    reg.schreiben(klein, "Waehrung", Registrywert::Zeichenkette("DM"));
    EXPECT_EQ(reg.lesen(gross, "Waehrung")->text, "EUR");
    EXPECT_EQ(reg.lesen(klein, "Waehrung")->text, "DM");
    EXPECT_FALSE(reg.schluesselExistiert("software\\quendar\\verdalo"));
    EXPECT_FALSE(reg.lesen("software\\quendar\\verdalo\\/home/anna/giro.vrd", "Waehrung"));
}

// Leading, trailing and doubled backslashes are dropped; "\\" and "" both normalise to the root
// "", and forward slashes are kept.
TEST_F(RegistryTest, EmptyKeyPartsAreDropped) {
    struct Fall {
        const char* eingabe;
        const char* normal;
    };
    const Fall faelle[] = {
        {"A\\B\\", "A\\B"}, {"\\A\\\\B", "A\\B"}, {"A\\B", "A\\B"}, {"\\", ""}, {"", ""},
        {"SOFTWARE\\Quendar\\Verdalo\\/home/anna/giro.vrd", "SOFTWARE\\Quendar\\Verdalo\\/home/anna/giro.vrd"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Registry::Normalisieren(f.eingabe), f.normal) << f.eingabe;

    // Written under one spelling, the value is found under each other spelling that normalises to
    // the same key.
    reg.schreiben("A\\B\\", "X", Registrywert::Zahl(7));
    EXPECT_EQ(zahl("A\\B", "X"), 7);
    EXPECT_EQ(zahl("\\A\\\\B", "X"), 7);
    EXPECT_TRUE(reg.schluesselExistiert("A\\B\\"));
}

// Creating a key also creates its missing ancestors, but only along its own path, and the new key
// holds no values.
TEST_F(RegistryTest, CreatingAKeyCreatesItsAncestors) {
    reg.schluesselAnlegen("A\\B\\C");
    for (const char* s : {"A", "A\\B", "A\\B\\C"}) EXPECT_TRUE(reg.schluesselExistiert(s)) << s;
    EXPECT_FALSE(reg.schluesselExistiert("B"));
    EXPECT_TRUE(reg.werte("A\\B\\C").empty());
}

// Only backslashes separate key parts, so "/home/anna/giro.vrd" is one child of the main key.
TEST_F(RegistryTest, LinuxPathIsOneKeyPart) {
    const std::string konto = std::string(HauptSchluessel) + "\\/home/anna/giro.vrd";
    reg.schreiben(konto, "Eurokurs", Registrywert::Double(1.95583));
    EXPECT_EQ(reg.unterschluessel(HauptSchluessel), std::vector<std::string>{"/home/anna/giro.vrd"});
    EXPECT_EQ(reg.unterschluessel("SOFTWARE\\Quendar"), std::vector<std::string>{"Verdalo"});
    EXPECT_TRUE(reg.unterschluessel(konto).empty());
    EXPECT_FALSE(reg.schluesselExistiert(std::string(HauptSchluessel) + "\\/home"));
    EXPECT_EQ(reg.lesen(konto, "Eurokurs")->alsDouble(), 1.95583);
}

// The backslashes of a Windows path split it into the nested keys C:, Konten and privat.vrd.
TEST_F(RegistryTest, WindowsPathGivesNestedKeys) {
    reg.schreiben(std::string(HauptSchluessel) + "\\C:\\Konten\\privat.vrd", "LM", Registrywert::Double(0));
    EXPECT_EQ(reg.unterschluessel(HauptSchluessel), std::vector<std::string>{"C:"});
    EXPECT_EQ(reg.unterschluessel(std::string(HauptSchluessel) + "\\C:"), std::vector<std::string>{"Konten"});
    EXPECT_EQ(reg.unterschluessel(std::string(HauptSchluessel) + "\\C:\\Konten"),
              std::vector<std::string>{"privat.vrd"});
}

TEST_F(RegistryTest, SubKeysListsOnlyDirectChildren) {
    // R2, Rx and Q\\R share letters with R without being its children, and X, Y and Z are
    // grandchildren; B appears only as an ancestor created along the way.
    for (const char* s : {"R\\A", "R\\A\\X", "R\\B\\Y\\Z", "R2\\C", "Rx", "Q\\R\\D"}) reg.schluesselAnlegen(s);
    auto namen = reg.unterschluessel("R");
    // The order in which the store returns names is not fixed, so the list is sorted before
    // comparing.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"A", "B"}));
    // A trailing separator on the parent gives the same result as without it.
    EXPECT_EQ(reg.unterschluessel("R\\"), namen);
    EXPECT_TRUE(reg.unterschluessel("Fehlt").empty());
}

// The values of the subkey K\\Unter and of K2, a key that shares a prefix with K, must not show
// up.
TEST_F(RegistryTest, ValuesListsOnlyTheKeysOwnValues) {
    reg.schreiben("K", "Zahl", Registrywert::Zahl(3));
    reg.schreiben("K", "Text", Registrywert::Zeichenkette("drei"));
    reg.schreiben("K\\Unter", "Anders", Registrywert::Zahl(4));
    reg.schreiben("K2", "Fremd", Registrywert::Zahl(5));
    auto liste = reg.werte("K");
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].first, "Text");
    EXPECT_EQ(liste[0].second, Registrywert::Zeichenkette("drei"));
    EXPECT_EQ(liste[1].first, "Zahl");
    EXPECT_EQ(liste[1].second, Registrywert::Zahl(3));
    EXPECT_TRUE(reg.werte("Fehlt").empty());
}

TEST_F(RegistryTest, DeletingAKeyRemovesSubKeysAndValuesButNotSiblings) {
    const std::string basis = "SOFTWARE\\Quendar";
    reg.schreiben(basis + "\\Verdalo", "Eigen", Registrywert::Zahl(1));
    reg.schreiben(basis + "\\Verdalo\\/home/anna/giro.vrd", "Konto", Registrywert::Zahl(2));
    reg.schreiben(basis + "\\Verdalo2", "Nachbar", Registrywert::Zahl(3));
    reg.schreiben(basis + "\\Verdalo2\\Unter", "Nachbar", Registrywert::Zahl(4));
    reg.schreiben(basis, "Oben", Registrywert::Zahl(5));

    // The trailing backslash is normalised away before deleting.
    EXPECT_TRUE(reg.schluesselLoeschen(basis + "\\Verdalo\\"));

    EXPECT_FALSE(reg.schluesselExistiert(basis + "\\Verdalo"));
    EXPECT_FALSE(reg.schluesselExistiert(basis + "\\Verdalo\\/home/anna/giro.vrd"));
    // A key created again under the old name starts without the old values.
    reg.schluesselAnlegen(basis + "\\Verdalo\\/home/anna/giro.vrd");
    EXPECT_TRUE(reg.werte(basis + "\\Verdalo").empty());
    EXPECT_TRUE(reg.werte(basis + "\\Verdalo\\/home/anna/giro.vrd").empty());

    EXPECT_EQ(zahl(basis + "\\Verdalo2", "Nachbar"), 3);
    EXPECT_EQ(zahl(basis + "\\Verdalo2\\Unter", "Nachbar"), 4);
    EXPECT_EQ(zahl(basis, "Oben"), 5);

    // An unknown key and the root "" both report false, and the data survives both calls.
    EXPECT_FALSE(reg.schluesselLoeschen("Fehlt"));
    EXPECT_FALSE(reg.schluesselLoeschen(""));
    EXPECT_EQ(zahl(basis, "Oben"), 5);
}

// Without bestaetigen, leaving the scope undoes an overwrite, a new value, a new key and a
// deletion alike.
TEST_F(RegistryTest, UnconfirmedTransactionRollsBackAllItsWrites) {
    reg.schreiben("K", "Alt", Registrywert::Zahl(1));
    {
        Registry::Transaktion t(reg);
        reg.schreiben("K", "Alt", Registrywert::Zahl(99));
        reg.schreiben("K", "Neu", Registrywert::Zahl(2));
        reg.schluesselAnlegen("K\\Unter");
        reg.wertLoeschen("K", "Alt");
        EXPECT_EQ(zahl("K", "Neu"), 2);
    }
    EXPECT_EQ(zahl("K", "Alt"), 1);
    EXPECT_FALSE(reg.lesen("K", "Neu"));
    EXPECT_FALSE(reg.schluesselExistiert("K\\Unter"));

    // The store stays usable and the rollback is what a new reader sees.
    reg.schreiben("K", "Danach", Registrywert::Zahl(3));
    Registry neu(datei);
    EXPECT_EQ(neu.lesen("K", "Alt"), Registrywert::Zahl(1));
    EXPECT_FALSE(neu.lesen("K", "Neu"));
    EXPECT_EQ(neu.lesen("K", "Danach"), Registrywert::Zahl(3));
}

TEST_F(RegistryTest, ConfirmedTransactionKeepsItsWrites) {
    {
        Registry::Transaktion t(reg);
        reg.schreiben("K", "A", Registrywert::Zahl(1));
        reg.schreiben("K", "B", Registrywert::Zahl(2));
        t.bestaetigen();
    }
    Registry neu(datei);
    EXPECT_EQ(neu.lesen("K", "A"), Registrywert::Zahl(1));
    EXPECT_EQ(neu.lesen("K", "B"), Registrywert::Zahl(2));
}

// Confirming the inner transaction is not enough: the unconfirmed outer one still discards both
// writes.
TEST_F(RegistryTest, InnerConfirmationDoesNotSaveAnUnconfirmedOuterTransaction) {
    {
        Registry::Transaktion aussen(reg);
        reg.schreiben("K", "A", Registrywert::Zahl(1));
        {
            Registry::Transaktion innen(reg);
            reg.schreiben("K", "B", Registrywert::Zahl(2));
            innen.bestaetigen();
        }
    }
    EXPECT_FALSE(reg.lesen("K", "A"));
    EXPECT_FALSE(reg.lesen("K", "B"));
}

// Only the inner writes are undone; what the outer transaction wrote before and after the inner
// one survives.
TEST_F(RegistryTest, UnconfirmedInnerTransactionIsUndoneInsideAConfirmedOuterOne) {
    {
        Registry::Transaktion aussen(reg);
        reg.schreiben("K", "A", Registrywert::Zahl(1));
        {
            Registry::Transaktion innen(reg);
            reg.schreiben("K", "B", Registrywert::Zahl(2));
        }
        reg.schreiben("K", "C", Registrywert::Zahl(3));
        aussen.bestaetigen();
    }
    Registry neu(datei);
    EXPECT_EQ(neu.lesen("K", "A"), Registrywert::Zahl(1));
    EXPECT_FALSE(neu.lesen("K", "B"));
    EXPECT_EQ(neu.lesen("K", "C"), Registrywert::Zahl(3));
}

// Every operation of the store, for the damaged-file and missing-folder cases.
const std::vector<std::pair<const char*, std::function<void(Registry&)>>>& Operationen() {
    // Each entry touches the main key; the Transaktion entry only constructs one and destroys it
    // again.
    static const std::vector<std::pair<const char*, std::function<void(Registry&)>>> ops = {
        {"schluesselExistiert", [](Registry& r) { r.schluesselExistiert(HauptSchluessel); }},
        {"schluesselAnlegen", [](Registry& r) { r.schluesselAnlegen(HauptSchluessel); }},
        {"lesen", [](Registry& r) { r.lesen(HauptSchluessel, "Datei"); }},
        {"schreiben", [](Registry& r) { r.schreiben(HauptSchluessel, "Datei", Registrywert::Zahl(1)); }},
        {"unterschluessel", [](Registry& r) { r.unterschluessel(HauptSchluessel); }},
        {"werte", [](Registry& r) { r.werte(HauptSchluessel); }},
        {"wertLoeschen", [](Registry& r) { r.wertLoeschen(HauptSchluessel, "Datei"); }},
        {"schluesselLoeschen", [](Registry& r) { r.schluesselLoeschen(HauptSchluessel); }},
        {"Transaktion", [](Registry& r) { Registry::Transaktion t(r); }},
    };
    return ops;
}

// Each operation throws RegistryFehler whose text names the store file.
void AlleScheitern(Registry& reg, const std::filesystem::path& datei) {
    // A RegistryFehler is expected from every operation; any other exception type is not caught
    // here.
    for (const auto& [name, op] : Operationen()) {
        try {
            op(reg);
            ADD_FAILURE() << name << " hat nicht geworfen";
        } catch (const RegistryFehler& e) {
            EXPECT_NE(std::string(e.what()).find(datei.string()), std::string::npos) << name << ": " << e.what();
        }
    }
}

struct Schadensfall {
    const char* name;
    std::vector<std::uint8_t> inhalt;
};

// A xorshift sequence from a fixed start value, so the same bytes come out on every run.
std::vector<std::uint8_t> Muell(std::size_t n) {
    std::vector<std::uint8_t> b(n);
    std::uint32_t x = 2463534242u;
    for (auto& c : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<std::uint8_t>(x);
    }
    return b;
}

std::vector<std::uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

class BeschaedigteRegistryTest : public ::testing::TestWithParam<Schadensfall> {};

TEST_P(BeschaedigteRegistryTest, EveryOperationFailsAndTheFileStaysAsItWas) {
    TempVerzeichnis tmp;
    const auto datei = tmp.pfad() / "registry.sqlite3";
    // The damaged content is in place before the Registry is constructed.
    test::Schreiben(datei.string(), GetParam().inhalt);

    Registry reg(datei);
    AlleScheitern(reg, datei);
    EXPECT_EQ(test::Lesen(datei.string()), GetParam().inhalt);
    // No journal or replacement file appears beside it.
    std::vector<std::string> dateien;
    // Lists only file names, compared against the single store file.
    for (const auto& d : std::filesystem::directory_iterator(tmp.pfad())) dateien.push_back(d.path().filename().string());
    EXPECT_EQ(dateien, std::vector<std::string>{"registry.sqlite3"});
}

// Three kinds of damage: pseudo-random bytes, all zeros, and a text in the format of a registry
// export; each name becomes the suffix of its test.
INSTANTIATE_TEST_SUITE_P(
    Registry, BeschaedigteRegistryTest,
    ::testing::Values(Schadensfall{"Muell4KB", Muell(4096)},
                      Schadensfall{"Nullen4KB", std::vector<std::uint8_t>(4096, 0)},
                      Schadensfall{"Textdatei", Text("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Quendar\\Verdalo]\n"
                                                     "\"Tab1ZeiAbst\"=dword:00000012\n"
                                                     "\"FontName\"=\"Arial\"\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegistryOrtTest, StoreInAMissingFolderFailsWithoutCreatingIt) {
    TempVerzeichnis tmp;
    const auto datei = tmp.pfad() / "fehlt" / "registry.sqlite3";
    Registry reg(datei);
    AlleScheitern(reg, datei);
    // Failing must not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(tmp.pfad() / "fehlt"));
}

}  // namespace
}  // namespace verdalo

namespace verdalo {
namespace {

// A start that changes no setting must not write the store: the file stays byte for byte,
// while a changed value still lands.
TEST(RegistryUnveraendert, GleicherWertSchreibtNichts) {
    test::TempVerzeichnis tmp;
    const auto datei = tmp.pfad() / "registry.sqlite3";
    {
        Registry reg(datei);
        reg.schreiben("SOFTWARE\\Quendar\\Verdalo", "StartB", Registrywert::Zahl(3));
        reg.schreiben("SOFTWARE\\Quendar\\Verdalo", "Datei", Registrywert::Zeichenkette("/k/giro.vrd"));
    }
    // The bytes of the file after the first session, to compare against after the second.
    const auto vorher = test::Lesen(datei.string());
    {
        Registry reg(datei);
        // The same value under a name that differs only in case, and the same text, count as
        // unchanged, so nothing is written.
        reg.schreiben("SOFTWARE\\Quendar\\Verdalo", "startb", Registrywert::Zahl(3));
        reg.schreiben("SOFTWARE\\Quendar\\Verdalo", "Datei", Registrywert::Zeichenkette("/k/giro.vrd"));
    }
    EXPECT_EQ(test::Lesen(datei.string()), vorher);
    Registry reg(datei);
    // The same "3" as a text differs in type from the integer 3, so this is a change and is
    // stored.
    reg.schreiben("SOFTWARE\\Quendar\\Verdalo", "StartB", Registrywert::Zeichenkette("3"));
    EXPECT_EQ(reg.lesen("SOFTWARE\\Quendar\\Verdalo", "StartB"), Registrywert::Zeichenkette("3"));
}

}  // namespace
}  // namespace verdalo
