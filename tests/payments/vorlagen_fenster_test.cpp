// The tab "Gespeicherte Überweisungen" through its controls: the list of the open account's
// templates, new and changed templates through the editor, deleting with the question, the
// double click that hands a template on, and files that cannot be read or written. With
// VERDALO_BILDER set to a folder, the tab is saved there as vorlagen_liste.png.

#include "payments/vorlagen_fenster.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "payments/blz_suche_fenster.h"
#include "payments/vorlagen.h"
#include "payments/vorlagen_editor.h"
#include "support/qt_testhilfen.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

namespace fs = std::filesystem;
using namespace test;

// Builds a template with a fixed account, bank code, currency and second purpose line. The
// arguments set the form number, recipient, first purpose and amount, and the number is narrowed
// to 16 bits.
TUeberwVorlage Vorlage(int nummer, const char* empfaenger, const char* zweck, const char* betrag) {
    TUeberwVorlage v;
    v.Formularnummer = static_cast<std::uint16_t>(nummer);
    v.Empfaenger.setzen(W(empfaenger));
    v.Kontonr.setzen("4711");
    v.BLZ.setzen("37050198");
    v.WaehrungText.setzen("EUR");
    v.BetragText.setzen(betrag);
    v.Verwendung1.setzen(W(zweck));
    v.Verwendung2.setzen("Kd-Nr. 12");
    return v;
}

// Three templates with form numbers 20, 24 and 5, in file order. Tests refer to them by index:
// grid row r shows Drei[r - 1].
const std::vector<TUeberwVorlage> Drei = {
    Vorlage(20, "Hausverwaltung Müller", "Miete März", "950,00"),
    Vorlage(24, "Stadtwerke", "Abschlag Strom", "85,00"),
    Vorlage(5, "Sportverein Grün-Weiß", "Beitrag 2026", "1.234,56"),
};

// Fixture with a shown template page, its editor and bank code search, and a spy on the signal
// that hands a template on.
class Vorlagenseite : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    Fensterkontext k{t.zustand, t.umgebung, fenster};
    TBLZSucheF suche{k};
    TUeberwBF editor{k, suche};
    TVorlagenSeite seite{k, editor};
    // The page's grid. Row 0 holds the titles, so templates start at row 1.
    TImpStringgrid& g = *seite.SUeberw;
    // Records every VorlageGewaehlt emission together with its template argument.
    QSignalSpy gewaehlt{&seite, &TVorlagenSeite::VorlageGewaehlt};
    // The file the page should derive from the account file Haus.vrd that SetUp sets.
    std::string datei = t.verzeichnis.datei("Haus.kk");

    void SetUp() override {
        // The page derives its template file from this account file, so it must be set before any
        // VorlagenLaden.
        t.zustand.Kontodatei = t.verzeichnis.datei("Haus.vrd");
        fs::copy_file(fs::path(VERDALO_BLZ_TESTDATEN) / "blz.asc", t.umgebung.pfade.daten / "blz.asc");
        // A fixed size keeps the column width checks and the screenshot independent of the
        // platform's default window size.
        seite.resize(620, 300);
        seite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&seite));
    }
    // Writes the templates directly and makes the page read them again.
    void Laden(const std::vector<TUeberwVorlage>& vorlagen) {
        VorlagenSchreiben(datei, vorlagen);
        seite.VorlagenLaden();
    }
    // Recipients of all template rows, read from column 0 and skipping the title row.
    QStringList Empfaenger() const {
        QStringList l;
        for (int r = 1; r < g.RowCount(); ++r) l << g.Cells(0, r);
        return l;
    }
    // Selects the row first, so that the double click lands on the centre of that row's current
    // cell in the viewport.
    void Doppelklicken(int zeile) {
        g.setRow(zeile);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.currentIndex()).center());
    }
    // Opens the editor with a button and acts in it as the user would.
    void ImEditor(QPushButton* knopf, std::function<void(TUeberwBF&)> handeln) {
        // The action is queued before the click, so the window manager runs it when the button
        // shows the editor.
        fenster.aktionen.push_back(Bedienen<TUeberwBF>(std::move(handeln)));
        QTest::mouseClick(knopf, Qt::LeftButton);
    }
};

// The first VorlagenLaden creates an empty file beside the account, and the empty page offers only
// Eingeben.
TEST_F(Vorlagenseite, FirstShowingCreatesTheEmptyFileBesideTheAccount) {
    ASSERT_FALSE(fs::exists(datei));
    seite.VorlagenLaden();
    EXPECT_EQ(seite.Vorlagendatei(), datei);
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_EQ(fs::file_size(datei), 0u);

    EXPECT_EQ(seite.SpeedButton5->text(), "Eingeben");
    EXPECT_EQ(seite.SpeedButton5->toolTip(), "Daten eingeben");
    EXPECT_EQ(seite.SpeedButton4->text(), "Bearbeiten");
    EXPECT_EQ(seite.SpeedButton4->toolTip(), "Daten bearbeiten");
    EXPECT_EQ(seite.SpeedButton6->text(), "Löschen");
    EXPECT_EQ(seite.SpeedButton6->toolTip(), "Daten löschen");
    EXPECT_EQ(seite.Label23->text(), "Um eine gespeicherte Überweisung zu benutzen, einfach auf diese doppelklicken!");
    // Seven columns, and an empty list leaves only the title row.
    ASSERT_EQ(g.ColCount(), 7);
    EXPECT_EQ(g.RowCount(), 1);
    const QStringList titel{"Empfänger",    "Kontonummer", "Bankleitzahl", "Verwendung 1",
                            "Verwendung 2", "Währung",     "Betrag"};
    // The given widths, in the same order as the titles.
    const int breiten[] = {110, 70, 60, 85, 85, 25, 65};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(g.Cells(c, 0), titel[c]);
        // The given width, or what the title needs to be read in full.
        EXPECT_EQ(g.ColWidths(c),
                  std::max(breiten[c], g.fontMetrics().horizontalAdvance(titel[c]) + TImpStringgrid::TextZugabe));
    }
    // The default row height of the grid is checked against 18.
    EXPECT_EQ(g.DefaultRowHeight(), 18);
    // Nothing to change, delete or use.
    EXPECT_FALSE(seite.SpeedButton4->isEnabled());
    EXPECT_FALSE(seite.SpeedButton6->isEnabled());
    // A double click on the title row hands nothing on.
    Doppelklicken(0);
    EXPECT_EQ(gewaehlt.count(), 0);
}

// Loads three templates, checks one full row and the column widths, then switches to another
// account.
TEST_F(Vorlagenseite, ListsTheTemplatesInFileOrder) {
    Laden(Drei);
    // One title row plus three templates.
    ASSERT_EQ(g.RowCount(), 4);
    EXPECT_EQ(Empfaenger(), (QStringList{"Hausverwaltung Müller", "Stadtwerke", "Sportverein Grün-Weiß"}));
    QStringList zeile3;
    for (int c = 0; c < 7; ++c) zeile3 << g.Cells(c, 3);
    EXPECT_EQ(zeile3, (QStringList{"Sportverein Grün-Weiß", "4711", "37050198", "Beitrag 2026", "Kd-Nr. 12", "EUR",
                                   "1.234,56"}));
    // With templates present, Bearbeiten and Löschen are enabled.
    EXPECT_TRUE(seite.SpeedButton4->isEnabled());
    EXPECT_TRUE(seite.SpeedButton6->isEnabled());
    // No text is cut: a column grows to its widest cell.
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < g.RowCount(); ++r)
            EXPECT_GE(g.ColWidths(c), g.fontMetrics().horizontalAdvance(g.Cells(c, r)) + TImpStringgrid::TextZugabe)
                << c << "/" << r;
    // The recipients are wider than the given 110, so column 0 grows past it.
    EXPECT_GT(g.ColWidths(0), 110);

    // Another account has its own templates.
    t.zustand.Kontodatei = t.verzeichnis.datei("Giro.vrd");
    seite.VorlagenLaden();
    EXPECT_EQ(seite.Vorlagendatei(), t.verzeichnis.datei("Giro.kk"));
    EXPECT_EQ(g.RowCount(), 1);
    // An empty variable counts as unset; the Haus templates are reloaded so that the screenshot
    // shows a filled list.
    if (const char* ordner = std::getenv("VERDALO_BILDER"); ordner && *ordner) {
        t.zustand.Kontodatei = t.verzeichnis.datei("Haus.vrd");
        seite.VorlagenLaden();
        QDir().mkpath(ordner);
        seite.grab().save(QDir(ordner).filePath("vorlagen_liste.png"));
    }
}

// Double click and Enter both emit the signal with the chosen row's template and open no window.
TEST_F(Vorlagenseite, DoubleClickOrEnterHandsTheTemplateOn) {
    Laden(Drei);
    // Row 2 shows the second template, Drei[1].
    Doppelklicken(2);
    ASSERT_EQ(gewaehlt.count(), 1);
    EXPECT_EQ(gewaehlt.at(0).at(0).value<TUeberwVorlage>(), Drei[1]);
    g.setRow(3);
    g.setFocus();
    // Enter on the focused grid hands on the selected row, row 3, which is Drei[2].
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_EQ(gewaehlt.count(), 2);
    EXPECT_EQ(gewaehlt.at(1).at(0).value<TUeberwVorlage>(), Drei[2]);
    // Handing on is only the signal; the page itself shows nothing.
    EXPECT_TRUE(fenster.gezeigt.empty());
}

// Deleting asks first. No keeps everything; yes rewrites the file without the gap and selects the
// row that moved up.
TEST_F(Vorlagenseite, DeletingAsksAndOnYesCompactsTheFile) {
    Laden(Drei);
    g.setRow(2);
    // Answers are queued in order; false is the answer No.
    t.plattform.antworten = {false};
    QTest::mouseClick(seite.SpeedButton6, Qt::LeftButton);
    EXPECT_EQ(t.plattform.fragen, (std::vector<std::string>{"Wollen Sie wirklich den aktuellen Datensatz löschen?"}));
    // After No, the file and the grid are unchanged.
    EXPECT_EQ(VorlagenLesen(datei), Drei);
    EXPECT_EQ(g.RowCount(), 4);

    t.plattform.antworten = {true};
    QTest::mouseClick(seite.SpeedButton6, Qt::LeftButton);
    // Two records of 462 bytes are left, 924 bytes in all.
    EXPECT_EQ(fs::file_size(datei), 924u);
    EXPECT_EQ(VorlagenLesen(datei), (std::vector<TUeberwVorlage>{Drei[0], Drei[2]}));
    EXPECT_EQ(Empfaenger(), (QStringList{"Hausverwaltung Müller", "Sportverein Grün-Weiß"}));
    EXPECT_EQ(g.Row(), 2);  // the template that moved up into the row

    // Entf deletes the selected one, too; the last one leaves an empty list.
    t.plattform.antworten = {true, true};
    g.setFocus();
    // Each Delete removes the selected row after its question; the second removes the only row
    // left.
    QTest::keyClick(&g, Qt::Key_Delete);
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(fs::file_size(datei), 0u);
    EXPECT_EQ(g.RowCount(), 1);
    // An empty list disables Löschen again, as on first showing.
    EXPECT_FALSE(seite.SpeedButton6->isEnabled());
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
}

// A file whose size is not a multiple of the record is reported and left unchanged, and Eingeben
// refuses to open the editor until the file reads correctly again.
TEST_F(Vorlagenseite, ADamagedFileIsReportedAndKeptAndTakesNoNewTemplate) {
    auto daten = VorlageKodieren(Drei[0]);
    std::vector<std::uint8_t> kaputt(daten.begin(), daten.end());
    // One full record followed by zeros up to 500 bytes.
    kaputt.resize(500);  // no multiple of 462
    Schreiben(datei, kaputt);
    seite.VorlagenLaden();
    // The error says the file is damaged and names it, and the grid is left with only its titles.
    ASSERT_EQ(t.plattform.allgemeineFehler.size(), 1u);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("ist beschädigt"), std::string::npos);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("Haus.kk"), std::string::npos);
    EXPECT_EQ(g.RowCount(), 1);

    // "Eingeben" tries the file again and opens no editor while it cannot be read.
    QTest::mouseClick(seite.SpeedButton5, Qt::LeftButton);
    EXPECT_EQ(t.plattform.allgemeineFehler.size(), 2u);
    EXPECT_TRUE(fenster.gezeigt.empty());
    EXPECT_EQ(Lesen(datei), kaputt);

    // Repaired meanwhile: the editor opens.
    Schreiben(datei, std::vector<std::uint8_t>(daten.begin(), daten.end()));
    QTest::mouseClick(seite.SpeedButton5, Qt::LeftButton);
    // This time the editor is shown, and the list is reloaded with the one template.
    EXPECT_EQ(fenster.gezeigt, std::vector<QString>{"TUeberwBF"});
    EXPECT_EQ(Empfaenger(), QStringList{"Hausverwaltung Müller"});
}

// With write permission removed, deleting and saving a new template both fail with a report, and
// the file and grid stay unchanged.
TEST_F(Vorlagenseite, AWriteProtectedFileIsReportedAndNothingIsLost) {
    Laden(Drei);
    const auto vorher = Lesen(datei);
    // Only read permission remains, for owner and group.
    fs::permissions(datei, fs::perms::owner_read | fs::perms::group_read);
    g.setRow(1);
    t.plattform.antworten = {true};
    // The Yes answer is given, so the failure comes from writing, not from the question.
    QTest::mouseClick(seite.SpeedButton6, Qt::LeftButton);
    ASSERT_EQ(t.plattform.allgemeineFehler.size(), 1u);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("Haus.kk"), std::string::npos);
    EXPECT_EQ(Lesen(datei), vorher);
    EXPECT_EQ(g.RowCount(), 4);

    // A new template is refused the same way; the editor stays open with what was typed.
    ImEditor(seite.SpeedButton5, [](TUeberwBF& e) {
        e.EEmpfaenger->setEditText("Neu");
        QTest::mouseClick(e.Button2, Qt::LeftButton);
        // A refused save keeps the editor open with its fields as typed.
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.EEmpfaenger->currentText(), "Neu");
    });
    EXPECT_EQ(t.plattform.allgemeineFehler.size(), 2u);
    EXPECT_EQ(Lesen(datei), vorher);
    EXPECT_EQ(g.RowCount(), 4);
    // Gives the owner write permission back before the fixture is torn down.
    fs::permissions(datei, fs::perms::owner_read | fs::perms::owner_write);
}

// A new template is appended and selected; an edited one stays in its row; closing the editor
// writes nothing.
TEST_F(Vorlagenseite, NewAndChangedTemplatesComeThroughTheEditor) {
    Laden(Drei);
    ImEditor(seite.SpeedButton5, [](TUeberwBF& e) {
        // Eingeben opens the editor in mode 1 with the defaults: form 20, an empty recipient and
        // DM.
        EXPECT_EQ(e.VorlagenModus, 1);
        EXPECT_TRUE(e.RB20->isChecked());
        EXPECT_EQ(e.EEmpfaenger->currentText(), "");
        EXPECT_EQ(e.EDMEUR->text(), "DM");
        e.EEmpfaenger->setEditText("Zeitungsverlag");
        e.EBetrag->setText("12,50");
        QTest::mouseClick(e.Button2, Qt::LeftButton);
    });
    // The fourth template is added as grid row 4 and becomes the selected row.
    ASSERT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cells(0, 4), "Zeitungsverlag");
    // Column 5 shows the currency, which took the default DM.
    EXPECT_EQ(g.Cells(5, 4), "DM");
    EXPECT_EQ(g.Row(), 4);

    // "Bearbeiten" loads the selected template; the change stays in its row.
    g.setRow(2);
    ImEditor(seite.SpeedButton4, [](TUeberwBF& e) {
        EXPECT_EQ(e.VorlagenModus, 2);
        EXPECT_TRUE(e.RB24->isChecked());
        EXPECT_EQ(e.EEmpfaenger->currentText(), "Stadtwerke");
        e.EBetrag->setText("90,00");
        QTest::mouseClick(e.Button2, Qt::LeftButton);
    });
    const auto liste = VorlagenLesen(datei);
    ASSERT_EQ(liste.size(), 4u);
    // The change is written back in place at index 1 and keeps its form number.
    EXPECT_EQ(liste[1].BetragText.text(), "90,00");
    EXPECT_EQ(liste[1].Formularnummer, 24);
    EXPECT_EQ(g.Cells(6, 2), "90,00");
    EXPECT_EQ(g.Row(), 2);

    // Closing the editor changes nothing.
    ImEditor(seite.SpeedButton4, [](TUeberwBF& e) {
        e.EBetrag->setText("0,01");
        QTest::mouseClick(e.Button7, Qt::LeftButton);
    });
    EXPECT_EQ(VorlagenLesen(datei), liste);
    EXPECT_EQ(g.Cells(6, 2), "90,00");
}

// A printed transfer stored as a template elsewhere: the page shows the list it got.
TEST_F(Vorlagenseite, AListChangedElsewhereIsShownWithTheNewRowSelected) {
    Laden(Drei);
    // VorlageHinzufuegen returns the whole list after appending.
    const auto liste = VorlageHinzufuegen(datei, Vorlage(51, "Versandhaus", "Nachnahme", "19,90"));
    // The second argument is a grid row: liste.size() is 4 here, the new last template.
    seite.VorlagenZeigen(liste, liste.size());
    EXPECT_EQ(Empfaenger(), (QStringList{"Hausverwaltung Müller", "Stadtwerke", "Sportverein Grün-Weiß", "Versandhaus"}));
    EXPECT_EQ(g.Row(), 4);
    Doppelklicken(4);
    ASSERT_EQ(gewaehlt.count(), 1);
    // The double click hands on the new template from the list the page was given.
    EXPECT_EQ(gewaehlt.at(0).at(0).value<TUeberwVorlage>(), liste[3]);
}

// With MaxVorlagen templates, 2500 by the error text, saving one more is refused, and the file,
// grid and open editor keep their state.
TEST_F(Vorlagenseite, The2501stTemplateIsRefusedAndTheEditorKeepsIt) {
    Laden(std::vector<TUeberwVorlage>(MaxVorlagen, Drei[0]));
    // 2500 templates plus the title row.
    ASSERT_EQ(g.RowCount(), 2501);
    const auto vorher = Lesen(datei);
    ImEditor(seite.SpeedButton5, [](TUeberwBF& e) {
        e.EEmpfaenger->setEditText("Einer zu viel");
        QTest::mouseClick(e.Button2, Qt::LeftButton);
        // The refused save keeps the editor open.
        EXPECT_TRUE(e.isVisible());
    });
    ASSERT_EQ(t.plattform.allgemeineFehler.size(), 1u);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("bereits 2500"), std::string::npos);
    EXPECT_EQ(Lesen(datei), vorher);
    EXPECT_EQ(g.RowCount(), 2501);
}

// The help button opens the same topic as F1 in the editor.
TEST_F(Vorlagenseite, HelpOpensTheTopicOfThePaymentForms) {
    QTest::mouseClick(seite.BHilfe, Qt::LeftButton);
    EXPECT_EQ(t.plattform.hilfeThemen, std::vector<std::string>{"Scheck"});
}

}  // namespace
}  // namespace verdalo
