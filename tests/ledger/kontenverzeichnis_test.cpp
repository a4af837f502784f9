/*
 * Tests the account directory file, a plain sequence of fixed 324-byte entries with no header. The
 * helpers Eintrag, Datei and VolleDatei build entries and their encoded bytes, which are written
 * to a temporary directory and read back through KontenLaden. Loading creates a missing file
 * empty, accepts at most 1000 entries and leaves the file unchanged when it throws.
 * KontenSpeichern drops entries whose Belegt is 0. KontoEintragen matches the whole path, updates
 * that entry in place, cuts texts to their field sizes, refuses a new account once 1000 exist and
 * skips the write when nothing changes. KontoAustragen removes by path from the file as it
 * currently stands.
 */
#include "ledger/kontenverzeichnis.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "basis/bytes.h"
#include "basis/fehler.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using test::Lesen;
using test::Schreiben;
using test::TempVerzeichnis;

// belegt defaults to 10, the value the encoder test reads back at offset 0; passing 0 marks the
// entry deleted, which KontenSpeichern then leaves out.
TKontoEintrag Eintrag(const std::string& pfad, const std::string& nummer, const std::string& name,
                      std::int64_t stand, std::uint16_t belegt = 10) {
    TKontoEintrag e;
    e.Belegt = belegt;
    e.Dateiname.setzen(pfad);
    e.Kontonummer.setzen(nummer);
    e.Kontobezeichnung.setzen(name);
    e.Kontostand = stand;
    return e;
}

// Concatenates encoded entries with nothing in between, so entry i (counting from 0) starts at
// byte 324 * i.
std::vector<std::uint8_t> Datei(const std::vector<TKontoEintrag>& eintraege) {
    std::vector<std::uint8_t> d;
    for (const auto& e : eintraege) {
        auto s = KontoEintragKodieren(e);
        d.insert(d.end(), s.begin(), s.end());
    }
    return d;
}

// Entry i gets path /konten/k<i>.vrd and balance i, so entry 999 of a full file has the path
// /konten/k999.vrd, which a later test refreshes.
std::vector<std::uint8_t> VolleDatei(std::size_t anzahl) {
    std::vector<TKontoEintrag> v;
    for (std::size_t i = 0; i < anzahl; ++i)
        v.push_back(Eintrag("/konten/k" + std::to_string(i) + ".vrd", "", "", static_cast<std::int64_t>(i)));
    return Datei(v);
}

TEST(KontoEintrag, FelderLiegenAnIhrenStellen) {
    TKontoEintrag e = Eintrag("/home/anna/Haus.vrd", "123456789012345", "Giro M\xE4rz", -1234567890123LL);
    auto s = KontoEintragKodieren(e);
    // Layout: u16 at 0, path length at 2 with 255 bytes from 3, number length at 258 with 15 bytes
    // from 259, name length at 274 with 40 bytes from 275, one byte at 315, i64 balance at 316;
    // 2+1+255+1+15+1+40+1+8 = 324.
    ASSERT_EQ(s.size(), 324u);
    EXPECT_EQ(bytes::LeseU16(&s[0]), 10);
    EXPECT_EQ(s[2], 19);
    EXPECT_EQ(std::string(s.begin() + 3, s.begin() + 3 + 19), "/home/anna/Haus.vrd");
    EXPECT_EQ(s[258], 15);
    EXPECT_EQ(std::string(s.begin() + 259, s.begin() + 274), "123456789012345");
    EXPECT_EQ(s[274], 9);
    EXPECT_EQ(std::string(s.begin() + 275, s.begin() + 284), "Giro M\xE4rz");  // plain, not substituted
    // Offset 315 is the first byte after the name's 40-byte capacity (275 + 40), and it must be
    // zero.
    EXPECT_EQ(s[315], 0);
    EXPECT_EQ(bytes::LeseI64(&s[316]), -1234567890123LL);
    // The decoder must give back exactly the entry that was encoded.
    EXPECT_EQ(KontoEintragDekodieren(s.data()), e);
}

TEST(KontenLaden, FehlendeDateiWirdLeerAngelegt) {
    TempVerzeichnis tmp;
    auto datei = tmp.pfad() / "konten.cb";
    // A missing file is not an error: loading creates it with zero length and returns an empty
    // table.
    Kontenverzeichnis k = KontenLaden(datei);
    EXPECT_TRUE(k.KontenTabelle.empty());
    ASSERT_TRUE(std::filesystem::exists(datei));
    EXPECT_EQ(std::filesystem::file_size(datei), 0u);
}

TEST(KontenLaden, HoechstensTausendEintraege) {
    TempVerzeichnis tmp;
    auto datei = tmp.pfad() / "konten.cb";
    Schreiben(datei.string(), VolleDatei(1000));
    // 1000 entries is the largest count accepted.
    EXPECT_EQ(KontenLaden(datei).KontenTabelle.size(), 1000u);

    auto zuViel = VolleDatei(1001);
    Schreiben(datei.string(), zuViel);
    // One entry too many must throw a BereichsFehler that names both the file and the count 1001.
    try {
        KontenLaden(datei);
        FAIL() << "1001 Einträge wurden geladen";
    } catch (const BereichsFehler& f) {
        EXPECT_NE(std::string(f.what()).find(datei.string()), std::string::npos) << f.what();
        EXPECT_NE(std::string(f.what()).find("1001"), std::string::npos) << f.what();
    }
    // A failed load must not rewrite or truncate the file.
    EXPECT_EQ(Lesen(datei.string()), zuViel);
}

TEST(KontenLaden, BeschaedigteLaengeWirdMitEintragGemeldet) {
    TempVerzeichnis tmp;
    auto datei = tmp.pfad() / "konten.cb";
    auto d = Datei({Eintrag("/a.vrd", "1", "A", 0), Eintrag("/b.vrd", "2", "B", 0)});
    d[324 + 258] = 16;  // account number of the second entry: capacity is 15
    Schreiben(datei.string(), d);
    try {
        KontenLaden(datei);
        FAIL() << "beschädigter Eintrag wurde geladen";
    } catch (const BereichsFehler& f) {
        std::string text = f.what();
        EXPECT_NE(text.find(datei.string()), std::string::npos) << text;
        // Entries are counted from 1 in the message, so the damaged second entry appears as
        // "Eintrag 2".
        EXPECT_NE(text.find("Eintrag 2"), std::string::npos) << text;
        EXPECT_NE(text.find("Kontonummer"), std::string::npos) << text;
    }
    EXPECT_EQ(Lesen(datei.string()), d);
}

TEST(KontenSpeichern, GeloeschteEintraegeEntfallen) {
    TempVerzeichnis tmp;
    auto datei = tmp.pfad() / "konten.cb";
    Kontenverzeichnis k;
    // The middle entry has Belegt 0, so only the first and third survive the save, and in their
    // original order.
    k.KontenTabelle = {Eintrag("/a.vrd", "1", "A", 1), Eintrag("/b.vrd", "2", "B", 2, 0),
                       Eintrag("/c.vrd", "3", "C", 3)};
    KontenSpeichern(datei, k);
    EXPECT_EQ(KontenLaden(datei).KontenTabelle,
              (std::vector<TKontoEintrag>{k.KontenTabelle[0], k.KontenTabelle[2]}));

    // Deleting the only entry leaves an empty file, and an empty directory on the next load.
    Kontenverzeichnis einzeln;
    einzeln.KontenTabelle = {Eintrag("/a.vrd", "1", "A", 1)};
    KontenSpeichern(datei, einzeln);
    // Clearing the only entry and saving must give a zero-length file, the same state a fresh load
    // creates.
    einzeln.KontenTabelle[0].Belegt = 0;
    KontenSpeichern(datei, einzeln);
    EXPECT_EQ(std::filesystem::file_size(datei), 0u);
    EXPECT_TRUE(KontenLaden(datei).KontenTabelle.empty());
}

TEST(KontoEintragen, ErsterEintragLegtDateiMitEinemEintragAn) {
    TempVerzeichnis tmp;
    auto datei = tmp.pfad() / "konten.cb";
    // The file did not exist, so this call creates it holding exactly one 324-byte entry. The
    // UTF-8 name is stored in the single-byte form that the expected entry spells out.
    KontoEintragen(datei, "/home/anna/Haus.vrd", "4711", "Girokonto März", 123450000);
    auto d = Lesen(datei.string());
    ASSERT_EQ(d.size(), 324u);
    EXPECT_EQ(KontoEintragDekodieren(d.data()),
              Eintrag("/home/anna/Haus.vrd", "4711", "Girokonto M\xE4rz", 123450000));
}

TEST(KontoEintragen, GleichesKontoWirdAufgefrischt) {
    TempVerzeichnis tmp;
    auto datei = tmp.pfad() / "konten.cb";
    KontoEintragen(datei, "/k/Haus.vrd", "1", "Haus", 100);
    KontoEintragen(datei, "/k/Bank.vrd", "2", "Bank", 200);
    // Same path as the first call: that entry is replaced in place and keeps position 0 ahead of
    // Bank.
    KontoEintragen(datei, "/k/Haus.vrd", "11", "Haus neu", -300);
    EXPECT_EQ(KontenLaden(datei).KontenTabelle,
              (std::vector<TKontoEintrag>{Eintrag("/k/Haus.vrd", "11", "Haus neu", -300),
                                          Eintrag("/k/Bank.vrd", "2", "Bank", 200)}));
}

TEST(KontoEintragen, EnthaltenerPfadUeberschreibtNichtDasAndereKonto) {
    TempVerzeichnis tmp;
    auto datei = tmp.pfad() / "konten.cb";
    // Its path ends with the later account's path, yet the two must stay separate entries, because
    // matching uses the whole path.
    KontoEintragen(datei, "/sicherung/k/Haus.vrd", "1", "Sicherung", 100);
    KontoEintragen(datei, "/k/Haus.vrd", "2", "Haus", 200);
    KontoEintragen(datei, "/k/Haus.vrd", "2", "Haus", 250);
    EXPECT_EQ(KontenLaden(datei).KontenTabelle,
              (std::vector<TKontoEintrag>{Eintrag("/sicherung/k/Haus.vrd", "1", "Sicherung", 100),
                                          Eintrag("/k/Haus.vrd", "2", "Haus", 250)}));
}

TEST(KontoEintragen, TexteWerdenAufIhreFelderGekuerzt) {
    TempVerzeichnis tmp;
    auto datei = tmp.pfad() / "konten.cb";
    // The path has 301 bytes and must be cut to 255; the 19-digit number must be cut to 15.
    const std::string langerPfad = "/" + std::string(300, 'p');
    const std::string langeNummer = "1234567890123456789";
    // 41 characters, the 40th a two-byte UTF-8 character that becomes one byte.
    const std::string langerName = std::string(39, 'n') + "ü" + "x";
    KontoEintragen(datei, langerPfad, langeNummer, langerName, 0);
    auto k = KontenLaden(datei);
    ASSERT_EQ(k.KontenTabelle.size(), 1u);
    const TKontoEintrag& e = k.KontenTabelle[0];
    EXPECT_EQ(e.Dateiname.text(), langerPfad.substr(0, 255));
    EXPECT_EQ(e.Kontonummer.text(), "123456789012345");
    // The 40-byte limit is counted after conversion, so the two-byte UTF-8 character survives as
    // one byte and the trailing x is cut.
    EXPECT_EQ(e.Kontobezeichnung.text(), std::string(39, 'n') + "\xFC");
}

TEST(KontoEintragen, VollesVerzeichnisNimmtKeinNeuesKontoAuf) {
    TempVerzeichnis tmp;
    auto datei = tmp.pfad() / "konten.cb";
    auto voll = VolleDatei(1000);
    Schreiben(datei.string(), voll);
    try {
        // A new path with 1000 entries present must throw "ist voll" and leave the file byte for
        // byte as it was.
        KontoEintragen(datei, "/konten/neu.vrd", "1", "Neu", 5);
        FAIL() << "1001. Konto wurde eingetragen";
    } catch (const BereichsFehler& f) {
        std::string text = f.what();
        EXPECT_NE(text.find("ist voll"), std::string::npos) << text;
        EXPECT_NE(text.find(datei.string()), std::string::npos) << text;
    }
    EXPECT_EQ(Lesen(datei.string()), voll);

    // A known account is still refreshed when the directory is full.
    KontoEintragen(datei, "/konten/k999.vrd", "9", "Letztes", 42);
    auto k = KontenLaden(datei);
    ASSERT_EQ(k.KontenTabelle.size(), 1000u);
    EXPECT_EQ(k.KontenTabelle[999], Eintrag("/konten/k999.vrd", "9", "Letztes", 42));
}

}  // namespace
}  // namespace verdalo

namespace verdalo {
namespace {

// The window deletes from what it read; an account another program entered meanwhile stays.
TEST(KontoAustragen, EntferntNurDiesesKontoUndBehaeltNeueEintraege) {
    test::TempVerzeichnis tmp;
    const auto cb = tmp.pfad() / "konten.cb";
    KontoEintragen(cb, "/k/giro.vrd", "1", "Giro", 100);
    // This snapshot is taken before the second account is added.
    const Kontenverzeichnis gelesen = KontenLaden(cb);  // what the window shows
    KontoEintragen(cb, "/k/spar.vrd", "2", "Spar", 200);  // meanwhile, elsewhere
    // Only the path comes from the old snapshot. Removal works on the current file, so the entry
    // added after the snapshot must survive.
    KontoAustragen(cb, gelesen.KontenTabelle[0].Dateiname.text());
    const auto danach = KontenLaden(cb).KontenTabelle;
    ASSERT_EQ(danach.size(), 1u);
    EXPECT_EQ(danach[0].Dateiname.text(), "/k/spar.vrd");
}

}  // namespace
}  // namespace verdalo

namespace verdalo {
namespace {

// Opening an account whose entry is as it stands leaves the file alone (no new inode); a
// new balance is written.
TEST(KontoEintragen, UnveraenderterEintragWirdNichtNeuGeschrieben) {
    test::TempVerzeichnis tmp;
    const auto datei = tmp.pfad() / "konten.cb";
    KontoEintragen(datei, "/k/giro.vrd", "123", "Giro", 10000);
    // Reads the file's inode number; the return value of stat is not checked. A different inode
    // shows the file was replaced rather than left in place.
    const auto inode = [&] {
        struct stat st {};
        ::stat(datei.c_str(), &st);
        return st.st_ino;
    };
    const auto vorher = inode();
    // Same path, number, name and balance as stored: no write happens, so the inode stays the
    // same.
    KontoEintragen(datei, "/k/giro.vrd", "123", "Giro", 10000);
    EXPECT_EQ(inode(), vorher);
    // A different balance forces a write, which replaces the file.
    KontoEintragen(datei, "/k/giro.vrd", "123", "Giro", 20000);
    EXPECT_NE(inode(), vorher);
    ASSERT_EQ(KontenLaden(datei).KontenTabelle.size(), 1u);
    EXPECT_EQ(KontenLaden(datei).KontenTabelle[0].Kontostand, 20000);
}

}  // namespace
}  // namespace verdalo
