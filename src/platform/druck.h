#pragma once
// The drawing surface of every printout: pages in 0.1 mm with the origin at the top-left
// corner of the printable area and y negative downward; text placed by its top edge.
// Page layouts are computed in the core against this; the windows only choose the device.

#include <string>

namespace verdalo {

enum class TextAusrichtung { Links, Mitte, Rechts };
enum class Schriftgewicht { Normal, Fett };

struct Druckschrift {
    std::string name = "Arial";
    int hoehe = 30;  // cell height in 0.1 mm
    Schriftgewicht gewicht = Schriftgewicht::Normal;
    friend bool operator==(const Druckschrift&, const Druckschrift&) = default;
};

class Druckflaeche {
public:
    virtual ~Druckflaeche() = default;
    // Begins the document with its job title; the first page is open afterwards.
    virtual void beginnen(const std::string& titel) = 0;
    virtual void neueSeite() = 0;
    virtual void beenden() = 0;
    virtual void schrift(const Druckschrift& s) = 0;
    virtual void stift(int breite) = 0;
    // Text in UTF-8 with its top edge at y.
    virtual void text(int x, int y, TextAusrichtung a, const std::string& utf8) = 0;
    // A text that must stay within `breite` (a column running into the next one): a device
    // that can measure narrows it down to `kleinsterAnteil` of its size, then shortens it;
    // the listing records it as plain text.
    virtual void textBegrenzt(int x, int y, TextAusrichtung a, const std::string& utf8, int breite,
                              double kleinsterAnteil = 0.75) {
        (void)breite;
        (void)kleinsterAnteil;
        text(x, y, a, utf8);
    }
    virtual void linie(int x1, int y1, int x2, int y2) = 0;
    // Size of the printable area in millimetres (the old VERTSIZE and HORZSIZE).
    virtual int vertsize() const = 0;
    virtual int horzsize() const = 0;
};

}  // namespace verdalo
