/*
 * Builds a PDF in memory from drawing calls, using the four standard Type 1 fonts with WinAnsi
 * encoding. No font is embedded, so text widths come from metric tables. Each page collects its
 * own content stream as text, and font, size and line width are written only when they change on
 * that page. Coordinates arrive in 0.1 mm with y negative downward and become points measured from
 * the bottom-left corner of an A4 page. beenden assembles the objects and the cross-reference
 * table and writes the file atomically.
 */
#include "platform/druck_pdf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>

#include "basis/zeichensatz.h"
#include "platform/atomare_datei.h"

namespace verdalo {

namespace {

#include "platform/pdf_breiten.inc"

// 72 points per inch over 254 tenths of a millimetre per inch, so 2100 becomes 595.276 pt.
constexpr double Pt = 72.0 / 254.0;  // 0.1 mm in points
constexpr double SeitenBreite = 2100, SeitenHoehe = 2970;  // A4 in 0.1 mm
// The window side prints at 1200 dpi and never thinner or smaller than one of its dots.
constexpr double Punkt = 254.0 / 1200.0;
constexpr unsigned char Auslassung = 0x85;  // "…" in Windows-1252
// Indexed by Schriftnummer, 0 to 3, and written as /F1 to /F4.
constexpr const char* Grundschriften[] = {"Helvetica", "Helvetica-Bold", "Courier", "Courier-Bold"};

bool IstCourier(const std::string& name) {
    constexpr std::string_view courier = "courier new";
    // Only ASCII capitals in name are lowered. "Courier New" matches and "Courier" does not; every
    // other name, the default Arial included, maps to Helvetica.
    return name.size() == courier.size() && std::equal(name.begin(), name.end(), courier.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           });
}

// /F1 Helvetica, /F2 Helvetica-Bold, /F3 Courier, /F4 Courier-Bold.
int Schriftnummer(const Druckschrift& s) {
    // Bold Courier New gives 2 + 1 = 3, that is /F4.
    return (IstCourier(s.name) ? 2 : 0) + (s.gewicht == Schriftgewicht::Fett ? 1 : 0);
}

double Zeichenbreite(int nummer, unsigned char c) {
    // Both Courier numbers look up the regular Helvetica table only to keep a zero entry at zero.
    // Every other character gets Courier's fixed 0.6 em.
    const unsigned breite = (nummer == 1 ? HelveticaFettBreiten : HelveticaBreiten)[c];
    if (nummer >= 2) return breite == 0 ? 0 : 0.6;  // Courier is fixed-pitch
    // Table entries are thousandths of an em.
    return breite / 1000.0;
}

// Sizes are written with three decimals; the one written is the one measured with.
double GroessePt(const Druckschrift& s) { return std::round(PdfSchriftgroesse(s) * Pt * 1000) / 1000; }

double Oberlaenge(const Druckschrift& s) { return IstCourier(s.name) ? CourierNewOberlaenge : ArialOberlaenge; }

// Right-aligned text 300 wide starts 300 left of x; centred text starts 150 left of x.
double Versatz(TextAusrichtung a, double breite) {
    if (a == TextAusrichtung::Mitte) return breite / 2;
    if (a == TextAusrichtung::Rechts) return breite;
    return 0;
}

// Control characters would only print as boxes; the listing shows them as "?" too.
std::string Cp1252(const std::string& utf8) { return Utf8ZuCp1252(OhneSteuerzeichen(utf8)).text; }

// Numbers in the file never depend on the locale: up to three decimals, no trailing zeros.
void Zahl(std::string& ziel, double wert) {
    char puffer[48];
    // Fixed format with three decimals: 595.2756 becomes 595.276, 12.500 becomes 12.5, 3.000
    // becomes 3, and -0.0001 becomes "-0.000", then "-0", then "0".
    auto e = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 3).ptr;
    while (e[-1] == '0') --e;
    if (e[-1] == '.') --e;
    std::string_view z(puffer, static_cast<std::size_t>(e - puffer));
    ziel += z == "-0" ? "0" : z;
}

std::string Zahl(double wert) {
    std::string z;
    Zahl(z, wert);
    return z;
}

// Escapes the two parentheses and the backslash, which delimit or escape a literal string. All
// other bytes go in unchanged.
void Literal(std::string& ziel, std::string_view bytes) {
    ziel += '(';
    for (char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') ziel += '\\';
        ziel += c;
    }
    ziel += ')';
}

// Code points of a UTF-8 text; a broken sequence counts as U+FFFD.
std::vector<char32_t> Codepunkte(std::string_view s) {
    std::vector<char32_t> cp;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes. A stray continuation byte or a
        // lead of 0xF8 or more gives -1.
        const int folge = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = folge == 0 ? b : folge == 1 ? (b & 0x1F) : folge == 2 ? (b & 0x0F) : (b & 0x07);
        // A sequence cut off by the end of the text fails, and only its lead byte becomes U+FFFD.
        bool gut = folge >= 0 && i + static_cast<std::size_t>(folge) < s.size();
        for (int k = 1; gut && k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            gut = (f & 0xC0) == 0x80;
            c = (c << 6) | (f & 0x3F);
        }
        // Rejects overlong forms, values beyond U+10FFFF and surrogates. C0 80 decodes to 0, which
        // is below 0x80, so C0 becomes U+FFFD and the lone 80 becomes a second one.
        if (gut && folge > 0 && (c < (folge == 1 ? 0x80u : folge == 2 ? 0x800u : 0x10000u) || c > 0x10FFFF ||
                                 (c >= 0xD800 && c <= 0xDFFF)))
            gut = false;
        cp.push_back(gut ? c : 0xFFFD);
        // After an error only one byte is skipped, so the next byte is decoded afresh.
        i += gut ? static_cast<std::size_t>(folge) + 1 : 1;
    }
    return cp;
}

// A PDF text string: plain ASCII as it is, anything else as UTF-16BE with a byte order mark.
std::string Textstring(const std::string& utf8) {
    const std::string sauber = OhneSteuerzeichen(utf8);
    std::string z;
    if (std::all_of(sauber.begin(), sauber.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
        Literal(z, sauber);
        return z;
    }
    z = "<FEFF";
    auto einheit = [&z](unsigned e) {
        // Writes a 16-bit unit as four hex digits, most significant first.
        for (int schiebe = 12; schiebe >= 0; schiebe -= 4) z += "0123456789ABCDEF"[(e >> schiebe) & 0xF];
    };
    for (char32_t c : Codepunkte(sauber)) {
        if (c >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600. Shifted right by 10 it gives 0x3D, so D83D; its low
            // ten bits 0x200 give DE00.
            einheit(0xD800 + ((c - 0x10000) >> 10));
            einheit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            einheit(static_cast<unsigned>(c));
        }
    }
    return z + ">";
}

}  // namespace

// Size chosen so that ascent plus descent fills the requested cell height. The constants are per
// unit of size, and the result is never below one 1200-dpi dot.
double PdfSchriftgroesse(const Druckschrift& s) {
    const double zelle = IstCourier(s.name) ? CourierNewOberlaenge + CourierNewUnterlaenge
                                            : ArialOberlaenge + ArialUnterlaenge;
    return std::max(Punkt, s.hoehe / zelle);
}

// Sum in em; multiply by the size to get the length in the same unit.
double PdfTextbreiteEm(const Druckschrift& s, std::string_view cp1252) {
    const int nummer = Schriftnummer(s);
    double breite = 0;
    for (char c : cp1252) breite += Zeichenbreite(nummer, static_cast<unsigned char>(c));
    return breite;
}

PdfDruck::PdfDruck(std::filesystem::path datei) : datei_(std::move(datei)), stiftPt_(Punkt * Pt) {}

PdfDruck::Seite& PdfDruck::seite() {
    // Drawing before beginnen still opens a page.
    if (seiten_.empty()) neueSeite();
    return seiten_.back();
}

void PdfDruck::beginnen(const std::string& titel) {
    titel_ = titel;
    seiten_.clear();
    // No font counts as used, so dokument lists only fonts of this document.
    benutzt_ = {};
    schrift_ = Druckschrift{};
    stiftPt_ = Punkt * Pt;
    geschrieben_ = false;
    neueSeite();
}

void PdfDruck::neueSeite() {
    seiten_.emplace_back();
    seiten_.back().inhalt = "2 J\n";  // square line ends, as the window side's pen has
}

// Only stored; a font reaches the file with the first text drawn in it.
void PdfDruck::schrift(const Druckschrift& s) { schrift_ = s; }

// A width of 3 becomes 3 × 72 / 254 ≈ 0.850 pt; 0 is raised to one dot.
void PdfDruck::stift(int breite) { stiftPt_ = std::max(Punkt, static_cast<double>(breite)) * Pt; }

void PdfDruck::zeichnen(double links, double grundlinie, double groessePt, const std::string& cp1252) {
    // An empty text writes nothing and does not mark its font as used.
    if (cp1252.empty()) return;
    Seite& s = seite();
    const int nummer = Schriftnummer(schrift_);
    benutzt_[static_cast<std::size_t>(nummer)] = true;
    s.inhalt += "BT ";
    // s.schrift and s.groesse are kept per page because each page is its own content stream and
    // must set its own font.
    if (s.schrift != nummer || s.groesse != groessePt) {
        s.schrift = nummer;
        s.groesse = groessePt;
        s.inhalt += "/F" + std::to_string(nummer + 1) + ' ';
        Zahl(s.inhalt, groessePt);
        s.inhalt += " Tf ";
    }
    Zahl(s.inhalt, links * Pt);
    s.inhalt += ' ';
    // Text is placed at its baseline, measured from the bottom. y = -100 gives 2870 tenths, that
    // is 813.543 pt.
    Zahl(s.inhalt, (SeitenHoehe + grundlinie) * Pt);
    s.inhalt += " Td ";
    Literal(s.inhalt, cp1252);
    s.inhalt += " Tj ET\n";
}

void PdfDruck::text(int x, int y, TextAusrichtung a, const std::string& utf8) {
    // The width uses the rounded size written to the file, so alignment matches the print. The
    // baseline lies one ascent below the top edge y.
    const std::string t = Cp1252(utf8);
    const double groesse = PdfSchriftgroesse(schrift_);
    const double groessePt = GroessePt(schrift_);
    const double breite = PdfTextbreiteEm(schrift_, t) * groessePt / Pt;
    zeichnen(x - Versatz(a, breite), y - Oberlaenge(schrift_) * groesse, groessePt, t);
}

void PdfDruck::textBegrenzt(int x, int y, TextAusrichtung a, const std::string& utf8, int breite,
                            double kleinsterAnteil) {
    std::string t = Cp1252(utf8);
    const double groesse = PdfSchriftgroesse(schrift_);
    const double em = PdfTextbreiteEm(schrift_, t);
    const double platzPt = breite * Pt;
    const double vollPt = GroessePt(schrift_);
    const double noetigPt = em * vollPt;
    // A non-positive width means no limit, and text that fits is drawn as by text().
    if (breite <= 0 || noetigPt <= platzPt) {
        text(x, y, a, utf8);
        return;
    }
    // Narrowed as far as stays readable; beyond that the end gives way to "…". Rounded down,
    // so that a text narrowed to fit exactly is not shortened as well.
    const double anteil = std::max(kleinsterAnteil, platzPt / noetigPt);
    const double groessePt = std::max(Punkt * Pt, std::floor(vollPt * anteil * 1000) / 1000);
    // A tolerance, so that floating-point rounding alone never triggers a cut.
    constexpr double Spiel = 1e-9;
    if (em * groessePt > platzPt + Spiel) {
        const double auslassung = PdfTextbreiteEm(schrift_, std::string(1, static_cast<char>(Auslassung)));
        std::size_t n = 0;
        double bisher = 0;
        // Keeps characters as long as they and the "…" still fit.
        while (n < t.size()) {
            const double weiter = bisher + PdfTextbreiteEm(schrift_, std::string_view(t).substr(n, 1));
            if ((weiter + auslassung) * groessePt > platzPt + Spiel) break;
            bisher = weiter;
            ++n;
        }
        // Not even the "…" fits: nothing is printed, as on the window side.
        if (auslassung * groessePt > platzPt + Spiel) return;
        t.resize(n);
        t += static_cast<char>(Auslassung);
    }
    // The narrowed text stays on the baseline of the full-size one.
    const double w = PdfTextbreiteEm(schrift_, t) * groessePt / Pt;
    zeichnen(x - Versatz(a, w), y - Oberlaenge(schrift_) * groesse, groessePt, t);
}

void PdfDruck::linie(int x1, int y1, int x2, int y2) {
    Seite& s = seite();
    // The line width is written only when it differs from the last one on this page.
    if (s.stift != stiftPt_) {
        s.stift = stiftPt_;
        Zahl(s.inhalt, stiftPt_);
        s.inhalt += " w\n";
    }
    const double punkte[] = {x1 * Pt, (SeitenHoehe + y1) * Pt, x2 * Pt, (SeitenHoehe + y2) * Pt};
    for (int i = 0; i < 4; ++i) {
        Zahl(s.inhalt, punkte[i]);
        // The PDF operators: m moves to the start, l draws to the end and S strokes the path.
        s.inhalt += i == 1 ? " m " : i == 3 ? " l S\n" : " ";
    }
}

// Objects are numbered by their order of creation, since objekt uses stellen.size(). With two
// fonts in use, page i is object 7 + 2i and its stream is 8 + 2i.
std::string PdfDruck::dokument() const {
    // Objects: 1 catalog, 2 page tree, 3 document information, 4 resources, then the fonts in
    // use, then each page followed by its content stream.
    std::vector<int> schriften;
    for (int i = 0; i < 4; ++i)
        if (benutzt_[static_cast<std::size_t>(i)]) schriften.push_back(i);
    const int ersteSeite = 5 + static_cast<int>(schriften.size());

    std::string d = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> stellen;
    auto objekt = [&](const std::string& rumpf) {
        // Records the byte offset of each object for the cross-reference table.
        stellen.push_back(d.size());
        d += std::to_string(stellen.size()) + " 0 obj\n" + rumpf + "\nendobj\n";
    };
    objekt("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kinder;
    for (std::size_t i = 0; i < seiten_.size(); ++i)
        kinder += (i ? " " : "") + std::to_string(ersteSeite + 2 * static_cast<int>(i)) + " 0 R";
    objekt("<< /Type /Pages /Kids [" + kinder + "] /Count " + std::to_string(seiten_.size()) + " /MediaBox [0 0 " +
           Zahl(SeitenBreite * Pt) + ' ' + Zahl(SeitenHoehe * Pt) + "] >>");
    objekt("<< /Title " + Textstring(titel_) + " /Producer (Verdalo) >>");
    std::string fonts;
    for (std::size_t i = 0; i < schriften.size(); ++i)
        fonts += " /F" + std::to_string(schriften[i] + 1) + ' ' + std::to_string(5 + i) + " 0 R";
    objekt("<< /Font <<" + fonts + " >> >>");
    for (int s : schriften)
        objekt(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + Grundschriften[s] +
               " /Encoding /WinAnsiEncoding >>");
    for (std::size_t i = 0; i < seiten_.size(); ++i) {
        objekt("<< /Type /Page /Parent 2 0 R /Resources 4 0 R /Contents " +
               std::to_string(ersteSeite + 2 * static_cast<int>(i) + 1) + " 0 R >>");
        const std::string& inhalt = seiten_[i].inhalt;
        objekt("<< /Length " + std::to_string(inhalt.size()) + " >>\nstream\n" + inhalt + "\nendstream");
    }

    const std::size_t xref = d.size();
    // The table begins with free object 0, hence one entry more than objects. Each entry is
    // exactly 20 bytes: ten digits, space, five digits, space, "n", space, newline.
    d += "xref\n0 " + std::to_string(stellen.size() + 1) + "\n0000000000 65535 f \n";
    char eintrag[32];
    for (std::size_t stelle : stellen) {
        std::snprintf(eintrag, sizeof eintrag, "%010zu 00000 n \n", stelle);
        d += eintrag;
    }
    d += "trailer\n<< /Size " + std::to_string(stellen.size() + 1) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
    return d;
}

void PdfDruck::beenden() {
    // Calling seite() makes sure there is at least one page even when nothing was drawn.
    seite();  // a document has at least one page
    const std::string d = dokument();
    DateiAtomarSchreiben(datei_, std::span(reinterpret_cast<const std::uint8_t*>(d.data()), d.size()));
    // Set only after writing succeeded, because DateiAtomarSchreiben throws on failure.
    geschrieben_ = true;
}

}  // namespace verdalo
