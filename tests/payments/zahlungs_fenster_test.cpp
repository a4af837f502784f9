// The payment window TUeberwF through its controls, opened from the main window as the user
// opens it, on an account with holder data and the small bank code list daten/blz.asc
// (12345678: "Stadtsparkasse Musterstadt", 25010030: "VB Nord"). With VERDALO_BILDER set to a
// folder, every tab is saved there as PNG, and a transfer form and its receipt as PDF.

#include "payments/zahlungs_fenster.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>

#include "ledger/kontenverzeichnis.h"
#include "ledger/kontodatei.h"
#include "payments/blz_suche_fenster.h"
#include "payments/vorlagen.h"
#include "payments/vorlagen_fenster.h"
#include "programm/zahlungsverkehr.h"
#include "settings/einstellungen.h"
#include "support/qt_testhilfen.h"
#include "fenster/qtext.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "ui/main_window.h"
#include "ui/programmfenster.h"
#include "widgets/imp_stringgrid.h"
#include "widgets/my_label3d.h"

namespace verdalo {
namespace {

namespace fs = std::filesystem;
using namespace test;

const char* Bilder() {
    const char* ordner = std::getenv("VERDALO_BILDER");
    return ordner && *ordner ? ordner : nullptr;
}

// A laptop's screen leaves about this much for a dialog.
const QSize Laptop{1024, 640};

// Fixture that builds a test environment, writes the account file giro.vrd and its holder data,
// and starts the program window from them. Each test opens TUeberwF through a main window entry
// and checks the fields, files and registry values it leaves behind.
class Zahlungsfenster : public ::testing::Test {
protected:
    // Holds the registry, platform stubs, paths and program state. Every check below reads these:
    // registry values, messages, questions, help topics and file answers.
    Testumgebung t;
    // Records each window shown by name in gezeigt. It also hands queued actions in aktionen to
    // the windows and dialogs as they open, so tests queue an action before the step that opens
    // its window.
    TestFensterfuehrung fenster;
    // Declared after t and fenster because members are initialised in declaration order and this
    // one reads both.
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    std::unique_ptr<Programmfenster> programm;
    // The account file lives in the test folder, so the registry key from KontoSchluessel(giro)
    // and the template file from Vorlagendatei(giro) both depend on this path.
    std::string giro = t.verzeichnis.datei("giro.vrd");
    // Points into programm and stays valid only while programm lives; it is null until SetUp runs.
    TMainForm* w = nullptr;

    void SetUp() override {
        // The bank code list must be in the data folder before the program window is built, so
        // that leaving a code field can look up the bank.
        fs::copy_file(fs::path(VERDALO_BLZ_TESTDATEN) / "blz.asc", t.umgebung.pfade.daten / "blz.asc");
        {
            // A separate Programmzustand writes the file, keeping t.zustand untouched until the
            // program loads the file itself.
            Programmzustand z;
            // One start balance and one spent record, so the file opens with content but has no
            // planned record; Geplante() then starts empty.
            TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 10000000, '+', 1960, 1),
                              Satz(SatzGetaetigt, Tag(2026, 12, 1), 500000, '-', 2026, 5, "Laden", "Brot")});
            KontodateiSpeichern(z, giro);
        }
        const std::string konto = KontoSchluessel(giro);
        // Holder data goes under the account's own key, and the place of issue and last file under
        // HauptSchluessel. Every form tab is expected to start from these values.
        t.registry.schreiben(konto, "LM", Registrywert::Double(Tag(2026, 12, 13)));
        t.registry.schreiben(konto, "Kontoinhaber", Registrywert::Zeichenkette("Anna Muster"));
        t.registry.schreiben(konto, "Kontonummer", Registrywert::Zeichenkette("4711"));
        t.registry.schreiben(konto, "Bankleitzahl", Registrywert::Zeichenkette("12345678"));
        t.registry.schreiben(konto, "Institut", Registrywert::Zeichenkette("Sparkasse Muster"));
        t.registry.schreiben(HauptSchluessel, "AusstellOrt", Registrywert::Zeichenkette("Musterstadt"));
        t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(giro));
        // verbinden() and FormShow() run in this order before any test triggers an entry.
        programm = std::make_unique<Programmfenster>(kontext);
        programm->verbinden();
        w = &programm->haupt();
        w->FormShow();
        // Proves the main window loaded the file named under "Datei" rather than starting without
        // an account.
        ASSERT_EQ(t.zustand.Kontodatei, giro);
        // Clears the windows shown during start-up, so each test's gezeigt lists only the windows
        // it opened itself.
        fenster.gezeigt.clear();
    }

    // Opens the payment window from a main window entry and acts in it, as the active window.
    void Oeffnen(QAction* eintrag, std::function<void(TUeberwF&)> handeln) {
        // Queued before trigger() so the action is already waiting when the entry shows TUeberwF.
        fenster.aktionen.push_back(Bedienen<TUeberwF>([handeln](TUeberwF& f) {
            // Activation matters because key clicks and Fokus() act on the active window's focus.
            // A failed ASSERT here returns only from this lambda, so handeln is then skipped.
            QApplication::setActiveWindow(&f);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            handeln(f);
        }));
        eintrag->trigger();
    }
    // The transfer entry is the default way in for tests that do not care which tab opens first.
    void Oeffnen(std::function<void(TUeberwF&)> handeln) { Oeffnen(w->Ueberweisungendrucken1, std::move(handeln)); }

    // The print preview: the user prints from it (Accepted) or closes it.
    // The preview of a form: Accepted prints from it (into a PDF), Rejected closes it.
    void Vorschau(int ergebnis, int* seiten = nullptr) {
        // The counter gives each queued preview its own file: the first call writes vorschau1.pdf,
        // the second vorschau2.pdf.
        const QString pdf = QText(t.verzeichnis.datei("vorschau" + std::to_string(++vorschauen_) + ".pdf"));
        // The returned int becomes the dialog's result. Because this action is queued, Vorschau
        // must be called before the button that opens the preview.
        fenster.aktionen.push_back([ergebnis, seiten, pdf](QDialog& v) {
            // The reference dynamic_cast throws std::bad_cast if the dialog reaching this action
            // is not a Druckvorschau.
            if (seiten) *seiten = dynamic_cast<Druckvorschau&>(v).seitenzahl();
            if (const char* ordner = Bilder()) {
                // The dialog is shown and events processed only when screenshots are wanted, so
                // that grab() renders a laid-out preview.
                v.show();
                QApplication::processEvents();
                v.grab().save(QDir(ordner).filePath("formular_vorschau.png"));
            }
            // For Accepted, the result of printing from the preview into the PDF is returned; any
            // other result is passed through unchanged.
            return ergebnis == QDialog::Accepted ? AusDerVorschauDrucken(v, pdf) : ergebnis;
        });
    }
    int vorschauen_ = 0;

    // A transfer to a remembered-to-be recipient of 12,50 DM.
    static void UeberweisungAusfuellen(TUeberwF& f) {
        // Fills the fields that the later tests look up again: the recipient name, account 99 and
        // bank code 25010030. These give the remembered recipient and the planned record that
        // tests expect to hold 125000 for "12,50".
        f.EEmpfaenger->setEditText("Max Muster");
        f.EKontonr->setText("99");
        f.EBLZ->setText("25010030");
        f.EBank->setText("VB Nord");
        f.EBetrag->setText("12,50");
        f.EVerwendung1->setText("Miete Dezember");
    }

    // Reads the account file from disk each call, so it sees what printing actually saved, not
    // what the window holds.
    std::vector<TBuchung> Geplante() const {
        std::vector<TBuchung> g;
        for (const TBuchung& b : SaetzeDerDatei(giro))
            if (b.Satzart == SatzGeplant) g.push_back(b);
        return g;
    }
    // The rows of the main window's planned grid that name `absender`.
    int ZeilenMit(const QString& absender) const {
        // Starts at row 1, so row 0 is never counted. Every cell equal to the text counts once, so
        // a name appearing in two columns of one row gives 2.
        int n = 0;
        const TImpStringgrid& g = *w->StringGrid2;
        for (int r = 1; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColCount(); ++c)
                if (g.Cells(c, r) == absender) ++n;
        return n;
    }
    std::string Wert(const std::string& schluessel, const char* name) {
        auto v = t.registry.lesen(schluessel, name);
        // A missing value yields "<fehlt>" rather than an empty string, so a failed comparison
        // shows that the value was absent.
        return v ? v->text : "<fehlt>";
    }
    static QWidget* Fokus() { return QApplication::focusWidget(); }
};

TEST_F(Zahlungsfenster, JederEintragDesHauptfenstersOeffnetSeinenReiter) {
    // The options button must open its popup; it is hidden again so it does not stay open over the
    // windows opened next.
    QTest::mouseClick(w->SBOptionen, Qt::LeftButton);
    EXPECT_TRUE(w->PopupMenu3->isVisible());
    w->PopupMenu3->hide();
    struct Fall {
        QAction* eintrag;
        const char* text;
        const char* reiter;
    };
    const Fall faelle[] = {
        {w->Ueberweisungendrucken1, "Überweisungen drucken", "Überweisungen"},
        {w->Euroschecksausstellen1, "Euroschecks ausstellen", "Euroschecks"},
        {w->Verrechnungsschecksausstellen1, "Verrechnungsschecks ausstellen", "Verrechnungsschecks"},
        {w->GespeicherteUeberweisungen1, "Gespeicherte Überweisungen", "Gespeicherte Überweisungen"},
        {w->Kontodateninformationen1, "Kontodaten/-informationen", "Kontodaten"},
        {w->Kontodatenerfassenndern1, "Kontodaten erfassen/ändern", "Kontodaten"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(fall.eintrag->text(), QString::fromUtf8(fall.text));
        QString reiter;
        // reiter is captured by reference and compared after Oeffnen returns. An empty value there
        // means the action never ran.
        Oeffnen(fall.eintrag, [&](TUeberwF& f) {
            reiter = f.PageControl1->tabText(f.PageControl1->currentIndex());
            // Every showing starts from the account's holder data.
            EXPECT_EQ(f.EKontoinhaber->text(), "Anna Muster");
            EXPECT_EQ(f.EAuftraggeber->text(), "Anna Muster");
            EXPECT_EQ(f.EOrt->text(), "Musterstadt");
            EXPECT_EQ(f.EDatumE->text(), "12.12.2026");
            EXPECT_TRUE(f.RB20->isChecked());
        });
        EXPECT_EQ(reiter, QString::fromUtf8(fall.reiter));
    }
    // Six entries give six "TUeberwF" entries, one per opening, with no other window in between.
    EXPECT_EQ(fenster.gezeigt, std::vector<QString>(std::size(faelle), "TUeberwF"));
    // Through zahlung() the same window can still be examined after the loop has closed it.
    TUeberwF& f = programm->zahlung();
    EXPECT_EQ(f.windowTitle(), "Überweisungen/Schecks drucken / Kontodaten verwalten");
    // Tab index 3 must be the template page TabSheet5, between the cheque tabs and the account
    // data.
    EXPECT_EQ(f.PageControl1->widget(3), f.TabSheet5);
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
}

TEST_F(Zahlungsfenster, EinNeuesKontoZeigtDieLeerenKontodaten) {
    // Answers the file dialog that Neu3 shows with neu.vrd; the queued Rejected action then
    // declines the start balance dialog that follows.
    t.plattform.dateiAntworten = {t.verzeichnis.datei("neu.vrd")};
    fenster.aktionen.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });  // no start balance
    Oeffnen(w->Neu3, [](TUeberwF& f) {
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet4);
        EXPECT_EQ(Fokus(), f.EKontoinhaber);
        EXPECT_EQ(f.EKontoinhaber->text(), "");
        EXPECT_EQ(f.EKontonummer->text(), "");
        f.EKontoinhaber->setText("Bernd Neu");
        // Return in a field moves the focus to the next field, as the later Enter test checks
        // across every tab.
        QTest::keyClick(f.EKontoinhaber, Qt::Key_Return);
        EXPECT_EQ(Fokus(), f.EKontonummer);
    });
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TStartWertEingebenF", "TUeberwF"}));
    // The holder typed for the new account is stored under the new file's key, not under giro's.
    EXPECT_EQ(Wert(KontoSchluessel(t.verzeichnis.datei("neu.vrd")), "Kontoinhaber"), "Bernd Neu");
}

// What each form number shows, how it captions the fields, and what it fills in.
TEST_F(Zahlungsfenster, FormularnummerZeigtBeschriftetUndBelegtDieFelder) {
    struct Fall {
        // A pointer to member lets one table reach each radio button on whichever window the
        // action receives.
        QRadioButton* TUeberwF::*knopf;
        bool bank, blz, ausfuehrung, eigene;
        const char* label5;
        const char* leigene;
        const char* empfaenger;
        const char* bankname;  // EBank
        const char* waehrung;
    };
    const Fall faelle[] = {
        {&TUeberwF::RB05, false, false, false, true, "Zahlungspflichtiger: Name, Vorname / Firma",
         "Konto-Nr. des Zahlungsempfängers", "", "", "DM"},
        {&TUeberwF::RB18, true, true, false, true, "Empfänger: Name, Vorname / Firma", "Konto-Nr. des Auftraggebers",
         "", "", "DM"},
        {&TUeberwF::RB24, false, true, true, true, "Empfänger: Name, Vorname / Firma", "Konto-Nr. des Auftraggebers",
         "", "", "DM"},
        {&TUeberwF::RB51, false, false, false, false, "Empfänger: Name, Vorname / Firma",
         "Konto-Nr. des Auftraggebers", "Anna Muster", "Stadtsparkasse Musterstadt", ""},
        {&TUeberwF::RB20, false, false, false, true, "Empfänger: Name, Vorname / Firma", "Konto-Nr. des Auftraggebers",
         "", "", "DM"},
    };
    Oeffnen([&](TUeberwF& f) {
        // The long captions until a number is chosen.
        EXPECT_EQ(f.Label5->text(), "Empfänger: Name, Vorname / Firma --- maximal 27 Zeichen!");
        for (const Fall& fall : faelle) {
            QRadioButton* knopf = f.*fall.knopf;
            SCOPED_TRACE(knopf->text().toStdString());
            // Both fields are set before each click so the check below can tell a field the form
            // number overwrites (the recipient) from one it keeps (the amount).
            f.EEmpfaenger->setEditText("Vorher");
            f.EBetrag->setText("7,00");
            QTest::mouseClick(knopf, Qt::LeftButton);
            ASSERT_TRUE(knopf->isChecked());
            EXPECT_EQ(!f.EAuftraggeberBank->isHidden(), fall.bank);
            EXPECT_EQ(!f.LAuftraggeberBank->isHidden(), fall.bank);
            EXPECT_EQ(!f.EAuftraggeberBLZ->isHidden(), fall.blz);
            EXPECT_EQ(!f.LAuftraggeberBLZ->isHidden(), fall.blz);
            // These five widgets are checked together: the table expects them shown only for
            // number 24.
            for (QWidget* x : std::initializer_list<QWidget*>{f.EAusfuehrungsdatum, f.LAusfuehrungsdatum, f.LBedarf,
                                                               f.CBAnschriftweitergabe, f.LAnschriftweitergabe})
                EXPECT_EQ(!x->isHidden(), fall.ausfuehrung) << x->objectName().toStdString();
            EXPECT_EQ(!f.EEigeneKontonr->isHidden(), fall.eigene);
            EXPECT_EQ(!f.LEigeneKontonr->isHidden(), fall.eigene);
            EXPECT_EQ(f.Label5->text(), QString::fromUtf8(fall.label5));
            EXPECT_EQ(f.LEigeneKontonr->text(), QString::fromUtf8(fall.leigene));
            EXPECT_EQ(f.EEmpfaenger->currentText(), QString::fromUtf8(fall.empfaenger));
            EXPECT_EQ(f.EBank->text(), QString::fromUtf8(fall.bankname));
            EXPECT_EQ(f.EDMEUR->text(), QString::fromUtf8(fall.waehrung));
            EXPECT_EQ(f.EBetrag->text(), "7,00");  // the amount keeps what was typed
            // The holder's own data, or for 51 the holder as the one credited.
            if (fall.eigene) {
                EXPECT_EQ(f.EEigeneKontonr->text(), "4711");
                EXPECT_EQ(f.EAuftraggeber->text(), "Anna Muster");
            } else {
                EXPECT_EQ(f.EKontonr->text(), "4711");
                EXPECT_EQ(f.EAuftraggeber->text(), "");
            }
        }
    });
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
}

TEST_F(Zahlungsfenster, BankleitzahlVerlassenTraegtDieBankEin) {
    Oeffnen([&](TUeberwF& f) {
        // Focus is placed first so the key press leaves a field that had it; the bank name is
        // expected only once the field is left.
        f.EBLZ->setFocus(Qt::MouseFocusReason);
        f.EBLZ->setText("25010030");
        QTest::keyClick(f.EBLZ, Qt::Key_Return);
        EXPECT_EQ(f.EBank->text(), "VB Nord");
        // Return both fills the bank and moves the focus on; EBank is skipped and the focus lands
        // on EDMEUR.
        EXPECT_EQ(Fokus(), f.EDMEUR);
        // A code the list does not hold.
        f.EBLZ->setFocus(Qt::MouseFocusReason);
        f.EBLZ->setText("99999999");
        // Tab leaves the field as Return does; an unknown code writes "nicht vorhanden" into the
        // bank field.
        QTest::keyClick(f.EBLZ, Qt::Key_Tab);
        EXPECT_EQ(f.EBank->text(), "nicht vorhanden");

        // The account's bank code fills the institute.
        f.PageControl1->setCurrentWidget(f.TabSheet4);
        f.EBankleitzahl->setFocus(Qt::MouseFocusReason);
        f.EBankleitzahl->setText("25010030");
        QTest::keyClick(f.EBankleitzahl, Qt::Key_Return);
        // On the account tab the same lookup fills EInstitut, and the focus goes there rather than
        // past it.
        EXPECT_EQ(f.EInstitut->text(), "VB Nord");
        EXPECT_EQ(Fokus(), f.EInstitut);
    });
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
}

TEST_F(Zahlungsfenster, BankleitzahlsucheTraegtCodeUndBankEin) {
    Oeffnen([&](TUeberwF& f) {
        // Queued inside the action because the search window opens only from the button click
        // below, while TUeberwF is already showing.
        fenster.aktionen.push_back(Bedienen<TBLZSucheF>([](TBLZSucheF& s) {
            s.EBankname->setText("leipzig");
            QTest::mouseClick(s.Button1, Qt::LeftButton);
            s.StringGrid1->setRow(1);
            // Row 1 is the first result row; Return takes its code and bank into the form.
            QTest::keyClick(s.StringGrid1, Qt::Key_Return);
        }));
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f.EBLZ->text(), "86055592");
        EXPECT_EQ(f.EBank->text(), "Sparkasse Leipzig");
        EXPECT_EQ(f.BitBtn1->toolTip(), "Bankleitzahlsuche !");
        // Closed without a choice: the fields stay.
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f.EBLZ->text(), "86055592");
    });
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TUeberwF", "TBLZSucheF", "TBLZSucheF"}));
}

TEST_F(Zahlungsfenster, GedruckteUeberweisungWirdGebuchtGemerktUndAlsVorlageGespeichert) {
    int seiten = 0;
    Oeffnen([&](TUeberwF& f) {
        UeberweisungAusfuellen(f);
        f.CBUeberwSave->setChecked(true);
        // Queued before Button1 is clicked because the click opens the preview; seiten receives
        // the page count read inside the preview.
        Vorschau(QDialog::Accepted, &seiten);
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        // The template list shows the printed transfer at once.
        EXPECT_EQ(f.TabSheet5->SUeberw->Cells(0, 1), "Max Muster");
    });
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TUeberwF", "Druckvorschau"}));
    EXPECT_EQ(seiten, 1);
    const auto geplant = Geplante();
    ASSERT_EQ(geplant.size(), 1u);
    EXPECT_EQ(geplant[0].Absender.text(), "Max Muster");
    // "12,50" as typed in UeberweisungAusfuellen is stored as 125000 with '-', an outgoing planned
    // record.
    EXPECT_EQ(geplant[0].Betrag, 125000);
    EXPECT_EQ(geplant[0].SollHaben, '-');
    // The main window shows it without being asked.
    EXPECT_EQ(ZeilenMit("Max Muster"), 1);
    // The recipient is stored under its own subkey, the parent key plus a backslash and the name,
    // with the bank code among its values.
    EXPECT_EQ(Wert(std::string(UeberweisungsempfaengerSchluessel) + "\\Max Muster", "BLZ"), "25010030");
    EXPECT_EQ(VorlagenLesen(Vorlagendatei(giro)).size(), 1u);
    // A printed transfer produces no message, unlike the closed preview in the next test.
    EXPECT_TRUE(t.plattform.meldungen.empty());

    // Next time the name is in the list and brings its account.
    Oeffnen([&](TUeberwF& f) {
        EXPECT_EQ(Eintraege(f.EEmpfaenger), QStringList{"Max Muster"});
        EXPECT_EQ(Fokus(), f.EEmpfaenger);
        f.EEmpfaenger->setEditText("Max Muster");
        // Tab out of the recipient box looks the name up and fills in its account and bank.
        QTest::keyClick(f.EEmpfaenger, Qt::Key_Tab);
        EXPECT_EQ(f.EKontonr->text(), "99");
        EXPECT_EQ(f.EBank->text(), "VB Nord");
    });
}

TEST_F(Zahlungsfenster, VorschauOhneDruckGeschlossenBuchtNichts) {
    Oeffnen([&](TUeberwF& f) {
        UeberweisungAusfuellen(f);
        f.CBUeberwSave->setChecked(true);
        // Rejected closes the preview without printing, so nothing may be booked, remembered or
        // kept as a template, even with CBUeberwSave checked.
        Vorschau(QDialog::Rejected);
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TUeberwF", "Druckvorschau"}));
    EXPECT_TRUE(Geplante().empty());
    EXPECT_EQ(ZeilenMit("Max Muster"), 0);
    EXPECT_TRUE(t.registry.unterschluessel(UeberweisungsempfaengerSchluessel).empty());
    EXPECT_TRUE(VorlagenLesen(Vorlagendatei(giro)).empty());
    ASSERT_EQ(t.plattform.meldungen.size(), 1u);
    // The single message must mention that nothing was printed.
    EXPECT_NE(t.plattform.meldungen[0].find("nichts gedruckt"), std::string::npos);
}

// An amount that is no number asks first: No prints nothing, Yes prints without booking.
TEST_F(Zahlungsfenster, BetragOhneZahlFragtVorDemDruck) {
    for (bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        t.plattform.fragen.clear();
        // One answer per run: false answers No, true answers Yes to the amount question.
        t.plattform.antworten = {ja};
        fenster.gezeigt.clear();
        Oeffnen([&](TUeberwF& f) {
            UeberweisungAusfuellen(f);
            f.EBetrag->setText("zwölf");
            // A preview is queued only for Yes, because No must stop before any preview opens;
            // this gives 2 or 1 windows in gezeigt below.
            if (ja) Vorschau(QDialog::Accepted);
            QTest::mouseClick(f.Button1, Qt::LeftButton);
            EXPECT_EQ(f.EBetrag->text(), "zwölf");  // nothing typed is lost
        });
        ASSERT_EQ(t.plattform.fragen.size(), 1u);
        // rfind with position 0 tests that the question starts with the quoted amount.
        EXPECT_EQ(t.plattform.fragen[0].rfind("„zwölf“ ist kein gültiger Betrag", 0), 0u) << t.plattform.fragen[0];
        EXPECT_EQ(fenster.gezeigt.size(), ja ? 2u : 1u);
        // Even when printed after Yes, an amount that is no number books nothing and remembers no
        // recipient.
        EXPECT_TRUE(Geplante().empty());
        EXPECT_TRUE(t.registry.unterschluessel(UeberweisungsempfaengerSchluessel).empty());
    }
}

TEST_F(Zahlungsfenster, DoppelklickAufVorlageFuelltDieUeberweisung) {
    TUeberwVorlage v;
    // Number 24 and an execution date together show that loading the template switches the form
    // number and reveals the date field.
    v.Formularnummer = 24;
    v.AuftraggeberBLZ.setzen("12345678");
    v.Empfaenger.setzen("Stadtwerke");
    v.Kontonr.setzen("555");
    v.BLZ.setzen("25010030");
    v.WaehrungText.setzen("EUR");
    v.BetragText.setzen("80,00");
    v.Verwendung1.setzen("Strom");
    v.Auftraggeber.setzen("Anna Muster");
    v.EigeneKontonr.setzen("4711");
    v.Anschriftweitergabe = 1;
    v.Ausfuehrungsdatum.setzen("010299");
    // Written straight to the template file before the window opens, so the page must read it from
    // disk.
    VorlagenSchreiben(Vorlagendatei(giro), {v});
    Oeffnen(w->GespeicherteUeberweisungen1, [&](TUeberwF& f) {
        TImpStringgrid& g = *f.TabSheet5->SUeberw;
        ASSERT_EQ(g.Cells(0, 1), "Stadtwerke");
        g.setRow(1);
        // The double-click goes to the viewport at the centre of the current cell, since the grid
        // draws its cells there.
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.currentIndex()).center());
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
        EXPECT_TRUE(f.RB24->isChecked());
        EXPECT_EQ(f.EEmpfaenger->currentText(), "Stadtwerke");
        EXPECT_EQ(f.EKontonr->text(), "555");
        EXPECT_EQ(f.EBank->text(), "VB Nord");
        EXPECT_EQ(f.EDMEUR->text(), "EUR");
        EXPECT_EQ(f.EBetrag->text(), "80,00");
        EXPECT_FALSE(f.EAusfuehrungsdatum->isHidden());
        EXPECT_EQ(f.EAusfuehrungsdatum->text(), "010299");
        EXPECT_TRUE(f.CBAnschriftweitergabe->isChecked());
        // After loading, the focus waits on the print button.
        EXPECT_EQ(Fokus(), f.Button1);
    });
}

TEST_F(Zahlungsfenster, KontodatenBeimVerlassenUndBeimSchliessenGespeichert) {
    const std::string konto = KontoSchluessel(giro);
    Oeffnen(w->Kontodatenerfassenndern1, [&](TUeberwF& f) {
        f.EKontoinhaber->setText("Anna Müller");
        // Clicking the next field takes the focus from EKontoinhaber, and leaving the field is
        // what saves it. The registry, the settings and the transfer form's sender all show the
        // new name at once.
        QTest::mouseClick(f.EKontonummer, Qt::LeftButton);
        EXPECT_EQ(Wert(konto, "Kontoinhaber"), "Anna Müller");
        EXPECT_EQ(t.zustand.einstellungen.Kontoinhaber, "Anna Müller");
        // The forms take it over.
        EXPECT_EQ(f.EAuftraggeber->text(), "Anna Müller");

        // Going over to the forms leaves the field too.
        f.EKontonummer->setText("0815");
        // Switching tabs also leaves the field, so the account number is saved and copied into
        // EEigeneKontonr.
        f.PageControl1->setCurrentWidget(f.TabSheet1);
        EXPECT_EQ(Wert(konto, "Kontonummer"), "0815");
        EXPECT_EQ(f.EEigeneKontonr->text(), "0815");

        f.PageControl1->setCurrentWidget(f.TabSheet4);
        f.EKontobezeichnung->setFocus(Qt::MouseFocusReason);
        f.EKontobezeichnung->setText("Haushalt");
        f.EeigenerOrt->setText("Nordstadt");
        // Closing with BSchliessen4 saves the fields still being edited, including the place of
        // issue under HauptSchluessel.
        QTest::mouseClick(f.BSchliessen4, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Wert(konto, "Kontonummer"), "0815");
    EXPECT_EQ(Wert(konto, "Kontobezeichnung"), "Haushalt");
    EXPECT_EQ(Wert(HauptSchluessel, "AusstellOrt"), "Nordstadt");
    // The account directory must hold exactly one entry with the new number and name, not a second
    // one.
    const Kontenverzeichnis v = KontenLaden(t.umgebung.pfade.kontenverzeichnis());
    ASSERT_EQ(v.KontenTabelle.size(), 1u);
    EXPECT_EQ(v.KontenTabelle[0].Kontonummer.text(), "0815");
    EXPECT_EQ(v.KontenTabelle[0].Kontobezeichnung.text(), "Haushalt");

    // Escape closes from a cheque tab and saves too.
    Oeffnen(w->Euroschecksausstellen1, [&](TUeberwF& f) {
        EXPECT_EQ(f.EOrtE->text(), "Nordstadt");
        f.EKontoinhaber->setText("Anna Schmidt");
        // Escape from a cheque amount field closes the window and saves the holder typed on the
        // account tab.
        QTest::keyClick(f.EBetragE, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Wert(konto, "Kontoinhaber"), "Anna Schmidt");
}

TEST_F(Zahlungsfenster, SchecksSchreibenDenBetragInWortenUndGrossbuchstaben) {
    Oeffnen(w->Verrechnungsschecksausstellen1, [&](TUeberwF& f) {
        EXPECT_EQ(f.Label15->text(), "Der Betrag in Buchstaben wird automatisch eingefügt.");
        f.xEBetrag->setFocus(Qt::MouseFocusReason);
        // Typing 1234,56 shows the integer part digit by digit in words; the cents do not appear
        // in the label.
        QTest::keyClicks(f.xEBetrag, "1234,56");
        EXPECT_EQ(f.Label15->text(), "*eins*zwei*drei*vier*");
        f.xEDMEUR->clear();
        // Lower case typed into the currency field is shown as upper case.
        QTest::keyClicks(f.xEDMEUR, "eur");
        EXPECT_EQ(f.xEDMEUR->text(), "EUR");
        QTest::keyClicks(f.EBetragE, "70");
        // The cheque tab has its own label: 70 gives "*sieben*null*".
        EXPECT_EQ(f.Label21->text(), "*sieben*null*");
        EXPECT_EQ(f.LTitelVerrechnungsscheck->text(), "Verrechnungsschecks");
        EXPECT_EQ(f.LTitelEuroscheck->text(), "Euroschecks");

        // A crossed cheque: its recipient lines are remembered and it is booked.
        f.EEmpfaenger1->setEditText("Max");
        f.EEmpfaenger2->setText("Muster");
        // Queued before Button4 opens the preview; Accepted prints and books the cheque.
        Vorschau(QDialog::Accepted);
        QTest::mouseClick(f.Button4, Qt::LeftButton);
    });
    const auto geplant = Geplante();
    ASSERT_EQ(geplant.size(), 1u);
    // The booked text keeps two trailing spaces, and ZeilenMit compares whole cells, so the grid
    // check needs the same spaces.
    EXPECT_EQ(geplant[0].Absender.text(), "Max Muster  ");
    EXPECT_EQ(ZeilenMit("Max Muster  "), 1);
    // A cheque recipient is remembered under the first line's text, with the second line stored as
    // a value.
    EXPECT_EQ(Wert(std::string(ScheckempfaengerSchluessel) + "\\Max", "Empfaenger2"), "Muster");
}

TEST_F(Zahlungsfenster, EnterFuehrtDurchDieSichtbarenFelderZumDruckknopf) {
    Oeffnen([&](TUeberwF& f) {
        struct Fall {
            QWidget* reiter;
            QRadioButton* nummer;
            std::vector<QWidget*> kette;
        };
        // Each chain lists, in order, the fields Return must visit; hidden fields must be skipped.
        // For number 51 that leaves six stops, against twelve for number 24.
        const Fall faelle[] = {
            {f.TabSheet1, f.RB24, {f.EAuftraggeberBLZ, f.EEmpfaenger, f.EKontonr, f.EBLZ, f.EDMEUR, f.EBetrag,
                                   f.EVerwendung1, f.EVerwendung2, f.EAuftraggeber, f.EEigeneKontonr,
                                   f.EAusfuehrungsdatum, f.Button1}},
            {f.TabSheet1, f.RB51, {f.EDMEUR, f.EBetrag, f.EVerwendung1, f.EVerwendung2, f.EAuftraggeber, f.Button1}},
            {f.TabSheet2, nullptr, {f.xEDMEUR, f.xEBetrag, f.EEmpfaenger1, f.EEmpfaenger2, f.EEmpfaenger3,
                                    f.EEmpfaenger4, f.EOrt, f.EDatum, f.Button4}},
            {f.TabSheet3, nullptr, {f.EWaehrungE, f.EBetragE, f.EEmpfaengerE, f.EOrtE, f.EDatumE, f.Button6}},
            {f.TabSheet4, nullptr, {f.EKontoinhaber, f.EKontonummer, f.EBankleitzahl, f.EInstitut, f.EeigenerOrt,
                                    f.EKontobezeichnung}},
        };
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(fall.kette.front()->objectName().toStdString());
            f.PageControl1->setCurrentWidget(fall.reiter);
            // Tabs without form numbers use nullptr, so no radio button is clicked for them.
            if (fall.nummer) QTest::mouseClick(fall.nummer, Qt::LeftButton);
            fall.kette.front()->setFocus(Qt::MouseFocusReason);
            // Return is pressed on every stop but the last. The focus reaches the button without
            // the button being pressed.
            for (std::size_t i = 0; i + 1 < fall.kette.size(); ++i) {
                ASSERT_EQ(Fokus(), fall.kette[i]) << i;
                QTest::keyClick(Fokus(), Qt::Key_Return);
            }
            EXPECT_EQ(Fokus(), fall.kette.back());
        }
        EXPECT_TRUE(f.isVisible());
    });
    // Enter in the fields never printed.
    EXPECT_EQ(fenster.gezeigt, std::vector<QString>{"TUeberwF"});
}

TEST_F(Zahlungsfenster, DruckerAendernUndHilfe) {
    Oeffnen([&](TUeberwF& f) {
        // All three printer buttons share one caption and each is clicked once.
        for (QPushButton* b : {f.Button2, f.Button5, f.Button3}) {
            EXPECT_EQ(b->text(), "Drucker ändern");
            b->click();
        }
        for (QPushButton* b : {f.SpeedButton1, f.SpeedButton2, f.SpeedButton3}) b->click();
        // Three speed buttons plus F1 in a field give the four help requests expected below.
        QTest::keyClick(f.EKontonr, Qt::Key_F1);
    });
    // The printer's set-up, or without a printer a message saying where the pages go instead.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(fenster.gezeigt, std::vector<QString>{"TUeberwF"});
        ASSERT_EQ(t.plattform.meldungen.size(), 3u);
        EXPECT_EQ(t.plattform.meldungen[0].rfind("Es ist kein Drucker eingerichtet.", 0), 0u);
    } else {
        EXPECT_EQ(fenster.gezeigt, (std::vector<QString>{"TUeberwF", "PrinterSetupDialog1", "PrinterSetupDialog1",
                                                         "PrinterSetupDialog1"}));
    }
    // All four help requests ask for the same topic, "Scheck".
    EXPECT_EQ(t.plattform.hilfeThemen, std::vector<std::string>(4, "Scheck"));
}

TEST_F(Zahlungsfenster, AlsPdfFormularGebuchtQuittungNicht) {
    // Without VERDALO_BILDER the PDFs go to the test folder, where they are not kept.
    const QString ordner = Bilder() ? QString(Bilder()) : QString::fromStdString(t.verzeichnis.pfad().string());
    QDir().mkpath(ordner);
    const std::string formular = QDir(ordner).filePath("ueberweisung.pdf").toStdString();
    const std::string quittung = QDir(ordner).filePath("ueberweisung_quittung.pdf").toStdString();
    // The two file answers are used in order, the first for the form and the second for its
    // receipt.
    t.plattform.dateiAntworten = {formular, quittung};
    Oeffnen([&](TUeberwF& f) {
        QTest::mouseClick(f.RB18, Qt::LeftButton);
        UeberweisungAusfuellen(f);
        f.EAuftraggeberBank->setText("Sparkasse Muster");
        f.EVerwendung2->setText("Kundennummer 12345");
        // The PDF button's menu must hold exactly two entries: the form first, then the receipt.
        const QList<QAction*> eintraege = f.BPdf1->menu()->actions();
        ASSERT_EQ(eintraege.size(), 2);
        eintraege[0]->trigger();
        eintraege[1]->trigger();
    });
    for (const std::string& pdf : {formular, quittung}) {
        const auto inhalt = Lesen(pdf);
        ASSERT_GT(inhalt.size(), 4u) << pdf;
        // Each file must exist with more than four bytes and start with "%PDF", the header every
        // PDF file begins with.
        EXPECT_EQ(std::string(inhalt.begin(), inhalt.begin() + 4), "%PDF");
    }
    // Only the form books a planned record; the receipt adds none, and the two file dialogs are
    // all that were shown.
    EXPECT_EQ(Geplante().size(), 1u);  // the form, not its receipt
    EXPECT_EQ(t.plattform.dialoge.size(), 2u);
}

// Every tab at a laptop's size and at the window's smallest: no tab, caption, check box or
// button is cut off, and captions side by side do not run into each other.
TEST_F(Zahlungsfenster, JederReiterPasstAufEinenLaptopUndInsKleinsteFenster) {
    Oeffnen([&](TUeberwF& f) {
        // It opens no larger than the screen.
        EXPECT_LE(f.width(), Laptop.width());
        EXPECT_LE(f.height(), Laptop.height());
        // Number 24 is chosen first because it shows the most fields on the transfer tab,
        // including the execution date group.
        QTest::mouseClick(f.RB24, Qt::LeftButton);
        const std::pair<QWidget*, const char*> reiter[] = {{f.TabSheet1, "ueberweisung"},
                                                            {f.TabSheet2, "verrechnungsscheck"},
                                                            {f.TabSheet3, "euroscheck"},
                                                            {f.TabSheet5, "vorlagen"},
                                                            {f.TabSheet4, "kontodaten"}};
        // The same checks run twice: at the laptop size, and at the window's own minimumSizeHint.
        for (const auto& [groesse, klein] : {std::pair{Laptop, false}, std::pair{f.minimumSizeHint(), true}}) {
            f.resize(groesse);
            QApplication::processEvents();
            // If the window cannot take the size, for example because a child's minimum is larger,
            // this fails before any label is measured.
            ASSERT_EQ(f.size(), groesse);
            const QTabBar* leiste = f.PageControl1->tabBar();
            EXPECT_GE(leiste->width(), leiste->sizeHint().width());  // every tab in full
            for (auto [seite, name] : reiter) {
                SCOPED_TRACE(std::string(name) + (klein ? ", klein" : ""));
                f.PageControl1->setCurrentWidget(seite);
                QApplication::processEvents();
                std::vector<std::pair<QLabel*, QRect>> texte;
                for (QLabel* l : seite->findChildren<QLabel*>()) {
                    // Hidden, empty and word-wrapped labels are skipped, since a wrapped label may
                    // legitimately be narrower than its one-line size hint.
                    if (!l->isVisible() || l->wordWrap() || l->text().isEmpty()) continue;
                    EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
                    const QPoint ecke = l->mapTo(seite, l->contentsRect().topLeft());
                    // The box spans the drawn width of the text from the top left of the contents,
                    // not the label's full width, so wide labels do not cause false overlaps.
                    texte.push_back({l, QRect(ecke, QSize(l->fontMetrics().horizontalAdvance(l->text()),
                                                          l->contentsRect().height()))});
                }
                for (auto [a, ra] : texte)
                    for (auto [b, rb] : texte)
                        if (a != b && ra.top() < rb.bottom() && rb.top() < ra.bottom() && ra.left() <= rb.left()) {
                            EXPECT_GE(rb.left() - ra.right(), 4)
                                << a->objectName().toStdString() << " / " << b->objectName().toStdString();
                        }
                for (QAbstractButton* b : seite->findChildren<QAbstractButton*>()) {
                    if (!b->isVisible()) continue;
                    // Buttons, check boxes and radio buttons are held to minimumSizeHint, the
                    // width below which their text is cut.
                    EXPECT_GE(b->width(), b->minimumSizeHint().width()) << b->objectName().toStdString();
                }
                if (const char* ordner = Bilder()) {
                    QDir().mkpath(ordner);
                    f.grab().save(
                        QDir(ordner).filePath(QStringLiteral("zahlung_%1%2.png").arg(name, klein ? "_klein" : "")));
                }
            }
        }
        // One more screenshot at laptop size with number 18, which shows the sender's bank fields
        // that number 24 hides.
        if (const char* ordner = Bilder()) {
            f.resize(Laptop);
            f.PageControl1->setCurrentWidget(f.TabSheet1);
            QTest::mouseClick(f.RB18, Qt::LeftButton);
            f.grab().save(QDir(ordner).filePath("zahlung_ueberweisung_18.png"));
        }
    });
}

}  // namespace
}  // namespace verdalo
