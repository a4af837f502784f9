#pragma once
// Test doubles: a recording platform that answers questions from a script, a temporary
// folder, and an environment with its own settings store and a fixed clock.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ledger/buchung.h"
#include "basis/datum.h"
#include "programm/buchen.h"
#include "programm/dauerauftraege_ausfuehren.h"
#include "programm/einstellungen_zustand.h"
#include "programm/konto_oeffnen.h"
#include "programm/programmzustand.h"
#include "programm/umgebung.h"
#include "platform/plattform.h"
#include "platform/registry.h"
#include "platform/uhr.h"

namespace verdalo::test {

class AufzeichnendePlattform : public Plattform {
public:
    struct Fehler {
        int nummer;
        std::string text;
    };
    std::vector<Fehler> fehler;
    std::vector<std::string> fragen;
    std::vector<std::string> meldungen;
    std::vector<std::string> allgemeineFehler;
    std::vector<std::string> hilfeThemen;
    std::vector<DateiDialog> dialoge;

    std::deque<bool> antworten;  // next answers to warning questions; empty: No
    std::deque<std::optional<std::string>> dateiAntworten;  // next file dialog results

    void fehlerDialog(int nummer, const std::string& text) override { fehler.push_back({nummer, text}); }
    bool warnfrage(const std::string& text) override;
    void meldung(const std::string& text) override { meldungen.push_back(text); }
    void allgemeinerFehler(const std::string& text) override { allgemeineFehler.push_back(text); }
    std::optional<std::string> oeffnenDialog(const DateiDialog& d) override;
    std::optional<std::string> speichernDialog(const DateiDialog& d) override;
    void hilfe(const std::string& thema) override { hilfeThemen.push_back(thema); }
};

// A fresh folder below the system's temp directory, removed at the end.
class TempVerzeichnis {
public:
    TempVerzeichnis();
    ~TempVerzeichnis();
    TempVerzeichnis(const TempVerzeichnis&) = delete;
    TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }
    std::string datei(const std::string& name) const { return (pfad_ / name).string(); }

private:
    std::filesystem::path pfad_;
};

// Noon of the given day.
double Mittag(int jahr, unsigned monat, unsigned tag);
double Tag(int jahr, unsigned monat, unsigned tag);

struct Testumgebung {
    TempVerzeichnis verzeichnis;
    Registry registry{verzeichnis.pfad() / "registry.sqlite3"};
    AufzeichnendePlattform plattform;
    FesteUhr uhr{Mittag(2026, 12, 12)};
    Programmzustand zustand;
    Umgebung umgebung{registry, plattform, uhr, Pfade{verzeichnis.pfad(), verzeichnis.pfad()}};
};

// Builders for records in tests.
TBuchung Satz(std::uint8_t art, double wertdatum, std::int64_t betrag, char sollHaben = '+',
              std::uint16_t jahr = 0, std::uint16_t nr = 0, const std::string& absender = {},
              const std::string& zweck = {}, const std::string& buchungsart = {});

// Puts records into slots 1..n and sets Anzahl.
void TabelleSetzen(Programmzustand& z, const std::vector<TBuchung>& saetze);

std::vector<std::uint8_t> Lesen(const std::string& pfad);
// The records of an account file as they are on disk.
std::vector<TBuchung> SaetzeDerDatei(const std::string& pfad);
void Schreiben(const std::string& pfad, const std::vector<std::uint8_t>& daten);

}  // namespace verdalo::test
