// The shaded label: its properties and their rules, what each effect paints (rendered without
// antialiasing, so every pixel is either background, text or one of the shades), and the
// report when the pointer leaves it.

#include "widgets/my_label3d.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <set>
#include <utility>

#include "settings/start_fenster.h"
#include "support/test_fensterfuehrung.h"
#include "support/testumgebung.h"
#include "ui/info_fenster.h"

namespace verdalo {
namespace {

using Punkte = std::set<std::pair<int, int>>;

const QColor Hintergrund(0, 0, 0xC0);

void Vorbereiten(TmyLabel3d& l) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(24);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    l.setFont(f);
    QPalette p = l.palette();
    // The disabled text keeps the style's grey.
    p.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    l.setPalette(p);
    l.resize(l.sizeHint());
}

QImage Bild(TmyLabel3d& l) {
    QImage bild(l.size(), QImage::Format_RGB32);
    bild.fill(Hintergrund);
    // Without the window background: what shows of the background is what the label left.
    l.render(&bild, {}, {}, QWidget::DrawChildren);
    return bild;
}

Punkte Farbe(const QImage& b, const QColor& c) {
    Punkte p;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixelColor(x, y) == c) p.insert({x, y});
    return p;
}

Punkte Verschoben(const Punkte& p, int dx, int dy) {
    Punkte v;
    for (auto [x, y] : p) v.insert({x + dx, y + dy});
    return v;
}

Punkte Ohne(Punkte a, const Punkte& b) {
    for (const auto& x : b) a.erase(x);
    return a;
}

Punkte Innerhalb(Punkte a, const QImage& b) {
    std::erase_if(a, [&](auto p) { return !b.rect().contains(p.first, p.second); });
    return a;
}

TEST(TmyLabel3d, NewLabelHasItsDefaultsAndIsTransparent) {
    TmyLabel3d l(QStringLiteral("Euroschecks"));
    EXPECT_EQ(l.AStyle3D(), T3DEffect::Normal3d);
    EXPECT_EQ(l.AShadeRightBottom(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(l.AShadeLeftTop(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(l.AHShadeOffSet(), 5);
    EXPECT_EQ(l.AVShadeOffSet(), -5);
    EXPECT_FALSE(l.AShadeLTSet());
    EXPECT_TRUE(l.Transparent());
    Vorbereiten(l);
    // Normal3d: black text on what was there before, nothing else.
    const QImage b = Bild(l);
    const Punkte text = Farbe(b, Qt::black);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.size() + Farbe(b, Hintergrund).size(), static_cast<std::size_t>(b.width() * b.height()));
}

TEST(TmyLabel3d, ChequeHeadingIsRaisedBoldArialOnTransparentGround) {
    QWidget seite;
    TmyLabel3d* l = ErhabeneUeberschrift(QStringLiteral("Verrechnungsschecks"), &seite);
    EXPECT_EQ(l->parentWidget(), &seite);
    EXPECT_EQ(l->text(), "Verrechnungsschecks");
    EXPECT_EQ(l->AStyle3D(), T3DEffect::Raised3d);
    EXPECT_TRUE(l->Transparent());
    EXPECT_TRUE(l->font().bold());
    EXPECT_EQ(l->font().family(), "Arial");
}

TEST(TmyLabel3d, LockingTheLeftTopShadeKeepsItsColourForLater) {
    TmyLabel3d l;
    l.setAShadeLeftTop(Qt::yellow);
    l.setAShadeLTSet(true);
    EXPECT_EQ(l.AShadeLeftTop(), QColor(Qt::white));
    l.setAShadeLeftTop(Qt::red);
    EXPECT_EQ(l.AShadeLeftTop(), QColor(Qt::white));
    l.setAShadeLTSet(true);  // again: the kept colour stays yellow, not white
    l.setAShadeLTSet(false);
    EXPECT_EQ(l.AShadeLeftTop(), QColor(Qt::yellow));
    l.setAShadeLeftTop(Qt::red);
    EXPECT_EQ(l.AShadeLeftTop(), QColor(Qt::red));
}

// Each effect as its passes draw it: the shades are the text's shape moved by the pass's
// offset, showing where no later pass covers them.
TEST(TmyLabel3d, EachEffectDrawsItsShadesAroundTheText) {
    const QColor grau(0x80, 0x80, 0x80), weiss(Qt::white);
    struct Fall {
        T3DEffect stil;
        // Offsets of the first and second pass and their colours; no second pass: {0, 0}.
        QPoint erster, zweiter;
        QColor ersteFarbe, zweiteFarbe;
    };
    const Fall faelle[] = {
        {T3DEffect::Raised3d, {1, 1}, {-1, -1}, grau, weiss},
        {T3DEffect::Resit3d, {1, 1}, {-1, -1}, weiss, grau},
        {T3DEffect::Shadowed3d, {5, -5}, {0, 0}, grau, weiss},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.stil));
        TmyLabel3d l(QStringLiteral("Verrechnungsschecks"));
        l.setAStyle3D(f.stil);
        Vorbereiten(l);
        const QImage b = Bild(l);
        const Punkte text = Farbe(b, Qt::black);
        ASSERT_FALSE(text.empty());
        const bool zweiPaesse = f.zweiter != QPoint(0, 0);
        const Punkte zweite = zweiPaesse ? Ohne(Verschoben(text, f.zweiter.x(), f.zweiter.y()), text) : Punkte{};
        const Punkte erste = Ohne(Ohne(Verschoben(text, f.erster.x(), f.erster.y()), text), zweite);
        // Every pass lies inside the label.
        EXPECT_EQ(Innerhalb(erste, b), erste);
        EXPECT_EQ(Innerhalb(zweite, b), zweite);
        EXPECT_EQ(Farbe(b, f.ersteFarbe), erste);
        if (zweiPaesse) {
            EXPECT_EQ(Farbe(b, f.zweiteFarbe), zweite);
        }
        EXPECT_EQ(text.size() + erste.size() + zweite.size() + Farbe(b, Hintergrund).size(),
                  static_cast<std::size_t>(b.width() * b.height()));
    }
}

TEST(TmyLabel3d, OffsetsColoursBackgroundAndDisabledState) {
    TmyLabel3d l(QStringLiteral("Schatten"));
    l.setAStyle3D(T3DEffect::Shadowed3d);
    l.setAHShadeOffSet(-3);
    l.setAVShadeOffSet(4);
    l.setAShadeRightBottom(Qt::red);
    l.setTransparent(false);
    Vorbereiten(l);
    QImage b = Bild(l);
    const Punkte text = Farbe(b, Qt::black);
    EXPECT_EQ(Farbe(b, Qt::red), Ohne(Verschoben(text, -3, 4), text));
    // Not transparent: its own colour everywhere else.
    EXPECT_TRUE(Farbe(b, Hintergrund).empty());
    EXPECT_FALSE(Farbe(b, QColor(0xFF, 0xFF, 0xC0)).empty());

    l.setEnabled(false);
    b = Bild(l);
    const QColor grau = l.palette().color(QPalette::Disabled, QPalette::WindowText);
    ASSERT_NE(grau, QColor(Qt::black));
    EXPECT_TRUE(Farbe(b, Qt::black).empty());
    EXPECT_EQ(Farbe(b, grau), text);
}

TEST(TmyLabel3d, AmpersandMarksTheAcceleratorOrStandsAsItIs) {
    TmyLabel3d mit(QStringLiteral("A&B")), ohne(QStringLiteral("A&B")), doppelt(QStringLiteral("A&&B"));
    ohne.setShowAccelChar(false);
    for (TmyLabel3d* l : {&mit, &ohne, &doppelt}) {
        Vorbereiten(*l);
        l->resize(120, 40);
    }
    EXPECT_EQ(Bild(ohne), Bild(doppelt));
    EXPECT_NE(Bild(mit), Bild(ohne));
    // An empty caption still measures like a blank: one line high.
    TmyLabel3d leer;
    Vorbereiten(leer);
    EXPECT_GE(leer.sizeHint().height(), QFontMetrics(leer.font()).height());
    EXPECT_GT(leer.sizeHint().width(), 0);
}

TEST(TmyLabel3d, LeavingTheLabelReportsOncePerExit) {
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    layout->setContentsMargins(40, 40, 40, 40);
    auto* l = new TmyLabel3d(QStringLiteral("Link"), &fenster);
    layout->addWidget(l);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QSignalSpy raus(l, &TmyLabel3d::OnMouseOut);
    // Moves go to this window itself, whatever other windows are open.
    QWindow* w = fenster.windowHandle();
    const QPoint mitte = l->mapTo(&fenster, l->rect().center());
    const QPoint draussen(5, 5);

    // No button held down from an earlier test: moves with a button go to where it was pressed.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        QTest::mouseRelease(w, QGuiApplication::mouseButtons() & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton,
                            {}, draussen);
    QTest::mouseMove(w, draussen);
    EXPECT_EQ(raus.count(), 0);
    for (int runde = 1; runde <= 2; ++runde) {
        QTest::mouseMove(w, mitte);
        QTest::mouseMove(w, mitte + QPoint(1, 0));
        EXPECT_EQ(raus.count(), runde - 1);
        QTest::mouseMove(w, draussen);
        QTest::mouseMove(w, draussen + QPoint(1, 1));
        ASSERT_EQ(raus.count(), runde);
        EXPECT_EQ(raus.at(runde - 1).at(0).value<TmyLabel3d*>(), l);
    }
}

// The start and the info window carry their name as a raised heading. With VERDALO_BILDER
// set to a folder, both are saved there as PNG.
TEST(TmyLabel3d, StartAndInfoWindowsHaveRaisedHeadings) {
    test::Testumgebung t;
    t.zustand.einstellungen.StartB = 3;
    test::TestFensterfuehrung fuehrung;
    Fensterkontext k{t.zustand, t.umgebung, fuehrung};
    TStartF start(k);
    TInfoF info;
    const std::pair<QDialog*, TmyLabel3d*> fenster[] = {{&start, start.LTitel}, {&info, info.LName}};
    for (auto [dialog, titel] : fenster) {
        EXPECT_EQ(titel->text(), "Verdalo - Finanzverwaltung");
        EXPECT_EQ(titel->AStyle3D(), T3DEffect::Raised3d);
        EXPECT_TRUE(titel->Transparent());
        EXPECT_TRUE(titel->font().bold());
        dialog->show();
        // The raised edge needs its pixel beyond the text: the heading is never squeezed.
        EXPECT_GE(titel->width(), titel->sizeHint().width());
        EXPECT_GE(titel->height(), titel->sizeHint().height());
        if (const char* ordner = std::getenv("VERDALO_BILDER"); ordner && *ordner) {
            QDir().mkpath(ordner);
            dialog->grab().save(QDir(ordner).filePath(dialog->objectName() + ".png"));
        }
        dialog->hide();
    }
}

}  // namespace
}  // namespace verdalo
