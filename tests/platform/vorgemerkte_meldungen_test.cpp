/*
 * Checks that VorgemerkteMeldungen, used as a Plattform while no window exists, keeps error
 * dialogs, messages and general errors in call order and replays them once into another Plattform
 * through zeigen. Questions, file dialogs and help are answered at once with the refusing result
 * and leave nothing queued.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vorgemerkte_meldungen.h"

namespace verdalo {
namespace {

// Writes down everything shown, all kinds in one list, so that the order can be checked.
class Protokoll final : public Plattform {
public:
    // Each entry starts with its kind, so one equality check covers both the order across kinds
    // and the arguments passed through.
    std::vector<std::string> gezeigt;
    void fehlerDialog(int nummer, const std::string& text) override {
        gezeigt.push_back("Fehler " + std::to_string(nummer) + ": " + text);
    }
    bool warnfrage(const std::string& text) override {
        gezeigt.push_back("Frage: " + text);
        // Always answers yes; the expected log holds no "Frage:" entry, so zeigen is expected to
        // ask nothing.
        return true;
    }
    void meldung(const std::string& text) override { gezeigt.push_back("Meldung: " + text); }
    void allgemeinerFehler(const std::string& text) override { gezeigt.push_back("Allgemein: " + text); }
    // The file dialogs return a fixed path and log nothing; the expected log shows zeigen never
    // opens one.
    std::optional<std::string> oeffnenDialog(const DateiDialog&) override { return "/x"; }
    std::optional<std::string> speichernDialog(const DateiDialog&) override { return "/x"; }
    void hilfe(const std::string& thema) override { gezeigt.push_back("Hilfe: " + thema); }
};

TEST(VorgemerkteMeldungen, ZeigtAllesInDerReihenfolgeEinmal) {
    VorgemerkteMeldungen v;
    EXPECT_TRUE(v.leer());
    v.fehlerDialog(341, "Speicher kaputt");
    v.meldung("Verzeichnis nicht eingetragen");
    v.allgemeinerFehler("Konto gesperrt");
    v.fehlerDialog(347, "noch einmal");
    EXPECT_FALSE(v.leer());

    Protokoll p;
    // The kinds come out interleaved as they were called, not grouped: the second error follows
    // the message and the general error.
    v.zeigen(p);
    EXPECT_EQ(p.gezeigt, (std::vector<std::string>{"Fehler 341: Speicher kaputt",
                                                  "Meldung: Verzeichnis nicht eingetragen",
                                                  "Allgemein: Konto gesperrt", "Fehler 347: noch einmal"}));
    // Showing drains the queue, so the second zeigen adds nothing and the log stays at four
    // entries.
    EXPECT_TRUE(v.leer());
    v.zeigen(p);
    EXPECT_EQ(p.gezeigt.size(), 4u);
}

// Without a window nobody can answer: the safe answers, and nothing is shown later for them.
TEST(VorgemerkteMeldungen, FragenUndDialogeBekommenDieSichereAntwort) {
    VorgemerkteMeldungen v;
    // The refusing answers: false for the question, and an empty optional, tested as false, for
    // both file dialogs.
    EXPECT_FALSE(v.warnfrage("Wirklich alles löschen?"));
    EXPECT_FALSE(v.oeffnenDialog({"Öffnen", "", "vrd", "/"}));
    EXPECT_FALSE(v.speichernDialog({"Speichern", "", "vrd", "/"}));
    // Help is dropped rather than queued, so leer still holds after all four calls.
    v.hilfe("DatenEin");
    EXPECT_TRUE(v.leer());
}

}  // namespace
}  // namespace verdalo
