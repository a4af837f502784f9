#pragma once
// A drawing surface that writes a PDF 1.4 file without any toolkit: A4 portrait, the printable
// area is the whole page, one uncompressed content stream per page. Texts use the standard
// fonts Helvetica ("Arial" and any other name) and Courier ("Courier New") in WinAnsiEncoding,
// so nothing is embedded; a character outside Windows-1252 prints as "?". Font sizes, the
// baseline below a text's top edge and the narrowing of textBegrenzt follow the window side's
// printer, so a PDF from here looks like one printed there.
// Nothing is on disk before beenden(), which writes the whole file atomically.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/druck.h"

namespace verdalo {

// The em size of a printout font in 0.1 mm: the cell height holds ascent and descent.
double PdfSchriftgroesse(const Druckschrift& s);
// The advance width of a Windows-1252 text in em (1.0 = the font size).
double PdfTextbreiteEm(const Druckschrift& s, std::string_view cp1252);

class PdfDruck final : public Druckflaeche {
public:
    explicit PdfDruck(std::filesystem::path datei);

    void beginnen(const std::string& titel) override;
    void neueSeite() override;
    // Writes the file; DateiFehler (naming the file) when that fails, and then no file of
    // ours is left behind and an existing one is unchanged.
    void beenden() override;
    void schrift(const Druckschrift& s) override;
    void stift(int breite) override;
    void text(int x, int y, TextAusrichtung a, const std::string& utf8) override;
    void textBegrenzt(int x, int y, TextAusrichtung a, const std::string& utf8, int breite,
                      double kleinsterAnteil = 0.75) override;
    void linie(int x1, int y1, int x2, int y2) override;
    int vertsize() const override { return 297; }
    int horzsize() const override { return 210; }

    int seiten() const { return static_cast<int>(seiten_.size()); }
    bool geschrieben() const { return geschrieben_; }

private:
    struct Seite {
        std::string inhalt;
        int schrift = -1;  // font and size last set on this page (graphics state is per page)
        double groesse = 0;
        double stift = -1;
    };
    Seite& seite();
    void zeichnen(double links, double grundlinie, double groessePt, const std::string& cp1252);
    std::string dokument() const;

    std::filesystem::path datei_;
    std::string titel_;
    std::vector<Seite> seiten_;
    Druckschrift schrift_;
    double stiftPt_ = 0;
    std::array<bool, 4> benutzt_{};  // which of the four fonts the pages refer to
    bool geschrieben_ = false;
};

}  // namespace verdalo
