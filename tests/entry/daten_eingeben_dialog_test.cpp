/*
 * Drives the data-entry dialog through real clicks and keys to check each of its three entry modes
 * (1, 2 and 4). Each test opens the dialog through the fixture, types into its fields, and then
 * checks the records in the table, the bytes in the account file, the remembered statement dates
 * in the registry and the messages, errors and help topics recorded by the test platform. The
 * fixture fixes the clock at noon on 20.03.1999, so every default date below is that day. One
 * dialog is reused by all passes of a test, which is why the loops in several tests also check
 * that fields are reset on each open.
 */
#include "entry/daten_eingeben_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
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

using test::Tag;



// Shares one test environment, window handling and dialog between the test body and its helpers.
// The members are declared in an order that matters: kontext holds references into u and fenster,
// so it must come after them, and dialog comes last so it is destroyed before the context it uses.
class DatenEingebenTest : public ::testing::Test {
protected:
    // Saves an empty account file before any test runs, so aufDerPlatte can read the file even
    // when nothing has been added yet.
    void SetUp() override {
        u.uhr.stellen(test::Mittag(1999, 3, 20));
        u.zustand.Kontodatei = u.verzeichnis.datei("giro.vrd");
        KontodateiSpeichern(u.zustand, u.zustand.Kontodatei);
    }

    // Opens the dialog as its callers do, without a modal loop.
    TdatenEingebenF& oeffnen(std::uint8_t modus) {
        // The dialog is created on the first call and kept, so a loop over cases reuses it.
        if (!dialog) dialog = std::make_unique<TdatenEingebenF>(kontext);
        // Hiding before the mode is set makes each call a fresh show, so the per-mode setup that
        // the tests check runs again even on the reused dialog.
        dialog->hide();
        dialog->Eingabemodus = modus;
        dialog->show();
        // Makes the dialog the active window, so the focus checks against
        // QApplication::focusWidget see its widgets.
        QApplication::setActiveWindow(dialog.get());
        return *dialog;
    }

    // A click as the user makes it: the button takes the focus first.
    void klick(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        // Delivers the events the click queued, so focus changes and slots have run before the
        // test checks anything.
        QCoreApplication::processEvents();
    }

    void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

    void minus(QListWidget* l) {
        // Item 1 of the sign list is "-" (item 0 is "+"), so this picks a debit.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
    }

    // Reads the records back from the file itself, so tests check what was written to disk and not
    // only the table in memory.
    std::vector<TBuchung> aufDerPlatte() { return test::SaetzeDerDatei(u.zustand.Kontodatei); }

    test::Testumgebung u;
    test::TestFensterfuehrung fenster;
    Fensterkontext kontext{u.zustand, u.umgebung, fenster};
    std::unique_ptr<TdatenEingebenF> dialog;
};

TEST_F(DatenEingebenTest, BeschriftungenUndHinweise) {
    TdatenEingebenF& d = oeffnen(1);
    EXPECT_EQ(d.objectName(), "TdatenEingebenF");
    EXPECT_EQ(d.windowTitle(), "Daten eingeben ...");
    const std::pair<QWidget*, const char*> hinweise[] = {
        {d.EAuszugsnr, "Hier bitte die Kontoauszugsnummer eingeben."},
        {d.EAuszugsjahr, "Hier bitte das Jahr des Kontoauszuges eingeben."},
        {d.EAuszugsdatum, "Hier das Kontoauszugsdatum eingeben."},
        {d.EWertdatum, "Hier das Wertdatum (Valuta) der Buchung eingeben."},
        {d.EBuchungsart, "Hier können Sie die Buchungsart beliebig beschreiben."},
        {d.EAbsender, "Hier können einen Absender oder Empfänger eingeben."},
        {d.EVerwendungszweck, "Hier können Sie einen Verwendungszweck eingeben."},
        {d.EBuchungsdatum, "Hier können Sie das Buchungsdatum eingeben."},
        {d.EBetrag, "Hier können Sie den Betrag eingeben."},
    };
    for (const auto& [w, hinweis] : hinweise) EXPECT_EQ(w->toolTip(), QString::fromUtf8(hinweis)) << hinweis;
    const std::pair<QAbstractButton*, const char*> knoepfe[] = {
        {d.BDatenHinzufuegenNotClose, "Nur Hinzufügen"},
        {d.BDatenHinzufuegenClose, "Hinzufügen -> Schließen"},
        {d.Button1, "Schließen"},
        {d.SpeedButton1, "HILFE"},
        {d.RBDM, "DM"},
        {d.RBEUR, "EUR"},
    };
    for (const auto& [b, text] : knoepfe) EXPECT_EQ(b->text(), QString::fromUtf8(text));
    const std::pair<QLabel*, const char*> labels[] = {
        {d.LBuchungsart, "Art/Kategorie"},     {d.LAbsender, "Empfänger/Absender"},
        {d.LVerwendungszweck, "Verwendungszweck"}, {d.LBuchungsdatum, "Buchungsdatum"},
        {d.LSollHaben, "Soll/Haben (-/+)"},    {d.LBetrag, "Betrag"},
    };
    for (const auto& [l, text] : labels) EXPECT_EQ(l->text(), QString::fromUtf8(text));
    EXPECT_EQ(d.EWertdatum->inputMask(), "99.99.9999;_");
    // The value date starts out as the fixed clock date.
    EXPECT_EQ(d.EWertdatum->displayText(), "20.03.1999");
    EXPECT_EQ((QStringList{d.ESollHaben->item(0)->text(), d.ESollHaben->item(1)->text()}),
              (QStringList{"+", "-"}));

    klick(d.SpeedButton1);
    // The help button is expected to record exactly one help topic.
    EXPECT_EQ(u.plattform.hilfeThemen, std::vector<std::string>{"DatenEin"});
}

TEST_F(DatenEingebenTest, OeffnenBereitetDieFelderJeNachModusVor) {
    using D = TdatenEingebenF;
    struct Fall {
        std::uint8_t modus;
        bool auszugsdatAn;
        bool nummerAn;
        QString nummerLabel, ausLabel, wertLabel;
        QStringList jahre;
        QString jahr;
        bool datumSichtbar;
        QString auszugsdatum;
        std::function<QWidget*(D&)> fokus;
    };
    const QStringList intervalle{"jeden Monat", "alle 2 Monate", "alle 3 Monate", "alle 6 Monate", "alle 12 Monate"};
    const QStringList jahre{"1999", "1998", "2000"};
    auto nummer = [](D& d) -> QWidget* { return d.EAuszugsnr; };
    auto wert = [](D& d) -> QWidget* { return d.EWertdatum; };
    // Mode 1 with statement data on enables the number and offers the years 1999, 1998 and 2000
    // with the current year chosen; with statement data off, the focus moves to the value date.
    // Mode 2 never enables the number. Mode 4 always enables it, turns it into the day of
    // execution, fills the year box with intervals and hides the statement date. The text ".." is
    // the empty date field.
    const Fall faelle[] = {
        {1, true, true, "Kontoauszugsnr.", "aus", "Wertdatum", jahre, "1999", true, "20.03.1999", nummer},
        {1, false, false, "Kontoauszugsnr.", "aus", "Wertdatum", {}, "", true, "..", wert},
        {2, true, false, "Kontoauszugsnr.", "aus", "Wertdatum", {}, "", true, "..", wert},
        {4, true, true, "Ausführungstag im Monat", "Ausführung ...", "Erste Ausführung", intervalle, "jeden Monat",
         false, "..", nummer},
        {4, false, true, "Ausführungstag im Monat", "Ausführung ...", "Erste Ausführung", intervalle, "jeden Monat",
         false, "..", nummer},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Modus " << int(f.modus) << ", Auszugsdaten " << f.auszugsdatAn);
        u.zustand.einstellungen.AuszugsdatAn = f.auszugsdatAn;
        TdatenEingebenF& d = oeffnen(f.modus);
        EXPECT_EQ(d.EAuszugsnr->isEnabled(), f.nummerAn);
        EXPECT_EQ(d.LAuszugsnr->isEnabled(), f.nummerAn);
        EXPECT_EQ(d.EAuszugsjahr->isEnabled(), f.nummerAn);
        EXPECT_EQ(d.EAuszugsnr->text(), "");
        EXPECT_EQ(d.LAuszugsnr->text(), f.nummerLabel);
        EXPECT_EQ(d.LAus->text(), f.ausLabel);
        EXPECT_EQ(d.LWertdatum->text(), f.wertLabel);
        EXPECT_EQ(Eintraege(d.EAuszugsjahr), f.jahre);
        EXPECT_EQ(d.EAuszugsjahr->currentText(), f.jahr);
        EXPECT_EQ(d.EAuszugsdatum->isVisible(), f.datumSichtbar);
        EXPECT_EQ(d.LAuszugsdatum->isVisible(), f.datumSichtbar);
        EXPECT_EQ(d.EAuszugsdatum->text(), f.auszugsdatum);
        EXPECT_EQ(d.EWertdatum->text(), "20.03.1999");
        EXPECT_FALSE(d.EBuchungsdatum->isEnabled());
        EXPECT_TRUE(d.RBDM->isChecked());
        EXPECT_TRUE(d.ESollHaben->item(0)->isSelected());
        EXPECT_EQ(QApplication::focusWidget(), f.fokus(d));
    }
}

TEST_F(DatenEingebenTest, BuchungsdatumNurBeiGetaetigtenBuchungen) {
    u.zustand.einstellungen.BuchungsdatAn = true;
    // The booking date is enabled only in mode 1, even with the setting on.
    for (auto [modus, an] : {std::pair<std::uint8_t, bool>{1, true}, {2, false}, {4, false}}) {
        TdatenEingebenF& d = oeffnen(modus);
        EXPECT_EQ(d.EBuchungsdatum->isEnabled(), an) << int(modus);
        EXPECT_EQ(d.LBuchungsdatum->isEnabled(), an) << int(modus);
    }
}

TEST_F(DatenEingebenTest, GetaetigteBuchungLandetInTabelleUndDatei) {
    TdatenEingebenF& d = oeffnen(1);
    QSignalSpy geaendert(&d, &TdatenEingebenF::TabellenGeaendert);
    QTest::keyClicks(d.EAuszugsnr, "7");
    // Index 1 of the year list {"1999", "1998", "2000"} is 1998, which the record must carry.
    d.EAuszugsjahr->setCurrentIndex(1);
    d.EAuszugsdatum->setText("26.02.1999");
    d.EWertdatum->setText("25.02.1999");
    QTest::keyClicks(d.EBuchungsart->lineEdit(), "BAR");
    d.EAbsender->setEditText("Müller");
    QTest::keyClicks(d.EVerwendungszweck->lineEdit(), "Miete");
    minus(d.ESollHaben);
    // "12,34" is stored as 123400, four decimal places in an integer.
    QTest::keyClicks(d.EBetrag, "12,34");
    klick(d.BDatenHinzufuegenClose);

    EXPECT_TRUE(u.plattform.fehler.empty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(geaendert.count(), 1);
    auto saetze = aufDerPlatte();
    ASSERT_EQ(saetze.size(), 1u);
    const TBuchung& b = saetze[0];
    EXPECT_EQ(b.Satzart, SatzGetaetigt);
    EXPECT_EQ(b.Auszugsnr, 7);
    EXPECT_EQ(b.Auszugsjahr, 1998);
    EXPECT_EQ(b.Auszugsdatum, Tag(1999, 2, 26));
    EXPECT_EQ(b.Wertdatum, Tag(1999, 2, 25));
    // With the booking-date setting off, the booking date takes the value date.
    EXPECT_EQ(b.Buchungsdatum, Tag(1999, 2, 25));
    EXPECT_EQ(b.Buchungsart.text(), "BAR");
    EXPECT_EQ(Cp1252ZuUtf8(b.Absender.text()), "Müller");
    EXPECT_EQ(b.Verwendungszweck.text(), "Miete");
    EXPECT_EQ(b.SollHaben, '-');
    EXPECT_EQ(b.Betrag, 123400);
    EXPECT_EQ(u.zustand.Anzahl, 1);
    // The table counts from 1, so the first record sits in Buchungen[1].
    EXPECT_EQ(u.zustand.Buchungen[1], b);
    // Adding also remembers the statement date under the year and number typed, for later lookups.
    EXPECT_EQ(AuszugsdatumNachschlagen(u.registry, u.zustand.Kontodatei, "1998", "7"), Tag(1999, 2, 26));
}

TEST_F(DatenEingebenTest, FehlerNennenNummerTextUndFeld) {
    using D = TdatenEingebenF;
    struct Fall {
        const char* name;
        std::uint8_t modus;
        bool buchungsdatAn;
        std::function<QWidget*(D&)> eingeben;  // returns the field the user typed in last
        int nummer;
        std::string text;
        std::function<QWidget*(D&)> fokus;
    };
    auto nr = [](D& d, const char* t) { QTest::keyClicks(d.EAuszugsnr, t); };
    const Fall faelle[] = {
        {"Auszugsnummer", 1, false, [&](D& d) { nr(d, "x"); return d.EAuszugsnr; }, 172,
         "Unzulässige Auszugsnummer: x", [](D& d) { return d.EAuszugsnr; }},
        {"Auszugsdatum", 1, false,
         [&](D& d) {
             nr(d, "7");
             d.EAuszugsdatum->setText("31.02.1999");
             return d.EAuszugsdatum;
         },
         171, "Unzulässiges Auszugsdatum: 31.02.1999", [](D& d) { return d.EAuszugsdatum; }},
        {"Buchungsdatum", 1, true,
         [&](D& d) {
             nr(d, "7");
             d.EBetrag->setText("1");
             // BuchungsdatAn is on and the booking date was left empty, so its check fails with
             // the empty text in the message.
             return d.EBuchungsdatum;
         },
         523, "Unzulässiges Buchungsdatum: ", [](D& d) { return d.EBuchungsdatum; }},
        {"Wertdatum", 2, false,
         [](D& d) {
             d.EWertdatum->clear();
             return d.EWertdatum;
         },
         169, "Unzulässiges Wertdatum: ", [](D& d) { return d.EWertdatum; }},
        {"Betrag", 2, false,
         [](D& d) {
             QTest::keyClicks(d.EBetrag, "12a");
             return d.EBetrag;
         },
         164, "Unzulässiger Betrag: 12a", [](D& d) { return d.EBetrag; }},
        {"Ausführungstag beim Verlassen", 4, false, [&](D& d) { nr(d, "31"); return d.EAuszugsnr; }, 175,
         "Unzulässiger Ausführungstag: 31 Bitte geben Sie einen Wert zwischen 1 und 30 ein.",
         [](D& d) { return d.EAuszugsnr; }},
        {"erste Ausführung beim Verlassen", 4, false,
         [&](D& d) {
             nr(d, "15");
             d.EWertdatum->setFocus();
             d.EWertdatum->clear();
             return d.EWertdatum;
         },
         163, "Unzulässiges 1. Ausführungsdatum: ", [](D& d) { return d.BDatenHinzufuegenClose; }},
        {"Betrag Dauerauftrag", 4, false,
         [&](D& d) {
             nr(d, "15");
             return d.EBetrag;
         },
         164, "Unzulässiger Betrag: ", [](D& d) { return d.EBetrag; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The dialog is reused between cases, so errors from the previous case are cleared first.
        u.plattform.fehler.clear();
        u.zustand.einstellungen.BuchungsdatAn = f.buchungsdatAn;
        TdatenEingebenF& d = oeffnen(f.modus);
        QWidget* zuletzt = f.eingeben(d);
        // Puts the focus in the last edited field, so the click also makes the dialog check that
        // field as it is left.
        zuletzt->setFocus();
        klick(d.BDatenHinzufuegenClose);
        ASSERT_EQ(u.plattform.fehler.size(), 1u);
        EXPECT_EQ(u.plattform.fehler[0].nummer, f.nummer);
        EXPECT_EQ(u.plattform.fehler[0].text, f.text);
        EXPECT_EQ(u.zustand.Fehlernummer, f.nummer);
        EXPECT_EQ(QApplication::focusWidget(), f.fokus(d));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(u.zustand.Anzahl, 0);
        EXPECT_TRUE(aufDerPlatte().empty());
    }
}

TEST_F(DatenEingebenTest, NurHinzufuegenBehaeltDieAuszugsfelder) {
    TdatenEingebenF& d = oeffnen(1);
    QTest::keyClicks(d.EAuszugsnr, "7");
    d.EAuszugsjahr->setCurrentIndex(1);
    d.EAuszugsdatum->setText("26.02.1999");
    d.EWertdatum->setText("25.02.1999");
    d.EAbsender->setEditText("Stadtwerke");
    QTest::keyClicks(d.EBetrag, "80");
    klick(d.BDatenHinzufuegenNotClose);

    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Eingabemodus, 1);
    EXPECT_EQ(d.EAuszugsnr->text(), "7");
    EXPECT_EQ(d.EAuszugsjahr->currentText(), "1998");
    EXPECT_EQ(d.EAuszugsdatum->text(), "26.02.1999");
    // After an add that keeps the dialog open, the statement fields keep their values, while the
    // value date goes back to today, 20.03.1999.
    EXPECT_EQ(d.EWertdatum->text(), "20.03.1999");
    EXPECT_EQ(d.EAbsender->currentText(), "");
    // The cleared partner name is kept as a suggestion for the next booking.
    EXPECT_TRUE(Eintraege(d.EAbsender).contains("Stadtwerke"));
    EXPECT_EQ(d.EBetrag->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), d.EAuszugsnr);
    ASSERT_EQ(aufDerPlatte().size(), 1u);

    // The second booking of the same statement needs only its own fields.
    d.EAbsender->setEditText("Bäckerei");
    QTest::keyClicks(d.EBetrag, "3,50");
    klick(d.BDatenHinzufuegenNotClose);
    auto saetze = aufDerPlatte();
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[1].Auszugsnr, 7);
    EXPECT_EQ(saetze[1].Auszugsjahr, 1998);
    EXPECT_EQ(saetze[1].Auszugsdatum, Tag(1999, 2, 26));
    EXPECT_EQ(saetze[1].Wertdatum, Tag(1999, 3, 20));
    // "3,50" becomes 35000 at four decimal places.
    EXPECT_EQ(saetze[1].Betrag, 35000);
}

TEST_F(DatenEingebenTest, AuszugsdatumWirdAusDemGedaechtnisGeholt) {
    TdatenEingebenF& d = oeffnen(1);
    QTest::keyClicks(d.EAuszugsnr, "7");
    d.EAuszugsdatum->setText("26.02.1999");
    QTest::keyClicks(d.EBetrag, "1");
    klick(d.BDatenHinzufuegenClose);
    ASSERT_EQ(aufDerPlatte().size(), 1u);

    TdatenEingebenF& n = oeffnen(1);
    // A new open starts the statement date from today again.
    EXPECT_EQ(n.EAuszugsdatum->text(), "20.03.1999");
    QTest::keyClicks(n.EAuszugsnr, "7");  // 19997
    EXPECT_EQ(n.EAuszugsdatum->text(), "26.02.1999");
    QTest::keyClicks(n.EAuszugsnr, "8");  // 199978: nothing remembered, the date stays
    EXPECT_EQ(n.EAuszugsdatum->text(), "26.02.1999");

    // Leaving the year looks up too.
    AuszugsdatumMerken(u.registry, u.zustand.Kontodatei, 1998, 78, Tag(1998, 12, 30));
    n.EAuszugsjahr->setFocus();
    n.EAuszugsjahr->setCurrentIndex(1);
    // Enter leaves the year box, which looks up 1998 with the number 78 already typed and then
    // moves on to the statement date.
    enter(n.EAuszugsjahr);
    EXPECT_EQ(QApplication::focusWidget(), n.EAuszugsdatum);
    EXPECT_EQ(n.EAuszugsdatum->text(), "30.12.1998");
    EXPECT_TRUE(u.plattform.fehler.empty());
}

TEST_F(DatenEingebenTest, UnbrauchbarerSpeicherBeimNachschlagenIstFehler161) {
    test::TempVerzeichnis ordner;
    // A one-byte file is written where the registry path expects a folder, so the registry under
    // it cannot be opened.
    test::Schreiben(ordner.datei("datei"), {1});
    Registry kaputt{ordner.pfad() / "datei" / "registry.sqlite3"};
    Umgebung umgebung{kaputt, u.plattform, u.uhr, u.umgebung.pfade};
    Fensterkontext k{u.zustand, umgebung, fenster};
    TdatenEingebenF d(k);
    d.show();
    // The first typed digit triggers a lookup, which reports error 161.
    QTest::keyClicks(d.EAuszugsnr, "7");
    ASSERT_FALSE(u.plattform.fehler.empty());
    EXPECT_EQ(u.plattform.fehler[0].nummer, 161);
    EXPECT_EQ(u.plattform.fehler[0].text, "Registry Fehler");
}

TEST_F(DatenEingebenTest, VorschlaegeAusDerTabelle) {
    test::TabelleSetzen(u.zustand, {
        test::Satz(1, Tag(1999, 1, 4), 10000, '+', 1999, 1, "Stadtwerke", "Strom", W("ÜB")),
        test::Satz(1, Tag(1999, 1, 5), 10000, '-', 1999, 1, W("Bäckerei"), "", "Brot"),
        test::Satz(2, Tag(1999, 4, 1), 10000, '-', 0, 1, "Stadtwerke", "Strom", "Brot"),
    });
    TdatenEingebenF& d = oeffnen(1);
    // Suggestions come from the records in the table: empty texts and repeats are dropped, and the
    // type list mixes them with the fixed entries in the order shown.
    EXPECT_EQ(Eintraege(d.EBuchungsart), (QStringList{"ÜB", "BAR", "EC", "LAS", "Zinsen", "Sonstiges", "Brot"}));
    EXPECT_EQ(Eintraege(d.EAbsender), (QStringList{"Stadtwerke", "Bäckerei"}));
    EXPECT_EQ(Eintraege(d.EVerwendungszweck), QStringList{"Strom"});
    // Suggestions fill the lists but leave every field empty.
    for (QComboBox* c : {d.EBuchungsart, d.EAbsender, d.EVerwendungszweck}) EXPECT_EQ(c->currentText(), "");
}

TEST_F(DatenEingebenTest, WaehrungUmschalten) {
    // With a rate of 2 and the currency renamed ATS, the first radio button is labelled ATS.
    u.zustand.einstellungen.Eurokurs = 2;
    u.zustand.einstellungen.Waehrung = "ATS";
    TdatenEingebenF& d = oeffnen(2);
    EXPECT_EQ(d.RBDM->text(), "ATS");
    QTest::keyClicks(d.EBetrag, "12,34");
    klick(d.RBEUR);
    // 12,34 divided by the rate of 2 gives 6,17.
    EXPECT_EQ(d.EBetrag->text(), "6,17");
    klick(d.RBDM);
    // Switching back restores the amount as it was typed.
    EXPECT_EQ(d.EBetrag->text(), "12,34");
    // Empty or non-numeric text must survive a switch to euro and back unchanged.
    for (const char* text : {"", "zwölf"}) {
        d.EBetrag->setText(QString::fromUtf8(text));
        d.RBEURClick();
        d.RBDMClick();
        EXPECT_EQ(d.EBetrag->text(), QString::fromUtf8(text));
    }

    // An amount typed in euro is stored in the base currency.
    klick(d.RBEUR);
    d.EBetrag->setText("12,34");
    klick(d.BDatenHinzufuegenClose);
    auto saetze = aufDerPlatte();
    ASSERT_EQ(saetze.size(), 1u);
    // 12,34 euro times the rate of 2 is 24,68 in the base currency, stored as 246800; mode 2
    // stores a planned booking.
    EXPECT_EQ(saetze[0].Betrag, 246800);
    EXPECT_EQ(saetze[0].Satzart, SatzGeplant);
}

TEST_F(DatenEingebenTest, AusfuehrungstagBeimVerlassenPruefen) {
    struct Fall {
        double heute;
        const char* tag;
        const char* ersteAusfuehrung;  // nullptr: error 175
    };
    // The first execution is the typed day in the month of today's date. Days 0, 31, non-numbers
    // and empty text are outside 1 to 30. In February 1999 days 29 and 30 do not exist, while 29
    // is valid in the leap year 2000. All of these fail with error 175.
    const Fall faelle[] = {
        {test::Mittag(1999, 3, 20), "15", "15.03.1999"},
        {test::Mittag(1999, 3, 20), "30", "30.03.1999"},
        {test::Mittag(1999, 3, 20), "0", nullptr},
        {test::Mittag(1999, 3, 20), "31", nullptr},
        {test::Mittag(1999, 3, 20), "x", nullptr},
        {test::Mittag(1999, 3, 20), "", nullptr},
        {test::Mittag(1999, 2, 10), "30", nullptr},
        {test::Mittag(1999, 2, 10), "29", nullptr},
        {test::Mittag(1999, 2, 10), "28", "28.02.1999"},
        {test::Mittag(2000, 2, 10), "29", "29.02.2000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.tag << " am " << DatumText(f.heute));
        u.plattform.fehler.clear();
        u.uhr.stellen(f.heute);
        TdatenEingebenF& d = oeffnen(4);
        // A marker date that must be replaced on success and kept on error.
        d.EWertdatum->setText("01.01.2001");
        QTest::keyClicks(d.EAuszugsnr, f.tag);
        // Clicking the value date leaves the day field, which runs the check.
        QTest::mouseClick(d.EWertdatum, Qt::LeftButton);
        if (f.ersteAusfuehrung) {
            EXPECT_TRUE(u.plattform.fehler.empty());
            EXPECT_EQ(d.EWertdatum->text(), f.ersteAusfuehrung);
            EXPECT_EQ(QApplication::focusWidget(), d.EWertdatum);
        } else {
            ASSERT_EQ(u.plattform.fehler.size(), 1u);
            EXPECT_EQ(u.plattform.fehler[0].nummer, 175);
            EXPECT_EQ(u.plattform.fehler[0].text, "Unzulässiger Ausführungstag: " + std::string(f.tag) +
                                                      " Bitte geben Sie einen Wert zwischen 1 und 30 ein.");
            EXPECT_EQ(d.EWertdatum->text(), "01.01.2001");
            // On error the focus goes back to the day field for correction.
            EXPECT_EQ(QApplication::focusWidget(), d.EAuszugsnr);
        }
    }
}

TEST_F(DatenEingebenTest, EinAnderesFensterVerlaesstDasFeldNicht) {
    TdatenEingebenF& d = oeffnen(4);
    QTest::keyClicks(d.EAuszugsnr, "31");
    ASSERT_EQ(QApplication::focusWidget(), d.EAuszugsnr);
    QWidget anderes;
    anderes.show();
    QApplication::setActiveWindow(&anderes);
    // Switching windows away and back must not count as leaving the day field, so the invalid "31"
    // raises no error yet.
    QApplication::setActiveWindow(&d);
    EXPECT_TRUE(u.plattform.fehler.empty());
    EXPECT_EQ(QApplication::focusWidget(), d.EAuszugsnr);
}

TEST_F(DatenEingebenTest, ErsteAusfuehrungFaelltAufDenAusfuehrungstag) {
    TdatenEingebenF& d = oeffnen(4);
    QTest::keyClicks(d.EAuszugsnr, "15");
    enter(d.EAuszugsnr);
    EXPECT_EQ(d.EWertdatum->text(), "15.03.1999");
    // Index 2 of the interval list is "alle 3 Monate", stored in the record as Auszugsjahr 3.
    d.EAuszugsjahr->setCurrentIndex(2);
    d.EWertdatum->setFocus();
    d.EWertdatum->setText("02.05.1999");
    enter(d.EWertdatum);
    // A value date typed in another month keeps that month but takes the execution day: 02.05.1999
    // becomes 15.05.1999.
    EXPECT_EQ(d.EWertdatum->text(), "15.05.1999");
    d.EAbsender->setEditText("Vermieter");
    QTest::keyClicks(d.EBetrag, "500");
    klick(d.BDatenHinzufuegenClose);

    EXPECT_TRUE(u.plattform.fehler.empty());
    auto saetze = aufDerPlatte();
    ASSERT_EQ(saetze.size(), 1u);
    // Mode 4 stores a standing-order record, with the day in Auszugsnr.
    EXPECT_EQ(saetze[0].Satzart, SatzDauerauftrag);
    EXPECT_EQ(saetze[0].Auszugsnr, 15);
    EXPECT_EQ(saetze[0].Auszugsjahr, 3);
    EXPECT_EQ(saetze[0].Wertdatum, Tag(1999, 5, 15));
}

TEST_F(DatenEingebenTest, WertdatumWirdBuchungsdatum) {
    u.zustand.einstellungen.BuchungsdatAn = true;
    TdatenEingebenF& d = oeffnen(1);
    EXPECT_EQ(d.EBuchungsdatum->text(), "..");
    d.EWertdatum->setFocus();
    d.EWertdatum->setText("05.03.1999");
    // Enter on the value date copies it into the empty booking date.
    enter(d.EWertdatum);
    EXPECT_EQ(d.EBuchungsdatum->text(), "05.03.1999");
}

TEST_F(DatenEingebenTest, EnterFuehrtDurchDieFelder) {
    using D = TdatenEingebenF;
    struct Fall {
        std::uint8_t modus;
        std::function<std::vector<QWidget*>(D&)> anfang;  // then type, partner, purpose, sign
    };
    const Fall faelle[] = {
        {1, [](D& d) { return std::vector<QWidget*>{d.EAuszugsnr, d.EAuszugsjahr, d.EAuszugsdatum, d.EWertdatum}; }},
        {2, [](D& d) { return std::vector<QWidget*>{d.EWertdatum}; }},
        {4, [](D& d) { return std::vector<QWidget*>{d.EAuszugsnr, d.EAuszugsjahr, d.EWertdatum}; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.modus));
        TdatenEingebenF& d = oeffnen(f.modus);
        // Mode 4 needs a valid day, or leaving the day field would raise error 175 and break the
        // chain.
        if (f.modus == 4) d.EAuszugsnr->setText("15");
        std::vector<QWidget*> kette = f.anfang(d);
        // All modes end their Enter chain with type, partner, purpose and sign.
        kette.insert(kette.end(), {d.EBuchungsart, d.EAbsender, d.EVerwendungszweck, d.ESollHaben});
        for (std::size_t i = 0; i + 1 < kette.size(); ++i) {
            ASSERT_EQ(QApplication::focusWidget(), kette[i]) << i;
            enter(kette[i]);
        }
        EXPECT_EQ(QApplication::focusWidget(), kette.back());
        d.EBetrag->setFocus();
        d.EBetrag->setText("1");
        enter(d.EBetrag);
        // Enter on the amount moves the focus to the add-and-close button without pressing it.
        EXPECT_EQ(QApplication::focusWidget(), d.BDatenHinzufuegenClose);
        // Enter moves the focus only; nothing was added on the way.
        EXPECT_TRUE(aufDerPlatte().empty());
        EXPECT_TRUE(u.plattform.fehler.empty());
    }
}

TEST_F(DatenEingebenTest, EnterAufNurHinzufuegenSpringtNichtWeiter) {
    TdatenEingebenF& d = oeffnen(1);
    QTest::keyClicks(d.EAuszugsnr, "7");
    QTest::keyClicks(d.EBetrag, "1");
    d.BDatenHinzufuegenNotClose->setFocus(Qt::TabFocusReason);
    // The press clicks the button, whose reset puts the focus on EAuszugsnr; the release
    // arrives there and must not move on.
    QTest::keyPress(d.BDatenHinzufuegenNotClose, Qt::Key_Return);
    // One record means the press alone added exactly once.
    ASSERT_EQ(aufDerPlatte().size(), 1u);
    ASSERT_EQ(QApplication::focusWidget(), d.EAuszugsnr);
    QTest::keyRelease(d.EAuszugsnr, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.EAuszugsnr);
}

TEST_F(DatenEingebenTest, VolleTabelleWirdGemeldetUndNichtsAendertSich) {
    test::TabelleSetzen(u.zustand, std::vector<TBuchung>(MaxBuchungen, test::Satz(1, Tag(1999, 1, 4), 10000)));
    KontodateiSpeichern(u.zustand, u.zustand.Kontodatei);
    const auto vorher = test::Lesen(u.zustand.Kontodatei);
    TdatenEingebenF& d = oeffnen(1);
    QTest::keyClicks(d.EAuszugsnr, "7");
    QTest::keyClicks(d.EBetrag, "1");
    klick(d.BDatenHinzufuegenClose);

    // A full table produces one message and no error of either kind.
    EXPECT_EQ(u.plattform.meldungen, std::vector<std::string>{TabelleVollMeldung});
    EXPECT_TRUE(u.plattform.fehler.empty());
    EXPECT_TRUE(u.plattform.allgemeineFehler.empty());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(u.zustand.Anzahl, MaxBuchungen);
    // The file is compared byte for byte with its content before the attempt.
    EXPECT_EQ(test::Lesen(u.zustand.Kontodatei), vorher);
    // Nothing is remembered for the statement when the add is refused.
    EXPECT_FALSE(AuszugsdatumNachschlagen(u.registry, u.zustand.Kontodatei, "1999", "7"));
}

TEST_F(DatenEingebenTest, HinweisNachDemHinzufuegen) {
    TdatenEingebenF& d = oeffnen(2);
    d.EAbsender->setEditText("Zoë");
    QTest::keyClicks(d.EBetrag, "1");
    klick(d.BDatenHinzufuegenClose);
    ASSERT_EQ(aufDerPlatte().size(), 1u);
    ASSERT_EQ(u.plattform.meldungen.size(), 1u);
    // The message after an add includes the partner name with its non-ASCII letter intact.
    EXPECT_NE(u.plattform.meldungen[0].find("ë"), std::string::npos);
}

TEST_F(DatenEingebenTest, SchliessenFuegtNichtsHinzu) {
    TdatenEingebenF& d = oeffnen(1);
    QTest::keyClicks(d.EAuszugsnr, "7");
    QTest::keyClicks(d.EBetrag, "1");
    klick(d.Button1);
    EXPECT_FALSE(d.isVisible());
    // The close button rejects the dialog without adding anything.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(u.zustand.Anzahl, 0);
    EXPECT_TRUE(aufDerPlatte().empty());
}

TEST_F(DatenEingebenTest, SchreibfehlerIstAllgemeinerFehler) {
    TdatenEingebenF& d = oeffnen(2);
    // The file path is changed after opening to a folder that does not exist, so writing fails.
    u.zustand.Kontodatei = u.verzeichnis.datei("fehlt/giro.vrd");
    QTest::keyClicks(d.EBetrag, "1");
    klick(d.BDatenHinzufuegenClose);
    EXPECT_EQ(u.plattform.allgemeineFehler.size(), 1u);
    EXPECT_TRUE(d.isVisible());
    // A failed write leaves the record count unchanged.
    EXPECT_EQ(u.zustand.Anzahl, 0);
}

// Typing the start of a suggestion opens the list below the field; Enter keeps what was
// typed and moves on, unless the user picked a suggestion.
TEST_F(DatenEingebenTest, VorschlaegeInEinerListeDerGetippteTextBleibt) {
    test::TabelleSetzen(u.zustand, {test::Satz(1, Tag(1999, 1, 4), 10000, '-', 1999, 1, "Vermieter",
                                               "Miete Dezember", W("ÜB"))});
    KontodateiSpeichern(u.zustand, u.zustand.Kontodatei);
    struct Fall {
        bool waehlen;  // Down in the list before Enter
        QString gespeichert;
    };
    // Without choosing, the typed "Miete" is stored; with Down, the single suggestion "Miete
    // Dezember" is stored.
    for (const Fall& f : {Fall{false, "Miete"}, Fall{true, "Miete Dezember"}}) {
        SCOPED_TRACE(f.waehlen);
        TdatenEingebenF& d = oeffnen(2);
        QComboBox* zweck = d.EVerwendungszweck;
        zweck->setFocus();
        QTest::keyClicks(zweck->lineEdit(), "Miete");
        QAbstractItemView* liste = zweck->completer()->popup();
        ASSERT_TRUE(liste->isVisible());
        EXPECT_EQ(liste->model()->rowCount(), 1);
        // Nothing is completed inside the field.
        EXPECT_EQ(zweck->currentText(), "Miete");
        EXPECT_FALSE(zweck->lineEdit()->hasSelectedText());
        // While the list is open, the keys go to it.
        if (f.waehlen) QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Return);
        EXPECT_FALSE(liste->isVisible());
        EXPECT_EQ(zweck->currentText(), f.gespeichert);
        EXPECT_EQ(QApplication::focusWidget(), d.ESollHaben);
        enter(d.ESollHaben);
        ASSERT_EQ(QApplication::focusWidget(), d.EBetrag);
        QTest::keyClicks(d.EBetrag, "1");
        enter(d.EBetrag);
        // This Return goes to the add-and-close button that now has the focus, which adds and
        // closes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        // The table already holds one record, so the new one is Buchungen[2].
        EXPECT_EQ(u.zustand.Buchungen[2].Verwendungszweck.text(), f.gespeichert.toStdString());
        // Resets the count so the next pass again adds at index 2.
        u.zustand.Anzahl = 1;
    }
}

TEST_F(DatenEingebenTest, EnterAufBuchungsdatumUndVorzeichenGehtWeiter) {
    u.zustand.einstellungen.BuchungsdatAn = true;
    TdatenEingebenF& d = oeffnen(1);
    d.EBuchungsdatum->setFocus();
    enter(d.EBuchungsdatum);
    // With the booking date enabled, Enter on it goes on to the type.
    EXPECT_EQ(QApplication::focusWidget(), d.EBuchungsart);
    d.ESollHaben->setFocus();
    enter(d.ESollHaben);
    EXPECT_EQ(QApplication::focusWidget(), d.EBetrag);
    // Nothing was added on the way.
    EXPECT_TRUE(aufDerPlatte().empty());
    EXPECT_TRUE(u.plattform.fehler.empty());
}

TEST_F(DatenEingebenTest, EnterAusserhalbDerKetteDruecktHinzufuegenSchliessen) {
    TdatenEingebenF& d = oeffnen(2);
    // The add-and-close button is the default button, so Return in a field outside the Enter chain
    // presses it.
    EXPECT_TRUE(d.BDatenHinzufuegenClose->isDefault());
    QTest::keyClicks(d.EBetrag, "2");
    d.RBEUR->setFocus();
    QTest::keyClick(d.RBEUR, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(aufDerPlatte().size(), 1u);
}

TEST_F(DatenEingebenTest, F1ZeigtDieHilfeZurEingabe) {
    for (std::uint8_t modus : {1, 2, 4}) {
        oeffnen(modus);
        // F1 is sent to whichever field has the focus in each mode.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    }
    EXPECT_EQ(u.plattform.hilfeThemen, (std::vector<std::string>{"DatenEin", "DatenEin", "DatenEin"}));
}

TEST_F(DatenEingebenTest, TitelSagtWasEingegebenWirdUndPasstHinein) {
    for (auto [modus, titel] : {std::pair<std::uint8_t, const char*>{1, "Daten eingeben ..."},
                                {2, "Geplante Buchung eingeben ..."}, {4, "Daten eingeben ..."}}) {
        TdatenEingebenF& d = oeffnen(modus);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(titel));
        // The dialog must be wide enough to show its whole title.
        EXPECT_GE(d.width(), TitelBreite(d)) << titel;
    }
}

}  // namespace
}  // namespace verdalo
