/*
 * Ausfuehren runs a handler and reports success: a void handler counts as true, and a bool
 * handler's answer is passed through. A DateiFehler or BereichsFehler shows its text as a general
 * error and gives false. An optional second callback runs only after such a failure, before the
 * message. Other exceptions, such as std::logic_error, pass through and record nothing.
 */
#include "fenster/handler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/testumgebung.h"

namespace verdalo {
namespace {

using test::AufzeichnendePlattform;

TEST(Ausfuehren, ErfolgMeldetNichts) {
    AufzeichnendePlattform p;
    int laeufe = 0;
    EXPECT_TRUE(Ausfuehren(p, [&] { ++laeufe; }));
    EXPECT_EQ(laeufe, 1);
    EXPECT_TRUE(p.allgemeineFehler.empty());
}

TEST(Ausfuehren, AntwortDesHandlersZaehlt) {
    AufzeichnendePlattform p;
    EXPECT_TRUE(Ausfuehren(p, [] { return true; }));
    EXPECT_FALSE(Ausfuehren(p, [] { return false; }));
    EXPECT_TRUE(p.allgemeineFehler.empty());
}

TEST(Ausfuehren, FehlerZeigtDenTextUndEndetMitFalse) {
    AufzeichnendePlattform p;
    const std::vector<std::string> texte{"Die Datei „giro.vrd“ ist schreibgeschützt.", "Die Tabelle ist voll."};
    EXPECT_FALSE(Ausfuehren(p, [&]() -> bool { throw DateiFehler(texte[0]); }));
    EXPECT_FALSE(Ausfuehren(p, [&] { throw BereichsFehler(texte[1]); }));
    EXPECT_EQ(p.allgemeineFehler, texte);
}

TEST(Ausfuehren, NachFehlerKommtVorDerMeldung) {
    AufzeichnendePlattform p;
    // Starting at 99 proves that the callback ran, and that it saw no message yet.
    std::size_t meldungenVorher = 99;
    EXPECT_FALSE(Ausfuehren(
        p, [] { throw DateiFehler("weg"); }, [&] { meldungenVorher = p.allgemeineFehler.size(); }));
    EXPECT_EQ(meldungenVorher, 0u);
    EXPECT_EQ(p.allgemeineFehler, std::vector<std::string>{"weg"});

    bool gelaufen = false;
    EXPECT_TRUE(Ausfuehren(p, [] {}, [&] { gelaufen = true; }));
    EXPECT_FALSE(gelaufen);
}

TEST(Ausfuehren, AndereAusnahmenGehenWeiter) {
    AufzeichnendePlattform p;
    EXPECT_THROW(Ausfuehren(p, [] { throw std::logic_error("Programmfehler"); }), std::logic_error);
    EXPECT_TRUE(p.allgemeineFehler.empty());
}

}  // namespace
}  // namespace verdalo
