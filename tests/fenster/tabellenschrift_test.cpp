/*
 * Tabellenschrift builds the table font from FontName and FontSize in the settings, and uses 9
 * points when the size is zero or negative.
 */
#include "fenster/tabellenschrift.h"

#include <gtest/gtest.h>

#include "settings/einstellungen.h"

namespace verdalo {
namespace {

TEST(Tabellenschrift, NameUndGroesseAusDenEinstellungen) {
    Einstellungen e;
    e.FontName = "Courier New";
    e.FontSize = 12;
    const QFont f = Tabellenschrift(e);
    EXPECT_EQ(f.family(), "Courier New");
    EXPECT_EQ(f.pointSize(), 12);
}

TEST(Tabellenschrift, OhneGroesseNeunPunkte) {
    Einstellungen e;
    for (int groesse : {0, -3}) {
        e.FontSize = groesse;
        EXPECT_EQ(Tabellenschrift(e).pointSize(), 9) << groesse;
    }
}

}  // namespace
}  // namespace verdalo
