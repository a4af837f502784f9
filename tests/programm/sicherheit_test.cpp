// The right account, no lost and no doubled booking, when the settings store cannot be
// written, another program works on the same files, or a pass was cut short.

#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include "basis/fehler.h"
#include "ledger/kontenverzeichnis.h"
#include "ledger/kontodatei.h"
#include "platform/dateisperre.h"
#include "platform/vorgemerkte_meldungen.h"
#include "programm/buchen.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmlauf.h"
#include "settings/einstellungen.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// Another program writing the store: writes here fail quickly, reads still work.
class GesperrterSpeicher {
public:
    explicit GesperrterSpeicher(const std::filesystem::path& datei) : r_(datei) {
        r_.schreiben(HauptSchluessel, "Sperre", Registrywert::Zahl(1));  // creates the store
        t_ = std::make_unique<Registry::Transaktion>(r_);
        r_.schreiben(HauptSchluessel, "Sperre", Registrywert::Zahl(2));
    }

private:
    Registry r_;
    std::unique_ptr<Registry::Transaktion> t_;
};

class Sicherheit : public ::testing::Test {
protected:
    TempVerzeichnis verzeichnis;
    Registry registry{verzeichnis.pfad() / "registry.sqlite3", std::chrono::milliseconds(30)};
    AufzeichnendePlattform plattform;
    FesteUhr uhr{Mittag(2026, 3, 20)};
    Umgebung u{registry, plattform, uhr, Pfade{verzeichnis.pfad(), verzeichnis.pfad()}, std::chrono::milliseconds(50)};
    Programmzustand z;
    std::string a = verzeichnis.datei("a.vrd"), b = verzeichnis.datei("b.vrd");

    void SetUp() override {
        Kontobuch k;
        TabelleSetzen(k, {Satz(SatzStartwert, DatumStartwert, 100000, '+', 1960, 1)});
        KontodateiSpeichern(k, a);
        TabelleSetzen(k, {Satz(SatzStartwert, DatumStartwert, 200000, '+', 1960, 1),
                          Satz(SatzDauerauftrag, Tag(2026, 1, 15), 50000, '-', 1, 15, "Vermieter", "Miete")});
        KontodateiSpeichern(k, b);
    }
    static void TabelleSetzen(Kontobuch& k, const std::vector<TBuchung>& s) {
        Programmzustand p;
        test::TabelleSetzen(p, s);
        k = p;
    }
    std::size_t Geplante(const std::string& pfad) {
        std::size_t n = 0;
        for (const TBuchung& s : SaetzeDerDatei(pfad)) n += s.Satzart == SatzGeplant;
        return n;
    }
};

// The store names A as the last account and cannot be written: opening B works on B.
TEST_F(Sicherheit, GeoeffnetWirdDieGenannteDateiAuchWennDerSpeicherNichtSchreibt) {
    registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(a));
    registry.schreiben(KontoSchluessel(b), "LM", Registrywert::Double(Tag(2026, 3, 20)));
    const auto aVorher = Lesen(a);
    GesperrterSpeicher anderer(registry.datei());

    ASSERT_TRUE(BekanntesKontoOeffnen(z, u, b));
    EXPECT_EQ(z.Kontodatei, b);
    ASSERT_FALSE(plattform.fehler.empty());
    EXPECT_EQ(plattform.fehler[0].nummer, 313);  // remembering failed, and was said
    TBuchung neu = Satz(SatzGetaetigt, Tag(2026, 3, 20), 1234, '-', 2026, 3);
    NeueBuchungHinzufuegen(z, u, neu);
    EXPECT_EQ(SaetzeDerDatei(b).size(), 3u);
    EXPECT_EQ(Lesen(a), aVorher);
}

// A pass whose bookings reached the file but whose LM did not (a crash in between) is
// repeated at the next opening without doubling anything.
TEST_F(Sicherheit, WiederholterNachhollaufBuchtNichtsDoppelt) {
    registry.schreiben(KontoSchluessel(b), "LM", Registrywert::Double(Tag(2026, 3, 10)));
    ASSERT_TRUE(BekanntesKontoOeffnen(z, u, b));
    ASSERT_EQ(Geplante(b), 1u);  // 15.04.2026
    // As if the process had died before LM was written.
    registry.schreiben(KontoSchluessel(b), "LM", Registrywert::Double(Tag(2026, 3, 10)));
    z.kontosperre.reset();  // that process is gone
    Programmzustand neu;
    ASSERT_TRUE(BekanntesKontoOeffnen(neu, u, b));
    EXPECT_EQ(Geplante(b), 1u);
    EXPECT_EQ(neu.Anzahl, 3);
}

// Two standing orders with the same texts and amount on one day both book.
TEST_F(Sicherheit, GleicheAuftraegeImSelbenLaufBuchenBeide) {
    Kontobuch k;
    TBuchung auftrag = Satz(SatzDauerauftrag, Tag(2026, 1, 15), 50000, '-', 1, 15, "Verein", "Beitrag");
    TabelleSetzen(k, {auftrag, auftrag});
    KontodateiSpeichern(k, b);
    registry.schreiben(KontoSchluessel(b), "LM", Registrywert::Double(Tag(2026, 3, 10)));
    ASSERT_TRUE(BekanntesKontoOeffnen(z, u, b));
    EXPECT_EQ(Geplante(b), 2u);
}

// LM cannot be stored: the due bookings are not saved either, the user is told why, and
// repeated openings never pile up copies.
TEST_F(Sicherheit, OhneGespeichertesLmKeineNachholbuchungen) {
    registry.schreiben(KontoSchluessel(b), "LM", Registrywert::Double(Tag(2026, 3, 10)));
    const auto bVorher = Lesen(b);
    GesperrterSpeicher anderer(registry.datei());
    for (int lauf = 0; lauf < 3; ++lauf) {
        Programmzustand neu;  // each a new start of the program
        plattform.meldungen.clear();
        ASSERT_TRUE(BekanntesKontoOeffnen(neu, u, b));
        EXPECT_EQ(Lesen(b), bVorher) << lauf;
        EXPECT_EQ(neu.Anzahl, 2) << lauf;
        ASSERT_EQ(plattform.meldungen.size(), 1u) << lauf;
        EXPECT_NE(plattform.meldungen[0].find(registry.datei().string()), std::string::npos);
        EXPECT_NE(plattform.meldungen[0].find("nicht eingetragen"), std::string::npos);
    }
}

// Another program has the account open: nothing is read or written, and the user is told.
TEST_F(Sicherheit, KontoEinesAnderenProgrammsWirdNichtGeoeffnet) {
    ASSERT_TRUE(BekanntesKontoOeffnen(z, u, a));
    {
        Dateisperre anderer(b, std::chrono::milliseconds(0));
        EXPECT_FALSE(BekanntesKontoOeffnen(z, u, b));
        ASSERT_EQ(plattform.allgemeineFehler.size(), 1u);
        EXPECT_NE(plattform.allgemeineFehler[0].find("wird gerade von einem anderen Programm benutzt"),
                  std::string::npos);
        EXPECT_EQ(z.Kontodatei, a);  // still the account that was open
        // And while this program has A open, no other can take it.
        EXPECT_THROW(Dateisperre(a, std::chrono::milliseconds(0)), GesperrtFehler);
    }
    ASSERT_TRUE(BekanntesKontoOeffnen(z, u, b));
    // A is free again once another account is open.
    EXPECT_NO_THROW(Dateisperre(a, std::chrono::milliseconds(0)));
}

// One bad byte in konten.cb: the account still opens and books; told once; file kept.
TEST_F(Sicherheit, BeschaedigtesKontenverzeichnisHindertKeinKonto) {
    const auto cb = u.pfade.kontenverzeichnis();
    std::vector<std::uint8_t> kaputt(324, 0);
    kaputt[258] = 200;  // an account number length beyond its field
    Schreiben(cb.string(), kaputt);
    ASSERT_TRUE(BekanntesKontoOeffnen(z, u, a));
    NeueBuchungHinzufuegen(z, u, Satz(SatzGetaetigt, Tag(2026, 3, 20), 1, '+', 2026, 3));
    ASSERT_TRUE(BekanntesKontoOeffnen(z, u, b));
    EXPECT_TRUE(plattform.allgemeineFehler.empty());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_NE(plattform.meldungen[0].find("konten.cb.alt"), std::string::npos);
    EXPECT_EQ(Lesen(cb.string()), kaputt);
    EXPECT_EQ(SaetzeDerDatei(a).size(), 2u);
}

// Two paths that konten.cb would spell alike never share an entry.
TEST_F(Sicherheit, NichtDarstellbarerPfadBleibtAusDemVerzeichnis) {
    const std::string griechisch = verzeichnis.datei("λ.vrd");
    const std::string andere = verzeichnis.datei("μ.vrd");
    std::filesystem::copy_file(a, griechisch);
    std::filesystem::copy_file(a, andere);
    ASSERT_TRUE(BekanntesKontoOeffnen(z, u, griechisch));
    ASSERT_TRUE(BekanntesKontoOeffnen(z, u, andere));
    EXPECT_TRUE(KontenLaden(u.pfade.kontenverzeichnis()).KontenTabelle.empty());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_NE(plattform.meldungen[0].find("nicht ins Kontenverzeichnis"), std::string::npos);
}

// At start-up the settings and the last account are read before any window exists, on a
// thread of their own: what the failing store has to say waits for a window, in its order.
TEST_F(Sicherheit, SpeicherfehlerBeimStartWartenAufDasFenster) {
    registry.schreiben(HauptSchluessel, "Datei", Registrywert::Zeichenkette(a));
    registry.schreiben(HauptSchluessel, "StartB", Registrywert::Zahl(0));
    registry.schreiben(KontoSchluessel(a), "LM", Registrywert::Double(Tag(2026, 3, 20)));
    GesperrterSpeicher anderer(registry.datei());
    VorgemerkteMeldungen vorgemerkt;
    Umgebung ohneFenster{registry, vorgemerkt, uhr, u.pfade, u.sperrWartezeit};

    const Startvorlauf v =
        std::async(std::launch::async, [&] { return StartOhneFenster(z, ohneFenster); }).get();
    EXPECT_TRUE(plattform.fehler.empty());
    ASSERT_TRUE(v.anzeige);  // read from the store, which still reads
    EXPECT_EQ(z.Kontodatei, a);

    vorgemerkt.zeigen(plattform);
    auto nummern = [](const AufzeichnendePlattform& p) {
        std::vector<int> n;
        for (const auto& f : p.fehler) n.push_back(f.nummer);
        return n;
    };
    ASSERT_FALSE(plattform.fehler.empty());
    EXPECT_EQ(plattform.fehler[0].nummer, 341);  // the data directory not remembered
    vorgemerkt.zeigen(plattform);  // shown once: this adds nothing
    const std::vector<int> gezeigt = nummern(plattform);

    // The same start on the window's thread says just the same.
    z = Programmzustand{};
    AufzeichnendePlattform direkt;
    Umgebung mitFenster{registry, direkt, uhr, u.pfade, u.sperrWartezeit};
    ASSERT_TRUE(StartOhneFenster(z, mitFenster).anzeige);
    EXPECT_EQ(nummern(direkt), gezeigt);
}

}  // namespace
}  // namespace verdalo
