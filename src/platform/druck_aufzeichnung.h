#pragma once
// A drawing surface that keeps what is drawn, page by page, so that a preview can draw any
// single page later without laying out the whole printout again. Each page starts with the
// font and pen in force where it began, so it replays on its own.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/druck.h"

namespace verdalo {

class DruckAufzeichnung final : public Druckflaeche {
public:
    // The printable area of the device the pages are meant for, in millimetres.
    DruckAufzeichnung(int horzsize, int vertsize) : horz_(horzsize), vert_(vertsize) {}

    void beginnen(const std::string& titel) override;
    void neueSeite() override;
    void beenden() override {}
    void schrift(const Druckschrift& s) override;
    void stift(int breite) override;
    void text(int x, int y, TextAusrichtung a, const std::string& utf8) override;
    void textBegrenzt(int x, int y, TextAusrichtung a, const std::string& utf8, int breite,
                      double kleinsterAnteil = 0.75) override;
    void linie(int x1, int y1, int x2, int y2) override;
    int vertsize() const override { return vert_; }
    int horzsize() const override { return horz_; }

    const std::string& titel() const { return titel_; }
    int seiten() const { return static_cast<int>(seiten_.size()); }
    // Draws page `nummer` (0-based) onto `ziel`, which has already begun its document.
    void seiteZeichnen(int nummer, Druckflaeche& ziel) const;

private:
    enum class Art : std::uint8_t { Schrift, Stift, Text, TextBegrenzt, Linie };
    struct Befehl {
        Art art;
        TextAusrichtung ausrichtung = TextAusrichtung::Links;
        int a = 0, b = 0, c = 0, d = 0;  // x, y; x2, y2 of a line; c: width of a bounded text
        std::uint32_t text = 0;          // a text's start in texte_
        std::uint32_t laenge = 0;
        double anteil = 0;
    };
    struct Seite {
        std::vector<Befehl> befehle;
    };
    Seite& seite();
    std::uint32_t textAblegen(const std::string& utf8);

    int horz_, vert_;
    std::string titel_;
    std::vector<Seite> seiten_;
    std::vector<Druckschrift> schriften_;  // each font once, referred to by index
    std::string texte_;                    // all texts in one buffer
    int schrift_ = -1;                     // index of the font in force, -1 before the first
    int stift_ = 0;                        // pen width in force
    bool stiftGesetzt_ = false;
};

}  // namespace verdalo
