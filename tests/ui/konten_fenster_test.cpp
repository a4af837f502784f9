/*
 * Tests the account directory dialog TKontenF. It lists the directory file's entries with name,
 * number, balance and path, creates the file empty when it is missing, reports an account to open
 * by double click or Enter through the kontoOeffnen signal, and removes an entry only after a
 * confirmed question. Each test writes entries with KontoEintragen before the window is shown,
 * because every showing reads the file. The Testumgebung's fake platform records questions,
 * answers, errors and help topics, so the assertions read those lists instead of real message
 * boxes.
 */
#include "ui/konten_fenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "ledger/kontenverzeichnis.h"
#include "platform/registry.h"
#include "settings/einstellungen.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

// The full question text the delete action must ask. It is compared whole, both for the Entf key
// and for the delete button.
const std::string Frage = "Wollen Sie wirklich den aktuellen Datensatz löschen?";

class KontenFensterTest : public ::testing::Test {
protected:
    test::Testumgebung u;
    test::TestFensterfuehrung f;
    // Members initialize in declaration order, and the context refers to u and f, so it has to
    // stay below them.
    Fensterkontext k{u.zustand, u.umgebung, f};
    // Path of the directory file the window reads; tests write into it or, in one case, put a
    // folder there.
    std::filesystem::path datei = u.umgebung.pfade.kontenverzeichnis();

    std::string konto(const std::string& name) { return u.verzeichnis.datei(name); }
    void eintragen(const std::string& pfad, const std::string& nummer, const std::string& name, std::int64_t stand) {
        KontoEintragen(datei, pfad, nummer, name, stand);
    }
    // The three entries cover a large positive, a negative and a zero balance, and one entry
    // without an account number.
    void dreiKonten() {
        eintragen(konto("giro.vrd"), "123456", "Girokonto Müller", 12345678900);
        eintragen(konto("spar.vrd"), "987", "Sparbuch", -50000);
        eintragen(konto("kasse.vrd"), "", "Haushaltskasse", 0);
    }
    // Cells of data rows 1.. as UTF-8, for readable failures.
    static std::vector<std::string> spalte(TImpStringgrid& g, int col) {
        std::vector<std::string> s;
        // Row 0 is the header, so data starts at row 1; a grid showing only its header yields an
        // empty vector.
        for (int r = 1; r < g.RowCount(); ++r) s.push_back(g.Cells(col, r).toStdString());
        return s;
    }
    using Texte = std::vector<std::string>;
    // The click goes to the centre of the current cell's rectangle, so it lands on the row just
    // selected by setRow rather than on a fixed pixel.
    static void doppelklicken(TImpStringgrid& g, int zeile) {
        g.setRow(zeile);
        const QModelIndex i = g.currentIndex();
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(i).center());
    }
};

TEST_F(KontenFensterTest, ZeigtJedesKontoMitBezeichnungNummerStandUndDatei) {
    dreiKonten();
    // Each balance in its account's base currency; "DM" when the account stores none.
    u.registry.schreiben(KontoSchluessel(konto("spar.vrd")), "Waehrung", Registrywert::Zeichenkette("EUR"));
    TKontenF fenster(k);
    fenster.show();
    TImpStringgrid& g = *fenster.SG1;
    EXPECT_EQ(fenster.windowTitle(), "Ihre Kontodateien");
    ASSERT_EQ(g.ColCount(), 4);
    EXPECT_EQ((QStringList{g.Cells(0, 0), g.Cells(1, 0), g.Cells(2, 0), g.Cells(3, 0)}),
              (QStringList{"Kontobezeichnung", "Kontonummer", "Kontostand", "Dateiname"}));
    // The balance column is 100 wide, or as wide as its widest balance needs.
    const int stand = std::max(100, g.fontMetrics().horizontalAdvance("1.234.567,90 DM") + TImpStringgrid::TextZugabe);
    EXPECT_EQ((std::vector<int>{g.ColWidths(0), g.ColWidths(1), g.ColWidths(2), g.ColWidths(3)}),
              (std::vector<int>{200, 75, stand, 300}));
    EXPECT_EQ(g.Column(2).Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    ASSERT_EQ(g.RowCount(), 4);
    EXPECT_EQ(spalte(g, 0), (Texte{"Girokonto Müller", "Sparbuch", "Haushaltskasse"}));
    EXPECT_EQ(spalte(g, 1), (Texte{"123456", "987", ""}));
    // Eight significant digits, as the directory has always shown its balances.
    EXPECT_EQ(spalte(g, 2), (Texte{"1.234.567,90 DM", "-5,00 EUR", "0,00 DM"}));
    EXPECT_EQ(spalte(g, 3), (Texte{konto("giro.vrd"), konto("spar.vrd"), konto("kasse.vrd")}));

    // Every showing reads the file again.
    fenster.hide();
    // Written while the window is hidden; the fifth row only appears if the next show() reads the
    // file again.
    eintragen(konto("depot.vrd"), "55", "Depot", 10000);
    fenster.show();
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cells(0, 4), "Depot");
}

// No entries were written, so the directory file does not exist when the window opens. Showing it
// must create a zero-byte file, list only the header row and report no general error.
TEST_F(KontenFensterTest, OhneVerzeichnisWirdEsLeerAngelegt) {
    TKontenF fenster(k);
    fenster.show();
    EXPECT_EQ(fenster.SG1->RowCount(), 1);
    ASSERT_TRUE(std::filesystem::exists(datei));
    EXPECT_EQ(std::filesystem::file_size(datei), 0u);
    EXPECT_TRUE(u.plattform.allgemeineFehler.empty());
}

TEST_F(KontenFensterTest, DoppelklickMeldetDenPfadDerZeileUndSchliesst) {
    dreiKonten();
    TKontenF fenster(k);
    QSignalSpy spion(&fenster, &TKontenF::kontoOeffnen);
    fenster.show();
    // Row 2 is the second data row, spar.vrd, so the signal must carry that path.
    doppelklicken(*fenster.SG1, 2);
    ASSERT_EQ(spion.count(), 1);
    EXPECT_EQ(spion.at(0).at(0).toString(), QString::fromStdString(konto("spar.vrd")));
    EXPECT_FALSE(fenster.isVisible());
    // The double click both emits the path and accepts the dialog, which hides it.
    EXPECT_EQ(fenster.result(), QDialog::Accepted);
}

// Without a mouse: Enter opens the selected account (the default button "Öffnen"), Entf
// deletes its entry after the question, F1 shows the help.
TEST_F(KontenFensterTest, TastaturOeffnetLoeschtUndHilft) {
    dreiKonten();
    TKontenF fenster(k);
    fenster.show();
    // Key clicks act as in a focused dialog only when it is the active window, and Enter reaches
    // the default button only then.
    QApplication::setActiveWindow(&fenster);
    EXPECT_TRUE(fenster.BOeffnen->isDefault());
    QTest::keyClick(fenster.SG1, Qt::Key_F1);
    EXPECT_EQ(u.plattform.hilfeThemen, (std::vector<std::string>{"Inhalt"}));
    fenster.SG1->setRow(3);
    // antworten queues the answer to the next question; true confirms deleting row 3, the
    // Haushaltskasse entry.
    u.plattform.antworten = {true};
    QTest::keyClick(fenster.SG1, Qt::Key_Delete);
    EXPECT_EQ(u.plattform.fragen, std::vector<std::string>{Frage});
    EXPECT_EQ(spalte(*fenster.SG1, 0), (Texte{"Girokonto Müller", "Sparbuch"}));

    QSignalSpy spion(&fenster, &TKontenF::kontoOeffnen);
    fenster.SG1->setRow(2);
    QTest::keyClick(fenster.SG1, Qt::Key_Return);
    ASSERT_EQ(spion.count(), 1);
    EXPECT_EQ(spion.at(0).at(0).toString(), QString::fromStdString(konto("spar.vrd")));
    EXPECT_FALSE(fenster.isVisible());
}

// Each case builds its own Testumgebung, so directory files never carry over between cases; only
// the window manager f is shared.
TEST_F(KontenFensterTest, LoeschenFragtUndEntferntNurBeiJa) {
    struct Fall {
        const char* name;
        int konten;  // 1: giro only, 3: giro, spar, kasse
        int zeile;
        bool antwort;
        std::vector<std::string> bleiben;
    };
    const Fall faelle[] = {
        {"Ja, mittleres", 3, 2, true, {"giro.vrd", "kasse.vrd"}},
        {"Nein", 3, 2, false, {"giro.vrd", "spar.vrd", "kasse.vrd"}},
        {"Ja, einziges", 1, 1, true, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        test::Testumgebung t;
        Fensterkontext kt{t.zustand, t.umgebung, f};
        const auto cb = t.umgebung.pfade.kontenverzeichnis();
        const char* alle[] = {"giro.vrd", "spar.vrd", "kasse.vrd"};
        // Every entry gets the same number, name and balance, so only the file name tells them
        // apart in the checks below.
        for (int i = 0; i < fall.konten; ++i) KontoEintragen(cb, t.verzeichnis.datei(alle[i]), "1", "K", 0);
        // The raw bytes before deleting, so a "No" answer can be shown to leave the file
        // byte-for-byte unchanged.
        const auto vorher = test::Lesen(cb.string());

        TKontenF fenster(kt);
        fenster.show();
        fenster.SG1->setRow(fall.zeile);
        t.plattform.antworten.push_back(fall.antwort);
        QTest::mouseClick(fenster.SpeedButton6, Qt::LeftButton);

        EXPECT_EQ(t.plattform.fragen, std::vector<std::string>{Frage});
        EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
        std::vector<std::string> erwartet;
        for (const auto& n : fall.bleiben) erwartet.push_back(t.verzeichnis.datei(n));
        std::vector<std::string> imVerzeichnis;
        for (const auto& e : KontenLaden(cb).KontenTabelle) imVerzeichnis.push_back(e.Dateiname.text());
        EXPECT_EQ(imVerzeichnis, erwartet);
        // The file holds fixed-size records of KontoEintragGroesse bytes each: a confirmed delete
        // shrinks it by exactly one record, and deleting the only entry leaves it empty.
        EXPECT_EQ(std::filesystem::file_size(cb), erwartet.size() * KontoEintragGroesse);
        if (!fall.antwort) {
            EXPECT_EQ(test::Lesen(cb.string()), vorher);
        }
        EXPECT_EQ(spalte(*fenster.SG1, 3), erwartet);
        // Deleting keeps the dialog open, unlike opening an account.
        EXPECT_TRUE(fenster.isVisible());
    }
}

TEST_F(KontenFensterTest, UnlesbaresVerzeichnisWirdAlsFehlerGemeldet) {
    std::filesystem::create_directory(datei);  // a folder where the file should be
    TKontenF fenster(k);
    fenster.show();
    // The folder cannot be read as a file; exactly one general error is expected, and it names the
    // directory file.
    ASSERT_EQ(u.plattform.allgemeineFehler.size(), 1u);
    EXPECT_NE(u.plattform.allgemeineFehler[0].find("konten.cb"), std::string::npos);
    EXPECT_EQ(fenster.SG1->RowCount(), 1);

    // Nothing is listed, so there is nothing to delete and nothing to ask.
    QTest::mouseClick(fenster.SpeedButton6, Qt::LeftButton);
    EXPECT_TRUE(u.plattform.fragen.empty());
}

}  // namespace
}  // namespace verdalo
