/*
 * Drives three dialogs through real mouse and key events and checks what they show and what their
 * buttons trigger. TFehlerF is given a callback that records each help topic it requests, so tests
 * can assert which topics its buttons and F1 asked for. TCErrorF likewise gets a callback that
 * collects every address it would open. One test runs all three dialogs through one loop to check
 * that each window is at least as wide as its title needs, also after a longer title is set. The
 * TInfoF test changes the application version and restores it before it ends.
 */
#include "ui/fehler_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "fenster/fensterhilfen.h"
#include "ui/cerror_dialog.h"
#include "ui/info_fenster.h"

namespace verdalo {
namespace {

// QTest delivers a real press and release, so the button's clicked signal fires as it would for a
// user rather than a slot being called directly.
void Klicken(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

TEST(TFehlerF, ZeigtNummerUndTextJedesMalNeuUndOkSchliesst) {
    std::vector<std::string> themen;
    // themen is declared before dlg, so it is destroyed after the dialog and outlives every call
    // the dialog makes to the lambda.
    TFehlerF dlg([&](const std::string& t) { themen.push_back(t); });
    EXPECT_EQ(dlg.windowTitle(), "Fehlermeldung");
    // The title bar must offer no close button, so the user leaves the dialog through its buttons
    // or keys.
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);

    struct Fall {
        int nummer;
        QString text;
    };
    // All three cases share one dialog, so each round must replace the previous number and text
    // rather than add to them. The cases cover a text with a trailing blank and a six-digit
    // number.
    const Fall faelle[] = {
        {342, "Keine zu löschenden Daten! "},  // the trailing blank belongs to the text
        {164, "Unzulässiger Betrag: 12a"},
        {379999, "Ungültiger Zinssatz: 2,x"},
    };
    for (const Fall& f : faelle) {
        // anzeigen is called on a dialog that the previous round's OK click has hidden, and show
        // then makes it visible again.
        dlg.anzeigen(f.nummer, f.text);
        dlg.show();
        EXPECT_EQ(dlg.STNr->text(), QString::number(f.nummer));
        EXPECT_EQ(dlg.LArt->text(), f.text);
        Klicken(dlg.SpeedButton1);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    // Neither showing the dialog nor clicking OK requests any help topic.
    EXPECT_TRUE(themen.empty());
}

TEST(TFehlerF, HilfeknoepfeOeffnenIhrThemaUndLassenDenDialogOffen) {
    std::vector<std::string> themen;
    TFehlerF dlg([&](const std::string& t) { themen.push_back(t); });
    dlg.anzeigen(461, "Ungültiger Zeitraum!");
    dlg.show();
    Klicken(dlg.SpeedButton2);
    Klicken(dlg.SpeedButton3);
    // Button2 requests "SoErr" and Button3 requests "Fehlernr", recorded in click order.
    EXPECT_EQ(themen, (std::vector<std::string>{"SoErr", "Fehlernr"}));
    // Neither help button closes the dialog.
    EXPECT_TRUE(dlg.isVisible());
}

TEST(TFehlerF, F1ErklaertDieFehlernummerUndEnterDruecktOk) {
    std::vector<std::string> themen;
    TFehlerF dlg([&](const std::string& t) { themen.push_back(t); });
    dlg.anzeigen(164, "Unzulässiger Betrag: x");
    dlg.show();
    // Makes the dialog the active window so the F1 and Return key clicks reach it as keyboard
    // input would.
    QApplication::setActiveWindow(&dlg);
    QTest::keyClick(&dlg, Qt::Key_F1);
    // F1 requests the same topic as Button3.
    EXPECT_EQ(themen, (std::vector<std::string>{"Fehlernr"}));
    // SpeedButton1 is the default button, so Return triggers it and closes the dialog as Accepted.
    EXPECT_TRUE(dlg.SpeedButton1->isDefault());
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// However short a dialog's content, its title is never cut: the window stays as wide as
// the title needs beside the title bar's buttons.
TEST(Fenstertitel, KeinTitelWirdAbgeschnitten) {
    // No help is requested in this test, so the callback ignores the topic.
    TFehlerF fehler([](const std::string&) {});
    TInfoF info;
    TCErrorF komponenten;
    // Base-class pointers let one loop run the same checks on all three dialog types.
    for (QDialog* d : std::initializer_list<QDialog*>{&fehler, &info, &komponenten}) {
        d->show();
        // The streamed title names the dialog whose check failed.
        EXPECT_GE(d->width(), TitelBreite(*d)) << d->windowTitle().toStdString();
        // Also for a title set later.
        d->setWindowTitle(d->windowTitle() + " – mit einem deutlich längeren Zusatz im Titel der Leiste");
        // Lets the title change be processed before adjustSize recomputes the size, which must
        // then grow to fit the longer title.
        QApplication::processEvents();
        d->adjustSize();
        EXPECT_GE(d->width(), TitelBreite(*d)) << d->windowTitle().toStdString();
        // Whichever of the two minimums is larger must also cover the title, so the user cannot
        // shrink the window below it.
        EXPECT_GE(std::max(d->minimumWidth(), d->minimumSizeHint().width()), TitelBreite(*d));
        d->hide();
    }
}

TEST(TCErrorF, KnoepfeOeffnenDieDebianSeiteOderSchliessenNur) {
    struct Fall {
        // A pointer to a member lets each case name which button to click on its own fresh dialog.
        QPushButton* TCErrorF::*knopf;
        QUrl adresse;  // empty: nothing is opened
    };
    const Fall faelle[] = {
        {&TCErrorF::Button1, QUrl("https://packages.debian.org/bookworm/libqt6widgets6")},
        {&TCErrorF::Button2, QUrl("https://packages.debian.org/source/bookworm/qt6-base")},
        {&TCErrorF::Button3, QUrl()},
    };
    for (const Fall& f : faelle) {
        std::vector<QUrl> geoeffnet;
        // Each case builds a new dialog because the clicked button closes it, and geoeffnet starts
        // empty every time.
        TCErrorF dlg("xcb nicht gefunden", nullptr, [&](const QUrl& u) { geoeffnet.push_back(u); });
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), "Fehler ...");
        EXPECT_TRUE(dlg.LGrund->text().contains("xcb nicht gefunden"));
        Klicken(dlg.*f.knopf);
        EXPECT_FALSE(dlg.isVisible());
        // An empty address means the button must open nothing; otherwise exactly that one address
        // is expected.
        const std::vector<QUrl> erwartet = f.adresse.isEmpty() ? std::vector<QUrl>{} : std::vector<QUrl>{f.adresse};
        EXPECT_EQ(geoeffnet, erwartet);
    }
}

TEST(TInfoF, ZeigtNameVersionUndLizenz) {
    const QString vorher = QCoreApplication::applicationVersion();
    // With the application version cleared, the label is expected to start with "Version 0.1.0";
    // once a version is set, Version() returns that version unchanged.
    QCoreApplication::setApplicationVersion({});
    {
        TInfoF info;
        EXPECT_EQ(info.windowTitle(), "Info über Verdalo");
        EXPECT_EQ(info.LName->text(), "Verdalo - Finanzverwaltung");
        EXPECT_TRUE(info.LVersion->text().startsWith("Version 0.1.0"));
        EXPECT_TRUE(info.LLizenz->text().contains("MIT-Lizenz"));
        info.show();
        Klicken(info.BOK);
        EXPECT_FALSE(info.isVisible());
    }
    QCoreApplication::setApplicationVersion("2.3.4");
    EXPECT_EQ(TInfoF::Version(), "2.3.4");
    // Restores the earlier version so later tests see what they would have seen without this one.
    QCoreApplication::setApplicationVersion(vorher);
}

}  // namespace
}  // namespace verdalo
