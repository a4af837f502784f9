/*
 * Records drawing commands page by page as small Befehl entries. Each entry points into a shared
 * font table by index and into one text buffer by offset and length. seiteZeichnen replays one
 * chosen page onto another surface. beginnen clears everything and opens page one. The font index
 * and pen width in force are tracked, and each new page starts by repeating them, so any page can
 * be replayed alone.
 */
#include "platform/druck_aufzeichnung.h"

#include <algorithm>

namespace verdalo {

void DruckAufzeichnung::beginnen(const std::string& titel) {
    titel_ = titel;
    seiten_.clear();
    schriften_.clear();
    texte_.clear();
    schrift_ = -1;
    stiftGesetzt_ = false;
    seiten_.emplace_back();
}

// Returns the last page, creating a first page if none exists yet.
DruckAufzeichnung::Seite& DruckAufzeichnung::seite() {
    // Drawing before beginnen() still lands on a first page.
    if (seiten_.empty()) seiten_.emplace_back();
    return seiten_.back();
}

void DruckAufzeichnung::neueSeite() {
    // Called for its side effect: if no page exists, page one is made first, so neueSeite before
    // beginnen leaves two pages.
    seite();
    seiten_.emplace_back();
    // The new page carries what is in force, so it can be drawn without the pages before it.
    if (schrift_ >= 0) seiten_.back().befehle.push_back({.art = Art::Schrift, .a = schrift_});
    if (stiftGesetzt_) seiten_.back().befehle.push_back({.art = Art::Stift, .a = stift_});
}

void DruckAufzeichnung::schrift(const Druckschrift& s) {
    // Fonts equal in name, height and weight share one entry. Three switches between two fonts
    // store two entries.
    auto it = std::find(schriften_.begin(), schriften_.end(), s);
    if (it == schriften_.end()) it = schriften_.insert(schriften_.end(), s);
    schrift_ = static_cast<int>(it - schriften_.begin());
    seite().befehle.push_back({.art = Art::Schrift, .a = schrift_});
}

void DruckAufzeichnung::stift(int breite) {
    stift_ = breite;
    stiftGesetzt_ = true;
    seite().befehle.push_back({.art = Art::Stift, .a = stift_});
}

// Returns the start offset, and the command stores the length, so texts need no separator in the
// buffer.
std::uint32_t DruckAufzeichnung::textAblegen(const std::string& utf8) {
    const auto start = static_cast<std::uint32_t>(texte_.size());
    texte_ += utf8;
    return start;
}

void DruckAufzeichnung::text(int x, int y, TextAusrichtung a, const std::string& utf8) {
    seite().befehle.push_back({.art = Art::Text,
                               .ausrichtung = a,
                               .a = x,
                               .b = y,
                               .text = textAblegen(utf8),
                               .laenge = static_cast<std::uint32_t>(utf8.size())});
}

void DruckAufzeichnung::textBegrenzt(int x, int y, TextAusrichtung a, const std::string& utf8, int breite,
                                     double kleinsterAnteil) {
    seite().befehle.push_back({.art = Art::TextBegrenzt,
                               .ausrichtung = a,
                               .a = x,
                               .b = y,
                               .c = breite,
                               .text = textAblegen(utf8),
                               .laenge = static_cast<std::uint32_t>(utf8.size()),
                               .anteil = kleinsterAnteil});
}

void DruckAufzeichnung::linie(int x1, int y1, int x2, int y2) {
    seite().befehle.push_back({.art = Art::Linie, .a = x1, .b = y1, .c = x2, .d = y2});
}

void DruckAufzeichnung::seiteZeichnen(int nummer, Druckflaeche& ziel) const {
    // A page number out of range draws nothing.
    if (nummer < 0 || nummer >= seiten()) return;
    for (const Befehl& b : seiten_[static_cast<std::size_t>(nummer)].befehle) {
        switch (b.art) {
            case Art::Schrift: ziel.schrift(schriften_[static_cast<std::size_t>(b.a)]); break;
            case Art::Stift: ziel.stift(b.a); break;
            case Art::Text: ziel.text(b.a, b.b, b.ausrichtung, texte_.substr(b.text, b.laenge)); break;
            case Art::TextBegrenzt:
                ziel.textBegrenzt(b.a, b.b, b.ausrichtung, texte_.substr(b.text, b.laenge), b.c, b.anteil);
                break;
            case Art::Linie: ziel.linie(b.a, b.b, b.c, b.d); break;
        }
    }
}

}  // namespace verdalo
