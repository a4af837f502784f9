// The payment window's model: choosing a form number, the resets on showing, using a
// template, and the booking a printed form becomes. The bank code list is the small fixture
// daten/blz.asc (12345678: "Stadtsparkasse Musterstadt", 25010030: "VB Nord").

#include <gtest/gtest.h>

#include "basis/datum.h"
#include "basis/fehler.h"
#include "basis/zeichensatz.h"
#include "payments/zahlungsformular.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

// The folders searched for the bank code list. Tests that need the lookup to fail pass an empty
// temporary folder instead.
const std::vector<std::filesystem::path> Blz{VERDALO_BLZ_TESTDATEN};

// The holder's settings. Institut "Sparkasse Muster" differs from the list's name for 12345678, so
// a test can tell a bank name copied from the settings from one looked up in the list.
Einstellungen Inhaber() {
    Einstellungen e;
    e.Kontoinhaber = "Anna Muster";
    e.Kontonummer = "4711";
    e.Bankleitzahl = "12345678";
    e.Institut = "Sparkasse Muster";
    e.AusstellOrt = "Musterstadt";
    e.Kontobezeichnung = "Giro";
    return e;
}

// A form whose every text field holds something, on form number `nummer`.
Zahlungsformular Ausgefuellt(int nummer) {
    // Every text field reads "alt", the address and save boxes are ticked and both recipient lists
    // hold one entry. After a call, any field still reading "alt" was left alone, and any other
    // value was written by the code under test.
    Zahlungsformular f;
    f.Formularnummer = nummer;
    for (std::string* s : {&f.EAuftraggeberBank, &f.EAuftraggeberBLZ, &f.EEmpfaenger, &f.EKontonr, &f.EBLZ, &f.EBank,
                           &f.EDMEUR, &f.EBetrag, &f.EVerwendung1, &f.EVerwendung2, &f.EAuftraggeber,
                           &f.EEigeneKontonr, &f.EAusfuehrungsdatum, &f.xEDMEUR, &f.xEBetrag, &f.EEmpfaenger1,
                           &f.EEmpfaenger2, &f.EEmpfaenger3, &f.EEmpfaenger4, &f.EOrt, &f.EDatum, &f.EWaehrungE,
                           &f.EBetragE, &f.EEmpfaengerE, &f.EOrtE, &f.EDatumE, &f.EKontoinhaber, &f.EKontonummer,
                           &f.EBankleitzahl, &f.EInstitut, &f.EeigenerOrt, &f.EKontobezeichnung})
        *s = "alt";
    f.CBAnschriftweitergabe = true;
    f.CBUeberwSave = true;
    f.EEmpfaengerListe = f.EEmpfaenger1Liste = {"alt"};
    return f;
}

// One row per form number: the visibility it must produce, whether the direct debit captions
// apply, and the nine field texts expected afterwards.
struct NummerFall {
    int nummer;
    UeberweisungSichtbar sichtbar;
    bool lastschrift;  // the direct debit's captions
    // EEmpfaenger, EKontonr, EBLZ, EBank, EDMEUR, EEigeneKontonr, EAuftraggeber, EAuftraggeberBank, EAuftraggeberBLZ
    std::array<const char*, 9> texte;
};

// All visibility flags at their defaults. A row that names flags expects them to differ from this
// only there.
const UeberweisungSichtbar Schlicht{};
// Numbers 5, 18, 20 and 24 fill the ordering party from the holder and reset the currency to "DM".
// Number 51 does the reverse and clears the currency. Number 5 alone sets lastschrift.
const NummerFall NummerFaelle[] = {
    {5, Schlicht, true, {"", "", "", "", "DM", "4711", "Anna Muster", "Sparkasse Muster", "12345678"}},
    {18,
     {.EAuftraggeberBank = true, .LAuftraggeberBank = true, .EAuftraggeberBLZ = true, .LAuftraggeberBLZ = true},
     false,
     {"", "", "", "", "DM", "4711", "Anna Muster", "Sparkasse Muster", "12345678"}},
    {20, Schlicht, false, {"", "", "", "", "DM", "4711", "Anna Muster", "Sparkasse Muster", "12345678"}},
    {24,
     {.EAuftraggeberBLZ = true,
      .LAuftraggeberBLZ = true,
      .EAusfuehrungsdatum = true,
      .LAusfuehrungsdatum = true,
      .LBedarf = true,
      .CBAnschriftweitergabe = true,
      .LAnschriftweitergabe = true},
     false,
     {"", "", "", "", "DM", "4711", "Anna Muster", "Sparkasse Muster", "12345678"}},
    // The holder is credited; the bank comes from the list, the ordering party's bank stays.
    {51,
     {.EEigeneKontonr = false, .LEigeneKontonr = false},
     false,
     {"Anna Muster", "4711", "12345678", "Stadtsparkasse Musterstadt", "", "", "", "alt", "alt"}},
};

TEST(Formularnummer, JedeNummerZeigtBeschriftetUndBelegtIhreFelder) {
    for (const NummerFall& c : NummerFaelle) {
        SCOPED_TRACE(c.nummer);
        // Applying the number already chosen does nothing, so each case starts from a different
        // number: 24 when the target is 20, and 20 otherwise.
        Zahlungsformular f = Ausgefuellt(c.nummer == 20 ? 24 : 20);
        // w.blz holds a message only when the bank list cannot be read. Here the fixture list is
        // found, so it stays empty.
        const Nummernwahl w = FormularnummerAnwenden(f, c.nummer, Inhaber(), Blz);
        EXPECT_TRUE(w.angewendet);
        EXPECT_FALSE(w.blz);
        EXPECT_EQ(f.Formularnummer, c.nummer);
        EXPECT_EQ(f.sichtbar, c.sichtbar);
        const UeberweisungBeschriftung b = f.beschriftung;
        // Only lastschrift switches the captions. Every number but 5 shows the transfer wording,
        // while its visibility comes from the table.
        EXPECT_EQ(b.Label5, c.lastschrift ? "Zahlungspflichtiger: Name, Vorname / Firma" : "Empfänger: Name, Vorname / Firma");
        EXPECT_EQ(b.Label6, c.lastschrift ? "Konto-Nr. des Zahlungspflichtigen" : "Konto-Nr. des Empfängers");
        EXPECT_EQ(b.Label13, c.lastschrift ? "Zahlungsempfänger: Name, Vorname / Firma" : "Auftraggeber: Name, Vorname / Firma");
        EXPECT_EQ(b.LEigeneKontonr, c.lastschrift ? "Konto-Nr. des Zahlungsempfängers" : "Konto-Nr. des Auftraggebers");
        const std::array<std::string, 9> ist = {f.EEmpfaenger,    f.EKontonr,      f.EBLZ,
                                                f.EBank,          f.EDMEUR,        f.EEigeneKontonr,
                                                f.EAuftraggeber,  f.EAuftraggeberBank, f.EAuftraggeberBLZ};
        // The index in the failure message counts in the order of the texte comment, e.g. "Feld 3"
        // is EBank.
        for (std::size_t i = 0; i < ist.size(); ++i) EXPECT_EQ(ist[i], c.texte[i]) << "Feld " << i;
        // What was typed for the payment itself stays.
        EXPECT_EQ(f.EBetrag, "alt");
        EXPECT_EQ(f.EVerwendung1, "alt");
        EXPECT_EQ(f.EVerwendung2, "alt");
        EXPECT_EQ(f.EAusfuehrungsdatum, "alt");
        EXPECT_TRUE(f.CBAnschriftweitergabe);
        EXPECT_EQ(f.EEmpfaengerListe, std::vector<std::string>{"alt"});
    }
}

// Choosing the current number returns angewendet false. It changes neither the transfer fields,
// compared through the Ueberweisungsfelder base only, nor the visibility.
TEST(Formularnummer, DieGewaehlteNummerWirktNichtNochEinmal) {
    Zahlungsformular f = Ausgefuellt(24);
    const Zahlungsformular vorher = f;
    EXPECT_FALSE(FormularnummerAnwenden(f, 24, Inhaber(), Blz).angewendet);
    EXPECT_EQ(static_cast<const Ueberweisungsfelder&>(f), static_cast<const Ueberweisungsfelder&>(vorher));
    EXPECT_EQ(f.sichtbar, vorher.sichtbar);
}

// Number 19 is in no table, so the call throws BereichsFehler before the number or any field
// changes.
TEST(Formularnummer, EineUnbekannteNummerAendertNichts) {
    Zahlungsformular f = Ausgefuellt(20);
    EXPECT_THROW(FormularnummerAnwenden(f, 19, Inhaber(), Blz), BereichsFehler);
    EXPECT_EQ(f.Formularnummer, 20);
    EXPECT_EQ(f.EEmpfaenger, "alt");
}

// With no blz.asc in the folder, number 51 still copies the holder's bank code into EBLZ. It
// leaves EBank empty and returns a message that names the missing file.
TEST(Formularnummer, NachnahmeOhneBankleitzahlenlisteMeldetDasUndLaesstDieBankLeer) {
    test::TempVerzeichnis leer;
    Zahlungsformular f = Ausgefuellt(20);
    const Nummernwahl w = FormularnummerAnwenden(f, 51, Inhaber(), {leer.pfad()});
    ASSERT_TRUE(w.blz);
    EXPECT_NE(w.blz->find("blz.asc"), std::string::npos) << *w.blz;
    EXPECT_EQ(f.EBLZ, "12345678");
    EXPECT_EQ(f.EBank, "");
}

// The three arguments after the settings are the rb20 choice, the current time and the two
// recipient lists. The lists replace the form's own, while the form's fields are reset.
TEST(BeimZeigen, SetztDieFormulareZurueckUndBelegtSieMitDenKontodaten) {
    Zahlungsformular f = Ausgefuellt(24);
    BeimZeigenZuruecksetzen(f, Inhaber(), true, test::Mittag(2026, 3, 5), {{"Bäcker", "Miete"}, {"Max"}});
    // Taken field by field from Inhaber(), in the order Kontoinhaber, Kontonummer, Bankleitzahl,
    // Institut, AusstellOrt, Kontobezeichnung.
    const Kontodatenfelder konto{"Anna Muster", "4711", "12345678", "Sparkasse Muster", "Musterstadt", "Giro"};
    EXPECT_EQ(static_cast<const Kontodatenfelder&>(f), konto);

    // The transfer part returns to number 20 with only the ordering party's four fields filled
    // from the holder. The "alt" texts for payee, amount and purpose are gone.
    Ueberweisungsfelder u;
    u.Formularnummer = 20;
    u.EAuftraggeberBank = "Sparkasse Muster";
    u.EAuftraggeberBLZ = "12345678";
    u.EAuftraggeber = "Anna Muster";
    u.EEigeneKontonr = "4711";
    u.CBAnschriftweitergabe = true;  // the address box is no field to clear
    EXPECT_EQ(static_cast<const Ueberweisungsfelder&>(f), u);
    EXPECT_EQ(f.sichtbar, UeberweisungSichtbar{});

    // The crossed cheque keeps its currency; both cheques are dated today.
    const Verrechnungsscheckfelder s{"alt", "", "", "", "", "", "Musterstadt", "05.03.2026"};
    EXPECT_EQ(static_cast<const Verrechnungsscheckfelder&>(f), s);
    // The Eurocheque's currency, unlike the crossed cheque's, goes back to "DM".
    const Euroscheckfelder e{"DM", "", "", "Musterstadt", "05.03.2026"};
    EXPECT_EQ(static_cast<const Euroscheckfelder&>(f), e);
    // Clearing an amount shows its words, as typing would.
    EXPECT_EQ(f.Label15, "*");
    EXPECT_EQ(f.Label21, "*");

    // Each list is replaced by the one passed, not merged with the earlier "alt" entry.
    EXPECT_EQ(f.EEmpfaengerListe, (std::vector<std::string>{"Bäcker", "Miete"}));
    EXPECT_EQ(f.EEmpfaenger1Liste, std::vector<std::string>{"Max"});
    // Showing the window leaves the save box as it was.
    EXPECT_TRUE(f.CBUeberwSave);
}

TEST(BeimZeigen, NummerZwanzigWirktNurWennSieNichtSchonGewaehltIst) {
    // The caption of a fresh form, before any number has been applied.
    const std::string Lang = UeberweisungBeschriftung{}.Label5;
    const std::string Kurz = "Empfänger: Name, Vorname / Firma";
    // vorher is the number the form holds before showing, and label5 is the caption expected
    // afterwards.
    struct Fall {
        int vorher;
        bool rb20;  // what the settings select
        std::string label5;
    } faelle[] = {
        {20, true, Lang},    // never applied: the window's first captions stay
        {20, false, Kurz},   // the settings moved the radio button to 24
        {24, true, Kurz},
    };
    // All three cases end on number 20 with default visibility. Only the caption shows whether
    // number 20 was applied: with vorher 20 and rb20 true it was not.
    for (const Fall& c : faelle) {
        Zahlungsformular f;
        f.Formularnummer = c.vorher;
        BeimZeigenZuruecksetzen(f, Inhaber(), c.rb20, test::Mittag(2026, 3, 5), {});
        EXPECT_EQ(f.Formularnummer, 20);
        EXPECT_EQ(f.beschriftung.Label5, c.label5) << c.vorher << " " << c.rb20;
        EXPECT_EQ(f.sichtbar, UeberweisungSichtbar{});
    }
}

// A number-24 template made through VorlageAusFeldern from fields that set everything number 24
// shows. EBank is left unset, so any bank name seen afterwards must come from the lookup of
// 25010030.
TUeberwVorlage Vorlage24() {
    Ueberweisungsfelder u;
    u.Formularnummer = 24;
    u.EAuftraggeberBLZ = "60050101";
    u.EEmpfaenger = "Hausverwaltung";
    u.EKontonr = "123";
    u.EBLZ = "25010030";
    u.EDMEUR = "EUR";
    u.EBetrag = "1.234,56";
    u.EVerwendung1 = "Miete";
    u.EVerwendung2 = "Mai";
    u.EAuftraggeber = "Anna";
    u.EEigeneKontonr = "99";
    u.EAusfuehrungsdatum = "010299";
    u.CBAnschriftweitergabe = true;
    return VorlageAusFeldern(u).vorlage;
}

// The form starts on number 20 on the saved-transfers page. Entering the template returns no
// bank-list message, switches to 24 with its extra fields shown, fills them, looks up "VB Nord"
// and moves to the transfers page.
TEST(Vorlage, EineVorlageMitNummer24KommtSichtbarUndAusgefuelltInsFormular) {
    Zahlungsformular f = Ausgefuellt(20);
    f.seite = Zahlungsseite::GespeicherteUeberweisungen;
    EXPECT_FALSE(VorlageEintragen(f, Vorlage24(), Inhaber(), Blz));
    EXPECT_EQ(f.Formularnummer, 24);
    EXPECT_TRUE(f.sichtbar.EAusfuehrungsdatum);
    EXPECT_TRUE(f.sichtbar.EAuftraggeberBLZ);
    EXPECT_TRUE(f.sichtbar.CBAnschriftweitergabe);
    EXPECT_EQ(f.EAusfuehrungsdatum, "010299");
    EXPECT_EQ(f.EAuftraggeberBLZ, "60050101");
    EXPECT_TRUE(f.CBAnschriftweitergabe);
    EXPECT_EQ(f.EBank, "VB Nord");  // looked up, never stored
    EXPECT_EQ(f.EBetrag, "1.234,56");
    EXPECT_EQ(f.EDMEUR, "EUR");
    EXPECT_EQ(f.EEigeneKontonr, "99");
    EXPECT_EQ(f.seite, Zahlungsseite::Ueberweisungen);
}

// Each change exercises its own fallback. Number 7 is unknown, so the form keeps 18. Code 99999999
// is not in the list, so the bank reads "nicht vorhanden". Anschriftweitergabe 0 clears the box
// that Ausgefuellt ticked.
TEST(Vorlage, UnbekannteBankleitzahlUnbekannteNummerUndNichtAngekreuzteAnschrift) {
    TUeberwVorlage v = Vorlage24();
    v.Formularnummer = 7;
    v.BLZ.setzen("99999999");
    v.Anschriftweitergabe = 0;
    Zahlungsformular f = Ausgefuellt(18);
    EXPECT_FALSE(VorlageEintragen(f, v, Inhaber(), Blz));
    EXPECT_EQ(f.Formularnummer, 18);
    EXPECT_EQ(f.EBank, "nicht vorhanden");
    // A box an earlier form left checked would print an "X" the template never asked for.
    EXPECT_FALSE(f.CBAnschriftweitergabe);
}

// Uppercasing covers letters inside amounts and the umlaut, which is two bytes in UTF-8.
TEST(ScheckText, WieDasFeldTipptInGrossbuchstaben) {
    EXPECT_EQ(ScheckText("eur"), "EUR");
    EXPECT_EQ(ScheckText("12,50 dm"), "12,50 DM");
    EXPECT_EQ(ScheckText("ä"), "Ä");
}

// Amounts are counted in ten-thousandths. Only the exact text "EUR" is multiplied by the rate: 10
// × 1.95583 = 19.5583 gives 195583. Any other currency, lowercase "eur" included, keeps 10 as
// 100000. "0,00025" is 2.5 units and rounds to 2, while "0,00035" is 3.5 and rounds to 4.
// Surrounding blanks are ignored.
TEST(Buchung, BetragInDerKontowaehrung) {
    struct Fall {
        const char* betrag;
        const char* waehrung;
        std::int64_t erwartet;
    } faelle[] = {
        {"10", "EUR", 195583},  // exactly "EUR" converts with the rate
        {"10", "eur", 100000},
        {"10", "DM", 100000},
        {"10", "", 100000},
        {"1234,56", "DM", 12345600},
        {"0,00025", "DM", 2},  // halves to even
        {"0,00035", "DM", 4},
        {" 5 ", "DM", 50000},
    };
    for (const Fall& c : faelle) {
        EXPECT_EQ(FormularBetrag(c.betrag, c.waehrung, 1.95583), c.erwartet) << c.betrag << " " << c.waehrung;
        Euroscheckfelder s;
        s.EBetragE = c.betrag;
        s.EWaehrungE = c.waehrung;
        // The Eurocheque booking must carry the same amount that FormularBetrag computes.
        const Formularbuchung b = EuroscheckBuchung(s, 1.95583, 100.5);
        ASSERT_TRUE(b.satz) << c.betrag;
        EXPECT_EQ(b.satz->Betrag, c.erwartet) << c.betrag;
    }
}

// No booking is made for these inputs. The message starts with the reason and always says the
// payment is not booked as a planned booking. "1.234,56" fails because a thousands separator is
// not accepted here, and "1e30" parses but exceeds the amount's range.
TEST(Buchung, BetragDerKeineZahlIstWirdNichtGebucht) {
    const struct {
        const char* betrag;
        const char* anfang;
    } faelle[] = {
        {"", "Es ist kein Betrag eingetragen"},
        {"  ", "Es ist kein Betrag eingetragen"},
        {"abc", "„abc“ ist kein gültiger Betrag"},
        {"1.234,56", "„1.234,56“ ist kein gültiger Betrag"},
        {"1e30", "Der Betrag „1e30“ ist zu groß für eine Buchung"},
    };
    for (const auto& c : faelle) {
        Ueberweisungsfelder u;
        u.EBetrag = c.betrag;
        const Formularbuchung b = UeberweisungBuchung(u, 1.95583, 100.5);
        EXPECT_FALSE(b.satz) << c.betrag;
        EXPECT_EQ(b.fehler.rfind(c.anfang, 0), 0u) << b.fehler;
        EXPECT_NE(b.fehler.find("nicht als geplante Buchung"), std::string::npos) << b.fehler;
    }
}

TEST(Buchung, UeberweisungGeplantJetztSollMitGekuerztenTexten) {
    Ueberweisungsfelder u;
    // Number 5 shows no extra transfer fields beyond the defaults.
    u.Formularnummer = 5;  // a direct debit is booked as money going out as well
    u.EEmpfaenger = "Stadtwerke Musterstadt GmbH & Co. KG";
    u.EVerwendung1 = "Kundennummer 123456789012345678";
    u.EVerwendung2 = "Abschlag Mai 2026 Zähler 4711";
    u.EBetrag = "85,20";
    // The extra 0.1 day puts the time off noon, so the value-date check confirms that the time is
    // taken over as given.
    const double jetzt = test::Mittag(2026, 5, 2) + 0.1;
    const Formularbuchung b = UeberweisungBuchung(u, 1.95583, jetzt);
    ASSERT_TRUE(b.satz);
    const TBuchung& s = *b.satz;
    EXPECT_EQ(s.Satzart, SatzGeplant);
    EXPECT_EQ(s.Wertdatum, jetzt);
    EXPECT_EQ(Cp1252ZuUtf8(s.Buchungsart.text()), "ÜB");
    // The payee is cut to 30 characters: "Stadtwerke Musterstadt GmbH & " ends on the blank at
    // position 30.
    EXPECT_EQ(s.Absender.text(), "Stadtwerke Musterstadt GmbH & ");
    // Both purpose lines are joined with one blank and cut at 50 characters: 31 for the first
    // line, one blank, then 18 of the second.
    EXPECT_EQ(s.Verwendungszweck.text(), "Kundennummer 123456789012345678 Abschlag Mai 2026 ");
    EXPECT_EQ(s.SollHaben, '-');
    EXPECT_EQ(s.Betrag, 852000);
    EXPECT_EQ(s.Auszugsjahr, 0);
    EXPECT_EQ(s.Buchungsdatum, 0);
    // Each cut adds one notice, the payee's before the purpose's.
    ASSERT_EQ(b.hinweise.size(), 2u);
    EXPECT_EQ(b.hinweise[0].rfind("Empfänger:", 0), 0u) << b.hinweise[0];
    EXPECT_EQ(b.hinweise[1].rfind("Verwendungszweck:", 0), 0u) << b.hinweise[1];
}

// The payee lines are joined with a blank each, empty ones included, and cut at 30 characters.
// "Max", "Muster", "", "" gives "Max Muster" plus two blanks. A date that does not exist, such as
// 31 February, or an empty date falls back to the current time. 10 EUR at rate 2.0 books 200000.
TEST(Buchung, VerrechnungsscheckEmpfaengerZeilenUndDatum) {
    const double jetzt = test::Mittag(2026, 5, 2);
    struct Fall {
        std::array<const char*, 4> zeilen;
        const char* datum;
        const char* absender;
        double wertdatum;
    } faelle[] = {
        {{"Max", "Muster", "", ""}, "15.03.2026", "Max Muster  ", test::Tag(2026, 3, 15)},
        {{"Maximilian Mustermann", "Hauptstraße 1", "12345 Musterstadt", ""}, "31.02.2026",
         "Maximilian Mustermann Hauptstr", jetzt},
        {{"Max", "", "", ""}, "", "Max   ", jetzt},
    };
    for (const Fall& c : faelle) {
        Verrechnungsscheckfelder s;
        s.xEDMEUR = "EUR";
        s.xEBetrag = "10";
        s.EEmpfaenger1 = c.zeilen[0];
        s.EEmpfaenger2 = c.zeilen[1];
        s.EEmpfaenger3 = c.zeilen[2];
        s.EEmpfaenger4 = c.zeilen[3];
        s.EDatum = c.datum;
        const Formularbuchung b = VerrechnungsscheckBuchung(s, 2.0, jetzt);
        ASSERT_TRUE(b.satz);
        EXPECT_EQ(Cp1252ZuUtf8(b.satz->Absender.text()), c.absender);
        EXPECT_EQ(b.satz->Wertdatum, c.wertdatum) << c.datum;
        EXPECT_EQ(b.satz->Buchungsart.text(), "Scheck");
        EXPECT_TRUE(b.satz->Verwendungszweck.leer());
        EXPECT_EQ(b.satz->SollHaben, '-');
        EXPECT_EQ(b.satz->Betrag, 200000);
    }
}

TEST(Buchung, EuroscheckDatum) {
    Euroscheckfelder s;
    s.EBetragE = "1";
    s.EEmpfaengerE = "Tankstelle";
    // Day and month without leading zeros still parse, to 1 April 2026.
    s.EDatumE = "1.4.2026";
    auto b = EuroscheckBuchung(s, 1.95583, 7.5);
    ASSERT_TRUE(b.satz);
    EXPECT_EQ(b.satz->Wertdatum, test::Tag(2026, 4, 1));
    EXPECT_EQ(b.satz->Absender.text(), "Tankstelle");
    // Text that is no date falls back to the time passed in.
    s.EDatumE = "heute";
    EXPECT_EQ(EuroscheckBuchung(s, 1.95583, 7.5).satz->Wertdatum, 7.5);
}

}  // namespace
}  // namespace verdalo
