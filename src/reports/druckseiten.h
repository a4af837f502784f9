#pragma once
// What the booking printout and the evaluation printout share on their pages: the top
// line, the two heading blocks and the rows, placed by their distance below the top.

#include <cstdint>
#include <string>

#include "basis/zahlenformat.h"
#include "reports/buchungsdruck.h"

namespace verdalo {

struct TBuchung;

class Druckseiten {
public:
    Druckseiten(Druckflaeche& f, const Druckauswahl& w, Waehrungsangabe waehrung, std::string kontodatei);

    const Druckspalten& spalten() const { return s_; }
    Druckflaeche& flaeche() { return f_; }

    void regel(int d) { f_.linie(0, -d, rechts_, -d); }
    void text(int x, int d, TextAusrichtung ausr, const std::string& t) { f_.text(x, -d, ausr, t); }
    void schrift(int hoehe, Schriftgewicht g = Schriftgewicht::Normal) { f_.schrift({"Arial", hoehe, g}); }
    std::string betrag(std::int64_t wert) const;

    void neueSeite();
    // The file name and page number; once per page.
    void kopfzeile();
    // The top line and the heading block of the executed table.
    void seitenkopf(const std::string& titel);
    // The heading block of the planned table with its top at `oben`; no top line.
    void kopfGeplant(const std::string& titel, int oben);
    // A row of the executed table; the balance only when its column is chosen.
    void zeileGetaetigt(const TBuchung& b, int d, std::int64_t saldo);
    void zeileGeplant(const TBuchung& b, int d, std::int64_t saldo);
    // Where a label stands that belongs on the booking date column: without that column,
    // left of the sign column.
    int buchungsdatumOderDavor() const { return s_.buchungsdatum.value_or(s_.vorzeichen - s_.h); }

private:
    // Two heading lines of one column, narrowed by the device where they would run into
    // the next column.
    void kopfSpalte(int x, int d, TextAusrichtung ausr, const char* oben, const char* unten, int breiteOben,
                    int breiteUnten);

    Druckflaeche& f_;
    const Druckauswahl& w_;
    Waehrungsangabe waehrung_;
    std::string kontodatei_;
    Druckspalten s_;
    int rechts_;
    int seite_ = 1;
    bool kopfzeileGedruckt_ = false;
};

}  // namespace verdalo
