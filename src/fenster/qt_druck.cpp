/*
 * Implements Druckflaeche on a QPrinter, in tenths of a millimetre: skala_ is printer pixels per
 * 0.1 mm, so at 600 dpi it is 600/254 ≈ 2.362. Every y is drawn at -y, so callers give positions
 * below the top as negative numbers. For printing, the object owns eigener_ and begins it in
 * beginnen. For preview, it draws on the caller's painter, and beginnen, neueSeite and beenden do
 * nothing. Every drawing call returns early while the painter is inactive, so a printer that
 * failed to start produces no output, and ok() reports false.
 */
#include "fenster/qt_druck.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPen>
#include <QPrinter>
#include <cmath>


namespace verdalo {

// The own painter is not begun here; beginnen starts it on the printer.
QtDruck::QtDruck(QPrinter& drucker) : drucker_(drucker), maler_(&eigener_), skala_(drucker.resolution() / 254.0) {}

QtDruck::QtDruck(QPainter& maler, QPrinter& drucker)
    : drucker_(drucker), maler_(&maler), skala_(drucker.resolution() / 254.0) {
    // The preview's painter is already active, so it is set up now; the printing painter is set up
    // in beginnen, after begin.
    malerEinrichten();
}

void QtDruck::malerEinrichten() {
    maler_->setRenderHint(QPainter::Antialiasing);
    maler_->setBrush(Qt::NoBrush);
}

QtDruck::~QtDruck() {
    // Ends the own painter if it is still active, for instance when beenden was never reached.
    if (eigener_.isActive()) eigener_.end();
}

void QtDruck::beginnen(const std::string& titel) {
    if (vorschau()) return;
    drucker_.setDocName(QString::fromStdString(titel));
    // begin runs only if the painter is not yet active, and QPainter::begin resets the painter's
    // settings, so malerEinrichten must come after it.
    if (!maler_->isActive()) ok_ = maler_->begin(&drucker_);
    if (!ok_) return;
    malerEinrichten();
}

void QtDruck::neueSeite() {
    if (vorschau() || !maler_->isActive()) return;
    // A failed page only clears ok_; the painter stays active and later calls still draw.
    if (!drucker_.newPage()) ok_ = false;
}

void QtDruck::beenden() {
    if (!vorschau() && maler_->isActive() && !maler_->end()) ok_ = false;
}

void QtDruck::schrift(const Druckschrift& s) {
    if (!maler_->isActive()) return;  // a printer that did not start gets nothing
    // The height is the cell height (ascent + descent), as the old font height was.
    QFont f(QString::fromStdString(s.name));
    f.setBold(s.gewicht == Schriftgewicht::Fett);
    const double zelle = px(s.hoehe);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(zelle))));
    const double gemessen = QFontMetricsF(f, &drucker_).height();
    // The font is rescaled so that its cell height meets the target. For a 40-tenth (4 mm) height
    // at 600 dpi, zelle ≈ 94.5, so the first size is 94. If that measures 110, the size becomes
    // round(94.5 × 94.5 / 110) = 81.
    if (gemessen > 0) f.setPixelSize(std::max(1, static_cast<int>(std::lround(zelle * zelle / gemessen))));
    maler_->setFont(f);
    // Every later text call measures with this cached metric, matching the font just set.
    metrik_ = QFontMetricsF(f, &drucker_);
}

void QtDruck::stift(int breite) {
    if (!maler_->isActive()) return;  // a printer that did not start gets nothing
    QPen pen(Qt::black);
    // Widths are in tenths of a millimetre: 3 gives about 7.1 pixels at 600 dpi. The pen is never
    // thinner than one printer pixel.
    pen.setWidthF(std::max(1.0, px(breite)));
    maler_->setPen(pen);
}

void QtDruck::text(int x, int y, TextAusrichtung a, const std::string& utf8) {
    if (!maler_->isActive()) return;  // a printer that did not start gets nothing
    const QString t = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    double links = px(x);
    // A left-aligned text needs no measuring.
    if (a != TextAusrichtung::Links) {
        const double breite = metrik_.horizontalAdvance(t);
        // So x is the text's centre for Mitte and its right edge for Rechts.
        links -= a == TextAusrichtung::Mitte ? breite / 2 : breite;
    }
    // The given y is the top of the text; the baseline lies one ascent below it.
    maler_->drawText(QPointF(links, px(-y) + metrik_.ascent()), t);
}

void QtDruck::textBegrenzt(int x, int y, TextAusrichtung a, const std::string& utf8, int breite,
                           double kleinsterAnteil) {
    if (!maler_->isActive()) return;
    QString t = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFont vorher = maler_->font();
    const double platz = px(breite);
    const double noetig = metrik_.horizontalAdvance(t);
    // A width of zero or less means no limit; text that fits is drawn exactly as text() would draw
    // it.
    if (platz <= 0 || noetig <= platz) {
        double links = px(x);
        if (a != TextAusrichtung::Links) links -= a == TextAusrichtung::Mitte ? noetig / 2 : noetig;
        maler_->drawText(QPointF(links, px(-y) + metrik_.ascent()), t);
        return;
    }
    // Narrowed as far as stays readable; beyond that the end gives way.
    QFont kleiner = vorher;
    // With a 40-pixel font, 200 pixels of room, a need of 400 and kleinsterAnteil 0.7, the factor
    // is max(0.7, 0.5) = 0.7, giving 28 pixels; whatever is still too wide at that size is cut
    // with an ellipsis.
    const int groesse = std::max(1, static_cast<int>(std::floor(vorher.pixelSize() * std::max(kleinsterAnteil, platz / noetig))));
    kleiner.setPixelSize(groesse);
    maler_->setFont(kleiner);
    const QFontMetricsF fm(kleiner, &drucker_);
    t = fm.elidedText(t, Qt::ElideRight, platz);
    // Keep the top edge where the full-size text would have it.
    const double oben = px(-y) + metrik_.ascent() - fm.ascent();
    double links = px(x);
    const double w = fm.horizontalAdvance(t);
    if (a == TextAusrichtung::Mitte) links -= w / 2;
    if (a == TextAusrichtung::Rechts) links -= w;
    // oben + fm.ascent() equals px(-y) + metrik_.ascent(), so the smaller text sits on the same
    // baseline as full-size text.
    maler_->drawText(QPointF(links, oben + fm.ascent()), t);
    // The caller's font is restored; metrik_ was never changed, so it still matches that font.
    maler_->setFont(vorher);
}

void QtDruck::linie(int x1, int y1, int x2, int y2) {
    if (!maler_->isActive()) return;  // a printer that did not start gets nothing
    maler_->drawLine(QPointF(px(x1), px(-y1)), QPointF(px(x2), px(-y2)));
}

int QtDruck::vertsize() const { return DruckbereichHoehe(drucker_); }

int QtDruck::horzsize() const { return DruckbereichBreite(drucker_); }

int DruckbereichBreite(const QPrinter& drucker) {
    // The printable area in millimetres, rounded: for example, 209.9 becomes 210.
    return static_cast<int>(std::lround(drucker.pageLayout().paintRect(QPageLayout::Millimeter).width()));
}

int DruckbereichHoehe(const QPrinter& drucker) {
    return static_cast<int>(std::lround(drucker.pageLayout().paintRect(QPageLayout::Millimeter).height()));
}

void PdfDruckerEinrichten(QPrinter& drucker, const QString& datei) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
    // With full-page mode and zero margins, the paint rect is the whole 210 × 297 mm A4 page.
    drucker.setFullPage(true);
}

}  // namespace verdalo
