// The PDF writer: the file's structure as a reader walks it (cross-reference offsets, trailer),
// where texts and lines land in the content stream, the bytes of umlauts and escaped
// characters, the narrowing and shortening of bounded texts, and files that cannot be written.

#include "platform/druck_pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "basis/fehler.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

namespace fs = std::filesystem;
using test::TempVerzeichnis;

// Converts tenths of a millimetre to points: 254 tenths make an inch of 72 points, so one tenth is
// about 0.2835 pt.
constexpr double Pt = 72.0 / 254.0;
constexpr double Toleranz = 0.003;  // positions and sizes are written with three decimals

// Cell metrics of the fonts the window side prints with: ascent and descent in 2048 units.
struct Zelle {
    double auf, ab;
};
// The ascent and descent of each font add up to its cell: 1854 + 434 = 2288 for Arial and 1705 +
// 615 = 2320 for Courier New, against an em of 2048.
constexpr Zelle Arial{1854, 434}, CourierNew{1705, 615};

// Treats the height as the full cell (ascent plus descent), so the em is smaller than the height:
// Arial at 30 gives 30 * 2048 / 2288 = 26.853 tenths, about 7.612 pt.
double Em(int hoehe, Zelle z) { return hoehe * 2048.0 / (z.auf + z.ab); }  // in 0.1 mm
// Baseline of a text whose top edge is at y, in points from the bottom of the page.
double Grundlinie(int y, int hoehe, Zelle z) { return (2970 + y - z.auf / 2048 * Em(hoehe, z)) * Pt; }

// Sorted so that a folder's contents can be compared with an expected vector whatever order the
// directory yields.
std::vector<fs::path> Dateien(const fs::path& ordner) {
    std::vector<fs::path> d(fs::directory_iterator(ordner), fs::directory_iterator{});
    std::sort(d.begin(), d.end());
    return d;
}

// Loads the whole file as raw bytes in a string, so the PDF's binary text bytes pass through
// unchanged.
std::string Datei(const fs::path& p) {
    const auto b = test::Lesen(p.string());
    return {b.begin(), b.end()};
}

// A PDF walked as a reader does: from startxref to the table, from there to every object.
struct Pdf {
    // The whole file; the other two fields hold slices cut from it.
    std::string bytes;
    // Object number mapped to the text between "n 0 obj\n" and "\nendobj\n", as reached through
    // the cross-reference table.
    std::map<int, std::string> objekte;
    // Runs from "trailer\n" up to, but not including, "startxref".
    std::string trailer;

    // at() throws for an object the table did not list, so a broken reference fails the test
    // instead of yielding an empty object.
    const std::string& objekt(int n) const { return objekte.at(n); }
    // Returns the number of the first "key N 0 R" reference, or -1 when there is none; passing -1
    // on to objekt() then throws.
    int verweis(const std::string& obj, const std::string& schluessel) const {
        std::smatch m;
        if (!std::regex_search(obj, m, std::regex(schluessel + " (\\d+) 0 R"))) return -1;
        return std::stoi(m[1]);
    }
    // Cuts the bytes between ">>\nstream\n" (10 characters) and the last "\nendstream", and checks
    // that /Length counts exactly these bytes.
    std::string stream(int n) const {
        const std::string& o = objekt(n);
        const auto anfang = o.find(">>\nstream\n");
        const auto ende = o.rfind("\nendstream");
        if (anfang == std::string::npos || ende == std::string::npos || ende < anfang + 10) {
            ADD_FAILURE() << "object " << n << " holds no stream";
            return {};
        }
        const std::string s = o.substr(anfang + 10, ende - anfang - 10);
        std::smatch m;
        EXPECT_TRUE(std::regex_search(o, m, std::regex("/Length (\\d+)")));
        EXPECT_EQ(std::stoul(m[1]), s.size()) << "object " << n;
        return s;
    }
    // Goes from the trailer's /Root to the catalog's /Pages and then to each /Kids entry in order,
    // returning each page's content stream; /Count must equal the number of kids.
    std::vector<std::string> seiten() const {
        std::vector<std::string> inhalte;
        const std::string& baum = objekt(verweis(objekt(verweis(trailer, "/Root")), "/Pages"));
        std::smatch kids;
        EXPECT_TRUE(std::regex_search(baum, kids, std::regex("/Kids \\[([^\\]]*)\\]")));
        const std::string liste = kids[1];
        static const std::regex verweise("(\\d+) 0 R");
        for (std::sregex_iterator it(liste.begin(), liste.end(), verweise), e; it != e; ++it) {
            const std::string& seite = objekt(std::stoi((*it)[1]));
            // The space after "/Page" keeps "/Pages" from matching, so a kid that is itself a page
            // tree fails here.
            EXPECT_NE(seite.find("/Type /Page "), std::string::npos);
            inhalte.push_back(stream(verweis(seite, "/Contents")));
        }
        std::smatch anzahl;
        EXPECT_TRUE(std::regex_search(baum, anzahl, std::regex("/Count (\\d+)")));
        EXPECT_EQ(std::stoul(anzahl[1]), inhalte.size());
        return inhalte;
    }
    // The base font behind a resource name such as /F2.
    std::string grundschrift(int nummer) const {
        // The resource dictionary is taken as object 4; each /Fn name in it points to a font
        // object.
        const std::string& res = objekt(4);
        const std::string& font = objekt(verweis(res, "/F" + std::to_string(nummer)));
        EXPECT_NE(font.find("/Encoding /WinAnsiEncoding"), std::string::npos);
        std::smatch m;
        EXPECT_TRUE(std::regex_search(font, m, std::regex("/BaseFont /([A-Za-z-]+)")));
        return m[1];
    }
};

// Trusts nothing but startxref: every object is found only through its table offset, so any wrong
// offset or object header fails.
Pdf Lesen(const fs::path& p) {
    Pdf pdf;
    pdf.bytes = Datei(p);
    const std::string& d = pdf.bytes;
    EXPECT_EQ(d.substr(0, 9), "%PDF-1.4\n");
    EXPECT_TRUE(d.ends_with("%%EOF\n"));
    const auto sx = d.rfind("startxref\n");
    if (sx == std::string::npos) {
        ADD_FAILURE() << "no startxref";
        return pdf;
    }
    // stoul stops at the newline after the number, so the text that follows does not matter.
    const std::size_t xref = std::stoul(d.substr(sx + 10));
    EXPECT_EQ(d.compare(xref, 7, "xref\n0 "), 0) << "startxref points at " << xref;
    std::size_t pos = xref + 7;
    const int anzahl = std::stoi(d.substr(pos));
    // Skips the rest of the "0 N" subsection line; entry 0 starts on the next line.
    pos = d.find('\n', pos) + 1;
    // Each table entry is exactly 20 bytes, newline included; entry 0 is the free head of the
    // list.
    EXPECT_EQ(d.substr(pos, 20), "0000000000 65535 f \n");
    for (int n = 1; n < anzahl; ++n) {
        // Entry n lies 20 * n bytes after entry 0; for n = 3 that is 60 bytes further on.
        const std::string eintrag = d.substr(pos + 20 * static_cast<std::size_t>(n), 20);
        EXPECT_TRUE(std::regex_match(eintrag, std::regex("\\d{10} 00000 n \n"))) << eintrag;
        const std::size_t stelle = std::stoul(eintrag.substr(0, 10));
        const std::string kopf = std::to_string(n) + " 0 obj\n";
        EXPECT_EQ(d.compare(stelle, kopf.size(), kopf), 0) << "object " << n << " at " << stelle;
        const auto ende = d.find("\nendobj\n", stelle);
        pdf.objekte[n] = d.substr(stelle + kopf.size(), ende - stelle - kopf.size());
    }
    // The trailer must follow the last entry directly, with nothing between them.
    pos += 20 * static_cast<std::size_t>(anzahl);
    EXPECT_EQ(d.compare(pos, 8, "trailer\n"), 0);
    pdf.trailer = d.substr(pos, sx - pos);
    // /Size counts entry 0 too, so it equals the number read from the table's subsection line.
    EXPECT_NE(pdf.trailer.find("/Size " + std::to_string(anzahl) + " "), std::string::npos) << pdf.trailer;
    return pdf;
}

// One text run of a content stream: "BT [/Fn size Tf] x y Td (text) Tj ET".
struct Lauf {
    // The n of the /Fn resource; it and groesse stay 0 until the stream's first Tf.
    int schrift;
    double groesse, x, y;
    std::string text;
};

// Collects every text run of one content stream; a run without its own Tf takes the font and size
// of the run before it.
std::vector<Lauf> Laeufe(const std::string& inhalt) {
    // Groups: 1 font number, 2 size, 3 and 4 position, 5 text; the text allows escaped characters,
    // but never an unescaped ")" or a lone backslash.
    static const std::regex lauf(R"(BT (?:/F(\d) ([\d.]+) Tf )?([-\d.]+) ([-\d.]+) Td \(((?:\\.|[^\\)])*)\) Tj ET)");
    std::vector<Lauf> l;
    int schrift = 0;
    double groesse = 0;
    for (std::sregex_iterator it(inhalt.begin(), inhalt.end(), lauf), e; it != e; ++it) {
        const auto& m = *it;
        if (m[1].matched) schrift = std::stoi(m[1]), groesse = std::stod(m[2]);
        std::string text;
        const std::string roh = m[5];
        // Drops each backslash and keeps the byte after it, so "\(" becomes "(" and "\\\\" becomes
        // one backslash.
        for (std::size_t i = 0; i < roh.size(); ++i) text += roh[i] == '\\' ? roh[++i] : roh[i];
        l.push_back({schrift, groesse, std::stod(m[3]), std::stod(m[4]), text});
    }
    return l;
}

// Rounded to three decimals as the writer prints them, which lets tests compare sizes exactly;
// Arial at 30 gives 7.612.
double Tf(int hoehe, Zelle z) { return std::round(Em(hoehe, z) * Pt * 1000) / 1000; }

// --- structure -------------------------------------------------------------------------

TEST(PdfDruck, DateiIstErstNachBeendenDaUndLaesstSichSeiteFuerSeiteLesen) {
    // One page and several pages, so that both the single-page case and neueSeite are covered.
    for (int anzahl : {1, 3}) {
        TempVerzeichnis tmp;
        const fs::path ziel = tmp.pfad() / "druck.pdf";
        PdfDruck pdf(ziel);
        pdf.beginnen("Verdalo - Kontenübersicht");
        for (int s = 1; s <= anzahl; ++s) {
            if (s > 1) pdf.neueSeite();
            pdf.text(100, -100, TextAusrichtung::Links, "Seite " + std::to_string(s));
        }
        // Until beenden() runs, nothing exists at the target path.
        EXPECT_FALSE(fs::exists(ziel));
        pdf.beenden();
        EXPECT_TRUE(pdf.geschrieben());
        EXPECT_EQ(pdf.seiten(), anzahl);

        const Pdf gelesen = Lesen(ziel);
        const auto seiten = gelesen.seiten();
        ASSERT_EQ(seiten.size(), static_cast<std::size_t>(anzahl));
        for (int s = 0; s < anzahl; ++s) {
            const auto l = Laeufe(seiten[static_cast<std::size_t>(s)]);
            ASSERT_EQ(l.size(), 1u);
            EXPECT_EQ(l[0].text, "Seite " + std::to_string(s + 1));
            // Laeufe starts again at size 0 for each page, so a nonzero size proves that the page
            // has its own Tf; with no schrift() call, the size is that of Arial at 30.
            EXPECT_EQ(l[0].groesse, Tf(30, Arial)) << "every page sets its font again";
        }
        // A4 in points: 2100 * Pt = 595.276 and 2970 * Pt = 841.89.
        EXPECT_NE(gelesen.objekt(2).find("/MediaBox [0 0 595.276 841.89]"), std::string::npos);
        EXPECT_EQ(Dateien(tmp.pfad()), std::vector<fs::path>{ziel}) << "no temporary file stays";
    }
}

TEST(PdfDruck, TitelStehtAlsTextstringImInfoVerzeichnis) {
    // ASCII titles become literal strings with "(", ")" and "\\" escaped; any other title becomes
    // UTF-16BE hex after the FEFF mark, and a four-byte UTF-8 character becomes a surrogate pair.
    const struct {
        const char* titel;
        const char* erwartet;
    } faelle[] = {
        {"Konto (alt) \\ 2026", "/Title (Konto \\(alt\\) \\\\ 2026)"},
        {"Ü(€)", "/Title <FEFF00DC002820AC0029>"},
        {"Noten \xF0\x9D\x84\x9E", "/Title <FEFF004E006F00740065006E0020D834DD1E>"},
    };
    for (const auto& f : faelle) {
        TempVerzeichnis tmp;
        PdfDruck pdf(tmp.pfad() / "t.pdf");
        pdf.beginnen(f.titel);
        pdf.beenden();
        const Pdf gelesen = Lesen(tmp.pfad() / "t.pdf");
        const std::string& info = gelesen.objekt(gelesen.verweis(gelesen.trailer, "/Info"));
        EXPECT_NE(info.find(f.erwartet), std::string::npos) << info;
    }
}

// --- texts -----------------------------------------------------------------------------

TEST(PdfDruck, TextStehtMitOberkanteUndAusrichtungWieBerechnet) {
    // Widths of "Abc" from the fonts' metrics, in 1/1000 em.
    const struct {
        // The font as the window side asks for it; the rest of the row is what the PDF should show
        // for it.
        Druckschrift schrift;
        TextAusrichtung a;
        const char* text;
        // In 1/1000 em, from Helvetica's widths; Courier has 600 for every character, so any two
        // characters give 1200.
        int breite;
        Zelle zelle;
        const char* grundschrift;
        double anteil;  // how much of the width lies left of x
    } faelle[] = {
        {{"Arial", 30, Schriftgewicht::Normal}, TextAusrichtung::Links, "Abc", 667 + 556 + 500, Arial, "Helvetica", 0},
        {{"Arial", 30, Schriftgewicht::Normal}, TextAusrichtung::Mitte, "Abc", 667 + 556 + 500, Arial, "Helvetica", 0.5},
        {{"Arial", 45, Schriftgewicht::Fett}, TextAusrichtung::Rechts, "Abc", 722 + 611 + 556, Arial, "Helvetica-Bold", 1},
        {{"Courier New", 30, Schriftgewicht::Normal}, TextAusrichtung::Mitte, "Abc", 1800, CourierNew, "Courier", 0.5},
        {{"Courier New", 60, Schriftgewicht::Fett}, TextAusrichtung::Rechts, "Wü", 1200, CourierNew, "Courier-Bold", 1},
        {{"Times New Roman", 40, Schriftgewicht::Normal}, TextAusrichtung::Rechts, "Wü", 944 + 556, Arial, "Helvetica", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.schrift.name) + " " + std::to_string(f.schrift.hoehe) + " " + f.text);
        TempVerzeichnis tmp;
        PdfDruck pdf(tmp.pfad() / "t.pdf");
        pdf.beginnen("t");
        pdf.schrift(f.schrift);
        pdf.text(1000, -500, f.a, f.text);
        pdf.beenden();
        const Pdf gelesen = Lesen(tmp.pfad() / "t.pdf");
        const auto l = Laeufe(gelesen.seiten().at(0));
        ASSERT_EQ(l.size(), 1u);
        const double em = Em(f.schrift.hoehe, f.zelle);
        EXPECT_NEAR(l[0].groesse, em * Pt, Toleranz);
        // The left edge moves back by the aligned share of the width; Arial 30 centred gives 1000
        // - 0.5 * 1.723 * 26.853 = 976.87 tenths, about 276.91 pt.
        EXPECT_NEAR(l[0].x, (1000 - f.anteil * f.breite / 1000.0 * em) * Pt, Toleranz);
        EXPECT_NEAR(l[0].y, Grundlinie(-500, f.schrift.hoehe, f.zelle), Toleranz);
        EXPECT_EQ(gelesen.grundschrift(l[0].schrift), f.grundschrift);
        // Exact equality, so PdfSchriftgroesse must return the em in tenths by the same formula as
        // Em.
        EXPECT_EQ(PdfSchriftgroesse(f.schrift), em);
    }
}

TEST(PdfDruck, UmlauteAlsWinAnsiBytesUndKlammernMaskiert) {
    TempVerzeichnis tmp;
    PdfDruck pdf(tmp.pfad() / "t.pdf");
    pdf.beginnen("t");
    // The en dash becomes 0x96 and the euro sign 0x80, each a single WinAnsi byte, as the expected
    // text below shows.
    pdf.text(0, 0, TextAusrichtung::Links, "Grüße – 5 € ÄÖÜäöüß");
    pdf.text(0, -100, TextAusrichtung::Links, "(a) \\ b)");
    pdf.text(0, -200, TextAusrichtung::Links, "漢\tx");  // nothing in Windows-1252, a control character
    pdf.beenden();
    const Pdf gelesen = Lesen(tmp.pfad() / "t.pdf");
    const std::string inhalt = gelesen.seiten().at(0);
    // The string is split after \xDF because a hex escape would otherwise also take the "e" as a
    // hex digit.
    EXPECT_NE(inhalt.find("(Gr\xFC\xDF" "e \x96 5 \x80 \xC4\xD6\xDC\xE4\xF6\xFC\xDF) Tj"), std::string::npos);
    EXPECT_NE(inhalt.find(R"((\(a\) \\ b\)) Tj)"), std::string::npos);
    EXPECT_NE(inhalt.find("(??x) Tj"), std::string::npos);
    // Text with no schrift() call uses resource /F1.
    EXPECT_EQ(gelesen.grundschrift(1), "Helvetica");
}

// --- bounded texts ---------------------------------------------------------------------

TEST(PdfDruck, BegrenzterTextWirdErstSchmalerDannGekuerzt) {
    const Druckschrift fett{"Arial", 40, Schriftgewicht::Fett};
    const std::string text = "Buchungs-";
    // Helvetica-Bold widths of B, u, c, h, u, n, g, s and the hyphen, which add up to 5.222 em.
    const double textEm = (722 + 611 + 556 + 611 + 611 + 611 + 611 + 556 + 333) / 1000.0;
    const double vollPt = Tf(40, Arial);
    // 5.222 em at 10.149 pt is about 53.0 pt, or about 187.0 tenths: the width the text needs at
    // full size.
    const double noetig = textEm * vollPt / Pt;  // in 0.1 mm
    const double auslassungEm = 1.0;             // "…" of Helvetica-Bold

    enum Erwartet { Ganz, Schmaler, Gekuerzt, Nichts };
    const struct {
        double platz;  // share of the width needed
        // The smallest share of the full font size the writer may shrink to before it starts
        // cutting letters.
        double kleinsterAnteil;
        TextAusrichtung a;
        Erwartet erwartet;
    } faelle[] = {
        {1.02, 0.6, TextAusrichtung::Links, Ganz},
        {0.8, 0.6, TextAusrichtung::Links, Schmaler},
        {0.8, 0.6, TextAusrichtung::Rechts, Schmaler},
        {0.5, 0.6, TextAusrichtung::Mitte, Gekuerzt},
        {0.3, 0.75, TextAusrichtung::Links, Gekuerzt},
        {0.05, 0.75, TextAusrichtung::Links, Nichts},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("Platz " + std::to_string(f.platz));
        // Truncated to whole tenths: 0.8 * 186.97 gives 149.
        const int breite = static_cast<int>(noetig * f.platz);
        TempVerzeichnis tmp;
        PdfDruck pdf(tmp.pfad() / "t.pdf");
        pdf.beginnen("t");
        pdf.schrift(fett);
        pdf.textBegrenzt(500, -200, f.a, text, breite, f.kleinsterAnteil);
        pdf.beenden();
        const auto l = Laeufe(Lesen(tmp.pfad() / "t.pdf").seiten().at(0));
        if (f.erwartet == Nichts) {
            EXPECT_TRUE(l.empty());
            continue;
        }
        ASSERT_EQ(l.size(), 1u);
        const Lauf& t = l[0];
        // The narrowed text stays on the full-size text's baseline.
        EXPECT_NEAR(t.y, Grundlinie(-200, 40, Arial), Toleranz);
        double breitePt = 0;
        if (f.erwartet == Gekuerzt) {
            ASSERT_GE(t.text.size(), 2u);
            // 0x85 is the WinAnsi byte of the ellipsis; at least one letter must remain in front
            // of it.
            EXPECT_EQ(t.text.back(), '\x85');
            const std::string vorne = t.text.substr(0, t.text.size() - 1);
            EXPECT_TRUE(text.starts_with(vorne));
            EXPECT_NEAR(t.groesse, vollPt * f.kleinsterAnteil, Toleranz);
            breitePt = (PdfTextbreiteEm(fett, vorne) + auslassungEm) * t.groesse;
            // The longest beginning that fits: one more letter would not.
            const double einMehr = PdfTextbreiteEm(fett, text.substr(0, vorne.size() + 1)) + auslassungEm;
            // Checks that the cut is as long as it can be, not just short enough to fit.
            EXPECT_GT(einMehr * t.groesse, breite * Pt);
        } else {
            EXPECT_EQ(t.text, text);
            if (f.erwartet == Ganz) {
                EXPECT_EQ(t.groesse, vollPt);
            } else {
                // When narrowing, the size scales by the available width over the needed width:
                // 149 / 186.97 of 10.149 pt is about 8.09 pt.
                EXPECT_NEAR(t.groesse, vollPt * breite / noetig, Toleranz);
            }
            breitePt = textEm * t.groesse;
        }
        // The allowance covers only floating-point error: the printed text never overruns the box.
        EXPECT_LE(breitePt, breite * Pt + 1e-9);
        // The box is anchored at x = 500 as the alignment says, using the width actually printed
        // rather than the box width.
        const double links = 500 * Pt - (f.a == TextAusrichtung::Links ? 0 : f.a == TextAusrichtung::Mitte ? 0.5 : 1) * breitePt;
        EXPECT_NEAR(t.x, links, Toleranz);
    }
}

// --- lines -----------------------------------------------------------------------------

TEST(PdfDruck, LinienMitStiftbreiteVonMindestensEinemDruckerpunkt) {
    const struct {
        int stift;
        double erwartetPt;
    } faelle[] = {{0, 72.0 / 1200}, {5, 5 * Pt}, {20, 20 * Pt}};
    for (const auto& f : faelle) {
        TempVerzeichnis tmp;
        PdfDruck pdf(tmp.pfad() / "t.pdf");
        pdf.beginnen("t");
        pdf.stift(f.stift);
        // Positions here are negative down from the top edge, so y = -50 ends up at (2970 - 50) *
        // Pt from the bottom.
        pdf.linie(0, -50, 2970, -120);
        pdf.beenden();
        const std::string inhalt = Lesen(tmp.pfad() / "t.pdf").seiten().at(0);
        std::smatch m;
        const std::string zahl = "([-\\d.]+)";
        // The width operator must directly precede the path, on its own line before "m ... l S".
        ASSERT_TRUE(std::regex_search(inhalt, m, std::regex(zahl + " w\n" + zahl + " " + zahl + " m " + zahl + " " +
                                                            zahl + " l S")))
            << inhalt;
        EXPECT_NEAR(std::stod(m[1]), f.erwartetPt, Toleranz);
        EXPECT_NEAR(std::stod(m[2]), 0, Toleranz);
        EXPECT_NEAR(std::stod(m[3]), (2970 - 50) * Pt, Toleranz);
        EXPECT_NEAR(std::stod(m[4]), 2970 * Pt, Toleranz);
        EXPECT_NEAR(std::stod(m[5]), (2970 - 120) * Pt, Toleranz);
    }
}

// --- failures --------------------------------------------------------------------------

TEST(PdfDruck, OrdnerFehltFehlerNenntDieDateiUndNichtsEntsteht) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "fehlt" / "druck.pdf";
    PdfDruck pdf(ziel);
    pdf.beginnen("t");
    pdf.text(0, 0, TextAusrichtung::Links, "x");
    try {
        pdf.beenden();
        FAIL() << "no error";
    } catch (const DateiFehler& f) {
        // The message must quote the full target path in German quotation marks „…“.
        EXPECT_NE(std::string(f.what()).find("„" + ziel.string() + "“"), std::string::npos) << f.what();
    }
    EXPECT_FALSE(pdf.geschrieben());
    // The failed write leaves nothing in the existing parent folder either.
    EXPECT_TRUE(Dateien(tmp.pfad()).empty());
}

TEST(PdfDruck, VollerDatentraegerLaesstDasAltePdfStehen) {
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "druck.pdf";
    // An existing file at the target must come through a failed write byte for byte.
    test::Schreiben(ziel.string(), {'%', 'P', 'D', 'F', '-', 'a', 'l', 't'});
    PdfDruck pdf(ziel);
    pdf.beginnen("t");
    // 200 runs make the file well over the 4096-byte limit set below.
    for (int i = 0; i < 200; ++i) pdf.text(0, -10 * i, TextAusrichtung::Links, "Zeile " + std::to_string(i));
    // Files of this process may grow to 4 KB only, as on a full disk; EFBIG instead of SIGXFSZ.
    const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit knapp = alt;
    knapp.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &knapp), 0);
    bool fehler = false;
    try {
        pdf.beenden();
    } catch (const DateiFehler&) {
        fehler = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alterHandler);
    EXPECT_TRUE(fehler);
    EXPECT_EQ(Datei(ziel), "%PDF-alt");
    // Only the old file remains: no partial or temporary file is left beside it.
    EXPECT_EQ(Dateien(tmp.pfad()), std::vector<fs::path>{ziel});
}

// --- a real reader, where one is installed ---------------------------------------------

TEST(PdfDruck, PdftotextLiestTextUndAusrichtung) {
    // Skipped on systems without the tool, so the test depends only on what is installed.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext ist nicht installiert";
    TempVerzeichnis tmp;
    const fs::path ziel = tmp.pfad() / "t.pdf";
    PdfDruck pdf(ziel);
    pdf.beginnen("t");
    pdf.schrift({"Arial", 40, Schriftgewicht::Fett});
    pdf.text(1050, -100, TextAusrichtung::Mitte, "Grüße (März) – 5 €");
    pdf.neueSeite();
    pdf.schrift({"Courier New", 30, Schriftgewicht::Normal});
    pdf.text(1900, -100, TextAusrichtung::Rechts, "Straße\\Weg");
    pdf.beenden();
    // The words with their boxes, as the reader measures them with its own font metrics.
    const std::string befehl = "pdftotext -bbox -enc UTF-8 '" + ziel.string() + "' -";
    FILE* p = ::popen(befehl.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string html;
    char puffer[256];
    while (std::fgets(puffer, sizeof puffer, p)) html += puffer;
    EXPECT_EQ(::pclose(p), 0);
    struct Wort {
        double links, rechts;
        std::string text;
    };
    std::vector<std::vector<Wort>> seiten;
    static const std::regex muster(
        R"x((<page )|<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)x");
    for (std::sregex_iterator it(html.begin(), html.end(), muster), e; it != e; ++it) {
        // Words that come before any page marker are ignored.
        if ((*it)[1].matched) seiten.emplace_back();
        else if (!seiten.empty()) seiten.back().push_back({std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
    }
    ASSERT_EQ(seiten.size(), 2u);
    std::string eins;
    for (const Wort& w : seiten[0]) eins += (eins.empty() ? "" : " ") + w.text;
    EXPECT_EQ(eins, "Grüße (März) – 5 €");
    ASSERT_FALSE(seiten[0].empty());
    // The centre of the span from the first word's left edge to the last word's right edge must
    // land on x = 1050; the 0.05 pt leeway allows for the reader's own font metrics.
    EXPECT_NEAR((seiten[0].front().links + seiten[0].back().rechts) / 2, 1050 * Pt, 0.05);
    ASSERT_EQ(seiten[1].size(), 1u);
    EXPECT_EQ(seiten[1][0].text, "Straße\\Weg");
    // A right-aligned text must end at x = 1900.
    EXPECT_NEAR(seiten[1][0].rechts, 1900 * Pt, 0.05);
}

}  // namespace
}  // namespace verdalo
