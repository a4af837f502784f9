// The main window with a well-filled account at the sizes a user meets: the first start on
// common screens, maximised, and the smallest size the window allows. At each size every
// column is visible without sideways scrolling, the newest bookings are in view, no control
// covers another and no text is cut. With VERDALO_BILDER set to a folder, each size is also
// saved there as a PNG to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <string>

#include "fenster/tabellen_anzeige.h"
#include "ledger/kontodatei.h"
#include "programm/buchungsauswahl.h"
#include "programm/tabellensortierung.h"
#include "settings/einstellungen.h"
#include "support/qt_testhilfen.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

using namespace test;

// 300 bookings of some years: salary, rent, shopping with long names and purposes, and a
// few planned ones; the balance grows to six figures.
std::vector<TBuchung> Dreihundert() {
    std::vector<TBuchung> s{Satz(SatzStartwert, DatumStartwert, 123456700, '+', 1960, 1)};
    const char* absender[] = {"Stadtwerke Musterstadt GmbH", "Vermieter Schmidt", "Bäckerei Süß",
                              "Arbeitgeber Beispiel AG", "Versicherung Allianz-Muster"};
    const char* zwecke[] = {"Abschlag Strom und Gas Dezember", "Miete Wohnung Hauptstraße 12", "Brötchen",
                            "Gehalt", "Hausratversicherung Jahresbeitrag 2026"};
    const char* arten[] = {"ÜB", "LAS", "EC", "ÜB", "Sonstiges"};
    for (int i = 0; i < 285; ++i) {
        const int monat = i / 12;
        const int k = i % 5;
        const std::int64_t betrag = k == 3 ? 45678900 : 123450 + 70000 * (i % 13);
        s.push_back(Satz(SatzGetaetigt, Tag(2003 + monat / 12, static_cast<unsigned>(monat % 12 + 1), i % 28 + 1),
                         betrag, k == 3 ? '+' : '-', static_cast<std::uint16_t>(2003 + monat / 12),
                         static_cast<std::uint16_t>(monat % 12 + 1), W(absender[k]), W(zwecke[k]), W(arten[k])));
    }
    for (int i = 0; i < 14; ++i)
        s.push_back(Satz(SatzGeplant, Tag(2027, static_cast<unsigned>(i % 12 + 1), 3), 8000000 + i, '-', 0, 1,
                         W(absender[i % 5]), W(zwecke[i % 5]), W(arten[i % 5])));
    return s;
}

class Fensterbilder : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    std::unique_ptr<Programmfenster> programm;
    TMainForm* w = nullptr;
    std::string pfad = t.verzeichnis.datei("giro.vrd");

    void SetUp() override {
        Programmzustand z;
        TabelleSetzen(z, Dreihundert());
        KontodateiSpeichern(z, pfad);
        t.registry.schreiben(KontoSchluessel(pfad), "LM", Registrywert::Double(Tag(2026, 12, 13)));
        t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(pfad));
    }

    void Starten(QSize bildschirm) {
        programm = std::make_unique<Programmfenster>(kontext);
        w = &programm->haupt();
        w->verfuegbareFlaeche = [bildschirm] { return bildschirm; };
        w->FormShow();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
    }

    void Groesse(QSize s) {
        w->resize(s);
        QApplication::processEvents();
    }

    static void Speichern(QWidget* fenster, const std::string& name) {
        const char* ordner = std::getenv("VERDALO_BILDER");
        if (!ordner || !*ordner) return;
        QDir().mkpath(ordner);
        fenster->grab().save(QDir(ordner).filePath(QString::fromStdString(name + ".png")));
    }

    // Every column in view and each at least as wide as its content (free texts: their title).
    void SpaltenPruefen(TImpStringgrid* g, const GridInhalt& inhalt, Tabellenart art) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        int summe = 0;
        for (int c = 0; c < g->ColCount(); ++c) summe += g->ColWidths(c);
        EXPECT_LE(summe, g->viewport()->width());
        std::vector<bool> pfeil;
        for (const GridSpalte& s : inhalt.spalten)
            pfeil.push_back(s.titel == SortierpfeilFuer(t.zustand.einstellungen, art).titel);
        const std::vector<int> noetig = Inhaltsbreiten(*g, inhalt, pfeil);
        for (int c = 0; c < g->ColCount(); ++c)
            EXPECT_GE(g->ColWidths(c), noetig[static_cast<std::size_t>(c)]) << g->Cells(c, 0).toStdString();
    }

    // Children of one container: inside it, none over another, none smaller than its text.
    void FlaechePruefen(QWidget* behaelter) {
        std::vector<QWidget*> kinder;
        for (QWidget* k : behaelter->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (k->isVisible() && !k->isWindow()) kinder.push_back(k);
        for (std::size_t i = 0; i < kinder.size(); ++i) {
            const std::string name = kinder[i]->objectName().toStdString() + " in " + behaelter->objectName().toStdString();
            EXPECT_TRUE(behaelter->rect().contains(kinder[i]->geometry())) << name;
            for (std::size_t j = i + 1; j < kinder.size(); ++j)
                EXPECT_FALSE(kinder[i]->geometry().intersects(kinder[j]->geometry()))
                    << name << " / " << kinder[j]->objectName().toStdString();
            if (qobject_cast<QLabel*>(kinder[i]) || qobject_cast<QCheckBox*>(kinder[i])) {
                EXPECT_GE(kinder[i]->width(), kinder[i]->minimumSizeHint().width()) << name;
            }
            if (auto* b = qobject_cast<QAbstractButton*>(kinder[i])) {
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8) << name;
            }
            if (auto* e = qobject_cast<QLineEdit*>(kinder[i])) {
                EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 8) << name;
            }
        }
    }

    void Pruefen(const std::string& name) {
        SCOPED_TRACE(name);
        Speichern(w, name);
        EXPECT_GE(w->width(), w->minimumWidth());
        EXPECT_GE(w->height(), w->minimumHeight());
        SpaltenPruefen(w->Stringgrid1, Anzeige().Stringgrid1, Tabellenart::Getaetigt);
        SpaltenPruefen(w->StringGrid2, Anzeige().StringGrid2, Tabellenart::Geplant);
        for (QWidget* b : std::initializer_list<QWidget*>{
                 w->centralWidget(), w->Panel3, w->PSummeH, w->PImage, w->GroupBox1, w->GroupBox2, w->PSummeG,
                 w->PBetrag, w->PKontostand, w->PSummeZ, w->PSummeL, w->statusBar()})
            FlaechePruefen(b);
        // The newest booking is selected and in full view.
        const int neueste = NeuesteZeile(t.zustand, t.zustand.einstellungen, Tabellenart::Getaetigt);
        EXPECT_EQ(w->Stringgrid1->Row(), neueste);
        const QRect zeile = w->Stringgrid1->visualRect(w->Stringgrid1->model()->index(neueste - 1, 0));
        EXPECT_TRUE(w->Stringgrid1->viewport()->rect().contains(zeile));
    }

    // The rows the executed grid shows at once.
    int SichtbareZeilen() const { return w->Stringgrid1->viewport()->height() / w->Stringgrid1->DefaultRowHeight(); }

    Tabellenanzeige Anzeige() { return TabellenFuellen(t.zustand, t.zustand.einstellungen, t.zustand.anzeige, pfad, 0); }
};

TEST_F(Fensterbilder, ErsterStartAufUeblichenBildschirmen) {
    struct Fall {
        const char* name;
        QSize bildschirm, fenster;
        int zeilen;  // at least this many executed rows in view
    };
    const Fall faelle[] = {
        {"standard_1280x1024", {1280, 1024}, {853, 682}, 14},
        {"standard_1366x768", {1366, 768}, {910, 525}, 9},
        {"standard_1024x768", {1024, 768}, {750, 525}, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Starten(f.bildschirm);
        // Where the controls need more than 750 pixels, the window opens as wide as they need.
        EXPECT_EQ(w->size(), f.fenster.expandedTo(w->minimumSize()));
        EXPECT_GE(SichtbareZeilen(), f.zeilen);
        Pruefen(f.name);
        w->hide();
    }
}

TEST_F(Fensterbilder, MaximiertUndKleinsteGroesse) {
    Starten({1280, 1024});
    for (QSize flaeche : {QSize(1280, 1024), QSize(1366, 768)}) {
        Groesse(flaeche);
        Pruefen("maximiert_" + std::to_string(flaeche.width()) + "x" + std::to_string(flaeche.height()));
    }
    Groesse({1, 1});
    EXPECT_EQ(w->size(), w->minimumSize());
    // About the smallest start size: the first start fits a small screen.
    EXPECT_LE(w->width(), 800);
    EXPECT_LE(w->height(), 525);
    Pruefen("minimum");
}

TEST_F(Fensterbilder, BeideWaehrungenBeiKleinsterGroesse) {
    const std::string k = KontoSchluessel(pfad);
    for (const char* name : {"EURBetrag", "EURKontostand"}) t.registry.schreiben(k, name, Registrywert::Zahl(1));
    Starten({1024, 768});
    // "9.876.543,00 DM = 5.049.836,13 EUR": the window grows as far as the amounts need.
    EXPECT_TRUE(w->Stringgrid1->Cells(7, 4).contains(" = "));
    Groesse({1, 1});
    Pruefen("minimum_dm_eur");
}

}  // namespace
}  // namespace verdalo
