/*
 * Tests the program-level flows: an all-or-nothing guard that restores the state unless confirmed,
 * a scope that sorts by time for a while, the account file list, the interest precondition, the
 * remembered window size, entering a new booking, and start-up on its own thread before any window
 * exists. Most tests share a Testumgebung, whose registry, recording platform, fixed clock and
 * temporary directory let each flow be run and then checked through the state, the store and the
 * messages it leaves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "basis/fehler.h"
#include "entry/eingabe.h"
#include "ledger/kontodatei.h"
#include "ledger/sortierung.h"
#include "platform/dateisperre.h"
#include "platform/vorgemerkte_meldungen.h"
#include "programm/alles_oder_nichts.h"
#include "programm/einstellungen_zustand.h"
#include "programm/programmlauf.h"
#include "programm/sortierung_auf_zeit.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

TEST(AllesOderNichts, OhneBestaetigungKehrtAllesZurueck) {
    Programmzustand z;
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(2026, 1, 2), 100)});
    z.Kontodatei = "/a.vrd";
    z.einstellungen.LM = 10;
    // A full copy taken before the guard, so the rollback can be compared slot by slot.
    const Programmzustand vorher = z;
    for (auto umfang : {AllesOderNichts::NurTabelle, AllesOderNichts::MitKontowahl}) {
        try {
            AllesOderNichts s(z, umfang);
            // Two rows replace one, so after the rollback slot 2 must be free again, not just
            // hidden by the count.
            TabelleSetzen(z, {Satz(SatzGeplant, Tag(2026, 2, 2), 5), Satz(SatzGeplant, Tag(2026, 3, 2), 6)});
            z.einstellungen.LM = 99;
            z.einstellungen.Waehrung = "EUR";
            z.Kontodatei = "/b.vrd";
            // Leaving the scope by an exception skips bestaetigen, which is the case the guard
            // must undo.
            throw DateiFehler("Platte voll");
        } catch (const DateiFehler&) {
        }
        EXPECT_EQ(z.Anzahl, 1);
        EXPECT_TRUE(z.Buchungen[1] == vorher.Buchungen[1]);
        EXPECT_TRUE(z.Buchungen[2] == FreierSatz());
        EXPECT_EQ(z.einstellungen.LM, 10);
        // Only the account choice scope puts path and settings back.
        EXPECT_EQ(z.Kontodatei, umfang == AllesOderNichts::MitKontowahl ? "/a.vrd" : "/b.vrd");
        // Resets what this pass changed, so the second scope starts from the same inputs as the
        // first.
        z.Kontodatei = "/a.vrd";
        z.einstellungen.Waehrung = "DM";
    }
    {
        // The default scope, confirmed: the change to the count must survive the guard's
        // destruction.
        AllesOderNichts s(z);
        z.Anzahl = 0;
        s.bestaetigen();
    }
    EXPECT_EQ(z.Anzahl, 0);
}

TEST(SortierungAufZeit, SortiertAufsteigendUndStelltDieGespeicherteOrdnungWiederHer) {
    Testumgebung t;
    Programmzustand& z = t.zustand;
    z.Kontodatei = t.verzeichnis.datei("giro.vrd");
    // The settings are put in the store and read back through EinstellungenLesen, not set directly
    // on the state.
    t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(z.Kontodatei));
    t.registry.schreiben(KontoSchluessel(z.Kontodatei), "Sort1", Registrywert::Zahl(0));
    t.registry.schreiben(KontoSchluessel(z.Kontodatei), "SortBy", Registrywert::Zeichenkette("wd"));
    EinstellungenLesen(z, t.registry, t.plattform);
    TabelleSetzen(z, {Satz(SatzGetaetigt, Tag(2026, 1, 1), 1, '+', 2026, 1), Satz(SatzGetaetigt, Tag(2026, 1, 3), 3, '+', 2026, 3),
                      Satz(SatzGetaetigt, Tag(2026, 1, 2), 2, '+', 2026, 2)});
    // Sort1 0 with key "wd" gives a descending order by value date, so the amount 3 (3 Jan) comes
    // first.
    BuchungenSortieren(z, z.einstellungen);
    EXPECT_EQ(z.Buchungen[1].Betrag, 3);  // newest first, as stored
    {
        // Inside the scope the rows run 1 Jan, 2 Jan, 3 Jan, so amounts 1 to 3 in that order.
        SortierungAufZeit zeitweise(z, t.umgebung, true, true);
        EXPECT_EQ(z.Buchungen[1].Betrag, 1);
        EXPECT_EQ(z.Buchungen[3].Betrag, 3);
    }
    // The stored direction is untouched and the descending order returns when the scope ends.
    EXPECT_FALSE(z.einstellungen.Sort1);
    EXPECT_EQ(z.Buchungen[1].Betrag, 3);
    EXPECT_EQ(z.Buchungen[3].Betrag, 1);
}

TEST(Programmlauf, KontenMenueListetKontodateienOhneRuecksichtAufGrossschreibung) {
    TempVerzeichnis v;
    // The names cover an upper-case extension, a hidden file, other extensions and, below, a
    // directory named like an account.
    for (const char* name : {"zins.vrd", "Bar.VRD", "alt.kb", ".versteckt.vrd", "auto.vrd", "notiz.txt"})
        std::ofstream(v.datei(name)) << "";
    std::filesystem::create_directory(v.pfad() / "ordner.vrd");
    // Only regular, non-hidden files ending in .vrd in any case are kept, sorted without regard to
    // case: "auto", "Bar", "zins". A trailing slash on the path is accepted.
    EXPECT_EQ(KontendateienImVerzeichnis(v.pfad().string() + "/"),
              (std::vector<std::string>{"auto.vrd", "Bar.VRD", "zins.vrd"}));
    // A directory that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(KontendateienImVerzeichnis(v.datei("fehlt")).empty());
}

TEST(Programmlauf, KontenMenueHoechstens1001Eintraege) {
    TempVerzeichnis v;
    // Five-digit numbers keep text order equal to number order, k10000 to k11002.
    for (int i = 0; i < 1003; ++i) std::ofstream(v.datei("k" + std::to_string(10000 + i) + ".vrd")) << "";
    auto namen = KontendateienImVerzeichnis(v.pfad().string());
    // Of 1003 files only 1001 are listed, the first in sorted order: the last kept is 10000 + 1000
    // = k11000.
    ASSERT_EQ(namen.size(), 1001u);
    EXPECT_EQ(namen.back(), "k11000.vrd");
}

TEST(Programmlauf, ZinsberechnungBrauchtGetaetigteOderGeplanteBuchungen) {
    Testumgebung t;
    Programmzustand& z = t.zustand;
    EXPECT_FALSE(ZinsberechnungMoeglich(z, t.umgebung, true));  // empty: silent
    // A starting value and a standing order alone are not enough for an interest calculation.
    TabelleSetzen(z, {Satz(SatzStartwert, DatumStartwert, 100), Satz(SatzDauerauftrag, Tag(2026, 1, 1), 5)});
    EXPECT_FALSE(ZinsberechnungMoeglich(z, t.umgebung, false));  // no account open: silent
    EXPECT_TRUE(t.plattform.fehler.empty());
    // The same table with the flag true reports error 348 once.
    EXPECT_FALSE(ZinsberechnungMoeglich(z, t.umgebung, true));
    ASSERT_EQ(t.plattform.fehler.size(), 1u);
    EXPECT_EQ(t.plattform.fehler[0].nummer, 348);
    EXPECT_EQ(t.plattform.fehler[0].text, "Keine Daten eingegeben");
    // One planned booking is enough.
    TabelleSetzen(z, {Satz(SatzGeplant, Tag(2026, 1, 1), 5)});
    EXPECT_TRUE(ZinsberechnungMoeglich(z, t.umgebung, true));
    EXPECT_TRUE(StartwertVorhanden(Kontobuch{}) == false);
}

TEST(Programmlauf, StartUndEndeMerkenDieFenstergroesse) {
    Testumgebung t;
    Fenstergroesse g = ProgrammStarten(t.zustand, t.umgebung);
    EXPECT_EQ(g.breite, 750);
    EXPECT_EQ(g.hoehe, 525);
    // The size given at the end is written through the shared store.
    ProgrammBeenden(t.zustand, t.umgebung, {1000, 700});
    // A fresh state proves the size comes back from the store, not from the old state; the first
    // start gave the default 750 by 525.
    Programmzustand neu;
    g = ProgrammStarten(neu, t.umgebung);
    EXPECT_EQ(g.breite, 1000);
    EXPECT_EQ(g.hoehe, 700);
    EXPECT_TRUE(t.plattform.fehler.empty());
}

TEST(NeueBuchungEingeben, VolleTabelleWirdVorDemMerkenDesAuszugsdatumsGemeldet) {
    Testumgebung t;
    Programmzustand& z = t.zustand;
    z.Kontodatei = t.verzeichnis.datei("giro.vrd");
    // MaxBuchungen rows fill the table completely.
    std::vector<TBuchung> saetze(MaxBuchungen, Satz(SatzGetaetigt, Tag(2020, 1, 1), 100, '+', 2020, 1));
    TabelleSetzen(z, saetze);
    KontodateiSpeichern(z, z.Kontodatei);
    Eingabefelder f = EingabefelderVorbelegen(ModusGetaetigt, z.einstellungen, t.uhr.heute());
    f.EAuszugsnr = "7";
    f.EBetrag = "5";
    auto erg = NeueBuchungEingeben(z, t.umgebung, ModusGetaetigt, f);
    EXPECT_FALSE(erg.hinzugefuegt);
    EXPECT_FALSE(erg.fehler);
    ASSERT_EQ(t.plattform.meldungen.size(), 1u);
    EXPECT_EQ(t.plattform.meldungen[0], TabelleVollMeldung);
    // The value under "20267" stays unwritten, so the full table is found before anything is
    // remembered; a full table gives a message, not an error.
    EXPECT_FALSE(t.registry.lesen(KontoSchluessel(z.Kontodatei), "20267"));
}

TEST(NeueBuchungEingeben, VorbelegungDesDialogsFuehrtZurBuchung) {
    Testumgebung t;
    Programmzustand& z = t.zustand;
    z.Kontodatei = t.verzeichnis.datei("giro.vrd");
    KontodateiSpeichern(z, z.Kontodatei);
    // The dialog fields are prefilled from the settings and the test clock's day.
    Eingabefelder f = EingabefelderVorbelegen(ModusGetaetigt, z.einstellungen, t.uhr.heute());
    f.EAuszugsnr = "7";
    f.EBetrag = "12,50";
    auto erg = NeueBuchungEingeben(z, t.umgebung, ModusGetaetigt, f);
    ASSERT_TRUE(erg.hinzugefuegt) << (erg.fehler ? erg.fehler->text : "");
    EXPECT_EQ(z.Anzahl, 1);
    EXPECT_EQ(z.Buchungen[1].Auszugsjahr, 2026);
    EXPECT_EQ(z.Buchungen[1].Auszugsdatum, Tag(2026, 12, 12));
    EXPECT_EQ(z.Buchungen[1].Wertdatum, Tag(2026, 12, 12));
    // "12,50" is read with a decimal comma and stored as 12.50 × 10000 = 125000.
    EXPECT_EQ(z.Buchungen[1].Betrag, 125000);
    // On success the value the full-table test expects to be missing is written.
    EXPECT_TRUE(t.registry.lesen(KontoSchluessel(z.Kontodatei), "20267"));
}

// Start-up before any window exists, on a thread of its own as the program runs it.
class Vorlauf : public ::testing::Test {
protected:
    Testumgebung t;
    VorgemerkteMeldungen vorgemerkt;
    // The platform is the queue of pending messages, and a zero lock wait makes a held lock fail
    // at once.
    Umgebung ohneFenster{t.registry, vorgemerkt, t.uhr, t.umgebung.pfade, std::chrono::milliseconds(0)};
    std::string giro = t.verzeichnis.datei("giro.vrd");

    // Stores a one-row account as the last account; the flag given as passwort is written to
    // Autospeichern.
    void LetztesKonto(int startB, bool passwort) {
        Programmzustand k;
        // The text is stored with a single-byte umlaut; the grid is expected to show it as
        // "Bäcker".
        TabelleSetzen(k, {Satz(SatzGetaetigt, Tag(2026, 12, 1), 500000, '-', 2026, 1, "B\xE4" "cker")});
        KontodateiSpeichern(k, giro);
        k.einstellungen.StartB = startB;
        k.einstellungen.Autospeichern = passwort;
        EinstellungenSchreiben(k, t.registry, t.plattform);
        t.registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(giro));
        // Examined through today already, so opening books nothing.
        t.registry.schreiben(KontoSchluessel(giro), "LM", Registrywert::Double(Tag(2026, 12, 13)));
    }
    // get blocks until the start thread is done, so the test never reads t.zustand while that
    // thread writes it.
    Startvorlauf Nebenher(Startkonto konto = Startkonto::Letztes) {
        return std::async(std::launch::async, [this, konto] { return StartOhneFenster(t.zustand, ohneFenster, konto); })
            .get();
    }
};

// The start window may ask for the password: until it has closed, the account is neither
// read nor locked.
TEST_F(Vorlauf, OeffnetDasLetzteKontoNurWennKeinStartfensterKommt) {
    struct Fall {
        int startB;
        bool passwort;
        bool geoeffnet;
    };
    // Opened only for StartB 0 without the passwort flag; StartB 3 or the flag make the start
    // window come first.
    for (const Fall f : {Fall{0, false, true}, Fall{3, false, false}, Fall{0, true, false}}) {
        SCOPED_TRACE("StartB " + std::to_string(f.startB) + (f.passwort ? ", Passwort" : ""));
        // A fresh state per case, so a lock or rows from the case before cannot leak in.
        t.zustand = Programmzustand{};
        LetztesKonto(f.startB, f.passwort);
        const Startvorlauf v = Nebenher();
        EXPECT_EQ(v.startfensterZuerst, !f.geoeffnet);
        EXPECT_EQ(v.groesse.breite, 750);
        EXPECT_EQ(v.anzeige.has_value(), f.geoeffnet);
        EXPECT_EQ(t.zustand.Anzahl, f.geoeffnet ? 1u : 0u);
        // The account's lock is held exactly when it was opened.
        EXPECT_EQ(t.zustand.kontosperre != nullptr, f.geoeffnet);
        if (f.geoeffnet) {
            EXPECT_EQ(t.zustand.Kontodatei, giro);
            EXPECT_EQ(v.anzeige->Stringgrid1.zeilen.zelle(1, 4), "Bäcker");
            // A second lock on the file must fail while this program holds it.
            EXPECT_THROW(Dateisperre(giro, std::chrono::milliseconds(0)), GesperrtFehler);
        } else {
            EXPECT_NO_THROW(Dateisperre(giro, std::chrono::milliseconds(0)));
        }
        EXPECT_TRUE(vorgemerkt.leer());
    }
}

// What goes wrong before a window exists is kept and shown once, when the window can show it.
TEST_F(Vorlauf, MeldungenWartenAufDasFenster) {
    // Another program holds giro's lock for the whole start, so the opening fails.
    LetztesKonto(0, false);
    {
        Dateisperre anderesProgramm(giro, std::chrono::milliseconds(0));
        const Startvorlauf v = Nebenher();
        EXPECT_FALSE(v.anzeige);
    }
    // Nothing reaches the platform directly; the failure waits in the queue.
    EXPECT_TRUE(t.plattform.allgemeineFehler.empty());
    EXPECT_FALSE(vorgemerkt.leer());
    vorgemerkt.zeigen(t.plattform);
    ASSERT_EQ(t.plattform.allgemeineFehler.size(), 1u);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("anderen Programm"), std::string::npos);
    // A second zeigen adds nothing: the queue empties when shown.
    vorgemerkt.zeigen(t.plattform);
    EXPECT_EQ(t.plattform.allgemeineFehler.size(), 1u);
    // Not opened this time, so the next start tries it again.
    EXPECT_EQ(t.zustand.DateiNichtGeoeffnet, giro);
}

// Started with an account file (a double click in the file manager): the last account is
// not touched, so another program holding it is no concern, and it stays the last account
// until the named one opens.
TEST_F(Vorlauf, MitKontoImAufrufBleibtDasLetzteUnberuehrt) {
    LetztesKonto(0, false);
    {
        Dateisperre anderesProgramm(giro, std::chrono::milliseconds(0));
        // Started with a named file, the last account is neither opened nor locked, so the foreign
        // lock causes no message.
        const Startvorlauf v = Nebenher(Startkonto::AusDemAufruf);
        EXPECT_FALSE(v.startfensterZuerst);
        EXPECT_EQ(v.konto, Startkonto::AusDemAufruf);
        EXPECT_FALSE(v.anzeige);
    }
    EXPECT_TRUE(vorgemerkt.leer());
    EXPECT_TRUE(t.zustand.Kontodatei.empty());
    EXPECT_EQ(t.zustand.Anzahl, 0u);
    EXPECT_EQ(t.zustand.kontosperre, nullptr);
    EXPECT_NO_THROW(Dateisperre(giro, std::chrono::milliseconds(0)));
    // The path in the state is empty here, and the stored last account is still giro afterwards.
    ProgrammBeenden(t.zustand, t.umgebung, {750, 525});
    const auto datei = t.registry.lesen(HauptSchluessel, "Datei");
    ASSERT_TRUE(datei);
    EXPECT_EQ(datei->text, giro);
    // The file itself is as it was.
    EXPECT_EQ(KontodateiLesen(giro).anzahl, 1u);
}

}  // namespace
}  // namespace verdalo
