/*
 * Tests the edit dialog TDatenBearbeitenF against an account file holding a start value, a
 * completed booking, a planned booking and a standing order, with a fixed clock, a test platform
 * that records errors and help topics, and a registry. oeffnen reuses one dialog: it hides it,
 * sets Bearbeitungsmodus and Zeile, then shows it, and the tests expect the fields to be filled
 * from that. One test instead calls BearbeitungEinrichten and the button handler directly on an
 * unshown dialog. The tests check the fields per mode, the exactness of untouched amounts, saving
 * and closing, moving planned bookings to completed ones, error numbers with their texts and
 * focus, the Enter chain, F1, and standing-order catch-up. Results are always read back from the
 * file on disk.
 */
#include "entry/daten_bearbeiten_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entry/eingabe.h"
#include "basis/datum.h"
#include "ledger/kontodatei.h"
#include "programm/programmzustand.h"
#include "basis/zeichensatz.h"
#include "platform/registry.h"
#include "support/test_fensterfuehrung.h"
#include "support/qt_testhilfen.h"
#include "support/testumgebung.h"
#include "fenster/fensterhilfen.h"


namespace verdalo {
namespace {

using test::Eintraege;
using test::W;

using test::Satz;
using test::Tag;



// The first data row of each grid is the first slot of its kind in the sorted table.
const TBuchung Startwert = [] {
    // 15000000 ten-thousandths is 1.500,00, which the start-value mode shows as "1500".
    TBuchung b = Satz(SatzStartwert, DatumStartwert, 15000000, '+', 1960, 1);
    return b;
}();
// The Satz arguments after the sign are the statement year and number: here year 1999, statement
// 7, amount 12,34.
const TBuchung Getaetigt =
    Satz(SatzGetaetigt, Tag(1999, 3, 2), 123400, '-', 1999, 7, W("Bäckerei"), "Brot", "BAR");
const TBuchung Geplant = Satz(SatzGeplant, Tag(1999, 3, 25), 50000, '-', 0, 1, "Vermieter", "Miete", W("ÜB"));
// For a standing order the same two arguments hold the interval and the execution day. The dialog
// shows them as "alle 3 Monate" and day "15". 7000 is 0,70.
const TBuchung Dauerauftrag = Satz(SatzDauerauftrag, Tag(1999, 1, 15), 7000, '-', 3, 15, "Versicherung", "Beitrag");

class DatenBearbeitenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is fixed on a day after the standing order's first execution date.
        u.uhr.stellen(test::Mittag(1999, 3, 20));
        u.zustand.Kontodatei = u.verzeichnis.datei("giro.vrd");
        test::TabelleSetzen(u.zustand, {Startwert, Getaetigt, Geplant, Dauerauftrag});
        // The records are written to disk so that later on-disk comparisons start from a known
        // file.
        KontodateiSpeichern(u.zustand, u.zustand.Kontodatei);
    }

    TDatenBearbeitenF& oeffnen(std::uint8_t modus, int zeile) {
        if (!dialog) dialog = std::make_unique<TDatenBearbeitenF>(kontext);
        // Hiding first means the next show sets the dialog up again for the new mode and row.
        dialog->hide();
        dialog->Bearbeitungsmodus = modus;
        dialog->Zeile = zeile;
        dialog->show();
        // The dialog is made the active window so that focus assertions work without a real window
        // manager.
        QApplication::setActiveWindow(dialog.get());
        return *dialog;
    }

    void klick(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        // Events are processed so the slots triggered by the click finish before the test checks
        // anything.
        QCoreApplication::processEvents();
    }

    std::vector<TBuchung> aufDerPlatte() { return test::SaetzeDerDatei(u.zustand.Kontodatei); }

    test::Testumgebung u;
    test::TestFensterfuehrung fenster;
    // Built from u and fenster, which are declared before it and so are initialised first. dialog
    // comes last and is destroyed before the context it refers to.
    Fensterkontext kontext{u.zustand, u.umgebung, fenster};
    std::unique_ptr<TDatenBearbeitenF> dialog;
};

TEST_F(DatenBearbeitenTest, ZeigtDenDatensatzJeNachModus) {
    // Switched on so the booking-date field is filled in the checks below.
    u.zustand.einstellungen.BuchungsdatAn = true;
    struct Fall {
        std::uint8_t modus;
        int zeile;
        QString titel, knopf, nummer, jahr, auszugsdatum, wertdatum, buchungsart, absender, buchungsdatum, betrag;
        bool haben;
        QStringList jahre;
    };
    const QStringList intervalle{"jeden Monat", "alle 2 Monate", "alle 3 Monate", "alle 6 Monate", "alle 12 Monate"};
    const Fall faelle[] = {
        {1, 2, "Daten bearbeiten ...", "Ändern", "7", "1999", "02.03.1999", "02.03.1999", "BAR", "Bäckerei",
         "02.03.1999", "12,34", false, {"1999", "1998", "2000"}},
        {2, 1, "Daten bearbeiten ...", "Ändern", "", "", "..", "25.03.1999", "ÜB", "Vermieter", "..", "5,00", false,
         {}},
        {4, 1, "Daten bearbeiten ...", "Ändern", "15", "alle 3 Monate", "..", "15.01.1999", "", "Versicherung", "..",
         "0,70", false, intervalle},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.modus));
        TDatenBearbeitenF& d = oeffnen(f.modus, f.zeile);
        EXPECT_EQ(d.objectName(), "TDatenBearbeitenF");
        EXPECT_EQ(d.windowTitle(), f.titel);
        EXPECT_EQ(d.BDatenHinzufuegen->text(), f.knopf);
        EXPECT_EQ(d.EAuszugsnr->text(), f.nummer);
        EXPECT_EQ(d.EAuszugsjahr->currentText(), f.jahr);
        EXPECT_EQ(Eintraege(d.EAuszugsjahr), f.jahre);
        EXPECT_EQ(d.EAuszugsdatum->text(), f.auszugsdatum);
        EXPECT_EQ(d.EWertdatum->text(), f.wertdatum);
        EXPECT_EQ(d.EBuchungsart->currentText(), f.buchungsart);
        EXPECT_EQ(d.EAbsender->currentText(), f.absender);
        EXPECT_EQ(d.EBuchungsdatum->text(), f.buchungsdatum);
        EXPECT_EQ(d.EBetrag->text(), f.betrag);
        EXPECT_EQ(d.ESollHaben->item(0)->isSelected(), f.haben);
        EXPECT_TRUE(d.RBDM->isChecked());
        EXPECT_TRUE(d.EWertdatum->isVisible());
        EXPECT_EQ(d.EAuszugsdatum->isVisible(), f.modus != 4);
        // Focus starts on the value date for planned bookings and on the statement number
        // otherwise.
        EXPECT_EQ(QApplication::focusWidget(), f.modus == 2 ? static_cast<QWidget*>(d.EWertdatum) : d.EAuszugsnr);
    }
}

// 10 EUR are stored as 195583 and shown as "19,56": changing the purpose or moving the
// booking keeps the amount to the ten-thousandth.
TEST_F(DatenBearbeitenTest, UnberuehrterBetragBleibtGenau) {
    u.zustand.Buchungen[3].Betrag = 195583;  // the planned booking
    KontodateiSpeichern(u.zustand, u.zustand.Kontodatei);
    TDatenBearbeitenF& d = oeffnen(2, 1);
    // 195583 ten-thousandths is shown rounded as 19,56. Saving without touching the amount must
    // keep 195583 and not re-read the shown text.
    EXPECT_EQ(d.EBetrag->text(), "19,56");
    d.EVerwendungszweck->setEditText("Miete April");
    klick(d.BDatenHinzufuegen);
    ASSERT_TRUE(d.Erfolg());
    bool geplant = false;
    for (const TBuchung& b : aufDerPlatte())
        if (b.Satzart == SatzGeplant) {
            geplant = true;
            EXPECT_EQ(b.Betrag, 195583);
        }
    EXPECT_TRUE(geplant);

    // Moved without a dialog (no statement data, no booking date): still exact.
    u.zustand.einstellungen.AuszugsdatAn = false;
    TDatenBearbeitenF& v = oeffnen(3, 1);
    // A statement year is chosen before moving.
    v.EAuszugsjahr->setEditText("1999");
    klick(v.BDatenHinzufuegen);
    // If the move fails, the failure message shows the last platform error.
    ASSERT_TRUE(v.Erfolg()) << (u.plattform.fehler.empty() ? "" : u.plattform.fehler.back().text);
    bool gefunden = false;
    for (const TBuchung& b : aufDerPlatte())
        if (b.Satzart == SatzGetaetigt && b.Betrag == 195583) gefunden = true;
    EXPECT_TRUE(gefunden);
}

TEST_F(DatenBearbeitenTest, AendernSchreibtDieDateiUndSchliesst) {
    TDatenBearbeitenF& d = oeffnen(1, 2);
    QSignalSpy geaendert(&d, &TDatenBearbeitenF::TabellenGeaendert);
    d.EAbsender->setEditText("Konditorei");
    d.EBetrag->setText("99,99");
    klick(d.BDatenHinzufuegen);

    EXPECT_TRUE(u.plattform.fehler.empty());
    EXPECT_TRUE(d.Erfolg());
    EXPECT_FALSE(d.isVisible());
    // The signal fires once, after the file was written.
    EXPECT_EQ(geaendert.count(), 1);
    auto saetze = aufDerPlatte();
    ASSERT_EQ(saetze.size(), 4u);
    TBuchung erwartet = Getaetigt;
    erwartet.Absender.setzen("Konditorei");
    erwartet.Betrag = 999900;
    EXPECT_NE(std::find(saetze.begin(), saetze.end(), erwartet), saetze.end());
    // The old record is gone while the count stays at four, so the record was replaced, not added.
    EXPECT_EQ(std::find(saetze.begin(), saetze.end(), Getaetigt), saetze.end());
}

TEST_F(DatenBearbeitenTest, StartguthabenZeigtNurVorzeichenUndBetrag) {
    TDatenBearbeitenF& d = oeffnen(1, 1);
    // Row 1 of mode 1 is the start value, so opening it switches the mode to ModusStartwert.
    EXPECT_EQ(d.Bearbeitungsmodus, ModusStartwert);
    EXPECT_EQ(d.windowTitle(), "Startguthaben bearbeiten ...");
    EXPECT_EQ(d.BDatenHinzufuegen->text(), "Startwert ändern");
    EXPECT_EQ(d.EBetrag->text(), "1500");
    EXPECT_EQ(d.LAus->text(), "Startguthaben");
    std::vector<QString> sichtbar;
    // Only widgets placed directly in the group box are counted.
    for (QWidget* w : d.GroupBox1->findChildren<QWidget*>())
        if (w->isVisible() && w->parentWidget() == d.GroupBox1) sichtbar.push_back(w->objectName());
    std::sort(sichtbar.begin(), sichtbar.end());
    EXPECT_EQ(sichtbar, (std::vector<QString>{"EBetrag", "ESollHaben", "LAus"}));
    EXPECT_EQ(QApplication::focusWidget(), d.EBetrag);

    // Row 1 of the sign list gives '-', as the expected record shows.
    d.ESollHaben->setCurrentRow(1);
    d.EBetrag->setText("2000,5");
    klick(d.BDatenHinzufuegen);
    EXPECT_TRUE(d.Erfolg());
    auto saetze = aufDerPlatte();
    TBuchung erwartet = Startwert;
    // 2000,5 becomes 20005000 ten-thousandths.
    erwartet.Betrag = 20005000;
    erwartet.SollHaben = '-';
    EXPECT_NE(std::find(saetze.begin(), saetze.end(), erwartet), saetze.end());

    // The next row is an ordinary booking with every field.
    TDatenBearbeitenF& n = oeffnen(1, 2);
    EXPECT_EQ(n.Bearbeitungsmodus, ModusGetaetigt);
    EXPECT_EQ(n.windowTitle(), "Daten bearbeiten ...");
    EXPECT_EQ(n.LAus->text(), "aus");
    EXPECT_TRUE(n.EAbsender->isVisible());
    EXPECT_TRUE(n.PBetrag->isVisible());
}

TEST_F(DatenBearbeitenTest, VerschiebenMitAuszugsdaten) {
    u.zustand.einstellungen.BuchungsdatAn = true;
    TDatenBearbeitenF& d = oeffnen(ModusVerschieben, 1);
    EXPECT_EQ(d.windowTitle(), "Daten verschieben ...");
    EXPECT_EQ(d.BDatenHinzufuegen->text(), "Verschieben");
    EXPECT_EQ(d.EAuszugsnr->text(), "");
    EXPECT_EQ(d.EAuszugsdatum->text(), "..");
    EXPECT_EQ(d.EBuchungsdatum->text(), "..");
    // When moving, the years are listed in ascending order, unlike the edit mode's
    // year/previous/next order.
    EXPECT_EQ(Eintraege(d.EAuszugsjahr), (QStringList{"1998", "1999", "2000"}));
    EXPECT_EQ(d.EAuszugsjahr->currentText(), "1999");
    EXPECT_EQ(d.EWertdatum->text(), "25.03.1999");
    EXPECT_EQ(QApplication::focusWidget(), d.EAuszugsnr);

    // The number is typed key by key so the field's edit handlers run.
    QTest::keyClicks(d.EAuszugsnr, "8");
    d.EAuszugsdatum->setText("26.03.1999");
    d.EBuchungsdatum->setText("24.03.1999");
    klick(d.BDatenHinzufuegen);

    EXPECT_TRUE(u.plattform.fehler.empty());
    EXPECT_TRUE(d.Erfolg());
    // After the move the dialog treats the record as a completed booking.
    EXPECT_EQ(d.Bearbeitungsmodus, ModusGetaetigt);
    auto saetze = aufDerPlatte();
    TBuchung erwartet = Geplant;
    erwartet.Satzart = SatzGetaetigt;
    erwartet.Auszugsnr = 8;
    erwartet.Auszugsjahr = 1999;
    erwartet.Auszugsdatum = Tag(1999, 3, 26);
    erwartet.Buchungsdatum = Tag(1999, 3, 24);
    EXPECT_NE(std::find(saetze.begin(), saetze.end(), erwartet), saetze.end());
    EXPECT_EQ(std::count_if(saetze.begin(), saetze.end(), [](const TBuchung& b) { return b.Satzart == SatzGeplant; }),
              0);
    // The statement date entered is remembered in the registry under year and number.
    EXPECT_EQ(AuszugsdatumNachschlagen(u.registry, u.zustand.Kontodatei, "1999", "8"), Tag(1999, 3, 26));
}

TEST_F(DatenBearbeitenTest, VerschiebenOhneDialog) {
    // With statement dates off, the move needs no input, so the handler can run on a dialog that
    // was never shown.
    u.zustand.einstellungen.AuszugsdatAn = false;
    TDatenBearbeitenF d(kontext);
    QSignalSpy geaendert(&d, &TDatenBearbeitenF::TabellenGeaendert);
    d.Bearbeitungsmodus = ModusVerschieben;
    d.Zeile = 1;
    d.BearbeitungEinrichten();
    d.BDatenHinzufuegenClick();

    EXPECT_TRUE(u.plattform.fehler.empty());
    EXPECT_TRUE(d.Erfolg());
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_FALSE(d.isVisible());
    TBuchung erwartet = Geplant;
    erwartet.Satzart = SatzGetaetigt;
    // The move uses statement 1, the value date's year, and the value date as both statement and
    // booking date.
    erwartet.Auszugsnr = 1;
    erwartet.Auszugsjahr = 1999;
    erwartet.Auszugsdatum = Geplant.Wertdatum;
    erwartet.Buchungsdatum = Geplant.Wertdatum;
    auto saetze = aufDerPlatte();
    EXPECT_NE(std::find(saetze.begin(), saetze.end(), erwartet), saetze.end());
}

TEST_F(DatenBearbeitenTest, IntervalllisteBleibtBeiFuenfTexten) {
    // Opening and cancelling three times checks that the interval list is replaced, not appended
    // to, on each opening.
    for (int mal = 0; mal < 3; ++mal) {
        TDatenBearbeitenF& d = oeffnen(ModusDauerauftrag, 1);
        d.reject();
    }
    TDatenBearbeitenF& d = oeffnen(ModusDauerauftrag, 1);
    EXPECT_EQ(Eintraege(d.EAuszugsjahr), (QStringList{"jeden Monat", "alle 2 Monate", "alle 3 Monate",
                                                      "alle 6 Monate", "alle 12 Monate"}));
    EXPECT_EQ(d.EAuszugsjahr->currentText(), "alle 3 Monate");
    EXPECT_EQ(d.LAuszugsnr->text(), "Ausführungstag im Monat");
    EXPECT_EQ(d.LAus->text(), "Ausführung ...");
    EXPECT_EQ(d.LWertdatum->text(), "Erste Ausführung");
}

TEST_F(DatenBearbeitenTest, FehlerNennenNummerTextUndFeld) {
    using D = TDatenBearbeitenF;
    struct Fall {
        const char* name;
        std::uint8_t modus;
        int zeile;
        std::function<QWidget*(D&)> eingeben;  // returns the field the user typed in last
        std::vector<int> nummern;
        std::string text;  // of the last error
        std::function<QWidget*(D&)> fokus;
    };
    const Fall faelle[] = {
        {"Betrag", 1, 2,
         [](D& d) {
             d.EBetrag->setText("abc");
             return d.EBetrag;
         },
         {103}, "Unzulässiger Betrag: abc", [](D& d) { return d.EBetrag; }},
        {"Auszugsdatum", 1, 2,
         [](D& d) {
             d.EAuszugsdatum->setText("31.02.1999");
             return d.EAuszugsdatum;
         },
         {110}, "Unzulässiges Auszugsdatum: 31.02.1999", [](D& d) { return d.EAuszugsdatum; }},
        {"Wertdatum", 2, 1,
         [](D& d) {
             d.EWertdatum->clear();
             return d.EWertdatum;
         },
         {108}, "Unzulässiges Wertdatum: ", [](D& d) { return d.EWertdatum; }},
        {"Startguthaben", 1, 1,
         [](D& d) {
             d.EBetrag->setText("viel");
             return d.EBetrag;
         },
         {102}, "Unzulässiger Betrag: viel", [](D& d) { return d.EBetrag; }},
        {"Ausführungstag beim Verlassen", 4, 1,
         [](D& d) {
             d.EAuszugsnr->setText("0");
             return d.EAuszugsnr;
         },
         {116}, "Unzulässiger Ausführungstag: 0 Bitte geben Sie einen Wert zwischen 1 und 30 ein.",
         [](D& d) { return d.EAuszugsnr; }},
        {"erste Ausführung beim Verlassen", 4, 1,
         [](D& d) {
             d.EWertdatum->setFocus();
             d.EWertdatum->setText("1.1.");
             return d.EWertdatum;
         },
         {115}, "Unzulässiges 1. Ausführungsdatum: 1.1.", [](D& d) { return d.BDatenHinzufuegen; }},
    };
    // The file contents before all cases. No failed save may change them.
    const auto vorher = test::Lesen(u.zustand.Kontodatei);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        u.plattform.fehler.clear();
        TDatenBearbeitenF& d = oeffnen(f.modus, f.zeile);
        QWidget* zuletzt = f.eingeben(d);
        // Focus is put on the edited field, so clicking the button leaves it as a user would.
        zuletzt->setFocus();
        klick(d.BDatenHinzufuegen);
        std::vector<int> nummern;
        for (const auto& e : u.plattform.fehler) nummern.push_back(e.nummer);
        // Each case must produce exactly one error, with the listed number.
        EXPECT_EQ(nummern, f.nummern);
        if (!u.plattform.fehler.empty()) {
            EXPECT_EQ(u.plattform.fehler.back().text, f.text);
        }
        // Focus returns to the faulty field, except in the last case, where it stays on the
        // button.
        EXPECT_EQ(QApplication::focusWidget(), f.fokus(d));
        EXPECT_FALSE(d.Erfolg());
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(test::Lesen(u.zustand.Kontodatei), vorher);
    }
}

TEST_F(DatenBearbeitenTest, AuszugsdatumErstBeimVerlassenDesJahres) {
    // A statement date remembered for year 1998, statement 9.
    AuszugsdatumMerken(u.registry, u.zustand.Kontodatei, 1998, 9, Tag(1998, 12, 30));
    TDatenBearbeitenF& d = oeffnen(1, 2);
    d.EAuszugsnr->setText("9");
    EXPECT_EQ(d.EAuszugsdatum->text(), "02.03.1999");
    d.EAuszugsjahr->setFocus();
    d.EAuszugsjahr->setCurrentIndex(1);  // 1998
    // Changing the year alone does not look up the date.
    EXPECT_EQ(d.EAuszugsdatum->text(), "02.03.1999");
    QTest::keyClick(d.EAuszugsjahr, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.EAuszugsdatum);
    // Leaving the year field with Return looks up the date for the new year and moves focus to the
    // statement date.
    EXPECT_EQ(d.EAuszugsdatum->text(), "30.12.1998");
}

TEST_F(DatenBearbeitenTest, UnbrauchbarerSpeicherBeimNachschlagenIstFehler114) {
    test::TempVerzeichnis ordner;
    test::Schreiben(ordner.datei("datei"), {1});
    // The store path lies below a regular file, so the store cannot be opened.
    Registry kaputt{ordner.pfad() / "datei" / "registry.sqlite3"};
    Umgebung umgebung{kaputt, u.plattform, u.uhr, u.umgebung.pfade};
    Fensterkontext k{u.zustand, umgebung, fenster};
    TDatenBearbeitenF d(k);
    d.Zeile = 2;
    d.show();
    QApplication::setActiveWindow(&d);
    d.EAuszugsjahr->setFocus();
    // Focus enters the year field and then leaves it, which triggers the lookup and its single
    // error 114.
    d.EWertdatum->setFocus();
    ASSERT_EQ(u.plattform.fehler.size(), 1u);
    EXPECT_EQ(u.plattform.fehler[0].nummer, 114);
    EXPECT_EQ(u.plattform.fehler[0].text, "Registry-Fehler");
}

TEST_F(DatenBearbeitenTest, EnterEndetAmAendernKnopf) {
    TDatenBearbeitenF& d = oeffnen(1, 2);
    const std::vector<QWidget*> kette = {d.EAuszugsnr, d.EAuszugsjahr, d.EAuszugsdatum, d.EWertdatum,
                                         d.EBuchungsart, d.EAbsender, d.EVerwendungszweck, d.ESollHaben};
    // Return on each field moves focus to the next one, up to the sign list.
    for (std::size_t i = 0; i + 1 < kette.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), kette[i]) << i;
        QTest::keyClick(kette[i], Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), d.ESollHaben);
    d.EBetrag->setFocus();
    QTest::keyClick(d.EBetrag, Qt::Key_Enter);
    // Enter on the amount field moves focus to the button without pressing it, so the dialog stays
    // open.
    EXPECT_EQ(QApplication::focusWidget(), d.BDatenHinzufuegen);
    EXPECT_TRUE(d.isVisible());
}

// Enter on the last field goes to the change button; there, or on a control outside the
// chain, it presses it: the dialog's default button.
TEST_F(DatenBearbeitenTest, EnterDruecktDenAendernKnopf) {
    for (auto [modus, zeile] : {std::pair<std::uint8_t, int>{1, 2}, {2, 1}, {4, 1}, {1, 1}}) {
        SCOPED_TRACE(int(modus));
        TDatenBearbeitenF& d = oeffnen(modus, zeile);
        EXPECT_TRUE(d.BDatenHinzufuegen->isDefault());
        d.EBetrag->setFocus();
        QTest::keyClick(d.EBetrag, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), d.BDatenHinzufuegen);
        // The first Return moved focus to the button; this second one presses it.
        QTest::keyClick(d.BDatenHinzufuegen, Qt::Key_Return);
        EXPECT_TRUE(d.Erfolg());
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(DatenBearbeitenTest, F1ZeigtDieHilfeZurEingabeUndDerTitelPasst) {
    for (auto [modus, zeile] : {std::pair<std::uint8_t, int>{1, 1}, {1, 2}, {3, 1}, {4, 1}}) {
        TDatenBearbeitenF& d = oeffnen(modus, zeile);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // Each title must fit within the dialog's width.
        EXPECT_GE(d.width(), TitelBreite(d)) << d.windowTitle().toStdString();
    }
    // Every mode opens the same help topic.
    EXPECT_EQ(u.plattform.hilfeThemen, std::vector<std::string>(4, "DatenEin"));
}

TEST_F(DatenBearbeitenTest, DauerauftragAendernHoltFaelligeAusfuehrungenNach) {
    TDatenBearbeitenF& d = oeffnen(ModusDauerauftrag, 1);
    QSignalSpy geaendert(&d, &TDatenBearbeitenF::TabellenGeaendert);
    d.EAuszugsnr->setText("10");
    QTest::keyClick(d.EAuszugsnr, Qt::Key_Return);  // first execution 10.03.1999
    // Day 10 of the month of the first execution becomes the new first execution date.
    EXPECT_EQ(d.EWertdatum->text(), "10.03.1999");
    // Index 0 is the first entry of the interval list, monthly.
    d.EAuszugsjahr->setCurrentIndex(0);
    klick(d.BDatenHinzufuegen);

    EXPECT_TRUE(u.plattform.fehler.empty());
    EXPECT_TRUE(d.Erfolg());
    EXPECT_EQ(geaendert.count(), 1);
    auto saetze = aufDerPlatte();
    auto geplant = std::count_if(saetze.begin(), saetze.end(), [](const TBuchung& b) {
        return b.Satzart == SatzGeplant && b.Absender.text() == "Versicherung";
    });
    // The first execution now lies before the test clock's day, so saving adds exactly one planned
    // booking for it.
    EXPECT_EQ(geplant, 1);
}

}  // namespace
}  // namespace verdalo
