/*
 * Tests the monthly standing-order window TMonthlyF, which lists the account's standing orders in
 * a grid and offers entry, editing, deletion, help and closing. Each test first writes an account
 * file with konto(), so the program state and the file on disk hold the same records, then shows
 * the window and drives it with mouse clicks, key presses or popup-menu actions. The recording
 * platform logs error dialogs, warning questions and help topics, and it answers the questions
 * from the script in antworten. TestFensterfuehrung logs every modal dialog the window opens, and
 * a queued action in fenster.aktionen does that dialog's work.
 */
#include "standing/monthly_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "entry/daten_bearbeiten_dialog.h"
#include "entry/daten_eingeben_dialog.h"
#include "ledger/kontodatei.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

using namespace test;
using Texte = std::vector<std::string>;

// The confirmation question the window asks before deleting; each delete test checks that it was
// asked exactly once.
const std::string Frage = "Wollen Sie wirklich den aktuellen Datensatz löschen?";

// The day goes into both the value date and the statement number. The default amount of 100000
// ten-thousandths appears in the grid as "DM 10,00". Buchungsart is given as record bytes, not
// UTF-8.
TBuchung Auftrag(std::uint16_t tag, const std::string& absender, std::int64_t betrag = 100000) {
    return Satz(SatzDauerauftrag, Tag(2026, 1, tag), betrag, '-', 1, tag, absender, "Dauerauftrag", "\xDC" "B");
}

// Members are initialised in declaration order. The context needs the environment and the window
// driver, both dialogs need the context, the window needs both dialogs and the spy needs the
// window, so reordering these fields breaks construction.
class MonthlyFensterTest : public ::testing::Test {
protected:
    Testumgebung u;
    TestFensterfuehrung fenster;
    Fensterkontext k{u.zustand, u.umgebung, fenster};
    TdatenEingebenF eingeben{k};
    TDatenBearbeitenF bearbeiten{k};
    TMonthlyF f{k, &eingeben, &bearbeiten};
    // Counts TabellenGeaendert emissions. Tests expect one after a deletion or a close, and none
    // after a refused or failed deletion.
    QSignalSpy geaendert{&f, &TMonthlyF::TabellenGeaendert};

    // The account file holds exactly the table.
    void konto(const std::vector<TBuchung>& saetze) {
        // The file lies in the fixture's temporary folder, which is removed at the end of the
        // test.
        u.zustand.Kontodatei = u.verzeichnis.datei("giro.vrd");
        TabelleSetzen(u.zustand, saetze);
        // Saving right after setting the table makes the file on disk match the state, so later
        // file comparisons show only what the window wrote.
        KontodateiSpeichern(u.zustand, u.zustand.Kontodatei);
    }
    // A booking between the orders shows that grid rows count standing orders only.
    void dreiAuftraege() {
        // The table slots hold 20th, the booking, 10th and 5th, so grid rows 1..3 map to slots 1,
        // 3 and 4.
        konto({Auftrag(20, "Vermieter"), Satz(SatzGetaetigt, Tag(2026, 1, 2), 5000, '+', 2026, 1, "Bank", "Zins"),
               Auftrag(10, "Versicherung"), Auftrag(5, "Verein")});
    }
    // Row 0 is the header, so the collected texts start at row 1.
    Texte spalte(int col) const {
        Texte s;
        for (int r = 1; r < f.Stringgrid1->RowCount(); ++r) s.push_back(f.Stringgrid1->Cells(col, r).toStdString());
        return s;
    }
    void zeileWaehlen(int zeile) {
        TImpStringgrid& g = *f.Stringgrid1;
        // Grid row numbers count the header row but model indexes do not: grid row 2 is model row
        // 1.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(zeile - 1, 0)).center());
        // A failing ASSERT here leaves only this helper, not the calling test.
        ASSERT_EQ(g.Row(), zeile);
    }
};

// How a user reaches each command.
struct Ausloeser {
    const char* name;
    // Runs the command on the given window; name labels the case in SCOPED_TRACE.
    std::function<void(TMonthlyF&)> tun;
};

void Klick(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

void Doppelklick(TMonthlyF& f) {
    TImpStringgrid& g = *f.Stringgrid1;
    // With no row selected, std::max sends the double-click to the first data row. With no
    // standing orders that row is the single empty one.
    const int zeile = std::max(1, g.Row());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(zeile - 1, 0)).center());
}

void Menue(TMonthlyF& f, const QString& text) {
    // Triggers matching actions without opening the menu; a text with no match does nothing.
    for (QAction* a : f.PopupMenu1->actions())
        if (a->text() == text) a->trigger();
}

TEST_F(MonthlyFensterTest, ZeigtDieDauerauftraegeInTabellenreihenfolge) {
    dreiAuftraege();
    // Set before show(), because the grid's default row height is expected to follow this setting
    // (21).
    u.zustand.einstellungen.Tab1ZeiAbst = 21;
    f.show();
    TImpStringgrid& g = *f.Stringgrid1;
    EXPECT_EQ(f.objectName(), "TMonthlyF");
    EXPECT_EQ(f.windowTitle(), "Eine kleine Arbeitserleichterung ...");
    EXPECT_EQ(f.Label4->text(), "Monatliche Buchungen");
    ASSERT_EQ(g.ColCount(), 8);
    EXPECT_EQ(g.Cells(0, 0), "Ausführungstag");
    EXPECT_EQ(g.Column(7).Title().Caption(), "Betrag");
    const std::vector<int> breiten = {95, 70, 90, 75, 140, 140, 20, 90};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(g.ColWidths(c), breiten[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(g.DefaultRowHeight(), 21);
    EXPECT_TRUE(g.Column(6).Font().bold());
    EXPECT_FALSE(g.Column(6).Title().Font().bold());
    EXPECT_FALSE(g.Column(5).Font().bold());
    EXPECT_EQ(g.Column(7).Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Rows keep table slot order (20, 10, 5) and are not sorted by day.
    EXPECT_EQ(spalte(0), (Texte{"20. im Monat", "10. im Monat", "5. im Monat"}));
    EXPECT_EQ(spalte(4), (Texte{"Vermieter", "Versicherung", "Verein"}));
    EXPECT_EQ(g.Cells(3, 1), "ÜB");
    EXPECT_EQ(g.Cells(7, 1), "DM 10,00");
}

TEST_F(MonthlyFensterTest, KnoepfeTragenIhreTexteUndHinweise) {
    struct Fall {
        QPushButton* knopf;
        const char* text;
        const char* hinweis;
    };
    // Each button must have its caption, tooltip and flat style; the popup menu must list exactly
    // the three commands in this order.
    const Fall faelle[] = {{f.SBDatenNeu, "Eingeben", "Daten eingeben"},
                           {f.SBAendern, "Bearbeiten", "Daten bearbeiten"},
                           {f.SBLoeschen, "Löschen", "Daten löschen"},
                           {f.SpeedButton1, "Schließen", "Fenster Schließen"},
                           {f.SpeedButton2, "Hilfe", "Hilfe aufrufen"}};
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.knopf->text(), fall.text);
        EXPECT_EQ(fall.knopf->toolTip(), fall.hinweis);
        EXPECT_TRUE(fall.knopf->isFlat());
    }
    QStringList eintraege;
    for (QAction* a : f.PopupMenu1->actions()) eintraege << a->text();
    EXPECT_EQ(eintraege, (QStringList{"Eingeben", "Bearbeiten", "Löschen"}));
}

TEST_F(MonthlyFensterTest, HilfeOeffnetMonatlB) {
    f.show();
    Klick(f.SpeedButton2);
    // Clicking help records exactly one topic.
    EXPECT_EQ(u.plattform.hilfeThemen, (std::vector<std::string>{"MonatlB"}));
}

// With no standing orders, every path to editing reports error 192 and every path to deletion
// reports error 191. The number is also stored in the program state.
TEST_F(MonthlyFensterTest, OhneDauerauftraegeMeldenBearbeitenUndLoeschenFehler) {
    struct Fall {
        Ausloeser wie;
        int nummer;
        const char* text;
    };
    const Fall faelle[] = {
        {{"SBAendern", [](TMonthlyF& w) { Klick(w.SBAendern); }}, 192, "Keine zu bearbeitenden Daten! "},
        {{"Doppelklick", Doppelklick}, 192, "Keine zu bearbeitenden Daten! "},
        {{"Menü Bearbeiten", [](TMonthlyF& w) { Menue(w, "Bearbeiten"); }}, 192, "Keine zu bearbeitenden Daten! "},
        {{"SBLoeschen", [](TMonthlyF& w) { Klick(w.SBLoeschen); }}, 191, "Keine zu löschenden Daten! "},
        {{"Menü Löschen", [](TMonthlyF& w) { Menue(w, "Löschen"); }}, 191, "Keine zu löschenden Daten! "},
    };
    // One executed booking and no standing order, so the window has nothing to list.
    konto({Satz(SatzGetaetigt, Tag(2026, 1, 2), 5000)});
    f.show();
    // Two rows: the header plus one empty data row.
    ASSERT_EQ(f.Stringgrid1->RowCount(), 2);
    EXPECT_EQ(spalte(0), (Texte{""}));
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wie.name);
        // Cleared per case so the single-entry checks see only this trigger's report.
        u.plattform.fehler.clear();
        fall.wie.tun(f);
        ASSERT_EQ(u.plattform.fehler.size(), 1u);
        EXPECT_EQ(u.plattform.fehler[0].nummer, fall.nummer);
        EXPECT_EQ(u.plattform.fehler[0].text, fall.text);
        EXPECT_EQ(u.zustand.Fehlernummer, fall.nummer);
    }
    // No dialog opened, no question asked and the table still holds its one record.
    EXPECT_TRUE(fenster.gezeigt.empty());
    EXPECT_TRUE(u.plattform.fragen.empty());
    EXPECT_EQ(u.zustand.Anzahl, 1);
}

TEST_F(MonthlyFensterTest, LoeschenSetztDenLetztenSatzEinUndSortiertNicht) {
    dreiAuftraege();
    f.show();
    // Grid row 2 is "Versicherung" in slot 3 of the four slots.
    zeileWaehlen(2);
    // One Yes for the single confirmation question.
    u.plattform.antworten = {true};
    Klick(f.SBLoeschen);

    EXPECT_EQ(u.plattform.fragen, (std::vector<std::string>{Frage}));
    // "Verein" came from the last slot into the freed one and stays behind "Vermieter".
    EXPECT_EQ(spalte(4), (Texte{"Vermieter", "Verein"}));
    EXPECT_EQ(geaendert.count(), 1);
    // The deletion removes one record, so Anzahl drops from 4 to 3. The file written back must
    // match slots 1..3 of the state.
    ASSERT_EQ(u.zustand.Anzahl, 3);
    const auto datei = KontodateiLesen(u.zustand.Kontodatei);
    ASSERT_EQ(datei.anzahl, 3);
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(datei.tabelle[i], u.zustand.Buchungen[i]) << i;
    EXPECT_EQ(datei.tabelle[3].Absender.text(), "Verein");
}

TEST_F(MonthlyFensterTest, LoeschenUeberDasMenue) {
    dreiAuftraege();
    f.show();
    // Row 3 is "Verein" in slot 4, the last slot, so no record has to move.
    zeileWaehlen(3);
    u.plattform.antworten = {true};
    Menue(f, "Löschen");
    EXPECT_EQ(spalte(4), (Texte{"Vermieter", "Versicherung"}));
    EXPECT_EQ(KontodateiLesen(u.zustand.Kontodatei).anzahl, 3);
}

TEST_F(MonthlyFensterTest, LoeschenMitEntf) {
    dreiAuftraege();
    f.show();
    zeileWaehlen(3);
    u.plattform.antworten = {true};
    // The Delete key on the grid goes through the same confirmation and removal.
    QTest::keyClick(f.Stringgrid1, Qt::Key_Delete);
    EXPECT_EQ(u.plattform.fragen, (std::vector<std::string>{Frage}));
    EXPECT_EQ(spalte(4), (Texte{"Vermieter", "Versicherung"}));
}

TEST_F(MonthlyFensterTest, F1ZeigtDieHilfeUndEnterSchliesst) {
    dreiAuftraege();
    f.show();
    // Makes the window active so the key presses below are handled as in a focused window.
    QApplication::setActiveWindow(&f);
    QTest::keyClick(f.Stringgrid1, Qt::Key_F1);
    EXPECT_EQ(u.plattform.hilfeThemen, (std::vector<std::string>{"MonatlB"}));
    // "Schließen" is the default button: Enter outside the list closes as it does.
    EXPECT_TRUE(f.SpeedButton1->isDefault());
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    // Closing emits TabellenGeaendert even though nothing was edited.
    EXPECT_EQ(geaendert.count(), 1);
}

TEST_F(MonthlyFensterTest, NeinAendertNichts) {
    dreiAuftraege();
    // The state and the file bytes are copied before the window runs, so every slot and the whole
    // file can be compared afterwards.
    const Programmzustand vorher = u.zustand;
    const auto datei = Lesen(u.zustand.Kontodatei);
    f.show();
    zeileWaehlen(2);
    // No answer is queued, so the warning question gets No.
    Klick(f.SBLoeschen);
    EXPECT_EQ(u.plattform.fragen, (std::vector<std::string>{Frage}));
    EXPECT_EQ(u.zustand.Anzahl, vorher.Anzahl);
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(u.zustand.Buchungen[i], vorher.Buchungen[i]) << i;
    EXPECT_EQ(Lesen(u.zustand.Kontodatei), datei);
    EXPECT_EQ(spalte(4), (Texte{"Vermieter", "Versicherung", "Verein"}));
    EXPECT_EQ(geaendert.count(), 0);
}

TEST_F(MonthlyFensterTest, SchreibfehlerMeldetUndLaesstDieTabelle) {
    dreiAuftraege();
    const Programmzustand vorher = u.zustand;
    // The folder "fehlt" does not exist, so saving after the deletion fails.
    u.zustand.Kontodatei = u.verzeichnis.datei("fehlt/giro.vrd");
    f.show();
    zeileWaehlen(1);
    u.plattform.antworten = {true};
    Klick(f.SBLoeschen);
    // The failure is reported once as a general error; the state, the grid and the signal count
    // stay as they were.
    EXPECT_EQ(u.plattform.allgemeineFehler.size(), 1u);
    EXPECT_EQ(u.zustand.Anzahl, vorher.Anzahl);
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(u.zustand.Buchungen[i], vorher.Buchungen[i]) << i;
    EXPECT_EQ(spalte(4), (Texte{"Vermieter", "Versicherung", "Verein"}));
    EXPECT_EQ(geaendert.count(), 0);
}

TEST_F(MonthlyFensterTest, SchliessenSortiertMeldetUndSchliesst) {
    dreiAuftraege();
    f.show();
    Klick(f.SpeedButton1);
    // Standing orders follow the executed booking, by execution day.
    EXPECT_EQ(u.zustand.Buchungen[1].Satzart, SatzGetaetigt);
    // The standing orders end up ordered 5th, 10th, 20th; in these records that is also their
    // statement number.
    EXPECT_EQ(u.zustand.Buchungen[2].Absender.text(), "Verein");
    EXPECT_EQ(u.zustand.Buchungen[3].Absender.text(), "Versicherung");
    EXPECT_EQ(u.zustand.Buchungen[4].Absender.text(), "Vermieter");
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_FALSE(f.isVisible());
    // Closing accepts the dialog, so a caller sees QDialog::Accepted.
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(MonthlyFensterTest, EingebenZeigtDenEingabedialogImModus4UndFuelltNeu) {
    const Ausloeser wege[] = {{"SBDatenNeu", [](TMonthlyF& w) { Klick(w.SBDatenNeu); }},
                              {"Menü Eingeben", [](TMonthlyF& w) { Menue(w, "Eingeben"); }},
                              {"Einfg", [](TMonthlyF& w) { QTest::keyClick(w.Stringgrid1, Qt::Key_Insert); }}};
    for (const auto& wie : wege) {
        SCOPED_TRACE(wie.name);
        // Each round rebuilds the file and reshows the window, because the fixture is shared
        // across the loop.
        konto({Auftrag(20, "Vermieter")});
        f.show();
        // Preset to 1 so the check can show that the window switches the dialog to mode 4 itself.
        eingeben.Eingabemodus = 1;
        fenster.gezeigt.clear();
        int modus = -1;
        fenster.aktionen.push_back([&](QDialog& d) {
            modus = dynamic_cast<TdatenEingebenF&>(d).Eingabemodus;
            // What the dialog would have added.
            u.zustand.Buchungen[++u.zustand.Anzahl] = Auftrag(3, "Neu");
            return int(QDialog::Accepted);
        });
        wie.tun(f);
        // Exactly one dialog is opened on each path.
        EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TdatenEingebenF"}));
        EXPECT_EQ(modus, 4);
        EXPECT_EQ(spalte(4), (Texte{"Vermieter", "Neu"}));
        f.hide();
    }
}

TEST_F(MonthlyFensterTest, BearbeitenZeigtDenBearbeitungsdialogMitDerGewaehltenZeile) {
    const Ausloeser wege[] = {{"SBAendern", [](TMonthlyF& w) { Klick(w.SBAendern); }},
                              {"Doppelklick", Doppelklick},
                              {"Menü Bearbeiten", [](TMonthlyF& w) { Menue(w, "Bearbeiten"); }},
                              {"Eingabetaste", [](TMonthlyF& w) { QTest::keyClick(w.Stringgrid1, Qt::Key_Return); }}};
    for (const auto& wie : wege) {
        SCOPED_TRACE(wie.name);
        dreiAuftraege();
        f.show();
        zeileWaehlen(3);
        // Preset values that the window has to overwrite before showing the dialog.
        bearbeiten.Bearbeitungsmodus = 1;
        bearbeiten.Zeile = 0;
        fenster.gezeigt.clear();
        int modus = -1, zeile = -1;
        fenster.aktionen.push_back([&](QDialog& d) {
            auto& b = dynamic_cast<TDatenBearbeitenF&>(d);
            modus = b.Bearbeitungsmodus;
            zeile = b.Zeile;
            // Slot 4 is the record behind grid row 3.
            u.zustand.Buchungen[4].Absender.setzen("Sportverein");
            return int(QDialog::Accepted);
        });
        wie.tun(f);
        EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TDatenBearbeitenF"}));
        EXPECT_EQ(modus, 4);
        // Zeile holds the grid row (3), not the table slot (4).
        EXPECT_EQ(zeile, 3);
        // The renamed record shows up, so the grid is refilled after the dialog returns.
        EXPECT_EQ(spalte(4), (Texte{"Vermieter", "Versicherung", "Sportverein"}));
        f.hide();
    }
}

}  // namespace
}  // namespace verdalo
