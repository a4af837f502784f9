/*
 * Checks that CP1252 text is converted to UTF-8 for display and that control and escape bytes turn
 * into "?" while ordinary text passes unchanged.
 */
#include <gtest/gtest.h>

#include "basis/zeichensatz.h"

namespace verdalo {
namespace {

TEST(Zeichensatz, AnzeigeOhneSteuerzeichen) {
    EXPECT_EQ(Cp1252ZuAnzeige("M\xfc" "ller \x80"), "Müller €");
    EXPECT_EQ(Cp1252ZuAnzeige("a\tb\nc\x1b[2J\x7f\x81\x9d"), "a?b?c?[2J???");
    EXPECT_EQ(OhneSteuerzeichen("Köln\x1b]0;x\x07\xc2\x9b" "1m"), "Köln?]0;x??1m");
    EXPECT_EQ(OhneSteuerzeichen("/home/anna/giro.vrd"), "/home/anna/giro.vrd");
}

}  // namespace
}  // namespace verdalo
