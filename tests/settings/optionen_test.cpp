/*
 * Tests the conversion behind the options dialog without any widgets. OptionenLaden turns
 * Einstellungen into Optionenfelder, the texts and button states the dialog shows.
 * OptionenUebernehmen parses them back into Einstellungen, collecting errors in step order and
 * setting schliessen and passwortVerschieden. A load-then-take round trip from settings that
 * differ from every default must rebuild them all. An invalid number keeps its old setting while
 * the other steps still run. Sort key mapping and the value-date-only rule without statement data
 * are checked through SortierungWaehlbar and SortierungNachUmschalten.
 */
#include "settings/optionen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basis/zeichensatz.h"
#include "settings/einstellungen.h"
#include "settings/passwort.h"

namespace verdalo {
namespace {

using E = Einstellungen;

// Hashing is slow on purpose: once for the whole file.
const std::string& GeheimHash() {
    // A function-local static is computed on the first call only and then shared by every test in
    // the file.
    static const std::string hash = PasswortHashen("GEHEIM");
    return hash;
}

// Settings that differ from every default, so a field that is not carried shows.
Einstellungen Abweichend() {
    E e;
    e.Tab1ZeiAbst = 21;
    e.Tab2ZeiAbst = 24;
    e.StartB = 7;
    e.KorrV = -12;
    e.KorrH = 35;
    e.StatusAN = false;
    e.SummeGan = false;
    e.SummeZan = false;
    e.Autospeichern = true;
    // The hash is set so the round trip can show it survives, although the fields never carry it.
    e.Passworthash = GeheimHash();
    e.Zinsen = 1.25;
    e.Sollzinsen = 12.5;
    e.Eurokurs = 13.7603;
    e.Waehrung = "ATS";
    e.Sort1 = false;
    e.Sort2 = false;
    e.SortBy = "ad";
    e.BuchungsdatAn = true;
    e.AuszugsdatAn = true;
    e.SummeB = false;
    e.SummeBD = false;
    e.TabGepan = false;
    return e;
}

// Member pointers of different types cannot share one braced list, so each field type gets its own
// loop. The double fields use EXPECT_DOUBLE_EQ.
void ErwarteGleicheOptionen(const E& a, const E& b) {
    for (auto feld : {&E::Tab1ZeiAbst, &E::Tab2ZeiAbst, &E::StartB, &E::KorrV, &E::KorrH})
        EXPECT_EQ(a.*feld, b.*feld);
    for (auto feld : {&E::StatusAN, &E::SummeGan, &E::SummeZan, &E::Autospeichern, &E::Sort1,
                      &E::Sort2, &E::BuchungsdatAn, &E::AuszugsdatAn, &E::SummeB, &E::SummeBD,
                      &E::TabGepan})
        EXPECT_EQ(a.*feld, b.*feld);
    for (auto feld : {&E::Zinsen, &E::Sollzinsen, &E::Eurokurs}) EXPECT_DOUBLE_EQ(a.*feld, b.*feld);
    for (auto feld : {&E::Waehrung, &E::SortBy, &E::Tabellenformat, &E::Passworthash})
        EXPECT_EQ(a.*feld, b.*feld);
}

TEST(OptionenLaden, ZeigtZahlenDeutschMitFesterStellenzahl) {
    Optionenfelder f = OptionenLaden(Abweichend());
    EXPECT_EQ(f.EZinsen, "1,25");
    // Both interest rates show two decimals and the rate six, all with a decimal comma.
    EXPECT_EQ(f.ESollzinsen, "12,50");
    EXPECT_EQ(f.EEurokurs, "13,760300");
    EXPECT_EQ(f.EWaehrung, "ATS");
    EXPECT_EQ(f.EStartbild, "7");
    EXPECT_EQ(f.EHorKorr, "35");
    EXPECT_EQ(f.EVerKorr, "-12");
    EXPECT_EQ(f.EZeilenabGet, "21");
    EXPECT_EQ(f.EZeilenabGep, "24");
    // Only a hash is stored: the fields cannot show the password and stay empty.
    EXPECT_EQ(f.EPW1, "");
    EXPECT_EQ(f.EPW2, "");
    EXPECT_TRUE(f.RBPWan);
    EXPECT_FALSE(f.RBSortGetAuf);
    EXPECT_EQ(f.sortierung, Sortierschluessel::Auszugsdatum);

    // Default settings give "1,955830", "2,00" and "9,00".
    Optionenfelder standard = OptionenLaden(E{});
    EXPECT_EQ(standard.EEurokurs, "1,955830");
    EXPECT_EQ(standard.EZinsen, "2,00");
    EXPECT_EQ(standard.ESollzinsen, "9,00");
    EXPECT_EQ(standard.EPW1, "");
}

TEST(OptionenUebernehmen, GeladeneFelderErgebenDieselbenEinstellungen) {
    const E alt = Abweichend();
    E neu;  // defaults: every carried field must change
    neu.Passworthash = alt.Passworthash;  // not carried: the empty fields keep it
    // Taking back unedited loaded fields must give no error, close the dialog and restore every
    // carried field.
    OptionenErgebnis erg = OptionenUebernehmen(OptionenLaden(alt), neu);
    EXPECT_TRUE(erg.fehler.empty());
    EXPECT_TRUE(erg.schliessen);
    EXPECT_FALSE(erg.passwortVerschieden);
    ErwarteGleicheOptionen(neu, alt);
}

TEST(OptionenUebernehmen, SortierungInBeideRichtungen) {
    struct Fall {
        const char* gespeichert;
        Sortierschluessel knopf;
        const char* zurueck;
    };
    const Fall faelle[] = {
        {"normal", Sortierschluessel::Auszugsnummer, "normal"},
        {"ad", Sortierschluessel::Auszugsdatum, "ad"},
        {"wd", Sortierschluessel::Wertdatum, "wd"},
        {"anders", Sortierschluessel::Auszugsnummer, "normal"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.gespeichert);
        E e;
        e.SortBy = fall.gespeichert;
        Optionenfelder f = OptionenLaden(e);
        EXPECT_EQ(f.sortierung, fall.knopf);
        OptionenUebernehmen(f, e);
        EXPECT_EQ(e.SortBy, fall.zurueck);
    }
}

// Each invalid field: its error, its setting unchanged, every other step still done.
TEST(OptionenUebernehmen, UngueltigeZahlMeldetFehlerUndBehaeltAltenWert) {
    struct Fall {
        std::string Optionenfelder::*feld;
        const char* eingabe;
        int nummer;
        const char* text;
        Optionenfeld wo;
    };
    const Fall faelle[] = {
        {&Optionenfelder::EEurokurs, "zwei", 9999, "Ungültiger Betrag: zwei", Optionenfeld::EEurokurs},
        {&Optionenfelder::EEurokurs, "1e999", 9999, "Ungültiger Betrag: 1e999", Optionenfeld::EEurokurs},
        {&Optionenfelder::EEurokurs, "0", 9999, "Ungültiger Betrag: 0", Optionenfeld::EEurokurs},
        {&Optionenfelder::EEurokurs, "-1,95583", 9999, "Ungültiger Betrag: -1,95583", Optionenfeld::EEurokurs},
        {&Optionenfelder::EZinsen, "3.5", 371, "Ungültiger Zinssatz: 3.5", Optionenfeld::EZinsen},
        {&Optionenfelder::ESollzinsen, "", 379999, "Ungültiger Zinssatz: ", Optionenfeld::ESollzinsen},
        {&Optionenfelder::EStartbild, "2,5", 372, "Ungültiger Anzeigedauer: 2,5", Optionenfeld::EStartbild},
        {&Optionenfelder::EHorKorr, "x", 990,
         "Ungültiger Eingabewert: x. Bitte nur ganze Zahlen eingeben!", Optionenfeld::EHorKorr},
        {&Optionenfelder::EVerKorr, "1,5", 991,
         "Ungültiger Eingabewert: 1,5. Bitte nur ganze Zahlen eingeben!", Optionenfeld::EVerKorr},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.text);
        const E alt = Abweichend();
        Optionenfelder f = OptionenLaden(alt);
        // Only one field is broken per case. Waehrung, TabGepan and Tab2ZeiAbst are changed too,
        // to prove the steps around the failure still run.
        f.*fall.feld = fall.eingabe;
        f.EWaehrung = "EUR";
        f.RBTabGepan = true;
        f.EZeilenabGep = "30";
        E e = alt;
        OptionenErgebnis erg = OptionenUebernehmen(f, e);
        ASSERT_EQ(erg.fehler.size(), 1u);
        EXPECT_EQ(erg.fehler[0].nummer, fall.nummer);
        EXPECT_EQ(erg.fehler[0].text, fall.text);
        // feld names the widget whose page the dialog should show for this error.
        EXPECT_EQ(erg.fehler[0].feld, fall.wo);
        EXPECT_FALSE(erg.schliessen);
        // Steps before and after the failing one.
        EXPECT_EQ(e.Waehrung, "EUR");
        EXPECT_TRUE(e.TabGepan);
        EXPECT_EQ(e.Tab2ZeiAbst, 30);
        E erwartet = alt;
        erwartet.Waehrung = "EUR";
        erwartet.TabGepan = true;
        erwartet.Tab2ZeiAbst = 30;
        // Apart from the three changes, the result must equal the old settings, so the failing
        // setting kept its value.
        ErwarteGleicheOptionen(e, erwartet);
    }
}

TEST(OptionenUebernehmen, FehlerInDerReihenfolgeDerSchritte) {
    E e;
    Optionenfelder f = OptionenLaden(e);
    // Fields are broken in reverse order. The numbers below still come out in step order, Eurokurs
    // to EVerKorr, with every error reported.
    f.EVerKorr = "f";
    f.EHorKorr = "e";
    f.EStartbild = "d";
    f.ESollzinsen = "c";
    f.EZinsen = "b";
    f.EEurokurs = "a";
    OptionenErgebnis erg = OptionenUebernehmen(f, e);
    std::vector<int> nummern;
    for (const auto& fe : erg.fehler) nummern.push_back(fe.nummer);
    EXPECT_EQ(nummern, (std::vector<int>{9999, 371, 379999, 372, 990, 991}));
}

TEST(OptionenUebernehmen, GueltigeZahlenInDeutscherSchreibweise) {
    E e;
    Optionenfelder f = OptionenLaden(e);
    f.EEurokurs = "40,3399";
    // Surrounding blanks, a leading plus and negative interest are all accepted.
    f.EZinsen = " 0,5 ";
    f.ESollzinsen = "-1,75";
    f.EStartbild = "0";
    f.EHorKorr = "-20";
    f.EVerKorr = "+15";
    OptionenErgebnis erg = OptionenUebernehmen(f, e);
    EXPECT_TRUE(erg.fehler.empty());
    EXPECT_DOUBLE_EQ(e.Eurokurs, 40.3399);
    EXPECT_DOUBLE_EQ(e.Zinsen, 0.5);
    EXPECT_DOUBLE_EQ(e.Sollzinsen, -1.75);
    EXPECT_EQ(e.StartB, 0);
    EXPECT_EQ(e.KorrH, -20);
    EXPECT_EQ(e.KorrV, 15);
}

TEST(OptionenUebernehmen, UngueltigerZeilenabstandWirdStillschweigend18) {
    struct Fall {
        const char* eingabe;
        std::int32_t ergebnis;
    };
    // Empty text, words and fractions all become 18 with no error, and a valid 25 is kept.
    const Fall faelle[] = {{"", 18}, {"zwölf", 18}, {"16,5", 18}, {"25", 25}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        E e = Abweichend();
        Optionenfelder f = OptionenLaden(e);
        f.EZeilenabGet = fall.eingabe;
        f.EZeilenabGep = fall.eingabe;
        OptionenErgebnis erg = OptionenUebernehmen(f, e);
        EXPECT_TRUE(erg.fehler.empty());
        EXPECT_TRUE(erg.schliessen);
        EXPECT_EQ(e.Tab1ZeiAbst, fall.ergebnis);
        EXPECT_EQ(e.Tab2ZeiAbst, fall.ergebnis);
    }
}

TEST(OptionenUebernehmen, VerschiedenePasswoerterLassenDasAlteUndDenDialogOffen) {
    E e = Abweichend();
    const std::string alt = e.Passworthash;
    Optionenfelder f = OptionenLaden(e);
    f.EPW1 = "NEU";
    f.EPW2 = "NEV";
    // The protection flag is off and the texts differ, yet Autospeichern is still taken. Only the
    // hash is left alone, and no error entry is made.
    f.RBPWan = false;
    f.EWaehrung = "EUR";
    OptionenErgebnis erg = OptionenUebernehmen(f, e);
    EXPECT_TRUE(erg.passwortVerschieden);
    EXPECT_FALSE(erg.schliessen);
    EXPECT_TRUE(erg.fehler.empty());
    EXPECT_EQ(e.Passworthash, alt);
    EXPECT_FALSE(e.Autospeichern);  // the flag is taken before the comparison
    EXPECT_EQ(e.Waehrung, "EUR");
}

TEST(OptionenUebernehmen, GleichePasswoerterWerdenNurAlsHashGespeichert) {
    struct Fall {
        const char* beschreibung;
        std::string Einstellungen::*gespeichert;  // where the old password is
        std::string alt;
        const char* altKlar;
        const char* eingabe;
        const char* richtig;  // accepted afterwards, in other letter case
    };
    const Fall faelle[] = {
        {"neues ersetzt den Hash", &E::Passworthash, GeheimHash(), "GEHEIM", "NEU", "neu"},
        {"neues ersetzt die alte Form", &E::Tabellenformat, PasswortVerwuerfeln("ALT"), "ALT", "A B", "a b"},
        {"leer behält den Hash", &E::Passworthash, GeheimHash(), "GEHEIM", "", "geheim"},
        {"leer behält die alte Form", &E::Tabellenformat, PasswortVerwuerfeln("ALT"), "ALT", "", "alt"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.beschreibung);
        E e = Abweichend();
        // The hash is cleared so each case holds only the form it places.
        e.Passworthash.clear();
        e.*fall.gespeichert = fall.alt;
        const E vorher = e;
        Optionenfelder f = OptionenLaden(e);
        f.EPW1 = f.EPW2 = fall.eingabe;
        OptionenErgebnis erg = OptionenUebernehmen(f, e);
        EXPECT_FALSE(erg.passwortVerschieden);
        EXPECT_TRUE(erg.schliessen);
        EXPECT_TRUE(PasswortRichtig(fall.richtig, e));
        // Empty fields leave both stored forms exactly as before.
        if (std::string(fall.eingabe).empty()) {
            EXPECT_EQ(e.Passworthash, vorher.Passworthash);
            EXPECT_EQ(e.Tabellenformat, vorher.Tabellenformat);
            continue;
        }
        // A new password clears the old form and is stored only as an argon2id hash without the
        // plain text. A longer input and the previous password are both rejected.
        EXPECT_EQ(e.Tabellenformat, "");
        EXPECT_EQ(e.Passworthash.rfind("$argon2id$", 0), 0u) << e.Passworthash;
        EXPECT_EQ(e.Passworthash.find(fall.eingabe), std::string::npos);
        EXPECT_FALSE(PasswortRichtig(std::string(fall.richtig) + "x", e));
        EXPECT_FALSE(PasswortRichtig(fall.altKlar, e));
    }
}

TEST(Sortierung, OhneAuszugsdatenNurNachWertdatum) {
    using S = Sortierschluessel;
    for (S s : {S::Auszugsnummer, S::Auszugsdatum, S::Wertdatum}) {
        EXPECT_TRUE(SortierungWaehlbar(s, true));
        // With statement data every key can be chosen; without it only Wertdatum.
        EXPECT_EQ(SortierungWaehlbar(s, false), s == S::Wertdatum);
    }
    // Switching statement data off selects Wertdatum, switching it on selects Auszugsnummer.
    EXPECT_EQ(SortierungNachUmschalten(false), S::Wertdatum);
    EXPECT_EQ(SortierungNachUmschalten(true), S::Auszugsnummer);
}

}  // namespace
}  // namespace verdalo
