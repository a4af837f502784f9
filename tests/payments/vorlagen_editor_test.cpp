// The template editor TUeberwBF through its controls: captions, the fields of each form
// number, storing a new and a changed template at the record's offsets, the bank name
// looked up from the small list daten/blz.asc, the bank code search and the Enter key. With
// VERDALO_BILDER set to a folder, the editor is saved there as vorlagen_editor_NN.png.

#include "payments/vorlagen_editor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "payments/blz_suche_fenster.h"
#include "payments/vorlagen.h"
#include "support/qt_testhilfen.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "widgets/imp_stringgrid.h"

namespace verdalo {
namespace {

namespace fs = std::filesystem;
using namespace test;

// Fixture that builds one editor on a fresh test environment. The members are initialised in
// declaration order: the context needs the environment and the window manager, the bank code
// search needs the context, and the editor needs both the context and the search.
class Vorlageneditor : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    Fensterkontext k{t.zustand, t.umgebung, fenster};
    TBLZSucheF suche{k};
    TUeberwBF e{k, suche};
    // Template file inside the test folder. The editor is handed this file on each NeueVorlage or
    // VorlageBearbeiten call.
    std::string datei = t.verzeichnis.datei("Haus.kk");

    void SetUp() override {
        // Puts the small bank code list into the data folder so that lookups find the known codes,
        // such as 86055592 or 37050198, that the tests expect.
        fs::copy_file(fs::path(VERDALO_BLZ_TESTDATEN) / "blz.asc", t.umgebung.pfade.daten / "blz.asc");
        // Reading first leaves an empty template file behind, so a test that stores nothing can
        // still expect a file of zero bytes.
        VorlagenLesen(datei);  // as the list creates it
    }
    // Shows and activates the editor and waits until it is active, so that key clicks and focus
    // changes reach its fields. A failed ASSERT here only leaves this helper; it does not end the
    // test.
    void Oeffnen() {
        e.show();
        QApplication::setActiveWindow(&e);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    }
    // Types into a field as the user does: click into it, type.
    static void Tippen(QWidget* feld, const QString& text) {
        // Focus is set before typing, because QTest::keyClick on an unfocused field would not show
        // how the field reacts to real input.
        feld->setFocus(Qt::MouseFocusReason);
        for (const QChar c : text) {
            // ASCII characters map to a key of their own through toLatin1.
            if (c.unicode() < 0x80)
                QTest::keyClick(feld, c.toLatin1());
            else  // umlauts and the like come as text without a key of their own
                QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // The widget that holds focus now, used to follow Enter, Tab and clicks from field to field.
    static QWidget* Fokus() { return QApplication::focusWidget(); }
};

// Checks the fixed texts of the freshly built editor before it is shown, then checks F1 once it is
// open.
TEST_F(Vorlageneditor, ShowsItsControlsAndCaptions) {
    EXPECT_EQ(e.windowTitle(), "Überweisungsvorlagen erfassen / ändern");
    EXPECT_EQ(e.LFormularnummer->text(), "Formularnummer:");
    const std::pair<QRadioButton*, const char*> knoepfe[] = {
        {e.RB05, "05"}, {e.RB18, "18"}, {e.RB20, "20"}, {e.RB24, "24"}, {e.RB51, "51"}};
    // Each radio button is labelled with its form number, with a leading zero for 05.
    for (auto [knopf, text] : knoepfe) EXPECT_EQ(knopf->text(), text);
    // Form 20 is chosen when the editor is built.
    EXPECT_TRUE(e.RB20->isChecked());
    const std::pair<QLabel*, const char*> texte[] = {
        {e.LAuftraggeberBank, "Name und Sitz des beauftragten Kreditinstituts"},
        {e.LAuftraggeberBLZ, "Bankleitzahl des Auftraggebers"},
        {e.Label5, "Empfänger: Name, Vorname / Firma --- maximal 27 Zeichen!"},
        {e.Label6, "Konto-Nr. des Empfängers"},
        {e.LBLZ, "Bankleitzahl"},
        {e.LBank, "bei (Kreditinstitut) --- maximal 27 Zeichen!"},
        {e.LDMEUR, "DM oder EUR"},
        {e.LBetrag, "Betrag"},
        {e.LVerwendung1,
         "Verwendungszweck - z.B. Kunden-Referenznummer - (nur für Empfänger) --- maximal 27 Zeichen !"},
        {e.LVerwendung2,
         "noch Verwendungszweck (ggf. Anschrift des Auftraggebers: Straße, PLZ, Ort) --- maximal 27 Zeichen!"},
        {e.Label13, "Auftraggeber: Name, Vorname / Firma --- maximal 27 Zeichen!"},
        {e.LEigeneKontonr, "Konto-Nr. des Auftraggebers"},
        {e.LAusfuehrungsdatum, "Ausführungsdatum TTMMJJ"},
        {e.LBedarf, "Nur bei Bedarf angeben!"},
        {e.LAnschriftweitergabe, "Bitte ankreuzen, wenn Anschrift weitergegeben werden soll!"},
    };
    // The object name in the failure message tells which of the fifteen labels differs.
    for (auto [label, text] : texte) EXPECT_EQ(label->text(), text) << label->objectName().toStdString();
    EXPECT_EQ(e.EDMEUR->text(), "DM");
    // The recipient is an editable combo box, not a line edit, so tests read it through
    // currentText.
    EXPECT_TRUE(e.EEmpfaenger->isEditable());
    EXPECT_EQ(e.BitBtn1->toolTip(), "Bankleitzahlsuche !");
    EXPECT_EQ(e.Button2->text(), "Speichern");
    EXPECT_EQ(e.Button7->text(), "Schließen");

    Oeffnen();
    // F1 in a field opens a help topic; the test platform records the topic instead of showing it.
    QTest::keyClick(e.EKontonr, Qt::Key_F1);
    EXPECT_EQ(t.plattform.hilfeThemen, std::vector<std::string>{"Scheck"});
}

// Clicks every form number in turn and checks which fields show. Hidden fields must keep what was
// typed in them.
TEST_F(Vorlageneditor, EachFormNumberShowsItsFieldsAndClearsNone) {
    // The flags say whether the sender's bank, the sender's bank code, the group of execution date
    // widgets and the sender's account number are visible, and label5 gives the recipient caption.
    struct Fall {
        QRadioButton* knopf;
        bool bank, blz, ausfuehrung, eigene;
        const char* label5;
    };
    // Each step changes the visible set compared with the one before, and the list ends on 20, the
    // default.
    const Fall faelle[] = {
        {e.RB18, true, true, false, true, "Empfänger: Name, Vorname / Firma"},
        {e.RB24, false, true, true, true, "Empfänger: Name, Vorname / Firma"},
        {e.RB51, false, false, false, false, "Empfänger: Name, Vorname / Firma"},
        {e.RB05, false, false, false, true, "Zahlungspflichtiger: Name, Vorname / Firma"},
        {e.RB20, false, false, false, true, "Empfänger: Name, Vorname / Firma"},
    };
    Oeffnen();
    // Fills every field that some form number hides, to prove that hiding does not clear it.
    for (QLineEdit* f : {e.EAuftraggeberBank, e.EAuftraggeberBLZ, e.EEigeneKontonr, e.EAusfuehrungsdatum})
        f->setText("bleibt");
    e.EDMEUR->setText("EUR");
    e.CBAnschriftweitergabe->setChecked(true);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf->text().toStdString());
        // Form number and button text agree, so "05" becomes 5 through toInt.
        QTest::mouseClick(f.knopf, Qt::LeftButton);
        EXPECT_EQ(e.Formularnummer(), f.knopf->text().toInt());
        EXPECT_EQ(e.EAuftraggeberBank->isVisible(), f.bank);
        EXPECT_EQ(e.LAuftraggeberBank->isVisible(), f.bank);
        EXPECT_EQ(e.EAuftraggeberBLZ->isVisible(), f.blz);
        EXPECT_EQ(e.LAuftraggeberBLZ->isVisible(), f.blz);
        // Only form 24 shows the execution date, its two labels and the address check box with its
        // label.
        for (QWidget* w : std::initializer_list<QWidget*>{e.EAusfuehrungsdatum, e.LAusfuehrungsdatum, e.LBedarf,
                                                           e.CBAnschriftweitergabe, e.LAnschriftweitergabe})
            EXPECT_EQ(w->isVisible(), f.ausfuehrung) << w->objectName().toStdString();
        EXPECT_EQ(e.EEigeneKontonr->isVisible(), f.eigene);
        EXPECT_EQ(e.LEigeneKontonr->isVisible(), f.eigene);
        // After any click the caption loses its "maximal 27 Zeichen" suffix. Form 05 names the
        // payer instead of the recipient.
        EXPECT_EQ(e.Label5->text(), f.label5);
        for (QLineEdit* feld : {e.EAuftraggeberBank, e.EAuftraggeberBLZ, e.EEigeneKontonr, e.EAusfuehrungsdatum})
            EXPECT_EQ(feld->text(), "bleibt");
        EXPECT_EQ(e.EDMEUR->text(), "EUR");
        EXPECT_TRUE(e.CBAnschriftweitergabe->isChecked());
        // An empty variable is treated as unset. Each form number gives its own file, for example
        // vorlagen_editor_05.png.
        if (const char* ordner = std::getenv("VERDALO_BILDER"); ordner && *ordner) {
            QDir().mkpath(ordner);
            e.grab().save(QDir(ordner).filePath("vorlagen_editor_" + f.knopf->text() + ".png"));
        }
    }
    // Switching leaves this caption as it was built, while Label13 also lost its suffix.
    EXPECT_EQ(e.Label6->text(), "Konto-Nr. des Empfängers");
    EXPECT_EQ(e.Label13->text(), "Auftraggeber: Name, Vorname / Firma");
}

// Types a full form 18 template, saves it, and checks every byte of the stored record.
TEST_F(Vorlageneditor, ANewTemplateIsStoredAtTheRecordsOffsets) {
    e.NeueVorlage(datei);
    Oeffnen();
    // Form 18 shows the sender's bank and bank code, so both can be typed.
    QTest::mouseClick(e.RB18, Qt::LeftButton);
    Tippen(e.EAuftraggeberBank, "Sparkasse Münster");
    Tippen(e.EAuftraggeberBLZ, "40050150");
    Tippen(e.EEmpfaenger, "Hausverwaltung Groß");
    Tippen(e.EKontonr, "4711");
    Tippen(e.EBLZ, "37050198");
    // The currency field starts with "DM", and Tippen only adds text, so the field is cleared
    // first.
    e.EDMEUR->clear();
    Tippen(e.EDMEUR, "EUR");
    Tippen(e.EBetrag, "1.234,56");
    Tippen(e.EVerwendung1, "Miete März");
    Tippen(e.EVerwendung2, "Wohnung 3");
    Tippen(e.EAuftraggeber, "Erika Mustermann");
    Tippen(e.EEigeneKontonr, "9876543210");
    // Speichern stores the template and closes the dialog as accepted.
    QTest::mouseClick(e.Button2, Qt::LeftButton);
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(e.result(), QDialog::Accepted);
    // Plain texts that fit produce neither an error nor a notice.
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
    EXPECT_TRUE(t.plattform.meldungen.empty());

    // The raw file bytes: a single record of 462 bytes.
    const std::vector<std::uint8_t> b = Lesen(datei);
    ASSERT_EQ(b.size(), 462u);
    // The form number comes first as a 16-bit little-endian value, so 18 is stored as 18, 0.
    EXPECT_EQ(b[0], 18);
    EXPECT_EQ(b[1], 0);
    struct Text {
        std::size_t offset;
        const char* cp1252;
    };
    // Every text is stored as a length byte at its offset, followed by its characters in
    // Windows-1252. The empty date is still expected at its offset with length 0.
    const Text texte[] = {
        {2, "Sparkasse M\xFCnster"}, {53, "40050150"}, {64, "Hausverwaltung Gro\xDF"}, {115, "4711"},
        {136, "37050198"},          {147, "EUR"},      {158, "1.234,56"},             {174, "Miete M\xE4rz"},
        {225, "Wohnung 3"},         {276, "Erika Mustermann"}, {327, "9876543210"},   {349, ""},
    };
    for (const Text& x : texte) {
        SCOPED_TRACE(x.offset);
        // A length byte counts bytes, and in Windows-1252 each character is one byte.
        ASSERT_EQ(b[x.offset], std::strlen(x.cp1252));
        EXPECT_EQ(std::string(b.begin() + static_cast<long>(x.offset) + 1,
                              b.begin() + static_cast<long>(x.offset) + 1 + static_cast<long>(std::strlen(x.cp1252))),
                  x.cp1252);
    }
    // Form 18 hides the address check box, which stays unchecked, so the flag byte is 0.
    EXPECT_EQ(b[348], 0);
    // Everything from byte 360 to the end is reserved and zero in a new record.
    EXPECT_TRUE(std::all_of(b.begin() + 360, b.end(), [](std::uint8_t c) { return c == 0; }));
    // The editor's list and the file agree, and the stored row is counted from 1.
    ASSERT_EQ(e.Vorlagen().size(), 1u);
    EXPECT_EQ(e.Vorlagen(), VorlagenLesen(datei));
    EXPECT_EQ(e.GespeicherteZeile(), 1u);

    // The next new template starts empty again and goes behind it.
    e.NeueVorlage(datei);
    EXPECT_TRUE(e.RB20->isChecked());
    for (QLineEdit* f : {e.EAuftraggeberBank, e.EAuftraggeberBLZ, e.EKontonr, e.EBLZ, e.EBank, e.EBetrag,
                         e.EVerwendung1, e.EVerwendung2, e.EAuftraggeber, e.EEigeneKontonr, e.EAusfuehrungsdatum})
        EXPECT_EQ(f->text(), "") << f->objectName().toStdString();
    EXPECT_EQ(e.EEmpfaenger->currentText(), "");
    EXPECT_EQ(e.EDMEUR->text(), "DM");
    Oeffnen();
    // Only the recipient is typed, so the record takes form 20 and "DM" from the defaults.
    Tippen(e.EEmpfaenger, "Zweiter");
    QTest::mouseClick(e.Button2, Qt::LeftButton);
    const auto liste = VorlagenLesen(datei);
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[1].Empfaenger.text(), "Zweiter");
    EXPECT_EQ(liste[1].Formularnummer, 20);
    EXPECT_EQ(liste[1].WaehrungText.text(), "DM");
    EXPECT_EQ(liste[1].BLZ.text(), "");  // the mask's blanks are no text
    // The new template is appended as row 2.
    EXPECT_EQ(e.GespeicherteZeile(), 2u);
}

// Writes two templates, edits the second, and checks that only it changes and that the bank name
// is looked up again.
TEST_F(Vorlageneditor, AChangedTemplateComesBackWithItsFieldsAndStaysInItsRow) {
    // Template a must come back byte for byte equal after b is changed.
    TUeberwVorlage a, b;
    a.Formularnummer = 20;
    a.Empfaenger.setzen("Erster");
    b.Formularnummer = 24;
    b.Empfaenger.setzen("Stadtwerke");
    b.BLZ.setzen("37050198");
    b.WaehrungText.setzen("EUR");
    b.BetragText.setzen("85,00");
    b.AuftraggeberBLZ.setzen("40050150");
    b.Ausfuehrungsdatum.setzen("010299");
    b.Anschriftweitergabe = 1;
    // Both are written directly, without the editor, so the editor starts from a known file.
    VorlagenSchreiben(datei, {a, b});

    // Row numbers are counted from 1, so 2 is b.
    e.VorlageBearbeiten(datei, 2, b);
    Oeffnen();
    // Mode 2 means editing; a new template gives mode 1.
    EXPECT_EQ(e.VorlagenModus, 2);
    EXPECT_TRUE(e.RB24->isChecked());
    EXPECT_TRUE(e.EAusfuehrungsdatum->isVisible());
    EXPECT_EQ(e.EAusfuehrungsdatum->text(), "010299");
    EXPECT_TRUE(e.EAuftraggeberBLZ->isVisible());
    EXPECT_EQ(e.EAuftraggeberBLZ->text(), "40050150");
    EXPECT_TRUE(e.CBAnschriftweitergabe->isVisible());
    EXPECT_TRUE(e.CBAnschriftweitergabe->isChecked());
    EXPECT_EQ(e.EEmpfaenger->currentText(), "Stadtwerke");
    EXPECT_EQ(e.EBLZ->text(), "37050198");
    // The bank name is not a field of the record; it comes from blz.asc through the bank code.
    EXPECT_EQ(e.EBank->text(), "Sparkasse KölnBonn");  // looked up again
    EXPECT_EQ(e.EDMEUR->text(), "EUR");
    EXPECT_EQ(e.EBetrag->text(), "85,00");

    // Tippen only adds text, so the old amount is cleared first.
    e.EBetrag->clear();
    Tippen(e.EBetrag, "90,00");
    e.CBAnschriftweitergabe->setChecked(false);
    QTest::mouseClick(e.Button2, Qt::LeftButton);
    const auto liste = VorlagenLesen(datei);
    ASSERT_EQ(liste.size(), 2u);
    // The template in the other row is left as it was.
    EXPECT_EQ(liste[0], a);
    EXPECT_EQ(liste[1].BetragText.text(), "90,00");
    EXPECT_EQ(liste[1].Anschriftweitergabe, 0);
    // The date was not typed again and still keeps its value.
    EXPECT_EQ(liste[1].Ausfuehrungsdatum.text(), "010299");
    EXPECT_EQ(e.GespeicherteZeile(), 2u);

    // A code the list does not know is "nicht vorhanden".
    b.BLZ.setzen("99999999");
    e.VorlageBearbeiten(datei, 2, b);
    EXPECT_EQ(e.EBank->text(), "nicht vorhanden");
}

// A bank code is looked up when the field is left, whether by Enter, Tab or a click, and a list
// that cannot be read is reported.
TEST_F(Vorlageneditor, LeavingTheBankCodeFillsTheBankOrReportsAMissingList) {
    e.NeueVorlage(datei);
    Oeffnen();
    Tippen(e.EBLZ, "86055592");
    // Enter both looks up the bank and moves on to the currency.
    QTest::keyClick(e.EBLZ, Qt::Key_Return);
    EXPECT_EQ(e.EBank->text(), "Sparkasse Leipzig");
    EXPECT_EQ(Fokus(), e.EDMEUR);

    // The mask takes digits only, eight at most.
    e.EBLZ->clear();
    // The letter is dropped and typing stops after the eighth digit, so "12a3456789" becomes
    // 12345678.
    Tippen(e.EBLZ, "12a3456789");
    EXPECT_EQ(e.Felder().EBLZ, "12345678");

    // Tab leaves it too; a click into another field looks it up and stays there.
    e.EBLZ->clear();
    Tippen(e.EBLZ, "76050101");
    // Tab looks up the code just as Enter does and reaches the same next field.
    QTest::keyClick(e.EBLZ, Qt::Key_Tab);
    EXPECT_EQ(e.EBank->text(), "Kurzbank");
    EXPECT_EQ(Fokus(), e.EDMEUR);
    e.EBLZ->clear();
    Tippen(e.EBLZ, "10000000");
    // Clicking another field looks the code up when it is left and keeps focus where the click
    // went.
    QTest::mouseClick(e.EVerwendung1, Qt::LeftButton);
    EXPECT_EQ(e.EBank->text(), "BBk Berlin");
    EXPECT_EQ(Fokus(), e.EVerwendung1);

    // The list is replaced by a folder of the same name, so it is found but cannot be read as a
    // file.
    fs::remove(t.umgebung.pfade.daten / "blz.asc");
    const auto liste = t.umgebung.pfade.daten / "blz.asc";
    fs::create_directory(liste);  // found, but cannot be read
    e.EBLZ->clear();
    Tippen(e.EBLZ, "86055592");
    QTest::keyClick(e.EBLZ, Qt::Key_Return);
    // Exactly one error, naming the list's full path in German quotes.
    ASSERT_EQ(t.plattform.allgemeineFehler.size(), 1u);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("„" + liste.string() + "“ kann nicht gelesen werden"),
              std::string::npos);
    // On failure the bank keeps the last name found and the typed code stays.
    EXPECT_EQ(e.EBank->text(), "BBk Berlin");
    EXPECT_EQ(e.EBLZ->text(), "86055592");
}

// Opens the bank code search from the editor, picks a result there, and checks that the code and
// bank come back.
TEST_F(Vorlageneditor, TheBankCodeSearchFillsTheCodeAndTheBank) {
    e.NeueVorlage(datei);
    Oeffnen();
    // Queued before the click, so the window manager runs it once the editor shows the search: it
    // searches for "spark", selects result row 4 and confirms it with Enter.
    fenster.aktionen.push_back(Bedienen<TBLZSucheF>([](TBLZSucheF& s) {
        s.EBankname->setText("spark");
        QTest::mouseClick(s.Button1, Qt::LeftButton);
        s.StringGrid1->setRow(4);
        QTest::keyClick(s.StringGrid1, Qt::Key_Return);
    }));
    QTest::mouseClick(e.BitBtn1, Qt::LeftButton);
    // The window manager records each window it shows by its class name.
    EXPECT_EQ(fenster.gezeigt, std::vector<QString>{"TBLZSucheF"});
    // Result row 4 of the test list carries this code, and the bank name is looked up from it.
    EXPECT_EQ(e.EBLZ->text(), "86055592");
    EXPECT_EQ(e.EBank->text(), "Sparkasse Leipzig");

    // Closed without a choice: nothing changes. A choice made for another window does not
    // reach the editor.
    QTest::mouseClick(e.BitBtn1, Qt::LeftButton);
    // The signal is sent with no search started by the editor, so it must not reach the fields.
    emit suche.BLZGewaehlt("10000000");
    EXPECT_EQ(e.EBLZ->text(), "86055592");
    EXPECT_EQ(e.EBank->text(), "Sparkasse Leipzig");
}

// For three form numbers, Enter moves through exactly the visible fields in order and ends on
// Speichern.
TEST_F(Vorlageneditor, EnterMovesThroughTheVisibleFieldsToSpeichern) {
    struct Fall {
        QRadioButton* knopf;
        std::vector<QWidget*> kette;
    };
    // Each chain lists the visible fields in Enter order and ends with Speichern; hidden fields
    // are skipped.
    const Fall faelle[] = {
        {e.RB18, {e.EAuftraggeberBank, e.EAuftraggeberBLZ, e.EEmpfaenger, e.EKontonr, e.EBLZ, e.EDMEUR, e.EBetrag,
                  e.EVerwendung1, e.EVerwendung2, e.EAuftraggeber, e.EEigeneKontonr, e.Button2}},
        {e.RB24, {e.EAuftraggeberBLZ, e.EEmpfaenger, e.EKontonr, e.EBLZ, e.EDMEUR, e.EBetrag, e.EVerwendung1,
                  e.EVerwendung2, e.EAuftraggeber, e.EEigeneKontonr, e.EAusfuehrungsdatum, e.Button2}},
        {e.RB51, {e.EEmpfaenger, e.EKontonr, e.EBLZ, e.EDMEUR, e.EBetrag, e.EVerwendung1, e.EVerwendung2,
                  e.EAuftraggeber, e.Button2}},
    };
    e.NeueVorlage(datei);
    Oeffnen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf->text().toStdString());
        QTest::mouseClick(f.knopf, Qt::LeftButton);
        // Each chain starts from its own first field, because after the previous case focus sits
        // on Speichern.
        f.kette.front()->setFocus(Qt::MouseFocusReason);
        // Presses Enter in every element except the last, and checks each time that focus is where
        // the chain expects.
        for (std::size_t i = 0; i + 1 < f.kette.size(); ++i) {
            ASSERT_EQ(Fokus(), f.kette[i]) << i;
            QTest::keyClick(Fokus(), Qt::Key_Return);
        }
        EXPECT_EQ(Fokus(), f.kette.back());
    }
    // Enter in the fields never stored; on "Speichern" it does.
    EXPECT_TRUE(VorlagenLesen(datei).empty());
    EXPECT_TRUE(e.isVisible());
    // Enter on the focused Speichern button stores the template and closes the editor.
    QTest::keyClick(e.Button2, Qt::Key_Return);
    EXPECT_FALSE(e.isVisible());
    EXPECT_EQ(VorlagenLesen(datei).size(), 1u);
}

// Closes the editor once with Schließen and once with Escape after typing; neither may write.
TEST_F(Vorlageneditor, SchliessenAndEscapeStoreNothing) {
    e.NeueVorlage(datei);
    Oeffnen();
    Tippen(e.EEmpfaenger, "Nicht speichern");
    QTest::mouseClick(e.Button7, Qt::LeftButton);
    EXPECT_FALSE(e.isVisible());
    // Schließen rejects the dialog.
    EXPECT_EQ(e.result(), QDialog::Rejected);
    Oeffnen();
    QTest::keyClick(e.EKontonr, Qt::Key_Escape);
    EXPECT_FALSE(e.isVisible());
    // The file is still the empty one the fixture created.
    EXPECT_EQ(fs::file_size(datei), 0u);
}

// Over-long input is capped by the field, and a character outside Windows-1252 is stored as "?"
// with a notice.
TEST_F(Vorlageneditor, TextsTheFileCannotHoldAreCutAtTheFieldOrNamed) {
    e.NeueVorlage(datei);
    Oeffnen();
    // 60 characters are typed but the field holds 50, the capacity of the purpose text in the
    // record.
    Tippen(e.EVerwendung1, QString(60, 'x'));
    EXPECT_EQ(e.EVerwendung1->text().size(), 50);  // the template's capacity
    // This first letter has no Windows-1252 code.
    Tippen(e.EEmpfaenger, "Łukasz");
    QTest::mouseClick(e.Button2, Qt::LeftButton);
    // One notice names the field and the replacement character, and the template is still stored.
    ASSERT_EQ(t.plattform.meldungen.size(), 1u);
    EXPECT_NE(t.plattform.meldungen[0].find("Empfänger"), std::string::npos);
    EXPECT_NE(t.plattform.meldungen[0].find("„?“"), std::string::npos);
    const auto liste = VorlagenLesen(datei);
    ASSERT_EQ(liste.size(), 1u);
    // Only the unmappable character is replaced; the rest of the name stays.
    EXPECT_EQ(liste[0].Empfaenger.text(), "?ukasz");
    EXPECT_EQ(liste[0].Verwendung1.text(), std::string(50, 'x'));
}

}  // namespace
}  // namespace verdalo
