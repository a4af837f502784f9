// Printing and booking the payment forms, the remembered recipients and saving the account
// holder data, against a temporary store, account file and directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "basis/fehler.h"
#include "basis/zeichensatz.h"
#include "ledger/kontenverzeichnis.h"
#include "ledger/kontodatei.h"
#include "payments/vorlagen.h"
#include "platform/druck_liste.h"
#include "programm/zahlungsverkehr.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// The three forms behind one signature, with their amount field.
struct Formart {
    const char* name;
    // Prints and books in one call and reports in Formulardruck what was printed, booked and
    // remembered; all three forms share this signature, so one loop can drive them.
    Formulardruck (*drucken)(Programmzustand&, Umgebung&, Zahlungsformular&, Druckflaeche&);
    std::string Zahlungsformular::*betrag;
    const char* titel;  // the print job's title
};
// NichtBuchbarFragtVorDemDruck runs every entry of this table against every reason and every
// answer.
const Formart Formarten[] = {
    {"Überweisung", UeberweisungDruckenUndBuchen, &Zahlungsformular::EBetrag, "Quendar - Überweisungsdrucker"},
    {"Verrechnungsscheck", VerrechnungsscheckDruckenUndBuchen, &Zahlungsformular::xEBetrag,
     "Quendar. - Überweisungsdrucker"},
    {"Euroscheck", EuroscheckDruckenUndBuchen, &Zahlungsformular::EBetragE, "Quendar - Euroscheckdrucker"},
};

// An open account "giro.vrd" with its start balance, an executed booking and holder data.
struct Konto {
    Testumgebung t;
    // Refers into `t`, so it must stay declared after `t`: members are initialised in declaration
    // order.
    Programmzustand& z = t.zustand;
    // Depends on `t.verzeichnis`, which is why it also comes after `t`.
    std::string giro = t.verzeichnis.datei("giro.vrd");
    Zahlungsformular f;
    std::ostringstream druck;
    // Binds to `druck` at construction, so `druck` must be declared first; the tests read the
    // print commands back from `druck.str()`.
    DruckListe liste{druck};

    // `registryKaputt`: the settings store is damaged before anything uses it.
    explicit Konto(bool registryKaputt = false) {
        // Overwrites the settings file with 4096 identical bytes before the window is shown, so
        // even showing it already meets the damaged store.
        if (registryKaputt) Schreiben(t.registry.datei().string(), std::vector<std::uint8_t>(4096, 0x5a));
        // Amounts are in ten-thousandths: 1000000 is 100,00 and 50000 is 5,00, so the executed
        // balance is 950000, as the account-data test expects.
        TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 1000000, '+', 1960, 1),
                          Satz(SatzGetaetigt, Tag(2026, 12, 1), 50000, '-', 2026, 5, "Bäcker")});
        // The file is saved before Kontodatei is set, so it starts with exactly these two records;
        // every "2u" file count below relies on that.
        KontodateiSpeichern(z, giro);
        z.Kontodatei = giro;
        z.einstellungen.Kontoinhaber = "Anna Muster";
        z.einstellungen.Kontonummer = "4711";
        z.einstellungen.Bankleitzahl = "12345678";
        z.einstellungen.AusstellOrt = "Musterstadt";
        // Showing comes before the assignments below, so they replace whatever showing put into
        // these fields; it also sets the Euro cheque date to the test clock's day.
        ZahlungsfensterZeigen(z, t.umgebung, f);
        // These fields belong to the transfer form.
        f.EEmpfaenger = "Max";
        f.EKontonr = "99";
        f.EBLZ = "25010030";
        f.EBank = "VB Nord";
        f.EBetrag = "12,50";
        f.EVerwendung1 = "Miete";
        // These fields belong to the crossed cheque, with its recipient split over several lines.
        f.xEBetrag = "7";
        f.EEmpfaenger1 = "Max";
        f.EEmpfaenger2 = "Muster";
        // These fields belong to the Euro cheque.
        f.EBetragE = "3";
        f.EEmpfaengerE = "Tankstelle";
    }

    // Counts records read back from the file rather than from the table in memory, so only what
    // was written counts.
    std::size_t SaetzeImKonto() const { return SaetzeDerDatei(giro).size(); }
    // Returns one subkey name per remembered recipient under the given key.
    std::vector<std::string> Gemerkt(const char* schluessel) { return t.registry.unterschluessel(schluessel); }
    std::string Wert(const std::string& schluessel, const char* name) {
        auto w = t.registry.lesen(schluessel, name);
        // A missing value yields "<fehlt>", so an absent value fails a comparison with "" instead
        // of matching it.
        return w ? w->text : "<fehlt>";
    }
};

TEST(Zahlungsverkehr, UeberweisungDruckenBuchenEmpfaengerMerkenVorlageSpeichern) {
    Konto k;
    // Also asks for the transfer to be saved as a template, so the template checks at the end
    // apply.
    k.f.CBUeberwSave = true;
    const Formulardruck r = UeberweisungDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
    EXPECT_TRUE(r.gedruckt);
    EXPECT_TRUE(r.gebucht);
    EXPECT_TRUE(r.empfaengerGemerkt);
    // With a valid amount and room in the table, no question is asked.
    EXPECT_TRUE(k.t.plattform.fragen.empty());
    // The print list has one command per line, with tab-separated fields; the amount is printed
    // framed in asterisks.
    EXPECT_NE(k.druck.str().find("TEXT\t850\t-381\tlinks\t*12,50*"), std::string::npos) << k.druck.str();

    // The planned booking, in the table and in the file.
    ASSERT_EQ(k.z.Anzahl, 3);
    // The planned booking is appended after the two records the constructor saved, so it is the
    // third.
    const auto saetze = SaetzeDerDatei(k.giro);
    ASSERT_EQ(saetze.size(), 3u);
    const TBuchung& b = saetze[2];
    EXPECT_EQ(b.Satzart, SatzGeplant);
    EXPECT_EQ(b.Wertdatum, k.t.uhr.jetzt());
    // Record texts are Windows-1252 and are converted before they are compared with UTF-8.
    EXPECT_EQ(Cp1252ZuUtf8(b.Buchungsart.text()), "ÜB");
    EXPECT_EQ(b.Absender.text(), "Max");
    // The expected text matches the purpose lines joined by single spaces, the empty second line
    // included.
    EXPECT_EQ(b.Verwendungszweck.text(), "Miete ");
    EXPECT_EQ(b.SollHaben, '-');
    // "12,50" in ten-thousandths is 125000.
    EXPECT_EQ(b.Betrag, 125000);

    // A recipient's key is the list key plus a backslash and the name, so the name itself becomes
    // a key path element.
    const std::string max = std::string(UeberweisungsempfaengerSchluessel) + "\\Max";
    EXPECT_EQ(k.Wert(max, "Kontonr"), "99");
    EXPECT_EQ(k.Wert(max, "BLZ"), "25010030");
    EXPECT_EQ(k.Wert(max, "Institut"), "VB Nord");

    const auto vorlagen = VorlagenLesen(Vorlagendatei(k.giro));
    ASSERT_EQ(vorlagen.size(), 1u);
    // 20 is the form number that showing the window selects.
    EXPECT_EQ(vorlagen[0].Formularnummer, 20);
    EXPECT_EQ(vorlagen[0].Empfaenger.text(), "Max");
    EXPECT_EQ(vorlagen[0].BetragText.text(), "12,50");
    ASSERT_TRUE(r.vorlagen);
    // The result carries the templates exactly as they were read back from the file.
    EXPECT_EQ(*r.vorlagen, vorlagen);
}

TEST(Zahlungsverkehr, SchecksDruckenUndBuchen) {
    Konto k;
    k.f.xEDMEUR = "EUR";
    // The cheque amount "7" is in EUR; at a rate of 2 it is booked as 14,00, that is 140000.
    k.z.einstellungen.Eurokurs = 2;
    // The crossed cheque takes its value date from this field.
    k.f.EDatum = "15.12.2026";
    const Formulardruck v = VerrechnungsscheckDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
    EXPECT_TRUE(v.gedruckt && v.gebucht && v.empfaengerGemerkt);
    const Formulardruck e = EuroscheckDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
    EXPECT_TRUE(e.gedruckt && e.gebucht);
    EXPECT_FALSE(e.empfaengerGemerkt);  // Euro cheque recipients are not remembered

    const auto saetze = SaetzeDerDatei(k.giro);
    ASSERT_EQ(saetze.size(), 4u);
    // The four recipient lines are "Max", "Muster" and two empty ones; joined by single spaces
    // they give the two trailing spaces.
    EXPECT_EQ(saetze[2].Absender.text(), "Max Muster  ");
    EXPECT_EQ(saetze[2].Wertdatum, Tag(2026, 12, 15));
    EXPECT_EQ(saetze[2].Betrag, 140000);
    EXPECT_EQ(saetze[2].Buchungsart.text(), "Scheck");
    EXPECT_EQ(saetze[3].Absender.text(), "Tankstelle");
    // "3" becomes 30000 with no rate applied, although the rate is 2.
    EXPECT_EQ(saetze[3].Betrag, 30000);
    EXPECT_EQ(saetze[3].Wertdatum, Tag(2026, 12, 12));  // EDatumE: today from showing the window

    const std::string max = std::string(ScheckempfaengerSchluessel) + "\\Max";
    EXPECT_EQ(k.Wert(max, "Empfaenger2"), "Muster");
    // The empty third line is stored as an empty value; an absent value would give "<fehlt>".
    EXPECT_EQ(k.Wert(max, "Empfaenger3"), "");
    // No transfer was printed in this test, so the transfer list stays empty.
    EXPECT_EQ(k.Gemerkt(UeberweisungsempfaengerSchluessel), std::vector<std::string>{});
}

// An amount that is no number or a full table: the question comes before anything is printed.
TEST(Zahlungsverkehr, NichtBuchbarFragtVorDemDruck) {
    // Each reason gives the setup that makes a form unbookable and the text the question must
    // start with.
    struct Grund {
        const char* name;
        std::function<void(Konto&, const Formart&)> herstellen;
        const char* text;
    };
    const Grund gruende[] = {
        {"leerer Betrag", [](Konto& k, const Formart& a) { k.f.*a.betrag = ""; }, "Es ist kein Betrag eingetragen"},
        {"keine Zahl", [](Konto& k, const Formart& a) { k.f.*a.betrag = "12,50 EUR"; },
         "„12,50 EUR“ ist kein gültiger Betrag"},
        {"volle Tabelle",
         [](Konto& k, const Formart&) {
             // MaxBuchungen records leave no room for the planned booking.
             std::vector<TBuchung> voll(MaxBuchungen, Satz(SatzGeplant, Tag(2026, 1, 1), 100));
             TabelleSetzen(k.z, voll);
         },
         "Die Buchungstabelle ist voll"},
    };
    // The loops cover 3 forms × 3 reasons × 2 answers, 18 cases in all, each with a fresh Konto.
    for (const Formart& a : Formarten) {
        for (const Grund& g : gruende) {
            for (bool ja : {false, true}) {
                SCOPED_TRACE(std::string(a.name) + ", " + g.name + (ja ? ", Ja" : ", Nein"));
                Konto k;
                k.f.CBUeberwSave = true;
                g.herstellen(k, a);
                // The count is taken after the setup, because the full-table case changes it.
                const std::uint16_t anzahl = k.z.Anzahl;
                // Scripts the answer to the one question the form is expected to ask.
                k.t.plattform.antworten = {ja};
                const Formulardruck r = a.drucken(k.z, k.t.umgebung, k.f, k.liste);

                ASSERT_EQ(k.t.plattform.fragen.size(), 1u);
                const std::string& frage = k.t.plattform.fragen[0];
                // An `rfind` at position 0 that returns 0 means the question starts with the
                // expected text.
                EXPECT_EQ(frage.rfind(g.text, 0), 0u) << frage;
                EXPECT_NE(frage.find("Wollen Sie das Formular trotzdem drucken?"), std::string::npos) << frage;
                EXPECT_EQ(r.gedruckt, ja);
                // Something is printed only when the answer is yes.
                EXPECT_EQ(k.druck.str().empty(), !ja);
                if (ja) {
                    EXPECT_NE(k.druck.str().find(a.titel), std::string::npos);
                }
                EXPECT_FALSE(r.gebucht);
                EXPECT_FALSE(r.empfaengerGemerkt);
                // Whatever the answer, nothing is booked, remembered or saved; the full-table case
                // replaced only the table in memory, so the file still holds 2 records.
                EXPECT_EQ(k.z.Anzahl, anzahl);
                EXPECT_EQ(k.SaetzeImKonto(), 2u);
                EXPECT_TRUE(k.Gemerkt(UeberweisungsempfaengerSchluessel).empty());
                EXPECT_TRUE(k.Gemerkt(ScheckempfaengerSchluessel).empty());
                EXPECT_FALSE(std::filesystem::exists(Vorlagendatei(k.giro)));
            }
        }
    }
}

// The same three forms in steps, as a print preview uses them.
struct Formschritte {
    const char* name;
    // Checks the form, asks the question if needed, and returns how much may happen, with nothing
    // booked yet.
    Druckfreigabe (*freigeben)(Programmzustand&, Umgebung&, const Zahlungsformular&);
    // Draws the page from const state and form, so drawing it leaves nothing behind.
    void (*seite)(const Programmzustand&, const Zahlungsformular&, Druckflaeche&);
    // Books and remembers after the print, as far as the release allows.
    Formulardruck (*gedruckt)(Programmzustand&, Umgebung&, Zahlungsformular&, const Druckfreigabe&);
    std::string Zahlungsformular::*betrag;
    const char* gemerkt;  // the key of its remembered recipients, if any
};
const Formschritte Schritte[] = {
    {"Überweisung", UeberweisungFreigeben, UeberweisungSeite, UeberweisungGedruckt, &Zahlungsformular::EBetrag,
     UeberweisungsempfaengerSchluessel},
    {"Verrechnungsscheck", VerrechnungsscheckFreigeben, VerrechnungsscheckSeite, VerrechnungsscheckGedruckt,
     &Zahlungsformular::xEBetrag, ScheckempfaengerSchluessel},
    {"Euroscheck", EuroscheckFreigeben, EuroscheckSeite, EuroscheckGedruckt, &Zahlungsformular::EBetragE, nullptr},
};

// A preview draws the page as often as it likes; only the page that went out is booked.
TEST(Zahlungsverkehr, InSchrittenGebuchtWirdErstNachDemDruck) {
    for (const Formschritte& s : Schritte) {
        SCOPED_TRACE(s.name);
        Konto k;
        k.f.CBUeberwSave = true;
        // With a valid amount the release is the full one and no question is asked.
        const Druckfreigabe g = s.freigeben(k.z, k.t.umgebung, k.f);
        EXPECT_EQ(g.umfang, Druckumfang::DruckenUndBuchen);
        EXPECT_TRUE(k.t.plattform.fragen.empty());
        // The page is drawn twice, as a preview may, and still nothing is booked, remembered or
        // saved.
        s.seite(k.z, k.f, k.liste);
        s.seite(k.z, k.f, k.liste);
        EXPECT_EQ(k.z.Anzahl, 2);
        EXPECT_EQ(k.SaetzeImKonto(), 2u);
        EXPECT_TRUE(k.Gemerkt(UeberweisungsempfaengerSchluessel).empty());
        EXPECT_TRUE(k.Gemerkt(ScheckempfaengerSchluessel).empty());
        EXPECT_FALSE(std::filesystem::exists(Vorlagendatei(k.giro)));

        const Formulardruck r = s.gedruckt(k.z, k.t.umgebung, k.f, g);
        EXPECT_TRUE(r.gedruckt && r.gebucht);
        EXPECT_EQ(k.SaetzeImKonto(), 3u);
        if (s.gemerkt) {
            EXPECT_EQ(k.Gemerkt(s.gemerkt).size(), 1u);
        }
        // The key pointer is compared with the transfer constant, so although every row sets
        // CBUeberwSave, only the transfer row expects the template file.
        EXPECT_EQ(std::filesystem::exists(Vorlagendatei(k.giro)), s.gemerkt == UeberweisungsempfaengerSchluessel);
    }
}

TEST(Zahlungsverkehr, InSchrittenNurGedrucktOderAbgelehnt) {
    for (const Formschritte& s : Schritte) {
        for (bool ja : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (ja ? ", Ja" : ", Nein"));
            Konto k;
            // "zehn" is not a valid amount, so releasing asks the question.
            k.f.*s.betrag = "zehn";
            k.t.plattform.antworten = {ja};
            const Druckfreigabe g = s.freigeben(k.z, k.t.umgebung, k.f);
            ASSERT_EQ(k.t.plattform.fragen.size(), 1u);
            // Yes allows printing only; no allows nothing.
            EXPECT_EQ(g.umfang, ja ? Druckumfang::NurDrucken : Druckumfang::Nichts);
            // When nothing is released, the printed step is not called at all.
            if (!ja) continue;
            const Formulardruck r = s.gedruckt(k.z, k.t.umgebung, k.f, g);
            EXPECT_TRUE(r.gedruckt);
            EXPECT_FALSE(r.gebucht || r.empfaengerGemerkt);
            EXPECT_EQ(k.SaetzeImKonto(), 2u);
        }
    }
}

TEST(Zahlungsverkehr, GemerkteEmpfaengerKommenInDieListenUndZurueck) {
    Konto k;
    // Remembers "Max" as a transfer recipient, from the constructor's fields.
    UeberweisungDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
    k.f.EEmpfaenger1 = "Ida";
    k.f.EEmpfaenger2 = "Iris";
    k.f.EEmpfaenger3 = "Inge";
    // Remembers "Ida" with her further lines as a cheque recipient.
    VerrechnungsscheckDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
    k.f.EEmpfaenger = "Bert";
    // Only the name changes, so "Bert" is remembered with Max's account data.
    UeberweisungDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);

    Zahlungsformular f;
    // A fresh form, so the lists come only from what was remembered.
    ZahlungsfensterZeigen(k.z, k.t.umgebung, f);
    // "Bert" comes before "Max" although he was remembered later, so the list is not kept in the
    // order of remembering.
    EXPECT_EQ(f.EEmpfaengerListe, (std::vector<std::string>{"Bert", "Max"}));
    EXPECT_EQ(f.EEmpfaenger1Liste, std::vector<std::string>{"Ida"});

    f.EEmpfaenger = "Max";
    // Choosing a remembered name fills its account fields.
    UeberweisungsempfaengerWaehlen(k.z, k.t.umgebung, f);
    EXPECT_EQ(f.EKontonr, "99");
    EXPECT_EQ(f.EBLZ, "25010030");
    EXPECT_EQ(f.EBank, "VB Nord");
    // A name not remembered empties what belonged to the one before.
    f.EEmpfaenger = "Neu";
    UeberweisungsempfaengerWaehlen(k.z, k.t.umgebung, f);
    EXPECT_EQ(f.EKontonr, "");
    EXPECT_EQ(f.EBank, "");

    f.EEmpfaenger1 = "Ida";
    ScheckempfaengerWaehlen(k.z, k.t.umgebung, f);
    EXPECT_EQ(f.EEmpfaenger2, "Iris");
    // The remembered further lines come back in their own fields.
    EXPECT_EQ(f.EEmpfaenger3, "Inge");
    EXPECT_EQ(f.EEmpfaenger4, "");
    EXPECT_TRUE(k.t.plattform.fehler.empty());
    EXPECT_TRUE(k.t.plattform.meldungen.empty());
}

// Leaving the name field after correcting the name keeps what was typed below it.
TEST(Zahlungsverkehr, NameVerlassenHoltNurGemerkteEmpfaenger) {
    Konto k;
    UeberweisungDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
    VerrechnungsscheckDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
    Zahlungsformular f;
    ZahlungsfensterZeigen(k.z, k.t.umgebung, f);
    f.EEmpfaenger = "Maxi";
    f.EKontonr = "1";
    f.EEmpfaenger1 = "Maxi";
    f.EEmpfaenger2 = "Meier";
    // Leaving the field with an unknown name keeps what was typed, unlike choosing one, which
    // empties the fields.
    UeberweisungsempfaengerVerlassen(k.z, k.t.umgebung, f);
    ScheckempfaengerVerlassen(k.z, k.t.umgebung, f);
    EXPECT_EQ(f.EKontonr, "1");
    EXPECT_EQ(f.EEmpfaenger2, "Meier");
    // With a remembered name, leaving the field fills in that recipient's data.
    f.EEmpfaenger = f.EEmpfaenger1 = "Max";
    UeberweisungsempfaengerVerlassen(k.z, k.t.umgebung, f);
    ScheckempfaengerVerlassen(k.z, k.t.umgebung, f);
    EXPECT_EQ(f.EKontonr, "99");
    EXPECT_EQ(f.EBank, "VB Nord");
    EXPECT_EQ(f.EEmpfaenger2, "Muster");
}

TEST(Zahlungsverkehr, NameOhneZeichenOderMitRueckstrichWirdNichtGemerkt) {
    // Names that are empty, only spaces, or contain a backslash are tested; a backslash would
    // split the key path built from the name.
    for (const char* name : {"", "  ", "Meier\\Sohn"}) {
        for (bool scheck : {false, true}) {
            SCOPED_TRACE(std::string("„") + name + "“" + (scheck ? " Scheck" : " Überweisung"));
            Konto k;
            (scheck ? k.f.EEmpfaenger1 : k.f.EEmpfaenger) = name;
            const Formulardruck r = scheck ? VerrechnungsscheckDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste)
                                           : UeberweisungDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
            // Refusing to remember the name does not stop the booking.
            EXPECT_TRUE(r.gebucht);
            EXPECT_FALSE(r.empfaengerGemerkt);
            ASSERT_EQ(k.t.plattform.meldungen.size(), 1u);
            EXPECT_EQ(k.t.plattform.meldungen[0].rfind("Der Empfänger", 0), 0u) << k.t.plattform.meldungen[0];
            EXPECT_NE(k.t.plattform.meldungen[0].find("nicht gemerkt"), std::string::npos);
            const char* schluessel = scheck ? ScheckempfaengerSchluessel : UeberweisungsempfaengerSchluessel;
            EXPECT_TRUE(k.Gemerkt(schluessel).empty());
            // No values are left under the list key either.
            EXPECT_TRUE(k.t.registry.werte(schluessel).empty());
        }
    }
}

TEST(Zahlungsverkehr, BeschaedigteEinstellungenMeldenIhreNummernUndGebuchtWirdTrotzdem) {
    Konto k(true);
    // Collects the error numbers, checks every error text's prefix, and clears the list so each
    // step sees only its own errors.
    auto nummern = [&] {
        std::vector<int> n;
        for (const auto& f : k.t.plattform.fehler) {
            n.push_back(f.nummer);
            EXPECT_EQ(f.text.rfind("Registry-Fehler\n\n", 0), 0u) << f.text;
        }
        k.t.plattform.fehler.clear();
        return n;
    };
    EXPECT_EQ(nummern(), (std::vector<int>{26588, 26589}));  // listing both on showing

    const Formulardruck u = UeberweisungDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
    EXPECT_TRUE(u.gebucht);
    // Remembering the transfer recipient fails with one error, but the booking goes through.
    EXPECT_EQ(nummern(), std::vector<int>{26586});
    const Formulardruck v = VerrechnungsscheckDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
    EXPECT_TRUE(v.gebucht);  // remembering fails before the booking, which still follows
    EXPECT_EQ(nummern(), std::vector<int>{26587});
    // Two records from the constructor and one from each booking.
    EXPECT_EQ(k.SaetzeImKonto(), 4u);

    UeberweisungsempfaengerWaehlen(k.z, k.t.umgebung, k.f);
    ScheckempfaengerWaehlen(k.z, k.t.umgebung, k.f);
    // Each choose call reports one error of its own.
    EXPECT_EQ(nummern(), (std::vector<int>{26586, 26581}));
    EXPECT_EQ(k.f.EKontonr, "99");  // what could not be read leaves the fields as they were
    EXPECT_EQ(k.f.EEmpfaenger2, "Muster");
}

TEST(Zahlungsverkehr, KontodateiNichtBeschreibbarGedrucktAberNichtGebucht) {
    Konto k;
    // The path lies in a directory that does not exist, so the booking cannot be written.
    k.z.Kontodatei = k.t.verzeichnis.datei("fehlt/giro.vrd");
    try {
        UeberweisungDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
        // Reached only if no exception was thrown.
        FAIL() << "keine Ausnahme";
    } catch (const DateiFehler& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Das Formular ist gedruckt, aber nicht als geplante Buchung", 0), 0u)
            << e.what();
    }
    // The form was printed before the write failed.
    EXPECT_FALSE(k.druck.str().empty());
    // The table keeps its two records when the write fails.
    EXPECT_EQ(k.z.Anzahl, 2);
    EXPECT_TRUE(k.Gemerkt(UeberweisungsempfaengerSchluessel).empty());
}

TEST(Zahlungsverkehr, VorlageNichtSpeicherbarWirdGemeldetDieBuchungBleibt) {
    Konto k;
    std::filesystem::create_directory(Vorlagendatei(k.giro));  // the template file cannot be read
    k.f.CBUeberwSave = true;
    const Formulardruck r = UeberweisungDruckenUndBuchen(k.z, k.t.umgebung, k.f, k.liste);
    // A template that cannot be saved does not undo the booking or the remembered recipient.
    EXPECT_TRUE(r.gebucht && r.empfaengerGemerkt);
    // No templates are returned when saving them failed.
    EXPECT_FALSE(r.vorlagen);
    ASSERT_EQ(k.t.plattform.allgemeineFehler.size(), 1u);
    EXPECT_EQ(k.t.plattform.allgemeineFehler[0].rfind("Die Überweisung ist gedruckt und gebucht, aber nicht als "
                                                     "Vorlage gespeichert:",
                                                     0),
              0u);
    EXPECT_EQ(k.SaetzeImKonto(), 3u);
}

TEST(Zahlungsverkehr, FormularnummerBestimmtDieEinstellung20) {
    Konto k;
    // Choosing form number 24 clears the 20 flag both in the state and in the settings.
    FormularnummerWaehlen(k.z, k.t.umgebung, k.f, 24);
    EXPECT_FALSE(k.z.RB20);
    EXPECT_FALSE(k.z.einstellungen.Wert20);
    EinstellungenSchreiben(k.z, k.t.registry, k.t.plattform);
    // The flag is stored as the number 0 under the account's key, in a value named "20".
    EXPECT_EQ(k.t.registry.lesen(KontoSchluessel(k.giro), "20"), Registrywert::Zahl(0));
    // Reading the settings selects 24; showing the window selects 20 again.
    ZahlungsfensterZeigen(k.z, k.t.umgebung, k.f);
    EXPECT_EQ(k.f.Formularnummer, 20);
    EXPECT_TRUE(k.z.RB20);
    // Showing the window also resets which transfer fields are visible.
    EXPECT_EQ(k.f.sichtbar, UeberweisungSichtbar{});
}

// Fills the six account-holder fields of the dialog with values that differ from the
// constructor's.
void KontodatenEintippen(Zahlungsformular& f) {
    f.EKontoinhaber = "Berta Beispiel";
    f.EKontonummer = "0815";
    f.EBankleitzahl = "25010030";
    f.EInstitut = "VB Nord";
    f.EeigenerOrt = "Nordstadt";
    f.EKontobezeichnung = "Haushaltskonto";
}

TEST(Zahlungsverkehr, KontodatenSpeichernInEinstellungenFormularenUndVerzeichnis) {
    Konto k;
    KontodatenEintippen(k.f);
    // Speicherergebnis converts to true when everything was saved.
    EXPECT_TRUE(KontodatenSpeichern(k.z, k.t.umgebung, k.f));

    const std::string konto = KontoSchluessel(k.giro);
    EXPECT_EQ(k.Wert(konto, "Kontoinhaber"), "Berta Beispiel");
    EXPECT_EQ(k.Wert(konto, "Kontonummer"), "0815");
    EXPECT_EQ(k.Wert(konto, "Bankleitzahl"), "25010030");
    EXPECT_EQ(k.Wert(konto, "Institut"), "VB Nord");
    EXPECT_EQ(k.Wert(konto, "Kontobezeichnung"), "Haushaltskonto");
    // The issuing place is stored under the main key, not the account's.
    EXPECT_EQ(k.Wert(HauptSchluessel, "AusstellOrt"), "Nordstadt");

    const Einstellungen& e = k.z.einstellungen;
    EXPECT_EQ(e.Kontoinhaber, "Berta Beispiel");
    EXPECT_EQ(e.AusstellOrt, "Nordstadt");
    EXPECT_EQ(e.Kontobezeichnung, "Haushaltskonto");
    // The forms take the new data at once.
    EXPECT_EQ(k.f.EAuftraggeber, "Berta Beispiel");
    EXPECT_EQ(k.f.EEigeneKontonr, "0815");
    EXPECT_EQ(k.f.EAuftraggeberBLZ, "25010030");
    EXPECT_EQ(k.f.EAuftraggeberBank, "VB Nord");
    EXPECT_EQ(k.f.EOrt, "Nordstadt");
    // Both the transfer place and the Euro cheque place take the new place.
    EXPECT_EQ(k.f.EOrtE, "Nordstadt");

    // The directory holds the executed balance: start 100,00 less the executed 5,00.
    const auto v = KontenLaden(k.t.umgebung.pfade.kontenverzeichnis());
    ASSERT_EQ(v.KontenTabelle.size(), 1u);
    EXPECT_EQ(v.KontenTabelle[0].Dateiname.text(), k.giro);
    EXPECT_EQ(v.KontenTabelle[0].Kontonummer.text(), "0815");
    EXPECT_EQ(v.KontenTabelle[0].Kontobezeichnung.text(), "Haushaltskonto");
    EXPECT_EQ(v.KontenTabelle[0].Kontostand, 950000);
}

TEST(Zahlungsverkehr, KontodatenBeiBeschaedigtenEinstellungenGeltenFuerDiesenLauf) {
    Konto k(true);
    KontodatenEintippen(k.f);
    const Speicherergebnis erg = KontodatenSpeichern(k.z, k.t.umgebung, k.f);
    // With the damaged store, saving reports failure.
    EXPECT_FALSE(erg);
    // The reason names the settings file that could not be written.
    EXPECT_NE(erg.grund.find(k.t.registry.datei().string()), std::string::npos) << erg.grund;
    // The new data still holds in memory and on the forms for this run.
    EXPECT_EQ(k.z.einstellungen.Kontoinhaber, "Berta Beispiel");
    EXPECT_EQ(k.f.EAuftraggeber, "Berta Beispiel");
    // The account directory is still written, with the one account.
    EXPECT_EQ(KontenLaden(k.t.umgebung.pfade.kontenverzeichnis()).KontenTabelle.size(), 1u);
}

}  // namespace
}  // namespace verdalo
