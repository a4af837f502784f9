#pragma once
// The drawing surface on a QPrinter: a real printer, a PDF file or the print preview.
// 0.1 mm units are turned into device pixels; the origin is the top-left corner of the
// printable area.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "platform/druck.h"

class QPrinter;

namespace verdalo {

class QtDruck final : public Druckflaeche {
public:
    explicit QtDruck(QPrinter& drucker);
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

    QPrinter& drucker_;
    QPainter maler_;
    double skala_;
    // The metrics of the current font; a printout measures tens of thousands of texts.
    QFontMetricsF metrik_{QFont()};
    bool ok_ = true;
};

// A PDF printer: A4 portrait without margins, so that the printable area is the page.
void PdfDruckerEinrichten(QPrinter& drucker, const QString& datei);

}  // namespace verdalo
