// The main window as a user works it: its size at start, the booking in view, sorting by a
// click on a title, and every command without a mouse.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "entry/daten_bearbeiten_dialog.h"
#include "entry/daten_eingeben_dialog.h"
#include "ledger/kontodatei.h"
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


// Writes an account file to disk and starts the main window on it. Registry values written before
// Starten are the ones the window reads when it starts.
class Bedienung : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    // kontext is built from t and fenster, so both must be declared above it; members are
    // initialised in declaration order.
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    std::unique_ptr<Programmfenster> programm;
    TMainForm* w = nullptr;
    // The lambda in Starten reads bildschirm each time it is called, so a test may change the
    // screen size before starting.
    QSize bildschirm{1280, 1024};
    std::string pfad = t.verzeichnis.datei("giro.vrd");

    // Start balance, bookings of statements 1..n of 2026 (one each), two planned ones.
    void Konto(int buchungen) {
        // The start value comes first. In the sort test it shows "Startwert" and moves to the last
        // row when the sort is descending.
        std::vector<TBuchung> s{Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1)};
        // Booking i gets statement i, month (i-1)%12+1 on day 2, a debit of 10000*i and the shop
        // "Laden i". For example, i=13 falls in January again with statement 13.
        for (int i = 1; i <= buchungen; ++i)
            s.push_back(Satz(SatzGetaetigt, Tag(2026, static_cast<unsigned>((i - 1) % 12 + 1), 2), 10000 * i, '-', 2026,
                             static_cast<std::uint16_t>(i), "Laden " + std::to_string(i), "Einkauf"));
        // The planned bookings are dated 24 and 20 December; the planned grid first lists Post
        // (20th) above Baumarkt (24th).
        s.push_back(Satz(SatzGeplant, Tag(2026, 12, 24), 100000, '-', 0, 1, "Baumarkt", "Baum"));
        s.push_back(Satz(SatzGeplant, Tag(2026, 12, 20), 200000, '-', 0, 1, "Post", "Porto"));
        Programmzustand z;
        TabelleSetzen(z, s);
        KontodateiSpeichern(z, pfad);
        t.registry.schreiben(KontoSchluessel(pfad), "LM", Registrywert::Double(Tag(2026, 12, 13)));
        // Storing the path under "Datei" makes the window open this account file at start.
        t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(pfad));
    }
    // Starten(false) stops after FormShow, so size tests check the size FormShow sets without
    // showing the window.
    void Starten(bool zeigen = true) {
        programm = std::make_unique<Programmfenster>(kontext);
        w = &programm->haupt();
        // Captures this rather than a copy, so a later change to bildschirm is seen.
        w->verfuegbareFlaeche = [this] { return bildschirm; };
        programm->verbinden();
        w->FormShow();
        if (!zeigen) return;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // Makes the window active so focus checks and key clicks behave as they would for a user
        // at the keyboard.
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    // Whether a data row is in full view.
    static bool Sichtbar(TImpStringgrid* g, int zeile) {
        // Grid row 0 holds the titles, so data row zeile is model row zeile-1. visualRect is
        // invalid for a row that does not exist.
        const QRect r = g->visualRect(g->model()->index(zeile - 1, 0));
        return r.isValid() && g->viewport()->rect().contains(r);
    }
    static void TitelKlicken(TImpStringgrid* g, const QString& titel) {
        QHeaderView* h = g->horizontalHeader();
        for (int c = 0; c < g->ColCount(); ++c) {
            if (g->Cells(c, 0) != titel) continue;
            // Clicks the middle of the matching section in header-viewport coordinates.
            // sectionViewportPosition already accounts for horizontal scrolling.
            const QPoint p(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
            return;
        }
        // Reached only when no column carries the title; a match returns after one click.
        FAIL() << "kein Titel " << titel.toStdString();
    }
    static int Spalte(TImpStringgrid* g, const QString& titel) {
        for (int c = 0; c < g->ColCount(); ++c)
            if (g->Cells(c, 0) == titel) return c;
        // -1 for an unknown title makes a later comparison with a real column fail visibly.
        return -1;
    }
};

TEST_F(Bedienung, GespeicherteGroesseHoechstensDerBildschirm) {
    t.registry.schreiben(HauptSchluessel, "Breite", Registrywert::Zahl(1600));
    t.registry.schreiben(HauptSchluessel, "Hoehe", Registrywert::Zahl(1200));
    bildschirm = {1024, 768};
    Starten(false);
    // A stored 1600x1200 is limited to the 1024x768 screen.
    EXPECT_EQ(w->size(), QSize(1024, 768));
}

TEST_F(Bedienung, OhneGespeicherteGroesseZweiDrittelDesBildschirms) {
    Starten(false);
    // With no stored size the window takes two thirds of 1280x1024, rounded down: 853.3 becomes
    // 853 and 682.7 becomes 682.
    EXPECT_EQ(w->size(), QSize(853, 682));
}

TEST_F(Bedienung, MaximiertBeendetMerktSichDieNormaleGroesse) {
    Starten();
    w->resize(700, 500);
    QApplication::processEvents();
    w->showMaximized();
    QApplication::processEvents();
    // Guards that maximising really changed the size; otherwise the stored 700x500 would prove
    // nothing.
    ASSERT_NE(w->size(), QSize(700, 500));
    w->close();
    // On close, the normal size before maximising is stored, not the maximised one.
    EXPECT_EQ(t.registry.lesen(HauptSchluessel, "Breite")->ganzzahl, 700);
    EXPECT_EQ(t.registry.lesen(HauptSchluessel, "Hoehe")->ganzzahl, 500);
}

TEST_F(Bedienung, NachDemOeffnenDieNeuestenBuchungen) {
    Konto(60);
    for (bool aufsteigend : {true, false}) {
        SCOPED_TRACE(aufsteigend);
        t.registry.schreiben(KontoSchluessel(pfad), "Sort1", Registrywert::Zahl(aufsteigend ? 1 : 0));
        Starten();
        // Sixty bookings plus the start value give 61 data rows, so the newest is the last row
        // when ascending and the first when descending.
        const int neueste = aufsteigend ? 61 : 1;
        EXPECT_EQ(w->Stringgrid1->Row(), neueste);
        EXPECT_EQ(w->Stringgrid1->Cells(4, neueste), "Laden 60");
        EXPECT_TRUE(Sichtbar(w->Stringgrid1, neueste));
        EXPECT_EQ(QApplication::focusWidget(), w->Stringgrid1);
        // Closes before the next round's Starten replaces the program.
        w->close();
    }
}

TEST_F(Bedienung, NeueGeaenderteUndUebertrageneBuchungWirdGewaehltUndGezeigt) {
    Konto(60);
    Starten();
    TImpStringgrid* g = w->Stringgrid1;
    // The user looks at the oldest bookings.
    g->ZeileZeigen(1);
    // Scrolls away from the end so the later visibility check proves the window scrolled to the
    // new row.
    g->scrollToTop();

    // A new booking of statement 99 sorts to the end.
    fenster.aktionen.push_back(Bedienen<TdatenEingebenF>([](TdatenEingebenF& e) {
        e.EAuszugsnr->setText("99");
        e.EAbsender->setEditText("Neu");
        e.EBetrag->setText("1");
        QTest::mouseClick(e.BDatenHinzufuegenClose, Qt::LeftButton);
    }));
    QTest::mouseClick(w->SBDatenNeu, Qt::LeftButton);
    // Start value, 60 bookings and the new one make 62 data rows, plus the title row: 63 rows.
    ASSERT_EQ(g->RowCount(), 63);
    // Statement 99 sorts after all others, to the last data row.
    EXPECT_EQ(g->Row(), 62);
    EXPECT_EQ(g->Cells(4, 62), "Neu");
    EXPECT_TRUE(Sichtbar(g, 62));

    // Booking 3 changed to statement 98: it moves, and the selection goes with it.
    g->ZeileZeigen(4);
    g->scrollToTop();
    fenster.aktionen.push_back(Bedienen<TDatenBearbeitenF>([](TDatenBearbeitenF& b) {
        b.EAuszugsnr->setText("98");
        QTest::mouseClick(b.BDatenHinzufuegen, Qt::LeftButton);
    }));
    // Return on the grid opens the edit dialog for the selected row.
    QTest::keyClick(g, Qt::Key_Return);
    // Statement 98 places it just before the new booking with 99, in row 61.
    EXPECT_EQ(g->Row(), 61);
    EXPECT_EQ(g->Cells(4, 61), "Laden 3");
    EXPECT_TRUE(Sichtbar(g, 61));

    // The planned booking of the post office moves in as statement 1.
    w->StringGrid2->ZeileZeigen(1);
    fenster.aktionen.push_back(Bedienen<TDatenBearbeitenF>([](TDatenBearbeitenF& b) {
        b.EAuszugsnr->setText("1");
        // Giving the planned booking a statement number and date moves it into the executed grid.
        b.EAuszugsdatum->setText("20.12.2026");
        QTest::mouseClick(b.BDatenHinzufuegen, Qt::LeftButton);
    }));
    QTest::mouseClick(w->SBDatenVerschieben, Qt::LeftButton);
    // Its row depends on the sort order, so the test reads it from the selection.
    const int zeile = g->Row();
    EXPECT_EQ(g->Cells(4, zeile), "Post");
    EXPECT_TRUE(Sichtbar(g, zeile));
    // Only the title row and Baumarkt remain in the planned grid.
    EXPECT_EQ(w->StringGrid2->RowCount(), 2);
}

TEST_F(Bedienung, TitelklickSortiertUndZeigtDenPfeil) {
    Konto(3);
    Starten();
    TImpStringgrid* g = w->Stringgrid1;
    const std::string k = KontoSchluessel(pfad);
    EXPECT_EQ(g->SortierpfeilSpalte(), Spalte(g, "Auszugsnr."));
    // At start, the executed grid is sorted by statement number, ascending.
    EXPECT_TRUE(g->SortierpfeilAufsteigend());
    g->ZeileZeigen(3);  // "Laden 2"

    TitelKlicken(g, "Wertdatum");
    EXPECT_EQ(t.zustand.einstellungen.SortBy, "wd");
    // The click stores the new sort column at once, both in the settings and in the registry.
    EXPECT_EQ(t.registry.lesen(k, "SortBy")->text, "wd");
    EXPECT_EQ(g->SortierpfeilSpalte(), Spalte(g, "Wertdatum"));
    EXPECT_TRUE(g->SortierpfeilAufsteigend());
    // The selected booking stays selected.
    EXPECT_EQ(g->Cells(4, g->Row()), "Laden 2");

    // A second click on the same title reverses the direction and stores Sort1 as 0.
    TitelKlicken(g, "Wertdatum");
    EXPECT_FALSE(t.zustand.einstellungen.Sort1);
    EXPECT_EQ(t.registry.lesen(k, "Sort1")->ganzzahl, 0);
    EXPECT_FALSE(g->SortierpfeilAufsteigend());
    EXPECT_EQ(g->Cells(4, 1), "Laden 3");
    // Descending: Laden 3 comes first, and the start value from 1960 comes last in row 4.
    EXPECT_EQ(g->Cells(0, 4), "Startwert");
    EXPECT_EQ(g->Cells(4, g->Row()), "Laden 2");

    TitelKlicken(g, "Auszugsdatum");
    EXPECT_EQ(t.registry.lesen(k, "SortBy")->text, "ad");
    EXPECT_EQ(g->SortierpfeilSpalte(), Spalte(g, "Auszugsdatum"));

    // A title that does not sort changes nothing.
    TitelKlicken(g, "Betrag");
    EXPECT_EQ(t.zustand.einstellungen.SortBy, "ad");
    EXPECT_EQ(g->SortierpfeilSpalte(), Spalte(g, "Auszugsdatum"));

    // The planned grid by value date, each click the other way round.
    TImpStringgrid* g2 = w->StringGrid2;
    // At start, the planned grid's arrow is on column 0.
    EXPECT_EQ(g2->SortierpfeilSpalte(), 0);
    EXPECT_EQ(g2->Cells(2, 1), "Post");
    // Sorting by value date descending puts Baumarkt (24th) before Post (20th), and Sort2 is
    // stored as 0.
    TitelKlicken(g2, "Wertdatum");
    EXPECT_EQ(t.registry.lesen(k, "Sort2")->ganzzahl, 0);
    EXPECT_EQ(g2->Cells(2, 1), "Baumarkt");
    EXPECT_FALSE(g2->SortierpfeilAufsteigend());
    TitelKlicken(g2, "Betrag");
    EXPECT_FALSE(t.zustand.einstellungen.Sort2);
}

// The columns fill the grid; dragging a border keeps that column's new width (stored for the
// next time) while the other free text gives way; a plain click stores nothing.
TEST_F(Bedienung, SpaltenFuellenDasGridUndMerkenSichNurGezogeneBreiten) {
    Konto(3);
    Starten();
    // Room to spare: every other column has the width it wants.
    w->resize(1100, 700);
    QApplication::processEvents();
    TImpStringgrid* g = w->Stringgrid1;
    auto summe = [g] {
        int s = 0;
        for (int c = 0; c < g->ColCount(); ++c) s += g->ColWidths(c);
        return s;
    };
    // The column widths add up to exactly the viewport width, with no gap and no overflow.
    EXPECT_EQ(summe(), g->viewport()->width());
    const Einstellungen vorher = t.zustand.einstellungen;
    // A plain click into a cell must leave both stored free-text widths unchanged.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 2)).center());
    EXPECT_EQ(t.zustand.einstellungen.WAbsender, vorher.WAbsender);
    EXPECT_EQ(t.zustand.einstellungen.WVerwendungszweck, vorher.WVerwendungszweck);

    const int absender = Spalte(g, "Absender/Empfänger"), zweck = Spalte(g, "Verwendungszweck");
    const int alt = g->ColWidths(absender), altZweck = g->ColWidths(zweck);
    QHeaderView* h = g->horizontalHeader();
    // Presses one pixel inside the Absender section's right edge, where the header starts a
    // resize.
    const QPoint rand(h->sectionViewportPosition(absender) + alt - 1, h->height() / 2);
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, rand);
    // Two 20-pixel moves, then the release at +40, drag the border as a user would.
    QTest::mouseMove(h->viewport(), rand + QPoint(20, 0));
    QTest::mouseMove(h->viewport(), rand + QPoint(40, 0));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, rand + QPoint(40, 0));
    EXPECT_EQ(g->ColWidths(absender), alt + 40);
    // Verwendungszweck loses the 40 pixels Absender gains, so the sum still fills the grid.
    EXPECT_EQ(g->ColWidths(zweck), altZweck - 40);
    EXPECT_EQ(summe(), g->viewport()->width());
    // The setting changes at once; the registry gets the width only at close.
    EXPECT_EQ(t.zustand.einstellungen.WAbsender, alt + 40);
    w->close();
    EXPECT_EQ(t.registry.lesen(KontoSchluessel(pfad), "WAbsender")->ganzzahl, alt + 40);
}

// Each command of the grids by key: which dialog opens in which mode, or which question.
TEST_F(Bedienung, TastenInDenTabellen) {
    // Each case's queued action records the dialog's mode and rejects, so no data is changed.
    Konto(3);
    Starten();
    struct Fall {
        const char* name;
        TImpStringgrid* TMainForm::*grid;
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        QString dialog;  // empty: a question
        int modus;
    };
    const Fall faelle[] = {
        {"Einfg getätigt", &TMainForm::Stringgrid1, Qt::Key_Insert, {}, "TdatenEingebenF", 1},
        {"Einfg geplant", &TMainForm::StringGrid2, Qt::Key_Insert, {}, "TdatenEingebenF", 2},
        {"Enter getätigt", &TMainForm::Stringgrid1, Qt::Key_Return, {}, "TDatenBearbeitenF", 1},
        {"Enter geplant", &TMainForm::StringGrid2, Qt::Key_Enter, {}, "TDatenBearbeitenF", 2},
        {"Strg+E geplant", &TMainForm::StringGrid2, Qt::Key_E, Qt::ControlModifier, "TDatenBearbeitenF", 2},
        {"Strg+E getätigt", &TMainForm::Stringgrid1, Qt::Key_E, Qt::ControlModifier, "TDatenBearbeitenF", 1},
        {"Strg+N", &TMainForm::StringGrid2, Qt::Key_N, Qt::ControlModifier, "TdatenEingebenF", 1},
        {"Strg+G", &TMainForm::Stringgrid1, Qt::Key_G, Qt::ControlModifier, "TdatenEingebenF", 2},
        {"Strg+T", &TMainForm::Stringgrid1, Qt::Key_T, Qt::ControlModifier, "TDatenBearbeitenF", 3},
        {"Entf getätigt", &TMainForm::Stringgrid1, Qt::Key_Delete, {}, "", 0},
        {"Entf geplant", &TMainForm::StringGrid2, Qt::Key_Delete, {}, "", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // ->* picks the grid that the case names.
        TImpStringgrid* g = w->*f.grid;
        g->setFocus();
        // Cleared for each case so every check sees only the effect of its own key.
        fenster.gezeigt.clear();
        t.plattform.fragen.clear();
        int modus = -1;
        // The action captures modus by reference and is cleared after the key, so an unused action
        // cannot run on a later case's dialog.
        fenster.aktionen.push_back([&](QDialog& d) {
            if (auto* e = qobject_cast<TdatenEingebenF*>(&d)) modus = e->Eingabemodus;
            if (auto* b = qobject_cast<TDatenBearbeitenF*>(&d)) modus = b->Bearbeitungsmodus;
            return int(QDialog::Rejected);
        });
        QTest::keyClick(g, f.taste, f.mit);
        fenster.aktionen.clear();
        if (f.dialog.isEmpty()) {
            // Delete asks exactly one question; with No as the answer, nothing is deleted and no
            // dialog appears.
            ASSERT_EQ(t.plattform.fragen.size(), 1u);  // answered No: nothing deleted
            EXPECT_TRUE(fenster.gezeigt.empty());
            continue;
        }
        EXPECT_EQ(fenster.gezeigt, std::vector<QString>{f.dialog});
        // Strg+N and Strg+G open their mode regardless of the focused grid, while Einfg, Enter and
        // Strg+E follow the grid.
        EXPECT_EQ(modus, f.modus);
        EXPECT_TRUE(t.plattform.fragen.empty());
    }
    // Three bookings, the start value and two planned bookings are still six, so no case added or
    // removed a record.
    EXPECT_EQ(t.zustand.Anzahl, 6);
}

TEST_F(Bedienung, UmschaltF10OeffnetDasKontextmenue) {
    Konto(3);
    Starten();
    for (auto [g, menue] : {std::pair{w->Stringgrid1, w->PopupMenu1}, std::pair{w->StringGrid2, w->PopupMenu2}}) {
        g->setFocus();
        QTest::keyClick(g, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(menue->isVisible()) << g->objectName().toStdString();
        // Closes the menu so the next grid starts without an open popup.
        menue->close();
    }
}

TEST_F(Bedienung, MenueBuchungUndTastenkuerzel) {
    Konto(3);
    Starten();
    QStringList texte;
    for (QAction* a : w->BuchungMenu->actions())
        if (!a->isSeparator()) texte << a->text();
    EXPECT_EQ(texte, (QStringList{"&Neue Buchung ...", "Neue &geplante Buchung ...", "Buchung &bearbeiten ...",
                                  "Buchung &löschen ...", "Geplante Buchung ü&bertragen ...",
                                  "&Startwert eingeben ...", "Monatlich wiederkehrende Buchungen"}));
    for (QAction* a : w->BuchungMenu->actions()) {
        if (a->isSeparator()) continue;
        // Every entry of the menu that is not a separator has a shortcut.
        EXPECT_FALSE(a->shortcut().isEmpty()) << a->text().toStdString();
    }
    EXPECT_EQ(w->Buchungeingeben1->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(w->Neu3->shortcut(), QKeySequence("Ctrl+Shift+N"));
    // Exit has two shortcuts, in this order.
    EXPECT_EQ(w->Exit->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Q"), QKeySequence("Ctrl+X")}));

    // Start balance present: the message, by key.
    QTest::keyClick(w->Stringgrid1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(t.plattform.meldungen.back(), "Der Startwert ist schon eingegeben!");
    QTest::keyClick(w->Stringgrid1, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(fenster.gezeigt.back(), "TMonthlyF");
    QTest::keyClick(w->Stringgrid1, Qt::Key_F1);
    EXPECT_EQ(t.plattform.hilfeThemen, std::vector<std::string>{"Inhalt"});
    QTest::keyClick(w->Stringgrid1, Qt::Key_Q, Qt::ControlModifier);
    // Strg+Q hides the window.
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Bedienung, OhneKontoSindDieBuchungsbefehleGesperrt) {
    // No account file was written before starting, so the booking commands start disabled.
    Starten();
    EXPECT_FALSE(w->Buchungloeschen1->isEnabled());
    QTest::keyClick(w, Qt::Key_Delete);
    // Delete with no account shows no error either.
    EXPECT_TRUE(t.plattform.fehler.empty());
    Konto(1);
    // Konto(1) writes the file, and MenuClick opens it by name, which enables the commands.
    w->MenuClick("giro.vrd");
    EXPECT_TRUE(w->Buchungloeschen1->isEnabled());
}

TEST_F(Bedienung, TabFuehrtDurchKnoepfeUndWaehrungskaestchen) {
    Konto(3);
    Starten();
    // The tool bar's buttons that work, then the grids with what belongs to them.
    std::vector<QWidget*> erwartet;
    for (QWidget* b : {w->SBNeu, w->SBOeffnen, w->SBDatenDrucken, w->SBGrafik, w->SBOptionen, w->SpeedButton1})
        if (b->isEnabled()) erwartet.push_back(b);
    erwartet.insert(erwartet.end(), {w->Stringgrid1, w->SBDatenNeu, w->SBAendern, w->SBLoeschen, w->RBDMBetrag,
                                     w->RBEURBetrag, w->RBDMKontostand, w->RBEURKontostand, w->StringGrid2,
                                     w->SBDatenBNeu2, w->SBDatenBearbeiten2, w->SBDatenLoeschen2,
                                     w->SBDatenVerschieben, w->SBSumme2});
    w->SBNeu->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> folge{QApplication::focusWidget()};
    // Starts at 1 because the first widget is already recorded, so the loop makes size-1 Tab
    // presses.
    for (std::size_t i = 1; i < erwartet.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        folge.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(folge, erwartet);
    // A click leaves the keyboard where it was.
    w->Stringgrid1->setFocus();
    QTest::mouseClick(w->RBEURBetrag, Qt::LeftButton);
    // Clicking a currency box leaves the keyboard focus on the grid.
    EXPECT_EQ(QApplication::focusWidget(), w->Stringgrid1);
}

TEST_F(Bedienung, WaehrungskaestchenSagenWasSieUmschalten) {
    Konto(1);
    Starten();
    EXPECT_EQ(w->LBetrag->text(), "Betrag:");
    EXPECT_EQ(w->LKontostand->text(), "Kontostand:");
    EXPECT_EQ(w->LBetrag->parentWidget(), w->PBetrag);
    EXPECT_EQ(w->LKontostand->parentWidget(), w->PKontostand);
    EXPECT_TRUE(w->LKontostand->isVisible());
    t.registry.schreiben(KontoSchluessel(pfad), "SummeB", Registrywert::Zahl(0));
    w->MenuClick("giro.vrd");
    // With SummeB stored as 0, reopening the account hides the balance label.
    EXPECT_FALSE(w->LKontostand->isVisible());
}

}  // namespace
}  // namespace verdalo
