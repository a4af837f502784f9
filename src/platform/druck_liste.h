#pragma once
// A drawing surface that writes what is drawn as a listing, one command a line, fields
// separated by a TAB, coordinates in 0.1 mm (y negative downward):
//   DOKUMENT title / SEITE n / SCHRIFT name height normal|fett / STIFT width /
//   TEXT x y links|mitte|rechts text / LINIE x1 y1 x2 y2 / ENDE
// Font and pen appear only when they change. The reference page is A4 portrait with a
// printable area of 210 x 297 mm.

#include <optional>
#include <ostream>

#include "platform/druck.h"

namespace verdalo {

class DruckListe final : public Druckflaeche {
public:
    explicit DruckListe(std::ostream& aus, int horzsize = 210, int vertsize = 297)
        : aus_(aus), horz_(horzsize), vert_(vertsize) {}

    void beginnen(const std::string& titel) override;
    void neueSeite() override;
    void beenden() override;
    void schrift(const Druckschrift& s) override;
    void stift(int breite) override;
    void text(int x, int y, TextAusrichtung a, const std::string& utf8) override;
    void linie(int x1, int y1, int x2, int y2) override;
    int vertsize() const override { return vert_; }
    int horzsize() const override { return horz_; }

    int seiten() const { return seite_; }

private:
    std::ostream& aus_;
    int horz_, vert_;
    int seite_ = 0;
    std::optional<Druckschrift> schrift_;
    std::optional<int> stift_;
    std::string zeile_;  // reused for every line
};

}  // namespace verdalo
