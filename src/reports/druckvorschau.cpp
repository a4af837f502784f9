/*
 * Shows a print preview dialog. The constructor runs the drawing function once into a
 * DruckAufzeichnung. A Vorschauseite inside a scroll area then renders only the current page, into
 * a cached pixmap whose size is the paper size in millimetres times a zoom scale. Buttons, the
 * page spin box, keys and Ctrl+wheel all lead to seiteZeigen, einpassen or zoomen. Each of these
 * sets the page, the fit mode or the scale and then calls anzeigen, which recomputes the fit,
 * resizes the sheet and syncs the controls. Printing runs through BDruckenClick, which asks for a
 * PDF file or shows the print dialog, then through ausgeben, which calls the drucken callback and
 * accepts the dialog.
 */
#include "reports/druckvorschau.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "fenster/handler.h"
#include "fenster/qt_druck.h"
#include "fenster/qtext.h"
#include "programm/umgebung.h"
#include "programm/programmzustand.h"

namespace verdalo {

namespace {
constexpr int Rand = 12;  // grey around the sheet, in screen pixels
constexpr double KleinsterMassstab = 0.5;  // screen pixels per millimetre
constexpr double GroessterMassstab = 8.0;   // about twice the real size; the page is kept as one picture
constexpr double Zoomschritt = 1.25;
}  // namespace

// One sheet of paper on screen. Only this page is drawn, once per page and zoom.
class Vorschauseite final : public QWidget {
public:
    // Keeps references to the dialog's printer and recorded pages; nothing is copied, so both
    // belong to the Druckvorschau that creates this widget.
    Vorschauseite(QPrinter& drucker, const DruckAufzeichnung& seiten, QWidget* parent)
        : QWidget(parent), drucker_(drucker), seiten_(seiten) {
        setObjectName("Vorschauseite");
    }

    // The full sheet including margins, so the on-screen sheet shows the whole paper and not just
    // the printable area.
    QSizeF papierMm() const { return drucker_.pageLayout().fullRect(QPageLayout::Millimeter).size(); }
    double massstab() const { return massstab_; }
    // Clamps the scale, drops the cached picture and fixes the widget size to paper times scale
    // plus the grey border: A4 at 2.0 px/mm gives 420 + 24 = 444 pixels wide.
    void setzen(int seite, double massstab) {
        massstab = std::clamp(massstab, KleinsterMassstab, GroessterMassstab);
        // anzeigen calls this on every refresh; returning on equal values keeps the cached picture
        // instead of redrawing the page.
        if (seite == seite_ && massstab == massstab_) return;
        seite_ = seite;
        massstab_ = massstab;
        bild_ = QPixmap();
        const QSizeF mm = papierMm();
        setFixedSize(static_cast<int>(std::lround(mm.width() * massstab_)) + 2 * Rand,
                     static_cast<int>(std::lround(mm.height() * massstab_)) + 2 * Rand);
        update();
    }

protected:
    // The page is drawn again only when there is no picture or its device-pixel size no longer
    // matches, for example after setzen cleared it or on a screen with another pixel ratio.
    void paintEvent(QPaintEvent*) override {
        const QSize blatt = size() - QSize(2 * Rand, 2 * Rand);
        const qreal dpr = devicePixelRatioF();
        if (bild_.isNull() || bild_.size() != blatt * dpr) bild_ = zeichnen(blatt, dpr);
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        // A shadow offset by 3 pixels, drawn before the sheet so that only its right and bottom
        // edges show.
        p.fillRect(QRect(QPoint(Rand + 3, Rand + 3), blatt), palette().color(QPalette::Shadow));
        p.drawPixmap(QPoint(Rand, Rand), bild_);
    }

private:
    // Renders in device pixels, with the ratio set so that painting coordinates stay in logical
    // screen pixels.
    QPixmap zeichnen(QSize blatt, qreal dpr) const {
        QPixmap bild(blatt * dpr);
        bild.setDevicePixelRatio(dpr);
        bild.fill(Qt::white);
        QPainter p(&bild);
        const double aufloesung = drucker_.resolution();
        // Printer pixels onto screen pixels, with the origin where the printable area begins.
        const double z = massstab_ * 25.4 / aufloesung;
        // At 2 px/mm and 600 dpi, z = 2 × 25.4 / 600 ≈ 0.0847, so one inch of 600 printer dots
        // becomes 50.8 screen pixels.
        p.scale(z, z);
        // Called after scale, so the offset is in printer pixels. It moves the origin from the
        // paper corner to where the printable area begins, matching where a printer would put the
        // same drawing.
        p.translate(drucker_.pageLayout().paintRectPixels(static_cast<int>(aufloesung)).topLeft());
        QtDruck flaeche(p, drucker_);
        // Replays only the one recorded page, so the cost does not grow with the page count.
        seiten_.seiteZeichnen(seite_, flaeche);
        return bild;
    }

    QPrinter& drucker_;
    const DruckAufzeichnung& seiten_;
    // Start values that no real call can match: the scale is clamped to at least 0.5, so the first
    // setzen always sizes the widget.
    int seite_ = -1;
    double massstab_ = 0;
    QPixmap bild_;
};

namespace {
// SP_CustomBase stands for no icon, and such buttons show only text. TabFocus keeps a click from
// taking focus away from the scroll area, where the page keys are handled.
QToolButton* Knopf(QWidget* eltern, const char* name, const QString& text, const QString& tipp,
                   QStyle::StandardPixmap symbol = QStyle::SP_CustomBase) {
    auto* b = new QToolButton(eltern);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tipp);
    b->setAutoRaise(true);
    if (symbol != QStyle::SP_CustomBase) {
        b->setIcon(eltern->style()->standardIcon(symbol));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}
}  // namespace

// The dialog starts in the folder of the previous output file, or, when there is none, in the
// folder of the open account file.
std::optional<std::string> PdfDateiFragen(Fensterkontext& k, const QString& bisher) {
    const std::string ordner = bisher.isEmpty()
                                   ? std::filesystem::path(k.zustand.Kontodatei).parent_path().string()
                                   : Utf8Text(QFileInfo(bisher).absolutePath());
    return k.umgebung.plattform.speichernDialog({"Als PDF speichern", "PDF-Dateien|*.pdf", "pdf", ordner});
}

// The recording is sized to the printer's printable area before any page is drawn into it.
Druckvorschau::Druckvorschau(QPrinter& drucker, Fensterkontext& kontext, const QString& titel,
                             const Zeichnen& zeichnen, std::function<bool()> drucken, QWidget* parent)
    : QDialog(parent),
      drucker_(drucker),
      k_(kontext),
      drucken_(std::move(drucken)),
      seiten_(DruckbereichBreite(drucker), DruckbereichHoehe(drucker)) {
    setObjectName("Druckvorschau");
    setWindowTitle(QStringLiteral("Druckvorschau - ") + titel);
    setSizeGripEnabled(true);

    BErste = Knopf(this, "BErste", QStringLiteral("Erste"), QStringLiteral("Erste Seite (Pos1)"),
                   QStyle::SP_MediaSkipBackward);
    BVorige = Knopf(this, "BVorige", QStringLiteral("Vorige"), QStringLiteral("Vorige Seite (Bild auf)"),
                    QStyle::SP_MediaSeekBackward);
    ESeite = new QSpinBox(this);
    ESeite->setObjectName("ESeite");
    ESeite->setToolTip(QStringLiteral("Seite"));
    LSeiten = new QLabel(this);
    LSeiten->setObjectName("LSeiten");
    BNaechste = Knopf(this, "BNaechste", QStringLiteral("Nächste"), QStringLiteral("Nächste Seite (Bild ab)"),
                      QStyle::SP_MediaSeekForward);
    BLetzte = Knopf(this, "BLetzte", QStringLiteral("Letzte"), QStringLiteral("Letzte Seite (Ende)"),
                    QStyle::SP_MediaSkipForward);
    BGanzeSeite = Knopf(this, "BGanzeSeite", QStringLiteral("Ganze Seite"), QStringLiteral("Die ganze Seite zeigen"));
    BSeitenbreite = Knopf(this, "BSeitenbreite", QStringLiteral("Seitenbreite"),
                          QStringLiteral("Die Seite so breit wie das Fenster zeigen"));
    BVerkleinern = Knopf(this, "BVerkleinern", QStringLiteral("−"),
                         QStringLiteral("Verkleinern (Strg+Minus oder Strg+Mausrad)"));
    BVergroessern = Knopf(this, "BVergroessern", QStringLiteral("+"),
                          QStringLiteral("Vergrößern (Strg+Plus oder Strg+Mausrad)"));
    BDrucken = Knopf(this, "BDrucken", QStringLiteral("&Drucken ..."), QStringLiteral("Alle Seiten drucken (Strg+P)"));
    BDrucken->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BSchliessen = Knopf(this, "BSchliessen", QStringLiteral("&Schließen"),
                        QStringLiteral("Die Vorschau schließen, ohne zu drucken (Esc)"));
    // Their checked state is not left to the user: anzeigen sets it from einpassen_ on every
    // refresh.
    for (QToolButton* b : {BGanzeSeite, BSeitenbreite}) b->setCheckable(true);

    auto* leiste = new QHBoxLayout;
    leiste->setSpacing(2);
    leiste->addWidget(BDrucken);
    leiste->addSpacing(12);
    leiste->addWidget(BErste);
    leiste->addWidget(BVorige);
    leiste->addWidget(new QLabel(QStringLiteral("Seite"), this));
    leiste->addWidget(ESeite);
    leiste->addWidget(LSeiten);
    leiste->addWidget(BNaechste);
    leiste->addWidget(BLetzte);
    leiste->addSpacing(12);
    leiste->addWidget(BGanzeSeite);
    leiste->addWidget(BSeitenbreite);
    leiste->addWidget(BVerkleinern);
    leiste->addWidget(BVergroessern);
    leiste->addStretch();
    leiste->addWidget(BSchliessen);

    Flaeche = new QScrollArea(this);
    Flaeche->setObjectName("Flaeche");
    Flaeche->setAlignment(Qt::AlignCenter);
    Flaeche->setBackgroundRole(QPalette::Dark);
    // The page has the keys: Page Down/Up leaf, Home/End jump, the arrows scroll.
    Flaeche->setFocusPolicy(Qt::StrongFocus);
    // The filter on the scroll area catches the page keys; the one on the viewport (below) catches
    // resizes and the wheel.
    Flaeche->installEventFilter(this);
    blatt_ = new Vorschauseite(drucker_, seiten_, Flaeche);
    Flaeche->setWidget(blatt_);
    // A fitted page follows the room it has, however the window came to change.
    Flaeche->viewport()->installEventFilter(this);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(4, 4, 4, 4);
    spalte->addLayout(leiste);
    spalte->addWidget(Flaeche, 1);

    connect(BErste, &QToolButton::clicked, this, [this] { seiteZeigen(0); });
    connect(BVorige, &QToolButton::clicked, this, [this] { seiteZeigen(seite_ - 1); });
    connect(BNaechste, &QToolButton::clicked, this, [this] { seiteZeigen(seite_ + 1); });
    connect(BLetzte, &QToolButton::clicked, this, [this] { seiteZeigen(seitenzahl() - 1); });
    // The spin box counts from 1 and seite_ from 0. anzeigen blocks this signal while it sets the
    // value, so there is no loop.
    connect(ESeite, &QSpinBox::valueChanged, this, [this](int n) { seiteZeigen(n - 1); });
    connect(BGanzeSeite, &QToolButton::clicked, this, [this] { einpassen(Einpassen::GanzeSeite); });
    connect(BSeitenbreite, &QToolButton::clicked, this, [this] { einpassen(Einpassen::Seitenbreite); });
    connect(BVerkleinern, &QToolButton::clicked, this, [this] { zoomen(1 / Zoomschritt); });
    connect(BVergroessern, &QToolButton::clicked, this, [this] { zoomen(Zoomschritt); });
    connect(BDrucken, &QToolButton::clicked, this, &Druckvorschau::BDruckenClick);
    connect(BSchliessen, &QToolButton::clicked, this, &QDialog::reject);

    // Laid out once, in the core; a failure there is reported and leaves nothing to show.
    bereit_ = Ausfuehren(k_.umgebung.plattform, [&] { zeichnen(seiten_); });
    // With no pages the range still runs 1 to 1 and the label reads "von 1", since a spin box
    // needs a valid range.
    const int n = std::max(1, seitenzahl());
    ESeite->setRange(1, n);
    LSeiten->setText(QStringLiteral("von %1").arg(n));

    // Big enough to read a whole page on a laptop screen and on a tall one.
    if (const QScreen* s = parent ? parent->screen() : QApplication::primaryScreen()) {
        const QRect frei = s->availableGeometry();
        // On an available area of 1920×1040: height 936, width min(1728, max(702, size hint)).
        const int hoehe = frei.height() * 9 / 10;
        resize(std::min(frei.width() * 9 / 10, std::max(hoehe * 3 / 4, sizeHint().width())), hoehe);
    }
    // einpassen_ starts as GanzeSeite, so the viewport resize after showing fits the page again to
    // the final size.
    anzeigen();
    Flaeche->setFocus(Qt::OtherFocusReason);
}

Druckvorschau::~Druckvorschau() = default;

double Druckvorschau::zoom() const { return blatt_->massstab(); }

void Druckvorschau::seiteZeigen(int seite) {
    // With no pages the range collapses to 0..0.
    seite_ = std::clamp(seite, 0, std::max(0, seitenzahl() - 1));
    anzeigen();
    // A new page is read from its top.
    Flaeche->verticalScrollBar()->setValue(0);
}

void Druckvorschau::einpassen(Einpassen art) {
    einpassen_ = art;
    anzeigen();
}

// Leaving the fit modes means later viewport resizes no longer change the scale. Clamping happens
// in setzen, and the setzen inside anzeigen then returns early.
void Druckvorschau::zoomen(double faktor) {
    einpassen_ = Einpassen::Frei;
    blatt_->setzen(seite_, blatt_->massstab() * faktor);
    anzeigen();
}

void Druckvorschau::anzeigen() {
    const QSizeF mm = blatt_->papierMm();
    const QSize platz = Flaeche->viewport()->size() - QSize(2 * Rand, 2 * Rand);
    const int leiste = Flaeche->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    double massstab = blatt_->massstab();
    if (einpassen_ == Einpassen::GanzeSeite)
        massstab = std::min(platz.width() / mm.width(), platz.height() / mm.height());
    else if (einpassen_ == Einpassen::Seitenbreite)
        massstab = (platz.width() - (Flaeche->verticalScrollBar()->isVisible() ? 0 : leiste)) / mm.width();
    blatt_->setzen(seite_, massstab);
    BGanzeSeite->setChecked(einpassen_ == Einpassen::GanzeSeite);
    BSeitenbreite->setChecked(einpassen_ == Einpassen::Seitenbreite);
    const bool vorne = seite_ > 0, hinten = seite_ + 1 < seitenzahl();
    BErste->setEnabled(vorne);
    BVorige->setEnabled(vorne);
    BNaechste->setEnabled(hinten);
    BLetzte->setEnabled(hinten);
    // At a limit the scale equals the bound exactly, because setzen clamps it, so these
    // comparisons turn the buttons off there.
    BVerkleinern->setEnabled(blatt_->massstab() > KleinsterMassstab);
    BVergroessern->setEnabled(blatt_->massstab() < GroessterMassstab);
    // Without the blocker, setting the value would call seiteZeigen, which resets the scroll
    // position on every zoom.
    const QSignalBlocker still(ESeite);
    ESeite->setValue(seite_ + 1);
}

bool Druckvorschau::eventFilter(QObject* objekt, QEvent* e) {
    // Only the fit modes follow the room. A freely zoomed page keeps its scale when the window
    // changes size.
    if (objekt == Flaeche->viewport() && e->type() == QEvent::Resize && einpassen_ != Einpassen::Frei) anzeigen();
    // Ctrl and the mouse wheel zoom, as in any viewer; the wheel alone scrolls.
    if (objekt == Flaeche->viewport() && e->type() == QEvent::Wheel) {
        const auto* rad = static_cast<QWheelEvent*>(e);
        if ((rad->modifiers() & Qt::ControlModifier) && rad->angleDelta().y() != 0) {
            zoomen(rad->angleDelta().y() > 0 ? Zoomschritt : 1 / Zoomschritt);
            return true;
        }
    }
    if (objekt == Flaeche && e->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        // Any modifier except the keypad one passes the key on, so Ctrl+End and the like keep
        // their usual meaning, while the keypad's Page and Home keys still leaf.
        if (taste->modifiers() & ~Qt::KeypadModifier) return QDialog::eventFilter(objekt, e);
        switch (taste->key()) {
            case Qt::Key_PageDown: seiteZeigen(seite_ + 1); return true;
            case Qt::Key_PageUp: seiteZeigen(seite_ - 1); return true;
            case Qt::Key_Home: seiteZeigen(0); return true;
            // With no pages, seitenzahl() - 1 is -1, which seiteZeigen clamps to 0.
            case Qt::Key_End: seiteZeigen(seitenzahl() - 1); return true;
            default: break;
        }
    }
    return QDialog::eventFilter(objekt, e);
}

// Ctrl shortcuts handled at dialog level. Everything else, Esc included, goes to QDialog, which
// rejects on Esc.
void Druckvorschau::keyPressEvent(QKeyEvent* e) {
    const bool strg = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
        case Qt::Key_Plus:
            if (strg) return zoomen(Zoomschritt);
            break;
        case Qt::Key_Minus:
            if (strg) return zoomen(1 / Zoomschritt);
            break;
        case Qt::Key_P:
            if (strg) return BDruckenClick();
            break;
        default: break;
    }
    QDialog::keyPressEvent(e);
}

// Does nothing when laying out failed. A cancelled file or print dialog leaves the preview open
// and prints nothing.
void Druckvorschau::BDruckenClick() {
    if (!bereit_) return;
    if (drucker_.outputFormat() == QPrinter::PdfFormat) {
        // Without a printer the pages go into a PDF file the user names.
        auto datei = PdfDateiFragen(k_, drucker_.outputFileName());
        if (!datei) return;  // still in the preview
        drucker_.setOutputFileName(QText(*datei));
    } else {
        QPrintDialog wahl(&drucker_, this);
        wahl.setObjectName("PrintDialog1");
        // QPrintDialog writes the chosen printer and options into drucker_, which drucken_ then
        // prints with.
        if (k_.fenster.modalZeigen(wahl) != QDialog::Accepted) return;
    }
    ausgeben();
}

// Only this path sets gedruckt_. A failed drucken_ leaves the dialog open, and drucken_ reports
// the failure itself.
bool Druckvorschau::ausgeben() {
    if (!bereit_ || !drucken_()) return false;
    gedruckt_ = true;
    accept();
    return true;
}

}  // namespace verdalo
