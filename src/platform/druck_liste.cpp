/*
 * Turns drawing calls into lines of the listing format, with fields separated by TABs. Font and
 * pen are remembered once written, so setting the same value again writes nothing. beginnen
 * forgets them, so each document states its first font and pen. Free text and font names pass
 * through OhneSteuerzeichen first.
 */
#include "platform/druck_liste.h"

#include <charconv>

#include "basis/zeichensatz.h"

namespace verdalo {

namespace {
// A TAB or line feed in a text would forge fields or commands.
std::string Feld(const std::string& s) { return OhneSteuerzeichen(s); }

// to_chars writes without any locale, so numbers always look the same.
void Zahl(std::string& ziel, int n) {
    char puffer[16];
    auto e = std::to_chars(puffer, puffer + sizeof puffer, n);
    ziel.append(puffer, e.ptr);
}
}  // namespace

void DruckListe::beginnen(const std::string& titel) {
    // The page counter restarts at 1 because SEITE 1 is written right here.
    seite_ = 1;
    schrift_.reset();
    stift_.reset();
    aus_ << "DOKUMENT\t" << Feld(titel) << "\nSEITE\t1\n";
}

// Pages are numbered from 1 in the order they are opened.
void DruckListe::neueSeite() { aus_ << "SEITE\t" << ++seite_ << '\n'; }

void DruckListe::beenden() { aus_ << "ENDE\n"; }

void DruckListe::schrift(const Druckschrift& s) {
    // Compares name, height and weight against the last font written.
    if (schrift_ && *schrift_ == s) return;
    schrift_ = s;
    aus_ << "SCHRIFT\t" << Feld(s.name) << '\t' << s.hoehe << '\t'
         << (s.gewicht == Schriftgewicht::Fett ? "fett" : "normal") << '\n';
}

void DruckListe::stift(int breite) {
    if (stift_ && *stift_ == breite) return;
    stift_ = breite;
    aus_ << "STIFT\t" << breite << '\n';
}

// Builds the line in the reused buffer zeile_ and writes it in one call, avoiding a stream
// operation for each field.
void DruckListe::text(int x, int y, TextAusrichtung a, const std::string& utf8) {
    const char* ausr = a == TextAusrichtung::Links ? "links" : a == TextAusrichtung::Mitte ? "mitte" : "rechts";
    // One write per line: a full printout has tens of thousands of them.
    zeile_.assign("TEXT\t");
    Zahl(zeile_, x);
    zeile_ += '\t';
    Zahl(zeile_, y);
    zeile_ += '\t';
    zeile_ += ausr;
    zeile_ += '\t';
    zeile_ += Feld(utf8);
    zeile_ += '\n';
    aus_.write(zeile_.data(), static_cast<std::streamsize>(zeile_.size()));
}

void DruckListe::linie(int x1, int y1, int x2, int y2) {
    aus_ << "LINIE\t" << x1 << '\t' << y1 << '\t' << x2 << '\t' << y2 << '\n';
}

}  // namespace verdalo
