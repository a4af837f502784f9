#pragma once
// The drawing surface on a QPrinter: a real printer, a PDF file, or one page of the print
// preview drawn on screen with the printer's measures. 0.1 mm units are turned into printer
// pixels; the origin is the top-left corner of the printable area.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "platform/druck.h"

class QPrinter;

namespace verdalo {

class QtDruck final : public Druckflaeche {
public:
    explicit QtDruck(QPrinter& drucker);
    // Onto a painter already begun and scaled to printer pixels at the printable area: texts are
    // measured as on `drucker`, so the page looks as it will print. Pages are the caller's.
    QtDruck(QPainter& maler, QPrinter& drucker);
    ~QtDruck() override;

    void beginnen(const std::string& titel) override;
    void neueSeite() override;
    void beenden() override;
    void schrift(const Druckschrift& s) override;
    void stift(int breite) override;
    void text(int x, int y, TextAusrichtung a, const std::string& utf8) override;
    void textBegrenzt(int x, int y, TextAusrichtung a, const std::string& utf8, int breite,
                      double kleinsterAnteil) override;
    void linie(int x1, int y1, int x2, int y2) override;
    int vertsize() const override;
    int horzsize() const override;

    // false when the printer could not be started or a page could not be begun.
    bool ok() const { return ok_; }

private:
    double px(int zehntelMm) const { return zehntelMm * skala_; }
    bool vorschau() const { return maler_ != &eigener_; }
    void malerEinrichten();

    QPrinter& drucker_;
    QPainter eigener_;  // when printing; the preview brings its own
    QPainter* maler_;
    double skala_;
    // The metrics of the current font; a printout measures tens of thousands of texts.
    QFontMetricsF metrik_{QFont()};
    bool ok_ = true;
};

// The printable area in whole millimetres, as the page layouts expect it.
int DruckbereichBreite(const QPrinter& drucker);
int DruckbereichHoehe(const QPrinter& drucker);

// A PDF printer: A4 portrait without margins, so that the printable area is the page.
void PdfDruckerEinrichten(QPrinter& drucker, const QString& datei);

}  // namespace verdalo
