/*
 * Implements the test doubles and record helpers declared in the header. The recording platform
 * logs every question and file dialog, then takes answers in order from its queues, and an empty
 * queue means No or Cancel. TempVerzeichnis makes a fresh, randomly named folder and removes it
 * with its contents on destruction. The remaining functions build dates and records, fill the
 * 1-based table of the program state, and read and write raw file bytes.
 */
#include "support/testumgebung.h"

#include "ledger/kontodatei.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace verdalo::test {

// Every question is recorded, even when no answer is queued and the result is false.
bool AufzeichnendePlattform::warnfrage(const std::string& text) {
    fragen.push_back(text);
    if (antworten.empty()) return false;
    bool a = antworten.front();
    antworten.pop_front();
    return a;
}

std::optional<std::string> AufzeichnendePlattform::oeffnenDialog(const DateiDialog& d) {
    dialoge.push_back(d);
    if (dateiAntworten.empty()) return std::nullopt;
    auto a = dateiAntworten.front();
    dateiAntworten.pop_front();
    return a;
}

// Save dialogs share the same queue and log as open dialogs, so answers are taken in order across
// both kinds.
std::optional<std::string> AufzeichnendePlattform::speichernDialog(const DateiDialog& d) {
    return oeffnenDialog(d);
}

TempVerzeichnis::TempVerzeichnis() {
    std::random_device rd;
    for (int versuch = 0; versuch < 100; ++versuch) {
        auto p = std::filesystem::temp_directory_path() / ("verdalo-test-" + std::to_string(rd()));
        // create_directory returns false if the path already exists; up to 100 random names are
        // tried before giving up.
        if (std::filesystem::create_directory(p)) {
            pfad_ = p;
            return;
        }
    }
    throw std::runtime_error("kein Temp-Verzeichnis");
}

TempVerzeichnis::~TempVerzeichnis() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(pfad_, ec);
}

double Tag(int jahr, unsigned monat, unsigned tag) {
    auto d = DatumBilden(jahr, monat, tag);
    // An impossible date such as 31.02. throws here rather than yield a wrong date.
    if (!d) throw std::invalid_argument("ungültiges Datum im Test");
    return *d;
}

// Adds half a day to the date value.
double Mittag(int jahr, unsigned monat, unsigned tag) { return Tag(jahr, monat, tag) + 0.5; }

TBuchung Satz(std::uint8_t art, double wertdatum, std::int64_t betrag, char sollHaben, std::uint16_t jahr,
              std::uint16_t nr, const std::string& absender, const std::string& zweck,
              const std::string& buchungsart) {
    TBuchung b;
    b.Satzart = art;
    b.Wertdatum = wertdatum;
    // All three dates get the same value.
    b.Auszugsdatum = wertdatum;
    b.Buchungsdatum = wertdatum;
    b.Betrag = betrag;
    b.SollHaben = sollHaben;
    b.Auszugsjahr = jahr;
    b.Auszugsnr = nr;
    b.Absender.setzen(absender);
    b.Verwendungszweck.setzen(zweck);
    b.Buchungsart.setzen(buchungsart);
    return b;
}

void TabelleSetzen(Programmzustand& z, const std::vector<TBuchung>& saetze) {
    // Every slot up to MaxBuchungen is reset first, so no record from a previous table stays
    // behind; slot 0 is untouched.
    for (std::size_t i = 1; i <= MaxBuchungen; ++i) z.Buchungen[i] = FreierSatz();
    for (std::size_t i = 0; i < saetze.size(); ++i) z.Buchungen[i + 1] = saetze[i];
    z.Anzahl = static_cast<std::uint16_t>(saetze.size());
}

std::vector<std::uint8_t> Lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    // Reads the whole file as bytes; a missing file gives an empty vector.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<TBuchung> SaetzeDerDatei(const std::string& pfad) {
    GeleseneKontodatei g = KontodateiLesen(pfad);
    std::vector<TBuchung> v;
    for (std::size_t i = 1; i <= g.anzahl; ++i) v.push_back(g.tabelle[i]);
    return v;
}

void Schreiben(const std::string& pfad, const std::vector<std::uint8_t>& daten) {
    // trunc replaces any earlier content completely.
    std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(daten.data()), static_cast<std::streamsize>(daten.size()));
}

}  // namespace verdalo::test
