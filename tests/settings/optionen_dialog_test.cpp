/*
 * Drives the options dialog TOptionenF through real widget events, clicking tabs, radio buttons,
 * OK and Cancel. Each test checks the dialog's visible state and what a fresh read of the settings
 * store returns afterwards. The fixture writes the starting settings into a test registry in
 * SetUp. oeffnen builds a new dialog with the font chooser replaced, and gespeichert reads the
 * store back into a separate Programmzustand, so a test sees only what was persisted. Errors,
 * messages and help topics raised by the dialog collect in u.plattform in the order they occur.
 * The password tests also hand the stored settings to the start window to confirm it accepts the
 * password.
 */
#include "settings/optionen_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "programm/programmzustand.h"
#include "settings/einstellungen.h"
#include "programm/einstellungen_zustand.h"
#include "settings/passwort.h"
#include "settings/start_fenster.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

// Types text key by key, umlauts included (QTest::keyClicks knows only ASCII).
void Tippen(QWidget* w, const QString& text) {
    // The key code is the character's upper-case code point, as Qt uses for letter keys. The text
    // argument carries the character itself, which is what a line edit inserts, so "ö" arrives as
    // typed.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// Members are declared with u and fenster before kontext, so both are constructed before kontext
// binds references to them.
class OptionenDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Writing the settings once here gives every later gespeichert() a complete store to read.
        // AbbrechenSpeichertNichts relies on this when it expects "DM" and StartB 3 from the
        // store.
        u.zustand.Kontodatei = u.verzeichnis.datei("giro.vrd");
        EinstellungenSchreiben(u.zustand, u.registry, u.plattform);
    }

    // Opens the dialog as the main window would, without a modal loop.
    TOptionenF& oeffnen() {
        // Assigning to the unique_ptr destroys any dialog from an earlier call, so a reference
        // from that call dangles. Tests that reopen the dialog therefore use the new reference,
        // such as d2.
        dialog = std::make_unique<TOptionenF>(kontext);
        // The font chooser returns an empty optional, so no test depends on a font choice unless
        // it installs its own chooser, as SchriftartGiltSofortUndWirdMitOkGeschrieben does.
        dialog->schriftWaehlen = [](const std::string&, int) {
            return std::optional<std::pair<std::string, int>>();
        };
        // show() instead of exec() lets the test run on while the dialog is up. result() and
        // isVisible() are read after OK or Cancel hides it.
        dialog->show();
        return *dialog;
    }

    void klick(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Clicks the centre of the tab on the tab bar instead of calling setCurrentWidget, so the
    // dialog gets a user page change. The password comparison on leaving the page depends on that
    // path.
    void seite(QWidget* s) {
        QTabBar* bar = dialog->PageControl1->tabBar();
        int i = dialog->PageControl1->indexOf(s);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    }

    // What a later start of the program reads from the store.
    Programmzustand gespeichert() {
        // A new Programmzustand keeps values the dialog changed in u.zustand from leaking into the
        // result, so only the registry contents count.
        Programmzustand z;
        EinstellungenLesen(z, u.registry, u.plattform);
        return z;
    }

    test::Testumgebung u;
    test::TestFensterfuehrung fenster;
    Fensterkontext kontext{u.zustand, u.umgebung, fenster};
    std::unique_ptr<TOptionenF> dialog;
};

TEST_F(OptionenDialogTest, ZeigtBeimOeffnenDieEinstellungen) {
    Einstellungen& e = u.zustand.einstellungen;
    e.Eurokurs = 13.7603;
    e.Zinsen = 1.5;
    e.StartB = 0;
    e.StatusAN = false;
    e.Autospeichern = true;
    // A stored hash selects RBPWan and shows the "password set" note, although both fields stay
    // empty.
    e.Passworthash = PasswortHashen("ABC");
    e.SortBy = "ad";
    TOptionenF& d = oeffnen();
    EXPECT_EQ(d.windowTitle(), "Optionen");
    // The stored 13.7603 is shown with six decimals and a comma, Zinsen 1.5 with two ("1,50"), and
    // Sollzinsen keeps its default of 9 as "9,00".
    EXPECT_EQ(d.EEurokurs->text(), "13,760300");
    EXPECT_EQ(d.EZinsen->text(), "1,50");
    EXPECT_EQ(d.ESollzinsen->text(), "9,00");
    EXPECT_EQ(d.EStartbild->text(), "0");
    EXPECT_TRUE(d.RBStatuszAus->isChecked());
    // SortBy "ad" checks the Auszugsdatum button. Auszugsnummer stays enabled because statement
    // data is on.
    EXPECT_TRUE(d.RBSortByAuszugsdat->isChecked());
    EXPECT_TRUE(d.RBSortByAuszugsnr->isEnabled());
    // Only the hash is stored: the fields show nothing, a note tells that a password is set.
    EXPECT_EQ(d.EPW1->text(), "");
    EXPECT_EQ(d.EPW2->text(), "");
    EXPECT_EQ(d.LPasswortGesetzt->text(),
              "Ein Passwort ist gesetzt. Lassen Sie die Felder leer, um es zu behalten.");
    EXPECT_EQ(d.EPW2->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(d.RBPWan->isChecked());

    // Panel2 is checked only after its tab is current, because a widget on a hidden tab never
    // reports isVisible().
    seite(d.TSPasswort);
    EXPECT_TRUE(d.Panel2->isVisible());
    klick(d.RBPWaus);
    EXPECT_FALSE(d.Panel2->isVisible());
    klick(d.RBPWan);
    EXPECT_TRUE(d.Panel2->isVisible());
}

TEST_F(OptionenDialogTest, TabellenreiterTragenIhreBeschriftung) {
    TOptionenF& d = oeffnen();
    QStringList titel;
    // Collects all ten captions in tab order, so an order change fails too.
    for (int i = 0; i < d.PageControl1->count(); ++i) titel << d.PageControl1->tabText(i);
    EXPECT_EQ(titel, (QStringList{"Währung/Zinsen", "Startbildschirm/Statuszeile",
                                  "Auszugs-/Buchungsdaten", "Kontostand", "Summen",
                                  "„Getätigte Buchungen“", "„Geplante Buchungen“",
                                  "Formulardrucker", "Passwort", "Sortierung"}));
    // Every caption fits its tab, and every tab is in sight without scrolling.
    QTabBar* bar = d.PageControl1->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        // A tab wider than its caption's advance means the text is not elided. The containment
        // check on the next line means no scroll arrows are needed to reach that tab.
        EXPECT_GT(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)));
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << bar->tabText(i).toStdString();
    }
}

TEST_F(OptionenDialogTest, OkSchreibtAlleEinstellungenUndSchliesst) {
    TOptionenF& d = oeffnen();
    QSignalSpy geaendert(&d, &TOptionenF::EinstellungenGeaendert);
    d.EWaehrung->setText("EUR");
    d.EEurokurs->setText("1");
    d.EZinsen->setText("0,75");
    d.EStartbild->setText("5");
    d.EHorKorr->setText("-7");
    // An empty spacing field gives no error and is stored as 18, as checked below.
    d.EZeilenabGet->setText("");
    d.EZeilenabGep->setText("22");
    // Each page is brought forward before its buttons are clicked, so every click lands on a
    // visible button.
    for (QWidget* s : {d.TSStart, d.TSKontostand, d.TSGeplant}) {
        seite(s);
        if (s == d.TSStart) klick(d.RBStatuszAus);
        // Turning printing of the balance off clears SummeBD while SummeB stays true, as the
        // expectations below show.
        if (s == d.TSKontostand) klick(d.RBKontostDruAus);
        if (s == d.TSGeplant) {
            klick(d.RBSortGepAb);
            klick(d.RBTabGepaus);
        }
    }
    klick(d.SBOK);

    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // OK emits EinstellungenGeaendert exactly once.
    EXPECT_EQ(geaendert.size(), 1);
    EXPECT_TRUE(u.plattform.fehler.empty());
    Einstellungen e = gespeichert().einstellungen;
    EXPECT_EQ(e.Waehrung, "EUR");
    EXPECT_DOUBLE_EQ(e.Eurokurs, 1.0);
    EXPECT_DOUBLE_EQ(e.Zinsen, 0.75);
    EXPECT_EQ(e.StartB, 5);
    EXPECT_EQ(e.KorrH, -7);
    EXPECT_EQ(e.Tab1ZeiAbst, 18);
    EXPECT_EQ(e.Tab2ZeiAbst, 22);
    EXPECT_FALSE(e.StatusAN);
    EXPECT_FALSE(e.SummeBD);
    EXPECT_TRUE(e.SummeB);
    EXPECT_FALSE(e.Sort2);
    EXPECT_FALSE(e.TabGepan);
}

TEST_F(OptionenDialogTest, FehlerWerdenDerReiheNachGemeldetUndDerRestGespeichert) {
    u.zustand.einstellungen.Eurokurs = 1.95583;
    TOptionenF& d = oeffnen();
    QSignalSpy geaendert(&d, &TOptionenF::EinstellungenGeaendert);
    d.EWaehrung->setText("CHF");
    // Three bad fields on different pages. They are reported in step order, Eurokurs (9999),
    // Sollzinsen (379999), then EVerKorr (991), whatever page is current.
    d.EEurokurs->setText("abc");
    d.ESollzinsen->setText("9%");
    d.EVerKorr->setText("2,5");
    seite(d.TSSummen);
    // A valid change made alongside the errors, which must still be stored.
    klick(d.RBSummeGepAus);
    klick(d.SBOK);

    ASSERT_EQ(u.plattform.fehler.size(), 3u);
    EXPECT_EQ(u.plattform.fehler[0].nummer, 9999);
    EXPECT_EQ(u.plattform.fehler[0].text, "Ungültiger Betrag: abc");
    EXPECT_EQ(u.plattform.fehler[1].nummer, 379999);
    EXPECT_EQ(u.plattform.fehler[1].text, "Ungültiger Zinssatz: 9%");
    EXPECT_EQ(u.plattform.fehler[2].nummer, 991);
    EXPECT_EQ(u.plattform.fehler[2].text, "Ungültiger Eingabewert: 2,5. Bitte nur ganze Zahlen eingeben!");
    // Fehlernummer ends as the number of the last reported error.
    EXPECT_EQ(u.zustand.Fehlernummer, 991);
    EXPECT_TRUE(d.isVisible());
    // The dialog stays open and jumps to the page of the first failing field, not the last.
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TSWaehrung);  // where the first bad field is
    // The signal still fires once, because the valid parts were written even though OK did not
    // close the dialog.
    EXPECT_EQ(geaendert.size(), 1);

    Einstellungen e = gespeichert().einstellungen;
    EXPECT_EQ(e.Waehrung, "CHF");
    // Each bad field keeps its old value, 1.95583 and the default 9.0, in the store.
    EXPECT_DOUBLE_EQ(e.Eurokurs, 1.95583);
    EXPECT_DOUBLE_EQ(e.Sollzinsen, 9.0);
    EXPECT_FALSE(e.SummeZan);
}

TEST_F(OptionenDialogTest, AbbrechenSpeichertNichts) {
    TOptionenF& d = oeffnen();
    QSignalSpy geaendert(&d, &TOptionenF::EinstellungenGeaendert);
    d.EWaehrung->setText("EUR");
    d.EStartbild->setText("9");
    seite(d.TSStart);
    klick(d.RBStatuszAus);
    // Cancel must discard the edits in memory as well as in the store. "DM", 3 and StatusAN true
    // are the values the fixture wrote.
    klick(d.SBAbbrechen);

    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(geaendert.size(), 0);
    EXPECT_EQ(u.zustand.einstellungen.Waehrung, "DM");
    EXPECT_EQ(u.zustand.einstellungen.StartB, 3);
    Einstellungen e = gespeichert().einstellungen;
    EXPECT_EQ(e.Waehrung, "DM");
    EXPECT_EQ(e.StartB, 3);
    EXPECT_TRUE(e.StatusAN);
}

TEST_F(OptionenDialogTest, AuszugsdatenAusErzwingtWertdatum) {
    TOptionenF& d = oeffnen();
    seite(d.TSAuszug);
    // Switching statement data off forces value-date sorting and disables the other two sort
    // buttons.
    klick(d.RBAuszugsdatAus);
    EXPECT_TRUE(d.RBSortByWertdat->isChecked());
    EXPECT_FALSE(d.RBSortByAuszugsnr->isEnabled());
    EXPECT_FALSE(d.RBSortByAuszugsdat->isEnabled());
    EXPECT_TRUE(d.RBSortByWertdat->isEnabled());
    klick(d.SBOK);
    Einstellungen e = gespeichert().einstellungen;
    EXPECT_FALSE(e.AuszugsdatAn);
    EXPECT_EQ(e.SortBy, "wd");

    // Opened again the choices stay limited; switching on frees them and picks the number.
    d.show();
    EXPECT_TRUE(d.RBAuszugsdatAus->isChecked());
    EXPECT_FALSE(d.RBSortByAuszugsdat->isEnabled());
    seite(d.TSAuszug);
    // Switching statement data back on re-enables the buttons and selects Auszugsnummer, matching
    // SortierungNachUmschalten(true).
    klick(d.RBAuszugsdatAn);
    EXPECT_TRUE(d.RBSortByAuszugsnr->isChecked());
    EXPECT_TRUE(d.RBSortByAuszugsnr->isEnabled());
    EXPECT_TRUE(d.RBSortByAuszugsdat->isEnabled());
}

TEST_F(OptionenDialogTest, VerschiedenePasswoerterBeimSeitenwechselUndBeiOk) {
    const std::string alt = PasswortHashen("ALT");
    u.zustand.einstellungen.Passworthash = alt;
    TOptionenF& d = oeffnen();
    // The window must be active, or focus changes send no focus-out events and the field
    // comparison never runs.
    QApplication::setActiveWindow(&d);
    seite(d.TSPasswort);
    klick(d.RBPWan);
    d.EPW1->setText("EINS");
    d.EPW2->setText("ZWEI");
    d.EPW2->setFocus(Qt::OtherFocusReason);

    // Changing page also takes focus from EPW2. Both paths compare the fields, yet only one
    // message may appear, and the page change is refused.
    seite(d.TSSummen);  // one message, though the focus leaves the field too
    const std::vector<std::string> meldung{"Bitte geben Sie in beiden Feldern exakt das gleiche Passwort ein!"};
    EXPECT_EQ(u.plattform.meldungen, meldung);
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TSPasswort);
    EXPECT_EQ(u.zustand.einstellungen.Passworthash, alt);

    u.plattform.meldungen.clear();
    d.EWaehrung->setText("EUR");
    // On OK the mismatch gives the same message but no error entry. The other settings, EUR and
    // Autospeichern from RBPWan, are still stored while the dialog stays open on the password
    // page.
    klick(d.SBOK);
    EXPECT_EQ(u.plattform.meldungen, meldung);
    EXPECT_TRUE(u.plattform.fehler.empty());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TSPasswort);
    Einstellungen e = gespeichert().einstellungen;
    EXPECT_EQ(e.Passworthash, alt);
    EXPECT_TRUE(e.Autospeichern);
    EXPECT_EQ(e.Waehrung, "EUR");
}

TEST_F(OptionenDialogTest, VerlassenDesKontrollfeldsVergleicht) {
    TOptionenF& d = oeffnen();
    QApplication::setActiveWindow(&d);
    seite(d.TSPasswort);
    klick(d.RBPWan);
    d.EPW1->setText("EINS");
    d.EPW2->setText("ZWEI");
    d.EPW2->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(d.EPW2->hasFocus());
    // Tabbing out of the second field compares it with the first.
    QTest::keyClick(d.EPW2, Qt::Key_Tab);
    EXPECT_EQ(u.plattform.meldungen.size(), 1u);

    // Equal texts become the password at once.
    d.EPW2->setText("EINS");
    d.EPW2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.EPW2, Qt::Key_Tab);
    EXPECT_EQ(u.plattform.meldungen.size(), 1u);
    EXPECT_TRUE(PasswortRichtig("eins", u.zustand.einstellungen));
    EXPECT_EQ(u.zustand.einstellungen.Tabellenformat, "");
}

TEST_F(OptionenDialogTest, KleingeschriebenesPasswortGiltBeimStartInJederSchreibweise) {
    TOptionenF& d = oeffnen();
    seite(d.TSPasswort);
    klick(d.RBPWan);
    d.EPW1->clear();
    d.EPW2->clear();
    // Typed in lower case, with an umlaut; the field turns it into upper case.
    Tippen(d.EPW1, "geheimwörter");
    Tippen(d.EPW2, "geheimwörter");
    EXPECT_EQ(d.EPW1->text(), "GEHEIMWÖRTER");
    klick(d.SBOK);
    ASSERT_FALSE(d.isVisible());

    Programmzustand spaeter = gespeichert();
    EXPECT_TRUE(spaeter.einstellungen.Autospeichern);
    EXPECT_EQ(spaeter.einstellungen.Tabellenformat, "");
    EXPECT_TRUE(PasswortRichtig("GEHEIMWÖRTER", spaeter.einstellungen));
    // Nothing in the store gives the password away, neither plain nor in the old form.
    for (const auto& [name, wert] : u.registry.werte(HauptSchluessel)) {
        EXPECT_EQ(wert.text.find("GEHEIMWÖRTER"), std::string::npos) << name;
        EXPECT_EQ(wert.text.find(PasswortVerwuerfeln("GEHEIMWÖRTER")), std::string::npos) << name;
    }
    // A separate context over the reread state, so the start window sees only persisted settings.
    Fensterkontext k{spaeter, u.umgebung, fenster};
    TStartF s(k);
    s.show();
    // Mixed case is upper-cased by Edit1 and accepted. The window closes and reports
    // passwortGegeben.
    Tippen(s.Edit1, "GeHeimWörTer");
    EXPECT_EQ(s.Edit1->text(), "GEHEIMWÖRTER");
    klick(s.Button1);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(s.passwortGegeben());
}

TEST_F(OptionenDialogTest, LeereFelderBehaltenDasPasswort) {
    struct Fall {
        const char* beschreibung;
        std::string Einstellungen::*feld;
        std::string wert;
        const char* hinweis;
    };
    const char* gesetzt = "Ein Passwort ist gesetzt. Lassen Sie die Felder leer, um es zu behalten.";
    // Three states: a hash, the old scrambled form kept in Tabellenformat, and no password. Each
    // has its own note text.
    const Fall faelle[] = {
        {"Hash", &Einstellungen::Passworthash, PasswortHashen("SESAM"), gesetzt},
        {"alte Form", &Einstellungen::Tabellenformat, PasswortVerwuerfeln("SESAM"), gesetzt},
        {"keines", &Einstellungen::Passworthash, "", "Es ist noch kein Passwort gesetzt."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.beschreibung);
        Einstellungen& e = u.zustand.einstellungen;
        // Both fields are cleared before the member pointer sets one, so each case starts with
        // only its own form.
        e.Passworthash.clear();
        e.Tabellenformat.clear();
        e.*fall.feld = fall.wert;
        e.Autospeichern = true;
        TOptionenF& d = oeffnen();
        seite(d.TSPasswort);
        EXPECT_EQ(d.EPW1->text(), "");
        EXPECT_EQ(d.LPasswortGesetzt->text(), fall.hinweis);
        EXPECT_TRUE(d.LPasswortGesetzt->isVisible());
        // Leaving the page with both fields empty must not raise the mismatch message.
        seite(d.TSSummen);
        klick(d.SBOK);
        ASSERT_FALSE(d.isVisible());
        EXPECT_TRUE(u.plattform.meldungen.empty());
        Einstellungen spaeter = gespeichert().einstellungen;
        EXPECT_TRUE(spaeter.Autospeichern);
        // Empty fields keep the stored value byte for byte. The old form is not turned into a hash
        // here.
        EXPECT_EQ(spaeter.*fall.feld, fall.wert);

        // Switching the protection off keeps the password for a later switch back on.
        TOptionenF& d2 = oeffnen();
        seite(d2.TSPasswort);
        // Protection off clears Autospeichern, but the hash or old form stays for a later switch
        // back on.
        klick(d2.RBPWaus);
        klick(d2.SBOK);
        ASSERT_FALSE(d2.isVisible());
        spaeter = gespeichert().einstellungen;
        EXPECT_FALSE(spaeter.Autospeichern);
        EXPECT_EQ(spaeter.*fall.feld, fall.wert);
    }
}

TEST_F(OptionenDialogTest, EinUebernommenesPasswortWirdNichtNochmalGehasht) {
    TOptionenF& d = oeffnen();
    QApplication::setActiveWindow(&d);
    seite(d.TSPasswort);
    klick(d.RBPWan);
    d.EPW1->setText("EINS");
    d.EPW2->setText("EINS");
    d.EPW2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(d.EPW2, Qt::Key_Tab);
    // The hash produced when focus left the field, before any OK.
    const std::string hash = u.zustand.einstellungen.Passworthash;
    ASSERT_TRUE(PasswortRichtig("eins", u.zustand.einstellungen));
    EXPECT_EQ(d.LPasswortGesetzt->text(),
              "Ein Passwort ist gesetzt. Lassen Sie die Felder leer, um es zu behalten.");
    // Every hash has a new salt: an unchanged text proves no second hashing.
    seite(d.TSSummen);
    seite(d.TSPasswort);
    klick(d.SBOK);
    ASSERT_FALSE(d.isVisible());
    EXPECT_EQ(u.zustand.einstellungen.Passworthash, hash);
    EXPECT_EQ(gespeichert().einstellungen.Passworthash, hash);
    // A changed text is a new password.
    TOptionenF& d2 = oeffnen();
    seite(d2.TSPasswort);
    // A fresh dialog starts with empty fields, so any text typed here counts as a new password.
    d2.EPW1->setText("ZWEI");
    d2.EPW2->setText("ZWEI");
    klick(d2.SBOK);
    EXPECT_TRUE(PasswortRichtig("zwei", gespeichert().einstellungen));
}

TEST_F(OptionenDialogTest, PasswortseiteSagtWasDasPasswortSchuetztUndWasNicht) {
    TOptionenF& d = oeffnen();
    seite(d.TSPasswort);
    QString alles;
    // All label texts on the page are joined, so a phrase may sit in any label.
    for (QLabel* l : d.TSPasswort->findChildren<QLabel*>()) alles += l->text() + "\n";
    for (const char* teil : {"schützt den Start des Programms Verdalo und des Kommandozeilenprogramms verdalo-cli",
                             "Ohne das gültige Passwort läßt sich das Programm nicht mehr starten",
                             "Kontodateien und Einstellungen selbst verschlüsselt es nicht",
                             "Verschlüsselung des Benutzerordners oder der Festplatte (z. B. LUKS)",
                             "(Groß- und Kleinschreibung ist egal!)"})
        EXPECT_TRUE(alles.contains(QString::fromUtf8(teil))) << teil;
    // This phrase must not appear anywhere on the page.
    EXPECT_FALSE(alles.contains("mit seinen Kontodateien")) << alles.toStdString();
}

TEST_F(OptionenDialogTest, SchriftartGiltSofortUndWirdMitOkGeschrieben) {
    TOptionenF& d = oeffnen();
    std::pair<std::string, int> vorgabe;
    // Records the font the dialog passes in as the starting choice, then returns a different one.
    d.schriftWaehlen = [&](const std::string& name, int groesse) {
        vorgabe = {name, groesse};
        return std::optional<std::pair<std::string, int>>({"Courier New", 12});
    };
    klick(d.SpeedButton2);
    // Arial 9 is the font in the settings the fixture wrote.
    EXPECT_EQ(vorgabe, (std::pair<std::string, int>{"Arial", 9}));
    // The choice applies in memory at once, but the store keeps Arial until OK writes it.
    EXPECT_EQ(u.zustand.einstellungen.FontName, "Courier New");
    EXPECT_EQ(u.zustand.einstellungen.FontSize, 12);
    EXPECT_EQ(gespeichert().einstellungen.FontName, "Arial");
    klick(d.SBOK);
    EXPECT_EQ(gespeichert().einstellungen.FontName, "Courier New");
    EXPECT_EQ(gespeichert().einstellungen.FontSize, 12);
}

TEST_F(OptionenDialogTest, HilfeOeffnetDasThemaOptio) {
    TOptionenF& d = oeffnen();
    klick(d.SpeedButton1);
    EXPECT_EQ(u.plattform.hilfeThemen, std::vector<std::string>{"Optio"});
    // Help does not close the dialog.
    EXPECT_TRUE(d.isVisible());
}

TEST_F(OptionenDialogTest, F1ZeigtDieHilfeUndEnterDruecktOk) {
    TOptionenF& d = oeffnen();
    QApplication::setActiveWindow(&d);
    d.EZinsen->setFocus();
    // F1 pressed inside a field opens the same topic as the help button.
    QTest::keyClick(d.EZinsen, Qt::Key_F1);
    EXPECT_EQ(u.plattform.hilfeThemen, std::vector<std::string>{"Optio"});
    // SBOK is the default button, so Enter in a field triggers OK.
    EXPECT_TRUE(d.SBOK->isDefault());
}

}  // namespace
}  // namespace verdalo
