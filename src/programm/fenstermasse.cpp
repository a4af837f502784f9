#include "programm/fenstermasse.h"

#include <algorithm>
#include <numeric>

namespace verdalo {

namespace {

// Title bar icon, the usual three buttons and the margins around the title.
constexpr int TitelleisteZugabe = 150;

int Summe(const std::vector<int>& v) { return std::accumulate(v.begin(), v.end(), 0); }

// Adds `menge` to the columns in `teil` in proportion to `gewicht`; the pixels that the
// division leaves go to the first columns.
void Hinzufuegen(std::vector<int>& b, const std::vector<int>& gewicht, const std::vector<std::size_t>& teil,
                 int menge) {
    if (teil.empty() || menge <= 0) return;
    long long summe = 0;
    for (std::size_t i : teil) summe += std::max(gewicht[i], 1);
    int vergeben = 0;
    for (std::size_t i : teil) {
        const int anteil = static_cast<int>(menge * static_cast<long long>(std::max(gewicht[i], 1)) / summe);
        b[i] += anteil;
        vergeben += anteil;
    }
    for (std::size_t k = 0; vergeben < menge; k = (k + 1) % teil.size(), ++vergeben) ++b[teil[k]];
}

// Takes up to `menge` from the columns in `teil`, each in proportion to what it has above
// `unten`; returns what they could not give.
int Wegnehmen(std::vector<int>& b, const std::vector<int>& unten, const std::vector<std::size_t>& teil, int menge) {
    long long spielraum = 0;
    for (std::size_t i : teil) spielraum += b[i] - unten[i];
    if (menge <= 0 || spielraum <= 0) return std::max(menge, 0);
    if (spielraum <= menge) {
        for (std::size_t i : teil) b[i] = unten[i];
        return menge - static_cast<int>(spielraum);
    }
    int genommen = 0;
    for (std::size_t i : teil) {
        const int anteil = static_cast<int>(menge * static_cast<long long>(b[i] - unten[i]) / spielraum);
        b[i] -= anteil;
        genommen += anteil;
    }
    for (std::size_t k = 0; genommen < menge; k = (k + 1) % teil.size()) {
        if (b[teil[k]] > unten[teil[k]]) {
            --b[teil[k]];
            ++genommen;
        }
    }
    return 0;
}

}  // namespace

Fenstergroesse StandardFenstergroesse(Fenstergroesse verfuegbar) {
    Fenstergroesse g;
    g.breite = std::min(std::max(KleinsteStartgroesse.breite, verfuegbar.breite * 2 / 3), verfuegbar.breite);
    g.hoehe = std::min(std::max(KleinsteStartgroesse.hoehe, verfuegbar.hoehe * 2 / 3), verfuegbar.hoehe);
    return g;
}

Fenstergroesse FenstergroesseBegrenzen(Fenstergroesse g, Fenstergroesse verfuegbar) {
    g.breite = std::min(g.breite, verfuegbar.breite);
    g.hoehe = std::min(g.hoehe, verfuegbar.hoehe);
    return g;
}

Fenstergroesse StartFenstergroesse(const Fenstergroesse& gelesen, Fenstergroesse verfuegbar) {
    Fenstergroesse g = gelesen.gespeichert ? FenstergroesseBegrenzen(gelesen, verfuegbar)
                                           : StandardFenstergroesse(verfuegbar);
    g.gespeichert = gelesen.gespeichert;
    return g;
}

int TitelMindestbreite(int titelTextbreite) { return std::max(titelTextbreite, 0) + TitelleisteZugabe; }

bool SpalteDehnbar(const std::string& titel) {
    return titel == "Absender/Empfänger" || titel == "Verwendungszweck";
}

Spalteneinpassung SpaltenEinpassen(const std::vector<Spaltenbedarf>& spalten, int verfuegbar,
                                   std::optional<std::size_t> festgehalten) {
    const std::size_t n = spalten.size();
    std::vector<int> unten(n), wunsch(n);
    std::vector<bool> dehnbar(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Spaltenbedarf& s = spalten[i];
        unten[i] = std::max(s.dehnbar ? std::max(s.inhalt, MindestbreiteTextspalte) : s.inhalt, 0);
        wunsch[i] = std::max(s.gewuenscht, unten[i]);
        dehnbar[i] = s.dehnbar;
    }
    Spalteneinpassung e;
    e.mindestbreite = Summe(unten);

    if (festgehalten && *festgehalten < n) {
        const std::size_t k = *festgehalten;
        const int anderen = e.mindestbreite - unten[k];
        const int breite = std::clamp(spalten[k].gewuenscht, unten[k], std::max(unten[k], verfuegbar - anderen));
        unten[k] = wunsch[k] = breite;
        // The other free texts give way; a lone free text keeps taking the rest.
        bool andereDehnbar = false;
        for (std::size_t i = 0; i < n; ++i) andereDehnbar = andereDehnbar || (i != k && dehnbar[i]);
        if (andereDehnbar) dehnbar[k] = false;
    }

    std::vector<std::size_t> texte, uebrige;
    for (std::size_t i = 0; i < n; ++i) (dehnbar[i] ? texte : uebrige).push_back(i);
    e.breiten = wunsch;
    const int frei = verfuegbar - Summe(wunsch);
    if (frei > 0) {
        // Without a free-text column the last one takes the rest.
        if (texte.empty() && n > 0) texte.push_back(n - 1);
        Hinzufuegen(e.breiten, wunsch, texte, frei);
    } else if (frei < 0) {
        // Where the user has widened a column, the free texts give way, as its neighbours would;
        // otherwise the room the other columns do not need goes first.
        const auto& zuerst = festgehalten ? texte : uebrige;
        const auto& dann = festgehalten ? uebrige : texte;
        Wegnehmen(e.breiten, unten, dann, Wegnehmen(e.breiten, unten, zuerst, -frei));
    }
    return e;
}

}  // namespace verdalo
