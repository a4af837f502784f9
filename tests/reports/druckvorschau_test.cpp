// The print preview through its controls: pages laid out once, one page drawn at a time,
// leafing and zooming, printing into a PDF without a printer, and a layout that fails.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "basis/fehler.h"
#include "fenster/qt_druck.h"
#include "fenster/qtext.h"
#include "reports/druckerwahl.h"
#include "reports/druckvorschau.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"

namespace verdalo {
namespace {

using namespace test;

// Page 1 a line across the middle, page 2 a line down the middle, then plain pages.
void Seiten(Druckflaeche& f, int anzahl) {
    f.beginnen("Probe");
    f.stift(20);
    for (int s = 1; s <= anzahl; ++s) {
        if (s > 1) f.neueSeite();
        f.schrift({"Arial", 60});
        f.text(100, -100, TextAusrichtung::Links, "Seite " + std::to_string(s));
        if (s == 1) f.linie(0, -1485, 2100, -1485);
        if (s == 2) f.linie(1050, 0, 1050, -2970);
    }
    f.beenden();
}

class Vorschau : public ::testing::Test {
protected:
    Testumgebung t;
    TestFensterfuehrung fenster;
    Fensterkontext kontext{t.zustand, t.umgebung, fenster};
    QPrinter drucker{QPrinter::HighResolution};
    int gelegt = 0;   // how often the pages were laid out
    int gedruckt = 0;

    void SetUp() override { PdfDruckerEinrichten(drucker, QString()); }

    std::unique_ptr<Druckvorschau> Oeffnen(int anzahl) {
        auto v = std::make_unique<Druckvorschau>(
            drucker, kontext, QStringLiteral("Probe"),
            [this, anzahl](Druckflaeche& f) {
                ++gelegt;
                Seiten(f, anzahl);
            },
            [this, anzahl] {
                ++gedruckt;
                QtDruck f(drucker);
                Seiten(f, anzahl);
                return f.ok();
            },
            nullptr);
        v->resize(600, 700);
        v->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        return v;
    }

    static QImage Blatt(Druckvorschau& v) {
        auto* w = v.findChild<QWidget*>("Vorschauseite");
        return w ? w->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }
    static bool Dunkel(const QImage& b, int x, int y) { return qGray(b.pixel(x, y)) < 128; }
};

TEST_F(Vorschau, SeitenWerdenEinmalGelegtUndEinzelnGezeigt) {
    auto v = Oeffnen(5);
    EXPECT_EQ(gelegt, 1);
    EXPECT_EQ(v->seitenzahl(), 5);
    EXPECT_EQ(v->LSeiten->text(), QStringLiteral("von 5"));
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Druckvorschau - Probe"));
    EXPECT_EQ(v->ESeite->value(), 1);
    EXPECT_FALSE(v->BVorige->isEnabled());
    EXPECT_TRUE(v->BNaechste->isEnabled());

    // The sheet shows the page where it prints: the line of page 1 runs across its middle,
    // the one of page 2 down its middle. The grey frame is 12 pixels wide.
    QImage b = Blatt(*v);
    ASSERT_FALSE(b.isNull());
    const int mx = b.width() / 2, my = b.height() / 2;
    EXPECT_TRUE(Dunkel(b, mx, my));
    EXPECT_TRUE(Dunkel(b, 14 + (b.width() - 24) / 4, my));
    EXPECT_FALSE(Dunkel(b, mx, 14 + (b.height() - 24) * 3 / 4));
    QTest::mouseClick(v->BNaechste, Qt::LeftButton);
    EXPECT_EQ(v->seite(), 1);
    b = Blatt(*v);
    EXPECT_TRUE(Dunkel(b, mx, 14 + (b.height() - 24) * 3 / 4));
    EXPECT_FALSE(Dunkel(b, 14 + (b.width() - 24) / 4, my));

    // Leafing by keys on the page, which has the focus, and by the page number; never beyond
    // either end.
    EXPECT_EQ(v->focusWidget(), v->Flaeche);
    QWidget* seite = v->Flaeche;
    QTest::keyClick(seite, Qt::Key_End);
    EXPECT_EQ(v->seite(), 4);
    EXPECT_FALSE(v->BNaechste->isEnabled());
    EXPECT_FALSE(v->BLetzte->isEnabled());
    QTest::keyClick(seite, Qt::Key_PageDown);
    EXPECT_EQ(v->seite(), 4);
    QTest::keyClick(seite, Qt::Key_PageUp);
    EXPECT_EQ(v->ESeite->value(), 4);
    v->ESeite->setValue(2);
    EXPECT_EQ(v->seite(), 1);
    QTest::keyClick(seite, Qt::Key_Home);
    EXPECT_EQ(v->seite(), 0);
    QTest::mouseClick(v->BLetzte, Qt::LeftButton);
    QTest::mouseClick(v->BErste, Qt::LeftButton);
    EXPECT_EQ(v->seite(), 0);
    // Only the preview's own layout ran; nothing was printed by looking.
    EXPECT_EQ(gelegt, 1);
    EXPECT_EQ(gedruckt, 0);
}

TEST_F(Vorschau, GanzeSeiteSeitenbreiteUndZoom) {
    auto v = Oeffnen(2);
    auto* blatt = v->findChild<QWidget*>("Vorschauseite");
    const QSize platz = v->Flaeche->viewport()->size();
    // At first the whole page fits.
    EXPECT_TRUE(v->BGanzeSeite->isChecked());
    EXPECT_LE(blatt->width(), platz.width());
    EXPECT_LE(blatt->height(), platz.height());
    EXPECT_GE(blatt->height(), platz.height() - 2);
    const double ganz = v->zoom();
    QTest::mouseClick(v->BSeitenbreite, Qt::LeftButton);
    EXPECT_TRUE(v->BSeitenbreite->isChecked());
    EXPECT_FALSE(v->BGanzeSeite->isChecked());
    EXPECT_GT(v->zoom(), ganz);
    EXPECT_LE(blatt->width(), v->Flaeche->viewport()->width());
    const double breit = v->zoom();
    QTest::mouseClick(v->BVergroessern, Qt::LeftButton);
    EXPECT_NEAR(v->zoom(), breit * 1.25, 1e-9);
    EXPECT_FALSE(v->BSeitenbreite->isChecked());
    QTest::keyClick(v->Flaeche, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(v->Flaeche, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_NEAR(v->zoom(), breit / 1.25, 1e-9);
    // Ctrl and the wheel zoom too; the wheel alone does not.
    auto rad = [&](int schritt, Qt::KeyboardModifiers tasten) {
        QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, schritt), Qt::NoButton, tasten,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(v->Flaeche->viewport(), &e);
    };
    const double vorRad = v->zoom();
    rad(120, Qt::ControlModifier);
    EXPECT_NEAR(v->zoom(), vorRad * 1.25, 1e-9);
    rad(-120, Qt::ControlModifier);
    rad(-120, Qt::NoModifier);
    EXPECT_NEAR(v->zoom(), vorRad, 1e-9);
    // A zoom chosen by hand stays when the window changes size; a fitted one follows it.
    const double frei = v->zoom();
    v->resize(800, 900);
    QApplication::processEvents();
    EXPECT_EQ(v->zoom(), frei);
    QTest::mouseClick(v->BGanzeSeite, Qt::LeftButton);
    const double vorher = v->zoom();
    v->resize(500, 500);
    QApplication::processEvents();
    EXPECT_LT(v->zoom(), vorher);
    // Far out and far in it stops.
    for (int i = 0; i < 40; ++i) QTest::mouseClick(v->BVerkleinern, Qt::LeftButton);
    EXPECT_FALSE(v->BVerkleinern->isEnabled());
    EXPECT_GT(v->zoom(), 0);
    for (int i = 0; i < 40; ++i) QTest::mouseClick(v->BVergroessern, Qt::LeftButton);
    EXPECT_FALSE(v->BVergroessern->isEnabled());
}

TEST_F(Vorschau, DruckenOhneDruckerFragtNachDerPdfDatei) {
    t.zustand.Kontodatei = t.verzeichnis.datei("giro.vrd");
    auto v = Oeffnen(3);
    // The file dialog cancelled: still in the preview, nothing printed.
    QTest::mouseClick(v->BDrucken, Qt::LeftButton);
    ASSERT_EQ(t.plattform.dialoge.size(), 1u);
    EXPECT_EQ(t.plattform.dialoge[0].verzeichnis, t.verzeichnis.pfad().string());  // next to the account
    EXPECT_EQ(t.plattform.dialoge[0].standardEndung, "pdf");
    EXPECT_EQ(gedruckt, 0);
    EXPECT_FALSE(v->gedruckt());
    EXPECT_TRUE(v->isVisible());
    const std::string pdf = t.verzeichnis.datei("vorschau.pdf");
    t.plattform.dateiAntworten.push_back(pdf);
    QTest::keyClick(v->Flaeche, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(gedruckt, 1);
    EXPECT_TRUE(v->gedruckt());
    EXPECT_EQ(v->result(), QDialog::Accepted);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(drucker.outputFileName(), QText(pdf));
    std::ifstream f(pdf, std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(f), {}};
    EXPECT_EQ(inhalt.rfind("%PDF", 0), 0u);
    EXPECT_EQ(gelegt, 1);  // printing lays out afresh, not the preview's copy
}

TEST_F(Vorschau, MisslungenerDruckBleibtInDerVorschau) {
    auto v = std::make_unique<Druckvorschau>(
        drucker, kontext, QStringLiteral("Probe"), [](Druckflaeche& f) { Seiten(f, 1); }, [] { return false; },
        nullptr);
    t.plattform.dateiAntworten.push_back(t.verzeichnis.datei("x.pdf"));
    v->show();
    QTest::mouseClick(v->BDrucken, Qt::LeftButton);
    EXPECT_FALSE(v->gedruckt());
    EXPECT_TRUE(v->isVisible());
}

TEST_F(Vorschau, FehlerBeimLegenWirdGemeldetUndNichtsGezeigt) {
    Druckerwahl wahl(QStringLiteral("Drucker"), kontext, nullptr);
    EXPECT_FALSE(wahl.vorschau(nullptr, QStringLiteral("Probe"), [&](Druckflaeche& f) {
        f.beginnen("Probe");
        throw DateiFehler("Die Datei „giro.vrd“ konnte nicht gelesen werden.");
    }));
    EXPECT_TRUE(fenster.gezeigt.empty());
    ASSERT_EQ(t.plattform.allgemeineFehler.size(), 1u);
    EXPECT_NE(t.plattform.allgemeineFehler[0].find("giro.vrd"), std::string::npos);
    EXPECT_TRUE(t.plattform.meldungen.empty());
}

}  // namespace
}  // namespace verdalo
