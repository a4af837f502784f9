#include "settings/passwort.h"

#include <gtest/gtest.h>

#include <string>

#include "basis/zeichensatz.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using E = Einstellungen;

TEST(Passwort, HashIstGesalzenUndVerraetDasPasswortNicht) {
    const std::string a = PasswortHashen("Sesam");
    const std::string b = PasswortHashen("SESAM");
    // Argon2id with its costs and salt in the text, so a later version can still check it.
    for (const std::string& h : {a, b}) {
        EXPECT_EQ(h.rfind("$argon2id$", 0), 0u) << h;
        EXPECT_EQ(h.find("SESAM"), std::string::npos);
        EXPECT_EQ(h.find(PasswortVerwuerfeln("SESAM")), std::string::npos);
    }
    EXPECT_NE(a, b);  // the same password, another salt
    E e;
    for (const std::string& h : {a, b}) {
        e.Passworthash = h;
        EXPECT_TRUE(PasswortRichtig("sesam", e));
        EXPECT_FALSE(PasswortRichtig("sesam ", e));
    }
}

TEST(Passwort, WasAlsRichtigGilt) {
    struct Fall {
        const char* beschreibung;
        std::string hash, tabellenformat;
        const char* eingabe;
        bool richtig;
        bool gesetzt;
    };
    const std::string hash = PasswortHashen("ÄPFEL 7");
    const Fall faelle[] = {
        {"Hash, andere Schreibweise", hash, "", "äpfel 7", true, true},
        {"Hash, falsch", hash, "", "ÄPFEL", false, true},
        {"Hash, leer", hash, "", "", false, true},
        // The hash decides; an old form left beside it no longer counts.
        {"Hash vor alter Form", hash, PasswortVerwuerfeln("ALT"), "alt", false, true},
        {"alte Form", "", PasswortVerwuerfeln("ALT"), "Alt", true, true},
        {"alte Form, falsch", "", PasswortVerwuerfeln("ALT"), "ALTE", false, true},
        {"keines, leer", "", "", "", true, false},
        {"keines, etwas", "", "", "x", false, false},
        // A damaged value locks out rather than letting anyone in.
        {"beschädigter Hash", "$argon2id$kaputt", "", "", false, true},
        {"beschädigter Hash, Text", "kaputt", "", "kaputt", false, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.beschreibung);
        E e;
        e.Passworthash = fall.hash;
        e.Tabellenformat = fall.tabellenformat;
        EXPECT_EQ(PasswortRichtig(fall.eingabe, e), fall.richtig);
        EXPECT_EQ(PasswortGesetzt(e), fall.gesetzt);
    }
}

// Every value of the program key, as text, to search for what must not be there.
std::string AlleWerte(Registry& r) {
    std::string alles;
    for (const auto& [name, wert] : r.werte(HauptSchluessel)) alles += name + "=" + wert.text + "\n";
    return alles;
}

TEST(Passwort, AlteFormGiltEinmalUndWirdDannZumHash) {
    test::Testumgebung u;
    E e;
    e.Autospeichern = true;
    e.StartB = 7;
    e.Tabellenformat = PasswortVerwuerfeln("SESAM");
    ASSERT_TRUE(GlobaleEinstellungenSchreiben(e, "", u.registry));
    const std::string vorher = AlleWerte(u.registry);

    // A wrong password changes nothing.
    EXPECT_FALSE(PasswortPruefen("sesa", e, u.registry));
    EXPECT_EQ(e.Tabellenformat, PasswortVerwuerfeln("SESAM"));
    EXPECT_EQ(e.Passworthash, "");
    EXPECT_EQ(AlleWerte(u.registry), vorher);

    EXPECT_TRUE(PasswortPruefen("sesam", e, u.registry));
    EXPECT_EQ(e.Tabellenformat, "");
    EXPECT_TRUE(PasswortRichtig("SESAM", e));

    // In the store at once: the old form is gone, the hash is there, the rest as it was.
    E spaeter;
    ASSERT_TRUE(GlobaleEinstellungenLesen(spaeter, nullptr, u.registry));
    EXPECT_EQ(spaeter.Tabellenformat, "");
    EXPECT_EQ(spaeter.Passworthash, e.Passworthash);
    EXPECT_EQ(spaeter.StartB, 7);
    EXPECT_TRUE(spaeter.Autospeichern);
    const std::string nachher = AlleWerte(u.registry);
    EXPECT_EQ(nachher.find(PasswortVerwuerfeln("SESAM")), std::string::npos) << nachher;
    EXPECT_EQ(nachher.find("SESAM"), std::string::npos) << nachher;

    // The next check goes through the hash and writes nothing.
    const std::string hash = e.Passworthash;
    EXPECT_TRUE(PasswortPruefen("Sesam", e, u.registry));
    EXPECT_EQ(e.Passworthash, hash);
    EXPECT_EQ(AlleWerte(u.registry), nachher);
}

TEST(Passwort, SpeicherOhneSchreibrechtBehaeltDenHashImSpeicher) {
    test::TempVerzeichnis v;
    Registry kaputt(v.pfad() / "fehlt" / "registry.sqlite3");  // its folder does not exist
    E e;
    e.Tabellenformat = PasswortVerwuerfeln("SESAM");
    EXPECT_FALSE(PasswortSchreiben(e, kaputt));
    EXPECT_TRUE(PasswortPruefen("sesam", e, kaputt));
    EXPECT_EQ(e.Tabellenformat, "");
    EXPECT_TRUE(PasswortRichtig("sesam", e));
}

// The old form is still read, to take a password of an earlier version over.
TEST(Passwort, VerwuerfelnIstUmkehrbarFuerJedesZeichen) {
    // Every Windows-1252 byte except 0xEB, which becomes a blank (and blanks stay blanks).
    for (int b = 1; b < 256; ++b) {
        if (b == 0xEB) continue;
        std::string klar = Cp1252ZuUtf8(std::string(1, static_cast<char>(b)) + "x");
        std::string gespeichert = PasswortVerwuerfeln(klar);
        EXPECT_NE(gespeichert, klar);
        EXPECT_EQ(PasswortVerwuerfeln(gespeichert), klar) << "Byte " << b;
        std::string bytes = Utf8ZuCp1252(gespeichert).text;
        ASSERT_EQ(bytes.size(), 2u);
        if (b != 0x20) {
            EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), (523 - b) % 256) << "Byte " << b;
        }
    }
    EXPECT_EQ(PasswortVerwuerfeln("  "), "  ");
}

TEST(Passwort, GrossbuchstabenMitUmlauten) {
    struct Fall {
        const char* eingabe;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"geheim", "GEHEIM"}, {"äöü", "ÄÖÜ"},     {"Straße 7!", "STRAßE 7!"},
        {"éàçñ", "ÉÀÇÑ"},     {"šœžÿ", "ŠŒŽŸ"},   {"÷ × € µ", "÷ × € µ"},
        {"ABC", "ABC"},       {"", ""},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(Grossbuchstaben(fall.eingabe), fall.ergebnis) << fall.eingabe;
}

TEST(Passwort, KleinEingegebenGespeichertGrossUndBeimStartInBeliebigerSchreibweise) {
    E e;
    // The fields turn what is typed into upper case.
    ASSERT_TRUE(PasswortUebernehmen(Grossbuchstaben("geheimnis"), Grossbuchstaben("geheimnis"), e));
    EXPECT_EQ(e.Tabellenformat, "");
    EXPECT_NE(e.Passworthash, "");
    struct Fall {
        const char* eingabe;
        bool richtig;
    };
    const Fall faelle[] = {{"GeHeImNiS", true}, {"geheimnis", true}, {"GEHEIMNIS", true},
                           {"GEHEIMNI", false}, {"GEHEIMNIS ", false}, {"", false}};
    for (const Fall& fall : faelle) EXPECT_EQ(PasswortRichtig(fall.eingabe, e), fall.richtig) << fall.eingabe;
}

TEST(Startfenster, SchliesstNachStartBPlusEinerSekundeNurOhnePasswort) {
    struct Fall {
        std::int32_t startB;
        bool schutz;
        bool sofort;
        int ersterSchliessTick;  // 0: never
    };
    const Fall faelle[] = {
        {0, false, true, 1},
        {3, false, false, 4},
        {0, true, false, 0},
        {5, true, false, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.startB << " " << fall.schutz);
        E e;
        e.StartB = fall.startB;
        e.Autospeichern = fall.schutz;
        EXPECT_EQ(StartfensterSofortSchliessen(e), fall.sofort);
        int erster = 0;
        for (int tick = 1; tick <= 20 && erster == 0; ++tick)
            if (StartfensterSchliessenBeiTick(tick, e)) erster = tick;
        EXPECT_EQ(erster, fall.ersterSchliessTick);
    }
}

}  // namespace
}  // namespace verdalo
